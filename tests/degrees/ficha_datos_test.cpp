// The degree sheet's rows: marks, where to study grouped by region, double
// degrees and the profile block of "grados.txt".
#include "degrees/ficha_datos.h"

#include "grados_fixtura.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using grados_prueba::PruebaGrados;
using grados_prueba::Relleno;

namespace {

TEST(TextoNota, ThreeCharactersWithCommaAndDashForNoMark) {
    const struct {
        int decimas;
        const char* texto;
    } casos[] = {{65, " 6,5"}, {123, "12,3"}, {10, "  - "}, {95, " 9,5"}, {100, "10,0"}, {55, " 5,5"}, {11, " 1,1"},
                 {255, "25,5"}};
    for (const auto& c : casos) EXPECT_EQ(TextoNota(c.decimas), QString::fromUtf8(c.texto)) << c.decimas;
    EXPECT_FALSE(EsNota(10));
    EXPECT_TRUE(EsNota(11));
    EXPECT_TRUE(EsNota(100));
}

TEST(UnirCampos, TheRightFieldSurvivesACutInBytes) {
    // 20 accented letters take 40 bytes: the cut falls in the name, never in the mark.
    const QString nombre = QString(20, QChar(0xE9));
    const QString linea = UnirCampos(nombre, QStringLiteral("12,3"), 30);
    EXPECT_TRUE(linea.endsWith(QStringLiteral("12,3")));
    EXPECT_LE(BytesUtf8(linea), 30);
    EXPECT_EQ(linea, QString(13, QChar(0xE9)) + QStringLiteral("12,3"));
    EXPECT_EQ(UnirCampos(QStringLiteral("abc"), QStringLiteral(" 6,5"), 60), QStringLiteral("abc 6,5"));
}

TEST_F(PruebaGrados, WhereToStudyGroupsPlacesByRegionInTheirOrder) {
    Ensenan(1, {{3, 123, 0}, {2, 10, 0}, {1, 65, 0}});
    const VistaDonde v = ConstruirDondeEstudiar(*e, 1);
    const QStringList esperadas = {
        QStringLiteral("-") + QString(17, QLatin1Char(' ')) + QStringLiteral("Universidades"),
        QStringLiteral("Not."),
        QStringLiteral("- ") + Region(1),
        QStringLiteral("<") + Sitio(3) + QStringLiteral("12,3"),
        QStringLiteral("<") + Sitio(1) + QStringLiteral(" 6,5"),
        QStringLiteral("- ") + Region(13),
        QStringLiteral("<") + Sitio(2) + QStringLiteral("  - "),
    };
    EXPECT_EQ(v.lineas, esperadas);
    for (int r = 1; r <= 19; ++r) {
        EXPECT_EQ(v.estrellas[r], r == 1 || r == 13) << r;
        EXPECT_EQ(v.filaComunidad[r], r == 1 ? 2 : r == 13 ? 5 : 0) << r;
    }
    ASSERT_EQ(v.filas.size(), 7u);
    EXPECT_EQ(v.filas[0], (FilaReja{esperadas[0], QString(), 0}));
    EXPECT_EQ(v.filas[1], (FilaReja{QString(), QStringLiteral("Not."), 0}));
    EXPECT_EQ(v.filas[3], (FilaReja{QStringLiteral("<") + Sitio(3), QStringLiteral(" 12,3"), 0}));
    EXPECT_EQ(v.filas[6], (FilaReja{QStringLiteral("<") + Sitio(2), QStringLiteral("   - "), 0}));
    EXPECT_EQ(v.filas[5].celda0, (QStringLiteral("- ") + Region(13)).chopped(4));
    for (const FilaReja& f : v.filas) EXPECT_EQ(f.grado, 0);
}

TEST_F(PruebaGrados, AShortRegionHeadingIsNotDoubledIntoTheMarkColumn) {
    // A region line "18X" (shorter than the list pads it) gives the heading "- X":
    // shorter than a mark, so it is all name ("- X" and "- X" again before).
    e->TablaComunida.poner(18, QStringLiteral("18X"));
    Lugar(5, 18, QStringLiteral("Universidad de Ceuta"), QStringLiteral("ceuta.es"));
    e->NumLugar = 5;
    Ensenan(1, {{5, 65, 0}});
    const VistaDonde v = ConstruirDondeEstudiar(*e, 1);
    ASSERT_EQ(v.lineas.size(), 4);
    EXPECT_EQ(v.lineas[2], QStringLiteral("- X"));
    ASSERT_EQ(v.filas.size(), 4u);
    EXPECT_EQ(v.filas[2], (FilaReja{QStringLiteral("- X"), QStringLiteral(" "), 0}));
    EXPECT_EQ(v.filas[3], (FilaReja{QStringLiteral("<") + Sitio(5), QStringLiteral("  6,5"), 0}));
    // The same line as the sheet keeps it for its print.
    EXPECT_EQ(UnirMarca(v.lineas[2], TablaLineas::capacidad), QStringLiteral("- X"));
}

TEST_F(PruebaGrados, WhereToStudyOfADegreeWithoutPlacesOrOutOfRange) {
    const VistaDonde sin = ConstruirDondeEstudiar(*e, 2);
    EXPECT_EQ(sin.lineas.size(), 2);
    EXPECT_EQ(sin.filas.size(), 2u);
    for (int r = 1; r <= 19; ++r) EXPECT_FALSE(sin.estrellas[r]);
    for (int g : {0, -1, 21, 400}) {
        const VistaDonde v = ConstruirDondeEstudiar(*e, g);
        EXPECT_TRUE(v.lineas.isEmpty()) << g;
        EXPECT_TRUE(v.filas.empty()) << g;
    }
}

TEST_F(PruebaGrados, WhereToStudyIgnoresAPlaceOutsideThePlaceTable) {
    Ensenan(1, {{9, 65, 0}, {1, 70, 0}});
    const VistaDonde v = ConstruirDondeEstudiar(*e, 1);
    EXPECT_EQ(v.lineas.size(), 4);
    EXPECT_EQ(v.lineas.last(), QStringLiteral("<") + Sitio(1) + QStringLiteral(" 7,0"));
}

TEST_F(PruebaGrados, DoubleDegreesShowTheOtherDegreeUnderEachUniversity) {
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{1, 2, QStringLiteral("11,2")}, {0, 1, QStringLiteral(" -  ")}});
    Grupo(2, 13, QStringLiteral("Universidad Complutense"), {{3, 1, QStringLiteral("9,5")}, {3, 4, QStringLiteral("8,0")}});
    Grupo(3, 1, QStringLiteral("Universidad de Granada"), {});
    const VistaDoblesGrado v = ConstruirDoblesGrado(*e, 1);
    EXPECT_TRUE(v.hayDobles);
    const QString otro2 = QStringLiteral("+ ") + Relleno(Carrera(2), 45) + QStringLiteral("11,2");
    const QString otro3 = QStringLiteral("+ ") + Relleno(Carrera(3), 45) + QStringLiteral(" 9,5");
    const std::vector<FilaReja> esperadas = {
        {QStringLiteral("- ") + Carrera(1), QString(), 0},
        {QStringLiteral("     Universidades..."), QString(), 0},
        {QString(), QString(), 0},
        {QStringLiteral("- Universidad de Almería"), QStringLiteral(" "), 0},
        {otro2.left(47), QStringLiteral(" 11,2"), 0},
        {QStringLiteral("- Universidad Complutense"), QStringLiteral(" "), 0},
        {otro3.left(47), QStringLiteral("  9,5"), 0},
    };
    EXPECT_EQ(v.filas, esperadas);
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(v.estrellas[r], r == 1 || r == 13) << r;

    // The same pair seen from its other degree, whichever column holds it.
    const VistaDoblesGrado d3 = ConstruirDoblesGrado(*e, 3);
    ASSERT_EQ(d3.filas.size(), 6u);
    EXPECT_EQ(d3.filas[4].celda0, (QStringLiteral("+ ") + Relleno(Carrera(1), 45)).left(47));
    EXPECT_EQ(d3.filas[5].celda0, (QStringLiteral("+ ") + Relleno(Carrera(4), 45)).left(47));
}

TEST_F(PruebaGrados, APairWithAnUnknownDegreeIsLeftOut) {
    // Degree 1's only pair at this university has a code that matched no degree.
    Grupo(1, 5, QStringLiteral("Universidad de La Laguna"), {{0, 1, QStringLiteral(" -  ")}, {1, 0, QStringLiteral("7,0")}});
    const VistaDoblesGrado v = ConstruirDoblesGrado(*e, 1);
    EXPECT_FALSE(v.hayDobles);
    EXPECT_FALSE(v.estrellas[5]);
    ASSERT_EQ(v.filas.size(), 4u);
    for (const FilaReja& f : v.filas) EXPECT_FALSE(f.celda0.contains(e->Texto(48)));
}

TEST_F(PruebaGrados, NoDoubleDegreeGivesTheFourRowGrid) {
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{1, 2, QStringLiteral("11,2")}});
    const VistaDoblesGrado v = ConstruirDoblesGrado(*e, 5);
    EXPECT_FALSE(v.hayDobles);
    const std::vector<FilaReja> esperadas = {
        {QStringLiteral("     Dobles grados de..."), QString(), 0},
        {QStringLiteral("- ") + Carrera(5), QString(), 0},
        {QString(), QString(), 0},
        {QStringLiteral("     No hay dobles grados"), QString(), 0},
    };
    EXPECT_EQ(v.filas, esperadas);
    for (int r = 1; r <= 19; ++r) EXPECT_FALSE(v.estrellas[r]);
    EXPECT_TRUE(ConstruirDoblesGrado(*e, 0).filas.empty());
    EXPECT_TRUE(ConstruirDoblesGrado(*e, 21).filas.empty());
}

TEST_F(PruebaGrados, DoubleDegreesOfOneRegion) {
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{1, 2, QStringLiteral("11,2")}});
    Grupo(2, 13, QStringLiteral("Universidad Complutense"), {{3, 1, QStringLiteral("9,5")}});
    const VistaDoblesGrado v = ConstruirDoblesGrado(*e, 1, 13);
    ASSERT_EQ(v.filas.size(), 5u);
    EXPECT_EQ(v.filas[0].celda0, QStringLiteral("     Dobles grados de..."));
    EXPECT_EQ(v.filas[1].celda0, QStringLiteral("- ") + Carrera(1));
    EXPECT_EQ(v.filas[2].celda0, QStringLiteral("     Universidades..."));
    EXPECT_EQ(v.filas[3].celda0, QStringLiteral("- Universidad Complutense"));
    EXPECT_EQ(v.filas[4].celda1, QStringLiteral("  9,5"));
    // A region without such a university: the three header rows alone.
    EXPECT_EQ(ConstruirDoblesGrado(*e, 1, 9).filas.size(), 3u);
}

// --- "grados.txt" ---------------------------------------------------------------------

const QStringList kFichero = {
    QStringLiteral("Perfiles de los grados"),
    QStringLiteral("<<  7"),
    QStringLiteral("línea oculta de Bellas Artes"),
    QStringLiteral("Bellas Artes"),
    QStringLiteral("Qué estudiaré: dibujo, pintura y escultura."),
    QStringLiteral("<<102"),
    QStringLiteral("oculta"),
    QStringLiteral("Diseño"),
    QStringLiteral("Salidas Profesionales: estudios de diseño."),
    QStringLiteral("<<"),
};

TEST(BloqueGrado, TakesTheLinesBetweenTheKeyAndTheNextMarker) {
    EXPECT_EQ(ClaveGrado(7), QStringLiteral("<<  7"));
    EXPECT_EQ(ClaveGrado(42), QStringLiteral("<< 42"));
    EXPECT_EQ(ClaveGrado(123), QStringLiteral("<<123"));
    EXPECT_EQ(BloqueGrado(kFichero, 7),
              (QStringList{QStringLiteral("Bellas Artes"), QStringLiteral("Qué estudiaré: dibujo, pintura y escultura.")}));
    EXPECT_EQ(BloqueGrado(kFichero, 102),
              (QStringList{QStringLiteral("Diseño"), QStringLiteral("Salidas Profesionales: estudios de diseño.")}));
    EXPECT_FALSE(BloqueGrado(kFichero, 103).has_value());
    EXPECT_FALSE(BloqueGrado(kFichero, 17).has_value());
}

TEST(BloqueGrado, WithoutATerminatingMarkerTheBlockIsNotFound) {
    const QStringList sinFin = kFichero.mid(0, kFichero.size() - 1);
    EXPECT_FALSE(BloqueGrado(sinFin, 102).has_value());
    EXPECT_TRUE(BloqueGrado(sinFin, 7).has_value());
    // Nor when the key is among the last three lines.
    EXPECT_FALSE(BloqueGrado({QStringLiteral("<<  7"), QStringLiteral("a"), QStringLiteral("<<")}, 7).has_value());
}

TEST(BloqueGrado, AFirstTextLineBeginningWithTheMarkerIsSkipped) {
    const QStringList f = {QStringLiteral("<< 42"), QStringLiteral("x"), QStringLiteral("<<nota"),
                           QStringLiteral("Título"), QStringLiteral("<<")};
    EXPECT_EQ(BloqueGrado(f, 42), QStringList{QStringLiteral("Título")});
}

TEST(TextoPerfil, ADegreeWithoutBlockShowsOneHundredBlankLines) {
    const QStringList t = TextoPerfil(kFichero, 999);
    ASSERT_EQ(t.size(), 100);
    for (const QString& l : t) EXPECT_EQ(l, QStringLiteral("  "));
    EXPECT_EQ(TextoPerfil(QStringList(), 7).size(), 100);
    EXPECT_EQ(TextoPerfil(kFichero, 7).first(), QStringLiteral("Bellas Artes"));
}

TEST(PalabrasResaltadas, TheTenHeadingWordsInOrder) {
    const QStringList& p = PalabrasResaltadas();
    ASSERT_EQ(p.size(), 10);
    EXPECT_EQ(p.first(), QStringLiteral("Salidas Profesionales"));
    EXPECT_EQ(p[1], QStringLiteral("Qué estudiaré"));
    EXPECT_EQ(p[4], QStringLiteral("Perfil"));
    EXPECT_EQ(p.last(), QStringLiteral("Salidas"));
}

TEST_F(PruebaGrados, GradosTxtComesFromTheLanguageFolderElseTheDataFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    e->CarpetaDatos = dir.path() + QStringLiteral("//");
    e->CarpetaIdioma = QStringLiteral("cas/");
    QDir().mkpath(dir.path() + QStringLiteral("/cas"));
    auto escribir = [](const QString& ruta, const QByteArray& bytes) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    QString ruta;
    EXPECT_FALSE(LeerGradosTxt(*e, &ruta).has_value());
    EXPECT_EQ(ruta, e->RutaIdioma(QStringLiteral("grados.txt")));

    escribir(e->RutaDatos(QStringLiteral("grados.txt")), "<<  7\r\nx\r\nDise\xF1o\r\n<<\r\n");
    auto datos = LeerGradosTxt(*e);
    ASSERT_TRUE(datos.has_value());
    EXPECT_EQ(*datos, (QStringList{QStringLiteral("<<  7"), QStringLiteral("x"), QStringLiteral("Diseño"),
                                   QStringLiteral("<<")}));

    escribir(e->RutaIdioma(QStringLiteral("grados.txt")), "cas\r\n");
    auto idioma = LeerGradosTxt(*e, &ruta);
    ASSERT_TRUE(idioma.has_value());
    EXPECT_EQ(*idioma, QStringList{QStringLiteral("cas")});
    EXPECT_EQ(ruta, e->RutaIdioma(QStringLiteral("grados.txt")));
}

}  // namespace

namespace {

// The sample folder's sources: every degree of "carreran" has its profile block,
// with the four headings, and the file ends with the closing marker.
TEST(GradosTxtMuestra, EveryDegreeHasItsProfileBlock) {
    auto leer = [](const QString& nombre) {
        QFile f(QStringLiteral(VARMETA_FUENTE "/data/") + nombre);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
        QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    };
    const QStringList grados = leer(QStringLiteral("cas/grados.txt"));
    const QStringList carreran = leer(QStringLiteral("cas/carreran"));
    const QStringList datos = leer(QStringLiteral("comun/datgradosphp"));
    ASSERT_EQ(carreran.size(), datos.size());
    ASSERT_FALSE(grados.isEmpty());
    EXPECT_EQ(grados.last(), QStringLiteral("<<"));
    for (int g = 0; g < datos.size(); ++g) {
        const int codigo = datos[g].split(QLatin1Char(';')).value(9).toInt();
        const auto bloque = BloqueGrado(grados, codigo);
        ASSERT_TRUE(bloque.has_value()) << codigo;
        EXPECT_EQ(bloque->first(), carreran[g].trimmed()) << codigo;
        for (const char* cabecera : {"Qué estudiaré", "Plan de Estudios", "Salidas Profesionales", "Perfil del Alumno"})
            EXPECT_TRUE(bloque->contains(QString::fromUtf8(cabecera))) << codigo << " " << cabecera;
    }
}

}  // namespace
