// What a control shows on screen, read back as pixels: the control's part of its
// window painted as the window paints it (anything lying over the control
// included), and the pixels near a colour counted.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdlib>

namespace pixeles {

// The pixels of `w`'s rectangle (or of `zona`, in w's coordinates) as its window shows them.
inline QImage Vista(const QWidget* w, QRect zona = QRect()) {
    if (zona.isNull()) zona = w->rect();
    QWidget* ventana = w->window();
    const QRect enVentana(w->mapTo(ventana, zona.topLeft()), zona.size());
    return ventana->grab(enVentana).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether two colours differ by at most `margen` in each of red, green and blue.
inline bool Cerca(const QColor& a, const QColor& b, int margen) {
    return std::abs(a.red() - b.red()) <= margen && std::abs(a.green() - b.green()) <= margen &&
           std::abs(a.blue() - b.blue()) <= margen;
}

// How many pixels of `img` are near `color`.
inline int Cuantos(const QImage& img, const QColor& color, int margen = 16) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Cerca(img.pixelColor(x, y), color, margen)) ++n;
    return n;
}

}  // namespace pixeles
