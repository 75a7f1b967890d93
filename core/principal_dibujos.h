// The main window's own pictures, drawn in code when the window is made: the
// walking figure's frames, the climbing figure's frames, the speech bubble, the
// 43 icons of the shared image list (the professional families' and the
// itineraries') and the web-address icon. One flat palette, simple shapes, so
// they read well at their small sizes.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>

// Size of one frame of the walking and of the climbing figure.
constexpr QSize kTamFigura(40, 64);
// Size of the speech bubble.
constexpr QSize kTamBocadillo(195, 140);
// Size of the web-address icon.
constexpr QSize kTamIconoDireccion(20, 20);

// Frames 0..7 of the walk: 0..5 the steps of a cycle, 6 and 7 the stop, turned
// towards the pupil and greeting.
QList<QImage> CuadrosAndar();
// Frames 0..4 of the climb: seen from behind, going up towards a door.
QList<QImage> CuadrosSubida();
QImage DibujoBocadillo();
// The 43 icons of the shared image list, 30 x 30 each: the icon of a family at
// IconoFamilia(family), of an itinerary at IconoItinerario(itinerary), and a
// plain folder at the places neither uses.
QList<QImage> IconosFamilias();
// How many times the icons were drawn since the program started.
int IconosFamiliasDibujados();
QImage IconoDireccion();
