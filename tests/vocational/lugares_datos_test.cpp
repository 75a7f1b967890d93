// The place side of the vocational screens on small fixtures: the three hit
// maps, a region's provinces, the places of a region that teach a title, the
// localities and towns of a province, district or zone, the place grid with its
// row map, the report lines and the region selection of a long report.
#include "fixtura_nivel.h"

#include "vocational/informes_fp_datos.h"
#include "vocational/lugares_datos.h"

using pruebas_nivel::ConNivel;

namespace {

class Lugares : public ConNivel {
protected:
    void SetUp() override {
        ConNivel::SetUp();
        e.TablaCodigos();
        // Regions: 2 (Aragón, index 11) has provinces "16", "1I", "1J"; 6
        // (Cantabria, index 19) has none of its own lines.
        for (int r = 1; r <= 19; ++r) e.TablaComunida.poner(r, RellenarLinea(QStringLiteral("01Región %1").arg(r), 60));
        e.TablaComunida.poner(2, RellenarLinea(QStringLiteral("11Aragón"), 60));
        e.TablaComunida.poner(6, RellenarLinea(QStringLiteral("19Cantabria"), 60));
        e.TablaComunida.poner(20, QStringLiteral("02Huesca"));
        e.TablaComunida.poner(21, QStringLiteral("02Teruel"));
        e.TablaComunida.poner(22, QStringLiteral("02Zaragoza"));
        e.NumComunida = 22;
        // lu1: Huesca "6", Teruel "I", Zaragoza "J", Cantabria "4".
        Lu(1, {QStringLiteral("6Huesca           IES Uno"), QStringLiteral("6Huesca           IES Dos"),
               QStringLiteral("6Jaca             IES Tres"), QStringLiteral("ITeruel           IES Cuatro"),
               QStringLiteral("JZaragoza, IES Cinco"), QStringLiteral("4Santander        IES Seis")});
        // Own level: titles 2 and 3 of a list of four.
        for (int t = 1; t <= 4; ++t) e.TablaFP.poner(t, QStringLiteral("Título GS %1").arg(t));
        e.NumFP = 4;
        for (int t = 1; t <= 3; ++t) e.TablaFP2.poner(t, QStringLiteral("Título GM %1").arg(t));
        e.NumFP2 = 3;
        e.TablaFPBA.poner(1, QStringLiteral("Título BA 1"));
        e.NumFPBA = 1;
    }
    void Lu(int k, const QStringList& lineas) {
        TablaLineas* t[4] = {&e.TablaLu1, &e.TablaLu2, &e.TablaLu3, &e.TablaLu4};
        int* n[4] = {&e.NumLu1, &e.NumLu2, &e.NumLu3, &e.NumLu4};
        for (int i = 1; i <= lineas.size(); ++i) {
            QString l = RellenarLinea(lineas[i - 1], 45);
            if (lineas[i - 1].size() <= 45) l += QStringLiteral("Público");
            t[k - 1]->poner(i, RellenarLinea(l, 60));
        }
        *n[k - 1] = static_cast<int>(lineas.size());
    }
    static void Lugar(LugaresNivel& m, int fichero, int linea, std::vector<int> titulos) {
        m[fichero][linea][0] = static_cast<int>(titulos.size());
        for (std::size_t j = 0; j < titulos.size(); ++j) m[fichero][linea][static_cast<int>(j) + 1] = titulos[j];
    }
    NivelLugares GS() const { return {e.DatLugGS, e.TablaFP, e.NumFP}; }
    static QStringList Textos(const ListadoLugares& l) {
        QStringList r;
        for (const auto& f : l.filas) r << f.texto.trimmed();
        return r;
    }
};

}  // namespace

TEST_F(Lugares, LosTresMapasDanSuAreaSoloDentroDeSuTamanoYSuRango) {
    e.MapaPuntosA[1][1] = 7;
    e.MapaPuntosA[281][196] = 19;
    e.MapaPuntosA[10][10] = 20;  // past the 19 regions
    e.MapaPuntosB[281][220] = 41;
    e.MapaPuntosB[10][10] = 42;
    e.MapaPuntosC[5][200] = 28;
    e.MapaPuntosC[10][10] = 29;
    struct Caso {
        int (*f)(const Enlace&, int, int);
        int x, y, area;
    };
    const Caso casos[] = {
        {RegionEnPunto, 1, 1, 7},     {RegionEnPunto, 281, 196, 19}, {RegionEnPunto, 10, 10, 0},
        {RegionEnPunto, 2, 2, 0},     {RegionEnPunto, 0, 5, -1},     {RegionEnPunto, 282, 5, -1},
        {RegionEnPunto, 5, 197, -1},  {RegionEnPunto, 5, 0, -1},     {ComarcaEnPunto, 281, 220, 41},
        {ComarcaEnPunto, 10, 10, 0},  {ComarcaEnPunto, 5, 221, -1},  {ComarcaEnPunto, 282, 1, -1},
        {ZonaEnPunto, 5, 200, 28},    {ZonaEnPunto, 10, 10, 0},      {ZonaEnPunto, 1, 221, -1},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.f(e, c.x, c.y), c.area) << c.x << "," << c.y;
}

TEST_F(Lugares, ElRotuloDeUnaZonaNombraSusMiembros) {
    e.ZonasMadrid[1].nombre = QStringLiteral("Centro               ");
    e.ZonasMadrid[2].nombre = QStringLiteral("Chamberí");
    e.ZonasMadrid[3].nombre = QStringLiteral("Retiro");
    e.ZonasMadrid[4].nombre = QStringLiteral("Getafe");
    e.MiembrosZona[1][0] = 3;
    e.MiembrosZona[1][1] = 1;
    e.MiembrosZona[1][2] = 2;
    e.MiembrosZona[1][3] = 3;
    e.MiembrosZona[2][0] = 1;
    e.MiembrosZona[2][1] = 4;
    EXPECT_EQ(RotuloZona(e, 1), QStringLiteral("Centro - Chamberí - Retiro"));
    EXPECT_EQ(RotuloZona(e, 2), QStringLiteral("Getafe - "));
    EXPECT_EQ(RotuloZona(e, 3), QString());
    EXPECT_EQ(RotuloZona(e, 0), QString());
    EXPECT_EQ(RotuloZona(e, 29), QString());
}

TEST_F(Lugares, LasProvinciasDeUnaRegion) {
    const ProvinciasRegion a = ProvinciasDe(e, 2);
    EXPECT_EQ(a.primera, 11);
    EXPECT_EQ(a.nombres, (QStringList{QStringLiteral("Huesca"), QStringLiteral("Teruel"), QStringLiteral("Zaragoza")}));
    // A region without province lines is one province named like it.
    const ProvinciasRegion c = ProvinciasDe(e, 6);
    EXPECT_EQ(c.primera, 19);
    ASSERT_EQ(c.Cuenta(), 1);
    EXPECT_EQ(QuitarBlancosFinales(c.nombres[0]), QStringLiteral("Cantabria"));
    // An index that is not one of the 64 codes lists nothing.
    e.TablaComunida.poner(6, RellenarLinea(QStringLiteral("xxCantabria"), 60));
    EXPECT_EQ(ProvinciasDe(e, 6).primera, 0);
    e.TablaComunida.poner(6, RellenarLinea(QStringLiteral("65Cantabria"), 60));
    EXPECT_EQ(ProvinciasDe(e, 6).primera, 0);
    EXPECT_TRUE(FilasRegionTitulo(e, GS(), ProvinciasDe(e, 6), 2).filas.empty());
    EXPECT_EQ(ProvinciasDe(e, 0).Cuenta(), 0);
    EXPECT_EQ(ProvinciasDe(e, 20).Cuenta(), 0);
}

TEST_F(Lugares, LosLugaresDeUnaRegionQueEnsenanElTitulo) {
    Lugar(e.DatLugGS, 1, 1, {2, 3});
    Lugar(e.DatLugGS, 1, 3, {2, 2});  // lists the title twice: listed twice
    Lugar(e.DatLugGS, 1, 4, {3});
    Lugar(e.DatLugGS, 1, 5, {2});
    const ListadoLugares l = FilasRegionTitulo(e, GS(), ProvinciasDe(e, 2), 2);
    // Teruel teaches it nowhere: no heading.
    EXPECT_EQ(Textos(l), (QStringList{QStringLiteral("- Huesca"), QStringLiteral("Huesca           IES Uno"),
                                      QStringLiteral("Jaca             IES Tres"), QStringLiteral("Jaca             IES Tres"),
                                      QString(), QStringLiteral("- Zaragoza"), QStringLiteral("Zaragoza, IES Cinco"),
                                      QString()}));
    EXPECT_EQ(l.filas[1].segunda, QStringLiteral("Público  "));
    EXPECT_EQ(l.filas[1].linea, 1);
    // A region listing maps no title to its rows.
    for (int t : l.Mapa()) EXPECT_EQ(t, 0);
    // A title taught nowhere in the region.
    EXPECT_TRUE(FilasRegionTitulo(e, GS(), ProvinciasDe(e, 2), 4).filas.empty());
    // One province: no heading.
    Lugar(e.DatLugGS, 1, 6, {2});
    EXPECT_EQ(Textos(FilasRegionTitulo(e, GS(), ProvinciasDe(e, 6), 2)),
              (QStringList{QStringLiteral("Santander        IES Seis"), QString()}));
}

TEST_F(Lugares, LaRegionEnElInformeConSuCabeceraEnMayusculas) {
    Lugar(e.DatLugGS, 1, 5, {2});
    const ListadoLugares l = FilasRegionTitulo(e, GS(), ProvinciasDe(e, 2), 2);
    int contador = 3;
    ASSERT_TRUE(AnadirRegionInforme(e, l, 2, contador));
    EXPECT_EQ(contador, 3 + 2 + 3);
    EXPECT_EQ(Impreso(4, 8), (QStringList{QStringLiteral("***  ARAGÓN  ***"), QString(),
                                          QStringLiteral("- Zaragoza       "),
                                          RellenarLinea(QStringLiteral("Zaragoza, IES Cinco"), 44) + QStringLiteral("Público  "),
                                          QString(60, QLatin1Char(' '))}));
    // Nothing for a region without places.
    int otro = 0;
    EXPECT_TRUE(AnadirRegionInforme(e, FilasRegionTitulo(e, GS(), ProvinciasDe(e, 2), 4), 2, otro));
    EXPECT_EQ(otro, 0);
    // The buffer's last line is never passed.
    int lleno = 1499;
    EXPECT_FALSE(AnadirRegionInforme(e, l, 2, lleno));
    EXPECT_EQ(lleno, 1500);
}

TEST_F(Lugares, LasLocalidadesDeUnaProvinciaYSusPueblos) {
    Lugar(e.DatLugGS, 1, 1, {2});
    Lugar(e.DatLugGS, 1, 3, {3});
    ConsultaLugar c;
    c.fichero = 1;
    c.letra = QLatin1Char('6');
    // Own level: line 2 teaches nothing of the level and is left out.
    EXPECT_EQ(LineasLugar(e, GS(), c), (std::vector<int>{1, 3}));
    c.tresNiveles = true;
    const std::vector<int> todas = LineasLugar(e, GS(), c);
    EXPECT_EQ(todas, (std::vector<int>{1, 2, 3}));
    const auto pueblos = PueblosDe(e, 1, todas, false);
    ASSERT_EQ(pueblos.size(), 2u);
    EXPECT_EQ(pueblos[0].nombre, QStringLiteral("Huesca"));
    EXPECT_EQ(pueblos[0].linea, 1);
    EXPECT_EQ(pueblos[1].nombre, QStringLiteral("Jaca"));
    EXPECT_EQ(pueblos[1].linea, 3);
    // 35-character town names for the provinces that have them.
    EXPECT_TRUE(NombresLargos(1, QLatin1Char('J')));
    EXPECT_FALSE(NombresLargos(1, QLatin1Char('6')));
    EXPECT_TRUE(NombresLargos(4, QLatin1Char('5')));
    // No more than 200 localities of one province.
    QStringList muchas;
    for (int i = 1; i <= 205; ++i) muchas << QStringLiteral("6Pueblo %1         IES").arg(i, 3, 10, QLatin1Char('0'));
    Lu(1, muchas);
    bool cortado = false;
    EXPECT_EQ(LineasLugar(e, GS(), c, &cortado).size(), 200u);
    EXPECT_TRUE(cortado);
    // A file digit outside 1..4 lists nothing.
    c.fichero = 5;
    EXPECT_TRUE(LineasLugar(e, GS(), c).empty());
}

TEST_F(Lugares, LasLocalidadesDeUnaComarcaYDeUnaZonaPorSusCodigos) {
    Lu(4, {QStringLiteral("5Sabadell         IES A"), QStringLiteral("5Terrassa         IES B"),
           QStringLiteral("5Sabadell         IES C")});
    e.NumComarcas = 41;
    e.NombresComarcas[12].codigo = QStringLiteral("5a");
    e.CodigosLu4.poner(1, QStringLiteral("5a"));
    e.CodigosLu4.poner(2, QStringLiteral("5b"));
    e.CodigosLu4.poner(3, QStringLiteral("5a"));
    ConsultaLugar c;
    c.modo = ConsultaLugar::Modo::Comarca;
    c.fichero = 4;
    c.comarca = 12;
    EXPECT_EQ(LineasLugar(e, GS(), c), (std::vector<int>{1, 3}));
    c.comarca = 13;  // no code: nothing
    EXPECT_TRUE(LineasLugar(e, GS(), c).empty());

    Lu(2, {QStringLiteral("8Getafe           IES G"), QStringLiteral("8Alcorcón         IES H")});
    e.ZonasMadrid[7].codigo = QStringLiteral("8s");
    e.MiembrosZona[3][0] = 1;
    e.MiembrosZona[3][1] = 7;
    e.CodigosLu2.poner(2, QStringLiteral("8s"));
    c.modo = ConsultaLugar::Modo::Zona;
    c.fichero = 2;
    c.zona = 3;
    EXPECT_EQ(LineasLugar(e, GS(), c), (std::vector<int>{2}));
    for (int z : {0, 4, 29}) {
        c.zona = z;
        EXPECT_TRUE(LineasLugar(e, GS(), c).empty()) << z;
    }
}

TEST_F(Lugares, LaRejaDeLugaresDeSuNivelConSuMapaDeFilas) {
    Lugar(e.DatLugGS, 1, 1, {2, 3});
    Lugar(e.DatLugGS, 1, 3, {9});  // a title past the list: no row, so the place is dropped
    Lugar(e.DatLugGS, 1, 4, {1});
    ConsultaLugar c;
    c.fichero = 1;
    const std::vector<int> lineas{1, 2, 3, 4};
    const ListadoLugares l = FilasLugar(e, GS(), c, lineas, 4);
    EXPECT_EQ(Textos(l), (QStringList{QStringLiteral("-Huesca           IES Uno"), QStringLiteral("Título GS 2"),
                                      QStringLiteral("Título GS 3"), QString(),
                                      QStringLiteral("-Teruel           IES Cuatro"), QStringLiteral("Título GS 1"),
                                      QString()}));
    EXPECT_EQ(l.Mapa(), (std::vector<int>{0, 2, 3, 0, 0, 1, 0}));
    EXPECT_EQ(l.filas[0].segunda, QStringLiteral("Público  "));
    EXPECT_EQ(l.destino, 4);
    EXPECT_TRUE(EsCabeceraLugar(l.filas[0].texto));
    EXPECT_FALSE(EsCabeceraLugar(l.filas[1].texto));
    // The report line: the first 44 characters and the second column.
    EXPECT_EQ(LineaInformeLugar(l.filas[0]),
              QStringLiteral("-Huesca           IES Uno                   Público  ").left(65));
}

TEST_F(Lugares, LaRejaDeTodosLosNivelesConSusSeparadores) {
    // Line 1: higher and basic titles; 2: higher only; 3: intermediate only; 4:
    // basic only; 5: nothing.
    Lu(1, {QStringLiteral("6A                IES 1"), QStringLiteral("6B                IES 2"),
           QStringLiteral("6C                IES 3"), QStringLiteral("6D                IES 4"),
           QStringLiteral("6E                IES 5")});
    Lugar(e.DatLugGS, 1, 1, {1});
    Lugar(e.DatLugBA, 1, 1, {1});
    Lugar(e.DatLugGS, 1, 2, {2});
    Lugar(e.DatLugGM, 1, 3, {3});
    Lugar(e.DatLugBA, 1, 4, {1});
    ConsultaLugar c;
    c.fichero = 1;
    c.tresNiveles = true;
    const ListadoLugares l = FilasLugar(e, GS(), c, {1, 2, 3, 4, 5});
    const QString ba = e.Texto(263) + QStringLiteral(" Título BA 1");
    EXPECT_EQ(Textos(l),
              (QStringList{QStringLiteral("-A                IES 1"), QStringLiteral("GS Título GS 1"), QStringLiteral("-----"),
                           QStringLiteral("-----"), ba, QString(),
                           QStringLiteral("-B                IES 2"), QStringLiteral("GS Título GS 2"), QStringLiteral("-----"),
                           QStringLiteral("-----"), QString(),
                           QStringLiteral("-C                IES 3"), QStringLiteral("GM Título GM 3"), QStringLiteral("-----"),
                           QString(),
                           QStringLiteral("-D                IES 4"), ba, QString()}));
    EXPECT_TRUE(EsSeparadorLugar(l.filas[2].texto));
    // No row of the all-levels listing hands a title over.
    for (int t : l.Mapa()) EXPECT_EQ(t, 0);
}

// A title line of the full 60 bytes (the table's slot) keeps every letter after the level's
// prefix in the all-levels listing (the row is cut only at its 65-byte print
// slot), and stands whole on the own-level listing.
TEST_F(Lugares, ElTituloEnteroTrasElPrefijoDeSuNivel) {
    Lu(1, {QStringLiteral("6A                IES 1")});
    const QString gs = RellenarLinea(QStringLiteral("Administracion de Sistemas Informaticos en Red"), 57) + QStringLiteral("xyz");
    const QString gm = RellenarLinea(QStringLiteral("Sistemas Microinformaticos y Redes"), 59) + QStringLiteral("k");
    ASSERT_EQ(gs.size(), 60);
    e.TablaFP.poner(1, gs);
    e.TablaFP2.poner(1, gm);
    e.TablaFPBA.poner(1, RellenarLinea(QStringLiteral("Servicios Comerciales"), 59) + QStringLiteral("q"));
    Lugar(e.DatLugGS, 1, 1, {1});
    Lugar(e.DatLugGM, 1, 1, {1});
    Lugar(e.DatLugBA, 1, 1, {1});
    ConsultaLugar c;
    c.fichero = 1;
    c.tresNiveles = true;
    const ListadoLugares todos = FilasLugar(e, GS(), c, {1});
    ASSERT_GE(todos.filas.size(), 6u);
    EXPECT_EQ(todos.filas[1].texto, CortarBytes(QStringLiteral("GS ") + e.TablaFP[1], 65));
    EXPECT_TRUE(todos.filas[1].texto.endsWith(QStringLiteral("xyz")));
    EXPECT_TRUE(todos.filas[3].texto.endsWith(QLatin1Char('k'))) << todos.filas[3].texto.toStdString();
    EXPECT_TRUE(todos.filas[5].texto.endsWith(QLatin1Char('q'))) << todos.filas[5].texto.toStdString();
    for (const auto& f : todos.filas) EXPECT_LE(f.texto.toUtf8().size(), 65);
    c.tresNiveles = false;
    const ListadoLugares propios = FilasLugar(e, GS(), c, {1});
    ASSERT_GE(propios.filas.size(), 2u);
    EXPECT_EQ(propios.filas[1].texto, e.TablaFP[1]);
}

TEST_F(Lugares, LaRejaNoPasaDeSuCapacidad) {
    QStringList muchas;
    for (int i = 1; i <= 100; ++i) muchas << QStringLiteral("6Pueblo           IES %1").arg(i);
    Lu(1, muchas);
    std::vector<int> lineas;
    for (int i = 1; i <= 100; ++i) {
        Lugar(e.DatLugGS, 1, i, std::vector<int>(25, 2));
        lineas.push_back(i);
    }
    ConsultaLugar c;
    c.fichero = 1;
    const ListadoLugares l = FilasLugar(e, GS(), c, lineas);
    EXPECT_EQ(l.filas.size(), 1500u);
    EXPECT_TRUE(l.cortado);
    EXPECT_EQ(l.Mapa().size(), 1500u);
    // After rows already collected, fewer fit.
    const ListadoLugares resto = FilasLugar(e, GS(), c, lineas, 0, 1400);
    EXPECT_EQ(resto.filas.size(), 100u);
    EXPECT_TRUE(resto.cortado);
}

TEST_F(Lugares, LaSeleccionDeRegiones) {
    SeleccionRegiones s;
    // Closed: no region is picked, and the report runs over all 19.
    EXPECT_FALSE(s.Anadir(3));
    EXPECT_EQ(s.Regiones().size(), 19u);
    s.Abrir();
    EXPECT_TRUE(s.Anadir(5));
    EXPECT_TRUE(s.Anadir(2));
    EXPECT_FALSE(s.Anadir(5));  // picked twice, added once
    EXPECT_FALSE(s.Anadir(0));
    EXPECT_FALSE(s.Anadir(20));
    EXPECT_TRUE(s.Anadir(9));
    EXPECT_EQ(s.Elegidas(), (std::vector<int>{5, 2, 9}));
    EXPECT_TRUE(s.Quitar(0));
    EXPECT_FALSE(s.Quitar(5));
    EXPECT_FALSE(s.Quitar(-1));
    EXPECT_TRUE(s.Anadir(5));  // removed, it may be picked again
    s.Confirmar();
    EXPECT_FALSE(s.Abierta());
    EXPECT_EQ(s.Regiones(), (std::vector<int>{2, 9, 5}));
    // A confirmed selection of all 19 regions is what prints: it is not asked again.
    s.Abrir();
    for (int r = 19; r >= 1; --r) EXPECT_TRUE(s.Anadir(r));
    s.Confirmar();
    EXPECT_TRUE(s.Confirmada());
    EXPECT_EQ(s.Regiones().front(), 19);
    s.Usada();
    EXPECT_EQ(s.Regiones().front(), 1);
    s.Abrir();
    s.Anadir(4);
    s.Cancelar();
    EXPECT_FALSE(s.Confirmada());
    EXPECT_TRUE(s.Elegidas().empty());
}

// --- the title report ------------------------------------------------------------

TEST_F(Lugares, ElInformeDelTituloSuperiorConSusSeccionesYRegiones) {
    Lugar(e.DatLugGS, 1, 5, {2});  // Zaragoza (Aragón)
    Lugar(e.DatLugGS, 1, 6, {2});  // Santander (Cantabria)
    const NivelFP n = DatosNivel(e, Nivel::Superior);
    const InformeFP r = PrepararInformeTitulo(e, n, 2, {6, 2, 3});
    EXPECT_FALSE(r.cortado);
    EXPECT_EQ(e.ListaImpresion[0], QStringLiteral("Título GS 2 (") + CortarBytes(e.Texto(47), 60) + QStringLiteral(")"));
    QStringList lineas;
    for (int i = 1; i <= r.lineas; ++i) lineas << e.ListaImpresion[i];
    // The three sections, each heading bold.
    EXPECT_EQ(lineas[e.LineasNegrita[1] - 1], QStringLiteral("- ") + CortarBytes(e.Texto(277), 30));
    EXPECT_EQ(lineas[e.LineasNegrita[2] - 1], QStringLiteral("- ") + CortarBytes(e.Texto(312), 30));
    EXPECT_EQ(lineas[e.LineasNegrita[3] - 1], QStringLiteral("- ") + CortarBytes(e.Texto(717), 30));
    EXPECT_EQ(lineas[e.LineasNegrita[4] - 1], QStringLiteral("-") + CortarBytes(e.Texto(317), 30).toUpper());
    // The regions in the order given; one without places adds nothing.
    const int cantabria = static_cast<int>(lineas.indexOf(QStringLiteral("***  CANTABRIA  ***")));
    const int aragon = static_cast<int>(lineas.indexOf(QStringLiteral("***  ARAGÓN  ***")));
    EXPECT_GT(cantabria, e.LineasNegrita[4] - 1);
    EXPECT_GT(aragon, cantabria);
    EXPECT_FALSE(lineas.join(QLatin1Char('|')).contains(QStringLiteral("REGIÓN 3")));
    // The region headings follow the section headings among the bold lines.
    NegritasInformeTitulo(e, Nivel::Superior, r.lineas);
    EXPECT_EQ(e.NumNegrita, 6);
    EXPECT_EQ(e.LineasNegrita[5], cantabria + 1);
    EXPECT_EQ(e.LineasNegrita[6], aragon + 1);
}

TEST_F(Lugares, ElInformeMedioMarcaSusRegionesTrasSusTresSecciones) {
    for (int t = 1; t <= 3; ++t) e.AsignaGM[t].poner(1, QStringLiteral("Profesión %1").arg(t));
    Lugar(e.DatLugGM, 1, 1, {3});
    const NivelFP n = DatosNivel(e, Nivel::Medio);
    const InformeFP r = PrepararInformeTitulo(e, n, 3, {2});
    EXPECT_EQ(e.ListaImpresion[0], QStringLiteral("Título GM 3 (") + CortarBytes(e.Texto(113), 60) + QStringLiteral(")"));
    NegritasInformeTitulo(e, Nivel::Medio, r.lineas);
    EXPECT_EQ(e.NumNegrita, 4);
    EXPECT_EQ(e.ListaImpresion[e.LineasNegrita[4]], QStringLiteral("***  ARAGÓN  ***"));
    EXPECT_TRUE(e.ListaImpresion[e.LineasNegrita[2]].contains(CortarBytes(e.Texto(199), 25)));
}

TEST_F(Lugares, UnInformeLargoPideLasRegionesSalvoConUnaSeleccionConfirmada) {
    struct Caso {
        int lineas;
        bool confirmada, pide;
    };
    for (const Caso& c : {Caso{150, false, false}, Caso{151, false, true}, Caso{151, true, false},
                          Caso{1500, true, false}, Caso{0, false, false}})
        EXPECT_EQ(PideSeleccion(c.lineas, c.confirmada), c.pide) << c.lineas << " " << c.confirmada;
}

TEST_F(Lugares, UnInformeQueNoCabeSeCortaYLoDice) {
    QStringList muchas;
    for (int i = 1; i <= 100; ++i) muchas << QStringLiteral("JZaragoza, IES %1").arg(i);
    Lu(1, muchas);
    for (int i = 1; i <= 100; ++i) Lugar(e.DatLugGS, 1, i, std::vector<int>(25, 2));
    const NivelFP n = DatosNivel(e, Nivel::Superior);
    // One region's listing stops at its 1100 rows, and says so; what fits is kept.
    const InformeFP uno = PrepararInformeTitulo(e, n, 2, {2});
    EXPECT_TRUE(uno.cortado);
    EXPECT_GT(uno.lineas, 1100);
    EXPECT_LT(uno.lineas, 1500);
    // Two such listings pass the buffer: it stops at its 1500 lines.
    const InformeFP r = PrepararInformeTitulo(e, n, 2, {2, 2});
    EXPECT_TRUE(r.cortado);
    EXPECT_EQ(r.lineas, 1500);
    MarcarCortado(e, r.lineas);
    EXPECT_EQ(e.ListaImpresion[1500], TextoCortado());
}
