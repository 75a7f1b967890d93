// The title search: the folding of keys and titles (the accent table, a letter
// outside it, a character cut at the end of the text) and the rows of its three
// stages, with their headings and the limits of the match table and the list.
#include "degrees/fixtura_grados.h"

#include "degrees/busqueda_datos.h"

#include <gtest/gtest.h>

namespace {

using pruebas_grados::ConDatos;

TEST(QuitarAcentos, EveryLetterOfTheTableFoldsToItsPlainLetter) {
    const QString acentos = QStringLiteral("ÀÁÇÈÉÌÍÏÑÒÓÚÜàáçèéìíïñòóúü");
    const QString llanas = QStringLiteral("AACEEIIINOOUUaaceeiiinoouu");
    ASSERT_EQ(acentos.size(), llanas.size());
    for (int i = 0; i < acentos.size(); ++i)
        EXPECT_EQ(QuitarAcentos(QString(acentos[i])), QString(llanas[i])) << i;
    // Small ì folds like capital Ì: a key typed either way finds the same titles.
    EXPECT_EQ(Plegar(QStringLiteral("Ì")), Plegar(QStringLiteral("ì")));
}

TEST(QuitarAcentos, OtherCharactersOfSeveralBytesAreDropped) {
    struct Caso {
        QString entrada, salida;
    };
    const Caso casos[] = {
        {QStringLiteral("Informática"), QStringLiteral("Informatica")},
        {QStringLiteral("Derechù"), QStringLiteral("Derech")},           // ù is not in the table
        {QStringLiteral("â€™x"), QStringLiteral("x")},                   // two and three bytes
        {QStringLiteral("a\U0001F600b"), QStringLiteral("ab")},           // four bytes
        {QStringLiteral("Grado en Física (2º)"), QStringLiteral("Grado en Fisica (2)")},
        {QString(), QString()},
    };
    for (const Caso& c : casos) EXPECT_EQ(QuitarAcentos(c.entrada), c.salida) << c.entrada.toStdString();
}

TEST(QuitarAcentos, ACharacterCutByTheEndOfTheTextIsDroppedWithoutReadingPastIt) {
    struct Caso {
        QByteArray entrada, salida;
    };
    const Caso casos[] = {
        {QByteArray("Bell\xC3"), QByteArray("Bell")},           // two-byte lead, no tail
        {QByteArray("ab\xE2\x82"), QByteArray("ab")},          // three bytes, one missing
        {QByteArray("x\xF0\x9F\x98"), QByteArray("x")},        // four bytes, one missing
        {QByteArray("\xFF"), QByteArray()},                    // a lead of seven bytes alone
        {QByteArray("Mar\xC3\xAD" "a\xC3"), QByteArray("Maria")},  // the whole í, then a cut one
    };
    for (const Caso& c : casos) {
        // The input is copied into a buffer of its exact length so that a read past
        // its end would be caught by the sanitisers, and would not find a nul.
        QByteArray exacto(c.entrada.constData(), c.entrada.size());
        EXPECT_EQ(QuitarAcentos(exacto), c.salida) << c.entrada.toHex().toStdString();
    }
}

TEST(Plegar, TrimsFoldsAndLowersTheText) {
    EXPECT_EQ(Plegar(QStringLiteral("   ÁRBOL Ñu   ")), QStringLiteral("arbol nu"));
    EXPECT_EQ(Plegar(QStringLiteral("BIOLOGÍA")), Plegar(QStringLiteral("biologia")));
    // The same result as the byte walk followed by lower case, on any text.
    for (const QString& t : {QStringLiteral(" Ingeniería Aeroespacial "), QStringLiteral("Çà ÈÌ ïÜ ù ß €"),
                             QStringLiteral("a\U0001F600B"), QStringLiteral("Grado en Física (2º) — ÑANDÚ")})
        EXPECT_EQ(Plegar(t), QuitarAcentos(t.trimmed()).toLower()) << t.toStdString();
}

class Busqueda : public ConDatos {
protected:
    void SetUp() override {
        ConDatos::SetUp();
        Muestra();
    }
    // The rows as "H:text" for a heading, "d:column1" for a degree.
    static QStringList Resumen(const ResultadoBusqueda& r) {
        QStringList s;
        for (const FilaLista& f : r.filas)
            s << (f.tipo == TipoFila::Cabecera ? QStringLiteral("H:") + f.texto
                                               : QString::number(f.item) + QLatin1Char(':') + f.columna1);
        return s;
    }
};

TEST_F(Busqueda, AGroupKeyListsTheWholeGroupAndNotItsDegreesAgain) {
    // "artes" is a group's name and also in the title "Bellas Artes" of that group.
    const ResultadoBusqueda r = BuscarTitulos(e, QStringLiteral("ARTES"));
    EXPECT_FALSE(r.vacia);
    EXPECT_EQ(Resumen(r), (QStringList{"H:Artes", "1:", "4:"}));
    EXPECT_EQ(r.filas[1].texto, Linea(1));  // the degree's line as stored
}

TEST_F(Busqueda, TitlesFollowUnderTheirHeadingAfterTheGroups) {
    // "ad" is in the group "Sociedad" and in the title "Humanidades" (no group).
    EXPECT_EQ(Resumen(BuscarTitulos(e, QStringLiteral("ad"))),
              (QStringList{"H:Sociedad", "3:+", "5:", "7:", "H:T571", "8:"}));
    // Only titles: the accent of the key does not matter.
    const QStringList titulos{"H:T571", "2:", "5:", "7:"};
    EXPECT_EQ(Resumen(BuscarTitulos(e, QStringLiteral("ía"))), titulos);
    EXPECT_EQ(Resumen(BuscarTitulos(e, QStringLiteral("IA"))), titulos);
    // A letter outside the table is lost from the key: the rest is searched.
    EXPECT_EQ(Resumen(BuscarTitulos(e, QStringLiteral(" Derechù "))), (QStringList{"H:T571", "3:+"}));
}

TEST_F(Busqueda, VariantTitlesOnlyWhenGroupsAndTitlesFindNothing) {
    e.TablaCarrenue.poner(2, RellenarLinea(QStringLiteral("Derecho y Relaciones Globales"), 60));
    e.NumCarrenue = 2;
    e.DistintosCarrera[3][0] = 2;
    e.DistintosCarrera[3][2] = 2;
    e.DistintosCarrera[7][0] = 1;
    e.DistintosCarrera[7][1] = 2;
    // Both variant lines hold "global": degree 3 is listed once per line.
    EXPECT_EQ(Resumen(BuscarTitulos(e, QStringLiteral("Global"))), (QStringList{"H:T571", "3:+", "3:+", "7:+"}));
    // "derecho" is a title: the variant titles are not searched.
    EXPECT_EQ(Resumen(BuscarTitulos(e, QStringLiteral("derecho"))), (QStringList{"H:T571", "3:+"}));
}

TEST_F(Busqueda, NothingFoundGivesTheSingleRowNoHayGrados) {
    for (const QString& clave : {QString(), QStringLiteral("   "), QStringLiteral("zzz"), QStringLiteral("ù")}) {
        const ResultadoBusqueda r = BuscarTitulos(e, clave);
        EXPECT_TRUE(r.vacia) << clave.toStdString();
        ASSERT_EQ(r.filas.size(), 1u);
        EXPECT_EQ(r.filas[0].texto, QStringLiteral("No hay grados"));
        EXPECT_EQ(r.filas[0].tipo, TipoFila::Cabecera);
        EXPECT_EQ(r.filas[0].item, 0);
    }
    // A group that matches but has no degree is dropped: nothing is left to show.
    EXPECT_FALSE(BuscarTitulos(e, QStringLiteral("vacío")).vacia);  // it has Biología
    e.DatGrados[2][2] = 0;
    EXPECT_TRUE(BuscarTitulos(e, QStringLiteral("vacío")).vacia);
}

TEST_F(Busqueda, MatchesStopAtTheTableAndRowsAtTheList) {
    // 360 groups named alike, one degree in each of the first 350: the list stops
    // at its 400 rows (200 headings and their degrees).
    e.NumCarreran = 0;
    QStringList grupos;
    for (int g = 1; g <= 360; ++g) grupos << QStringLiteral("Grupo %1").arg(g);
    Grupos(grupos);
    for (int d = 1; d <= 350; ++d) Grado(d, QStringLiteral("Grado %1").arg(d), 1, d);
    const ResultadoBusqueda r = BuscarTitulos(e, QStringLiteral("grupo"));
    ASSERT_EQ(r.filas.size(), 400u);
    EXPECT_EQ(r.filas[398].texto, QStringLiteral("Grupo 200"));
    EXPECT_EQ(r.filas[399].item, 200);
    // Only the first 350 matching groups are taken: a degree in group 355 is not found.
    for (int d = 1; d <= 350; ++d) e.DatGrados[d][2] = 0;
    e.DatGrados[1][2] = 355;
    EXPECT_TRUE(BuscarTitulos(e, QStringLiteral("grupo")).vacia);
    e.DatGrados[1][2] = 350;
    EXPECT_EQ(Resumen(BuscarTitulos(e, QStringLiteral("grupo"))), (QStringList{"H:Grupo 350", "1:"}));
}

}  // namespace
