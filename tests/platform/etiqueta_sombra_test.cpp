// The shadow label: the text in the font colour with the same text in the shadow
// colour N pixels to the right and below, centred, over whatever lies behind it.
#include "platform/etiqueta_sombra.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QColor kLetra(0, 0, 255);
const QColor kSombra(255, 0, 0);
const QColor kFondo(0, 160, 0);

// The smallest rectangle holding every pixel of a colour.
QRect Caja(const QImage& im, const QColor& color) {
    QRect caja;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixelColor(x, y) == color) caja |= QRect(x, y, 1, 1);
    return caja;
}

// A label on a green parent, drawn without antialiasing so each pixel is one of
// the three colours.
struct Escena {
    QWidget padre;
    EtiquetaSombra* etiqueta = new EtiquetaSombra(&padre);
    explicit Escena(int sombra, const QString& texto = QStringLiteral("HOLA")) {
        padre.resize(300, 60);
        padre.setAutoFillBackground(true);
        QPalette p = padre.palette();
        p.setColor(QPalette::Window, kFondo);
        padre.setPalette(p);
        etiqueta->setGeometry(0, 0, 300, 60);
        QFont f(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
        f.setStyleStrategy(QFont::NoAntialias);
        etiqueta->setFont(f);
        etiqueta->PonerSombra(sombra);
        etiqueta->PonerColorSombra(kSombra);
        etiqueta->PonerColorLetra(kLetra);
        etiqueta->setText(texto);
    }
    QImage Imagen() { return padre.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST(EtiquetaSombra, TheShadowLiesItsOffsetToTheRightAndBelowTheText) {
    for (int sombra : {1, 2, 5}) {
        SCOPED_TRACE(sombra);
        Escena s(sombra);
        const QImage im = s.Imagen();
        const QRect letra = Caja(im, kLetra);
        const QRect sombreado = Caja(im, kSombra);
        ASSERT_FALSE(letra.isEmpty());
        ASSERT_FALSE(sombreado.isEmpty());
        // The text hides part of its shadow, never its right and bottom edges.
        EXPECT_EQ(sombreado.right(), letra.right() + sombra);
        EXPECT_EQ(sombreado.bottom(), letra.bottom() + sombra);
        EXPECT_GE(sombreado.left(), letra.left());
        EXPECT_GE(sombreado.top(), letra.top());
    }
}

TEST(EtiquetaSombra, CentredAndTransparentOverWhatLiesBehind) {
    Escena s(2);
    EXPECT_EQ(s.etiqueta->alignment(), Qt::AlignCenter);
    const QImage im = s.Imagen();
    const QRect letra = Caja(im, kLetra);
    EXPECT_LE(std::abs(letra.center().x() - 150), 3);
    EXPECT_LE(std::abs(letra.center().y() - 30), 3);
    // Away from the text the parent's colour shows through the label.
    EXPECT_EQ(im.pixelColor(3, 3), kFondo);
    EXPECT_EQ(im.pixelColor(296, 56), kFondo);
}

TEST(EtiquetaSombra, ColoursAndOffsetChangeWhatIsDrawn) {
    Escena s(2);
    EXPECT_EQ(s.etiqueta->ColorLetra(), kLetra);
    EXPECT_EQ(s.etiqueta->ColorSombra(), kSombra);
    const QColor otra(255, 255, 0);
    s.etiqueta->PonerColorSombra(otra);
    const QImage im = s.Imagen();
    EXPECT_TRUE(Caja(im, kSombra).isEmpty());
    EXPECT_FALSE(Caja(im, otra).isEmpty());
    // No shadow offset: the text covers its shadow whole.
    s.etiqueta->PonerSombra(0);
    EXPECT_TRUE(Caja(s.Imagen(), otra).isEmpty());
    // No text, nothing drawn.
    s.etiqueta->setText(QString());
    const QImage vacia = s.Imagen();
    EXPECT_TRUE(Caja(vacia, kLetra).isEmpty());
}

}  // namespace
