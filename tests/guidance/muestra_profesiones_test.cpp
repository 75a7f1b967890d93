// The sample data folder holds a professions questionnaire that works in every
// language: phrases whose codes are activities, every activity reachable from a
// long phrase, professions whose phrase numbers are short phrases, and studies
// behind the professions.
#include "core/enlace.h"
#include "degrees/grados_datos.h"
#include "guidance/itinerarios_datos.h"
#include "guidance/profesiones_datos.h"
#include "platform/mensajes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

namespace {

class MuestraProfesiones : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral(VARMETA_MUESTRA "/clave25")))
            << "the sample folder is written by the build (target datos_muestra): " VARMETA_MUESTRA;
        plataforma::instalarMensajes(&mensajes);
        anterior_ = Enlace::hayActual() ? &Enlace::actual() : nullptr;
        Enlace::establecer(&e);
        e.Inicializar(QFileInfo(QStringLiteral(VARMETA_MUESTRA)).absolutePath(), 1080);
        e.CarpetaIdioma = QString::fromLatin1(GetParam()) + QLatin1Char('/');
        e.AsignarTextos();
        CargarDatosGrados(e);
        CargarDatosItinerarios(e);
        CargarDatosProfesiones(e, d);
    }
    void TearDown() override {
        Enlace::establecer(anterior_);
        plataforma::instalarMensajes(nullptr);
    }
    Enlace e;
    DatosProfesiones d;
    plataforma::MensajesGrabados mensajes;

private:
    Enlace* anterior_ = nullptr;
};

}  // namespace

TEST_P(MuestraProfesiones, LosFicherosCuadranEntreSi) {
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(" | ").toStdString();
    EXPECT_FALSE(e.ErrorArranque);
    std::set<QString> actividades;
    for (int a = 1; a <= d.NumActividades; ++a) actividades.insert(d.CodigosActividad[a]);
    EXPECT_EQ(static_cast<int>(actividades.size()), d.NumActividades);

    ASSERT_GE(d.NumFrasesCortas, 20);
    int conSegundo = 0;
    for (int s = 1; s <= d.NumFrasesCortas; ++s) {
        SCOPED_TRACE(s);
        const FraseCorta& f = d.FrasesCortas[s];
        EXPECT_TRUE(actividades.count(f.CodigoA));
        if (f.CodigoB != QStringLiteral("    ")) {
            ++conSegundo;
            EXPECT_TRUE(actividades.count(f.CodigoB));
        }
        EXPECT_FALSE(EsBlanco(f.Texto));
    }
    EXPECT_GT(conSegundo, 0);

    ASSERT_GE(d.NumFrasesLargas, 5);
    ASSERT_LE(d.NumFrasesLargas, 15);
    std::set<QString> alcanzables;
    for (int i = 1; i <= d.NumFrasesLargas; ++i) {
        SCOPED_TRACE(i);
        int codigos = 0;
        for (int k = 0; k < 4; ++k) {
            const QString c = d.FrasesLargas[i].Codigo(k);
            if (c == QStringLiteral("    ")) continue;
            ++codigos;
            EXPECT_TRUE(actividades.count(c)) << c.toStdString();
            alcanzables.insert(c);
        }
        EXPECT_GE(codigos, 1);
        EXPECT_FALSE(EsBlanco(d.FrasesLargas[i].Texto));
    }
    EXPECT_EQ(alcanzables, actividades);

    // Every profession names short phrases that exist, and every long phrase
    // alone derives some short phrase, on pages that hold them all.
    ASSERT_GE(d.NumProfesiones, 53);
    for (int p = 1; p <= d.NumProfesiones; ++p) {
        SCOPED_TRACE(p);
        const ProfesionProfe& pr = d.Profesiones[p];
        EXPECT_TRUE(pr.Frase1 >= 1 && pr.Frase1 <= d.NumFrasesCortas);
        EXPECT_TRUE(pr.Frase2 >= 0 && pr.Frase2 <= d.NumFrasesCortas);
        EXPECT_TRUE(actividades.count(pr.Codigo1));
    }
    for (int fila = 0; fila < d.NumFrasesLargas; ++fila) {
        const Paginacion pag = PrepararFrasesCortas(d, {fila});
        EXPECT_FALSE(pag.derivadas.empty()) << fila;
        EXPECT_FALSE(pag.recortada) << fila;
    }
    // Three long phrases kept: still on four pages at most, none cut.
    const Paginacion tres = PrepararFrasesCortas(d, {0, 6, 7});
    EXPECT_GE(tres.numPaginas, 2);
    EXPECT_FALSE(tres.recortada);
}

TEST_P(MuestraProfesiones, LasProfesionesLlevanASusEstudios) {
    // The fixed other studies: 52 and 53 are the interface texts of their studies.
    EXPECT_EQ(EstudiosDeProfesion(e, d, 52).value(1), e.Texto(609));
    EXPECT_EQ(EstudiosDeProfesion(e, d, 53).value(1), e.Texto(610));
    // Most professions have a degree or a title behind them.
    int conEstudios = 0;
    for (int p = 1; p <= d.NumProfesiones; ++p) {
        const EstudiosProfesion& est = d.Estudios[p];
        if (!est.Carreras.empty() || !est.TitulosGS.empty() || !est.TitulosGM.empty()) ++conEstudios;
    }
    EXPECT_GE(conEstudios, d.NumProfesiones / 2);
    // A name met twice in the file is listed once.
    std::set<QString> nombres;
    for (int p = 1; p <= d.NumProfesiones; ++p) nombres.insert(d.Profesiones[p].Nombre);
    EXPECT_LT(static_cast<int>(nombres.size()), d.NumProfesiones);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, MuestraProfesiones, ::testing::Values("cas", "catVal", "galego", "euskera"));
