// A result panel that slides open: shown at height 0, it grows 10 pixels per
// tick of its 30 ms timer up to the first multiple of 10 at or above its
// designed height. The designed height is taken once, when the slider is made,
// so a panel shown again while it is still sliding starts over and still ends
// at its full height (never at the height it had reached).
#pragma once

#include <QObject>

class QTimer;
class QWidget;

class DeslizadorPanel : public QObject {
    Q_OBJECT

public:
    // The panel at its designed size.
    explicit DeslizadorPanel(QWidget* panel);

    // Mode 0 hides the panel; mode 1 shows it at height 0 and starts the slide.
    void Deslizar(int modo);
    // One tick of the slide (the timer calls it; tests may too).
    void Tick();

    int AltoFinal() const { return altoFinal_; }
    bool Deslizando() const;
    QTimer* Temporizador() const { return timer_; }

private:
    QWidget* panel_;
    QTimer* timer_;
    int altoFinal_ = 0;
    int alto_ = 0;
};
