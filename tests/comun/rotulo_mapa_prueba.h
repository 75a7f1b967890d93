// The hover label of a region map as the pupil sees it after a real pointer
// move at a point of the map: shown beside the pointer, yellow, with a name or
// empty.
#pragma once

#include "comun/raton.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

namespace comun {

// How far from the pointer the label may stand and still be beside it.
constexpr int kRotuloJuntoAlPuntero = 40;

inline void RotuloAmarilloJunto(QLabel* rotulo, QWidget* mapa, const QPoint& punto, bool conNombre) {
    ASSERT_EQ(raton::Mover(mapa, punto), mapa) << "something lies over " << mapa->objectName().toStdString();
    ASSERT_TRUE(rotulo->isVisible()) << mapa->objectName().toStdString();
    const QPoint puntero = mapa->mapToGlobal(punto);
    const QRect caja(rotulo->mapToGlobal(QPoint(0, 0)), rotulo->size());
    const int d = kRotuloJuntoAlPuntero;
    EXPECT_TRUE(caja.adjusted(-d, -d, d, d).contains(puntero))
        << mapa->objectName().toStdString() << ": the label at " << caja.x() << "," << caja.y() << " "
        << caja.width() << "x" << caja.height() << ", the pointer at " << puntero.x() << "," << puntero.y();
    EXPECT_EQ(rotulo->text().isEmpty(), !conNombre) << rotulo->text().toStdString();
    // The label's own pixels on screen, right of its text: yellow.
    QWidget* ventana = rotulo->window();
    const QImage pintada = ventana->grab().toImage();
    const QPoint esquina = rotulo->mapTo(ventana, QPoint(rotulo->width() - 3, 2));
    EXPECT_EQ(pintada.pixelColor(esquina).rgb(), QColor(0xFF, 0xFF, 0x00).rgb()) << mapa->objectName().toStdString();
}

}  // namespace comun
