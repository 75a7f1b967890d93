// A label whose text has a drop shadow: the text is drawn first in the shadow
// colour, offset by a number of pixels to the right and below, then in the font
// colour (the palette's WindowText) in its place. Centred and transparent unless
// told otherwise, so it lies over a picture without hiding it.
#pragma once

#include <QColor>
#include <QLabel>

class EtiquetaSombra : public QLabel {
    Q_OBJECT

public:
    explicit EtiquetaSombra(QWidget* padre = nullptr);

    void PonerSombra(int pixeles);
    int Sombra() const { return sombra_; }
    void PonerColorSombra(const QColor& color);
    QColor ColorSombra() const { return colorSombra_; }
    void PonerColorLetra(const QColor& color);
    QColor ColorLetra() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int sombra_ = 2;
    QColor colorSombra_ = Qt::white;
};
