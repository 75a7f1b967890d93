#include "core/estrellas_datos.h"

#include "core/enlace.h"
#include "platform/colorwin.h"

#include <QPainter>

QList<QPoint> PuntosEstrellas(const Enlace& e, const std::vector<bool>& marcas) {
    QList<QPoint> puntos;
    for (int r = 1; r <= 19 && r < static_cast<int>(marcas.size()); ++r)
        if (marcas[static_cast<std::size_t>(r)]) puntos.append(QPoint(e.EstrellaX[r], e.EstrellaY[r]));
    return puntos;
}

TrazoEstrellas PasoEstrellas(FasesEstrellas& fases, const QList<QPoint>& puntos, QImage* mapa) {
    fases.fase += 1;
    fases.fase2 += 1;
    TrazoEstrellas trazo;
    trazo.pluma = fases.pluma;
    trazo.brocha = fases.brocha;
    for (const QPoint& p : puntos)
        trazo.elipses.append(QRect(QPoint(p.x() - fases.fase, p.y() - fases.fase2),
                                   QPoint(p.x() + fases.fase, p.y() + fases.fase2)));
    if (mapa && !mapa->isNull() && !trazo.elipses.isEmpty()) {
        QPainter lienzo(mapa);
        lienzo.setPen(trazo.pluma);
        lienzo.setBrush(trazo.brocha);
        for (const QRect& r : trazo.elipses) lienzo.drawEllipse(r);
    }
    // The colours of the next step.
    fases.pluma = Qt::white;
    switch (fases.fase) {
        case 1: fases.brocha = ColorWin(0x00FFFF); break;  // yellow
        case 2: fases.brocha = ColorWin(0x800000); break;  // navy
        case 3: fases.brocha = ColorWin(0x000080); break;  // maroon
        default: break;
    }
    if (fases.fase >= 3) fases.fase = 0;
    if (fases.fase2 >= 3) fases.fase2 = 0;
    return trazo;
}
