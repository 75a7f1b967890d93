// The pictures of the data folder that are not maps, drawn with plain shapes in
// one soft palette.
#pragma once

#include <QImage>
#include <QRect>

namespace dibujos {

QImage Chica();    // "chica.bmp": the girl of the print header and the help panels, 100 x 120
QImage Parte();    // "parte": the wall tile with one door, 225 x 305, tiled by the main window
QImage Heli();     // "heli.bmp": the small helicopter of the assistant, 80 x 40
QImage Rotulon();  // "rotulon.bmp": the 'leave school' road sign, 150 x 100

// The plain part of the sign, in its own pixels: the main window writes the sign's
// caption there (its label stands 16 pixels right of and 4 below the picture's
// corner, and is as wide as the picture less 16 on each side).
constexpr QRect kTextoRotulon(16, 4, 118, 44);
QImage Fondo();    // "fondo.jpg": the background of the section windows, 1330 x 750
QImage Portada();  // "portada.jpg": the cover of the splash window, 500 x 500

}  // namespace dibujos
