// Text and drawing routines of the shared-data module, and the byte cut and bounds
// checks of the fixed tables.
#include "core/enlace.h"
#include "core/tablas.h"
#include "fixtura.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// ---------------------------------------------------------------------------
// Latin-1 to text

TEST(EnlaceAnsiAUtf8, EnheBecomesTwoUtf8Bytes) {
    const QString t = AnsiAUtf8(QByteArray("Ca\xF1" "a"));
    EXPECT_EQ(t, QString::fromUtf8("Caña"));
    EXPECT_EQ(t.toUtf8(), QByteArray("Ca\xC3\xB1" "a"));
}

TEST(EnlaceAnsiAUtf8, EveryHighByteBecomesItsCharacter) {
    // Each byte 128..255 becomes the two bytes $C0 + (b shr 6), $80 + (b and $3F).
    for (int b = 128; b <= 255; ++b) {
        const QByteArray utf8 = AnsiAUtf8(QByteArray(1, static_cast<char>(b))).toUtf8();
        ASSERT_EQ(utf8.size(), 2) << "byte " << b;
        EXPECT_EQ(static_cast<unsigned char>(utf8[0]), 0xC0 + (b >> 6)) << "byte " << b;
        EXPECT_EQ(static_cast<unsigned char>(utf8[1]), 0x80 + (b & 0x3F)) << "byte " << b;
    }
}

TEST(EnlaceAnsiAUtf8, AsciiStaysAndLengthsAdd) {
    const QByteArray ascii("Instituto 12; -|!<>");
    EXPECT_EQ(AnsiAUtf8(ascii).toUtf8(), ascii);
    EXPECT_TRUE(AnsiAUtf8(QByteArray()).isEmpty());

    // 80 accented letters become 160 bytes.
    QByteArray acentos;
    const char letras[] = "\xE1\xE9\xED\xF3\xFA\xF1\xC1\xC9";
    for (int i = 0; i < 80; ++i) acentos += letras[i % 8];
    const QString t = AnsiAUtf8(acentos);
    EXPECT_EQ(t.size(), 80);
    EXPECT_EQ(t.toUtf8().size(), 160);
    EXPECT_EQ(t.left(3), QString::fromUtf8("áéí"));
}

// ---------------------------------------------------------------------------
// Trailing blanks, blank test, pad text

TEST(EnlaceQuitarBlancosFinales, RemovesOnlyTrailingSpaces) {
    struct Caso {
        QString entrada, esperado;
    } casos[] = {
        {"abc   ", "abc"},
        {"   ", ""},
        {"", ""},
        {"abc\t", "abc\t"},          // a tab is not a blank
        {"abc\t  ", "abc\t"},
        {"  abc", "  abc"},          // leading blanks stay
        {"a b c ", "a b c"},         // inner blanks stay
        {QString::fromUtf8("peñ "), QString::fromUtf8("peñ")},
        {QString::fromUtf8("x\u00A0"), QString::fromUtf8("x\u00A0")},  // a no-break space is not a blank
    };
    for (const Caso& c : casos) EXPECT_EQ(QuitarBlancosFinales(c.entrada), c.esperado) << S(c.entrada);
}

TEST(EnlaceEsBlanco, EmptyOrSpacesOnly) {
    EXPECT_TRUE(EsBlanco(""));
    EXPECT_TRUE(EsBlanco("   "));
    EXPECT_TRUE(EsBlanco(" "));
    EXPECT_FALSE(EsBlanco(" a "));
    EXPECT_FALSE(EsBlanco("a"));
    EXPECT_FALSE(EsBlanco("   x"));
    EXPECT_FALSE(EsBlanco(QString::fromUtf8("ñ  ")));
}

TEST(EnlaceCadenaRelleno, CountMinusOneCopiesAtMost80) {
    struct Caso {
        int n;
        int largo;
    } casos[] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {10, 9}, {60, 59}, {80, 79}, {81, 80}, {82, 80}, {100, 80}, {1000, 80}};
    for (const Caso& c : casos) {
        const QString r = CadenaRelleno(c.n);
        EXPECT_EQ(r, QString(c.largo, QLatin1Char(' '))) << "n = " << c.n;
    }
    EXPECT_EQ(CadenaRelleno(4, QLatin1Char('-')), QString("---"));
    EXPECT_EQ(CadenaRelleno(100, QChar(0xF1)), QString(80, QChar(0xF1)));
}

TEST(EnlaceRellenarLinea, PadsByCharactersThenKeepsWidth) {
    struct Caso {
        QString linea;
        int ancho;
        QString esperado;
    } casos[] = {
        {"abcdefghij", 60, QString("abcdefghij") + QString(50, ' ')},
        {QString(70, 'x'), 55, QString(55, 'x')},
        {"", 60, QString(59, ' ')},                          // an empty line: w - 1 blanks
        {"abc", 90, QString("abc") + QString(80, ' ')},      // width 90: L + 80
        {QString(85, 'y'), 90, QString(85, 'y') + QString(5, ' ')},
        {QString(95, 'z'), 90, QString(90, 'z')},
        {"", 90, QString(80, ' ')},
        {QString(10, QChar(0xE9)), 60, QString(10, QChar(0xE9)) + QString(50, ' ')},  // characters, not bytes
        {"abc", 54, QString("abc") + QString(51, ' ')},
        {QString(60, 'q'), 60, QString(60, 'q')},
        {"abc", 0, QString()},  // no width, no line
        {"abc", -3, QString()},
        {"abc", 1, "a"},
        {"", 1, QString()},
        {"", 2, " "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RellenarLinea(c.linea, c.ancho), c.esperado) << S(c.linea) << " @" << c.ancho;
}

// ---------------------------------------------------------------------------
// Splitting and list search

TEST(EnlacePartirLinea, OneElementMoreThanSeparators) {
    struct Caso {
        QString linea;
        QStringList esperado;
    } casos[] = {
        {"1;2;3", {"1", "2", "3"}},
        {"", {""}},
        {"4;;5", {"4", "", "5"}},
        {";", {"", ""}},
        {";;", {"", "", ""}},
        {"abc", {"abc"}},
        {"2;15;40;", {"2", "15", "40", ""}},
        {";7", {"", "7"}},
        {" a ; b ", {" a ", " b "}},
    };
    for (const Caso& c : casos) EXPECT_EQ(PartirLinea(c.linea, QLatin1Char(';')), c.esperado) << S(c.linea);
    EXPECT_EQ(PartirLinea("a,b;c", QLatin1Char(',')), (QStringList{"a", "b;c"}));
}

TEST(EnlaceEstaEnLista, LooksAmongEntriesOneToN) {
    // A 1-based list: entry 0 is not part of it.
    const std::vector<int> lista{0, 4, 9, 15, 0, 7};
    EXPECT_TRUE(EstaEnLista(lista, 4, 1));
    EXPECT_TRUE(EstaEnLista(lista, 9, 2));
    EXPECT_FALSE(EstaEnLista(lista, 9, 1));
    EXPECT_TRUE(EstaEnLista(lista, 7, 5));
    EXPECT_FALSE(EstaEnLista(lista, 7, 4));
    EXPECT_FALSE(EstaEnLista(lista, 4, 0));
    EXPECT_FALSE(EstaEnLista(lista, 3, 5));
    EXPECT_FALSE(EstaEnLista(lista, 0, 3));  // entry 0 is not looked at
    EXPECT_TRUE(EstaEnLista(lista, 0, 4));
    EXPECT_FALSE(EstaEnLista({0}, 0, 0));
}

// ---------------------------------------------------------------------------
// Byte cut

TEST(EnlaceCortarBytes, NeverSplitsACharacter) {
    const QString e60(60, QChar(0xE9));  // 60 'é' = 120 bytes
    const QString cortado = CortarBytes(e60, 75);
    EXPECT_EQ(cortado, QString(37, QChar(0xE9)));
    EXPECT_EQ(BytesUtf8(cortado), 74);

    const QString euro = QString::fromUtf8("€€€");   // 3 bytes each
    const QString cara = QString::fromUtf8("a😀b");  // a 4-byte character (a surrogate pair)
    struct Caso {
        QString texto;
        int capacidad;
        QString esperado;
    } casos[] = {
        {QString(100, 'a'), 75, QString(75, 'a')},
        {"corto", 60, "corto"},
        {"", 60, ""},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {QString::fromUtf8("aé"), 2, "a"},
        {QString::fromUtf8("aé"), 3, QString::fromUtf8("aé")},
        {euro, 5, QString::fromUtf8("€")},
        {euro, 6, QString::fromUtf8("€€")},
        {euro, 2, ""},
        {cara, 4, "a"},              // the pair is not split
        {cara, 5, QString::fromUtf8("a😀")},
        {QString("a") + QString(30, QChar(0xE9)), 60, QString("a") + QString(29, QChar(0xE9))},
    };
    for (const Caso& c : casos) {
        const QString r = CortarBytes(c.texto, c.capacidad);
        EXPECT_EQ(r, c.esperado) << S(c.texto) << " / " << c.capacidad;
        EXPECT_LE(BytesUtf8(r), std::max(c.capacidad, 0));
    }
}

TEST(EnlaceBytesUtf8, CountsUtf8Bytes) {
    EXPECT_EQ(BytesUtf8(""), 0);
    EXPECT_EQ(BytesUtf8("abc"), 3);
    EXPECT_EQ(BytesUtf8(QString::fromUtf8("ñ")), 2);
    EXPECT_EQ(BytesUtf8(QString::fromUtf8("€")), 3);
    EXPECT_EQ(BytesUtf8(QString::fromUtf8("😀")), 4);
}

TEST(EnlacePartirEnRenglones, ALongLineGoesOnWholeOverIndentedPieces) {
    const QString n = QString(QChar(0x00F1));  // two bytes
    struct Caso {
        QString linea;
        int capacidad;
        QStringList piezas;
    };
    const Caso casos[] = {
        {QStringLiteral("corto"), 10, {QStringLiteral("corto")}},
        {QString(), 10, {QString()}},
        {QStringLiteral("uno dos tres cuatro"), 10,
         {QStringLiteral("uno dos"), QStringLiteral("tres"), QStringLiteral("cuatro")}},
        // The continuation keeps the line's indentation.
        {QStringLiteral("   aa bb cc dd"), 9, {QStringLiteral("   aa bb"), QStringLiteral("   cc dd")}},
        // Trailing blanks stay as far as they fit and make no piece of their own.
        {QStringLiteral("abc") + QString(20, QLatin1Char(' ')), 10, {QStringLiteral("abc       ")}},
        {QStringLiteral("abc de") + QString(20, QLatin1Char(' ')), 5, {QStringLiteral("abc"), QStringLiteral("de   ")}},
        // A word longer than a piece is cut inside.
        {QStringLiteral("abcdefghijkl"), 5, {QStringLiteral("abcde"), QStringLiteral("fghij"), QStringLiteral("kl")}},
        // Bytes are counted, and no letter is split.
        {n.repeated(5) + QLatin1Char(' ') + n, 6, {n.repeated(3), n.repeated(2), n}},
        // An indentation that would leave no room is not repeated.
        {QStringLiteral("      ab cd"), 10, {QStringLiteral("      ab"), QStringLiteral("cd")}},
        {QStringLiteral("abc"), 0, {QString()}},
        // A piece that ends right before a blank is whole.
        {QStringLiteral("uno dos tres"), 7, {QStringLiteral("uno dos"), QStringLiteral("tres")}},
        // A character wider than a piece stays whole on a piece of its own.
        {n, 1, {n}},
        {QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("ab"), 2,
         {QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("ab")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea.toStdString() + " / " + std::to_string(c.capacidad));
        EXPECT_EQ(PartirEnRenglones(c.linea, c.capacidad), c.piezas);
    }
    // A real recommendation at every width: each piece fits, and the pieces hold
    // every word of the line in its order.
    const QString modalidad =
        QStringLiteral("      Artes Plásticas, Imagen y Diseño o Música y Artes Escénicas     ");
    for (int capacidad = 20; capacidad <= 80; ++capacidad) {
        SCOPED_TRACE(capacidad);
        const QStringList piezas = PartirEnRenglones(modalidad, capacidad);
        QStringList palabras;
        for (const QString& p : piezas) {
            EXPECT_LE(BytesUtf8(p), capacidad) << p.toStdString();
            palabras += p.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        EXPECT_EQ(palabras, modalidad.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        EXPECT_EQ(piezas.size() == 1, capacidad >= BytesUtf8(QuitarBlancosFinales(modalidad)));
        // Every piece after the first is indented like the line.
        for (int i = 1; i < piezas.size(); ++i)
            EXPECT_TRUE(piezas[i].startsWith(QStringLiteral("      ")) && piezas[i][6] != QLatin1Char(' '))
                << piezas[i].toStdString();
    }
}

TEST(EnlaceTablasFijas, SlotCutAndBoundsChecks) {
    TablaTexto<0, 10, 60> t;
    t.poner(3, QString(60, QChar(0xE9)));
    EXPECT_EQ(t[3], QString(30, QChar(0xE9)));
    EXPECT_THROW(t.poner(11, "x"), ErrorIndice);
    EXPECT_THROW((void)t[-1], ErrorIndice);

    Tabla<int, 1, 5> n;
    EXPECT_THROW((void)n[0], ErrorIndice);
    EXPECT_THROW((void)n[6], ErrorIndice);
    n[5] = 7;
    EXPECT_EQ(n[5], 7);
    n.liberar();
    EXPECT_TRUE(n.liberada());
    EXPECT_THROW((void)n[1], ErrorIndice);

    Fila<int, 0, 3> f;
    EXPECT_THROW((void)f[4], ErrorIndice);
}

// Storage comes as entries are written: what was never written reads empty, a
// reference taken early stays the entry's while later writes make room, and
// emptying or releasing reaches every entry written.
TEST(EnlaceTablasFijas, EntriesWrittenLateKeepEarlierReferences) {
    Tabla<Fila<int, 0, 25>, 1, 1100> t;
    const auto& leida = std::as_const(t);
    EXPECT_EQ(leida[1100][25], 0);
    Fila<int, 0, 25>& primera = t[1];
    primera[0] = 3;
    for (int i = 2; i <= 1100; ++i) t[i][0] = i;  // every block of the table
    primera[25] = 9;
    EXPECT_EQ(leida[1][0], 3);
    EXPECT_EQ(leida[1][25], 9);
    EXPECT_EQ(leida[1100][0], 1100);
    EXPECT_EQ(leida[700][1], 0);

    TablaTexto<1, 1100, 60> textos;
    textos.poner(1, QStringLiteral("uno"));
    const QString& uno = textos[1];
    textos.poner(1000, textos[1]);  // a slot filled from another while the table grows
    EXPECT_EQ(uno, QStringLiteral("uno"));
    EXPECT_EQ(textos[1000], QStringLiteral("uno"));
    EXPECT_TRUE(textos[999].isEmpty());

    // A copy is a table of its own; copied over, a table keeps its entries' places.
    TablaTexto<1, 1100, 60> copia = textos;
    copia.poner(1, QStringLiteral("otro"));
    EXPECT_EQ(textos[1], QStringLiteral("uno"));
    EXPECT_EQ(copia[1000], QStringLiteral("uno"));
    Tabla<Fila<int, 0, 25>, 1, 1100> otra;
    otra[1][0] = 42;
    t = otra;
    EXPECT_EQ(primera[0], 42);
    EXPECT_EQ(leida[1100][0], 0);
    t = std::as_const(t);
    EXPECT_EQ(leida[1][0], 42);

    t.limpiar();
    EXPECT_EQ(leida[1][0], 0);
    EXPECT_EQ(leida[1100][0], 0);
    t[64][3] = 5;
    t.liberar();
    EXPECT_THROW((void)leida[64], ErrorIndice);
    EXPECT_THROW((void)t[1100], ErrorIndice);
}

// ---------------------------------------------------------------------------
// Colours and drawing

TEST(EnlaceColorWin, BlueGreenRedOrder) {
    struct Caso {
        std::uint32_t bbggrr;
        int r, g, b;
    } casos[] = {
        {0x0000FF, 255, 0, 0}, {0xFF0000, 0, 0, 255}, {0x008000, 0, 128, 0},
        {0x5E5AE7, 0xE7, 0x5A, 0x5E}, {0xF4F9D2, 0xD2, 0xF9, 0xF4}, {0xFFFFFF, 255, 255, 255},
    };
    for (const Caso& c : casos) {
        const QColor q = ColorWin(c.bbggrr);
        EXPECT_EQ(q.red(), c.r) << std::hex << c.bbggrr;
        EXPECT_EQ(q.green(), c.g) << std::hex << c.bbggrr;
        EXPECT_EQ(q.blue(), c.b) << std::hex << c.bbggrr;
        EXPECT_EQ(q.alpha(), 255);
    }
}

// ceiling(a / b) for b > 0.
int TechoDiv(int a, int b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

QRgb Esperado(int i, int alto, QColor p, QColor s) {
    return qRgb(p.red() + TechoDiv(i * (s.red() - p.red()), alto),
                p.green() + TechoDiv(i * (s.green() - p.green()), alto),
                p.blue() + TechoDiv(i * (s.blue() - p.blue()), alto));
}

TEST(EnlaceDegradado, KnownRowsRoundUpPerChannel) {
    const QRect r(0, 0, 4, 10);
    const QColor negro(0, 0, 0), blanco(255, 255, 255);
    EXPECT_EQ(ColorDegradado(r, 0, negro, blanco).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(ColorDegradado(r, 1, negro, blanco).rgb(), qRgb(26, 26, 26));    // 25.5 rounds up
    EXPECT_EQ(ColorDegradado(r, 9, negro, blanco).rgb(), qRgb(230, 230, 230));  // 229.5 rounds up
    // White towards the gradient green ($008000): a falling channel also rounds up.
    const QColor verde = ColorWin(0x008000);
    EXPECT_EQ(ColorDegradado(r, 0, blanco, verde).rgb(), qRgb(255, 255, 255));
    EXPECT_EQ(ColorDegradado(r, 1, blanco, verde).rgb(), qRgb(230, 243, 230));
    EXPECT_EQ(ColorDegradado(r, 9, blanco, verde).rgb(), qRgb(26, 141, 26));
    // Rows count from the rectangle's top.
    const QRect bajo(5, 20, 3, 10);
    EXPECT_EQ(ColorDegradado(bajo, 20, negro, blanco).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(ColorDegradado(bajo, 21, negro, blanco).rgb(), qRgb(26, 26, 26));
}

TEST(EnlaceDegradado, PaintsEveryRowOfTheRectangleOnly) {
    const QRgb fondo = qRgb(1, 2, 3);
    QImage img(12, 20, QImage::Format_RGB32);
    img.fill(fondo);
    const QRect r(2, 3, 5, 10);
    const QColor p(10, 200, 250), s(240, 20, 5);
    {
        QPainter lienzo(&img);
        PintarDegradado(lienzo, r, p, s);
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (r.contains(x, y)) {
                ASSERT_EQ(img.pixel(x, y), Esperado(y - r.top(), r.height(), p, s)) << x << "," << y;
                ASSERT_EQ(ColorDegradado(r, y, p, s).rgb(), Esperado(y - r.top(), r.height(), p, s)) << y;
            } else {
                ASSERT_EQ(img.pixel(x, y), fondo) << "outside the rectangle at " << x << "," << y;
            }
        }
    // The first colour is the top row.
    EXPECT_EQ(img.pixel(4, 3), p.rgb());
}

TEST(EnlaceDegradado, ExactRowsOnAnAntialiasedPainter) {
    // Controls with rounded corners paint with antialiasing on; the gradient rows must
    // still be whole pixel rows of one colour each.
    QImage img(8, 12, QImage::Format_RGB32);
    img.fill(qRgb(1, 2, 3));
    const QRect r(0, 1, 8, 10);
    const QColor p(255, 255, 255), s = ColorWin(0x008000);
    {
        QPainter lienzo(&img);
        lienzo.setRenderHint(QPainter::Antialiasing, true);
        PintarDegradado(lienzo, r, p, s);
        EXPECT_TRUE(lienzo.testRenderHint(QPainter::Antialiasing));  // the caller's state is kept
    }
    for (int y = 1; y <= 10; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(img.pixel(x, y), Esperado(y - 1, 10, p, s)) << x << "," << y;
    EXPECT_EQ(img.pixel(3, 0), qRgb(1, 2, 3));
    EXPECT_EQ(img.pixel(3, 11), qRgb(1, 2, 3));
}

TEST(EnlaceDegradado, OneRowAndEmptyRectangles) {
    const QColor p(10, 200, 250), s(240, 20, 5);
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter lienzo(&img);
        PintarDegradado(lienzo, QRect(1, 2, 4, 1), p, s);
    }
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(img.pixel(x, 2), p.rgb()) << x;
    EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(1, 3), qRgb(0, 0, 0));
    // A rectangle without rows paints nothing and does not divide by zero.
    EXPECT_TRUE(fixtura::TerminaEnTiempo([&] {
        QImage otra(6, 4, QImage::Format_RGB32);
        otra.fill(Qt::black);
        QPainter lienzo(&otra);
        PintarDegradado(lienzo, QRect(0, 0, 6, 0), p, s);
        lienzo.end();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                if (otra.pixel(x, y) != qRgb(0, 0, 0)) _exit(3);
    }));
}

QImage Azulejo() {
    // 3 x 2 tile, six colours.
    QImage t(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) t.setPixel(x, y, qRgb(40 * x + 10, 100 * y + 20, 77));
    return t;
}

TEST(EnlaceMosaico, TilesFromTopLeftIncludingPartialTiles) {
    const QImage t = Azulejo();
    QImage img(8, 5, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter lienzo(&img);
        PintarMosaico(lienzo, img.size(), t);
    }
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(img.pixel(x, y), t.pixel(x % 3, y % 2)) << x << "," << y;
}

TEST(EnlaceMosaico, StopsAtTheAreasEdge) {
    const QImage t = Azulejo();
    const QRgb fondo = qRgb(5, 5, 5);
    struct Caso {
        QSize area;
        int libreX, libreY;  // first column / row no tile reaches
    } casos[] = {{{6, 4}, 6, 4}, {{7, 5}, 9, 6}, {{3, 2}, 3, 2}, {{1, 1}, 3, 2}};
    for (const Caso& c : casos) {
        QImage img(14, 9, QImage::Format_RGB32);
        img.fill(fondo);
        {
            QPainter lienzo(&img);
            PintarMosaico(lienzo, c.area, t);
        }
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (x < c.area.width() && y < c.area.height())
                    ASSERT_EQ(img.pixel(x, y), t.pixel(x % 3, y % 2)) << x << "," << y;
                else if (x >= c.libreX || y >= c.libreY)
                    ASSERT_EQ(img.pixel(x, y), fondo) << "tile drawn beyond the area at " << x << "," << y;
            }
    }
}

TEST(EnlaceMosaico, EmptyPictureDrawsNothingAndReturns) {
    EXPECT_TRUE(fixtura::TerminaEnTiempo([] {
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter lienzo(&img);
        PintarMosaico(lienzo, img.size(), QImage());
        lienzo.end();
        if (img.pixel(5, 5) != qRgb(255, 255, 255)) _exit(3);
    }));
}

}  // namespace
