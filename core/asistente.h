// The assistant that leads a pupil to the other windows: the pupil says whether
// they are in compulsory secondary school (ESO) or upper secondary school, three
// questions rise one after another beside blinking arrows, an arrow sends a small
// helicopter across the panel and the buttons of its route appear; each button
// opens a section (which comes back here while ModoAsistente is set) or shows a
// short informative list inside the assistant. Its own leave button ends it.
#pragma once

#include <QList>

#include "core/asistente_datos.h"
#include "core/ventana_base.h"

class BotonDegradado;
class QFrame;
class QLabel;
class QListWidget;
class QTimer;

class TForm5 : public VentanaBase {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);

    void FormCreate();
    // Each time the window becomes active: its texts, and the start ticker while
    // no branch has been chosen; an animation that leaving interrupted goes on.
    void FormActivate();

    // --- branch choice (the panel's label, the start panel's choice, the button)
    void L41Click();
    void TiledBitmap2Click() { L41Click(); }
    void Lb1Click();
    void TiledBitmap1Click() { Lb1Click(); }

    // --- arrows
    void Image2Click() { FlechaClick(2); }
    void Image3Click() { FlechaClick(3); }
    void Image4Click() { FlechaClick(4); }
    void Image6Click() { FlechaClick(6); }
    void Image7Click() { FlechaClick(7); }
    void Image8Click() { FlechaClick(8); }
    void MostrarFlechasEso();
    void MostrarFlechasBachi();
    void MostrarBotonesRuta();

    // --- timers (public so that a test drives them tick by tick)
    void TimerComienzoTimer();
    void TimerMueTexBotBACHITimer();
    void TimerMueTexFleESOTimer();
    void TimerMueTexFleBACHITimer();
    void TimerVuelaTimer();
    void TimerVuela2Timer();
    void PararTemporizadores();
    QList<QTimer*> Temporizadores() const;

    // --- buttons: every route button by its name (what the routes table shows)
    void PulsarBoton(const QString& nombre);
    void BotCerrarClick();
    void BotCerrar2Click();
    void BotRetroAsisClick();
    // Leaving the assistant clears ModoAsistente and shows the main window.
    void Salir() override;

    // --- state
    bool InicioPendiente = true;
    int RutaAsistente = 9;
    int IndiceTextoAsistente = 0;
    int PasoTexto = 0;
    int PasoVueloAsistente = 0;
    int AvanceVueloX = 0;
    int AvanceVueloY = 0;
    bool ComienzoEso = false;
    bool ComienzoBachi = false;
    TextosAsistenteTabla TextosAsistente;
    int IzquierdaPanelTexto = 0;
    int AltoPanelTexto = kAltoPanelTexto;

    // --- controls
    QLabel* Fondo = nullptr;
    BotonDegradado* BotRetroAsis = nullptr;
    BotonDegradado* BotEso = nullptr;
    BotonDegradado* BotBachi = nullptr;
    QFrame* PInicio = nullptr;
    QLabel* TiledBitmap8 = nullptr;
    QFrame* Panel9 = nullptr;
    QLabel* Textoinicio = nullptr;
    QWidget* Panel2 = nullptr;  // the "ESO" choice
    QWidget* Panel3 = nullptr;  // the "BACHILL." choice

    QFrame* PanelEso = nullptr;
    QLabel* L41 = nullptr;
    QFrame* p4 = nullptr;
    QLabel* TiledBitmap2 = nullptr;
    QLabel* LabelT1 = nullptr;
    QLabel* LabelT2 = nullptr;
    QLabel* LabelT3 = nullptr;
    QLabel* LabelCentro = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* texto4 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* he = nullptr;
    BotonDegradado* BDejar = nullptr;
    BotonDegradado* BGarantia = nullptr;
    BotonDegradado* BotDiversi = nullptr;
    BotonDegradado* Biti = nullptr;
    BotonDegradado* BtGM = nullptr;
    BotonDegradado* CatTit = nullptr;
    BotonDegradado* BcBachi = nullptr;
    BotonDegradado* BotProfe = nullptr;
    QFrame* PanelDiversifi = nullptr;
    QListWidget* ListBox1 = nullptr;
    BotonDegradado* BotCerrar = nullptr;

    QFrame* PanelBachi = nullptr;
    QLabel* Lb1 = nullptr;
    QFrame* Pb = nullptr;
    QLabel* TiledBitmap1 = nullptr;
    QLabel* LabelT5 = nullptr;
    QLabel* LabelT6 = nullptr;
    QLabel* LabelT7 = nullptr;
    QLabel* LabelCentroB = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel* TextoBa = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Image8 = nullptr;
    QLabel* HeB = nullptr;
    BotonDegradado* BotFP = nullptr;
    BotonDegradado* BotFP2 = nullptr;
    BotonDegradado* BiCar = nullptr;
    BotonDegradado* BFpTitGsAsis = nullptr;
    BotonDegradado* BitiB = nullptr;
    BotonDegradado* CatTitB = nullptr;
    BotonDegradado* BConsejoAsis = nullptr;
    BotonDegradado* BotProfeB = nullptr;
    QFrame* PanelFP2 = nullptr;
    QListWidget* ListFP2 = nullptr;
    BotonDegradado* BotCerrar2 = nullptr;

    QTimer* TimerComienzo = nullptr;
    QTimer* TimerMueTexBotBACHI = nullptr;
    QTimer* TimerMueTexFleESO = nullptr;
    QTimer* TimerMueTexFleBACHI = nullptr;
    QTimer* TimerVuela = nullptr;
    QTimer* TimerVuela2 = nullptr;

    // The button of that name (nullptr for another name).
    BotonDegradado* Boton(const QString& nombre) const;

protected:
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    struct Rama {
        QFrame* panel;
        QFrame* interior;
        QFrame* panelTexto;
        QLabel* textoMovil;
        QTimer* preguntas;
        QTimer* vuelo;
        QLabel* heli;
        RamaAsistente rama;
    };
    Rama DeRama(RamaAsistente r) const;
    QLabel* Etiqueta(const char* nombre) const;
    void ElegirRama(RamaAsistente r);
    void FlechaClick(int ruta);
    void TicPreguntas(RamaAsistente r);
    void TicVuelo(RamaAsistente r);
    void MostrarFlechas(RamaAsistente r);
    // The window a route button opens: false (and the fault shown) when it was
    // not made, or its making failed.
    bool DestinoDisponible(DestinoAsistente d);
    void AbrirDestino(DestinoAsistente d);
    void MostrarLista(DestinoAsistente d);
    // True while a timer may run: the window is on screen.
    bool EnPantalla();

    QWidget* contenido_ = nullptr;
    QList<BotonDegradado*> botones_;
    QPoint inicioVuelo_;
};
