// The basic-level screen's search by place on small fixtures: the province rows
// with the rule that lists code index 35 with index 34, the screen's own copy of
// locality list 2, its long-name codes, the towns of a province, the grid of
// every place of the province with its start at the chosen town, the steps that
// have nothing to act on, the capacities, and both paths' reports.
#include "fixtura_nivel.h"

#include "vocational/inipro_datos.h"
#include "vocational/inipro_lugares_datos.h"
#include "vocational/nivelfp_datos.h"

using pruebas_nivel::ConNivel;

namespace {

class BasicoLugares : public ConNivel {
protected:
    void SetUp() override {
        ConNivel::SetUp();
        e.TablaCodigos();
        // Region 9 starts at index 34 ("45", then "4A"); 13 at 46 ("2J", "28", "2H");
        // 6 at 19 ("14") with no province lines of its own; 1 at 3 ("39").
        for (int r = 1; r <= 19; ++r) e.TablaComunida.poner(r, RellenarLinea(QStringLiteral("01Región %1").arg(r), 60));
        e.TablaComunida.poner(1, RellenarLinea(QStringLiteral("03Andalucía"), 60));
        e.TablaComunida.poner(6, RellenarLinea(QStringLiteral("19Cantabria"), 60));
        e.TablaComunida.poner(9, RellenarLinea(QStringLiteral("34Cataluña"), 60));
        e.TablaComunida.poner(13, RellenarLinea(QStringLiteral("46Madrid (Comunidad de)"), 60));
        const QStringList provincias = {QStringLiteral("09Barcelona"), QStringLiteral("09Girona, Lleida y Tarragona"),
                                        QStringLiteral("13Madrid norte"), QStringLiteral("13Madrid (capital)"),
                                        QStringLiteral("13Corredor del Henares"), QStringLiteral("01Almería")};
        for (int i = 0; i < provincias.size(); ++i) e.TablaComunida.poner(20 + i, provincias[i]);
        e.NumComunida = 19 + static_cast<int>(provincias.size());
        const QStringList fpba = {QStringLiteral("-Administración"), QStringLiteral("Servicios Administrativos"),
                                  QStringLiteral("Informática de Oficina"), QStringLiteral("-Agraria"),
                                  QStringLiteral("Agro-jardinería y Composiciones Florales")};
        for (int i = 1; i <= fpba.size(); ++i) e.TablaFPBA.poner(i, RellenarLinea(fpba[i - 1], 60));
        e.NumFPBA = static_cast<int>(fpba.size());

        // lu4 as the higher level's window leaves it: Catalonia's "A" lines became
        // "5" lines; one "A" line is left to show that index 35 never lists it.
        Lu(e.TablaLu4, e.NumLu4,
           {QStringLiteral("5Barcelona, Institut Escola del Treball"), QStringLiteral("5Barcelona, Institut Esteve Terradas"),
            QStringLiteral("5Girona, Institut Montilivi"), QStringLiteral("5Lleida, Institut Caparrella"),
            QStringLiteral("ATarragona, Institut Comte de Rius")});
        Titulos(4, 1, {2});
        Titulos(4, 2, {3});
        Titulos(4, 3, {2, 5});
        Titulos(4, 4, {});  // no basic-level title: not listed
        Titulos(4, 5, {2});
        // lu2, the screen's own copy: the Henares corridor keeps its "H" lines. The
        // shared copy has them as "8" lines (the higher level's edit).
        const QStringList lu2 = {QStringLiteral("JAlcobendas       IES Severo Ochoa"),
                                 QStringLiteral("8Madrid           IES Virgen de la Paloma"),
                                 QStringLiteral("HAlcalá de HenaresIES Alonso de Avellaneda"),
                                 QStringLiteral("HAlcalá de HenaresIES Complutense"),
                                 QStringLiteral("HCoslada          IES Luis Braille"),
                                 QStringLiteral("HAlcalá de HenaresIES Antonio Machado")};
        Lu(e.TablaLu2BA, e.NumLu2BA, lu2);
        QStringList compartida = lu2;
        for (QString& l : compartida)
            if (l.startsWith(QLatin1Char('H'))) l[0] = QLatin1Char('8');
        Lu(e.TablaLu2, e.NumLu2, compartida);
        for (int l = 1; l <= 6; ++l) Titulos(2, l, {2});
        Titulos(2, 4, {2, 3});
        // lu1: Cantabria, one province.
        Lu(e.TablaLu1, e.NumLu1, {QStringLiteral("4Santander        IES Peñacastillo"),
                                  QStringLiteral("4Torrelavega      IES Besaya")});
        Titulos(1, 1, {5});
        Titulos(1, 2, {2});
    }
    static void Lu(TablaLineas& t, int& n, const QStringList& lineas) {
        for (int i = 1; i <= lineas.size(); ++i) {
            QString l = RellenarLinea(lineas[i - 1], 45);
            if (lineas[i - 1].size() <= 45) l += QStringLiteral("Público");
            t.poner(i, RellenarLinea(l, 60));
        }
        n = static_cast<int>(lineas.size());
    }
    void Titulos(int fichero, int linea, std::vector<int> t) {
        e.DatLugBA[fichero][linea][0] = static_cast<int>(t.size());
        for (std::size_t k = 0; k < t.size(); ++k) e.DatLugBA[fichero][linea][static_cast<int>(k) + 1] = t[k];
    }
    static QStringList Nombres(const std::vector<Pueblo>& p) {
        QStringList r;
        for (const Pueblo& x : p) r << x.nombre;
        return r;
    }
    static QStringList Textos(const ListadoLugares& l) {
        QStringList r;
        for (const FilaRejaLugar& f : l.filas) r << QuitarBlancosFinales(f.texto);
        return r;
    }
};

}  // namespace

TEST_F(BasicoLugares, LaFilaDelIndice35SeListaConElCodigoDelIndice34) {
    LugaresBasico l;
    l.ElegirRegion(e, 9);
    EXPECT_EQ(l.FilasProvincias(), (QStringList{QStringLiteral("Barcelona"), QStringLiteral("Girona, Lleida y Tarragona")}));
    EXPECT_EQ(IndiceProvinciaBasico(l.Provincias(), 1), 34);
    EXPECT_EQ(IndiceProvinciaBasico(l.Provincias(), 2), 34);
    // Other regions keep their own indices.
    LugaresBasico m;
    m.ElegirRegion(e, 13);
    EXPECT_EQ(IndiceProvinciaBasico(m.Provincias(), 3), 48);
    for (int k : {0, -1, 4}) EXPECT_EQ(IndiceProvinciaBasico(m.Provincias(), k), 0) << k;

    // The second province lists the "5" lines (every Catalan place with a basic
    // title), never the "A" line left in the table, named by 35 characters.
    ASSERT_TRUE(l.ElegirProvincia(e, 2));
    EXPECT_EQ(l.Elegida().indice, 34);
    EXPECT_EQ(l.Elegida().letra, QLatin1Char('5'));
    EXPECT_TRUE(l.Elegida().largos);
    EXPECT_EQ(l.Elegida().nombre, QStringLiteral("Girona, Lleida y Tarragona"));
    EXPECT_EQ(Nombres(l.Pueblos()),
              (QStringList{QStringLiteral("Barcelona, Institut Escola del Treb"), QStringLiteral("Barcelona, Institut Esteve Terradas"),
                           QStringLiteral("Girona, Institut Montilivi")}));
}

TEST_F(BasicoLugares, LaCopiaPropiaDeLaLista2YSusNombresCortos) {
    LugaresBasico l;
    l.ElegirRegion(e, 13);
    ASSERT_EQ(l.Provincias().Cuenta(), 3);
    ASSERT_TRUE(l.ElegirProvincia(e, 3));  // "2H": the Henares corridor
    EXPECT_EQ(l.Elegida().fichero, 2);
    EXPECT_EQ(l.Elegida().letra, QLatin1Char('H'));
    // The basic level names "2H" towns by 17 characters; the other levels by 35.
    EXPECT_FALSE(l.Elegida().largos);
    EXPECT_TRUE(NombresLargos(2, QLatin1Char('H')));
    EXPECT_FALSE(NombresLargos(2, QLatin1Char('H'), true));
    for (const char* c : {"1J", "2G", "3G", "3E", "41", "45", "4A"})
        EXPECT_TRUE(NombresLargos(c[0] - '0', QLatin1Char(c[1]), true)) << c;
    EXPECT_FALSE(NombresLargos(1, QLatin1Char('4'), true));
    // A run of lines of one town is one town; the same name after another town
    // is a second entry.
    EXPECT_EQ(Nombres(l.Pueblos()), (QStringList{QStringLiteral("Alcalá de Henares"), QStringLiteral("Coslada"),
                                                 QStringLiteral("Alcalá de Henares")}));
    EXPECT_EQ(l.Pueblos()[2].linea, 6);
}

TEST_F(BasicoLugares, LaRejaListaTodaLaProvinciaDesdeElPuebloElegido) {
    LugaresBasico l;
    l.ElegirRegion(e, 13);
    ASSERT_TRUE(l.ElegirProvincia(e, 3));
    EXPECT_FALSE(l.HayListado());
    ASSERT_TRUE(l.ElegirPueblo(e, 2));  // Coslada
    const ListadoLugares& g = l.Listado();
    EXPECT_EQ(Textos(g), (QStringList{QStringLiteral("-Alcalá de HenaresIES Alonso de Avellaneda"),
                                      QStringLiteral("Servicios Administrativos"), QString(),
                                      QStringLiteral("-Alcalá de HenaresIES Complutense"),
                                      QStringLiteral("Servicios Administrativos"), QStringLiteral("Informática de Oficina"),
                                      QString(), QStringLiteral("-Coslada          IES Luis Braille"),
                                      QStringLiteral("Servicios Administrativos"), QString(),
                                      QStringLiteral("-Alcalá de HenaresIES Antonio Machado"),
                                      QStringLiteral("Servicios Administrativos"), QString()}));
    EXPECT_EQ(g.destino, 7);  // Coslada's heading
    EXPECT_EQ(g.filas[0].segunda.trimmed(), QStringLiteral("Público"));
    EXPECT_TRUE(g.filas[1].segunda.isEmpty());
    EXPECT_EQ(g.filas[1].titulo, 2);
    EXPECT_EQ(g.Mapa()[5], 3);
    EXPECT_FALSE(g.cortado);
    // Another town of the same list moves only the start.
    ASSERT_TRUE(l.ElegirPueblo(e, 3));
    EXPECT_EQ(l.Listado().destino, 10);
    EXPECT_EQ(Textos(l.Listado()), Textos(g));
}

TEST_F(BasicoLugares, UnaComunidadDeUnaProvinciaYLosPasosSinNadaQueHacer) {
    LugaresBasico l;
    // Nothing chosen yet: no province, no town.
    EXPECT_FALSE(l.ElegirProvincia(e, 1));
    EXPECT_FALSE(l.ElegirPueblo(e, 1));
    l.ElegirRegion(e, 6);
    ASSERT_EQ(l.Provincias().Cuenta(), 1);
    EXPECT_EQ(l.FilasProvincias(), QStringList{QStringLiteral("Cantabria")});
    for (int k : {0, -1, 2}) EXPECT_FALSE(l.ElegirProvincia(e, k)) << k;
    ASSERT_TRUE(l.ElegirProvincia(e, 1));
    EXPECT_EQ(l.Elegida().nombre, QStringLiteral("Cantabria"));
    EXPECT_EQ(Nombres(l.Pueblos()), (QStringList{QStringLiteral("Santander"), QStringLiteral("Torrelavega")}));
    // A province once open is not opened again; no row, or a row past the list, is no town.
    EXPECT_FALSE(l.ElegirProvincia(e, 1));
    for (int k : {0, -1, 3}) EXPECT_FALSE(l.ElegirPueblo(e, k)) << k;
    EXPECT_FALSE(l.HayListado());
    ASSERT_TRUE(l.ElegirPueblo(e, 2));
    // One province: Back does not go to a province list.
    EXPECT_FALSE(l.VolverAProvincias());

    LugaresBasico m;
    m.ElegirRegion(e, 13);
    EXPECT_FALSE(m.VolverAProvincias());  // no province open
    ASSERT_TRUE(m.ElegirProvincia(e, 1));
    ASSERT_TRUE(m.ElegirPueblo(e, 1));
    ASSERT_TRUE(m.VolverAProvincias());
    EXPECT_FALSE(m.ProvinciaElegida());
    EXPECT_FALSE(m.HayListado());
    EXPECT_TRUE(m.Pueblos().empty());
    // A province whose code names no locality file opens nothing.
    e.TablaProvincias[46] = QStringLiteral("9J");
    EXPECT_FALSE(m.ElegirProvincia(e, 1));
}

TEST_F(BasicoLugares, LosCentrosDeUnaRegionEnLaCopiaPropiaSinCabeceraDeProvinciaVacia) {
    // Title 3 is taught only at a Henares line: the region listing reads the own
    // copy, where it is an "H" line (province 3), not an "8" line (province 2).
    const ListadoLugares l = CentrosRegionBasico(e, 13, 3);
    EXPECT_EQ(Textos(l), (QStringList{QStringLiteral("- Corredor del Henares"),
                                      QStringLiteral("Alcalá de HenaresIES Complutense"), QString()}));
    EXPECT_EQ(l.filas[0].texto, QStringLiteral("- Corredor del Henares") + QString(7, QLatin1Char(' ')));
    // One province: no heading.
    EXPECT_EQ(Textos(CentrosRegionBasico(e, 6, 5)), (QStringList{QStringLiteral("Santander        IES Peñacastillo"), QString()}));
    // No place teaches it there; no such region.
    EXPECT_TRUE(CentrosRegionBasico(e, 6, 3).filas.empty());
    for (int r : {0, 20, -1}) EXPECT_TRUE(CentrosRegionBasico(e, r, 2).filas.empty()) << r;
}

TEST_F(BasicoLugares, ElInformeDeLugarSinNegritas) {
    LugaresBasico l;
    l.ElegirRegion(e, 6);
    ASSERT_TRUE(l.ElegirProvincia(e, 1));
    ASSERT_TRUE(l.ElegirPueblo(e, 1));
    e.NumNegrita = 3;
    const InformeFP r = PrepararInformeLugarBasico(e, QStringLiteral("Cantabria  "), l.Listado());
    EXPECT_EQ(e.ListaImpresion[0], QStringLiteral("T289: Cantabria - T263"));
    ASSERT_EQ(r.lineas, 6);
    EXPECT_FALSE(r.cortado);
    EXPECT_EQ(e.NumLineasImpresion, 6);
    EXPECT_EQ(e.NumNegrita, 0);
    // The place and its nine-character column side by side.
    EXPECT_EQ(e.ListaImpresion[1], QStringLiteral("-Santander        IES Peñacastillo").leftJustified(44) + QStringLiteral("Público  "));
    EXPECT_EQ(e.ListaImpresion[2], QStringLiteral("Agro-jardinería y Composiciones Florales").leftJustified(44));
    EXPECT_EQ(e.ListaImpresion[4].left(11), QStringLiteral("-Torrelaveg"));
}

TEST_F(BasicoLugares, LasCapacidadesCortanYLoDicen) {
    // 600 places of one province, each a town of its own with one title: 200
    // towns, and 1800 grid rows cut at 1500.
    QStringList lineas;
    for (int i = 1; i <= 600; ++i) lineas << QStringLiteral("4Pueblo %1 IES Uno").arg(i, 4, 10, QLatin1Char('0'));
    Lu(e.TablaLu1, e.NumLu1, lineas);
    for (int i = 1; i <= 600; ++i) Titulos(1, i, {2});
    LugaresBasico l;
    l.ElegirRegion(e, 6);
    ASSERT_TRUE(l.ElegirProvincia(e, 1));
    EXPECT_EQ(l.Pueblos().size(), 200u);
    EXPECT_TRUE(l.PueblosCortados());
    ASSERT_TRUE(l.ElegirPueblo(e, 200));
    EXPECT_EQ(l.Listado().filas.size(), 1500u);
    EXPECT_TRUE(l.Listado().cortado);
    EXPECT_EQ(l.Listado().destino, 199 * 3);
    const InformeFP r = PrepararInformeLugarBasico(e, QStringLiteral("Cantabria"), l.Listado());
    EXPECT_TRUE(r.cortado);
    EXPECT_EQ(r.lineas, 1500);
    EXPECT_EQ(e.ListaImpresion[1500], TextoCortado());

    // A title report whose centres outgrow the buffer ends with the same note.
    ListadoLugares centros;
    for (int i = 0; i < 1600; ++i) centros.filas.push_back({QStringLiteral("Centro %1").arg(i), QStringLiteral("Público"), 0, 1});
    const InformeFP t = PrepararInformeBasico(e, QStringLiteral("Servicios Administrativos"), 2, 6, centros);
    EXPECT_TRUE(t.cortado);
    EXPECT_EQ(t.lineas, 1500);
    EXPECT_EQ(e.ListaImpresion[1500], TextoCortado());
    EXPECT_EQ(e.NumLineasImpresion, 1500);
}

TEST_F(BasicoLugares, UnPuebloCortadoPorUnaLineaSinTitulosEsUnaSolaEntrada) {
    // Santander's second centre teaches no basic-level title: it is left out,
    // and Santander's other two centres still make one town.
    Lu(e.TablaLu1, e.NumLu1, {QStringLiteral("4Santander        IES Peñacastillo"),
                              QStringLiteral("4Santander        IES Santa Clara"),
                              QStringLiteral("4Santander        IES Alberto Pico"),
                              QStringLiteral("4Torrelavega      IES Besaya")});
    Titulos(1, 1, {2});
    Titulos(1, 2, {});
    Titulos(1, 3, {5});
    Titulos(1, 4, {2});
    LugaresBasico l;
    l.ElegirRegion(e, 6);
    ASSERT_TRUE(l.ElegirProvincia(e, 1));
    EXPECT_EQ(Nombres(l.Pueblos()), (QStringList{QStringLiteral("Santander"), QStringLiteral("Torrelavega")}));
    EXPECT_EQ(l.Pueblos()[0].linea, 1);
    EXPECT_EQ(l.Pueblos()[1].linea, 4);
    // Santander's grid lists both of its teaching centres.
    ASSERT_TRUE(l.ElegirPueblo(e, 1));
    EXPECT_EQ(l.Listado().destino, 0);
    const QStringList filas = Textos(l.Listado());
    EXPECT_TRUE(filas.contains(QStringLiteral("-Santander        IES Peñacastillo")));
    EXPECT_TRUE(filas.contains(QStringLiteral("-Santander        IES Alberto Pico")));
    EXPECT_FALSE(filas.contains(QStringLiteral("-Santander        IES Santa Clara")));
    ASSERT_TRUE(l.ElegirPueblo(e, 2));
    EXPECT_EQ(l.Listado().filas[static_cast<std::size_t>(l.Listado().destino)].texto.trimmed(),
              QStringLiteral("-Torrelavega      IES Besaya"));
}

TEST(MarcasZona, SeBorranDeLaPrimeraLinea8HastaAntesDeLaPrimeraD) {
    // Character 45 holds a mark on every line; the result keeps it only outside
    // the lines from the first "8" to the one before the first "D".
    struct Caso {
        QStringList primeras;  // the first character of each line
        QString conMarca;      // which lines keep their mark, one character a line
    } casos[] = {
        {{"J", "8", "H", "8", "D", "8"}, "J...D8"},
        {{"8", "D"}, ".D"},
        {{"D", "8", "J", "D"}, "D8JD"},  // the first "D" before the first "8": nothing
        {{"J", "8", "8"}, "J88"},        // no "D": nothing changes
        {{"J", "D", "K"}, "JDK"},        // no "8": nothing changes
        {{"8", "8", "D", "D"}, "..DD"},
    };
    for (const Caso& c : casos) {
        TablaLineas t;
        const int n = static_cast<int>(c.primeras.size());
        for (int i = 1; i <= n; ++i) {
            const QString principio = c.primeras[i - 1] + QStringLiteral("Lugar %1").arg(i);
            t.poner(i, RellenarLinea(RellenarLinea(principio, 44) + c.primeras[i - 1] + QStringLiteral("Público"), 60));
        }
        BorrarMarcasZona(t, n);
        QString quedan;
        for (int i = 1; i <= n; ++i) {
            quedan += t[i][44] == QLatin1Char(' ') ? QLatin1Char('.') : t[i][44];
            // Only character 45 changes.
            EXPECT_EQ(t[i].mid(45).trimmed(), QStringLiteral("Público")) << i;
            EXPECT_TRUE(t[i].startsWith(c.primeras[i - 1] + QStringLiteral("Lugar %1").arg(i))) << i;
        }
        EXPECT_EQ(quedan, c.conMarca) << c.primeras.join(QString()).toStdString();
    }
    // A count beyond the table stops at its end.
    TablaLineas t;
    t.poner(1, RellenarLinea(RellenarLinea(QStringLiteral("8Centro"), 44) + QStringLiteral("1"), 60));
    t.poner(2, RellenarLinea(QStringLiteral("DDistrito"), 60));
    BorrarMarcasZona(t, 5000);
    EXPECT_EQ(t[1][44], QLatin1Char(' '));
}
