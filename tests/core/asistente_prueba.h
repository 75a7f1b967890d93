// The assistant walked as a pupil walks it on the started program: door 11 by a
// real click, a branch chosen on the start panel, the questions run to their end
// tick by tick, an arrow clicked and the flight run until the route's buttons
// land.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "comun/programa_prueba.h"
#include "comun/raton.h"
#include "core/asistente.h"
#include "core/asistente_datos.h"
#include "core/principal.h"
#include "platform/botondegradado.h"

// The program started on the sample folder, with the assistant's walks.
class PruebaAsistente : public ProgramaMuestra {
protected:
    static TForm5& Asistente() { return *ventanas().Ventana<TForm5>(IdVentana::Asistente); }

    // Door 11 of the shown main window, clicked, climbed and zoomed: the assistant
    // is on screen and active.
    static void PorLaPuerta11() {
        Tform0& f = *ventanas().Ventana<Tform0>(IdVentana::Principal);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_EQ(raton::Clic(f.LabelAsistente), f.LabelAsistente);
        TerminarPuerta();
        ASSERT_TRUE(Asistente().isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Asistente()));
    }

    // Runs a timer's ticks while it is on, at most `maximo`; the ticks run.
    template <typename F>
    static int Tics(QTimer* t, F tic, int maximo = 500) {
        int n = 0;
        while (t->isActive() && n < maximo) {
            tic();
            ++n;
        }
        return n;
    }

    // A branch chosen by a click on its start choice (or, once a branch panel is
    // shown, on its button below), its opening slide and its three questions run to their end.
    static void ElegirRama(RamaAsistente rama) {
        TForm5& a = Asistente();
        const bool eso = rama == RamaAsistente::Eso;
        QWidget* donde =
            a.PInicio->isVisible() ? (eso ? a.Panel2 : a.Panel3) : static_cast<QWidget*>(eso ? a.BotEso : a.BotBachi);
        raton::ClicEnControl(donde);
        ASSERT_TRUE(a.TimerComienzo->isActive());
        Tics(a.TimerComienzo, [&] { a.TimerComienzoTimer(); });
        QTimer* preguntas = eso ? a.TimerMueTexFleESO : a.TimerMueTexFleBACHI;
        ASSERT_TRUE(preguntas->isActive());
        Tics(preguntas, [&] { eso ? a.TimerMueTexFleESOTimer() : a.TimerMueTexFleBACHITimer(); });
    }

    // The arrow of a route clicked and the flight run to its landing.
    static void Volar(int ruta) {
        TForm5& a = Asistente();
        const RutaAsistenteDatos* r = BuscarRuta(ruta);
        ASSERT_NE(r, nullptr);
        QLabel* flecha = nullptr;
        for (const PreguntaAsistente& p : PreguntasAsistente())
            if (p.ruta == ruta) flecha = a.findChild<QLabel*>(QLatin1String(p.flecha));
        ASSERT_NE(flecha, nullptr);
        raton::ClicEnControl(flecha);
        const bool eso = r->rama == RamaAsistente::Eso;
        QTimer* vuelo = eso ? a.TimerVuela : a.TimerVuela2;
        ASSERT_TRUE(vuelo->isActive());
        EXPECT_EQ(Tics(vuelo, [&] { eso ? a.TimerVuelaTimer() : a.TimerVuela2Timer(); }), kTicsVuelo);
    }

    // From the main window to the landed buttons of a route.
    static void HastaLaRuta(int ruta) {
        PorLaPuerta11();
        if (::testing::Test::HasFatalFailure()) return;
        const RutaAsistenteDatos* r = BuscarRuta(ruta);
        ASSERT_NE(r, nullptr);
        ElegirRama(r->rama);
        if (::testing::Test::HasFatalFailure()) return;
        Volar(ruta);
    }

    // The route that shows a button.
    static int RutaDe(const QString& boton) {
        for (const RutaAsistenteDatos& r : RutasAsistente())
            if (r.botones.contains(boton)) return r.ruta;
        return 0;
    }
};
