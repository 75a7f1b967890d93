// The clock of the start-up's blocking pauses. The program installs RelojQt,
// which blocks the thread; a test installs RelojGrabado, which records each pause
// and returns at once, so a whole start-up runs in well under a second.
#pragma once

#include <QList>

#include <functional>

namespace plataforma {

class Reloj {
public:
    virtual ~Reloj() = default;
    virtual void Pausa(int milisegundos) = 0;
};

// Blocks the thread for the given time without processing any event: no input,
// no timers, no repaint (what is on screen stays as it was painted).
class RelojQt : public Reloj {
public:
    void Pausa(int milisegundos) override;
};

// Records the pauses; `alPausar`, when set, runs at each pause so a test can look
// at the program's state at that moment.
class RelojGrabado : public Reloj {
public:
    void Pausa(int milisegundos) override {
        pausas.append(milisegundos);
        if (alPausar) alPausar(milisegundos);
    }
    QList<int> pausas;
    std::function<void(int)> alPausar;
};

// The installed clock (RelojQt until another is installed).
Reloj& reloj();
void instalarReloj(Reloj* r);

// A pause through the installed clock.
void Pausa(int milisegundos);

}  // namespace plataforma
