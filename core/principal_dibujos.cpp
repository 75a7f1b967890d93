/*
 * Draws every picture the program shows with QPainter on transparent premultiplied ARGB images, so
 * nothing is loaded from files. Side-view, front-view and back-view figure helpers produce the
 * frames of the walk and climb animations. A set of glyph functions, each returning a painting
 * callback in a 30 x 30 square, is combined with hue-spread backgrounds into the icon list. The
 * icon index decides which glyph is drawn through FamiliaDeIcono and ItinerarioDeIcono. The one
 * piece of shared state is a counter bumped on each icon-list build and read back through
 * IconosFamiliasDibujados.
 */
#include "core/principal_dibujos.h"

#include "core/principal_datos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace {

// The palette of every picture here.
const QColor kPiel(240, 196, 160);
const QColor kPelo(92, 58, 36);
const QColor kCamisa(46, 110, 190);
const QColor kPantalon(48, 52, 70);
const QColor kZapato(30, 30, 30);
const QColor kContorno(40, 40, 40);

// Every picture starts from this canvas; pixels nobody paints stay fully transparent, and
// premultiplied alpha lets the CompositionMode_Clear and DestinationOut cuts below erase to true
// transparency.
QImage Lienzo(QSize tam) {
    QImage im(tam, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    return im;
}

// A limb from `desde`, `largo` pixels long, at `grados` from straight down
// (positive: forwards, to the right).
QPointF Extremo(QPointF desde, double largo, double grados) {
    // Degrees become radians, with sin giving x and cos giving y because Qt's y grows downwards,
    // so 0 degrees points straight down. Example: from (20,38), length 22 at 25 degrees, sin 0.423
    // and cos 0.906 give (29.3, 57.9), forwards and down.
    const double r = grados * M_PI / 180.0;
    return desde + QPointF(std::sin(r) * largo, std::cos(r) * largo);
}

// A figure seen from the side, walking to the right: leg and arm swing angles.
QImage FiguraDeLado(double piernaA, double piernaB, double brazoA, double brazoB) {
    // The body is laid out around fixed points: shoulders at y 20, hips at y 38, feet near y 60,
    // head centred at y 10.
    QImage im = Lienzo(kTamFigura);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF cadera(20, 38), hombro(20, 20);
    // The pen is set again for each limb because the shoe and body steps in between switch it to
    // NoPen.
    auto miembro = [&](QPointF desde, double largo, double grados, const QColor& color, double grosor) {
        p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(desde, Extremo(desde, largo, grados));
    };
    // Far limbs first, darker, then the body, then the near limbs.
    miembro(cadera, 22, piernaB, kPantalon.darker(130), 5);
    // Far limbs are darkened by 130 percent so they read as behind the body.
    miembro(hombro, 15, brazoB, kCamisa.darker(130), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kZapato);
    // The shoe sits at the leg's end, shifted 1.5 pixels right so the toe points the way the
    // figure walks.
    p.drawEllipse(Extremo(cadera, 22, piernaB) + QPointF(1.5, 0), 3.5, 2);
    p.setBrush(kCamisa);
    // The shirt is drawn after the far limbs so it hides where they join the body.
    p.drawRoundedRect(QRectF(14, 18, 12, 22), 4, 4);
    miembro(cadera, 22, piernaA, kPantalon, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kZapato);
    p.drawEllipse(Extremo(cadera, 22, piernaA) + QPointF(1.5, 0), 3.5, 2);
    // The near arm comes last, over the shirt, in a slightly darker skin tone.
    miembro(hombro, 15, brazoA, kPiel.darker(110), 4);
    // Head, with the hair at the back and the face to the right.
    p.setPen(QPen(kContorno, 1));
    p.setBrush(kPiel);
    p.drawEllipse(QPointF(21, 10), 7, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kPelo);
    // Qt angles are in sixteenths of a degree, counted anticlockwise from three o'clock. Starting
    // at 60 and sweeping 150 degrees covers the top and the left of the head, leaving the face
    // side on the right bare.
    p.drawPie(QRectF(14, 2, 14, 12), 60 * 16, 150 * 16);
    p.setBrush(kContorno);
    // A single eye on the forward side, at x 25, right of the head's centre at x 21.
    p.drawEllipse(QPointF(25, 10), 1, 1.2);
    return im;
}

// The figure turned towards the pupil; `saludo` raises the right arm.
QImage FiguraDeFrente(bool saludo) {
    QImage im = Lienzo(kTamFigura);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // Both legs hang straight, splayed one pixel outwards at the feet.
    p.setPen(QPen(kPantalon, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 38), QPointF(15, 59));
    p.drawLine(QPointF(24, 38), QPointF(25, 59));
    p.setPen(Qt::NoPen);
    p.setBrush(kZapato);
    p.drawEllipse(QPointF(14, 60), 3.5, 2);
    p.drawEllipse(QPointF(26, 60), 3.5, 2);
    p.setBrush(kCamisa);
    p.drawRoundedRect(QRectF(12, 18, 16, 22), 5, 5);
    p.setPen(QPen(kPiel.darker(110), 4, Qt::SolidLine, Qt::RoundCap));
    // The left arm always hangs; only the right arm changes with `saludo`.
    p.drawLine(QPointF(13, 21), QPointF(8, 36));
    // Waving moves the hand from (32,36) up to (35,8), above the shoulder and level with the eyes.
    if (saludo)
        p.drawLine(QPointF(27, 21), QPointF(35, 8));
    else
        p.drawLine(QPointF(27, 21), QPointF(32, 36));
    p.setPen(QPen(kContorno, 1));
    p.setBrush(kPiel);
    p.drawEllipse(QPointF(20, 10), 7, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kPelo);
    // A chord from 0 sweeping 180 degrees fills the top half of its rectangle: hair on the crown
    // only, the face uncovered.
    p.drawChord(QRectF(13, 2, 14, 10), 0, 180 * 16);
    p.setBrush(kContorno);
    p.drawEllipse(QPointF(17.5, 10), 1, 1.2);
    p.drawEllipse(QPointF(22.5, 10), 1, 1.2);
    p.setPen(QPen(kContorno, 1));
    p.setBrush(Qt::NoBrush);
    // The arc from 200 through 340 degrees is the lower edge of a small ellipse, which draws a
    // smile.
    p.drawArc(QRectF(17, 11, 6, 4), 200 * 16, 140 * 16);
    return im;
}

// The figure from behind, one step of the climb: the raised leg alternates and the
// figure shrinks a little as it moves away.
QImage FiguraDeEspaldas(int paso) {
    QImage im = Lienzo(kTamFigura);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // Each step shrinks the figure by 5 percent: step 0 draws at full size, step 4 at 0.8.
    const double escala = 1.0 - 0.05 * paso;
    // Scaling about the point (20,63) keeps the feet anchored. A point at y 10 maps to 63 - 53 *
    // escala, so at 0.8 it moves down to about 20.6.
    p.translate(20, 63);
    p.scale(escala, escala);
    p.translate(-20, -63);
    // Even steps raise the left leg and odd steps the right. A raised leg ends at y 52 with its
    // shoe at 53 instead of 59 and 60.
    const bool izquierda = paso % 2 == 0;
    p.setPen(QPen(kPantalon, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 38), QPointF(15, izquierda ? 52 : 59));
    p.drawLine(QPointF(24, 38), QPointF(25, izquierda ? 59 : 52));
    p.setPen(Qt::NoPen);
    p.setBrush(kZapato);
    p.drawEllipse(QPointF(15, izquierda ? 53 : 60), 3.5, 2);
    p.drawEllipse(QPointF(25, izquierda ? 60 : 53), 3.5, 2);
    p.setBrush(kCamisa);
    p.drawRoundedRect(QRectF(12, 18, 16, 22), 5, 5);
    // The arms are shirt-coloured sleeves and swap height with each step, in step with the legs.
    p.setPen(QPen(kCamisa.darker(115), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 21), QPointF(izquierda ? 7 : 9, izquierda ? 32 : 36));
    p.drawLine(QPointF(27, 21), QPointF(izquierda ? 31 : 33, izquierda ? 36 : 32));
    p.setPen(QPen(kContorno, 1));
    p.setBrush(kPelo);
    // Seen from behind, the whole head is hair.
    p.drawEllipse(QPointF(20, 10), 7, 8);
    return im;
}

// ---------------------------------------------------------------------------
// Family icons

using Glifo = std::function<void(QPainter&)>;

struct Icono {
    QColor fondo;
    Glifo glifo;
};

// Every glyph is white on its coloured background; the round caps and joins soften line ends at
// the 30-pixel size.
QPen Trazo(double grosor = 2.0) { return QPen(Qt::white, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Switches the painter to solid white shapes with no outline.
void Relleno(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
}

// Switches the painter to white outlines with no fill, `grosor` wide.
void Hueco(QPainter& p, double grosor = 2.0) {
    p.setPen(Trazo(grosor));
    p.setBrush(Qt::NoBrush);
}

// Lets polygons be written inline as brace lists of points.
QPolygonF Poligono(std::initializer_list<QPointF> puntos) { return QPolygonF(QList<QPointF>(puntos)); }

// A gear with the current brush: a disc of `radio` with `dientes` square teeth of
// side `diente`, their outer edge 3 pixels beyond the disc.
void Engranaje(QPainter& p, QPointF centro, int dientes, double radio, double diente) {
    // Each tooth is drawn in a frame rotated about the centre, so one rectangle placed above the
    // origin serves every tooth. save and restore stop the rotations from piling up. Example:
    // radius 8 and side 5 put a tooth from y -11 to -6, which is 3 pixels beyond the disc's edge
    // at -8 and 2 inside it.
    for (int i = 0; i < dientes; ++i) {
        p.save();
        p.translate(centro);
        p.rotate(360.0 / dientes * i);
        p.drawRect(QRectF(-diente / 2, -(radio + 3), diente, diente));
        p.restore();
    }
    // The disc comes last, so it covers the teeth's inner ends.
    p.drawEllipse(centro, radio, radio);
}

// The glyph of each professional family 1..26, in a 30 x 30 square.
Glifo GlifoFamilia(int familia) {
    // Numbers outside 1..26 fall to the default and get an empty Glifo.
    switch (familia) {
        case 1:  // physical activities and sport: a ball
            return [](QPainter& p) {
                Hueco(p);
                p.drawEllipse(QPointF(15, 15), 9, 9);
                // Two opposed arcs inside the outline draw the ball's seams.
                p.drawArc(QRectF(2, 6, 14, 18), -60 * 16, 120 * 16);
                p.drawArc(QRectF(14, 6, 14, 18), 120 * 16, 120 * 16);
            };
        case 2:  // administration: a sheet with lines
            return [](QPainter& p) {
                Hueco(p);
                p.drawRect(QRectF(8, 5, 14, 20));
                p.setPen(Trazo(1.5));
                // The loop gives three text lines, at y 10, 14 and 18.
                for (int y = 10; y <= 20; y += 4) p.drawLine(QPointF(11, y), QPointF(19, y));
            };
        case 3:  // agriculture: a sprout
            return [](QPainter& p) {
                Hueco(p);
                p.drawLine(QPointF(15, 25), QPointF(15, 12));
                Relleno(p);
                QPainterPath hoja;
                hoja.moveTo(15, 14);
                hoja.cubicTo(15, 6, 22, 4, 25, 5);
                hoja.cubicTo(25, 11, 21, 15, 15, 14);
                p.drawPath(hoja);
                QPainterPath otra;
                otra.moveTo(15, 18);
                otra.cubicTo(14, 12, 9, 10, 5, 11);
                otra.cubicTo(6, 16, 10, 19, 15, 18);
                p.drawPath(otra);
            };
        case 4:  // graphic arts: a printer
            return [](QPainter& p) {
                Hueco(p);
                p.drawRect(QRectF(5, 12, 20, 9));
                p.drawRect(QRectF(9, 5, 12, 7));
                Relleno(p);
                // The output sheet is filled and laid over the lower part of the printer body.
                p.drawRect(QRectF(9, 18, 12, 7));
            };
        case 5:  // arts and crafts: a palette
            return [](QPainter& p) {
                Relleno(p);
                p.drawEllipse(QRectF(4, 6, 22, 18));
                const QColor colores[] = {QColor(220, 40, 40), QColor(40, 150, 60), QColor(40, 80, 200),
                                          QColor(240, 200, 20)};
                const QPointF sitios[] = {{10, 12}, {15, 10}, {20, 12}, {21, 17}};
                for (int i = 0; i < 4; ++i) {
                    p.setBrush(colores[i]);
                    // Four coloured paint dots are set on the white palette.
                    p.drawEllipse(sitios[i], 2, 2);
                }
            };
        case 6:  // commerce and marketing: a shopping cart
            return [](QPainter& p) {
                Hueco(p);
                // One open polyline draws the handle and then the basket, ending back at its
                // top-left corner.
                p.drawPolyline(Poligono({{4, 7}, {8, 7}, {11, 19}, {23, 19}, {25, 11}, {9, 11}}));
                Relleno(p);
                p.drawEllipse(QPointF(12, 23), 2, 2);
                p.drawEllipse(QPointF(22, 23), 2, 2);
            };
        case 7:  // building and civil works: a house
            return [](QPainter& p) {
                Hueco(p);
                // The roof is an open polyline, the walls a rectangle and the door a filled block.
                p.drawPolyline(Poligono({{4, 15}, {15, 5}, {26, 15}}));
                p.drawRect(QRectF(8, 14, 14, 11));
                Relleno(p);
                p.drawRect(QRectF(13, 18, 4, 7));
            };
        case 8:  // electricity and electronics: a lightning bolt
            return [](QPainter& p) {
                Relleno(p);
                p.drawPolygon(Poligono({{17, 3}, {8, 17}, {14, 17}, {12, 27}, {22, 12}, {16, 12}}));
            };
        case 9:  // energy and water: a drop
            return [](QPainter& p) {
                Relleno(p);
                QPainterPath gota;
                gota.moveTo(15, 4);
                gota.cubicTo(19, 11, 23, 15, 23, 19);
                // arcTo continues from the cubic's end at (23,19), which is 0 degrees on the
                // circle centred at (15,19) with radius 8. The negative sweep runs clockwise
                // across the bottom to (7,19), where the last cubic climbs back to the tip.
                gota.arcTo(QRectF(7, 11, 16, 16), 0, -180);
                gota.cubicTo(7, 15, 11, 11, 15, 4);
                p.drawPath(gota);
            };
        case 10:  // mechanical manufacturing: a gear
            return [](QPainter& p) {
                Relleno(p);
                Engranaje(p, QPointF(15, 15), 8, 8, 5);
                // CompositionMode_Clear sets the pixels under the shape to transparent whatever
                // the brush is. Because family glyphs are painted straight onto the icon, the hole
                // goes through the coloured background as well.
                p.setBrush(QColor(0, 0, 0, 0));
                p.setCompositionMode(QPainter::CompositionMode_Clear);
                p.drawEllipse(QPointF(15, 15), 3, 3);
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            };
        case 11:  // hotel and tourism: a cup
            return [](QPainter& p) {
                Relleno(p);
                p.drawRoundedRect(QRectF(6, 10, 14, 13), 3, 3);
                Hueco(p);
                // The handle is the right half of an ellipse, from -90 to +90 degrees.
                p.drawArc(QRectF(16, 12, 9, 8), -90 * 16, 180 * 16);
                p.drawLine(QPointF(5, 25), QPointF(21, 25));
                // Two short strokes above the cup stand for steam.
                p.drawLine(QPointF(10, 4), QPointF(10, 7));
                p.drawLine(QPointF(15, 4), QPointF(15, 7));
            };
        case 12:  // personal image: scissors
            return [](QPainter& p) {
                Hueco(p);
                p.drawEllipse(QPointF(9, 21), 3.5, 3.5);
                p.drawEllipse(QPointF(21, 21), 3.5, 3.5);
                p.drawLine(QPointF(11, 18), QPointF(22, 4));
                p.drawLine(QPointF(19, 18), QPointF(8, 4));
            };
        case 13:  // image and sound: a camera
            return [](QPainter& p) {
                Relleno(p);
                p.drawRoundedRect(QRectF(4, 9, 22, 15), 3, 3);
                p.drawRect(QRectF(10, 6, 8, 4));
                p.setBrush(QColor(60, 60, 60));
                // A dark grey lens drawn over the white body.
                p.drawEllipse(QPointF(15, 16.5), 5, 5);
            };
        case 14:  // food industries: an apple
            return [](QPainter& p) {
                Relleno(p);
                // Two overlapping ellipses make the apple's two lobes.
                p.drawEllipse(QRectF(5, 9, 11, 16));
                p.drawEllipse(QRectF(14, 9, 11, 16));
                Hueco(p);
                p.drawLine(QPointF(15, 10), QPointF(17, 4));
                Relleno(p);
                p.drawEllipse(QRectF(17, 3, 7, 4));
            };
        case 15:  // extractive industries: a mountain and a pick
            return [](QPainter& p) {
                Relleno(p);
                p.drawPolygon(Poligono({{3, 26}, {12, 10}, {17, 17}, {20, 13}, {27, 26}}));
                Hueco(p);
                p.drawLine(QPointF(18, 3), QPointF(26, 11));
                // A quarter arc from 90 to 180 degrees draws the pick's head over its handle.
                p.drawArc(QRectF(17, 1, 10, 10), 90 * 16, 90 * 16);
            };
        case 16:  // computing and communications: a monitor
            return [](QPainter& p) {
                Hueco(p);
                p.drawRect(QRectF(4, 5, 22, 15));
                p.drawLine(QPointF(15, 20), QPointF(15, 24));
                p.drawLine(QPointF(9, 25), QPointF(21, 25));
                p.setPen(Trazo(1.5));
                p.drawLine(QPointF(8, 10), QPointF(16, 10));
                p.drawLine(QPointF(8, 14), QPointF(20, 14));
            };
        case 17:  // installation and maintenance: a wrench
            return [](QPainter& p) {
                // A thick 3.5-pixel stroke for the wrench's handle.
                Hueco(p, 3.5);
                p.drawLine(QPointF(8, 23), QPointF(18, 12));
                Relleno(p);
                p.drawEllipse(QPointF(20, 10), 6, 6);
                // The jaw's notch is cleared through to transparency, background included, as with
                // the gear's hole.
                p.setCompositionMode(QPainter::CompositionMode_Clear);
                p.drawRect(QRectF(19, 3, 4, 7));
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            };
        case 18:  // wood, furniture and cork: a tree
            return [](QPainter& p) {
                Relleno(p);
                // One polygon draws both tiers of the tree.
                p.drawPolygon(Poligono({{15, 3}, {24, 15}, {19, 15}, {25, 22}, {5, 22}, {11, 15}, {6, 15}}));
                p.drawRect(QRectF(13, 22, 4, 5));
            };
        case 19:  // maritime and fishing: a fish over a wave
            return [](QPainter& p) {
                Relleno(p);
                p.drawEllipse(QRectF(5, 7, 16, 10));
                // A triangle of the tail joined to the body's right end.
                p.drawPolygon(Poligono({{19, 12}, {26, 7}, {26, 17}}));
                Hueco(p);
                QPainterPath ola;
                ola.moveTo(3, 23);
                ola.cubicTo(7, 19, 11, 27, 15, 23);
                ola.cubicTo(19, 19, 23, 27, 27, 23);
                p.drawPath(ola);
            };
        case 20:  // chemistry: a flask
            return [](QPainter& p) {
                Hueco(p);
                p.drawPolyline(Poligono({{12, 4}, {12, 12}, {5, 25}, {25, 25}, {18, 12}, {18, 4}}));
                p.drawLine(QPointF(10, 4), QPointF(20, 4));
                Relleno(p);
                // The liquid is a filled band across the flask's bottom, just inside its outline.
                p.drawPolygon(Poligono({{8, 20}, {22, 20}, {24.5, 24.5}, {5.5, 24.5}}));
            };
        case 21:  // health: a cross
            return [](QPainter& p) {
                Relleno(p);
                p.drawRect(QRectF(12, 5, 6, 20));
                p.drawRect(QRectF(5, 12, 20, 6));
            };
        case 22:  // safety and environment: a shield
            return [](QPainter& p) {
                Relleno(p);
                QPainterPath escudo;
                escudo.moveTo(15, 3);
                escudo.lineTo(25, 7);
                escudo.cubicTo(25, 17, 21, 23, 15, 27);
                escudo.cubicTo(9, 23, 5, 17, 5, 7);
                escudo.closeSubpath();
                p.drawPath(escudo);
            };
        case 23:  // sociocultural and community services: two people
            return [](QPainter& p) {
                Relleno(p);
                p.drawEllipse(QPointF(10, 9), 3.5, 3.5);
                p.drawEllipse(QPointF(20, 9), 3.5, 3.5);
                // The top halves of two rectangles make the two people's shoulders.
                p.drawChord(QRectF(4, 14, 12, 14), 0, 180 * 16);
                p.drawChord(QRectF(14, 14, 12, 14), 0, 180 * 16);
            };
        case 24:  // textile, clothing and leather: a shirt
            return [](QPainter& p) {
                Relleno(p);
                p.drawPolygon(Poligono(
                    {{10, 4}, {4, 9}, {7, 14}, {9, 12}, {9, 26}, {21, 26}, {21, 12}, {23, 14}, {26, 9}, {20, 4},
                     {17, 7}, {13, 7}}));
            };
        case 25:  // transport and vehicle maintenance: a car
            return [](QPainter& p) {
                Relleno(p);
                p.drawRoundedRect(QRectF(3, 13, 24, 8), 2, 2);
                p.drawPolygon(Poligono({{8, 13}, {11, 7}, {20, 7}, {23, 13}}));
                p.setBrush(QColor(50, 50, 50));
                p.drawEllipse(QPointF(9, 21), 3, 3);
                p.drawEllipse(QPointF(21, 21), 3, 3);
            };
        case 26:  // glass and ceramics: a vase
            return [](QPainter& p) {
                Relleno(p);
                QPainterPath jarron;
                jarron.moveTo(11, 4);
                jarron.lineTo(19, 4);
                jarron.cubicTo(17, 8, 25, 14, 21, 26);
                jarron.lineTo(9, 26);
                jarron.cubicTo(5, 14, 13, 8, 11, 4);
                p.drawPath(jarron);
            };
        default:
            return {};
    }
}

// Background of each family's icon: one hue per family, the same lightness.
QColor FondoFamilia(int familia) { return QColor::fromHsv((familia * 137) % 360, 150, 175); }

// Cuts a shape out of what the glyph has drawn so far.
void Recortar(QPainter& p, const std::function<void()>& forma) {
    // DestinationOut lowers the destination's alpha by the source's alpha, so whatever `forma`
    // draws erases what lies beneath it. Only the shape matters, not its colour. SourceOver is
    // restored afterwards, but any pen or brush that `forma` sets stays in effect.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    forma();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The glyph of each secondary-school itinerary 1..13, in the family icons' style.
Glifo GlifoItinerario(int itinerario) {
    switch (itinerario) {
        case 1:  // plastic and performing arts: a painter's palette and a brush
            return [](QPainter& p) {
                Relleno(p);
                QPainterPath paleta;
                paleta.moveTo(15, 5);
                paleta.cubicTo(24, 5, 27, 11, 26, 16);
                paleta.cubicTo(25, 20, 20, 18, 19, 21);
                paleta.cubicTo(18, 24, 21, 26, 15, 26);
                paleta.cubicTo(7, 26, 3, 21, 3, 15);
                paleta.cubicTo(3, 9, 8, 5, 15, 5);
                p.drawPath(paleta);
                // A hole is cut for the thumb, which is why itineraries are drawn on their own
                // layer.
                Recortar(p, [&] { p.drawEllipse(QPointF(12, 20), 2.2, 2.2); });
                const QColor colores[] = {QColor(220, 40, 40), QColor(240, 200, 20), QColor(40, 80, 200),
                                          QColor(40, 150, 60)};
                const QPointF sitios[] = {{8, 13}, {12, 9}, {17, 9}, {21, 12}};
                for (int i = 0; i < 4; ++i) {
                    p.setBrush(colores[i]);
                    p.drawEllipse(sitios[i], 2, 2);
                }
                // A brown brush handle ends in a dark tip resting on the palette.
                p.setPen(QPen(QColor(120, 70, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(27, 27), QPointF(19, 17));
                p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(19, 17), QPointF(17, 15));
            };
        case 2:  // general itinerary: a signpost pointing several ways
            return [](QPainter& p) {
                Relleno(p);
                // A post with three arrow boards, pointing right, left and right.
                p.drawRect(QRectF(13.5, 4, 3, 23));
                p.drawPolygon(Poligono({{16, 6}, {24, 6}, {27, 9}, {24, 12}, {16, 12}}));
                p.drawPolygon(Poligono({{14, 13}, {6, 13}, {3, 16}, {6, 19}, {14, 19}}));
                p.drawPolygon(Poligono({{16, 20}, {22, 20}, {25, 23}, {22, 26}, {16, 26}}));
            };
        case 3:  // music, dance and drama: two joined quavers
            return [](QPainter& p) {
                Relleno(p);
                p.drawEllipse(QPointF(9, 22), 4.5, 3.5);
                p.drawEllipse(QPointF(21, 19), 4.5, 3.5);
                p.drawRect(QRectF(11.5, 8, 2, 14));
                p.drawRect(QRectF(23.5, 5, 2, 14));
                // A slanted beam joins the tops of the two stems.
                p.drawPolygon(Poligono({{11.5, 8}, {25.5, 5}, {25.5, 9}, {11.5, 12}}));
            };
        case 4:  // design and visual arts: a pencil drawing a curve
            return [](QPainter& p) {
                Hueco(p);
                QPainterPath curva;
                curva.moveTo(4, 25);
                curva.cubicTo(8, 14, 12, 26, 17, 19);
                p.drawPath(curva);
                // The pencil is drawn in a frame with its tip at the curve's end (17,19), rotated
                // -45 degrees so it points down-left and leans up-right.
                p.save();
                p.translate(17, 19);
                p.rotate(-45);
                Relleno(p);
                p.drawRect(QRectF(4, -3, 13, 6));
                p.drawPolygon(Poligono({{4, -3}, {0, 0}, {4, 3}}));
                p.setBrush(QColor(60, 60, 60));
                // A dark graphite point inside the white cone.
                p.drawPolygon(Poligono({{1.5, -1.2}, {0, 0}, {1.5, 1.2}}));
                p.restore();
            };
        case 5:  // economy, business and tourism: bars growing and a rising arrow
            return [](QPainter& p) {
                Relleno(p);
                p.drawRect(QRectF(5, 19, 4, 7));
                p.drawRect(QRectF(11, 15, 4, 11));
                p.drawRect(QRectF(17, 11, 4, 15));
                p.drawRect(QRectF(23, 7, 4, 19));
                Hueco(p);
                // A rising line over the bars, capped by a filled arrowhead at its top right.
                p.drawPolyline(Poligono({{4, 14}, {10, 9}, {14, 11}, {21, 4}}));
                Relleno(p);
                p.drawPolygon(Poligono({{23, 2}, {23, 8}, {17, 3}}));
            };
        case 6:  // law, politics and administration: the scales of justice
            return [](QPainter& p) {
                Hueco(p);
                p.drawLine(QPointF(15, 5), QPointF(15, 24));
                p.drawLine(QPointF(5, 8), QPointF(25, 8));
                p.drawLine(QPointF(10, 26), QPointF(20, 26));
                p.setPen(Trazo(1.2));
                p.drawLine(QPointF(6, 8), QPointF(3, 16));
                p.drawLine(QPointF(6, 8), QPointF(9, 16));
                p.drawLine(QPointF(24, 8), QPointF(21, 16));
                p.drawLine(QPointF(24, 8), QPointF(27, 16));
                Relleno(p);
                // Chords from 180 sweeping 180 degrees are lower halves: the two pans.
                p.drawChord(QRectF(2, 12, 8, 8), 180 * 16, 180 * 16);
                p.drawChord(QRectF(20, 12, 8, 8), 180 * 16, 180 * 16);
                p.drawEllipse(QPointF(15, 5), 2, 2);
            };
        case 7:  // education, psychology and social services: a mortarboard
            return [](QPainter& p) {
                Relleno(p);
                p.drawPolygon(Poligono({{15, 6}, {28, 12}, {15, 18}, {2, 12}}));
                // The cap's base, under the board.
                p.drawPolygon(Poligono({{8, 15}, {8, 21}, {15, 24}, {22, 21}, {22, 15}, {15, 18.5}}));
                Hueco(p, 1.5);
                // The tassel hangs from the board's right side and ends in a dot.
                p.drawLine(QPointF(25, 13), QPointF(25, 21));
                Relleno(p);
                p.drawEllipse(QPointF(25, 22), 1.8, 1.8);
            };
        case 8:  // languages, literature and translation: an open book
            return [](QPainter& p) {
                Relleno(p);
                QPainterPath izquierda;
                izquierda.moveTo(14, 9);
                izquierda.cubicTo(10, 6, 6, 6, 3, 7);
                izquierda.lineTo(3, 23);
                izquierda.cubicTo(6, 22, 10, 22, 14, 25);
                izquierda.closeSubpath();
                p.drawPath(izquierda);
                QPainterPath derecha;
                derecha.moveTo(16, 9);
                derecha.cubicTo(20, 6, 24, 6, 27, 7);
                derecha.lineTo(27, 23);
                derecha.cubicTo(24, 22, 20, 22, 16, 25);
                derecha.closeSubpath();
                p.drawPath(derecha);
                // The text lines are cut out of the pages, so the background shows through them.
                // The loop runs y = 12, 15, 18, three slanted lines per page, and the black pen
                // counts only for its alpha.
                Recortar(p, [&] {
                    p.setPen(QPen(Qt::black, 1.2));
                    for (int y = 12; y <= 18; y += 3) {
                        p.drawLine(QPointF(6, y), QPointF(12, y + 1));
                        p.drawLine(QPointF(18, y + 1), QPointF(24, y));
                    }
                });
            };
        case 9:  // history, geography, art and philosophy: a classical temple
            return [](QPainter& p) {
                Relleno(p);
                p.drawPolygon(Poligono({{3, 10}, {15, 3}, {27, 10}}));
                p.drawRect(QRectF(4, 10, 22, 2));
                // The loop places four columns, at x 6, 11, 16 and 21.
                for (int x = 6; x <= 22; x += 5) p.drawRect(QRectF(x, 13, 2.5, 10));
                p.drawRect(QRectF(3, 23, 24, 2));
                p.drawRect(QRectF(2, 25.5, 26, 2));
            };
        case 10:  // communication, journalism and advertising: a megaphone
            return [](QPainter& p) {
                Relleno(p);
                p.drawPolygon(Poligono({{4, 12}, {9, 12}, {20, 5}, {20, 23}, {9, 16}, {4, 16}}));
                p.drawPolygon(Poligono({{8, 16}, {11, 16}, {13, 24}, {10, 24}}));
                Hueco(p, 1.8);
                // Two arcs of different sizes spread from the mouth as sound waves.
                p.drawArc(QRectF(18, 8, 8, 12), -60 * 16, 120 * 16);
                p.drawArc(QRectF(19, 4, 10, 20), -55 * 16, 110 * 16);
            };
        case 12:  // health sciences: a heart with a pulse line
            return [](QPainter& p) {
                Relleno(p);
                QPainterPath corazon;
                corazon.moveTo(15, 26);
                corazon.cubicTo(6, 20, 2, 15, 3, 10);
                corazon.cubicTo(4, 5, 11, 3, 15, 9);
                corazon.cubicTo(19, 3, 26, 5, 27, 10);
                corazon.cubicTo(28, 15, 24, 20, 15, 26);
                p.drawPath(corazon);
                Recortar(p, [&] {
                    // The pulse line is erased out of the heart, not drawn on it.
                    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.setBrush(Qt::NoBrush);
                    p.drawPolyline(Poligono({{5, 15}, {10, 15}, {12, 11}, {15, 20}, {18, 13}, {20, 15}, {25, 15}}));
                });
            };
        case 11:  // experimental sciences and engineering: an atom
            return [](QPainter& p) {
                Hueco(p, 1.6);
                // Three ellipses turned 60 degrees apart make the orbits around a filled nucleus.
                for (int angulo : {0, 60, 120}) {
                    p.save();
                    p.translate(15, 15);
                    p.rotate(angulo);
                    p.drawEllipse(QPointF(0, 0), 12, 4.5);
                    p.restore();
                }
                Relleno(p);
                p.drawEllipse(QPointF(15, 15), 3, 3);
            };
        case 13:  // industrial technology and technical trades: a gear and a spanner
            return [](QPainter& p) {
                Relleno(p);
                // A smaller gear with 6 teeth of side 4 and radius 6.5, so each tooth spans y -9.5
                // to -5.5 around the centre.
                Engranaje(p, QPointF(11, 11), 6, 6.5, 4);
                Recortar(p, [&] { p.drawEllipse(QPointF(11, 11), 2.5, 2.5); });
                Hueco(p, 3.5);
                p.drawLine(QPointF(14, 25), QPointF(23, 16));
                Relleno(p);
                p.drawEllipse(QPointF(24, 15), 4.5, 4.5);
                // The spanner's jaw opening is cut out of the round head.
                Recortar(p, [&] { p.drawRect(QRectF(24, 9, 3.5, 6)); });
            };
        default:
            return {};
    }
}

// Background of each itinerary's icon: the same lightness as the families', the
// hues spread the other way round the wheel.
QColor FondoItinerario(int itinerario) { return QColor::fromHsv((300 + itinerario * 223) % 360, 150, 175); }

// The pictures of the places no family or itinerary uses (the long phrases'
// two and the back arrow), and their backgrounds; none for any other place.
Glifo GlifoFrase(int indice) {
    // Switches on the icon list's index itself, against the place constants from the data header.
    // Every other index returns an empty Glifo.
    switch (indice) {
        case kIconoEnsenar:  // teaching: a blackboard on its stand with chalk lines
            return [](QPainter& p) {
                Hueco(p);
                p.drawLine(QPointF(9, 20), QPointF(6, 26));
                p.drawLine(QPointF(21, 20), QPointF(24, 26));
                p.drawRect(QRectF(4, 5, 22, 15));
                p.setPen(Trazo(1.5));
                p.drawLine(QPointF(8, 10), QPointF(19, 10));
                p.drawLine(QPointF(8, 14), QPointF(15, 14));
            };
        case kIconoVolver:  // back: an arrow bending round to the left
            return [](QPainter& p) {
                Hueco(p, 3);
                QPainterPath curva;
                curva.moveTo(23, 24);
                curva.cubicTo(23, 12, 18, 11, 11, 11);
                p.drawPath(curva);
                Relleno(p);
                p.drawPolygon(Poligono({{4, 11}, {12, 4.5}, {12, 17.5}}));
            };
        case kIconoHerramientas:  // tools: a hammer beside a screwdriver
            return [](QPainter& p) {
                Hueco(p, 3);
                p.drawLine(QPointF(11, 25), QPointF(11, 11));
                Relleno(p);
                p.drawRoundedRect(QRectF(4, 5, 15, 6), 1.5, 1.5);
                p.drawRoundedRect(QRectF(19.5, 16, 6, 10), 2, 2);
                Hueco(p, 2);
                p.drawLine(QPointF(22.5, 16), QPointF(22.5, 5));
            };
        default:
            return {};
    }
}
// The hue steps 71 degrees per index from 40, at the same saturation and value as the other icons.
QColor FondoFrase(int indice) { return QColor::fromHsv((indice * 71 + 40) % 360, 150, 175); }

// An icon of the list that no family uses: a plain folder.
void GlifoLibre(QPainter& p) {
    // A body and a tab overlapping it make the folder.
    Relleno(p);
    p.drawRect(QRectF(5, 10, 20, 14));
    p.drawRect(QRectF(5, 7, 9, 4));
}

}  // namespace

QList<QImage> CuadrosAndar() {
    // A step cycle: legs and arms swing opposite each other.
    static const double piernas[6] = {25, 12, 0, -25, -12, 0};
    QList<QImage> r;
    for (int i = 0; i < 6; ++i) {
        const double pierna = piernas[i];
        r << FiguraDeLado(pierna, -pierna, -pierna * 0.8, pierna * 0.8);
    }
    // The list ends with two front views: frames 6 (arms down) and 7 (waving), after walking
    // frames 0 to 5.
    r << FiguraDeFrente(false) << FiguraDeFrente(true);
    return r;
}

QList<QImage> CuadrosSubida() {
    QList<QImage> r;
    // One frame per climb step from 0, each smaller than the one before.
    for (int i = 0; i < kCuadrosSubida; ++i) r << FiguraDeEspaldas(i);
    return r;
}

QImage DibujoBocadillo() {
    QImage im = Lienzo(kTamBocadillo);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath globo;
    // The balloon is inset 2 pixels so the 2-pixel pen is not clipped, and it stops 26 pixels
    // above the bottom to leave room for the tail.
    globo.addRoundedRect(QRectF(2, 2, kTamBocadillo.width() - 4, kTamBocadillo.height() - 26), 16, 16);
    QPainterPath cola;
    // The tail's base, at height - 30, lies 4 pixels inside the balloon, and its tip points
    // down-left to 2 pixels above the bottom edge.
    cola.moveTo(22, kTamBocadillo.height() - 30);
    cola.lineTo(6, kTamBocadillo.height() - 2);
    cola.lineTo(48, kTamBocadillo.height() - 30);
    cola.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.setBrush(QColor(255, 255, 240));
    // Uniting the paths gives one outline, with no line between the balloon and the tail.
    p.drawPath(globo.united(cola));
    return im;
}

namespace {
// Counts how many times the icon list has been built; IconosFamiliasDibujados reads it back.
int g_iconosDibujados = 0;
}  // namespace

int IconosFamiliasDibujados() { return g_iconosDibujados; }

QList<QImage> IconosFamilias() {
    ++g_iconosDibujados;
    QList<QImage> r;
    for (int i = 0; i < kNumIconosFamilia; ++i) {
        QImage im = Lienzo(QSize(kLadoIconoFamilia, kLadoIconoFamilia));
        QPainter p(&im);
        p.setRenderHint(QPainter::Antialiasing);
        // A value above zero marks the place as belonging to that family or itinerary.
        const int f = FamiliaDeIcono(i);
        const int k = ItinerarioDeIcono(i);
        p.setPen(Qt::NoPen);
        // A phrase glyph is looked up only for places with neither a family nor an itinerary. It
        // is empty when the index is not one of the phrase places.
        const Glifo frase = f > 0 || k > 0 ? Glifo() : GlifoFrase(i);
        // The background follows the same order as the glyph choice below: family, itinerary,
        // phrase, and grey for any other place.
        p.setBrush(f > 0    ? FondoFamilia(f)
                   : k > 0  ? FondoItinerario(k)
                   : frase ? FondoFrase(i)
                            : QColor(150, 150, 150));
        // The rounded square is fixed in the 30-unit coordinates that all the glyphs use, inset
        // half a pixel so its antialiased edge stays on the image.
        p.drawRoundedRect(QRectF(0.5, 0.5, 29, 29), 6, 6);
        if (f > 0)
            GlifoFamilia(f)(p);
        else if (frase)
            frase(p);
        else if (k > 0) {
            // On a layer of its own, so the shapes it cuts out of itself show the
            // background beneath.
            QImage capa = Lienzo(im.size());
            QPainter q(&capa);
            q.setRenderHint(QPainter::Antialiasing);
            GlifoItinerario(k)(q);
            // The layer's painter must be ended before the layer is used as a source image.
            q.end();
            // Drawn with SourceOver, the layer's cut-outs let the coloured background show through
            // instead of clearing it.
            p.drawImage(0, 0, capa);
        } else
            GlifoLibre(p);
        // Painting on the icon is finished before the image is stored in the list.
        p.end();
        r << im;
    }
    return r;
}

QImage IconoDireccion() {
    // A globe: the sign of a web address.
    QImage im = Lienzo(kTamIconoDireccion);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // The globe is laid out in a 20-pixel square: a filled circle, an inner ellipse as a meridian,
    // and an equator and an axis line through its centre at 10.
    p.setPen(QPen(QColor(20, 90, 170), 1.5));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(6, 1.5, 8, 17));
    p.drawLine(QPointF(1.5, 10), QPointF(18.5, 10));
    p.drawLine(QPointF(10, 1.5), QPointF(10, 18.5));
    return im;
}
