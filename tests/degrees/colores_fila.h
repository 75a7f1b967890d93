// The colours of a painted row of a list or grid, read back as pixels: the
// strokes of its text in a colour, not the blends at their edges.
#pragma once

#include <QColor>
#include <QImage>

#include <functional>

namespace colores_fila {

inline int PixelesDe(const QImage& imagen, const std::function<bool(const QColor&)>& es) {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) n += es(imagen.pixelColor(x, y)) ? 1 : 0;
    return n;
}
// The heading colour $000080 (maroon) and white.
inline bool Granate(const QColor& c) { return c.red() >= 0x70 && c.green() <= 0x30 && c.blue() <= 0x30; }
inline bool Blanco(const QColor& c) { return c.red() >= 0xF0 && c.green() >= 0xF0 && c.blue() >= 0xF0; }

}  // namespace colores_fila
