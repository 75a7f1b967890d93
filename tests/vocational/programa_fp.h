// The whole program for the vocational screens' tests: the two windows, a door
// of the main window run to its end, and clicks as a pupil makes them (real
// mouse events at points on screen, delivered to whatever widget lies there).
#pragma once

#include "comun/programa_prueba.h"
#include "comun/raton.h"

#include "core/panel_deslizante.h"
#include "core/principal.h"
#include "core/ventanas.h"
#include "platform/botondegradado.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

#include <QListWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace pruebas_nivel {

class ProgramaFP : public comun::ProgramaPrueba {
protected:
    static TForm8& GS() { return V<TForm8>(IdVentana::Superior); }
    static TForm3& GM() { return V<TForm3>(IdVentana::Medio); }

    // A door of the main window, clicked on its label and run to its end.
    static void Puerta(QLabel* Tform0::*etiqueta) { ClicEnPuerta(etiqueta); }
    // A click at a point of a control; the control itself must take it (a
    // widget lying over it fails the test).
    static void ClicEn(QWidget* w, QPoint local = QPoint(-1, -1)) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        ASSERT_EQ(raton::Clic(w, local), w) << "another widget lies over " << w->objectName().toStdString();
    }
    static void ClicFila(QListWidget* l, int fila) {
        ASSERT_LT(fila, l->count()) << l->objectName().toStdString();
        ASSERT_TRUE(l->isVisible()) << l->objectName().toStdString();
        l->scrollToItem(l->item(fila));
        ClicEn(l->viewport(), l->visualItemRect(l->item(fila)).center());
    }
    // The first title of the first family of the first group, chosen by clicks
    // from the menu button that opens the groups.
    static void PrimerTitulo(PantallaFP& f, QWidget* empezar) {
        ClicEn(empezar);
        ClicFila(f.ListPreFam, 0);
        ClicFila(f.ListPreFam, 1);
        ClicFila(f.ListTitFP, 0);
    }
    // A click under the last row of a list (on no row).
    static void ClicBajo(QListWidget* l) {
        const QRect ultima = l->count() ? l->visualItemRect(l->item(l->count() - 1)) : QRect(0, 0, 10, 0);
        // Halfway between the last row and the list's bottom, at most 12 pixels down.
        const int y = ultima.bottom() + std::min(12, (l->viewport()->height() - ultima.bottom()) / 2);
        ASSERT_GT(y, ultima.bottom() + 1) << "the list has no empty area";
        ClicEn(l->viewport(), QPoint(20, y));
    }
    // The result panel slid open to its end.
    static void TerminarDeslizamiento(PantallaFP& f) {
        for (int k = 0; k < 200 && f.Deslizador->Deslizando(); ++k) f.Deslizador->Tic();
    }
};

}  // namespace pruebas_nivel
