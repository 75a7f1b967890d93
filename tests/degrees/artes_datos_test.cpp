// Artistic education without widgets: the parts of the four kinds' files, the
// plastic-arts records with their specialities by region and by speciality, the
// places of music, dance and drama, the print of each kind with its bold lines,
// the web lines and a missing file.
#include "degrees/artes_datos.h"

#include "comun/carpeta_prueba.h"
#include "grados_fixtura.h"
#include "platform/abrir.h"
#include "platform/mensajes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using grados_prueba::PruebaGrados;
using grados_prueba::Relleno;

namespace {

// A plastic-arts record's first line: region, name (22), telephone (9), a blank
// and the speciality numbers.
QString Registro(int region, const QString& nombre, const QString& telefono, const QString& codigos) {
    return QStringLiteral("%1").arg(region, 2, 10, QLatin1Char('0')) + Relleno(nombre, 22) + Relleno(telefono, 9) +
           QStringLiteral(" ") + codigos;
}

// A plastic-arts file: two lines of general text, "f1", the heading, sixteen
// specialities "Esp 1".."Esp 16", the records given, and the last line "f2".
QStringList Plasticas(const QStringList& registros) {
    QStringList l = {QStringLiteral("-Artes plásticas"), QStringLiteral("Escuelas de arte."), QStringLiteral("f1"),
                     QStringLiteral("  Especialidades")};
    for (int j = 1; j <= 16; ++j) l << QStringLiteral("%1Esp %2").arg(j, 2, 10, QLatin1Char('0')).arg(j);
    l << registros << QStringLiteral("f2");
    return l;
}

const QString kLarga = QStringLiteral("https://www.escuela-de-arte-con-un-nombre-muy-largo.example.es/oferta/ciclos-formativos");

class Artes : public PruebaGrados {
protected:
    void SetUp() override {
        PruebaGrados::SetUp();
        for (int k = 529; k <= 532; ++k) e->TablaTextos.poner(k, QStringLiteral("Título %1").arg(k));
        e->AsignarTextos();
    }
};

TEST_F(Artes, KindsFilesAndCaptions) {
    EXPECT_EQ(FicheroArte(ClaseArte::Plasticas), QStringLiteral("artesplas"));
    EXPECT_EQ(FicheroArte(ClaseArte::Musica), QStringLiteral("musica"));
    EXPECT_EQ(FicheroArte(ClaseArte::Danza), QStringLiteral("danza"));
    EXPECT_EQ(FicheroArte(ClaseArte::Dramatico), QStringLiteral("dramatico"));
    EXPECT_EQ(TextoArte(ClaseArte::Plasticas), 529);
    EXPECT_EQ(TextoArte(ClaseArte::Dramatico), 532);
}

TEST_F(Artes, GeneralTextAndStudiesByTheMarkers) {
    const QStringList l = {QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("f1 estudios"),
                           QStringLiteral("tres"), QStringLiteral("f2"), QStringLiteral("cuatro")};
    EXPECT_EQ(LineaMarcaArte(l, QStringLiteral("f1")), 3);
    EXPECT_EQ(LineaMarcaArte(l, QStringLiteral("f2")), 5);
    EXPECT_EQ(TextoGeneralArte(l), (QStringList{QStringLiteral("uno"), QStringLiteral("dos")}));
    EXPECT_EQ(EstudiosArte(l), QStringList{QStringLiteral("tres")});
    // Without "f1" everything is general text and there are no studies; without
    // "f2" the studies run to the end and music, dance and drama have no places.
    const QStringList sinF1 = {QStringLiteral("uno"), QStringLiteral("f2"), QStringLiteral("x")};
    EXPECT_EQ(TextoGeneralArte(sinF1), sinF1);
    EXPECT_TRUE(EstudiosArte(sinF1).isEmpty());
    const QStringList sinF2 = {QStringLiteral("uno"), QStringLiteral("f1"), QStringLiteral("a"), QStringLiteral("02b")};
    EXPECT_EQ(EstudiosArte(sinF2), (QStringList{QStringLiteral("a"), QStringLiteral("02b")}));
    for (ClaseArte c : {ClaseArte::Musica, ClaseArte::Danza, ClaseArte::Dramatico})
        EXPECT_TRUE(FilasLugaresArte(*e, c, sinF2).isEmpty());
    // A marker is the first two characters of a line only.
    EXPECT_EQ(LineaMarcaArte({QStringLiteral(" f1"), QStringLiteral("xf2")}, QStringLiteral("f1")), 0);
}

TEST_F(Artes, PlasticRecordsWithTheirSpecialities) {
    const DatosPlasticas a = LeerArtesPlasticas(Plasticas({
        Registro(3, QStringLiteral("Esc. Arte de Oviedo"), QStringLiteral("985000000"), QStringLiteral("0305")),
        QStringLiteral("http://www.oviedo.example.es"),
        Registro(3, QStringLiteral("Sin códigos"), QStringLiteral("consultar"), QString()),
        QStringLiteral("Texto libre"),
        // Not a record start: no region number, or one outside 1..19.
        QStringLiteral("xxnada"),
        Registro(25, QStringLiteral("Provincia"), QString(), QStringLiteral("01")),
        QStringLiteral("segunda"),
        Registro(1, QStringLiteral("Códigos raros"), QString(), QStringLiteral("01xx17001602")),
        kLarga,
    }));
    ASSERT_EQ(a.especialidades.size(), 17);
    EXPECT_EQ(a.especialidades[0], QStringLiteral("Especialidades"));
    EXPECT_EQ(a.especialidades[16], QStringLiteral("Esp 16"));
    EXPECT_EQ(FilasEspecialidades(a), a.especialidades);
    ASSERT_EQ(a.centros.size(), 3u);
    EXPECT_EQ(a.centros[0], (CentroPlastico{3, QStringLiteral("Esc. Arte de Oviedo"), QStringLiteral("985000000"),
                                            {3, 5}, QStringLiteral("http://www.oviedo.example.es")}));
    EXPECT_TRUE(a.centros[1].especialidades.empty());
    EXPECT_EQ(a.centros[1].segunda, QStringLiteral("Texto libre"));
    // A pair that is not a number, 00 and numbers past the sixteen specialities
    // name nothing; the fifth pair is the last one read.
    EXPECT_EQ(a.centros[2].especialidades, (std::vector<int>{1, 16}));
    // The address is kept whole.
    EXPECT_EQ(a.centros[2].segunda, kLarga);
    EXPECT_EQ(a.lineaRecortada, 0);
}

TEST_F(Artes, CentresOfARegionAndOfASpeciality) {
    const DatosPlasticas a = LeerArtesPlasticas(Plasticas({
        Registro(3, QStringLiteral("Oviedo"), QStringLiteral("985000000"), QStringLiteral("0305")),
        QStringLiteral("http://www.oviedo.example.es"),
        Registro(1, QStringLiteral("Granada"), QStringLiteral("958000000"), QStringLiteral("05")),
        kLarga,
        Registro(3, QStringLiteral("Avilés"), QStringLiteral("consultar"), QString()),
        QStringLiteral("Consulta su oferta."),
        Registro(3, QStringLiteral("Gijón"), QStringLiteral("985111111"), QStringLiteral("05")),
        QStringLiteral("http://www.gijon.example.es"),
    }));
    EXPECT_EQ(FilasCentrosRegion(a, 3),
              (QStringList{QStringLiteral("-  Oviedo  -  Tel. 985000000"), QStringLiteral("Esp 3"),
                           QStringLiteral("Esp 5"), QStringLiteral("     http://www.oviedo.example.es"), QString(),
                           QStringLiteral("-  Avilés  -  Tel. consultar"), QStringLiteral("     Consulta su oferta."),
                           QString(), QStringLiteral("-  Gijón  -  Tel. 985111111"), QStringLiteral("Esp 5"),
                           QStringLiteral("     http://www.gijon.example.es"), QString()}));
    EXPECT_TRUE(FilasCentrosRegion(a, 7).isEmpty());
    // By speciality: a region heading each time the region changes, in file order.
    EXPECT_EQ(FilasCentrosEspecialidad(*e, a, 5),
              (QStringList{QStringLiteral("- ") + Region(3), QStringLiteral("   Oviedo  -  Tel. 985000000"),
                           QStringLiteral("     http://www.oviedo.example.es"), QString(),
                           QStringLiteral("- ") + Region(1), QStringLiteral("   Granada  -  Tel. 958000000"),
                           QStringLiteral("     ") + kLarga, QString(), QStringLiteral("- ") + Region(3),
                           QStringLiteral("   Gijón  -  Tel. 985111111"), QStringLiteral("     http://www.gijon.example.es"),
                           QString()}));
    EXPECT_TRUE(FilasCentrosEspecialidad(*e, a, 0).isEmpty());  // the heading row names no speciality
    EXPECT_TRUE(FilasCentrosEspecialidad(*e, a, 9).isEmpty());
}

TEST_F(Artes, PlasticPrintNamesEachRegionOnceBeforeItsConsecutiveCentres) {
    const QStringList fichero = Plasticas({
        Registro(1, QStringLiteral("Granada"), QStringLiteral("958000000"), QStringLiteral("01")),
        QStringLiteral("http://www.granada.example.es"),
        Registro(1, QStringLiteral("Sevilla"), QStringLiteral("954000000"), QString()),
        QStringLiteral("http://www.sevilla.example.es"),
        Registro(2, QStringLiteral("Zaragoza"), QStringLiteral("976000000"), QStringLiteral("0102")),
        QStringLiteral("http://www.zaragoza.example.es"),
    });
    const ImpresionTabla p = ImpresionArte(*e, ClaseArte::Plasticas, fichero);
    const QStringList esperado = {
        QStringLiteral("Título 529"), QString(), QStringLiteral("-Artes plásticas"),
        QStringLiteral("Escuelas de arte."), QStringLiteral("- ") + Region(1),
        QStringLiteral("  Granada  -  Tel. 958000000"), QStringLiteral("Esp 1"),
        QStringLiteral("     http://www.granada.example.es"), QStringLiteral("  Sevilla  -  Tel. 954000000"),
        QStringLiteral("     http://www.sevilla.example.es"), QStringLiteral("- ") + Region(2),
        QStringLiteral("  Zaragoza  -  Tel. 976000000"), QStringLiteral("Esp 1"), QStringLiteral("Esp 2"),
        QStringLiteral("     http://www.zaragoza.example.es")};
    EXPECT_EQ(p.lineas, esperado);
    EXPECT_EQ(p.negrita, (std::vector<int>{2, 4, 10}));
}

TEST_F(Artes, AtMost150LinesOfPlasticCentres) {
    QStringList registros;
    for (int k = 1; k <= 80; ++k)
        registros << Registro(5, QStringLiteral("Centro %1").arg(k), QStringLiteral("922000000"), QStringLiteral("01"))
                  << QStringLiteral("http://www.c%1.example.es").arg(k);
    const DatosPlasticas a = LeerArtesPlasticas(Plasticas(registros));
    // 150 lines: 75 records; the first line left out is line 3 + 17 + 151.
    ASSERT_EQ(a.centros.size(), 75u);
    EXPECT_EQ(a.centros.back().nombre, QStringLiteral("Centro 75"));
    EXPECT_EQ(a.lineaRecortada, 3 + 17 + 151);
    EXPECT_EQ(LeerArtesPlasticas(Plasticas(registros.mid(0, 150))).lineaRecortada, 0);
}

TEST_F(Artes, MusicPlacesByRegion) {
    const QStringList l = {
        QStringLiteral("-Música"),
        QStringLiteral("f1"),
        QStringLiteral("<Composición"),
        QStringLiteral("f2"),
        QStringLiteral("01"),  // a heading alone
        QStringLiteral("  CSM de Málaga http://www.malaga.example.es"),
        QStringLiteral("02CSM de Aragón http://www.aragon.example.es"),  // both at once
        QStringLiteral(" http://www.nada.example.es"),                   // "http" at character 2: nothing
        QStringLiteral("99Región inexistente"),
        QStringLiteral("  Largo ") + kLarga,
    };
    EXPECT_EQ(EstudiosArte(l), QStringList{QStringLiteral("<Composición")});
    EXPECT_EQ(FilasLugaresArte(*e, ClaseArte::Musica, l),
              (QStringList{QStringLiteral("- ") + Region(1), QStringLiteral("  CSM de Málaga"),
                           QStringLiteral("http://www.malaga.example.es"), QStringLiteral("- ") + Region(2),
                           QStringLiteral("  CSM de Aragón"), QStringLiteral("http://www.aragon.example.es"),
                           QStringLiteral("  Largo"), kLarga}));
    // The print: every line but the markers; the places from their character 3.
    const ImpresionTabla p = ImpresionArte(*e, ClaseArte::Musica, l);
    EXPECT_EQ(p.lineas, (QStringList{QStringLiteral("Título 530"), QString(), QStringLiteral("-Música"),
                                     QStringLiteral("<Composición"), QString(),
                                     QStringLiteral("CSM de Málaga http://www.malaga.example.es"),
                                     QStringLiteral("CSM de Aragón http://www.aragon.example.es"),
                                     QStringLiteral("ttp://www.nada.example.es"), QStringLiteral("Región inexistente"),
                                     QStringLiteral("Largo ") + kLarga}));
    EXPECT_EQ(p.negrita, std::vector<int>{2});
}

TEST_F(Artes, DancePlacesUnchangedAndItsPrint) {
    const QStringList l = {QStringLiteral("-Danza  "), QStringLiteral("f1"), QStringLiteral("<Coreografía"),
                           QStringLiteral("f2"), QStringLiteral("- Conservatorio de Madrid"), QStringLiteral("  Otro   ")};
    EXPECT_EQ(FilasLugaresArte(*e, ClaseArte::Danza, l),
              (QStringList{QStringLiteral("- Conservatorio de Madrid"), QStringLiteral("  Otro   ")}));
    const ImpresionTabla p = ImpresionArte(*e, ClaseArte::Danza, l);
    EXPECT_EQ(p.lineas, (QStringList{QStringLiteral("Título 531"), QString(), QStringLiteral("-Danza"),
                                     QStringLiteral("<Coreografía"), QStringLiteral("- Conservatorio de Madrid"),
                                     QStringLiteral("  Otro")}));
    EXPECT_EQ(p.negrita, (std::vector<int>{2, 4}));
}

TEST_F(Artes, DramaCentresWithTheirSpecialitiesAndTelephones) {
    const QStringList l = {
        QStringLiteral("-Arte Dramático"),
        QStringLiteral("f1"),
        QStringLiteral("<Interpretación"),
        QStringLiteral("f2"),
        QStringLiteral("Centros (sin uso)"),
        QStringLiteral(" - Arte Dramático"),
        QStringLiteral(" Dirección"),
        QStringLiteral(" Escenografía"),
        QStringLiteral(" Textual"),
        QStringLiteral(" Musical"),
        QStringLiteral(" Gestual"),
        QStringLiteral(" Objeto"),
        QStringLiteral(" Dramaturgia"),
        Relleno(QStringLiteral("-ESAD de Málaga"), 25) + Relleno(QStringLiteral("951000000"), 15) + QStringLiteral("35a7"),
        QStringLiteral("http://www.esadmalaga.example.es"),
        Relleno(QStringLiteral("-Corta"), 25) + QStringLiteral("consultar"),
        QStringLiteral("texto que no es ni centro ni web"),
    };
    EXPECT_EQ(FilasLugaresArte(*e, ClaseArte::Dramatico, l),
              (QStringList{Relleno(QStringLiteral("-ESAD de Málaga"), 25) + QStringLiteral("- Arte Dramático"),
                           QStringLiteral("   Textual"), QStringLiteral("   Gestual"), QStringLiteral("Tel. 951000000"),
                           QStringLiteral("http://www.esadmalaga.example.es"), QString(),
                           Relleno(QStringLiteral("-Corta"), 25) + QStringLiteral("- Arte Dramático"),
                           QStringLiteral("Tel. consultar")}));
    const ImpresionTabla p = ImpresionArte(*e, ClaseArte::Dramatico, l);
    ASSERT_GE(p.lineas.size(), 5);
    EXPECT_EQ(p.lineas.mid(0, 4), (QStringList{QStringLiteral("Título 532"), QString(),
                                               QStringLiteral("-Arte Dramático"), QStringLiteral("<Interpretación")}));
    EXPECT_EQ(p.lineas.mid(4), FilasLugaresArte(*e, ClaseArte::Dramatico, l));
    EXPECT_EQ(p.negrita, (std::vector<int>{2, 4, 10}));
}

TEST_F(Artes, WebLinesOpenOnlyAsHttpAddresses) {
    struct Caso {
        QString fila;
        QString url;  // empty: none
    };
    const std::vector<Caso> casos = {
        {QStringLiteral("     http://www.esda.es  "), QStringLiteral("http://www.esda.es")},
        {QStringLiteral("https://www.musikene.eus"), QStringLiteral("https://www.musikene.eus")},
        {QStringLiteral("     ") + kLarga, kLarga},
        {QStringLiteral("-  Centro  -  Tel. 900000000"), QString()},
        {QStringLiteral("httpx://www.esda.es"), QString()},
        {QStringLiteral("http//www.esda.es"), QString()},
        {QStringLiteral("http://"), QString()},
        {QStringLiteral("  CSM http://www.csma.es"), QString()},
        {QString(), QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DireccionDeFilaArte(c.fila).toString(), c.url) << c.fila.toStdString();
}

TEST_F(Artes, AMissingFileIsReportedWithItsPathAndGivesNoLines) {
    plataforma::MensajesGrabados mensajes;
    plataforma::instalarMensajes(&mensajes);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("musica"));
    bool existe = true;
    EXPECT_TRUE(CargarFicheroArte(*e, ruta, &existe).isEmpty());
    EXPECT_FALSE(existe);
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].contains(ruta)) << mensajes.textos[0].toStdString();
    EXPECT_FALSE(e->ErrorArranque);

    // A Latin-1 file is read whole, lines longer than any slot included.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("-M\xfasica\r\nf1\r\n  Largo ") + kLarga.toLatin1() + "\r\n");
    f.close();
    mensajes.textos.clear();
    const QStringList l = CargarFicheroArte(*e, ruta, &existe);
    EXPECT_TRUE(existe);
    EXPECT_EQ(l, (QStringList{QStringLiteral("-Música"), QStringLiteral("f1"), QStringLiteral("  Largo ") + kLarga}));
    EXPECT_TRUE(mensajes.textos.isEmpty());
    plataforma::instalarMensajes(nullptr);
}

}  // namespace
