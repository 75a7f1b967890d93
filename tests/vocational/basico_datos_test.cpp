// The basic-level screen's logic on small fixtures: the family groups with
// their checks, the families of a group, the titles of a family (the last one
// included), the professions preview, the views, the centres of a region for a
// title and the printed report.
#include "fixtura_nivel.h"

#include "vocational/inipro_datos.h"

using pruebas_nivel::ConNivel;

namespace {

class Basico : public ConNivel {
protected:
    void SetUp() override {
        ConNivel::SetUp();
        const QStringList fpba = {QStringLiteral("-Actividades"), QStringLiteral("Acceso deportivo"),
                                  QStringLiteral("-Administración"), QStringLiteral("Servicios administrativos"),
                                  QStringLiteral("Informática de oficina"), QStringLiteral("-Agraria"),
                                  QStringLiteral("Agro-jardinería"), QStringLiteral("Aprovechamientos forestales")};
        for (int i = 1; i <= fpba.size(); ++i) e.TablaFPBA.poner(i, RellenarLinea(fpba[i - 1], 60));
        e.NumFPBA = static_cast<int>(fpba.size());
        Bloque(e.AsignaBA, 4, {QStringLiteral("Auxiliar administrativo"), QStringLiteral("Grabador de datos"), QString(),
                               QString(), QString(), QStringLiteral("Tratamiento informático de datos")});
        cab = CabecerasBasico(e);
        // Region 1 has two provinces (codes 1 and 2 of the table), region 2 none of its own.
        e.TablaComunida.poner(1, QStringLiteral(" 1Andalucía"));
        e.TablaComunida.poner(2, QStringLiteral(" 3Aragón"));
        for (int r = 3; r <= 19; ++r) e.TablaComunida.poner(r, QStringLiteral(" 4Región %1").arg(r));
        e.TablaComunida.poner(20, QStringLiteral(" 1Almería"));
        e.TablaComunida.poner(21, QStringLiteral(" 1Cádiz"));
        e.NumComunida = 21;
        e.TablaProvincias[1] = QStringLiteral("1A");
        e.TablaProvincias[2] = QStringLiteral("1C");
        e.TablaProvincias[3] = QStringLiteral("1Z");
        const QStringList lu1 = {QStringLiteral("AAlmería          IES Alhadra"), QStringLiteral("CCádiz            IES Columela"),
                                 QStringLiteral("CJerez            IES Asta Regia"), QStringLiteral("ZZaragoza         IES Avempace")};
        for (int i = 1; i <= lu1.size(); ++i) e.TablaLu1.poner(i, RellenarLinea(lu1[i - 1], 60));
        e.NumLu1 = static_cast<int>(lu1.size());
        e.TablaLu1.poner(2, RellenarLinea(lu1[1], 45) + QStringLiteral("Público"));
        auto titulos = [&](int linea, std::vector<int> t) {
            e.DatLugBA[1][linea][0] = static_cast<int>(t.size());
            for (std::size_t k = 0; k < t.size(); ++k) e.DatLugBA[1][linea][static_cast<int>(k) + 1] = t[k];
        };
        titulos(1, {2});
        titulos(2, {4, 7});
        titulos(3, {4});
        titulos(4, {4});
    }
    std::vector<int> cab;
};

}  // namespace

TEST_F(Basico, GruposDeFamiliasConSusNumerosYLosQueNoLoSon) {
    for (int k = 1; k <= 9; ++k) e.TablaFamilias.poner(39 + k, QStringLiteral("010203Grupo %1").arg(k));
    e.TablaFamilias.poner(41, QStringLiteral("0x0203Malo"));
    e.TablaFamilias.poner(42, QStringLiteral("270000Fuera"));
    e.TablaFamilias.poner(48, QStringLiteral("000000Buscar centros por localidad"));
    mensajes.textos.clear();
    e.ErrorArranque = false;
    const GruposBasico g = LeerGruposBasico(e, QStringLiteral("/datos/cas/familias"));
    EXPECT_EQ(g[0].nombre, QStringLiteral("Grupo 1"));
    EXPECT_EQ(g[0].familias, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(g[1].familias, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(g[2].familias, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(g[8].familias[0], 0);
    EXPECT_TRUE(e.ErrorArranque);
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].contains(QStringLiteral("/datos/cas/familias, línea 41"))) << mensajes.textos[0].toStdString();
    EXPECT_TRUE(mensajes.textos[0].contains(QStringLiteral("línea 42"))) << mensajes.textos[0].toStdString();
}

TEST_F(Basico, FamiliasDeUnGrupoYTitulosDeUnaFamiliaHastaLaUltima) {
    EXPECT_EQ(cab, (std::vector<int>{1, 3, 6}));
    // Family 9 has no heading: it leaves no row, and the rows keep their families.
    const GrupoBasico g{QStringLiteral("G"), {3, 9, 2}};
    EXPECT_EQ(FamiliasGrupoBasico(e, g, cab),
              (std::vector<FilaFamiliaBasico>{{QStringLiteral("Agraria"), 3}, {QStringLiteral("Administración"), 2}}));
    EXPECT_EQ(TitulosFamiliaBasico(e, 1, cab), std::vector<int>{2});
    EXPECT_EQ(TitulosFamiliaBasico(e, 2, cab), (std::vector<int>{4, 5}));
    // The last family lists every one of its titles, to the end of the list.
    EXPECT_EQ(TitulosFamiliaBasico(e, 3, cab), (std::vector<int>{7, 8}));
    for (int f : {0, 4, 26, -1}) EXPECT_TRUE(TitulosFamiliaBasico(e, f, cab).empty()) << f;
    EXPECT_EQ(RotuloTitulosBasico(e, QStringLiteral("Agraria  "), false), QStringLiteral("Agraria - T292"));
    EXPECT_TRUE(RotuloTitulosBasico(e, QStringLiteral("Agraria"), true).endsWith(QStringLiteral("T307...")));
}

TEST_F(Basico, PreviaYVistasDeUnTitulo) {
    EXPECT_EQ(PreviaProfesionesBasico(e, 4), (QStringList{QStringLiteral("    T271"), QStringLiteral("Auxiliar administrativo"),
                                                          QStringLiteral("Grabador de datos"), QString(), QString(), QString()}));
    // A heading line, and lines outside the list, preview nothing.
    for (int t : {3, 0, 9, -2}) EXPECT_TRUE(PreviaProfesionesBasico(e, t).isEmpty()) << t;
    Informa({QStringLiteral(" 8Tener 15 años"), QStringLiteral(" 9Módulos comunes"), QStringLiteral("10Grado Medio")});
    const VistaBasico r = RequisitosBasico(e);
    EXPECT_EQ(r.banda, QStringLiteral("T29"));
    EXPECT_EQ(r.lineas, QStringList{QStringLiteral("Tener 15 años")});  // never the section code
    EXPECT_EQ(r.cabecera, QStringLiteral("** T29 **"));
    const VistaBasico a = AsignaturasBasico(e, 4);
    EXPECT_EQ(a.lineas.mid(0, 3), (QStringList{QStringLiteral("Módulos comunes"), QString(), QStringLiteral("Tratamiento informático de datos")}));
    EXPECT_EQ(a.lineas.size(), 22);
    const VistaBasico s = SalidasBasico(e, 4);
    EXPECT_EQ(s.lineas, (QStringList{QString(), QStringLiteral("  T199"), QStringLiteral("Auxiliar administrativo"),
                                     QStringLiteral("Grabador de datos"), QString(), QString(), QString(), QString(),
                                     QStringLiteral("Grado Medio")}));
}

TEST_F(Basico, CentrosDeUnaRegionParaUnTitulo) {
    auto filas = [](const ListadoLugares& l) {
        QStringList r;
        for (const FilaRejaLugar& f : l.filas) r << QuitarBlancosFinales(f.texto) + QLatin1Char('|') + f.segunda.trimmed();
        return r;
    };
    // Two provinces: Almería has no place for title 4 and leaves no heading.
    EXPECT_EQ(filas(CentrosRegionBasico(e, 1, 4)),
              (QStringList{QStringLiteral("- Cádiz|"), QStringLiteral("Cádiz            IES Columela|Público"),
                           QStringLiteral("Jerez            IES Asta Regia|"), QStringLiteral("|")}));
    // A region that is its own single province: no heading.
    EXPECT_EQ(filas(CentrosRegionBasico(e, 2, 4)), (QStringList{QStringLiteral("Zaragoza         IES Avempace|"), QStringLiteral("|")}));
    // No place teaches the title there; no such region.
    EXPECT_TRUE(CentrosRegionBasico(e, 2, 7).filas.empty());
    for (int r : {0, 20, -1}) EXPECT_TRUE(CentrosRegionBasico(e, r, 4).filas.empty()) << r;
    EXPECT_EQ(NombreRegionInforme(e, 2), QStringLiteral("ARAGÓN"));
}

TEST_F(Basico, ElInformeDelTituloYSusNegritas) {
    Informa({QStringLiteral(" 8Tener 15 años"), QStringLiteral(" 9Módulos comunes"), QStringLiteral("10Grado Medio")});
    const ListadoLugares centros = CentrosRegionBasico(e, 1, 4);
    const InformeFP r = PrepararInformeBasico(e, QStringLiteral("Servicios administrativos"), 4, 1, centros);
    const int n = r.lineas;
    EXPECT_FALSE(r.cortado);
    EXPECT_EQ(e.ListaImpresion[0], QStringLiteral("Servicios administrativos (T263)"));
    EXPECT_EQ(e.ListaImpresion[1], QStringLiteral("** T29 **"));
    EXPECT_EQ(e.ListaImpresion[2], QStringLiteral("Tener 15 años"));
    EXPECT_EQ(e.ListaImpresion[4], QStringLiteral("** T312 **"));
    // The professions view prints its professions right after its heading.
    const int salidas = e.LineasNegrita[3];
    EXPECT_EQ(e.ListaImpresion[salidas], QStringLiteral("** T199 **"));
    EXPECT_EQ(e.ListaImpresion[salidas + 1], QStringLiteral("Auxiliar administrativo"));
    const int region = e.LineasNegrita[4];
    EXPECT_EQ(e.ListaImpresion[region], QStringLiteral("T323"));
    EXPECT_EQ(e.ListaImpresion[region + 1], QStringLiteral("***  ANDALUCÍA  ***"));
    // Each row: its first 44 characters, two blanks, its second column.
    EXPECT_EQ(e.ListaImpresion[region + 3],
              QStringLiteral("Cádiz            IES Columela").leftJustified(44) + QStringLiteral("  Público  "));
    EXPECT_EQ(n, region + 1 + static_cast<int>(centros.filas.size()));
    ASSERT_EQ(e.NumNegrita, 5);
    EXPECT_EQ(e.LineasNegrita[1], 1);
    EXPECT_EQ(e.LineasNegrita[2], 4);
    EXPECT_EQ(e.LineasNegrita[5], region + 1);
    EXPECT_EQ(e.NumLineasImpresion, n);
}
