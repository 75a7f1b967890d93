// The pulsing stars of the region maps (the degrees' star map and the
// vocational screens' map), without any widget: the star point of each marked
// region and one step of their animation. Each step draws a filled
// ellipse round every star point whose radii are the two phases, with the pen and
// brush the previous step chose, then chooses the colours of the next one; the
// map is not redrawn between steps, so every ring lies over the earlier ones and
// the stars seem to grow from radius 1 to 3 and start again.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <vector>

class Enlace;

// The animation's state: the two phases (0..3) and the pen and brush the next
// step draws with (a fresh canvas draws black on white).
struct FasesEstrellas {
    int fase = 0;
    int fase2 = 0;
    QColor pluma = Qt::black;
    QColor brocha = Qt::white;
};

// What one step drew: the bounding rectangle of each ellipse (picture
// coordinates) and the colours they were drawn with.
struct TrazoEstrellas {
    QList<QRect> elipses;
    QColor pluma;
    QColor brocha;
};

// The star points of the regions 1..19 marked in `marcas` (indexed by region;
// entries past its end count as unmarked), in region order.
QList<QPoint> PuntosEstrellas(const Enlace& e, const std::vector<bool>& marcas);

// One step: the phases grow by one, an ellipse from (x - fase, y - fase2) to
// (x + fase, y + fase2) is drawn round every point on `mapa` (when there is one),
// then the pen turns white and the brush yellow, navy or maroon for phases 1, 2
// and 3; a phase that has reached 3 goes back to 0.
TrazoEstrellas PasoEstrellas(FasesEstrellas& fases, const QList<QPoint>& puntos, QImage* mapa);
