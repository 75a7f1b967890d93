// The print buffers with their bold lines, the saved report's bytes and the file
// name proposed for it.
#include "fixtura_itinerarios.h"

TEST_F(PruebaItinerarios, ElBufferDeResultadosVaDesplazadoUnaLinea) {
    const QStringList lineas = {"uno", "", "tres"};
    const int n = PrepararImpresionResultados(*e, QStringLiteral("Ana Peña"), lineas).n;
    EXPECT_EQ(n, 4);
    EXPECT_EQ(e->ListaImpresion[0], QStringLiteral("Ana Peña"));
    EXPECT_EQ(e->ListaImpresion[1], QString());
    EXPECT_EQ(e->ListaImpresion[2], QStringLiteral("uno"));
    EXPECT_EQ(e->ListaImpresion[4], QStringLiteral("tres"));
    // The saved report of that buffer, byte for byte.
    EXPECT_EQ(TextoInforme(e->ListaImpresion, n), QByteArray("Ana Pe\xC3\xB1" "a\r\n\r\nuno\r\n\r\ntres\r\n"));
}

TEST_F(PruebaItinerarios, ElBufferDeTitulosNoTieneNegritas) {
    // A report printed earlier left its bold lines.
    const int viejas[] = {1, 2, 3};
    PonerNegritas(*e, viejas, 3);
    const int n = PrepararImpresionTitulos(*e, {"   Itinerario 5", "", "- T80", "Web"});
    EXPECT_EQ(n, 4);
    EXPECT_EQ(e->ListaImpresion[0], QStringLiteral("   Itinerario 5"));
    EXPECT_EQ(e->ListaImpresion[1], QStringLiteral("             T190"));
    EXPECT_EQ(e->ListaImpresion[2], QString());
    EXPECT_EQ(e->ListaImpresion[3], QStringLiteral("- T80"));
    EXPECT_EQ(e->ListaImpresion[4], QStringLiteral("Web"));
    EXPECT_EQ(e->NumNegrita, 0);
    EXPECT_FALSE(e->LineaEnNegrita(1));
    const int cuatro[] = {2, 11, 15, 30};
    PonerNegritas(*e, cuatro, 4);
    EXPECT_EQ(e->NumNegrita, 4);
    EXPECT_TRUE(e->LineaEnNegrita(30));
    EXPECT_FALSE(e->LineaEnNegrita(3));
}

TEST(Informe, NingunCorteParteUnaLetra) {
    TablaImpresion lista;
    // 40 two-byte letters: the 65-byte slot keeps 32 of them.
    lista.poner(0, QString(40, QChar(0x00F1)));
    lista.poner(1, QStringLiteral("€uro"));
    const QByteArray bytes = TextoInforme(lista, 1);
    EXPECT_EQ(bytes, QString(32, QChar(0x00F1)).toUtf8() + "\r\n" + QByteArray("\xE2\x82\xAC" "uro\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
    // The pupil's name: 45 bytes at most, trimmed, never half a letter.
    EXPECT_EQ(NombreEscrito(QString(30, QChar(0x00F1))), QString(22, QChar(0x00F1)));
    EXPECT_EQ(NombreEscrito(QStringLiteral("  Ana  ")), QStringLiteral("Ana"));
    EXPECT_EQ(NombreEscrito(QStringLiteral("    ")), QString());
    EXPECT_EQ(NombreEscrito(QString()), QString());
}

TEST(Informe, ElNombreDeFicheroPropuesto) {
    const std::pair<const char*, const char*> casos[] = {
        {"Ana", "Ana.TXT"},
        {"  Ana López  ", "Ana López.TXT"},
        {"ana.txt", "ana.txt"},
        {"Ana.", "Ana.TXT"},
        {"../../etc/passwd", "etcpasswd.TXT"},
        {"C:\\Users\\ana", "CUsersana.TXT"},
        {"a*b?c<d>e|f\"g:", "abcdefg.TXT"},
        {"/tmp/x", "tmpx.TXT"},
        {"línea\tdos", "líneados.TXT"},
        {"   ", ""},
        {"//..", ""},
        {"", ""},
    };
    for (const auto& [nombre, propuesto] : casos) {
        SCOPED_TRACE(nombre);
        const QString r = NombreFicheroPropuesto(QString::fromUtf8(nombre));
        EXPECT_EQ(r, QString::fromUtf8(propuesto));
        EXPECT_FALSE(r.contains(QLatin1Char('/')) || r.contains(QLatin1Char('\\')));
    }
}
