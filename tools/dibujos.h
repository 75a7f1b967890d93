// The pictures of the data folder that are not maps, drawn with plain shapes in
// one soft palette.
#pragma once

#include <QImage>

namespace dibujos {

QImage Chica();    // "chica.bmp": the girl of the print header and the help panels, 100 x 120
QImage Parte();    // "parte": the wall tile with one door, 225 x 305, tiled by the main window
QImage Heli();     // "heli.bmp": the small helicopter of the assistant, 80 x 40
QImage Rotulon();  // "rotulon.bmp": the 'leave school' road sign, 150 x 100
QImage Fondo();    // "fondo.jpg": the background of the section windows, 1330 x 750
QImage Portada();  // "portada.jpg": the cover of the splash window, 500 x 500

}  // namespace dibujos
