// Pictures drawn by the program that several windows show: the walking figure's
// frames (the main window's corridor, the help girl of the itineraries, advice,
// certificates and assistant windows) and the icons of the professional families
// and of the itineraries (the main window's courses, the vocational, statistics
// and catalogue lists, the itineraries results). Each list is drawn
// once, the first time a window asks for it, and shared: QImage is implicitly
// shared, so every window holds the same pixels.
#pragma once

#include <QBrush>
#include <QImage>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QSize>

namespace dibujos {

// The walking figure, kCuadrosAndar frames.
const QList<QImage>& CuadrosAndar();
// The 30 x 30 icons, kNumIconosFamilia of them, a family's at IconoFamilia(family)
// and an itinerary's at IconoItinerario(itinerary).
const QList<QImage>& IconosFamilias();

// The six 16 x 16 icons of the degrees window's lists, which the vocational
// screens and the catalogue draw too: icon 3 (a green disc) marks an entry, icon
// 5 (a blue square) a place.
const QList<QImage>& IconosListas();

// A small flat icon: a disc or a rounded square of `color` with a darker edge.
QImage IconoPlano(int lado, const QColor& color, bool redondo);

// An arrow pointing right on a transparent picture of size `lienzo`: its shaft
// runs from the left edge of `caja` to `xCabeza` between the heights `yArriba`
// and `yAbajo`, its head from `xCabeza` to the right edge of `caja`, the tip
// halfway down `caja`; outlined with `borde`, filled with `relleno`, antialiased.
// With `derecha` false the picture is mirrored and the arrow points left.
QImage Flecha(QSize lienzo, const QRectF& caja, qreal yArriba, qreal yAbajo, qreal xCabeza, const QPen& borde,
              const QBrush& relleno, bool derecha = true);

}  // namespace dibujos
