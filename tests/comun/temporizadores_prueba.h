// The windows' timers in the tests. A window's QTimer fires whenever the event
// loop runs (a click's events, a wait for a window to show) once its interval has
// passed, so on a slow or busy machine it would tick between a test's own hand
// ticks and put the test's counts off. The test entry point therefore holds back
// every tick of every timer that lives in a program window, for the whole run:
// the timers still start, stop and report isActive() as the program sets them,
// and a test steps the animation by calling the window's tick method itself.
// Timers outside the program's windows (Qt's own, a test's own) run as always.
//
// A test that means to watch the real timers drive the program opens a
// TemporizadoresReales scope and waits for what it expects with EsperarHasta.
#pragma once

#include <QObject>

#include <functional>

class QEvent;

namespace comun {

class TemporizadoresRetenidos : public QObject {
public:
    // Installs the filter on the application (once; later calls do nothing).
    static void Instalar();
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// While one lives, the windows' timers fire on the event loop as in the program.
class TemporizadoresReales {
public:
    TemporizadoresReales();
    ~TemporizadoresReales();
    TemporizadoresReales(const TemporizadoresReales&) = delete;
    TemporizadoresReales& operator=(const TemporizadoresReales&) = delete;
};

// Runs the event loop until `hecho` holds or `limiteMs` milliseconds have passed
// (a generous limit: only a broken program should reach it); what `hecho` says
// at the end.
bool EsperarHasta(const std::function<bool()>& hecho, int limiteMs = 30000);

// Waits (as EsperarHasta) until no hint is on screen; true when it went. Qt's
// hints run on Qt's own timers: a hint's time is checked by when it went, never
// by looking after a fixed sleep.
bool EsperarSinPista(int limiteMs = 30000);

}  // namespace comun
