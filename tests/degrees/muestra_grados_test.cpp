// The degrees window's loads on the generated sample folder: subjects and
// professions as the degree records and the activities name them, and a few
// browser rows and requirement lines the sample is written to show.
#include "core/enlace.h"
#include "degrees/grados_datos.h"
#include "degrees/navegador_datos.h"
#include "platform/mensajes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

namespace {

class MuestraGrados : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::instalarMensajes(&mensajes);
        Enlace::establecer(&e);
        e.Inicializar(QFileInfo(QStringLiteral(VARMETA_MUESTRA)).absolutePath(), 1080);
        cargado = CargarDatosGrados(e);
    }
    void TearDown() override {
        Enlace::establecer(nullptr);
        plataforma::instalarMensajes(nullptr);
    }
    int Grado(const QString& nombre) const {
        for (int d = 1; d <= e.NumCarreran; ++d)
            if (e.TablaCarreran[d].trimmed() == nombre) return d;
        return 0;
    }
    plataforma::MensajesGrabados mensajes;
    Enlace e;
    bool cargado = false;
};

TEST_F(MuestraGrados, SubjectsAndProfessionsMatchTheRecords) {
    ASSERT_TRUE(cargado) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mensajes.textos.isEmpty());
    EXPECT_EQ(e.NumMateriasP, 30);
    EXPECT_EQ(e.TablaMateriasP[7], QStringLiteral("Dibujo Técnico II"));
    EXPECT_EQ(e.TablaMateriasP[19], QStringLiteral("Matemáticas II"));
    // Line 54 repeats the name of line 48 with other codes (the professions
    // questionnaire lists a name once); no record names it.
    ASSERT_EQ(e.NumProfesiones, 54);
    EXPECT_EQ(e.TablaProfesiones[1].Nombre.trimmed(), QStringLiteral("Médico/a"));
    EXPECT_EQ(e.TablaProfesiones[3].Codigo2, QStringLiteral("CIEN"));
    std::set<QString> codigos;
    for (int a = 1; a <= e.NumActivida; ++a) codigos.insert(e.CodigosActivida[a]);
    for (int p = 1; p <= e.NumProfesiones; ++p) {
        const Enlace::Profesion& pr = e.TablaProfesiones[p];
        EXPECT_TRUE(codigos.count(pr.Codigo1)) << p;
        EXPECT_TRUE(pr.Codigo2 == QStringLiteral("    ") || codigos.count(pr.Codigo2)) << p;
        EXPECT_FALSE(pr.Nombre.trimmed().isEmpty()) << p;
    }
    for (int d = 1; d <= e.NumCarreran; ++d) {
        for (int c = 5; c <= 8; ++c) EXPECT_LE(e.DatGrados[d][c], e.NumProfesiones) << d;
        for (int c = 11; c <= 14; ++c) {
            const int v = e.DatGrados[d][c];
            EXPECT_TRUE(v <= 30 || v == 50) << d;
        }
    }
}

TEST_F(MuestraGrados, BrowserAndRequirementsOnTheSample) {
    ASSERT_TRUE(cargado);
    // The group without degrees never shows; every degree of the sample has a branch.
    for (int b = 1; b <= 6; ++b)
        for (const FilaLista& f : FilasGrados(e, b))
            EXPECT_NE(f.texto, QStringLiteral("Ciencias Militares y de la Seguridad")) << b;
    int nodos = 0;
    for (const NodoArbol& n : ArbolAlfabetico(e)) nodos += n.item > 0;
    EXPECT_EQ(nodos, e.NumCarreran);
    // Every activity but 23 and 24 has its node, and the activity tree lists degrees.
    int grupos = 0, grados = 0;
    for (const NodoArbol& n : ArbolPorActividad(e)) (n.nivel == 0 ? grupos : grados)++;
    EXPECT_EQ(grupos, e.NumActivida - 2);
    EXPECT_GT(grados, 0);

    const int arquitectura = Grado(QStringLiteral("Fundamentos de la Arquitectura"));
    ASSERT_GT(arquitectura, 0);
    const QStringList l = LineasRequisitos(e, arquitectura, true);
    const qsizetype k = l.indexOf(QStringLiteral("<  Dibujo Técnico II"));
    ASSERT_GE(k, 0);
    EXPECT_EQ(l[k + 1], QStringLiteral("    ") + e.Texto(55));
    EXPECT_EQ(l.last(), e.Texto(730));
}

}  // namespace
