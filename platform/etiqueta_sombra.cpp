#include "platform/etiqueta_sombra.h"

#include <QPainter>
#include <QPalette>

EtiquetaSombra::EtiquetaSombra(QWidget* padre) : QLabel(padre) {
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void EtiquetaSombra::PonerSombra(int pixeles) {
    sombra_ = pixeles;
    update();
}

void EtiquetaSombra::PonerColorSombra(const QColor& color) {
    colorSombra_ = color;
    update();
}

void EtiquetaSombra::PonerColorLetra(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor EtiquetaSombra::ColorLetra() const { return palette().color(QPalette::WindowText); }

void EtiquetaSombra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QRect r = contentsRect();
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    p.setPen(colorSombra_);
    p.drawText(r.translated(sombra_, sombra_), flags, text());
    p.setPen(ColorLetra());
    p.drawText(r, flags, text());
}
