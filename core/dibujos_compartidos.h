// Pictures drawn by the program that several windows show: the walking figure's
// frames (the main window's corridor, the help girl of the itineraries, advice,
// certificates and assistant windows) and the family icons (the main window's
// doors and the vocational, statistics and catalogue lists). Each list is drawn
// once, the first time a window asks for it, and shared: QImage is implicitly
// shared, so every window holds the same pixels.
#pragma once

#include <QImage>
#include <QList>

namespace dibujos {

// The walking figure, kCuadrosAndar frames.
const QList<QImage>& CuadrosAndar();
// The 30 x 30 icons, kNumIconosFamilia of them, a family's at IconoFamilia(family).
const QList<QImage>& IconosFamilias();

}  // namespace dibujos
