// The artistic-education files of the sample folder, read in every language
// folder through the program's own reader and listings: plastic-arts centres in
// all 19 regions with well-formed records, a conservatory under every region's
// heading, drama centres with their telephone rows, and every web line a whole,
// valid http/https address.
#include "core/enlace.h"
#include "degrees/artes_datos.h"
#include "platform/mensajes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class ArtesMuestra : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        plataforma::instalarMensajes(&mensajes);
        e.Inicializar(QFileInfo(QStringLiteral(VARMETA_MUESTRA)).absolutePath(), 1080);
        ASSERT_FALSE(e.ErrorArranque) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        e.CargarTabla(e.RutaDatos(QStringLiteral("comunida")), e.TablaComunida, e.NumComunida, 55);
    }
    void TearDown() override { plataforma::instalarMensajes(nullptr); }

    QStringList Fichero(ClaseArte c) {
        bool existe = false;
        const QString ruta = e.CarpetaDatos + QLatin1String(GetParam()) + QStringLiteral("/") + FicheroArte(c);
        const QStringList l = CargarFicheroArte(e, ruta, &existe);
        EXPECT_TRUE(existe) << ruta.toStdString();
        return l;
    }
    // Every row that begins with "http" (blanks around it aside) opens as it stands.
    static void WebsValidas(const QStringList& filas, int* cuantas) {
        *cuantas = 0;
        for (const QString& f : filas) {
            if (!f.trimmed().startsWith(QStringLiteral("http"))) continue;
            ++*cuantas;
            EXPECT_EQ(DireccionDeFilaArte(f).toString(), f.trimmed()) << f.toStdString();
        }
    }

    plataforma::MensajesGrabados mensajes;
    Enlace e;
};

TEST_P(ArtesMuestra, EveryKindHasItsThreeParts) {
    for (ClaseArte c : {ClaseArte::Plasticas, ClaseArte::Musica, ClaseArte::Danza, ClaseArte::Dramatico}) {
        const QStringList l = Fichero(c);
        EXPECT_FALSE(TextoGeneralArte(l).isEmpty()) << FicheroArte(c).toStdString();
        EXPECT_GT(LineaMarcaArte(l, QStringLiteral("f1")), 0) << FicheroArte(c).toStdString();
        EXPECT_GT(LineaMarcaArte(l, QStringLiteral("f2")), 0) << FicheroArte(c).toStdString();
        if (c != ClaseArte::Plasticas) {
            EXPECT_FALSE(EstudiosArte(l).isEmpty()) << FicheroArte(c).toStdString();
            EXPECT_FALSE(FilasLugaresArte(e, c, l).isEmpty()) << FicheroArte(c).toStdString();
        }
    }
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
}

TEST_P(ArtesMuestra, PlasticArtsCentresInEveryRegion) {
    const DatosPlasticas a = LeerArtesPlasticas(Fichero(ClaseArte::Plasticas));
    ASSERT_EQ(a.especialidades.size(), 1 + kEspecialidadesPlasticas);
    for (const QString& s : a.especialidades) EXPECT_FALSE(s.trimmed().isEmpty());
    EXPECT_EQ(a.lineaRecortada, 0);
    int anterior = 0;
    for (const CentroPlastico& c : a.centros) {
        EXPECT_FALSE(c.nombre.isEmpty());
        EXPECT_FALSE(c.segunda.trimmed().isEmpty()) << c.nombre.toStdString();
        // In region order, so the print names each region once.
        EXPECT_GE(c.region, anterior) << c.nombre.toStdString();
        anterior = c.region;
    }
    for (int r = 1; r <= 19; ++r) {
        const QStringList filas = FilasCentrosRegion(a, r);
        EXPECT_FALSE(filas.isEmpty()) << "region " << r;
        int webs = 0;
        WebsValidas(filas, &webs);
    }
    int webs = 0;
    WebsValidas(FilasCentrosImpresion(e, a), &webs);
    EXPECT_GE(webs, 19);
    // Every speciality is taught somewhere.
    for (int s = 1; s <= kEspecialidadesPlasticas; ++s) EXPECT_FALSE(FilasCentrosEspecialidad(e, a, s).isEmpty()) << s;
}

TEST_P(ArtesMuestra, MusicHasACentreUnderEveryRegionHeading) {
    const QStringList filas = FilasLugaresArte(e, ClaseArte::Musica, Fichero(ClaseArte::Musica));
    for (int r = 1; r <= 19; ++r) {
        const QString rotulo = QStringLiteral("- ") + NombreRegionArte(e, r);
        const int k = static_cast<int>(filas.indexOf(rotulo));
        ASSERT_GE(k, 0) << "region " << r;
        ASSERT_LT(k + 2, filas.size());
        EXPECT_TRUE(filas[k + 1].startsWith(QStringLiteral("  "))) << filas[k + 1].toStdString();
        EXPECT_FALSE(DireccionDeFilaArte(filas[k + 2]).isEmpty()) << filas[k + 2].toStdString();
    }
    int webs = 0;
    WebsValidas(filas, &webs);
    EXPECT_GE(webs, 19);
}

TEST_P(ArtesMuestra, DramaAndDanceCentresWithTheirWebs) {
    const QStringList drama = FilasLugaresArte(e, ClaseArte::Dramatico, Fichero(ClaseArte::Dramatico));
    int centros = 0, telefonos = 0, webs = 0;
    for (const QString& f : drama) {
        centros += f.startsWith(QLatin1Char('-'));
        telefonos += f.startsWith(QStringLiteral("Tel. "));
    }
    EXPECT_GE(centros, 10);
    EXPECT_EQ(telefonos, centros);
    WebsValidas(drama, &webs);
    EXPECT_GE(webs, 10);
    WebsValidas(FilasLugaresArte(e, ClaseArte::Danza, Fichero(ClaseArte::Danza)), &webs);
    EXPECT_GE(webs, 2);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ArtesMuestra, ::testing::Values("cas", "catVal", "galego", "euskera"));

}  // namespace
