// The catalogue's logic on small fixtures: family codes, the five lists of a
// family (notes that open nothing, the basic-level titles up to the next heading
// or the end, a list with fewer headings than families), the details of each kind
// of entry and the printed catalogue.
#include "fixtura_nivel.h"

#include "vocational/catU_datos.h"
#include "vocational/certifiU_datos.h"
#include "vocational/inipro_datos.h"

using pruebas_nivel::ConNivel;

namespace {

class Catalogo : public ConNivel {
protected:
    void SetUp() override {
        ConNivel::SetUp();
        // Families 1 ("1"), 5 ("5"), 16 ("G"), 20 ("K"), 26 ("Q").
        for (int f = 1; f <= 26; ++f) {
            const QChar c = f <= 9 ? QChar(u'0' + f) : QChar(u'A' + f - 10);
            e.TablaFamilias.poner(f, QString(c) + QStringLiteral("Familia %1").arg(f));
        }
        e.NumFamilias = 26;
        // Degrees: 1 and 3 of family 16, 2 of family 20.
        Lineas(e.TablaCarreran, {QStringLiteral("Ingeniería Informática"), QStringLiteral("Química"),
                                 QStringLiteral("Matemáticas e Informática")});
        e.NumCarreran = 3;
        for (int d = 1; d <= 3; ++d) e.DatGrados[d].limpiar();
        e.DatGrados[1][9] = 16;
        e.DatGrados[2][9] = 20;
        e.DatGrados[3][9] = 16;
        // Higher level: a heading, then titles of families 16 and 1.
        Lineas(e.TablaFP, {QStringLiteral("-Informática"), QStringLiteral("Desarrollo de aplicaciones web"),
                           QStringLiteral("Acondicionamiento físico"), QStringLiteral("Administración de sistemas")});
        e.NumFP = 4;
        for (int t = 1; t <= 4; ++t) e.DatFPS[t].limpiar();
        e.DatFPS[2][24] = 16;
        e.DatFPS[3][24] = 1;
        e.DatFPS[4][24] = 16;
        e.DatFPS[2][5] = 2;
        e.DatFPS[2][6] = 1;
        e.LineaLomceFP = 3;  // title 2 lies before it, title 4 after
        Lineas(e.TablaReqFP, {QStringLiteral("Bachillerato"), QStringLiteral("Prueba de acceso")});
        e.NumReqFP = 2;
        Bloque(e.AsignaFP, 2, {QStringLiteral("Programador web"), QStringLiteral("Desarrollador"), QString(),
                               QString(), QStringLiteral("Analista")});
        // Intermediate level: family 5 and 16.
        Lineas(e.TablaFP2, {QStringLiteral("Sistemas microinformáticos"), QStringLiteral("Alfarería"),
                            QStringLiteral("Asistencia al producto gráfico")});
        e.NumFP2 = 3;
        for (int t = 1; t <= 3; ++t) e.DatFPM[t].limpiar();
        e.DatFPM[1][4] = 16;
        e.DatFPM[2][4] = 5;
        e.DatFPM[3][4] = 16;
        e.LineaLomceFP2 = 2;
        e.LineaExclamFP2 = 3;
        Bloque(e.AsignaGM, 1, {QStringLiteral("Técnico de redes")});
        Bloque(e.AsignaGM, 2, {QStringLiteral("Alfarero")});
        Informa({QStringLiteral("13ESO"), QStringLiteral("22ESO o prueba"), QStringLiteral("23Título de Básico"),
                 QStringLiteral("18Nota anterior"), QStringLiteral(" 8Edad de 15 a 17 años")});
        // Basic level: headings of families 1, 2 and 3 only (three headings).
        Lineas(e.TablaFPBA, {QStringLiteral("-Actividades"), QStringLiteral("Acceso deportivo"),
                             QStringLiteral("-Administración"), QStringLiteral("Servicios administrativos"),
                             QStringLiteral("Informática de oficina"), QStringLiteral("-Agraria"),
                             QStringLiteral("Agro-jardinería"), QStringLiteral("Aprovechamientos forestales")});
        e.NumFPBA = 8;
        Bloque(e.AsignaBA, 4, {QStringLiteral("Auxiliar administrativo"), QStringLiteral("     "),
                               QStringLiteral("Grabador de datos")});
        // Certificates of "G" and "K", and "1".
        e.TablaCertifica.poner(1, QStringLiteral("G-Informática"));
        e.TablaCertifica.poner(2, QStringLiteral("GSistemas microinformáticos"));
        e.TablaCertifica.poner(3, QStringLiteral("K-Química"));
        e.TablaCertifica.poner(4, QStringLiteral("KEnsayos físicos"));
        e.TablaCertifica.poner(5, QStringLiteral("GConfección de páginas web"));
        e.NumCertifica = 5;
        e.TablaCertificah.poner(2, QStringLiteral("A C600 Montar, instalar y reparar ordenadores"));
        e.TablaCertificah.poner(4, QStringLiteral("B  690 Nivel 3. Ensayos de materiales"));
        e.TablaCertificah.poner(5, QStringLiteral("   560 Exactamente treinta bytes.."));
        e.NumCertificah = 5;
        e.LeyendaCertificados.poner(1, QStringLiteral("AGraduado en ESO"));
        e.LeyendaCertificados.poner(2, QStringLiteral("BBachiller"));
        e.LeyendaCertificados.poner(3, QStringLiteral("CCertificado nivel 2"));
        cabeceras = CabecerasBasico(e);
    }
    static void Lineas(TablaLineas& t, const QStringList& l) {
        for (int i = 1; i <= l.size(); ++i) t.poner(i, RellenarLinea(l[i - 1], 60));
    }
    static QStringList Textos(const std::vector<EntradaCatalogo>& l) {
        QStringList r;
        for (const auto& en : l) r << en.texto;
        return r;
    }
    static std::vector<int> Items(const std::vector<EntradaCatalogo>& l) {
        std::vector<int> r;
        for (const auto& en : l) r.push_back(en.item);
        return r;
    }
    static const std::vector<EntradaCatalogo>& L(const ListasCatalogo& l, ListaCatalogo k) {
        return l[static_cast<std::size_t>(k)];
    }
    std::vector<int> cabeceras;
};

}  // namespace

TEST_F(Catalogo, CodigosDeFamilia) {
    const std::pair<char16_t, int> casos[] = {{u'1', 1}, {u'7', 7}, {u'9', 9}, {u'A', 10}, {u'K', 20}, {u'Q', 26},
                                              {u'R', 0}, {u'0', 0}, {u' ', 0}, {u'a', 0}, {u'-', 0}};
    for (const auto& [c, n] : casos) EXPECT_EQ(CodigoFamilia(QChar(c)), n) << char(c);
}

TEST_F(Catalogo, LasCincoListasDeUnaFamiliaConTodoYDeOtraSinBasico) {
    EXPECT_EQ(cabeceras, (std::vector<int>{1, 3, 6}));
    // Family "G" (16): degrees, both vocational levels and certificates, but
    // "fpba" has no heading of its own: no basic-level titles.
    const ListasCatalogo g = ListasDeFamilia(e, QChar(u'G'), cabeceras);
    EXPECT_EQ(Textos(L(g, ListaCatalogo::Grados)),
              (QStringList{QStringLiteral("Ingeniería Informática"), QStringLiteral("Matemáticas e Informática")}));
    EXPECT_EQ(Items(L(g, ListaCatalogo::Grados)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Items(L(g, ListaCatalogo::Superior)), (std::vector<int>{2, 4}));
    EXPECT_EQ(Items(L(g, ListaCatalogo::Medio)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(L(g, ListaCatalogo::Basico).empty());
    EXPECT_EQ(Textos(L(g, ListaCatalogo::Certificados)),
              (QStringList{QStringLiteral("Sistemas microinformáticos"), QStringLiteral("Confección de páginas web")}));
    EXPECT_EQ(Items(L(g, ListaCatalogo::Certificados)), (std::vector<int>{2, 5}));

    // Family "2": its basic titles up to the next heading.
    const ListasCatalogo dos = ListasDeFamilia(e, QChar(u'2'), cabeceras);
    EXPECT_EQ(Items(L(dos, ListaCatalogo::Basico)), (std::vector<int>{4, 5}));
    // The last heading's family lists every line to the end of the list.
    const ListasCatalogo tres = ListasDeFamilia(e, QChar(u'3'), cabeceras);
    EXPECT_EQ(Textos(L(tres, ListaCatalogo::Basico)),
              (QStringList{QStringLiteral("Agro-jardinería"), QStringLiteral("Aprovechamientos forestales")}));
    // "K" (20) from its code; a code of no family gives nothing at all.
    EXPECT_EQ(Items(L(ListasDeFamilia(e, QChar(u'K'), cabeceras), ListaCatalogo::Grados)), std::vector<int>{2});
    for (const auto& l : ListasDeFamilia(e, QChar(u'Z'), cabeceras)) EXPECT_TRUE(l.empty());
}

TEST_F(Catalogo, LasNotasDeDosFamiliasVanEnSuFilaYNoAbrenNada) {
    // Family "1": its real higher title first, then the note, mapped to nothing.
    const ListasCatalogo uno = ListasDeFamilia(e, QChar(u'1'), cabeceras);
    EXPECT_EQ(Textos(L(uno, ListaCatalogo::Superior)), (QStringList{QStringLiteral("Acondicionamiento físico"), QStringLiteral("T181")}));
    EXPECT_EQ(Items(L(uno, ListaCatalogo::Superior)), (std::vector<int>{3, 0}));
    EXPECT_EQ(Items(L(uno, ListaCatalogo::Medio)), std::vector<int>{0});
    EXPECT_EQ(Textos(L(uno, ListaCatalogo::Basico)), QStringList{QStringLiteral("Acceso deportivo")});
    // Family "5": a real intermediate title beside its note.
    const ListasCatalogo cinco = ListasDeFamilia(e, QChar(u'5'), cabeceras);
    EXPECT_EQ(Textos(L(cinco, ListaCatalogo::Medio)), (QStringList{QStringLiteral("Alfarería"), QStringLiteral("T177")}));
    EXPECT_EQ(Items(L(cinco, ListaCatalogo::Medio)), (std::vector<int>{2, 0}));
    EXPECT_EQ(Items(L(cinco, ListaCatalogo::Superior)), std::vector<int>{0});
    // The real title opens its details; the note opens nothing.
    EXPECT_FALSE(DetallesEntrada(e, ListaCatalogo::Medio, 2, 5).isEmpty());
    EXPECT_TRUE(DetallesEntrada(e, ListaCatalogo::Medio, 0, 5).isEmpty());
    EXPECT_TRUE(DetallesEntrada(e, ListaCatalogo::Superior, 0, 1).isEmpty());
}

TEST_F(Catalogo, DetallesDeCadaClaseDeEntrada) {
    // A higher title before the LOMCE line: its requirements, the note, its professions.
    EXPECT_EQ(DetallesEntrada(e, ListaCatalogo::Superior, 2, 16),
              (QStringList{QStringLiteral(" T277"), QStringLiteral("Prueba de acceso"), QStringLiteral("Bachillerato"), QString(),
                           QStringLiteral("      **  T438 LOMCE **"), QStringLiteral("Nota anterior"), QString(),
                           QStringLiteral(" T271"), QStringLiteral("Programador web"), QStringLiteral("Desarrollador"),
                           QString(), QString(), QStringLiteral("Analista")}));
    // After it: no note.
    EXPECT_FALSE(DetallesEntrada(e, ListaCatalogo::Superior, 4, 16).join(QLatin1Char('|')).contains(QStringLiteral("LOMCE")));
    // Intermediate: the requirements section by the title's place; family 5 shows no professions.
    const QStringList gm1 = DetallesEntrada(e, ListaCatalogo::Medio, 1, 16);
    EXPECT_EQ(gm1.mid(0, 4), (QStringList{QStringLiteral(" T277"), QStringLiteral("ESO"), QString(), QStringLiteral(" T271")}));
    EXPECT_EQ(gm1[4], QStringLiteral("Técnico de redes"));
    EXPECT_EQ(DetallesEntrada(e, ListaCatalogo::Medio, 2, 5),
              (QStringList{QStringLiteral(" T277"), QStringLiteral("ESO o prueba"), QString()}));
    EXPECT_EQ(DetallesEntrada(e, ListaCatalogo::Medio, 3, 16)[1], QStringLiteral("Título de Básico"));
    // Basic: the common requirements, the professions that are not blank.
    EXPECT_EQ(DetallesEntrada(e, ListaCatalogo::Basico, 4, 2),
              (QStringList{QStringLiteral(" T277"), QStringLiteral("Edad de 15 a 17 años"), QString(), QStringLiteral(" T271"),
                           QStringLiteral("Auxiliar administrativo"), QStringLiteral("Grabador de datos")}));
    // A certificate: its requirements on one line, its hours, its description.
    EXPECT_EQ(DetallesEntrada(e, ListaCatalogo::Certificados, 2, 16),
              (QStringList{QStringLiteral(" T29"), QStringLiteral("Graduado en ESO   Certificado nivel 2"),
                           QStringLiteral(" T582"), QStringLiteral("600"), QStringLiteral(" T271"),
                           QStringLiteral("Montar, instalar y reparar ordenadores")}));
    // A degree's lines are the degrees window's.
    EXPECT_EQ(DetallesEntrada(e, ListaCatalogo::Grados, 1, 16, {QStringLiteral("a"), QStringLiteral("b")}),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(Catalogo, LaDescripcionSeParteEnElPrimerBlancoTrasElByte30) {
    struct Caso {
        QString d;
        QStringList esperado;
    };
    const QString treinta = QStringLiteral("Exactamente treinta bytes..");
    const std::vector<Caso> casos = {
        {QStringLiteral("Nivel 1. Copias y encuadernado"), {QStringLiteral("Nivel 1. Copias y encuadernado")}},
        // 40 bytes whose first blank after byte 30 is byte 35: 34 and 5 bytes.
        {QStringLiteral("abcdefghij abcdefghij abcdefghijkl abcde"),
         {QStringLiteral("abcdefghij abcdefghij abcdefghijkl"), QStringLiteral("abcde")}},
        // A blank right at byte 31 splits there.
        {QStringLiteral("abcdefghij abcdefghij abcdefghi jk"), {QStringLiteral("abcdefghij abcdefghij abcdefghi"), QStringLiteral("jk")}},
        // No blank after byte 30: one line.
        {QStringLiteral("abcd efghij abcdefghijabcdefghijklmno"), {QStringLiteral("abcd efghij abcdefghijabcdefghijklmno")}},
        // Bytes, not characters: 28 characters that take 30 bytes, then the blank.
        {QStringLiteral("ááxxxxxxxxxxxxxxxxxxxxxxxxxx yy"), {QStringLiteral("ááxxxxxxxxxxxxxxxxxxxxxxxxxx"), QStringLiteral("yy")}},
        // The blank at byte 30 itself does not split; none follows it.
        {QStringLiteral("ááxxxxxxxxxxxxxxxxxxxxxxxxx yy"), {QStringLiteral("ááxxxxxxxxxxxxxxxxxxxxxxxxx yy")}},
    };
    for (const Caso& c : casos) EXPECT_EQ(PartirDescripcion(c.d), c.esperado) << c.d.toStdString();
    EXPECT_EQ(PartirDescripcion(treinta + QStringLiteral("...")), QStringList{treinta + QStringLiteral("...")});
}

TEST_F(Catalogo, ElCatalogoImpresoDeUnaFamiliaConGradosYCertificados) {
    // Family "K": one degree and one certificate: two bold captions.
    const ListasCatalogo k = ListasDeFamilia(e, QChar(u'K'), cabeceras);
    const std::array<QString, kNumListasCatalogo> rotulos = {QStringLiteral("Grados"), QStringLiteral("Superior"),
                                                            QStringLiteral("Medio"), QStringLiteral("Básico"),
                                                            QStringLiteral("Certificados")};
    const int n = PrepararInformeCatalogo(e, 20, k, rotulos);
    QStringList lineas;
    for (int i = 0; i <= n; ++i) lineas << e.ListaImpresion[i];
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("T103: Familia 20"), QString(), QStringLiteral("Grados"),
                                   QStringLiteral(" -Química"), QString(), QStringLiteral("Certificados"),
                                   QStringLiteral(" -Ensayos físicos")}));
    ASSERT_EQ(e.NumNegrita, 2);
    EXPECT_EQ(e.LineasNegrita[1], 2);
    EXPECT_EQ(e.LineasNegrita[2], 5);
    EXPECT_EQ(e.NumLineasImpresion, n);

    // A catalogue longer than the buffer is cut, and says so.
    ListasCatalogo grande;
    for (auto& l : grande)
        for (int i = 1; i <= kMaxEntradasCatalogo; ++i) l.push_back({QStringLiteral("Entrada %1").arg(i), i});
    const int m = PrepararInformeCatalogo(e, 20, grande, rotulos);
    EXPECT_EQ(m, TablaImpresion::hasta);
    EXPECT_TRUE(e.ListaImpresion[m].startsWith(QStringLiteral("(Catálogo cortado:"))) << e.ListaImpresion[m].toStdString();
    EXPECT_LE(e.NumNegrita, 5);
}
