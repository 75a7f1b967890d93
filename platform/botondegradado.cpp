#include "platform/botondegradado.h"

#include "platform/colorwin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

BotonDegradado::BotonDegradado(const QString& texto, QWidget* padre) : QPushButton(texto, padre) {
    aspecto_ = AspectoComun();
    setAttribute(Qt::WA_Hover, true);
}

BotonDegradado::Aspecto BotonDegradado::AspectoComun() {
    Aspecto a;
    a.pulsadoDesde = ColorWin(0xEFE6D2);
    a.pulsadoHasta = ColorWin(0xF1B061);
    a.encimaDesde = ColorWin(0xC87511);
    a.encimaHasta = ColorWin(0xEFE6D2);
    a.normalDesde = ColorWin(0xF1B061);
    a.normalHasta = ColorWin(0xEFE6D2);
    a.radio = 4;
    a.sombra = ColorWin(0xC8C8C8);
    a.sombraX = a.sombraY = a.sombraRadio = 1;
    return a;
}

void BotonDegradado::DarAspectoComun(const QString& fuente, int alto) {
    PonerAspecto(AspectoComun());
    QFont f = font();
    if (!fuente.isEmpty()) f.setFamily(fuente);
    f.setPointSize(8);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    resize(width(), alto);
}

void BotonDegradado::PonerAspecto(const Aspecto& a) {
    aspecto_ = a;
    update();
}

BotonDegradado::Estado BotonDegradado::estado() const {
    if (isDown()) return Estado::Pulsado;
    if (underMouse()) return Estado::Encima;
    return Estado::Normal;
}

void BotonDegradado::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = QRectF(rect());
    QColor desde = aspecto_.normalDesde, hasta = aspecto_.normalHasta;
    switch (estado()) {
        case Estado::Pulsado: desde = aspecto_.pulsadoDesde; hasta = aspecto_.pulsadoHasta; break;
        case Estado::Encima: desde = aspecto_.encimaDesde; hasta = aspecto_.encimaHasta; break;
        case Estado::Normal: break;
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, desde);
    g.setColorAt(1, hasta);
    QPainterPath cuerpo;
    cuerpo.addRoundedRect(r, aspecto_.radio, aspecto_.radio);
    p.fillPath(cuerpo, g);

    // The shadow: the text drawn around its offset point (a blur of the given
    // radius), then the text itself on top.
    p.setFont(font());
    const QRect caja = rect();
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (aspecto_.sombra.isValid()) {
        QColor s = aspecto_.sombra;
        const int rad = std::max(0, aspecto_.sombraRadio);
        s.setAlphaF(rad > 0 ? 0.5 : 1.0);
        p.setPen(s);
        for (int dx = -rad; dx <= rad; ++dx)
            for (int dy = -rad; dy <= rad; ++dy)
                p.drawText(caja.translated(aspecto_.sombraX + dx, aspecto_.sombraY + dy), flags, text());
    }
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.drawText(caja, flags, text());
}
