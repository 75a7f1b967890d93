// Universities by region: the place list, a university's table (ungrouped up to 15
// degree rows, grouped by branch from 16), its double degrees, the rows of the two
// list files and the printed table with its bold lines.
#include "degrees/universidades_datos.h"

#include "grados_fixtura.h"

using grados_prueba::PruebaGrados;
using grados_prueba::Relleno;

namespace {

QString Fila(const QString& nombre, const QString& nota) { return QStringLiteral("<") + Relleno(nombre, 52) + nota; }
FilaReja Partida(const QString& fila, int grado) {
    return {fila.left(52), QStringLiteral(" ") + fila.right(4), grado};
}

class Universidades : public PruebaGrados {
protected:
    // Place 3 teaches degrees 1..15, place 2 degrees 1..16, each once, mark 50 + g.
    void Tabla15y16() {
        for (int g = 1; g <= 16; ++g) {
            std::vector<std::tuple<int, int, int>> l = {{2, 50 + g, 0}};
            if (g <= 15) l.push_back({3, 50 + g, 0});
            Ensenan(g, l);
        }
    }
};

TEST_F(Universidades, PlacesOfARegionInFileOrder) {
    EXPECT_EQ(LugaresDeRegion(*e, 1, false), (std::vector<FilaLugar>{{Sitio(1), 1}, {Sitio(3), 3}}));
    EXPECT_EQ(LugaresDeRegion(*e, 13, false), (std::vector<FilaLugar>{{Sitio(2), 2}}));
    EXPECT_TRUE(LugaresDeRegion(*e, 5, false).empty());
    EXPECT_TRUE(LugaresDeRegion(*e, 0, false).empty());
    EXPECT_TRUE(LugaresDeRegion(*e, 20, false).empty());
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {});
    Grupo(2, 13, QStringLiteral("Universidad Complutense"), {{1, 2, QStringLiteral("9,0")}});
    EXPECT_EQ(LugaresDeRegion(*e, 13, true), (std::vector<FilaLugar>{{QStringLiteral("Universidad Complutense"), 2}}));
}

TEST_F(Universidades, AtMostFortyPlacesARegion) {
    for (int m = 1; m <= 45; ++m) Lugar(m, 7, QStringLiteral("Centro %1").arg(m), QStringLiteral("c.es"));
    e->NumLugar = 45;
    const auto filas = LugaresDeRegion(*e, 7, false);
    ASSERT_EQ(filas.size(), 40u);
    EXPECT_EQ(filas.back().lugar, 40);
}

TEST_F(Universidades, RegionUnderTheMouse) {
    e->MapaPuntosA[5][6] = 13;
    e->MapaPuntosA[281][196] = 25;
    EXPECT_EQ(RegionEnMapa(*e, 5, 6), 13);
    EXPECT_EQ(RegionEnMapa(*e, 1, 1), 0);
    EXPECT_EQ(RegionEnMapa(*e, 281, 196), 0);  // not a region number
    EXPECT_EQ(RegionEnMapa(*e, 282, 6), 0);
    EXPECT_EQ(RegionEnMapa(*e, 5, 197), 0);
    EXPECT_EQ(RegionEnMapa(*e, 0, 6), 0);
    EXPECT_EQ(NombreRegionMapa(*e, 13), QStringLiteral("Región 13"));
    EXPECT_EQ(NombreRegionMapa(*e, 0), QString());
}

TEST_F(Universidades, FifteenRowsStayInDegreeOrder) {
    Tabla15y16();
    const TablaUniversidad t = ConstruirTablaUniversidad(*e, 3);
    EXPECT_EQ(t.filasGrado, 15);
    EXPECT_FALSE(t.agrupada);
    ASSERT_EQ(t.filas.size(), 15u);
    for (int g = 1; g <= 15; ++g) {
        const QString fila = Fila(Carrera(g), TextoNota(50 + g));
        EXPECT_EQ(t.lineas[g - 1], fila) << g;
        EXPECT_EQ(t.filas[static_cast<std::size_t>(g - 1)], Partida(fila, g)) << g;
    }
}

TEST_F(Universidades, SixteenRowsAreGroupedUnderTheBranchHeadings) {
    Tabla15y16();
    const TablaUniversidad t = ConstruirTablaUniversidad(*e, 2);
    EXPECT_EQ(t.filasGrado, 16);
    EXPECT_TRUE(t.agrupada);
    // Branch b = (g % 5) + 1: branch 1 has 5, 10, 15; 2 has 1, 6, 11, 16; 3 has 2, 7, 12 ...
    std::vector<FilaReja> esperadas;
    QStringList lineas;
    for (int b = 1; b <= 5; ++b) {
        const QString cabecera = QStringLiteral("-   ") + e->Texto(514 + b) + QStringLiteral("     ");
        lineas << cabecera;
        esperadas.push_back(Partida(cabecera, 0));
        for (int g = 1; g <= 16; ++g)
            if (g % 5 + 1 == b) {
                const QString fila = Fila(Carrera(g), TextoNota(50 + g));
                lineas << fila;
                esperadas.push_back(Partida(fila, g));
            }
    }
    EXPECT_EQ(t.lineas, lineas);
    EXPECT_EQ(t.filas, esperadas);
    EXPECT_EQ(t.filas.size(), 21u);
    EXPECT_EQ(t.filas[0].celda0, QStringLiteral("-   Artes y Humanidades     "));
}

TEST_F(Universidades, ABranchWithoutRowsHasNoHeading) {
    // Sixteen rows, all of branches 2 and 4 (degrees 1, 6, 11, 16 and 3, 8, 13, 18).
    for (int g : {1, 6, 11, 16, 3, 8, 13, 18}) Ensenan(g, {{4, 70, 0}, {4, 72, 0}});
    const TablaUniversidad t = ConstruirTablaUniversidad(*e, 4);
    EXPECT_EQ(t.filasGrado, 16);
    QStringList cabeceras;
    for (const QString& l : t.lineas)
        if (l.startsWith(QLatin1Char('-'))) cabeceras << l.trimmed();
    EXPECT_EQ(cabeceras, (QStringList{QStringLiteral("-   Ciencias"), QStringLiteral("-   Ingeniería y Arquitectura")}));
    // A degree listed twice for the same place gives two rows.
    EXPECT_EQ(t.lineas[1], Fila(Carrera(1), QStringLiteral(" 7,0")));
    EXPECT_EQ(t.lineas[2], Fila(Carrera(1), QStringLiteral(" 7,2")));
}

TEST_F(Universidades, MarksAndVariantTitlesInTheTable) {
    Ensenan(1, {{1, 10, 0}});
    Ensenan(2, {{1, 100, 0}});
    Ensenan(4, {{3, 80, 1}, {1, 55, 1}});
    const TablaUniversidad t = ConstruirTablaUniversidad(*e, 1);
    ASSERT_EQ(t.lineas.size(), 3);
    EXPECT_EQ(t.lineas[0], Fila(Carrera(1), QStringLiteral("  - ")));
    EXPECT_EQ(t.filas[0].celda1, QStringLiteral("   - "));
    EXPECT_EQ(t.lineas[1], Fila(Carrera(2), QStringLiteral("10,0")));
    EXPECT_EQ(t.lineas[2], Fila(QStringLiteral("Grado en Variante"), QStringLiteral(" 5,5")));
    EXPECT_EQ(t.filas[2].grado, 4);
    EXPECT_EQ(TituloEnUniversidad(*e, 4, 1), 1);
    EXPECT_EQ(TituloEnUniversidad(*e, 1, 1), 0);
    EXPECT_EQ(TituloEnUniversidad(*e, 4, 2), 0);
    EXPECT_EQ(TituloEnUniversidad(*e, 0, 1), 0);
}

TEST_F(Universidades, DoubleDegreesFollowTheDegreesAndSkipUnknownCodes) {
    Ensenan(1, {{1, 65, 0}});
    Grupo(1, 1, QStringLiteral("Universidad de Almería"),
          {{1, 2, QStringLiteral("11,2")}, {0, 1, QStringLiteral(" -  ")}, {3, 4, QStringLiteral("9,5")}});
    const TablaUniversidad t = ConstruirTablaUniversidad(*e, 1);
    EXPECT_EQ(t.dobles, 2);
    const QStringList esperadas = {
        Fila(Carrera(1), QStringLiteral(" 6,5")),
        QString(),
        QStringLiteral("-") + QString(16, QLatin1Char(' ')) + QStringLiteral("Dobles grados     "),
        Relleno(Carrera(1), 52) + QStringLiteral("11,2"),
        QStringLiteral(" + ") + Relleno(Carrera(2), 48) + QStringLiteral("    "),
        QString(17, QLatin1Char(' ')) + QStringLiteral("-----     "),
        Relleno(Carrera(3), 52) + QStringLiteral(" 9,5"),
        QStringLiteral(" + ") + Relleno(Carrera(4), 48) + QStringLiteral("    "),
        QString(17, QLatin1Char(' ')) + QStringLiteral("-----     "),
    };
    EXPECT_EQ(t.lineas, esperadas);
    ASSERT_EQ(t.filas.size(), 9u);
    EXPECT_EQ(t.filas[0].grado, 1);
    for (std::size_t i = 1; i < t.filas.size(); ++i) EXPECT_EQ(t.filas[i].grado, 0) << i;
    EXPECT_EQ(t.filas[1], (FilaReja{QString(), QStringLiteral(" "), 0}));
    EXPECT_EQ(t.filas[3].celda1, QStringLiteral(" 11,2"));

    // A place without double degrees has no block; nor one whose pairs are all unknown.
    Grupo(3, 1, QStringLiteral("Universidad de Granada"), {{0, 0, QStringLiteral(" -  ")}});
    Ensenan(2, {{3, 70, 0}});
    const TablaUniversidad g = ConstruirTablaUniversidad(*e, 3);
    EXPECT_EQ(g.dobles, 0);
    EXPECT_EQ(g.lineas, QStringList{Fila(Carrera(2), QStringLiteral(" 7,0"))});
}

TEST_F(Universidades, ListFileRowsOpenNothing) {
    const auto filas = FilasListaMarcas({QStringLiteral("-Centros"), QStringLiteral("<ESIC")});
    EXPECT_EQ(filas, (std::vector<FilaReja>{{QStringLiteral("-Centros"), QStringLiteral(" "), 0},
                                            {QStringLiteral("<ESIC"), QStringLiteral(" "), 0}}));
}

TEST_F(Universidades, PrintedTableWithItsBoldLines) {
    Ensenan(1, {{1, 65, 0}});
    Ensenan(2, {{1, 10, 0}});
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{1, 2, QStringLiteral("11,2")}});
    const TablaUniversidad t = ConstruirTablaUniversidad(*e, 1);
    const ImpresionTabla informe = PrepararImpresionTabla(*e, 1, t.filas);
    const QString b44(44, QLatin1Char(' '));
    const QStringList esperadas = {
        QStringLiteral("Lugar: ") + Sitio(1),
        QStringLiteral("    Grados") + QString(24, QLatin1Char(' ')) + QStringLiteral("Notas de corte"),
        (t.filas[0].celda0 + b44).left(50) + QStringLiteral("  6,5"),
        (t.filas[1].celda0 + b44).left(50) + QStringLiteral("   - "),
        QString(44, QLatin1Char(' ')) + QStringLiteral(" "),
        (t.filas[3].celda0 + b44).left(50) + QStringLiteral("     "),
        (t.filas[4].celda0 + b44).left(50) + QStringLiteral(" 11,2"),
        (t.filas[5].celda0 + b44).left(50) + QStringLiteral("     "),
        (QString(17, QLatin1Char(' ')) + QStringLiteral("-----     ") + b44).left(50) + QStringLiteral("     "),
    };
    EXPECT_EQ(informe.lineas, esperadas);
    // The column heading, the double-degree heading and the separator; not the blank line.
    EXPECT_EQ(informe.negrita, (std::vector<int>{1, 5, 8}));

    e->LineasNegrita[4] = 99;  // left over from an earlier report
    const int n = VolcarImpresion(*e, informe);
    EXPECT_EQ(n, 8);
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(e->ListaImpresion[k], esperadas[k]) << k;
    EXPECT_TRUE(e->ListaImpresion[9].isEmpty());
    EXPECT_EQ(e->NumNegrita, 3);
    EXPECT_EQ(e->LineasNegrita[1], 1);
    EXPECT_EQ(e->LineasNegrita[2], 5);
    EXPECT_EQ(e->LineasNegrita[3], 8);
    EXPECT_EQ(e->LineasNegrita[4], 0);
}

TEST_F(Universidades, APrintedLineKeepsItsMarkWhenCut) {
    ImpresionTabla informe;
    informe.lineas << QStringLiteral("Título") << QString(60, QChar(0xF1)) + QStringLiteral(" 9,5");
    VolcarImpresion(*e, informe);
    EXPECT_TRUE(e->ListaImpresion[1].endsWith(QStringLiteral(" 9,5")));
    EXPECT_LE(BytesUtf8(e->ListaImpresion[1]), 65);
    EXPECT_EQ(e->NumNegrita, 0);
}

TEST_F(Universidades, APrintedLineShorterThanAMarkIsNotDoubled) {
    ImpresionTabla informe;
    informe.lineas << QStringLiteral("Título") << QStringLiteral("- X") << QString() << QStringLiteral("abc 9,5");
    VolcarImpresion(*e, informe);
    EXPECT_EQ(e->ListaImpresion[1], QStringLiteral("- X"));  // "- X- X" before
    EXPECT_EQ(e->ListaImpresion[2], QString());
    EXPECT_EQ(e->ListaImpresion[3], QStringLiteral("abc 9,5"));
}

}  // namespace
