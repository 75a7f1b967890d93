// The intermediate-level interests questionnaire's logic on a small fixture: the
// areas rows and icons, what a selection chooses, the statements of the chosen
// areas (first areas, then second areas; area 10 as digit 0), the titles the
// ticked statements lead to, and the running report with its bold lines and its
// cut at the print buffer's capacity.
#include "fixtura_nivel.h"

#include "core/principal_datos.h"
#include "vocational/cuestionario_gm_datos.h"
#include "vocational/informes_fp_datos.h"

#include <set>

using pruebas_nivel::ConNivel;

namespace {

class CuestionarioGM : public ConNivel {
protected:
    void SetUp() override {
        ConNivel::SetUp();
        for (int k = 1; k <= 10; ++k) e.AreasGM.poner(k, RellenarLinea(QStringLiteral("Área %1").arg(k), 75));
        e.AreasGM.poner(11, RellenarLinea(QStringLiteral("Buscar por lugar"), 75));
        // Statement lines: first area digit, second area digit, text.
        Enunciados({QStringLiteral("10Metales"), QStringLiteral("21Plantas y máquinas"), QStringLiteral("00Cerámica"),
                    QStringLiteral("30Oficina"), QStringLiteral("12Motores del campo")});
        Lista(Nivel::Medio, {QStringLiteral("-Fabricación"), QStringLiteral("Mecanizado"), QStringLiteral("Soldadura"),
                             QStringLiteral("-Agraria"), QStringLiteral("Jardinería"), QStringLiteral("-Cerámica"),
                             QStringLiteral("Alfarería")});
        for (int t = 1; t <= 7; ++t) e.DatFPM[t].limpiar();
        // Mecanizado <- 1, 5; Soldadura <- 1; Jardinería <- 2; Alfarería <- 3.
        Enlaces(2, 1, 5, 0);
        Enlaces(3, 0, 0, 1);
        Enlaces(5, 2, 0, 0);
        Enlaces(7, 0, 3, 0);
    }
    void Enunciados(const QStringList& lineas) {
        for (int s = 1; s <= lineas.size(); ++s) {
            const QString& l = lineas[s - 1];
            e.TablaCuesGM.poner(s, RellenarLinea(l, 75));
            e.AreaEnunciadoGM[s] = l[0].digitValue();
            e.AreaEnunciadoGM2[s] = l[1].digitValue();
        }
        e.NumCuesGM = static_cast<int>(lineas.size());
    }
    void Enlaces(int titulo, int a, int b, int c3) {
        e.DatFPM[titulo][5] = a;
        e.DatFPM[titulo][6] = b;
        e.DatFPM[titulo][7] = c3;
    }
    QStringList Buffer(const TablaImpresion& l, int desde, int hasta) const {
        QStringList r;
        for (int i = desde; i <= hasta; ++i) r << l[i];
        return r;
    }
    std::vector<int> Negritas() const {
        std::vector<int> r;
        for (int k = 1; k <= e.NumNegrita; ++k) r.push_back(e.LineasNegrita[k]);
        return r;
    }
};

TEST_F(CuestionarioGM, LasFilasDeAreasSonLasOnceLineasSinBlancos) {
    const QStringList f = FilasAreasGM(e);
    ASSERT_EQ(f.size(), 11);
    EXPECT_EQ(f[0], QStringLiteral("Área 1"));
    EXPECT_EQ(f[9], QStringLiteral("Área 10"));
    EXPECT_EQ(f[10], QStringLiteral("Buscar por lugar"));
    e.AreasGM.poner(11, QString());
    EXPECT_EQ(FilasAreasGM(e).value(10), QString());
}

TEST_F(CuestionarioGM, CadaAreaMuestraElIconoDeSuFamilia) {
    // Machines, plants, office, commerce, computing, hospitality, health,
    // laboratory, vehicles, arts.
    const int familias[10] = {10, 3, 2, 6, 16, 11, 21, 20, 25, 5};
    std::set<int> vistos;
    for (int fila = 0; fila < 10; ++fila) {
        const int icono = IconoAreaGM(fila);
        ASSERT_GE(icono, 0) << fila;
        ASSERT_LT(icono, kNumIconosFamilia) << fila;
        EXPECT_EQ(FamiliaDeIcono(icono), familias[fila]) << "row " << fila;
        vistos.insert(icono);
    }
    EXPECT_EQ(vistos.size(), 10u);
    // The search by place draws a place mark of its own.
    for (int fuera : {10, -1, 11, 1100}) EXPECT_EQ(IconoAreaGM(fuera), -1) << fuera;
    // Looking icons up leaves the index the family icon table remembers alone.
    ReiniciarIconoFamilia();
    (void)IconoAreaGM(3);
    EXPECT_EQ(IconoFamilia(0), 0);
}

TEST_F(CuestionarioGM, LaSeleccionEligeAreasDigitosOLaBusquedaPorLugar) {
    struct Caso {
        std::vector<int> filas;
        bool porLugar;
        std::vector<int> digitos;
    } casos[] = {
        {{}, false, {}},
        {{3}, false, {3}},
        {{10, 1}, false, {1, 0}},        // list order; row 10 is digit 0
        {{2, 11}, true, {2}},            // row 11 with areas: the search by place
        {{11}, true, {}},
    };
    for (const Caso& c : casos) {
        std::vector<bool> sel(12, false);
        for (int f : c.filas) sel[static_cast<std::size_t>(f)] = true;
        const EleccionAreasGM el = ElegirAreasGM(sel);
        EXPECT_EQ(el.porLugar, c.porLugar) << c.filas.size();
        EXPECT_EQ(el.digitos, c.digitos) << c.filas.size();
        EXPECT_EQ(el.Vacia(), !c.porLugar && c.digitos.empty());
    }
    // A selection shorter than the list, or empty, chooses nothing beyond it.
    EXPECT_TRUE(ElegirAreasGM({}).Vacia());
    EXPECT_EQ(ElegirAreasGM({false, true}).digitos, std::vector<int>{1});
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(FilaDeDigitoGM(d), d == 0 ? 10 : d);
    EXPECT_EQ(FilaDeDigitoGM(-1), 0);
    EXPECT_EQ(FilaDeDigitoGM(10), 0);
}

TEST_F(CuestionarioGM, LosEnunciadosVanPrimeroPorSuPrimeraAreaYLuegoPorLaSegunda) {
    struct Caso {
        std::vector<int> digitos;
        std::vector<int> enunciados;
    } casos[] = {
        {{}, {}},
        {{1}, {1, 5, 2}},        // first areas 1, then the second area of statement 2
        {{1, 2}, {1, 2, 5, 2, 5}},  // both areas chosen: offered twice, by each area
        {{2, 1}, {1, 2, 5, 2, 5}},  // the same in either order of the areas
        {{2}, {2, 5}},           // statement 5 through its second area
        {{0}, {3}},              // area 10 never matches a second digit 0
        {{4}, {}},               // an area with no statements
        {{3, 0}, {3, 4}},
    };
    for (const Caso& c : casos) {
        const EnunciadosGM r = EnunciadosDeAreas(e, c.digitos);
        EXPECT_EQ(r.enunciados, c.enunciados) << c.digitos.size();
        ASSERT_EQ(r.textos.size(), static_cast<qsizetype>(r.enunciados.size()));
        for (std::size_t k = 0; k < r.enunciados.size(); ++k)
            EXPECT_EQ(r.textos[static_cast<qsizetype>(k)], TextoEnunciadoGM(e, r.enunciados[k]));
    }
    EXPECT_EQ(TextoEnunciadoGM(e, 2), QStringLiteral("Plantas y máquinas"));
    for (int fuera : {0, -1, 6, 101}) EXPECT_EQ(TextoEnunciadoGM(e, fuera), QString()) << fuera;
}

TEST_F(CuestionarioGM, ElTextoOfrecidoEsDeSetentaCaracteres) {
    Enunciados({QStringLiteral("10") + QString(80, QLatin1Char('a')), QStringLiteral("20") + QString(71, QLatin1Char('b'))});
    EXPECT_EQ(TextoEnunciadoGM(e, 1), QString(70, QLatin1Char('a')));
    EXPECT_EQ(TextoEnunciadoGM(e, 2), QString(70, QLatin1Char('b')));
}

TEST_F(CuestionarioGM, LosTitulosSeListanUnaVezEnElOrdenDeLosEnunciados) {
    struct Caso {
        std::vector<int> enunciados;
        std::vector<int> titulos;
    } casos[] = {
        {{1}, {2, 3}},
        {{5, 1}, {2, 3}},          // Mecanizado first through statement 5, once
        {{3, 2}, {7, 5}},          // statement order, then list order
        {{4}, {}},                 // a statement that leads to no title
        {{}, {}},
        {{0, -3, 6, 1000}, {}},    // no statement numbers
        {{1, 1}, {2, 3}},          // a statement offered twice and ticked twice
    };
    for (const Caso& c : casos) EXPECT_EQ(TitulosDeEnunciados(e, c.enunciados), c.titulos) << c.enunciados.size();
    // Only the lines of the list (up to NumFP2) are looked at.
    e.NumFP2 = 3;
    EXPECT_EQ(TitulosDeEnunciados(e, {3}), std::vector<int>{});
}

TEST_F(CuestionarioGM, ElInformeRecogeElCaminoYSusCuatroNegritas) {
    InformeCuestionarioGM inf;
    EXPECT_TRUE(inf.Vacio());
    inf.Empezar(e, {QStringLiteral("Área 1"), QStringLiteral("Área 2")});
    inf.AnadirTitulos(e, {QStringLiteral("Metales")}, {QStringLiteral("Mecanizado"), QStringLiteral("Soldadura")});
    FilaRejaLugar lugar;
    lugar.texto = QStringLiteral("IES Uno").leftJustified(50, QLatin1Char(' '));
    lugar.segunda = QStringLiteral("Público");
    inf.AnadirLugares(e, QStringLiteral("Mecanizado"), {lugar});
    const QStringList esperado{QStringLiteral("T594"), QString(), QStringLiteral("Área 1"), QStringLiteral("Área 2"),
                               QString(), QStringLiteral("T595"), QString(), QStringLiteral("Metales"), QString(),
                               QStringLiteral("T190"), QStringLiteral("Mecanizado"), QStringLiteral("Soldadura"),
                               QString(), QStringLiteral("T592"), QStringLiteral("Mecanizado"), QString(),
                               QStringLiteral("T593:"), QString(),
                               QStringLiteral("IES Uno").leftJustified(44, QLatin1Char(' ')) + QStringLiteral("Público")};
    EXPECT_EQ(inf.Lineas(), esperado);
    EXPECT_EQ(inf.Negritas(), (std::array<int, 4>{1, 6, 10, 14}));

    // Back to the statements and forward again: the sections come a second time
    // and the bold lines follow the last ones.
    inf.AnadirTitulos(e, {QStringLiteral("Plantas")}, {});
    EXPECT_EQ(inf.Lineas().size(), esperado.size() + 6);
    EXPECT_EQ(inf.Lineas().mid(esperado.size()), (QStringList{QString(), QStringLiteral("T595"), QString(),
                                                              QStringLiteral("Plantas"), QString(), QStringLiteral("T190")}));
    EXPECT_EQ(inf.Negritas(), (std::array<int, 4>{1, 21, 25, 14}));

    // New areas start it anew.
    inf.Empezar(e, {QStringLiteral("Área 3")});
    EXPECT_EQ(inf.Lineas(), (QStringList{QStringLiteral("T594"), QString(), QStringLiteral("Área 3")}));
    EXPECT_EQ(inf.Negritas(), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(CuestionarioGM, ElInformeSeVuelcaConElNombreYSoloSusNegritas) {
    InformeCuestionarioGM inf;
    inf.Empezar(e, {QStringLiteral("Área 1")});
    inf.AnadirTitulos(e, {QStringLiteral("Metales")}, {QStringLiteral("Mecanizado")});
    TablaImpresion lista;
    lista.poner(9, QStringLiteral("de antes"));
    e.NumNegrita = 7;
    const int n = inf.Volcar(e, lista, QStringLiteral("Ana"));
    EXPECT_EQ(n, 10);
    EXPECT_EQ(lista[0], QStringLiteral("Ana"));
    EXPECT_EQ(Buffer(lista, 1, 10), inf.Lineas());
    // No region listed yet: three bold lines.
    EXPECT_EQ(Negritas(), (std::vector<int>{1, 5, 9}));
}

TEST_F(CuestionarioGM, UnInformeMasLargoQueElBufferSeCortaYLoDice) {
    InformeCuestionarioGM inf;
    QStringList muchas;
    for (int k = 0; k < 1600; ++k) muchas << QStringLiteral("Área %1").arg(k);
    inf.Empezar(e, muchas);
    inf.AnadirTitulos(e, {QStringLiteral("Metales")}, {QStringLiteral("Mecanizado")});
    TablaImpresion lista;
    const int n = inf.Volcar(e, lista, QStringLiteral("Ana"));
    EXPECT_EQ(n, TablaImpresion::hasta);
    EXPECT_EQ(lista[n], TextoCortado());
    EXPECT_EQ(lista[n - 1], QStringLiteral("Área 1496"));
    // The headings the cut left out print nothing bold.
    EXPECT_EQ(Negritas(), std::vector<int>{1});
}

}  // namespace
