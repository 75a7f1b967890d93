// The clicks the guidance windows' tests make, as a pupil makes them: at a point
// of a control on screen, failing when another widget lies there.
#pragma once

#include "comun/raton.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace guia {

inline void ClicEn(QWidget* w, QPoint local = QPoint(-1, -1)) {
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_EQ(raton::Clic(w, local), w) << "something else lies over " << w->objectName().toStdString();
}

// A click on row `fila` of a list, scrolled into view first.
inline void ClicFila(QListWidget* l, int fila) {
    ASSERT_LT(fila, l->count()) << l->objectName().toStdString();
    l->scrollToItem(l->item(fila));
    ClicEn(l->viewport(), l->visualItemRect(l->item(fila)).center());
}

}  // namespace guia
