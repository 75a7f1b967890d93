// The windows' timers under the test entry point: held back while the event loop
// runs, so only a test's own hand ticks move an animation whatever the machine's
// speed; the timers of anything that is not a program window run as always; a
// TemporizadoresReales scope lets the windows' timers fire on the event loop.
#include "comun/temporizadores_prueba.h"

#include "core/ventana_base.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Relojes {
    VentanaBase ventana;
    QTimer* propio = new QTimer(&ventana);
    QWidget* panel = new QWidget(&ventana);
    QTimer* delPanel = new QTimer(panel);
    QWidget suelto;
    QTimer* ajeno = new QTimer(&suelto);
    int tPropio = 0, tPanel = 0, tAjeno = 0;
    Relojes() {
        QObject::connect(propio, &QTimer::timeout, [this] { ++tPropio; });
        QObject::connect(delPanel, &QTimer::timeout, [this] { ++tPanel; });
        QObject::connect(ajeno, &QTimer::timeout, [this] { ++tAjeno; });
        propio->start(0);
        delPanel->start(1);
        ajeno->start(1);
    }
    // Runs the event loop until the timer outside the windows has ticked `n` more times.
    bool Ajeno(int n) {
        const int hasta = tAjeno + n;
        return comun::EsperarHasta([&] { return tAjeno >= hasta; });
    }
};

TEST(TemporizadoresDeVentana, NoDisparanAunqueElBucleCorraMasQueSuIntervalo) {
    Relojes r;
    ASSERT_TRUE(r.Ajeno(20));
    EXPECT_EQ(r.tPropio, 0);
    EXPECT_EQ(r.tPanel, 0);
    // Still started as the program left them, for the test to tick by hand.
    EXPECT_TRUE(r.propio->isActive());
    EXPECT_TRUE(r.delPanel->isActive());
    r.propio->stop();
    EXPECT_FALSE(r.propio->isActive());
}

TEST(TemporizadoresDeVentana, UnAmbitoRealLosDejaDispararYAlAcabarVuelvenARetenerse) {
    Relojes r;
    {
        comun::TemporizadoresReales reales;
        EXPECT_TRUE(comun::EsperarHasta([&] { return r.tPropio >= 3 && r.tPanel >= 3; }));
    }
    const int propio = r.tPropio, panel = r.tPanel;
    ASSERT_TRUE(r.Ajeno(20));
    EXPECT_EQ(r.tPropio, propio);
    EXPECT_EQ(r.tPanel, panel);
}

TEST(EsperarHasta, DevuelveLaCondicionAlCumplirseOAlLimite) {
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(comun::EsperarHasta([] { return false; }, 50));
    EXPECT_GE(reloj.elapsed(), 50);
    int vueltas = 0;
    EXPECT_TRUE(comun::EsperarHasta([&] { return ++vueltas == 3; }, 60000));
    EXPECT_EQ(vueltas, 3);
}

}  // namespace
