#include "core/dibujos_compartidos.h"

#include "core/principal_dibujos.h"

#include <QPainter>
#include <QPainterPath>

namespace dibujos {

const QList<QImage>& CuadrosAndar() {
    static const QList<QImage> cuadros = ::CuadrosAndar();
    return cuadros;
}

const QList<QImage>& IconosFamilias() {
    static const QList<QImage> iconos = ::IconosFamilias();
    return iconos;
}

QImage Flecha(QSize lienzo, const QRectF& caja, qreal yArriba, qreal yAbajo, qreal xCabeza, const QPen& borde,
              const QBrush& relleno, bool derecha) {
    QImage img(lienzo, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!derecha) {
        p.translate(lienzo.width(), 0);
        p.scale(-1, 1);
    }
    QPainterPath f;
    f.moveTo(caja.left(), yArriba);
    f.lineTo(xCabeza, yArriba);
    f.lineTo(xCabeza, caja.top());
    f.lineTo(caja.right(), caja.center().y());
    f.lineTo(xCabeza, caja.bottom());
    f.lineTo(xCabeza, yAbajo);
    f.lineTo(caja.left(), yAbajo);
    f.closeSubpath();
    p.setPen(borde);
    p.setBrush(relleno);
    p.drawPath(f);
    return img;
}

}  // namespace dibujos
