// The degrees window's own loads and the rows of its degree browser: the branch
// list, the degree lists of each branch, the four tree groupings and the sort, on
// a small fixture folder whose degree tables the tests then set by hand.
#include "degrees/fixtura_grados.h"

#include "core/enlace.h"
#include "degrees/grados_datos.h"
#include "degrees/navegador_datos.h"
#include "platform/mensajes.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using pruebas_grados::ConDatos;

FilaLista Cab(const QString& t) { return FilaLista{t, QString(), TipoFila::Cabecera, 0}; }

std::vector<FilaLista> Filas(const Enlace& e, std::initializer_list<int> grados) {
    std::vector<FilaLista> r;
    for (int d : grados)
        r.push_back(FilaLista{e.TablaCarreran[d], TieneVariantes(e, d) ? QStringLiteral("+") : QString(),
                              TipoFila::Normal, d});
    return r;
}

// --- the window's own loads ------------------------------------------------------

TEST_F(ConDatos, LoadsSubjectsProfessionsActivitiesGroupsAndHeadings) {
    ASSERT_TRUE(Cargar());
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(e.NumMateriasP, 21);
    EXPECT_EQ(e.TablaMateriasP[21], QStringLiteral("Materia 21"));
    ASSERT_EQ(e.NumProfesiones, 2);
    EXPECT_EQ(e.TablaProfesiones[1].Codigo1, QStringLiteral("A001"));
    EXPECT_EQ(e.TablaProfesiones[1].Codigo2, QStringLiteral("    "));
    EXPECT_EQ(e.TablaProfesiones[2].Codigo2, QStringLiteral("A001"));
    EXPECT_EQ(e.TablaProfesiones[2].Nombre, RellenarLinea(QStringLiteral("Profesor"), 40));
    // "activida": the code split off, the name from column 6.
    EXPECT_EQ(e.CodigosActivida[1], QStringLiteral("A001"));
    EXPECT_EQ(e.TablaActivida[1], QStringLiteral("Investigar"));
    EXPECT_EQ(e.TablaActivida[2], QStringLiteral("Enseñar"));
    EXPECT_EQ(e.NumFamilias, 26);
    EXPECT_EQ(e.NumItinerar, 12);
    ASSERT_EQ(e.NumGruposFamilias, 9);
    EXPECT_EQ(e.GruposFamilias[4].Nombre, QStringLiteral("Grupo 4"));
    EXPECT_EQ(e.GruposFamilias[4].Familias[0], 1);
    EXPECT_EQ(e.GruposFamilias[4].Familias[1], 0);
    EXPECT_EQ(e.RamaCarrera[1], 1);
    EXPECT_EQ(e.RamaCarrera[2], 3);
    EXPECT_EQ(e.NombresRamas[1], QStringLiteral("T515"));
    EXPECT_EQ(e.NombresRamas[5], QStringLiteral("T519"));
    EXPECT_EQ(e.TablaCarreran[0], QStringLiteral("T48"));
    EXPECT_EQ(e.TablaFP[0], QStringLiteral("T294"));
    EXPECT_EQ(e.TablaReqFP[0], QStringLiteral("T277"));
}

TEST_F(ConDatos, ProfessionFieldsAreCutByCharactersNotBytes) {
    // Accented letters before the fixed columns must not shift the fields: the name
    // keeps its 40 characters and the phrase numbers stay out of it.
    c.escribir(c.enIdioma(QStringLiteral("profesio")),
               CarpetaPrueba::Lineas({QStringLiteral("SANI EDUC %1 12 34").arg(QStringLiteral("Técnico/a en óptica y audiología clínica"), -40),
                                      QStringLiteral("ARTE      Músico")}));
    ASSERT_TRUE(Cargar());
    EXPECT_EQ(e.TablaProfesiones[1].Codigo2, QStringLiteral("EDUC"));
    EXPECT_EQ(e.TablaProfesiones[1].Nombre, QStringLiteral("Técnico/a en óptica y audiología clínica"));
    // A short line still gives a 40-character name, blanks to the right.
    EXPECT_EQ(e.TablaProfesiones[2].Nombre, RellenarLinea(QStringLiteral("Músico"), 40));
    EXPECT_EQ(e.TablaProfesiones[2].Codigo2, QStringLiteral("    "));
}

TEST_F(ConDatos, BadDegreeFilesAreReportedByNameAndStopTheLoads) {
    struct Caso {
        const char* fichero;
        QByteArray contenido;  // empty: the file is removed
        const char* mensaje;
    };
    QStringList muchas;
    for (int i = 1; i <= 31; ++i) muchas << QStringLiteral("A%1 Actividad").arg(i, 3, 10, QLatin1Char('0'));
    QStringList familias;
    for (int f = 1; f <= 29; ++f) familias << QStringLiteral("1Familia");
    familias << QStringLiteral("01  00Grupo sin número");
    const std::vector<Caso> casos = {
        {"materiasp", {}, "Faltan ficheros ("},
        {"profesio", {}, "Faltan ficheros ("},
        {"activida", CarpetaPrueba::Lineas(muchas), "línea 31"},
        {"familias", CarpetaPrueba::Lineas(familias), "línea 30"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        CarpetaPrueba k;
        const QString nombre = k.enIdioma(QString::fromLatin1(caso.fichero));
        if (caso.contenido.isEmpty()) k.quitar(nombre);
        else k.escribir(nombre, caso.contenido);
        Enlace otro;
        Enlace::establecer(&otro);
        mensajes.textos.clear();
        otro.Inicializar(k.programa(), 1080);
        EXPECT_FALSE(CargarDatosGrados(otro));
        EXPECT_TRUE(otro.ErrorArranque);
        ASSERT_EQ(mensajes.textos.size(), 1) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(mensajes.textos[0].contains(QString::fromLatin1(caso.fichero)));
        EXPECT_TRUE(mensajes.textos[0].contains(QString::fromUtf8(caso.mensaje)));
        // The common tables are not read and the headings not written.
        EXPECT_EQ(otro.NumComunida, 0);
        EXPECT_NE(otro.TablaCarreran[0], QStringLiteral("T48"));
        Enlace::establecer(&e);
    }
}

TEST_F(ConDatos, ListFilesSwapTheirMarkersAndTrim) {
    const QString ruta = c.ruta(QStringLiteral("otras"));
    c.escribir(QStringLiteral("otras"), CarpetaPrueba::Lineas({QStringLiteral("<Centros de Madrid  "),
                                                               QStringLiteral("-Escuela Superior de Diseño"),
                                                               QStringLiteral("  -sangrada  "), QString()}));
    e.CargarListaMarcas(ruta, e.TablaListaMarcas, e.NumListaMarcas);
    ASSERT_EQ(e.NumListaMarcas, 4);
    EXPECT_EQ(e.TablaListaMarcas[1], QStringLiteral("-Centros de Madrid"));
    EXPECT_EQ(e.TablaListaMarcas[2], QStringLiteral("<Escuela Superior de Diseño"));
    EXPECT_EQ(e.TablaListaMarcas[3], QStringLiteral("-sangrada"));
    EXPECT_EQ(e.TablaListaMarcas[4], QString());
    EXPECT_TRUE(mensajes.textos.isEmpty());
    // A missing list file: a message, an empty list, and the window goes on.
    c.quitar(QStringLiteral("otras"));
    e.CargarListaMarcas(ruta, e.TablaListaMarcas, e.NumListaMarcas);
    EXPECT_EQ(e.NumListaMarcas, 0);
    EXPECT_EQ(e.TablaListaMarcas[1], QString());
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].contains(ruta));
    EXPECT_FALSE(e.ErrorArranque);
}

TEST(MapaFilas, RowsBeyondThoseBuiltOpenNothing) {
    Enlace::MapaFilas m;
    m.Asignar({5, 0, 7});
    EXPECT_EQ(m.Cuenta(), 3);
    EXPECT_EQ(m.Item(1), 5);
    EXPECT_EQ(m.Item(2), 0);
    EXPECT_EQ(m.Item(3), 7);
    // A shorter list clears what a longer one left.
    m.Asignar({9});
    EXPECT_EQ(m.Item(1), 9);
    EXPECT_EQ(m.Item(2), 0);
    EXPECT_EQ(m.Item(3), 0);
    for (int fila : {0, -1, 4, 1501, 100000}) EXPECT_EQ(m.Item(fila), 0) << fila;
    m.Limpiar();
    EXPECT_EQ(m.Item(1), 0);
    EXPECT_EQ(m.Cuenta(), 0);
}

// --- branch list and degree lists ----------------------------------------------------

TEST_F(ConDatos, BranchListIsTheFiveBranchesAndAllDegrees) {
    ASSERT_TRUE(Cargar());
    const std::vector<FilaLista> r = FilasRamas(e);
    ASSERT_EQ(r.size(), 6u);
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(r[b - 1].texto, QStringLiteral("T%1").arg(514 + b));
    EXPECT_EQ(r[5].texto, QStringLiteral("T523"));
    const int iconos[6] = {0, 5, 1, 4, 2, 3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(IconoRama(k), iconos[k]);
}

TEST_F(ConDatos, DegreeListsOfEachBranch) {
    ASSERT_TRUE(Cargar());
    Muestra();
    struct Caso {
        int rama;
        std::vector<FilaLista> filas;
    };
    auto concat = [](std::vector<std::vector<FilaLista>> partes) {
        std::vector<FilaLista> r;
        for (auto& p : partes) r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    const std::vector<Caso> casos = {
        // Branch 1: group 1 alone; degree 8 (group 0) is missing, groups 2 and 3 dropped.
        {1, concat({{Cab(QStringLiteral("Artes"))}, Filas(e, {1, 4})})},
        // Branch 2: flat, file order, group 0 included.
        {2, Filas(e, {2, 6})},
        // Branch 3: only group 2's branch-3 degrees, with the variant mark on 3.
        {3, concat({{Cab(QStringLiteral("Sociedad"))}, Filas(e, {3, 7})})},
        {4, {}},
        {5, Filas(e, {5})},
        // All: every degree with a group, under its group, whatever its branch.
        {6, concat({{Cab(QStringLiteral("Artes"))}, Filas(e, {1, 4}), {Cab(QStringLiteral("Sociedad"))},
                    Filas(e, {3, 5, 7}), {Cab(QStringLiteral("Vacío para la 1"))}, Filas(e, {2})})},
        {0, {}},
        {7, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.rama);
        EXPECT_EQ(FilasGrados(e, caso.rama), caso.filas);
    }
    EXPECT_EQ(FilasGrados(e, 3)[1].columna1, QStringLiteral("+"));
    EXPECT_EQ(FilasGrados(e, 3)[2].columna1, QString());
}

TEST_F(ConDatos, GroupedListStopsAtFourHundredRows) {
    ASSERT_TRUE(Cargar());
    e.NumCarreran = 0;
    QStringList grupos;
    for (int g = 1; g <= 100; ++g) grupos << QStringLiteral("Grupo %1").arg(g);
    Grupos(grupos);
    // 100 headings and 350 degrees: groups 1..50 hold four degrees, 51..100 three.
    for (int d = 1; d <= 350; ++d) Grado(d, QStringLiteral("Grado %1").arg(d), 1, (d - 1) % 100 + 1);
    const std::vector<FilaLista> r = FilasGrados(e, 1);
    ASSERT_EQ(r.size(), 400u);
    EXPECT_EQ(r[1].item, 1);
    EXPECT_EQ(r[4].item, 301);
    EXPECT_EQ(r[398], Cab(QStringLiteral("Grupo 88")));
    EXPECT_EQ(r[399].item, 88);
}

TEST_F(ConDatos, VariantHintListsEachVariantTitle) {
    ASSERT_TRUE(Cargar());
    Muestra();
    e.TablaCarrenue.poner(2, RellenarLinea(QStringLiteral("Derecho (Bilingüe)"), 60));
    e.DistintosCarrera[3][0] = 2;
    e.DistintosCarrera[3][2] = 2;
    EXPECT_EQ(PistaVariantes(e, 3),
              QStringLiteral("    T538\n-Grado en Derecho Global\n-Derecho (Bilingüe)\n"));
    EXPECT_EQ(PistaVariantes(e, 1), QString());
    EXPECT_EQ(PistaVariantes(e, 0), QString());
    EXPECT_EQ(PistaVariantes(e, 99), QString());
}

// --- trees ------------------------------------------------------------------------------

NodoArbol G(const QString& t) { return NodoArbol{t, 0, 0, kImagenGrupo}; }
NodoArbol D(const QString& t, int d, int nivel = 1) { return NodoArbol{t, nivel, d, kImagenGrado}; }

TEST_F(ConDatos, TreeByGroupCountsEachGroupsDegrees) {
    ASSERT_TRUE(Cargar());
    Muestra();
    const std::vector<NodoArbol> esperado = {
        G(QStringLiteral("Artes (2)")),    D(QStringLiteral("Bellas Artes"), 1), D(QStringLiteral("Diseño"), 4),
        G(QStringLiteral("Vacío para la 1 (1)")), D(QStringLiteral("Biología"), 2),
        G(QStringLiteral("Sociedad (3)")), D(QStringLiteral("Derecho"), 3),     D(QStringLiteral("Psicología"), 5),
        D(QStringLiteral("Economía"), 7),
        D(QStringLiteral("Física"), 6, 0), D(QStringLiteral("Humanidades"), 8, 0),
    };
    EXPECT_EQ(ArbolPorGrupos(e), esperado);
}

TEST_F(ConDatos, TreeByItineraryPutsTwelveUnderElevenAndRepeats) {
    ASSERT_TRUE(Cargar());
    Muestra();
    std::vector<NodoArbol> esperado;
    auto it = [&](int i) { esperado.push_back(G(e.TablaItinerar[i])); };
    it(1);
    esperado.push_back(D(QStringLiteral("Bellas Artes"), 1));
    esperado.push_back(D(QStringLiteral("Humanidades"), 8));  // its column 4
    it(2);
    esperado.push_back(D(QStringLiteral("Bellas Artes"), 1));
    it(3);
    esperado.push_back(D(QStringLiteral("Biología"), 2));  // columns 3 and 4 both hold 3: twice
    esperado.push_back(D(QStringLiteral("Biología"), 2));
    it(4);
    esperado.push_back(D(QStringLiteral("Psicología"), 5));
    it(5);
    esperado.push_back(D(QStringLiteral("Psicología"), 5));
    it(6);
    esperado.push_back(D(QStringLiteral("Física"), 6));
    it(7);
    esperado.push_back(D(QStringLiteral("Física"), 6));
    it(8);
    esperado.push_back(D(QStringLiteral("Economía"), 7));
    it(9);
    esperado.push_back(D(QStringLiteral("Economía"), 7));
    it(10);
    esperado.push_back(D(QStringLiteral("Humanidades"), 8));
    it(11);
    esperado.push_back(D(QStringLiteral("Derecho"), 3));  // 11 in column 3
    // itinerary 12 has no node: its degrees follow under 11
    esperado.push_back(D(QStringLiteral("Diseño"), 4));
    esperado.push_back(D(QStringLiteral("Derecho"), 3));
    esperado.push_back(D(QStringLiteral("Diseño"), 4));
    EXPECT_EQ(ArbolPorItinerario(e), esperado);
}

TEST_F(ConDatos, TreeByActivityFollowsTheProfessionsCodes) {
    ASSERT_TRUE(Cargar());
    Muestra();
    // Activity 1 (A001) names professions 1 and 2 (the second by its second
    // code), activity 2 (A002) only profession 2.
    const std::vector<NodoArbol> esperado = {
        G(QStringLiteral("Investigar")), D(QStringLiteral("Bellas Artes"), 1), D(QStringLiteral("Biología"), 2),
        D(QStringLiteral("Derecho"), 3),  // professions 2 and 1: listed once
        D(QStringLiteral("Economía"), 7),
        G(QStringLiteral("Enseñar")),    D(QStringLiteral("Biología"), 2), D(QStringLiteral("Derecho"), 3),
        D(QStringLiteral("Economía"), 7),
    };
    EXPECT_EQ(ArbolPorActividad(e), esperado);

    // Activities 23 and 24 get no node; an activity without degrees keeps its node.
    for (int a = 3; a <= 26; ++a) {
        e.TablaActivida.poner(a, QStringLiteral("Actividad %1").arg(a));
        e.CodigosActivida.poner(a, QStringLiteral("Z%1").arg(a, 3, 10, QLatin1Char('0')));
    }
    e.NumActivida = 26;
    const std::vector<NodoArbol> todo = ArbolPorActividad(e);
    QStringList grupos;
    for (const NodoArbol& n : todo)
        if (n.nivel == 0) grupos << n.texto;
    EXPECT_EQ(grupos.size(), 24);
    EXPECT_FALSE(grupos.contains(QStringLiteral("Actividad 23")));
    EXPECT_FALSE(grupos.contains(QStringLiteral("Actividad 24")));
    EXPECT_EQ(grupos.last(), QStringLiteral("Actividad 26"));
    EXPECT_EQ(todo.back(), G(QStringLiteral("Actividad 26")));
}

TEST_F(ConDatos, AlphabeticalTreeSortsOnlyOutsideCastilian) {
    ASSERT_TRUE(Cargar());
    e.NumCarreran = 0;
    Grado(1, QStringLiteral("Óptica"), 5, 0);
    Grado(2, QStringLiteral("Ingeniería Química"), 4, 0);
    Grado(3, QStringLiteral("zoología"), 2, 0);
    Grado(4, QStringLiteral("Ingeniería Civil"), 4, 0);
    Grado(5, QStringLiteral("Arte"), 1, 0);
    e.IdiomaNoCastellano = false;
    std::vector<int> orden;
    for (const NodoArbol& n : ArbolAlfabetico(e)) orden.push_back(n.item);
    EXPECT_EQ(orden, (std::vector<int>{1, 2, 3, 4, 5}));
    e.IdiomaNoCastellano = true;
    orden.clear();
    for (const NodoArbol& n : ArbolAlfabetico(e)) orden.push_back(n.item);
    // Capitals before small letters, an accented initial after every letter, and the
    // two names equal in their first 10 bytes in file order.
    EXPECT_EQ(orden, (std::vector<int>{5, 2, 4, 3, 1}));
    EXPECT_EQ(ArbolAlfabetico(e)[0], D(QStringLiteral("Arte"), 5, 0));
}

TEST(OrdenarPorNombre, StableBubbleSortOnTenBytes) {
    QStringList t = {QStringLiteral("bb"), QStringLiteral("b"), QStringLiteral("abcdefghijZ"),
                     QStringLiteral("abcdefghijA"), QStringLiteral("B")};
    std::vector<int> items = {1, 2, 3, 4, 5};
    OrdenarPorNombre(t, items);
    EXPECT_EQ(t, (QStringList{QStringLiteral("B"), QStringLiteral("abcdefghijZ"), QStringLiteral("abcdefghijA"),
                              QStringLiteral("b"), QStringLiteral("bb")}));
    EXPECT_EQ(items, (std::vector<int>{5, 3, 4, 2, 1}));
    QStringList vacia;
    std::vector<int> ninguno;
    OrdenarPorNombre(vacia, ninguno);
    EXPECT_TRUE(vacia.isEmpty());
}

TEST_F(ConDatos, DegreeNameOfTheTitlePanel) {
    ASSERT_TRUE(Cargar());
    EXPECT_EQ(NombreGrado(e, 1), QStringLiteral("Grado en Historia"));
    EXPECT_EQ(NombreGrado(e, 0), QStringLiteral("T48"));
    EXPECT_EQ(NombreGrado(e, 3), QStringLiteral("T48"));
}

}  // namespace
