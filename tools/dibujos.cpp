#include "tools/dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace dibujos {

namespace {

// The program's window background ($F4F9D2 as a Windows colour value).
const QColor kFondoVentana(0xD2, 0xF9, 0xF4);
const QColor kPiel(250, 214, 180);
const QColor kPelo(112, 70, 40);
const QColor kTinta(60, 50, 60);
const QColor kAzulSenal(28, 92, 168);
const QColor kPared(240, 230, 206);
const QColor kJunta(226, 213, 186);
const QColor kMadera(150, 98, 58);
const QColor kMaderaOscura(104, 66, 38);

QImage Lienzo(int w, int h, const QColor& fondo) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fondo);
    return img;
}

}  // namespace

QImage Chica() {
    QImage img = Lienzo(100, 120, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // hair behind the head and the ponytail
    p.setBrush(kPelo);
    p.drawEllipse(QRectF(19, 12, 62, 64));
    p.drawEllipse(QRectF(72, 30, 18, 40));
    p.setBrush(QColor(230, 80, 110));
    p.drawEllipse(QRectF(73, 28, 9, 9));
    // neck and face
    p.setBrush(kPiel);
    p.drawRect(QRectF(44, 64, 12, 14));
    p.drawEllipse(QRectF(28, 22, 44, 50));
    // fringe
    p.setBrush(kPelo);
    QPainterPath flequillo;
    flequillo.moveTo(27, 42);
    flequillo.cubicTo(30, 16, 70, 12, 73, 42);
    flequillo.cubicTo(62, 30, 46, 28, 27, 42);
    p.drawPath(flequillo);
    // eyes, cheeks and smile
    p.setBrush(kTinta);
    p.drawEllipse(QRectF(39, 43, 5, 7));
    p.drawEllipse(QRectF(56, 43, 5, 7));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(40.5, 44, 1.8, 1.8));
    p.drawEllipse(QRectF(57.5, 44, 1.8, 1.8));
    p.setBrush(QColor(244, 160, 160));
    p.drawEllipse(QRectF(33, 53, 7, 4));
    p.drawEllipse(QRectF(60, 53, 7, 4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(180, 70, 70), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(42, 52, 16, 10), 200 * 16, 140 * 16);
    // body: a teal shirt
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 150, 150));
    QPainterPath cuerpo;
    cuerpo.moveTo(30, 120);
    cuerpo.lineTo(34, 86);
    cuerpo.quadTo(36, 76, 46, 75);
    cuerpo.lineTo(54, 75);
    cuerpo.quadTo(64, 76, 66, 86);
    cuerpo.lineTo(70, 120);
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
    // a red book held in both hands
    p.setBrush(QColor(205, 60, 55));
    p.drawRoundedRect(QRectF(36, 92, 28, 20), 2, 2);
    p.setBrush(QColor(250, 240, 220));
    p.drawRect(QRectF(39, 94, 22, 3));
    p.setBrush(kPiel);
    p.drawEllipse(QRectF(31, 97, 9, 9));
    p.drawEllipse(QRectF(60, 97, 9, 9));
    return img;
}

QImage Parte() {
    const int w = 225, h = 305;
    QImage img = Lienzo(w, h, kPared);
    QPainter p(&img);
    // brick courses; the pattern closes on itself at the tile's edges
    p.setPen(QPen(kJunta, 1));
    for (int y = 14; y < 290; y += 15) p.drawLine(0, y, w - 1, y);
    for (int fila = 0; fila * 15 < 290; ++fila) {
        const int desfase = (fila % 2) ? 0 : 22;
        for (int x = desfase; x < w; x += 45) p.drawLine(x, fila * 15, x, fila * 15 + 13);
    }
    // skirting board
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 186, 170));
    p.drawRect(0, 290, w, 15);
    p.setBrush(QColor(176, 166, 150));
    p.drawRect(0, 290, w, 2);
    p.setRenderHint(QPainter::Antialiasing);
    // the door: frame, leaf, two panels, knob, and a little lamp above it
    const QRectF marco(58, 66, 109, 226);
    p.setBrush(kMaderaOscura);
    p.drawRoundedRect(marco, 3, 3);
    const QRectF hoja = marco.adjusted(7, 7, -7, -2);
    QLinearGradient g(hoja.topLeft(), hoja.topRight());
    g.setColorAt(0, kMadera.lighter(108));
    g.setColorAt(1, kMadera.darker(108));
    p.setBrush(g);
    p.drawRect(hoja);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMaderaOscura.lighter(120), 2));
    p.drawRoundedRect(QRectF(hoja.left() + 12, hoja.top() + 14, hoja.width() - 24, 78), 3, 3);
    p.drawRoundedRect(QRectF(hoja.left() + 12, hoja.top() + 108, hoja.width() - 24, 88), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 190, 70));
    p.drawEllipse(QRectF(hoja.right() - 18, hoja.top() + 98, 9, 9));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(109, 46, 7, 8));
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(QRectF(104, 36, 17, 14));
    return img;
}

QImage Heli() {
    QImage img = Lienzo(80, 40, kFondoVentana);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rojo(214, 64, 52), oscuro(70, 70, 80);
    // rotor and mast
    p.setPen(QPen(oscuro, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 7), QPointF(66, 7));
    p.drawLine(QPointF(37, 7), QPointF(37, 13));
    // tail boom, fin and tail rotor
    p.setPen(Qt::NoPen);
    p.setBrush(rojo);
    p.drawRect(QRectF(50, 19, 22, 5));
    p.drawRoundedRect(QRectF(68, 12, 6, 12), 2, 2);
    p.setPen(QPen(oscuro, 1.5));
    p.drawLine(QPointF(74, 11), QPointF(74, 25));
    // body and window
    p.setPen(Qt::NoPen);
    p.setBrush(rojo);
    p.drawEllipse(QRectF(16, 12, 40, 22));
    p.setBrush(QColor(170, 220, 245));
    QPainterPath ventana;
    ventana.moveTo(20, 22);
    ventana.quadTo(22, 14, 32, 14);
    ventana.lineTo(32, 22);
    ventana.closeSubpath();
    p.drawPath(ventana);
    // skids
    p.setPen(QPen(oscuro, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 32), QPointF(24, 36));
    p.drawLine(QPointF(46, 32), QPointF(48, 36));
    p.drawLine(QPointF(16, 36), QPointF(56, 36));
    return img;
}

QImage Rotulon() {
    // A white board in a dark frame, square to its edges, so no corner of the wall
    // colour shows over the door behind it. The top is plain: the main window writes
    // the sign's caption there (kTextoRotulon); the pictogram sits below it.
    const int w = 150, h = 100;
    QImage img = Lienzo(w, h, QColor(40, 40, 50));
    QPainter p(&img);
    p.fillRect(QRect(2, 2, w - 4, h - 4), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // the pictogram: a blue panel with the school and the way out of its door
    const QRectF panel(8, 52, w - 16, h - 60);
    p.setBrush(kAzulSenal);
    p.drawRoundedRect(panel, 5, 5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 70, 34, 18));
    p.drawPolygon(QPolygonF({QPointF(15, 71), QPointF(35, 58), QPointF(55, 71)}));
    p.drawRect(QRectF(34, 54, 1.5, 6));
    p.drawPolygon(QPolygonF({QPointF(35.5, 54), QPointF(42, 56), QPointF(35.5, 58)}));
    p.setBrush(kAzulSenal);
    p.drawRect(QRectF(30, 76, 9, 12));
    p.drawRect(QRectF(21, 74, 6, 5));
    p.drawRect(QRectF(43, 74, 6, 5));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(56, 78), QPointF(112, 78), QPointF(112, 70), QPointF(134, 81),
                             QPointF(112, 92), QPointF(112, 84), QPointF(56, 84)}));
    return img;
}

QImage Fondo() {
    QImage img(1330, 750, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 750);
    g.setColorAt(0, QColor(248, 251, 240));
    g.setColorAt(1, QColor(226, 240, 214));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // a few large, barely visible circles
    struct Circulo {
        double x, y, r;
        int alfa;
    };
    const Circulo circulos[] = {{160, 620, 260, 26}, {1180, 120, 220, 22}, {820, 700, 180, 18},
                                {420, 80, 140, 16},  {1060, 560, 120, 14}};
    for (const Circulo& c : circulos) {
        QRadialGradient rg(QPointF(c.x, c.y), c.r);
        rg.setColorAt(0, QColor(255, 255, 255, c.alfa * 3));
        rg.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(rg);
        p.drawEllipse(QPointF(c.x, c.y), c.r, c.r);
    }
    return img;
}

QImage Portada() {
    QImage img(500, 500, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // sky
    QLinearGradient cielo(0, 0, 0, 260);
    cielo.setColorAt(0, QColor(116, 178, 228));
    cielo.setColorAt(1, QColor(206, 232, 248));
    p.fillRect(QRect(0, 0, 500, 260), cielo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 120));
    p.drawEllipse(QPointF(396, 92), 38, 38);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(70, 70, 90, 30));
    p.drawEllipse(QRectF(100, 56, 60, 34));
    p.drawEllipse(QRectF(250, 130, 80, 24));
    // hills and the road that winds up to the horizon
    p.setBrush(QColor(120, 186, 110));
    p.drawEllipse(QRectF(-120, 200, 460, 200));
    p.setBrush(QColor(96, 168, 96));
    p.drawEllipse(QRectF(180, 210, 480, 190));
    p.fillRect(QRect(0, 300, 500, 200), QColor(96, 168, 96));
    p.setBrush(QColor(238, 222, 184));
    QPainterPath camino;
    camino.moveTo(200, 500);
    camino.cubicTo(230, 440, 330, 420, 270, 380);
    camino.lineTo(256, 380);
    camino.cubicTo(300, 420, 170, 440, 130, 500);
    camino.closeSubpath();
    p.drawPath(camino);
    // a signpost with three arrows
    p.setBrush(QColor(120, 84, 52));
    p.drawRect(QRectF(392, 386, 8, 100));
    const QColor flechas[] = {QColor(230, 96, 70), QColor(245, 190, 60), QColor(70, 140, 210)};
    for (int i = 0; i < 3; ++i) {
        const double y = 388 + i * 24;
        p.setBrush(flechas[i]);
        if (i % 2 == 0)
            p.drawPolygon(QPolygonF({QPointF(400, y), QPointF(450, y), QPointF(462, y + 8), QPointF(450, y + 16),
                                     QPointF(400, y + 16)}));
        else
            p.drawPolygon(QPolygonF({QPointF(392, y), QPointF(342, y), QPointF(330, y + 8), QPointF(342, y + 16),
                                     QPointF(392, y + 16)}));
    }
    // the band where the splash writes the centre's name and the course
    p.fillRect(QRect(0, 250, 500, 120), QColor(34, 104, 124));
    p.fillRect(QRect(0, 250, 500, 4), QColor(250, 250, 245));
    p.fillRect(QRect(0, 366, 500, 4), QColor(250, 250, 245));
    return img;
}

}  // namespace dibujos
