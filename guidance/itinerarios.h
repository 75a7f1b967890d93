// The itineraries window: a menu (questionnaires, the school-system diagram,
// leave), a drop-down panel with the three questionnaires, the questionnaire
// panel with its answer grid and its results list, the titles panel of a ranked
// itinerary, and a help panel in which a drawn girl types her help lines.
//
// The timer of the help panel calls a public tick method, so a test can drive it
// tick by tick. The questionnaire's logic is in cuestionario_datos.h.
#pragma once

#include "core/ventana_base.h"
#include "guidance/cuestionario_datos.h"
#include "guidance/itinerarios_datos.h"
#include "platform/botondegradado.h"

#include <memory>

class AyudaChica;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class QPainter;
class QPrinter;
class QStyleOptionViewItem;
class QModelIndex;

class TForm2 : public VentanaBase {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    void FormCreate();

    // --- menu and navigation
    void botCuestioClick();
    void BotCuestio1Click();
    void BotCuestio2Click();
    void BotCuestio3Click();
    void BitAcabarLogseClick();
    void BotLOMCEClick();
    void VolverMenuItinerarios();
    // Before a door of the main window shows the window: the school-system button
    // with the questionnaires' button hidden (false), or the questionnaires'
    // button alone over the whole background picture (true).
    void PrepararPuerta(bool cuestionario);
    // Before the assistant's itineraries-test button shows the window: the
    // questionnaires' button shown, nothing else changed.
    void MostrarBotonCuestionario();

    // --- help panel
    void MostrarAyuda(int tema);
    void TextosAyuda(int tema);
    void TimerAyudaTimer();

    // --- questionnaire
    void EmpezarCuestionario();
    void GcuestioClick();
    void GcuestioKeyPress(int tecla);
    void BotResCuesClick();
    void BotContinuarClick();
    void acabarCuesClick();

    // --- results
    void ListresCuesDrawItem(QPainter& lienzo, int indice, const QRect& rect);
    // The rows a results line takes on the list: broken at blanks where it is
    // wider than the list's room, so that it is shown whole.
    QStringList RenglonesResultado(const QString& texto) const;
    void ListresCuesMouseMove(const QPoint& donde);
    void ListresCuesClick(int indice);
    void BotImpTitMouseUp();
    void BotCerrarMouseUp();
    void ListCarClick();
    void ImpResulClick();
    void grabarClick();
    // Copies the results report into the print buffer when the results may be
    // printed; false otherwise. The report gets the last entry and the bold lines.
    bool PrepararImpresionResultados(ImpresionResultados& informe);

    // --- exit and keys: the close box asks the quit question (FormCloseQuery);
    // Esc closes the titles list or ends the questionnaire.
    void FormClose() override;
    void FormKeyDown(int tecla) override;
    void degradeItiMouseMove();

    // The state a test reads.
    int NumPreguntas = 0;
    int NumPreguntasCorto = kPreguntasCorto;
    bool ModoCorto = false;
    bool CortoAprobado = false;
    bool RejillaLlena = false;
    bool CuestionarioAcabado = false;
    bool ResultadosVisibles = false;
    bool AvisoLimitePendiente = true;
    bool ResultadosImprimibles = false;
    bool ResultadosCompletosVisibles = false;  // the list shown is the full one
    int NumLineasImpresionIti = 0;
    QStringList LineasResultados;  // the results list's lines, whole
    int NumLineasTitulos = 0;
    double NotaCorto = 0;
    Veredicto UltimoVeredicto;
    ResultadoCompleto Resultado;
    EstadoPreguntas Preguntas;
    TextosRespuestas Respuestas;
    TextosItinerarios Textos;
    QString LineasAyuda[9];  // 1..8
    QStringList TablaResultadosTit;  // the titles panel's lines
    QString UltimoFichero;    // the last report saved

    // Controls. PanelItiner is the window's client area, inside the scroll area
    // (desplazamiento) that shows its bars on a low screen.
    QWidget* PanelItiner = nullptr;
    QLabel* degradeIti = nullptr;
    QLabel* LabelAno = nullptr;
    QLabel* LabelNom = nullptr;
    QWidget* PanelMenu = nullptr;
    BotonDegradado* botCuestio = nullptr;
    BotonDegradado* BotLOMCE = nullptr;
    BotonDegradado* BitAcabarLogse = nullptr;
    QWidget* PanelMenu2 = nullptr;
    BotonDegradado* BotCuestio1 = nullptr;
    BotonDegradado* BotCuestio2 = nullptr;
    BotonDegradado* BotCuestio3 = nullptr;
    QWidget* PanelCuestio = nullptr;
    QTableWidget* Gcuestio = nullptr;
    QListWidget* ListresCues = nullptr;
    QPushButton* BotResCues = nullptr;
    QPushButton* AcabarCues = nullptr;
    QPushButton* ImpResul = nullptr;
    QPushButton* grabar = nullptr;
    QPushButton* BotContinuar = nullptr;
    QWidget* PanelCar = nullptr;
    QListWidget* ListCar = nullptr;
    QPushButton* BotCerrar = nullptr;
    QPushButton* BotImpTit = nullptr;
    QWidget* payuda = nullptr;
    QLabel* LabelAyu[9]{};  // 1..8
    QLabel* chica = nullptr;
    QLabel* LabelAviso = nullptr;
    QListWidget* List_Sel = nullptr;
    QPushButton* BotCerrarV = nullptr;
    QTimer* TimerAyuda = nullptr;
    AyudaChica* Ayuda = nullptr;  // the girl typing LineasAyuda on LabelAyu1..8, ticked by TimerAyuda
    QPushButton* BotonCancelar = nullptr;  // the button Esc activates

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AbrirCuestionario(int preguntas, bool corto);
    void MostrarLista(const QStringList& lineas, bool completa);
    // Asks the pupil's name while it is empty; false when the pupil gives up.
    bool PedirNombre();
};
