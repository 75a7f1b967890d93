// The main window: the school corridor with the doors to every section. It is
// created first and is the application's main window.
//
// A figure walks in from the left and a speech bubble explains the doors; a
// click on a door label makes the figure climb to the door, the door grows, and
// the section's window opens while this one hides. Two bottom labels open
// panels inside the window (the interface language, and the specialisation
// courses), and a sign leads straight to the professional certificates. The
// close box, Esc and the back button ask the quit question in the notice dialog.
//
// Every animation is driven by a timer whose tick is a public method, so a test
// steps an animation tick by tick.
#pragma once

#include "core/principal_datos.h"
#include "core/ventana_base.h"

#include <QImage>
#include <QList>
#include <QRect>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class EtiquetaSombra;
namespace plataforma {
class PistaPorCelda;
}
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QShowEvent;
class QTableWidget;
class QTimer;

class Tform0 : public VentanaBase {
    Q_OBJECT

public:
    explicit Tform0(QWidget* parent = nullptr);

    void FormCreate();
    // Each time the window is shown: with ErrorArranque set the quit question is
    // asked first; the splash is closed (only the first time finds it open).
    void FormShow();
    // The close box, Esc and the back button ask the quit question
    // (FormCloseQuery): the animations stop first.
    void FormClose() override;

    // --- timers
    void pilotoTimer();
    void TimerTextoTimer();
    void TimerPuertaTimer();
    void TimerZoomTimer();

    // --- the doors and the sign
    void LabelCarrerasClick();
    void LabelCatClick();
    void LabelItiClick();
    void LabelFpSClick();
    void LabelFPMClick();
    void LabelFPipClick();
    void LabelProfeClick();
    void LabelCuesBClick();
    void LabelCuesEClick();
    void LabelAsistenteClick();
    void LabelDejarClick();
    void ImageDejarMouseUp();
    void BotRetroceClick();
    void AbrirPuerta(QLabel* etiqueta);

    // --- hover colours
    void EtiquetaMouseMove(QLabel* etiqueta);  // a door, courses, configuration label or the sign
    void mosaicoMouseMove();
    void ImageTodoMouseMove() {}

    // --- configuration panel
    void LabelConfigClick();
    void ButtonGrabarClick();
    void ButtonRetroConfClick();

    // --- specialisation courses
    void LabelCurEspClick();
    void ButDondeClick();
    void ButtonRetroEspeClick();
    // reja (grid 1) and reja2 (grid 2); fila 0 is the header row.
    void rejaDrawCell(QPainter& lienzo, int columna, int fila, const QRect& celda);
    void reja2DrawCell(QPainter& lienzo, int columna, int fila, const QRect& celda);
    void rejaMouseMove(int columna, int fila);
    void reja2MouseMove(int columna, int fila);
    void rejaMouseUp(int columna, int fila);
    void reja2MouseUp(int columna, int fila);

    // --- state a test may read
    int PuertaElegida = 0;
    const Andar& EstadoAndar() const { return andar_; }
    const Subida& EstadoSubida() const { return subida_; }
    // The door being zoomed on the wall: its rectangle, empty when none.
    QRect RectanguloPuerta() const { return zoomVisible_ ? rectZoom_ : QRect(); }
    const CursosEspe& Cursos() const { return cursos_; }
    // The hint a courses grid shows now (empty: switched off).
    QString PistaReja(int reja) const;

    // --- controls (objectName = the member's name)
    QWidget* contenido = nullptr;  // the 1330 x 750 corridor, scrolled on low screens
    QWidget* mosaico = nullptr;
    QLabel* anda = nullptr;
    QLabel* Bocadillo1 = nullptr;
    QLabel* LabelBocadillo1 = nullptr;
    QLabel* labelBocadillo2 = nullptr;
    QLabel* LabelCarreras = nullptr;
    QLabel* LabelCat = nullptr;
    QLabel* LabelIti = nullptr;
    QLabel* LabelFpS = nullptr;
    QLabel* LabelFPM = nullptr;
    QLabel* LabelFPip = nullptr;
    QLabel* LabelCurEsp = nullptr;
    QLabel* LabelProfe = nullptr;
    QLabel* LabelCuesB = nullptr;
    QLabel* LabelCuesE = nullptr;
    QLabel* LabelConfig = nullptr;
    QLabel* LabelAsistente = nullptr;
    QLabel* LabelDejar = nullptr;
    QLabel* ImageDejar = nullptr;  // the leave-school sign, "rotulon.bmp"
    QLabel* LabelCentro = nullptr;
    QLabel* LabelCentro1 = nullptr;
    QPushButton* BotRetroce = nullptr;
    QTimer* piloto = nullptr;
    QTimer* TimerTexto = nullptr;
    QTimer* TimerPuerta = nullptr;
    QTimer* TimerZoom = nullptr;

    QWidget* PanelConfig = nullptr;
    QWidget* PanelCofiIdioma = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QRadioButton* cas = nullptr;
    QRadioButton* cat = nullptr;
    QRadioButton* gal = nullptr;
    QRadioButton* eus = nullptr;
    QPushButton* ButtonGrabar = nullptr;
    QPushButton* ButtonRetroConf = nullptr;

    QWidget* PanelEspeG = nullptr;
    QLabel* degradeini = nullptr;
    EtiquetaSombra* RxLabelEspe = nullptr;
    EtiquetaSombra* RxLabelAno = nullptr;
    QPushButton* ButtonRetroEspe = nullptr;
    QWidget* Panelsel = nullptr;
    QTableWidget* reja = nullptr;
    QTableWidget* reja2 = nullptr;

    // --- pictures the window owns (other windows use the family icons)
    QList<QImage> ImageListPuerta;  // the climbing figure's frames
    QImage ImagenBocadillo;
    QImage ImagenDireccion;         // the web-address icon of the courses grids

    // Paints the wall (and the growing door while it zooms) on the wall control.
    void PintarPared(QPainter& lienzo);

protected:
    void showEvent(QShowEvent* evento) override;
    void AntesDePreguntarSalida() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    void CrearPanelConfig();
    void CrearPanelCursos();
    void PulsarPuerta(int numero, QLabel* etiqueta);
    void SobreElPasillo(QWidget* pieza);
    void AbrirSeccion(int numero);
    void DibujarCelda(QPainter& lienzo, int reja, int columna, int fila, const QRect& celda);
    void AbrirCurso(const QList<CursoEspe>& lista, int columna, int fila);
    void PonerPistaReja(int reja, int columna, int fila, const QString& pista, bool mano);
    QTableWidget* Reja(int reja) const { return reja == 1 ? this->reja : reja2; }

    Andar andar_;
    Subida subida_;
    QLabel* etiquetaPuerta_ = nullptr;
    bool zoomVisible_ = false;
    QRect rectZoom_;
    CursosEspe cursos_;
    // The hint of the cell under the mouse, over each grid's cells and header.
    plataforma::PistaPorCelda* pistasRejas_[2] = {nullptr, nullptr};
};
