// The degrees window reached as a pupil reaches it on the sample folder: the main
// window shown, door 1 clicked with the mouse, its climb and zoom run tick by
// tick; with the helpers the walks through its views share.
#pragma once

#include "comun/programa_prueba.h"
#include "comun/raton.h"

#include "core/enlace.h"
#include "core/principal.h"
#include "degrees/grados.h"
#include "degrees/universidades_datos.h"

#include "core/panel_deslizante.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

class RecorridoGrados : public ProgramaMuestra {
protected:
    // The main window shown, door 1 clicked with the mouse, its climb and zoom
    // run tick by tick: the degrees window is on screen with its menu.
    TForm1& PorLaPuerta1() {
        Tform0& p = V<Tform0>(IdVentana::Principal);
        p.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p));
        EXPECT_EQ(raton::Clic(p.LabelCarreras), p.LabelCarreras);
        int tics = 0;
        while (p.TimerPuerta->isActive() && tics++ < 50) p.TimerPuertaTimer();
        while (p.TimerZoom->isActive() && tics++ < 200) p.TimerZoomTimer();
        TForm1& f = V<TForm1>(IdVentana::Grados);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_TRUE(f.PanelMenu->isVisible());
        return f;
    }
    // A point of the map over the region, in the map's coordinates.
    static QPoint PuntoDe(int region) {
        const Enlace& e = Enlace::actual();
        for (int y = 1; y <= 196; ++y)
            for (int x = 1; x <= 281; ++x)
                if (RegionEnMapa(e, x, y) == region) return QPoint(x, y);
        return QPoint(-1, -1);
    }
    static void Deslizar(TForm1& f) {
        int tics = 0;
        while (f.TimerSlide->isActive() && tics++ < 100) f.TimerSlideTimer();
    }
};
