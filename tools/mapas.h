// The three clickable maps of the data folder and their hit maps. Each map is
// first an assignment of every pixel to an area (or to none); the picture and
// the hit-map file are both drawn from that one assignment.
#pragma once

#include "tools/paleta.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace mapas {

// What a pixel of no area shows.
enum class Fondo : std::uint8_t { Mar, Tierra, Marco, Papel };

struct Reparto {
    int ancho = 0;
    int alto = 0;
    std::vector<std::uint8_t> area;  // per pixel, row by row: the area, 0 for none
    std::vector<Fondo> fondo;        // per pixel: what an area-0 pixel shows

    int en(int x, int y) const { return area[static_cast<std::size_t>(y) * ancho + x]; }
    Fondo fondoEn(int x, int y) const { return fondo[static_cast<std::size_t>(y) * ancho + x]; }
};

// The points where the program draws each region's star (regions 1..19).
extern const QPoint Estrellas[19];

// The region map "mapa" (281 x 196), the district map of region 9 "mapac" and the
// zone map of region 13 "mapam" (281 x 220 each). They throw std::runtime_error
// when the drawing breaks a rule the program relies on (a star outside its own
// region, an area without pixels, a pixel that the hit map cannot reach).
Reparto RepartoRegiones();
Reparto RepartoComarcas();
Reparto RepartoZonas();

// The picture of a map in the flat palette: each area in its colour with a
// thin darker line where it meets another area or the coast.
QImage Dibujar(const Reparto& r, paleta::Mapa m);

// The hit-map record "puntos3": 281 groups (one per pointer column X = 1..281)
// of 636 little-endian 32-bit values: the region map's column X (Y = 1..196),
// then the district map's (1..220), then the zone map's (1..220). The pointer
// at (X, Y) on a picture stands on pixel (X, Y) of it, so cell [X][Y] holds the
// area of picture pixel (X, Y) (0-based); pixels of column or row 0 have no cell
// and are kept out of every area, and the cells of X = 281 and of the last Y lie
// beyond the picture and hold 0.
QByteArray Puntos3(const Reparto& regiones, const Reparto& comarcas, const Reparto& zonas);

}  // namespace mapas
