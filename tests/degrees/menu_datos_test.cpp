// The degrees menu's views on small fixtures: the degrees of the double-degrees
// menu by branch, a degree's double degrees by place (a degree that is both
// members, places without a match, the line and list capacities), what an
// other-studies row opens, the end of an "asignaot" text block, the masters text
// and its print (headings bold, the last line kept, long lines wrapped, the
// buffer's capacities), and the web addresses those views open.
#include "degrees/menu_datos.h"

#include "core/direcciones_datos.h"
#include "platform/abrir.h"
#include "platform/mensajes.h"

#include "comun/carpeta_prueba.h"
#include "grados_fixtura.h"

using grados_prueba::PruebaGrados;
using grados_prueba::Relleno;

namespace {

class Menu : public PruebaGrados {
protected:
    void SetUp() override {
        PruebaGrados::SetUp();
        for (int b = 1; b <= 5; ++b) e->NombresRamas.poner(b, e->Texto(514 + b) + QStringLiteral("   "));
        e->TablaTextos.poner(290, QStringLiteral("Otros estudios"));
        e->TablaTextos.poner(551, QStringLiteral("Máster"));
        e->AsignarTextos();
    }
    // Other-study entry k: its list line and its text block (lines 1..50, the rest blank).
    void Otro(int k, const QString& linea, const QStringList& texto) {
        e->TablaOtros.poner(k, Relleno(linea, 55));
        e->NumOtros = std::max(e->NumOtros, k);
        e->AsignaOtros[k].limpiar();
        for (int j = 1; j <= 50; ++j) e->AsignaOtros[k].poner(j, Relleno(j <= texto.size() ? texto[j - 1] : QString(), 60));
        e->NumAsignaOtros = std::max(e->NumAsignaOtros, k);
    }
    QString Nombre(int g) const { return Carrera(g); }
};

// --- double-degrees menu -------------------------------------------------------------

TEST_F(Menu, TheMenuListsEachMemberOnceUnderItsBranch) {
    // Branches: degree g is in branch g % 5 + 1 (1 -> 2, 4 -> 5, 5 -> 1, 9 -> 5, 10 -> 1).
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{1, 10, QStringLiteral("11,0")}, {9, 4, QStringLiteral(" -  ")}});
    Grupo(2, 13, QStringLiteral("Universidad Complutense"), {{10, 1, QStringLiteral("12,0")}, {5, 0, QStringLiteral(" -  ")}});
    const std::vector<FilaMenuDobles> filas = MenuDobles(*e);
    const std::vector<FilaMenuDobles> esperadas = {
        {QStringLiteral("- Artes y Humanidades"), 0},
        {Nombre(5), 5},  // its partner matches no degree, but it is a member itself
        {Nombre(10), 10},
        {QStringLiteral("- Ciencias"), 0},
        {Nombre(1), 1},
        {QStringLiteral("- Ciencias Sociales y Jurídicas"), 0},
        {QStringLiteral("- Ingeniería y Arquitectura"), 0},  // a branch without members keeps its heading
        {QStringLiteral("- Ciencias de la Salud"), 0},
        {Nombre(4), 4},
        {Nombre(9), 9},
    };
    EXPECT_EQ(filas, esperadas);
}

TEST_F(Menu, TheMenuStopsAtItsCapacity) {
    e->NumCarreran = 350;
    for (int g = 1; g <= 350; ++g) {
        e->TablaCarreran.poner(g, Relleno(QStringLiteral("Grado %1").arg(g), 60));
        e->DatGrados[g].limpiar();
        e->DatGrados[g][1] = 1;
    }
    // Seven places of 50 pairs each: every degree a member.
    for (int i = 1; i <= 7; ++i) {
        std::vector<std::tuple<int, int, QString>> pares;
        for (int j = 1; j <= 50; ++j) pares.push_back({(i - 1) * 50 + j, (i - 1) * 50 + j, QStringLiteral(" -  ")});
        Grupo(i, 1, QStringLiteral("Lugar %1").arg(i), pares);
    }
    const std::vector<FilaMenuDobles> filas = MenuDobles(*e);
    ASSERT_EQ(filas.size(), static_cast<std::size_t>(kMaxFilasMenuDobles));
    EXPECT_EQ(filas[0].grado, 0);
    EXPECT_EQ(filas[1].grado, 1);
    EXPECT_EQ(filas.back().grado, 349);
}

// --- a degree's double degrees -------------------------------------------------------

TEST_F(Menu, ADegreeThatIsBothMembersGivesTwoLines) {
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{3, 3, QStringLiteral("10,0")}});
    const QString propio = QStringLiteral(" Grado 3. + ");
    EXPECT_EQ(LineasDoblesGrado(*e, 3), (QStringList{QString(), QStringLiteral("        Universidad de Almería"),
                                                     propio + QStringLiteral("Grado 3"), propio + QStringLiteral("Grado 3")}));
}

TEST_F(Menu, OnlyPlacesWithAPairOfTheDegreeAreNamed) {
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{4, 5, QStringLiteral(" -  ")}});  // neither is degree 1
    Grupo(2, 13, QStringLiteral("Universidad Complutense"),
          {{1, 2, QStringLiteral("12,0")}, {6, 7, QStringLiteral(" -  ")}, {8, 1, QStringLiteral("11,5")}});
    Grupo(3, 1, QStringLiteral("Universidad de Granada"), {{1, 0, QStringLiteral(" -  ")}});  // partner matches no degree
    Grupo(4, 9, QStringLiteral("Universitat de Barcelona"), {{2, 1, QString()}});
    const QString propio = QStringLiteral(" Grado en Física. + ");
    const QStringList esperadas = {
        QString(), QStringLiteral("        Universidad Complutense"), propio + QStringLiteral("Grado 2"),
        propio + QStringLiteral("Grado 8"),
        QString(), QStringLiteral("        Universitat de Barcelona"), propio + QStringLiteral("Grado 2"),
    };
    EXPECT_EQ(LineasDoblesGrado(*e, 1), esperadas);
    // A heading row and a number past the degrees give no line.
    EXPECT_TRUE(LineasDoblesGrado(*e, 0).isEmpty());
    EXPECT_TRUE(LineasDoblesGrado(*e, 21).isEmpty());
}

TEST_F(Menu, LinesAreCutToSeventyBytesWithoutSplittingACharacter) {
    // The chosen degree's name is cut to 20 characters before it is trimmed.
    e->TablaCarreran.poner(1, Relleno(QStringLiteral("Administración y Dirección de Empresas"), 60));
    e->TablaCarreran.poner(2, Relleno(QStringLiteral("Ingeniería en Diseño Industrial y Desarrollo de Producto"), 60));
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{1, 2, QStringLiteral(" -  ")}});
    const QStringList l = LineasDoblesGrado(*e, 1);
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[2].startsWith(QStringLiteral(" Administración y Dir. + Ingeniería en Diseño"))) << l[2].toStdString();
    EXPECT_LE(BytesUtf8(l[2]), kBytesLineaDobles);
    EXPECT_GE(BytesUtf8(l[2]), kBytesLineaDobles - 1);
    EXPECT_FALSE(l[2].endsWith(QChar(0xFFFD)));
    // A short pair keeps no trailing blanks of the padded name.
    e->TablaCarreran.poner(2, Relleno(QStringLiteral("Derecho"), 60));
    EXPECT_EQ(LineasDoblesGrado(*e, 1)[2], QStringLiteral(" Administración y Dir. + Derecho"));
}

TEST_F(Menu, TheListStopsAtThreeHundredAndFiftyLines) {
    // 100 places with two pairs each: 400 lines wanted.
    for (int i = 1; i <= 100; ++i)
        Grupo(i, 1, QStringLiteral("Lugar %1").arg(i), {{1, 2, QStringLiteral(" -  ")}, {3, 1, QStringLiteral(" -  ")}});
    const QStringList l = LineasDoblesGrado(*e, 1);
    ASSERT_EQ(l.size(), kMaxLineasDobles);
    EXPECT_EQ(l.last(), QStringLiteral("        Lugar 88"));
}

TEST_F(Menu, TheDoubleDegreePrintNamesTheDegreeAndFitsTheBuffer) {
    e->TablaCarreran.poner(2, Relleno(QStringLiteral("Ingeniería en Diseño Industrial y Desarrollo de Producto"), 60));
    Grupo(1, 1, QStringLiteral("Universidad de Almería"), {{1, 2, QStringLiteral(" -  ")}});
    const QStringList lineas = LineasDoblesGrado(*e, 1);
    const ImpresionTabla t = ImpresionDobles(*e, 1, lineas);
    ASSERT_EQ(t.lineas.size(), 4);
    EXPECT_EQ(t.lineas[0], QStringLiteral("Dobles grados: Grado en Física"));
    EXPECT_EQ(t.lineas[3], CortarBytes(lineas[2], 65));
    EXPECT_LT(t.lineas[3].size(), lineas[2].size());
    EXPECT_TRUE(t.negrita.empty());
    // Into the print buffer unchanged: the line is not cut a second time.
    EXPECT_EQ(VolcarImpresion(*e, t), 3);
    EXPECT_EQ(e->ListaImpresion[3], t.lineas[3]);
    EXPECT_EQ(e->NumNegrita, 0);
}

// --- other studies -------------------------------------------------------------------

TEST_F(Menu, WhatARowOfTheOtherStudiesOpens) {
    const struct {
        int fila;
        const char* linea;
        AccionOtros accion;
    } casos[] = {
        {0, "   Otros estudios", AccionOtros::Nada},
        {1, "  1Cursos", AccionOtros::Cursos},
        {2, " - Enseñanzas deportivas", AccionOtros::Deportes},
        {2, "   whatever the code", AccionOtros::Deportes},
        {3, "  2Centros no reglados", AccionOtros::NoReglados},
        {4, " - Bomberos", AccionOtros::Texto},
        {5, "", AccionOtros::Nada},
        {6, " 1 ", AccionOtros::Texto},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AccionDeOtros(c.fila, QString::fromUtf8(c.linea)), c.accion) << c.fila << " " << c.linea;
}

TEST_F(Menu, ATextEndsBeforeItsFirstPairOfBlankLines) {
    const QString b16 = QString(16, QLatin1Char(' ')) + QStringLiteral("x");  // 16 blanks then text: still blank
    Otro(1, QStringLiteral(" - Uno"), {QStringLiteral("-Título"), QStringLiteral("a"), QStringLiteral("b"), QString(), QString(), QStringLiteral("c")});
    Otro(2, QStringLiteral(" - Dos"), {QStringLiteral("-Título"), QString(), QStringLiteral("a"), b16, QStringLiteral("b")});
    Otro(3, QStringLiteral(" - Tres"), {QString(), QString(), QStringLiteral("a")});
    Otro(4, QStringLiteral(" - Cuatro"), {QStringLiteral("a"), b16, b16});
    EXPECT_EQ(TextoOtros(*e, 1), (QStringList{QStringLiteral("-Título"), QStringLiteral("a"), QStringLiteral("b")}));
    // A single blank line (line 2, and line 4 with text after its 16 blanks) does
    // not end the text: it stays as a line; the pair is lines 6 and 7.
    EXPECT_EQ(TextoOtros(*e, 2), (QStringList{QStringLiteral("-Título"), QString(), QStringLiteral("a"),
                                              QuitarBlancosFinales(b16), QStringLiteral("b")}));
    EXPECT_TRUE(TextoOtros(*e, 3).isEmpty());
    EXPECT_EQ(TextoOtros(*e, 4), (QStringList{QStringLiteral("a")}));
    EXPECT_TRUE(TextoOtros(*e, 0).isEmpty());
    EXPECT_TRUE(TextoOtros(*e, 5).isEmpty());
    EXPECT_TRUE(TextoOtros(*e, 51).isEmpty());
}

TEST_F(Menu, ABlockWithoutABlankPairShowsItsFiftyLines) {
    QStringList texto;
    for (int j = 1; j <= 50; ++j) texto << (j % 2 ? QStringLiteral("línea %1").arg(j) : QString());
    Otro(1, QStringLiteral(" - Idiomas"), texto);
    const QStringList l = TextoOtros(*e, 1);
    ASSERT_EQ(l.size(), 50);
    EXPECT_EQ(l[48], QStringLiteral("línea 49"));
    EXPECT_EQ(l[49], QString());
}

TEST_F(Menu, TheOtherStudyPrintHasItsTitleAndBoldHeadings) {
    Otro(5, QStringLiteral(" - Bomberos"),
         {QStringLiteral("-Bomberos"), QStringLiteral("Oposición de la administración local."), QString(),
          QStringLiteral("-Requisitos"), QStringLiteral("<Título de Bachiller o de Técnico."), QString(), QString()});
    const ImpresionTabla t = ImpresionOtros(*e, 5);
    EXPECT_EQ(t.lineas, (QStringList{QStringLiteral("Otros estudios: Bomberos"), QStringLiteral("-Bomberos"),
                                     QStringLiteral("Oposición de la administración local."), QString(),
                                     QStringLiteral("-Requisitos"), QStringLiteral("· Título de Bachiller o de Técnico.")}));
    EXPECT_EQ(t.negrita, (std::vector<int>{1, 4}));
}

// --- masters ---------------------------------------------------------------------------

TEST_F(Menu, TheMastersPrintKeepsTheLastLineAndItsHeadingsBold) {
    const QStringList texto = {QStringLiteral("-Qué es un máster"), QStringLiteral("Estudios de 60 a 120 créditos."),
                               QString(), QStringLiteral("-Acceso"), QStringLiteral("Con un título de grado.")};
    const ImpresionTabla t = ImpresionMaster(*e, texto);
    EXPECT_EQ(t.lineas, QStringList{QStringLiteral("Máster")} + texto);
    EXPECT_EQ(t.negrita, (std::vector<int>{1, 4}));
    const int n = VolcarImpresion(*e, t);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(e->ListaImpresion[5], QStringLiteral("Con un título de grado."));
    EXPECT_EQ(e->NumNegrita, 2);
    EXPECT_TRUE(e->LineaEnNegrita(4));
    EXPECT_FALSE(e->LineaEnNegrita(5));
}

TEST_F(Menu, ALongMastersLineIsWrappedNotCut) {
    const QString larga = QStringLiteral("-Los másteres habilitantes dan acceso a profesiones reguladas como "
                                         "Abogacía, Psicología General Sanitaria o Profesorado de Secundaria.");
    const ImpresionTabla t = ImpresionMaster(*e, {larga, QStringLiteral("fin")});
    ASSERT_GE(t.lineas.size(), 4);
    QStringList trozos = t.lineas.mid(1, t.lineas.size() - 2);
    for (const QString& l : trozos) EXPECT_LE(BytesUtf8(l), TablaImpresion::capacidad) << l.toStdString();
    EXPECT_EQ(trozos.join(QLatin1Char(' ')), larga);
    EXPECT_EQ(t.lineas.last(), QStringLiteral("fin"));
    // Every piece of a heading prints bold.
    std::vector<int> negrita;
    for (int k = 1; k <= trozos.size(); ++k) negrita.push_back(k);
    EXPECT_EQ(t.negrita, negrita);
}

TEST_F(Menu, TheMastersPrintNeverPassesItsBufferOrItsBoldLines) {
    QStringList texto;
    for (int k = 1; k <= 1600; ++k) texto << QStringLiteral("-Línea %1").arg(k);
    const ImpresionTabla t = ImpresionMaster(*e, texto);
    EXPECT_EQ(t.lineas.size(), TablaImpresion::hasta + 1);
    EXPECT_EQ(static_cast<int>(t.negrita.size()), TablaNegrita::hasta);
    EXPECT_EQ(VolcarImpresion(*e, t), TablaImpresion::hasta);
    EXPECT_EQ(e->ListaImpresion[TablaImpresion::hasta], QStringLiteral("-Línea 1500"));
    EXPECT_EQ(e->NumNegrita, TablaNegrita::hasta);
}

TEST(MenuTextoMaster, TheTextIsReadWholeAndAMissingFileIsNamed) {
    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    Enlace e;
    e.CarpetaDatos = c.datos();
    e.CarpetaIdioma = QStringLiteral("cas/");
    TextoMaster falta = LeerMaster(e);
    EXPECT_FALSE(falta.existe);
    EXPECT_TRUE(falta.lineas.isEmpty());
    EXPECT_EQ(falta.ruta, c.datos() + QStringLiteral("cas/master.txt"));
    c.escribir(QStringLiteral("cas/master.txt"), QByteArray("-M\xe1ster\r\nuno\r\n\r\n\xfaltima"));
    const TextoMaster t = LeerMaster(e);
    EXPECT_TRUE(t.existe);
    EXPECT_EQ(t.lineas, (QStringList{QStringLiteral("-Máster"), QStringLiteral("uno"), QString(), QStringLiteral("última")}));
}

TEST(MenuTextoMaster, AFileSavedAsUtf8IsReportedWithItsPathAndStillShown) {
    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    plataforma::MensajesGrabados mensajes;
    plataforma::instalarMensajes(&mensajes);
    Enlace e;
    e.CarpetaDatos = c.datos();
    e.CarpetaIdioma = QStringLiteral("cas/");
    c.escribir(QStringLiteral("cas/master.txt"), QStringLiteral("-Máster\r\nuno").toUtf8());
    const TextoMaster t = LeerMaster(e);
    plataforma::instalarMensajes(nullptr);
    EXPECT_TRUE(t.existe);
    EXPECT_EQ(t.lineas.size(), 2);
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].contains(t.ruta)) << mensajes.textos[0].toStdString();
}

// --- web addresses ------------------------------------------------------------------------

TEST(MenuDirecciones, ThePagesAreValidWebAddresses) {
    const QUrl uni = direcciones::PaginaUniversidades();
    EXPECT_EQ(uni.toString(), QStringLiteral("https://www.universidades.gob.es/"));
    const QUrl becas = direcciones::PaginaBecas();
    EXPECT_EQ(becas.toString(), QStringLiteral("https://www.becaseducacion.gob.es/"));
    for (const QUrl& u : {uni, becas,
                          direcciones::Pagina(direcciones::kSitioMinisterio, direcciones::kRutaDeportivas),
                          direcciones::Pagina(direcciones::kSitioCentros, direcciones::kRutaBuscadorCentros),
                          direcciones::Pagina(direcciones::kSitioOrientacion, direcciones::kRutaCursos),
                          direcciones::Pagina(direcciones::kSitioOrientacion, direcciones::kRutaNoReglados),
                          QUrl(QString::fromLatin1(direcciones::kRegistroTitulos))})
        EXPECT_TRUE(plataforma::DireccionWebValida(u)) << u.toString().toStdString();
    EXPECT_EQ(direcciones::Pagina(direcciones::kSitioCentros, direcciones::kRutaBuscadorCentros).toString(),
              QStringLiteral("https://www.educacion.gob.es/centros/home.do"));
}

TEST(MenuDirecciones, APlacesAddressIsKeptWholeOrRefused) {
    const QString larga = QStringLiteral("ugr.es/") + QString(150, QLatin1Char('a'));
    EXPECT_EQ(direcciones::WebDeLugar(larga).toString(), QStringLiteral("http://www.") + larga);
    EXPECT_EQ(direcciones::WebDeLugar(QStringLiteral("  ub.edu ")).toString(), QStringLiteral("http://www.ub.edu"));
    for (const char* mala : {"", "evil.example@ugr.es", "ugr.es/a b", "ugr.es:notaport", "/x"})
        EXPECT_TRUE(direcciones::WebDeLugar(QString::fromLatin1(mala)).isEmpty()) << mala;
}

}  // namespace
