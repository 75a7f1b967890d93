// The clock of the start-up's pauses.
#include "platform/reloj.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Reloj, ElGrabadoAnotaYVuelveEnseguida) {
    plataforma::RelojGrabado reloj;
    QList<int> vistas;
    reloj.alPausar = [&](int ms) { vistas << ms; };
    plataforma::instalarReloj(&reloj);
    QElapsedTimer t;
    t.start();
    plataforma::Pausa(10000);
    plataforma::Pausa(10000);
    plataforma::Pausa(250);
    // Pausing for real would take at least 20.25 s; no busy machine stalls three
    // calls that long.
    EXPECT_LT(t.elapsed(), 20000);
    EXPECT_EQ(reloj.pausas, (QList<int>{10000, 10000, 250}));
    EXPECT_EQ(vistas, reloj.pausas);
    plataforma::instalarReloj(nullptr);
    EXPECT_NE(&plataforma::reloj(), static_cast<plataforma::Reloj*>(&reloj));
}

class Receptor : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) ++recibidos;
        return QObject::event(e);
    }
    int recibidos = 0;
};

TEST(Reloj, ElDeQtBloqueaSinAtenderEventos) {
    plataforma::RelojQt reloj;
    bool temporizador = false;
    QTimer::singleShot(0, [&] { temporizador = true; });
    Receptor r;
    QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
    QElapsedTimer t;
    t.start();
    reloj.Pausa(120);
    const qint64 pasado = t.elapsed();
    EXPECT_GE(pasado, 120);
    EXPECT_LT(pasado, 10000);  // the milliseconds, not seconds
    // Nothing was delivered during the pause: no timer, no posted event.
    EXPECT_FALSE(temporizador);
    EXPECT_EQ(r.recibidos, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(temporizador);
    EXPECT_EQ(r.recibidos, 1);
    // No time, no pause: a minute below zero is not waited for as a minute.
    t.restart();
    reloj.Pausa(0);
    reloj.Pausa(-60000);
    EXPECT_LT(t.elapsed(), 10000);
}

}  // namespace
