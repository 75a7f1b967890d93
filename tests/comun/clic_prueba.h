// A pupil's click in a test: a real mouse event at a point of a window, delivered
// to whatever widget lies there, so a control covered by another fails the test.
#pragma once

#include <QPoint>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace pruebas {

// A left click (or a double click) at `punto` of `w` (its centre by default),
// given to the widget of `ventana` under that point; fails when that is not `w`.
inline void Clic(QWidget* ventana, QWidget* w, QPoint punto = QPoint(-1, -1), bool doble = false) {
    if (punto.x() < 0) punto = w->rect().center();
    const QPoint enVentana = w->mapTo(ventana, punto);
    QWidget* bajo = ventana->childAt(enVentana);
    ASSERT_EQ(bajo, w) << (bajo ? bajo->objectName().toStdString() : "nada");
    const QPoint local = bajo->mapFrom(ventana, enVentana);
    QTest::mouseClick(bajo, Qt::LeftButton, {}, local);
    if (doble) QTest::mouseDClick(bajo, Qt::LeftButton, {}, local);
}

}  // namespace pruebas
