// A push button drawn with a vertical gradient body, rounded corners and a soft
// text shadow: the look of the program's main buttons. The body has three states:
// clicked (first gradient), under the mouse and normal (second gradient, with its
// own start colour for the hover state).
#pragma once

#include <QColor>
#include <QPushButton>

class BotonDegradado : public QPushButton {
    Q_OBJECT

public:
    struct Aspecto {
        QColor pulsadoDesde, pulsadoHasta;  // clicked body
        QColor encimaDesde, encimaHasta;    // body under the mouse
        QColor normalDesde, normalHasta;    // normal body
        int radio = 4;                      // corner radii
        QColor sombra;                      // text shadow
        int sombraX = 1, sombraY = 1, sombraRadio = 1;
    };
    enum class Estado { Normal, Encima, Pulsado };

    explicit BotonDegradado(const QString& texto = {}, QWidget* padre = nullptr);

    // The common look: clicked $EFE6D2 to $F1B061, hover $C87511 to $EFE6D2,
    // normal $F1B061 to $EFE6D2, radii 4, shadow $C8C8C8 with offsets and radius 1.
    static Aspecto AspectoComun();
    // The common look with the given font family at size 8, the hand cursor and height 30.
    void DarAspectoComun(const QString& fuente, int alto = 30);

    void PonerAspecto(const Aspecto& a);
    const Aspecto& aspecto() const { return aspecto_; }
    Estado estado() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Aspecto aspecto_;
};
