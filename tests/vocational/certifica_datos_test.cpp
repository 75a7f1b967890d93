// The professional certificates' logic on small fixtures: the load with its
// checks and the shift of both tables, the groups of an area, the certificates of
// a group, the requirement texts, a certificate's panel and the printed group.
#include "fixtura_nivel.h"

#include "vocational/certifiU_datos.h"

#include <QFile>

using pruebas_nivel::ConNivel;

namespace {

class Certificados : public ConNivel {
protected:
    // Loads "certifica" and "certificah" from the given lines (the rest of the
    // folder from the fixture).
    void Cargar(const QStringList& certifica, const QStringList& certificah) {
        const QByteArray a = CarpetaPrueba::Lineas(certifica);
        const QByteArray h = CarpetaPrueba::Lineas(certificah);
        e.EstablecerFuente([a, h](const QString& ruta) -> std::optional<QByteArray> {
            if (ruta.endsWith(QStringLiteral("/certifica"))) return a;
            if (ruta.endsWith(QStringLiteral("/certificah"))) return h;
            QFile f(ruta);
            if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
            return f.readAll();
        });
        mensajes.textos.clear();
        e.ErrorArranque = false;
        CargarDatosCertifica(e);
    }

    // Nine areas: area 1 holds groups A and C, area 2 group B, the others none.
    static QStringList Areas() {
        QStringList r{QStringLiteral("AC      Industria y servicios"), QStringLiteral("B       Campo")};
        for (int a = 3; a <= 9; ++a) r << QStringLiteral("        Área %1").arg(a);
        return r;
    }
    static QStringList Leyenda() {
        return {QStringLiteral("AGraduado en ESO"),   QStringLiteral("BBachiller"),
                QStringLiteral("CCertificado nivel 2"), QStringLiteral("DCertificado nivel 3"),
                QStringLiteral("ESin requisitos"),      QStringLiteral("F"),
                QStringLiteral("G"),                    QStringLiteral("H"),
                QStringLiteral("I")};
    }
    // Group C stands before group A in the file, and one of A's certificates
    // stands after C's heading, so neither order nor neighbours decide.
    void Muestra() {
        Cargar(Areas() + QStringList{QStringLiteral("C-Comercio"), QStringLiteral("CVenta"),
                                     QStringLiteral("A-Agraria"), QStringLiteral("AJardinería"),
                                     QStringLiteral("B-Bosques"), QStringLiteral("AViveros"),
                                     QStringLiteral("CAlmacén")},
               Leyenda() + QStringList{QStringLiteral("       Comercio"),
                                       QStringLiteral("A C590 COMV0108. Vender en tienda."),
                                       QStringLiteral("       Agraria"),
                                       QStringLiteral("E  470 AGAO0208. Jardines y zonas verdes."),
                                       QStringLiteral("       Bosques"),
                                       QStringLiteral("XE 270 AGAO0108. Viveros."),
                                       QStringLiteral("   210 COML0110. Almacén.")});
    }
};

QStringList Textos(const std::vector<FilaCertificado>& filas) {
    QStringList r;
    for (const FilaCertificado& f : filas) r << f.texto;
    return r;
}
std::vector<int> Lineas(const std::vector<FilaCertificado>& filas) {
    std::vector<int> r;
    for (const FilaCertificado& f : filas) r.push_back(f.linea);
    return r;
}

}  // namespace

TEST_F(Certificados, LaCargaApartaAreasYLeyendaYDesplazaLasDosTablas) {
    Muestra();
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(e.NumCertifica, 7);
    EXPECT_EQ(e.NumCertificah, 7);
    EXPECT_EQ(e.CodigosArea[1], QStringLiteral("AC      "));
    EXPECT_EQ(e.NombresArea[1], QStringLiteral("Industria y servicios"));
    EXPECT_EQ(e.NombresArea[3], QStringLiteral("Área 3"));
    EXPECT_EQ(e.LeyendaCertificados[3], QStringLiteral("CCertificado nivel 2"));
    // Line 10 of both files became line 1; what lay beyond the new count is gone.
    EXPECT_TRUE(e.TablaCertifica[1].startsWith(QStringLiteral("C-Comercio")));
    EXPECT_EQ(e.TablaCertificah[2], QStringLiteral("A C590 COMV0108. Vender en tienda."));
    EXPECT_TRUE(e.TablaCertifica[8].isEmpty());
    EXPECT_TRUE(e.TablaCertificah[8].isEmpty());
}

TEST_F(Certificados, LosGruposDeUnAreaSiguenSusLetrasYLosCertificadosSuLetra) {
    Muestra();
    // Letter A first (the area's code order), then C, wherever they stand.
    const auto grupos = GruposDeArea(e, 1);
    EXPECT_EQ(Textos(grupos), (QStringList{QStringLiteral("-Agraria"), QStringLiteral("-Comercio")}));
    EXPECT_EQ(Lineas(grupos), (std::vector<int>{3, 1}));
    EXPECT_EQ(Textos(GruposDeArea(e, 2)), QStringList{QStringLiteral("-Bosques")});
    // An area without letters, and no area at all.
    for (int a : {3, 0, -1, 10}) EXPECT_TRUE(GruposDeArea(e, a).empty()) << a;

    // A's certificates: one after B's heading counts too.
    const auto a = CertificadosDeGrupo(e, 3);
    EXPECT_EQ(Textos(a), (QStringList{QStringLiteral("Jardinería"), QStringLiteral("Viveros")}));
    EXPECT_EQ(Lineas(a), (std::vector<int>{4, 6}));
    EXPECT_EQ(Lineas(CertificadosDeGrupo(e, 1)), (std::vector<int>{2, 7}));
    EXPECT_TRUE(CertificadosDeGrupo(e, 5).empty());  // a group without certificates
    // A line that is no heading, and lines outside the table, give no group.
    for (int l : {2, 0, -1, 8, 300}) EXPECT_TRUE(CertificadosDeGrupo(e, l).empty()) << l;
}

TEST_F(Certificados, RequisitosFichaYCodigosSinLeyenda) {
    Muestra();
    // "A", blank, "C": the legend texts of A and C, each on its own line.
    EXPECT_EQ(RequisitosCertificado(e, 2), (QStringList{QStringLiteral("Graduado en ESO"), QStringLiteral("Certificado nivel 2")}));
    const FichaCertificado f = Ficha(e, 2);
    EXPECT_EQ(f.titulo, QStringLiteral("Venta"));
    EXPECT_EQ(f.requisitos, QStringLiteral("Graduado en ESO\r\nCertificado nivel 2\r\n"));
    EXPECT_EQ(f.horas, QStringLiteral("590"));
    EXPECT_EQ(f.descripcion, QStringLiteral("COMV0108. Vender en tienda."));
    // "X" starts no legend line: it adds nothing; "E" still does.
    EXPECT_EQ(RequisitosCertificado(e, 6), QStringList{QStringLiteral("Sin requisitos")});
    EXPECT_TRUE(RequisitosCertificado(e, 7).isEmpty());
    // Cut to the print's 25 bytes.
    EXPECT_EQ(RequisitosCertificado(e, 2, 5), (QStringList{QStringLiteral("Gradu"), QStringLiteral("Certi")}));
    EXPECT_EQ(Ficha(e, 0).titulo, QString());
    EXPECT_EQ(Ficha(e, 99).horas, QString());
}

TEST_F(Certificados, ElInformeLlevaLaCabeceraDelGrupoElegidoYSusNegritas) {
    Muestra();
    // Group C: its first certificate's previous line is area text, not its heading.
    const InformeCertificados inf = PrepararInformeGrupo(e, 1);
    EXPECT_EQ(inf.total, 2);
    EXPECT_EQ(inf.impresos, 2);
    QStringList lineas;
    for (int i = 0; i <= inf.lineas; ++i) lineas << e.ListaImpresion[i];
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("T580"), QStringLiteral("T583:"), QStringLiteral("-Comercio"),
                                   QString(), QStringLiteral("Venta"), QStringLiteral("COMV0108. Vender en tienda."),
                                   QStringLiteral("T581"), QStringLiteral("       Graduado en ESO"),
                                   QStringLiteral("       Certificado nivel 2"), QStringLiteral("T582: 590"), QString(),
                                   QStringLiteral("Almacén"), QStringLiteral("COML0110. Almacén."), QStringLiteral("T581"),
                                   QStringLiteral("T582: 210"), QString()}));
    EXPECT_EQ(e.NumLineasImpresion, inf.lineas);
    // The two names, then the group heading.
    ASSERT_EQ(e.NumNegrita, 3);
    EXPECT_EQ(e.LineasNegrita[1], 4);
    EXPECT_EQ(e.LineasNegrita[2], 11);
    EXPECT_EQ(e.LineasNegrita[3], 2);
    EXPECT_TRUE(e.ListaImpresion[inf.lineas + 1].isEmpty());
}

TEST_F(Certificados, UnGrupoQueNoCabeSeCortaYLoDice) {
    // 250 certificates in one group: more than the print's 200 bold lines allow.
    QStringList a = Areas(), h = Leyenda();
    a << QStringLiteral("A-Agraria");
    h << QStringLiteral("       Agraria");
    for (int k = 1; k <= 230; ++k) {
        a << QStringLiteral("ACertificado %1").arg(k);
        h << QStringLiteral("ABC%1 Descripción %2").arg(100 + k, 3).arg(k);
    }
    Cargar(a, h);
    ASSERT_EQ(e.NumCertifica, 231);
    // The screen's list keeps its limit.
    EXPECT_EQ(CertificadosDeGrupo(e, 1).size(), static_cast<std::size_t>(kMaxFilasCertificados));
    const InformeCertificados inf = PrepararInformeGrupo(e, 1);
    EXPECT_EQ(inf.total, kMaxFilasCertificados);
    EXPECT_LT(inf.impresos, inf.total);
    EXPECT_GT(inf.impresos, 100);
    EXPECT_LE(inf.lineas, TablaImpresion::hasta);
    EXPECT_EQ(e.ListaImpresion[inf.lineas],
              QStringLiteral("(Cortada: %1 de los %2 certificados del grupo)").arg(inf.impresos).arg(inf.total));
    EXPECT_EQ(e.NumNegrita, inf.impresos + 1);
    EXPECT_LE(e.NumNegrita, TablaNegrita::hasta);
    EXPECT_EQ(e.LineasNegrita[e.NumNegrita], 2);
    // The last certificate printed is whole: its hours line is there.
    EXPECT_EQ(e.ListaImpresion[inf.lineas - 2], QStringLiteral("T582: %1").arg(100 + inf.impresos));
}

TEST_F(Certificados, HorasQueNoSonNumeroYFicherosQueNoCasanSonErroresDeFormato) {
    struct Caso {
        const char* que;
        QStringList a, h;
        QString fichero;
        int linea;
    };
    const QStringList a = Areas() + QStringList{QStringLiteral("A-Agraria"), QStringLiteral("AJardinería")};
    const QStringList h = Leyenda() + QStringList{QStringLiteral("       Agraria")};
    const std::vector<Caso> casos = {
        {"horas con letras", a, h + QStringList{QStringLiteral("E  4x0 Jardines.")}, QStringLiteral("certificah"), 11},
        {"horas en blanco", a, h + QStringList{QStringLiteral("E      Jardines.")}, QStringLiteral("certificah"), 11},
        {"una línea de menos", a, h, QStringLiteral("certificah"), 11},
        {"menos de nueve áreas", Areas().mid(0, 5), Leyenda(), QStringLiteral("certifica"), 5},
        {"leyenda corta", a, Leyenda().mid(0, 4), QStringLiteral("certificah"), 4},
    };
    for (const Caso& c : casos) {
        Cargar(c.a, c.h);
        EXPECT_TRUE(e.ErrorArranque) << c.que;
        ASSERT_FALSE(mensajes.textos.isEmpty()) << c.que;
        const QString m = mensajes.textos.join(QStringLiteral(" | "));
        EXPECT_TRUE(m.contains(c.fichero + QStringLiteral(", línea %1").arg(c.linea))) << c.que << ": " << m.toStdString();
        // Whatever is wrong, the tables stay usable.
        EXPECT_NO_THROW(GruposDeArea(e, 1));
        EXPECT_NO_THROW(PrepararInformeGrupo(e, 1));
    }
    // Hours that are a number load without a word.
    Cargar(a, h + QStringList{QStringLiteral("E   90 Jardines.")});
    EXPECT_FALSE(e.ErrorArranque);
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QStringLiteral(" | ")).toStdString();
}
