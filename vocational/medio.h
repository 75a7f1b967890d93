// The intermediate-level vocational training window: the vocational-level
// screen bound to "fp2". It loads nothing of its own: it reads what the degrees,
// higher-level and itineraries windows loaded, and builds its own copy of the
// family groups. Its own parts: the three menu buttons with the fly-in of the
// first one when the assistant opens the window, and the three detail buttons
// of a title (requirements, professions, subjects).
#pragma once

#include "vocational/nivelfp.h"

class TForm3 : public PantallaFP {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    // Before a door (false) or the assistant (true) shows the window: whether
    // its first menu button flies in.
    void PrepararMenu(bool animado);
    // The questionnaire mode (ModoCuestionarioGM set), then the window shown.
    void AbrirCuestionario();
    // Each time the window becomes the active one.
    void FormActivate();

    void botTit2Click();
    void botLug2Click();
    void botSalirClick();
    void BotRetrocederFPClick() override;
    void BotRequisitosClick();
    void BotPuestoClick();
    void botAsigClick();
    // The print button: the title report on the title path, the place report on
    // the place path.
    void BotImprimirClick();

    // The fly-in tick of heli; piloto and TimerVuela have nothing to do.
    void heliTimer();
    int PasoVuelo = 0;
    int EtapaVuelo = 1;
    int DesplazamientoVuelo = 0;
    // The detail views append to the print buffer instead of showing.
    bool RecogerLugares = false;

    BotonDegradado* botTit2 = nullptr;
    BotonDegradado* botLug2 = nullptr;
    BotonDegradado* botSalir = nullptr;
    BotonDegradado* botRequisitos = nullptr;
    BotonDegradado* BotPuesto = nullptr;
    BotonDegradado* botAsig = nullptr;
    QLabel* LabAyuGM = nullptr;
    QLabel* HeliPeque = nullptr;
    QLabel* LabelPeque = nullptr;
    QListWidget* ListPeque = nullptr;
    QTimer* heli = nullptr;
    QTimer* piloto = nullptr;
    QTimer* TimerVuela = nullptr;

protected:
    void CrearPropios(QWidget* contenido) override;
    void TextosPropios() override;
    void MostrarMenu() override;
    void OcultarMenu() override;
    void TituloElegido() override;
    bool MapaDeTitulo() const override;
    void AbrirTituloDeReja() override;
    void changeEvent(QEvent* evento) override;
    void Salir() override;

private:
    void OcultarDetalle();
};
