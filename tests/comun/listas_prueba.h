// Clicks and pointer moves on the rows of a list, as a pupil makes them: at the
// row's point on screen, delivered to whatever widget lies there (comun/raton.h).
#pragma once

#include "comun/raton.h"

#include <QListWidget>
#include <QStringList>

#include <gtest/gtest.h>

namespace listas {

// The texts of a list's rows.
inline QStringList Filas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// A click at a point of a visible control (its centre by default).
inline void ClicEn(QWidget* w, QPoint local = QPoint(-1, -1)) {
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_NE(raton::Clic(w, local), nullptr) << "no window on screen under " << w->objectName().toStdString();
}
// A click on row `fila` (from 0), scrolled into view first.
inline void ClicFila(QListWidget* l, int fila) {
    ASSERT_GE(fila, 0) << l->objectName().toStdString();
    ASSERT_LT(fila, l->count()) << l->objectName().toStdString();
    l->scrollToItem(l->item(fila));
    ClicEn(l->viewport(), l->visualItemRect(l->item(fila)).center());
}
// A click under the last row of a list.
inline void ClicBajo(QListWidget* l) {
    ASSERT_GT(l->count(), 0) << l->objectName().toStdString();
    const QRect ultima = l->visualItemRect(l->item(l->count() - 1));
    ClicEn(l->viewport(), QPoint(ultima.center().x(), ultima.bottom() + 6));
}
// The pointer moved over row `fila`.
inline void MoverFila(QListWidget* l, int fila) {
    ASSERT_LT(fila, l->count()) << l->objectName().toStdString();
    ASSERT_EQ(raton::Mover(l->viewport(), l->visualItemRect(l->item(fila)).center()), l->viewport())
        << l->objectName().toStdString();
}

}  // namespace listas
