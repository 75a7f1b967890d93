// The professional certificates window: the nine areas, the groups of a chosen
// area, the certificates of the group under the mouse (fixed by a click on the
// group), and a chosen certificate's requirements, hours and description. A
// girl types seven help lines when the window is activated, then the three
// title bands slide into place. A group's certificates print; a button opens
// the public page about certificates.
#pragma once

#include "core/ventana_base.h"
#include "vocational/certifiU_datos.h"

#include <QImage>
#include <QList>

#include <vector>

class AyudaChica;
class BotonDegradado;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QTimer;

class TCertifica : public VentanaBase {
    Q_OBJECT

public:
    explicit TCertifica(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate();
    // The close box: the animations stop, one Back step, then the main window.
    void CerrarVentana();
    void BotRetrocederFPClick();

    // Rows are counted from 0 as the lists give them; -1 is no row (ignored).
    void ListSelFpMouseMove(int fila);
    void ListSelFpMouseUp(int fila);
    void ListTitFPMouseMove(int fila);
    void ListTitFPMouseUp(int fila);
    void ListFPExpliMouseUp(int fila);
    void BotImprimirClick();
    void BotInternetMouseUp();
    // The timers' ticks, public so that a test drives them tick by tick.
    void TimerAyudaTimer();
    void TimerAyuTimer();

    // The area chosen (1..9, 0 before any), the group whose certificates are shown
    // (its heading line, 0 for none) and the chosen certificate's line (0 for none).
    int AreaElegida() const { return area_; }
    int GrupoMostrado() const { return grupoMostrado_; }
    int CertificadoElegido() const { return certificado_; }
    const std::vector<FilaCertificado>& Grupos() const { return grupos_; }
    const std::vector<FilaCertificado>& Certificados() const { return certificados_; }

    // --- controls (objectNames as the members)
    QLabel* degradeMapa2 = nullptr;
    QListWidget* ListSelFp = nullptr;
    QFrame* PanelSelTit0 = nullptr;
    QLabel* LabelTit1 = nullptr;
    QFrame* PanelSelTit1 = nullptr;
    QLabel* LabelTit2 = nullptr;
    QListWidget* ListTitFP = nullptr;
    QFrame* PanelSelTit2 = nullptr;
    QLabel* LabelTit3 = nullptr;
    QListWidget* ListFPExpli = nullptr;
    QFrame* PanelResul = nullptr;
    QLabel* LabelTitulo = nullptr;
    QLabel* LabelReq = nullptr;
    QLabel* LabelRequisitos = nullptr;
    QLabel* LabelHor = nullptr;
    QLabel* LabelHoras = nullptr;
    QLabel* LabelDes = nullptr;
    QFrame* PanelAyuda = nullptr;
    QLabel* chica = nullptr;
    QList<QLabel*> LabelAyu;  // LabelAyu1..LabelAyu7
    BotonDegradado* BotRetrocederFP = nullptr;
    BotonDegradado* BotImprimir = nullptr;
    BotonDegradado* BotInternet = nullptr;
    QTimer* TimerAyuda = nullptr;
    QTimer* TimerAyu = nullptr;
    AyudaChica* Ayuda = nullptr;

protected:
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void AntesDePreguntarSalida() override;

private:
    void Restilizar();
    // One step back; true when the area list was showing (the window is to be left).
    bool PasoAtras();
    void SoloFila(QListWidget* lista, int fila);
    int AltoFila(const QListWidget* lista) const;

    QWidget* contenido_ = nullptr;
    QList<QImage> iconos_;
    std::vector<FilaCertificado> grupos_;        // GrupoLinea
    std::vector<FilaCertificado> certificados_;  // CertLinea
    int area_ = 0;
    int grupoSenalado_ = 0;  // the hovered group row, from 1 (0: none)
    int areaSenalada_ = 0;   // the hovered area row, from 1 (0: none)
    int grupoMostrado_ = 0;
    int certificado_ = 0;
    int pasoAyuda_ = 0;  // the help animation's step: 1..7 typing, 8 the last frame, 9..14 a pause
};
