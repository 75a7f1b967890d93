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

QImage IconoPlano(int lado, const QColor& color, bool redondo) {
    QImage im(lado, lado, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(color.darker(150));
    p.setBrush(color);
    if (redondo) p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
    else p.drawRoundedRect(QRectF(1, 1, lado - 2, lado - 2), lado / 6.0, lado / 6.0);
    return im;
}

const QList<QImage>& IconosListas() {
    static const QList<QImage> iconos = [] {
        const QColor colores[6] = {QColor(0x80, 0x80, 0x80), QColor(0x00, 0x00, 0x80), QColor(0xFF, 0xA5, 0x00),
                                   QColor(0x00, 0x80, 0x00), QColor(0xC8, 0x75, 0x11), QColor(0x1E, 0x90, 0xFF)};
        QList<QImage> r;
        for (int k = 0; k < 6; ++k) r << IconoPlano(16, colores[k], k == 3);
        return r;
    }();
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
