#include "core/enlace.h"
#include "platform/botondegradado.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage Pintar(BotonDegradado& b) { return b.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Colour distance, channel by channel.
int Distancia(QRgb a, const QColor& b) {
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

TEST(BotonDegradado, CommonLookColoursFontCursorAndHeight) {
    BotonDegradado b(QString(), nullptr);
    b.setGeometry(0, 0, 120, 25);
    b.DarAspectoComun(QStringLiteral("Arial"));
    const auto a = b.aspecto();
    EXPECT_EQ(a.pulsadoDesde, ColorWin(0xEFE6D2));
    EXPECT_EQ(a.pulsadoHasta, ColorWin(0xF1B061));
    EXPECT_EQ(a.encimaDesde, ColorWin(0xC87511));
    EXPECT_EQ(a.encimaHasta, ColorWin(0xEFE6D2));
    EXPECT_EQ(a.normalDesde, ColorWin(0xF1B061));
    EXPECT_EQ(a.normalHasta, ColorWin(0xEFE6D2));
    EXPECT_EQ(a.radio, 4);
    EXPECT_EQ(a.sombra, ColorWin(0xC8C8C8));
    EXPECT_EQ(b.height(), 30);
    EXPECT_EQ(b.font().pointSize(), 8);
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
}

TEST(BotonDegradado, BodyRunsFromTheStartColourAtTheTopToTheEndColourAtTheBottom) {
    BotonDegradado b;
    b.DarAspectoComun(QString());
    b.setGeometry(0, 0, 100, 30);
    struct Caso {
        bool pulsado;
        QColor arriba, abajo;
    } casos[] = {{false, ColorWin(0xF1B061), ColorWin(0xEFE6D2)}, {true, ColorWin(0xEFE6D2), ColorWin(0xF1B061)}};
    for (const auto& c : casos) {
        b.setDown(c.pulsado);
        const QImage im = Pintar(b);
        // Away from the rounded corners and from the centred text.
        EXPECT_LE(Distancia(im.pixel(8, 1), c.arriba), 24) << "pressed " << c.pulsado;
        EXPECT_LE(Distancia(im.pixel(8, 28), c.abajo), 24) << "pressed " << c.pulsado;
        EXPECT_GT(Distancia(im.pixel(8, 1), c.abajo), 24) << "pressed " << c.pulsado;
    }
}

TEST(BotonDegradado, TextHasAShadowBelowAndRight) {
    BotonDegradado b(QStringLiteral("IIIIIIII"));
    b.DarAspectoComun(QString());
    b.setGeometry(0, 0, 100, 30);
    BotonDegradado sin(QStringLiteral("IIIIIIII"));
    sin.DarAspectoComun(QString());
    auto a = sin.aspecto();
    a.sombra = QColor();
    sin.PonerAspecto(a);
    sin.setGeometry(0, 0, 100, 30);
    const QImage con = Pintar(b), nada = Pintar(sin);
    int distintos = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) distintos += con.pixel(x, y) != nada.pixel(x, y);
    EXPECT_GT(distintos, 0);
}

}  // namespace
