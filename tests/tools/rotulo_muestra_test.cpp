// The leave-school sign of the sample folder as the main window shows it: the
// whole start-up on the generated folder, then the sign's picture and caption.
// The caption stands on the sign's plain part, in a colour that reads on it, and
// the picture has no corner of another colour to show over the door behind it.
#include "comun/programa_prueba.h"

#include "core/enlace.h"
#include "core/principal.h"
#include "core/ventanas.h"
#include "platform/colorwin.h"
#include "tools/dibujos.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The contrast ratio of two colours, from their relative luminance (1 to 21).
double Contraste(const QColor& a, const QColor& b) {
    auto luminancia = [](const QColor& c) {
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double x = luminancia(a), y = luminancia(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(ContrasteColores, BlancoYNegroSonLosExtremos) {
    EXPECT_NEAR(Contraste(Qt::white, Qt::black), 21.0, 0.01);
    EXPECT_NEAR(Contraste(Qt::blue, Qt::blue), 1.0, 1e-9);
    EXPECT_NEAR(Contraste(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
}

class RotuloMuestra : public ProgramaMuestra {
protected:
    void SetUp() override {
        ProgramaMuestra::SetUp();
        if (HasFatalFailure()) return;
        f = ventanas().Ventana<Tform0>(IdVentana::Principal);
        ASSERT_NE(f, nullptr);
    }

    Tform0* f = nullptr;
};

TEST_F(RotuloMuestra, ElDibujoNoTieneEsquinasDelColorDeLaPared) {
    const QImage dibujo = f->ImageDejar->pixmap().toImage();
    ASSERT_EQ(f->ImageDejar->size(), dibujo.size());
    // The sign's edge runs round the picture to its very corners, in one colour...
    const QColor borde = dibujo.pixelColor(0, 0);
    int otros = 0;
    for (int x = 0; x < dibujo.width(); ++x)
        otros += (dibujo.pixelColor(x, 0) != borde) + (dibujo.pixelColor(x, dibujo.height() - 1) != borde);
    for (int y = 0; y < dibujo.height(); ++y)
        otros += (dibujo.pixelColor(0, y) != borde) + (dibujo.pixelColor(dibujo.width() - 1, y) != borde);
    EXPECT_EQ(otros, 0);
    // ...that stands out from the wall's plaster, rather than a wall-coloured
    // background that shows over the door behind the sign.
    const QColor yeso = Enlace::actual().BitmapParte.pixelColor(5, 5);
    EXPECT_GE(Contraste(borde, yeso), 3.0) << borde.name().toStdString() << " on " << yeso.name().toStdString();
    // And the window shows it there: the corner over the door is the sign's edge.
    const QImage ventana = f->grab().toImage();
    const QPoint abajo = f->ImageDejar->mapTo(f, QPoint(0, dibujo.height() - 1)) * ventana.devicePixelRatio();
    EXPECT_EQ(ventana.pixelColor(abajo), borde);
}

TEST_F(RotuloMuestra, ElTextoSeLeeSobreLaParteLisaDelRotulo) {
    const QImage dibujo = f->ImageDejar->pixmap().toImage();
    const QRect rotulo = f->ImageDejar->geometry();
    const QRect texto = f->LabelDejar->geometry();
    ASSERT_FALSE(f->LabelDejar->text().isEmpty());
    // Inside the sign's plain part, whole.
    const QRect liso = dibujos::kTextoRotulon.translated(rotulo.topLeft());
    EXPECT_TRUE(liso.contains(texto)) << "caption " << texto.x() << "," << texto.y() << " " << texto.width() << "x"
                                      << texto.height();
    EXPECT_GE(texto.width(), f->LabelDejar->sizeHint().width());
    EXPECT_GE(texto.height(), f->LabelDejar->sizeHint().height());
    EXPECT_EQ(f->LabelDejar->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The picture is one colour under the whole plain part.
    const QColor fondo = dibujo.pixelColor(dibujos::kTextoRotulon.topLeft());
    int otros = 0;
    for (int y = dibujos::kTextoRotulon.top(); y <= dibujos::kTextoRotulon.bottom(); ++y)
        for (int x = dibujos::kTextoRotulon.left(); x <= dibujos::kTextoRotulon.right(); ++x)
            otros += dibujo.pixelColor(x, y) != fondo;
    EXPECT_EQ(otros, 0);
    // Each colour the caption takes reads on it: as it starts, over the wall and
    // under the pointer.
    const Enlace& e = Enlace::actual();
    EXPECT_EQ(f->LabelDejar->palette().color(QPalette::WindowText), ColorWin(0xFF0000));
    EXPECT_GE(Contraste(ColorWin(0xFF0000), fondo), 4.5);
    EXPECT_GE(Contraste(ColorWin(e.ColorDejar), fondo), 4.5);
    EXPECT_GE(Contraste(ColorWin(e.ColorResalte), fondo), 3.0);
}

// The caption of every language folder fits the plain part in the sign's font.
TEST_F(RotuloMuestra, ElTextoDeCadaIdiomaCabeEnElRotulo) {
    const QFontMetrics medidas(f->LabelDejar->font());
    for (const char* idioma : {"cas", "catVal", "galego", "euskera"}) {
        SCOPED_TRACE(idioma);
        QFile textos(QDir(QStringLiteral(VARMETA_MUESTRA)).filePath(QString::fromLatin1(idioma) + "/textos"));
        ASSERT_TRUE(textos.open(QIODevice::ReadOnly));
        const QList<QByteArray> lineas = textos.readAll().split('\n');
        ASSERT_GE(lineas.size(), 588);
        int alto = 0;
        for (int n : {587, 588}) {
            const QString linea = QString::fromLatin1(lineas[n - 1]).trimmed();
            EXPECT_LE(medidas.horizontalAdvance(linea), dibujos::kTextoRotulon.width()) << linea.toStdString();
            alto += medidas.lineSpacing();
        }
        EXPECT_LE(alto, dibujos::kTextoRotulon.height());
    }
}

}  // namespace
