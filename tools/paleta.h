// The flat palette of the three clickable maps. Every area of a map has a fill
// colour and a darker border colour of its own, and the pixels that belong to no
// area (sea, neighbouring land, frames) use a few colours of their own, so a
// pixel's colour alone tells which area the picture shows there. The generator
// paints with it; the sample-folder test reads the pictures back through it.
#pragma once

#include <QColor>
#include <QRgb>

#include <vector>

namespace paleta {

enum class Mapa { Regiones, Comarcas, Zonas };

// Number of areas of each map: 19 regions, 41 districts, 28 Madrid zones.
inline int NumAreas(Mapa m) {
    switch (m) {
    case Mapa::Regiones: return 19;
    case Mapa::Comarcas: return 41;
    case Mapa::Zonas: return 28;
    }
    return 0;
}

// Pixels of no area.
inline constexpr QRgb Mar = qRgb(190, 222, 240);     // sea
inline constexpr QRgb Costa = qRgb(150, 190, 215);   // sea pixel against the coast
inline constexpr QRgb Tierra = qRgb(236, 232, 222);  // land outside the map's areas
inline constexpr QRgb Linde = qRgb(204, 198, 186);   // edge of that land
inline constexpr QRgb Marco = qRgb(140, 150, 160);   // frames of insets
inline constexpr QRgb Papel = qRgb(250, 248, 242);   // inside an inset, off the map

inline std::vector<QRgb> ColoresSinArea() { return {Mar, Costa, Tierra, Linde, Marco, Papel}; }

// Soft, clearly different hues: the golden-angle walk round the colour wheel
// keeps areas with close numbers apart; saturation and value alternate a little.
inline QRgb ColorArea(Mapa m, int area) {
    const double desfase = m == Mapa::Regiones ? 0.08 : m == Mapa::Comarcas ? 0.31 : 0.57;
    double h = desfase + area * 0.6180339887;
    h -= static_cast<int>(h);
    const double s = (area % 3 == 0) ? 0.24 : (area % 3 == 1) ? 0.32 : 0.40;
    const double v = (area % 2 == 0) ? 0.97 : 0.91;
    return QColor::fromHsvF(static_cast<float>(h), static_cast<float>(s), static_cast<float>(v)).rgb();
}

// The thin line that closes an area against its neighbours and the coast.
inline QRgb ColorBorde(Mapa m, int area) { return QColor(ColorArea(m, area)).darker(150).rgb(); }

}  // namespace paleta
