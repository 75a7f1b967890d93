// The rich memo: lines, the selection, the attributes of a range and the search.
#include "platform/memo_rico.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoRico, LinesAddedOneByOneAndCleared) {
    MemoRico m;
    EXPECT_TRUE(m.Lineas().isEmpty());
    EXPECT_EQ(m.Longitud(), 0);
    m.AnadirLinea(QString());  // an empty first line is a line
    m.AnadirLinea(QStringLiteral("Salidas"));
    m.AnadirLineas({QStringLiteral("  dos blancos"), QString()});
    EXPECT_EQ(m.Lineas(), QStringList({QString(), QStringLiteral("Salidas"), QStringLiteral("  dos blancos"), QString()}));
    EXPECT_EQ(m.toPlainText(), QStringLiteral("\nSalidas\n  dos blancos\n"));
    EXPECT_EQ(m.Longitud(), 23);  // the text and its three separators
    m.Limpiar();
    EXPECT_TRUE(m.Lineas().isEmpty());
    m.AnadirLinea(QStringLiteral("otra"));
    EXPECT_EQ(m.Lineas(), QStringList({QStringLiteral("otra")}));
    // Emptied through QTextEdit itself: the next line is again the first.
    m.clear();
    m.AnadirLinea(QStringLiteral("primera"));
    EXPECT_EQ(m.Lineas(), QStringList({QStringLiteral("primera")}));
}

TEST(MemoRico, SelectionStartAndLengthKeptInsideTheText) {
    MemoRico m;
    m.AnadirLineas({QStringLiteral("abcde"), QStringLiteral("fgh")});  // 9 characters
    struct Caso {
        int inicio, longitud, inicioVisto, longitudVista;
    } casos[] = {{0, 0, 0, 0}, {2, 3, 2, 3}, {4, 100, 4, 5}, {-3, 2, 0, 2}, {50, 2, 9, 0}, {3, -1, 3, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.inicio << "," << c.longitud);
        m.PonerSeleccion(c.inicio, c.longitud);
        EXPECT_EQ(m.InicioSeleccion(), c.inicioVisto);
        EXPECT_EQ(m.LongitudSeleccion(), c.longitudVista);
    }
    m.PonerSeleccion(1, 3);
    EXPECT_EQ(m.textCursor().selectedText(), QStringLiteral("bcd"));
}

TEST(MemoRico, AttributesOfARangeAndOnlyOfIt) {
    MemoRico m;
    m.AnadirLineas({QStringLiteral("Bellas Artes"), QStringLiteral("perfil")});
    const MemoRico::Atributos normal = m.AtributosEn(0);
    EXPECT_FALSE(normal.negrita);
    const MemoRico::Atributos rojo{QColor(255, 0, 0), true, false, false};
    m.PonerAtributos(7, 5, rojo);  // "Artes"
    EXPECT_EQ(m.AtributosEn(7), rojo);
    EXPECT_EQ(m.AtributosEn(11), rojo);
    EXPECT_EQ(m.AtributosEn(6), normal);
    EXPECT_EQ(m.AtributosEn(13), normal);  // "perfil"
    const MemoRico::Atributos cursiva{QColor(0, 128, 0), false, true, true};
    m.PonerAtributos(15, 100, cursiva);  // cut at the end of the text
    EXPECT_EQ(m.AtributosEn(15), cursiva);
    EXPECT_EQ(m.AtributosEn(18), cursiva);
    EXPECT_EQ(m.AtributosEn(m.Longitud()), cursiva);  // at the end: the last character's
    EXPECT_EQ(m.AtributosEn(14), normal);
    // An empty or reversed range changes nothing.
    m.PonerAtributos(0, 0, rojo);
    m.PonerAtributos(3, -4, rojo);
    EXPECT_EQ(m.AtributosEn(0), normal);
    EXPECT_EQ(m.AtributosEn(2), normal);
    EXPECT_EQ(m.Lineas(), QStringList({QStringLiteral("Bellas Artes"), QStringLiteral("perfil")}));
}

TEST(MemoRico, SearchIgnoresCaseAndFindsInsideWordsFromAPosition) {
    MemoRico m;
    m.AnadirLineas({QStringLiteral("Salidas y salidas"), QStringLiteral("PROFESIONALES del ÁREA"),
                    QStringLiteral("área")});
    const QString texto = m.toPlainText();
    struct Caso {
        const char* buscado;
        int desde;
        int hallado;
    } casos[] = {
        {"salidas", 0, 0},
        {"salidas", 1, 10},
        {"SALIDAS", 11, -1},
        {"fesion", 0, static_cast<int>(texto.indexOf(QStringLiteral("FESION")))},
        {"área", 0, static_cast<int>(texto.indexOf(QStringLiteral("ÁREA")))},
        {"área", static_cast<int>(texto.indexOf(QStringLiteral("ÁREA"))) + 1,
         static_cast<int>(texto.lastIndexOf(QStringLiteral("área")))},
        {"nada", 0, -1},
        {"", 0, -1},
        {"salidas", 1000, -1},
        {"salidas", -5, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.buscado << " from " << c.desde);
        EXPECT_EQ(m.Buscar(QString::fromUtf8(c.buscado), c.desde), c.hallado);
    }
    // The search moves neither the selection nor the text.
    m.PonerSeleccion(2, 1);
    m.Buscar(QStringLiteral("del"), 0);
    EXPECT_EQ(m.InicioSeleccion(), 2);
    EXPECT_EQ(m.LongitudSeleccion(), 1);
    EXPECT_EQ(m.toPlainText(), texto);
}

}  // namespace
