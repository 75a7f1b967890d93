// The new-degrees explainer without widgets: the diagram of degree, master and
// doctorate is hidden under seven white cover panels that a step machine takes
// away one by one, while a line of text below it is typed out.
//
// Each step shows its text once its panel is gone: an immediate step at its
// first tick; a wipe step narrows its panel from the left, one pixel a tick
// (three in step 7), and shows the text at the tick after the panel's width has
// reached 0. Before a wipe step the panel of the step before is removed at once,
// so Next pressed during a wipe ends it. The step timer stops itself when a text
// is shown; the typing timer widens the text line two pixels a tick until it is
// wider than 600 pixels. A width never goes below 0.
//
// Both timers run at 10 ms; the window calls the two tick methods.
#pragma once

#include <QString>

#include <array>

class Enlace;

constexpr int kPanelesExplicador = 7;
constexpr int kUltimoPasoExplicador = 9;
constexpr int kAnchoTextoExplicador = 600;  // the text line is typed out past this width

struct PanelCubierta {
    int x = 0;
    int ancho = 0;
    bool operator==(const PanelCubierta&) const = default;
};

// One step of the table: its text (one or two interface texts joined by a
// blank; 0 none), the panel it uncovers (-1 none) and how, and the panels whose
// width goes to 0 before it.
struct PasoExplicador {
    int texto1 = 0;
    int texto2 = 0;
    int panel = -1;
    bool inmediato = false;
    int paso = 1;                         // pixels a tick of a wipe
    std::array<int, 2> retirar{-1, -1};   // panels removed before the step
};
const std::array<PasoExplicador, kUltimoPasoExplicador + 1>& PasosExplicador();

// The text a step shows (empty for the last).
QString TextoPasoExplicador(const Enlace& e, int paso);

class Explicador {
public:
    // The cover panels as the form lays them out.
    explicit Explicador(const std::array<PanelCubierta, kPanelesExplicador>& diseno) : paneles(diseno) {}

    // The explainer opens: step 0, its first text, Next enabled, the step timer
    // running. The panels stay as an earlier run left them.
    void Empezar();
    // One tick of the step timer.
    void TicPaso();
    // One tick of the typing timer.
    void TicTexto();
    // Next: the step timer runs again on the next step (never past the last).
    void Avanzar();
    // Leave: Next enabled again and both timers stopped.
    void Acabar();
    // The window was hidden: both timers stop.
    void Detener();

    int paso = 0;
    std::array<PanelCubierta, kPanelesExplicador> paneles;
    int pasoTexto = 0;     // the step whose text the line shows
    int anchoTexto = 0;    // the text line's width
    bool pasoEnMarcha = false;
    bool textoEnMarcha = false;
    bool avanzaActivo = true;

private:
    void Desvelar(const PasoExplicador& p);
};
