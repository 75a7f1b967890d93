// Access requirements of a degree, the assessment of its cut-off marks at their
// boundaries, and the print buffer of the degree sheet with its bold lines.
#include "degrees/fixtura_grados.h"

#include "degrees/navegador_datos.h"

#include <gtest/gtest.h>

namespace {

using pruebas_grados::ConDatos;

// --- the assessment ----------------------------------------------------------------

TEST(EvaluarNotas, MeanAndFlagsAtTheirBoundaries) {
    struct Caso {
        std::vector<int> notas;
        int n;
        double media;
        bool alta, baja, asequible;
    };
    const std::vector<Caso> casos = {
        {{}, 0, 0, false, false, false},
        {{10, 10, 10}, 0, 0, false, false, false},         // no marks at all: no assessment
        {{11, 12}, 1, 12, false, true, false},             // 11 is dropped, 12 kept
        {{62, 58}, 2, 60, true, false, false},             // mean exactly 6.0 is high
        {{60, 60}, 2, 60, true, false, false},
        {{61, 58}, 2, 59.5, false, true, true},            // low; 61 > 60 and 2/2 above 5.0
        {{55, 50, 45, 61}, 4, 52.75, false, true, true},   // 50 does not count as above 5.0
        {{59, 48, 45, 40, 40, 40}, 6, 45.333333333333336, false, true, false},  // no mark above 6.0
        {{60, 40, 40, 40}, 4, 45, false, true, false},     // 60 is not above 6.0
        {{61, 40, 40, 40, 40}, 5, 44.2, false, true, false},  // 1/5 above 5.0 is not more than a fifth
        {{61, 40, 40, 40}, 4, 45.25, false, true, true},   // 1/4 is
        {{130, 10, 95}, 2, 112.5, true, false, false},     // a 10 between marks is left out
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::PrintToString(c.notas));
        const EvaluacionNotas r = EvaluarNotas(c.notas);
        EXPECT_EQ(r.n, c.n);
        EXPECT_DOUBLE_EQ(r.media, c.media);
        EXPECT_EQ(r.alta, c.alta);
        EXPECT_EQ(r.baja, c.baja);
        EXPECT_EQ(r.asequible, c.asequible);
    }
}

TEST(EvaluarNotas, KeepsAtMostAHundredMarks) {
    std::vector<int> notas(100, 70);
    notas.insert(notas.end(), 25, 20);  // beyond the table: ignored
    const EvaluacionNotas r = EvaluarNotas(notas);
    EXPECT_EQ(r.n, 100);
    EXPECT_DOUBLE_EQ(r.media, 70);
    EXPECT_TRUE(r.alta);
}

// --- the requirement lines ----------------------------------------------------------

class Requisitos : public ConDatos {
protected:
    void SetUp() override {
        ConDatos::SetUp();
        ASSERT_TRUE(Cargar());
        e.NumCarreran = 0;
        Grado(1, QStringLiteral("Fundamentos de la Arquitectura"), 4, 0);
        Ponderacion(1, {7, 50, 12, 3});
        Notas(1, {62, 58});
        Grado(2, QStringLiteral("Física"), 2, 0);
        Ponderacion(2, {21, 19, 0, 0});
        Notas(2, {55, 50, 45, 61});
        Grado(3, QStringLiteral("Historia"), 1, 0);
        Ponderacion(3, {0, -1, 0, 0});
        Notas(3, {10, 10});
        Grado(4, QStringLiteral("Sin rama"), 9, 0);
        Ponderacion(4, {50, 3, 0, 0});
    }
    void Ponderacion(int d, std::initializer_list<int> v) {
        int c = 11;
        for (int x : v) e.DatGrados[d][c++] = x;
    }
    void Notas(int d, std::initializer_list<int> notas) {
        e.NotasCarrera[d][0] = static_cast<std::uint8_t>(notas.size());
        int k = 1;
        for (int m : notas) e.NotasCarrera[d][k++] = static_cast<std::uint8_t>(m);
    }
    static QStringList Cierre() {
        return {QStringLiteral("T731"), QStringLiteral("T732"), QString(), QStringLiteral("- T717"),
                QStringLiteral("T711"), QStringLiteral("T712"), QStringLiteral("T713"), QStringLiteral("T714"),
                QStringLiteral("T715")};
    }
    static QStringList Cabeza() { return {QStringLiteral("-     T277"), QString(), QStringLiteral("T674")}; }
    static QStringList Rama(const QString& nombre) {
        return {QString(), QStringLiteral("T723"), QStringLiteral("T724"), nombre, QString(), QStringLiteral("-  T725"),
                QStringLiteral("T726")};
    }
};

TEST_F(Requisitos, LinesOfEachKindOfDegree) {
    struct Caso {
        int grado;
        QStringList lineas;  // the catalogue's lines; the screen adds the closing notes
    };
    const std::vector<Caso> casos = {
        // High mean shown with a point; subject 7 then "any subject" ends the list, so
        // 12 and 3 are not weighting and 7 is not recommended again.
        {1, Cabeza() + QStringList{QStringLiteral("T721 6.0")} + Rama(QStringLiteral("T518")) +
                QStringList{QStringLiteral("<  Materia 7"), QStringLiteral("    T55"), QString(), QStringLiteral("T727"),
                            QStringLiteral("<  Materia 19"), QStringLiteral("<  Materia 21"),
                            QStringLiteral("<  Materia 11"), QStringLiteral("<  Materia 9"), QString(),
                            QStringLiteral("T730")}},
        // Low and reachable; 21 and 19 weigh, so branch 2 recommends only 3 and 11.
        {2, Cabeza() + QStringList{QStringLiteral("T720"), QStringLiteral("T722")} + Rama(QStringLiteral("T516")) +
                QStringList{QStringLiteral("<  Materia 21"), QStringLiteral("<  Materia 19"), QString(),
                            QStringLiteral("T727"), QStringLiteral("<  Materia 3"), QStringLiteral("<  Materia 11"),
                            QString(), QStringLiteral("T730")}},
        // Only "no mark" marks: no assessment line; branch 1 recommends interface text 728.
        {3, Cabeza() + Rama(QStringLiteral("T515")) +
                QStringList{QString(), QStringLiteral("T727"), QStringLiteral("<  T728"), QString(),
                            QStringLiteral("T730")}},
        // A branch outside 1..5: no name and no recommended subject.
        {4, Cabeza() + Rama(QString()) +
                QStringList{QStringLiteral("    T55"), QString(), QStringLiteral("T727"), QString(),
                            QStringLiteral("T730")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grado);
        EXPECT_EQ(LineasRequisitos(e, c.grado, true), c.lineas);
        EXPECT_EQ(LineasRequisitos(e, c.grado, false), c.lineas + Cierre());
    }
    for (int fuera : {0, 5, -1, 351}) EXPECT_TRUE(LineasRequisitos(e, fuera, false).isEmpty()) << fuera;
}

TEST_F(Requisitos, CollectModeAppendsAfterAnEmptyLine) {
    e.TablaAuxiliar.poner(1, QStringLiteral("-                 T593"));
    e.TablaAuxiliar.poner(2, QStringLiteral("Not."));
    e.NumLineasImpresion = 2;
    const int cabecera = RecogerRequisitos(e, 3);
    EXPECT_EQ(cabecera, 4);
    EXPECT_EQ(e.TablaAuxiliar[3], QString());
    EXPECT_EQ(e.TablaAuxiliar[4], QStringLiteral("-     T277"));
    const QStringList lineas = LineasRequisitos(e, 3, false);
    EXPECT_EQ(e.NumLineasImpresion, 3 + lineas.size());
    EXPECT_EQ(e.TablaAuxiliar[e.NumLineasImpresion], QStringLiteral("T715"));
    // Degree 0: only the empty line.
    e.NumLineasImpresion = 2;
    EXPECT_EQ(RecogerRequisitos(e, 0), 0);
    EXPECT_EQ(e.NumLineasImpresion, 3);
}

// --- the sheet's print buffer -----------------------------------------------------------

TEST_F(Requisitos, PrintTitleTakesThePrefixBelowFiftyBytes) {
    struct Caso {
        QString nombre;
        QString titulo;
    };
    const QString a49(49, QLatin1Char('a')), a50(50, QLatin1Char('a'));
    const QString acentos = QStringLiteral("éé") + QString(46, QLatin1Char('a'));  // 48 characters, 50 bytes
    const std::vector<Caso> casos = {
        {a49, QStringLiteral("T522: ") + a49 + QString(5, QLatin1Char(' '))},  // cut to 60 bytes
        {a50, a50 + QString(10, QLatin1Char(' '))},                           // the line as stored
        {acentos, RellenarLinea(acentos, 60).left(58)},                      // 50 bytes: no prefix
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        Grado(5, c.nombre, 1, 0);
        EXPECT_EQ(TituloImpresionFicha(e, 5), c.titulo);
        EXPECT_LE(BytesUtf8(TituloImpresionFicha(e, 5)), 60);
    }
    EXPECT_EQ(TituloImpresionFicha(e, 0), QString());
}

TEST_F(Requisitos, SheetBufferWithItsFourBoldLines) {
    e.TablaAuxiliar.poner(0, QStringLiteral("T522: Historia"));
    const QStringList donde = {QStringLiteral("-                 T593"), QStringLiteral("Not."),
                               QStringLiteral("- Andalucía"), QStringLiteral("<Universidad de Granada       6,2")};
    for (int k = 1; k <= 4; ++k) e.TablaAuxiliar.poner(k, donde[k - 1]);
    e.NumLineasImpresion = 4;
    const int requisitos = RecogerRequisitos(e, 3);
    ASSERT_EQ(requisitos, 6);
    const int finRequisitos = e.NumLineasImpresion;
    const QString larga = QString(30, QLatin1Char('x')) + QStringLiteral("ñ") + QString(40, QLatin1Char('y'));
    ComponerImpresionFicha(e, requisitos, {QStringLiteral("Historia"), larga, QStringLiteral("Salidas: museos")});

    EXPECT_EQ(e.ListaImpresion[0], QStringLiteral("T522: Historia"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(e.ListaImpresion[k], donde[k - 1]);
    EXPECT_EQ(e.ListaImpresion[5], QString());
    EXPECT_EQ(e.ListaImpresion[6], QStringLiteral("-     T277"));
    const int perfil = finRequisitos + 1;
    EXPECT_EQ(e.ListaImpresion[perfil], QString(13, QLatin1Char(' ')) + QStringLiteral("T278"));
    EXPECT_EQ(e.ListaImpresion[perfil + 1], QStringLiteral("Historia"));
    // A profile line longer than 65 bytes is cut, never inside a letter.
    EXPECT_EQ(e.ListaImpresion[perfil + 2], larga.left(64));
    EXPECT_EQ(e.ListaImpresion[perfil + 3], QStringLiteral("Salidas: museos"));
    EXPECT_EQ(e.NumLineasImpresion, perfil + 3);
    // Bold: the marks heading, the requirements heading, the profile heading and title.
    ASSERT_EQ(e.NumNegrita, 4);
    EXPECT_EQ(e.LineasNegrita[1], 2);
    EXPECT_EQ(e.LineasNegrita[2], 6);
    EXPECT_EQ(e.LineasNegrita[3], perfil);
    EXPECT_EQ(e.LineasNegrita[4], perfil + 1);
    EXPECT_EQ(e.LineasNegrita[5], 0);
}

TEST_F(Requisitos, BoldLinesAreOnlyThoseThatExist) {
    // A degree without places (two heading lines), no requirements, no profile.
    e.TablaAuxiliar.poner(1, QStringLiteral("-                 T593"));
    e.TablaAuxiliar.poner(2, QStringLiteral("Not."));
    e.NumLineasImpresion = 2;
    for (int k = 1; k <= 10; ++k) e.LineasNegrita[k] = 99;  // what an earlier report left
    ComponerImpresionFicha(e, 0, {});
    EXPECT_EQ(e.NumLineasImpresion, 3);
    ASSERT_EQ(e.NumNegrita, 2);
    EXPECT_EQ(e.LineasNegrita[1], 2);
    EXPECT_EQ(e.LineasNegrita[2], 3);
    for (int k = 3; k <= 10; ++k) EXPECT_EQ(e.LineasNegrita[k], 0) << k;
    // A requirements heading beyond the lines collected is not listed.
    e.NumLineasImpresion = 2;
    ComponerImpresionFicha(e, 40, {});
    EXPECT_EQ(e.NumNegrita, 2);
}

}  // namespace
