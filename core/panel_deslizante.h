// The sliding result panel: shown with height 0, it grows by a step at every
// tick of its timer until it stands at its designed height (the first multiple
// of the step at or above it). The designed height is the panel's height when the
// slide is made, so opening it again in the middle of a slide starts over and
// still ends at that height, never at the height it had reached.
#pragma once

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

class PanelDeslizante : public QObject {
    Q_OBJECT

public:
    // `temporizador` ticks the slide (the window owns it and connects nothing to
    // it: the slide connects its own tick). `paso` pixels per tick.
    PanelDeslizante(QWidget* panel, QTimer* temporizador, int paso = 10, QObject* padre = nullptr);

    // Shows the panel at height 0 and starts the slide.
    void Abrir();
    // Hides the panel; a slide under way stops and the panel takes its designed height.
    void Cerrar();
    // One step of the slide: the panel takes the current height, which then grows
    // by the step; once it reached the designed height the timer stops.
    void Tic();

    bool Deslizando() const;
    int AltoDisenado() const { return altoDisenado_; }
    int AltoFinal() const;
    int AltoActual() const { return actual_; }
    // A new designed height (the panel was laid out again).
    void PonerAltoDisenado(int alto) { altoDisenado_ = alto; }

private:
    QPointer<QWidget> panel_;
    QTimer* temporizador_;
    int paso_;
    int altoDisenado_;
    int actual_ = 0;
};
