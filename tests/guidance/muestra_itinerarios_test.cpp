// The sample data folder answers the itineraries questionnaire end to end with
// real content: every item in play has a class and type that score, every answer
// a caption, every check group an item in the short test, every result text and
// help line a text, and every itinerary studies to list.
#include "core/enlace.h"
#include "degrees/grados_datos.h"
#include "guidance/cuestionario_datos.h"
#include "guidance/itinerarios_datos.h"
#include "platform/mensajes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

namespace {

class MuestraItinerarios : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral(VARMETA_MUESTRA "/clave25")))
            << "the sample folder is written by the build (target datos_muestra): " VARMETA_MUESTRA;
        plataforma::instalarMensajes(&mensajes);
        anterior_ = Enlace::hayActual() ? &Enlace::actual() : nullptr;
        Enlace::establecer(&e);
        e.Inicializar(QFileInfo(QStringLiteral(VARMETA_MUESTRA)).absolutePath(), 1080);
        CargarDatosGrados(e);
        CargarDatosItinerarios(e);
        t = LeerTextosItinerarios(e);
    }
    void TearDown() override {
        Enlace::establecer(anterior_);
        plataforma::instalarMensajes(nullptr);
    }
    // The answer with the most points of each item, or the one with none.
    void Responder(EstadoPreguntas& p, bool bien) {
        p.Llenar(e, 1, e.NumCuestion);
        for (int i = 1; i <= e.NumCuestion; ++i) {
            int mejor = 1;
            double max = -1;
            for (int a = 1; a <= 5; ++a) {
                if (a > 1 && RespuestasDelTipo(p.TiposRespuesta[i]) < a) break;
                const double puntos = PuntosRespuesta(a, p.ClasesPeso[i], p.TiposRespuesta[i]);
                if (puntos > max) max = puntos, mejor = a;
            }
            p.Respuestas[i] = bien ? mejor : 1;
        }
    }

    // The strongest answer of an item (the one with the most stars: "Sí",
    // "Siempre", "Muy bien", "Mucho"), or 1 for an item that is not cycled.
    static int Fuerte(const EstadoPreguntas& p, int i) { return std::max(1, RespuestasDelTipo(p.TiposRespuesta[i])); }
    static bool EnFila(const Enlace& e, int fila, int item) {
        const auto& f = e.CuestioEso[fila];
        for (int j = 1; j <= f[0]; ++j)
            if (f[j] == item) return true;
        return false;
    }

    Enlace e;
    TextosItinerarios t;
    plataforma::MensajesGrabados mensajes;

private:
    Enlace* anterior_ = nullptr;
};

TEST_F(MuestraItinerarios, LosFicherosDelCuestionarioSonCompletos) {
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(" | ").toStdString();
    EXPECT_FALSE(e.ErrorArranque);
    ASSERT_GE(e.NumCuestion, 35);
    std::set<int> tipos;
    for (int i = 1; i <= e.NumCuestion; ++i) {
        SCOPED_TRACE(i);
        const PreguntaCuestion q = LeerPregunta(e.TablaCuestion[i]);
        EXPECT_TRUE(std::set<int>({2, 3, 4, 5, 8, 9}).count(q.clase)) << q.clase;
        EXPECT_TRUE(q.tipo >= 2 && q.tipo <= 6) << q.tipo;
        EXPECT_FALSE(EsBlanco(q.texto));
        tipos.insert(q.tipo);
    }
    // Every answer of every type used has a caption.
    for (int tipo : tipos) {
        TextosRespuestas r;
        ASSERT_TRUE(r.Cargar(e, tipo));
        for (int a = 1; a <= std::max(2, RespuestasDelTipo(tipo) ? RespuestasDelTipo(tipo) : 5); ++a)
            EXPECT_FALSE(r.textos[a].isEmpty()) << "type " << tipo << " answer " << a;
    }
    // The item groups: items in range; each check group has items in the short test.
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        const auto& f = e.CuestioEso[k];
        ASSERT_GE(f[0], 1);
        bool enCorto = false;
        for (int j = 1; j <= f[0]; ++j) {
            EXPECT_TRUE(f[j] >= 1 && f[j] <= e.NumCuestion) << int(f[j]);
            enCorto = enCorto || f[j] <= 35;
        }
        if (k >= 14 && k <= 19) EXPECT_TRUE(enCorto);
    }
    // Itinerary names differ in their first 20 characters; the texts exist.
    std::set<QString> prefijos;
    for (int k = 1; k <= 13; ++k) {
        EXPECT_FALSE(EsBlanco(e.TablaItinerar[k])) << k;
        prefijos.insert(e.TablaItinerar[k].left(20));
    }
    EXPECT_EQ(prefijos.size(), 13u);
    EXPECT_FALSE(EsBlanco(t.TituloResultados));
    for (int m = 1; m <= 6; ++m) EXPECT_FALSE(EsBlanco(t.Modalidades[m])) << m;
    for (int n : {30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52})
        EXPECT_FALSE(EsBlanco(t.Linea(n))) << n;
    // The interface texts of the window, its lists and its help lines.
    for (int n : {3, 4, 13, 20, 37, 45, 46, 49, 52, 75, 76, 77, 80, 82, 84, 91, 123, 124, 125, 142, 143, 144, 145, 146,
                  147, 148, 149, 150, 151, 152, 153, 175, 190, 201, 202, 222, 240, 273, 274, 283, 328, 329, 338, 339,
                  386, 387, 388, 389, 394, 437})
        EXPECT_FALSE(EsBlanco(e.Texto(n))) << n;
    for (int n : {22, 23, 24, 25, 26, 27, 28, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220}) {
        EXPECT_FALSE(EsBlanco(e.Texto(n))) << n;
        EXPECT_LE(BytesUtf8(e.Texto(n)), 35) << n;
    }
}

TEST_F(MuestraItinerarios, ElCuestionarioSeContestaDePrincipioAFin) {
    // The best answers: the short test passes, no group is weak.
    EstadoPreguntas bien;
    Responder(bien, true);
    const double nota = NotaPrimeraParte(bien, 35);
    EXPECT_GT(Decimas(nota), 60);
    EXPECT_EQ(GrupoDebilCorto(e, bien, 35), 0);
    const ResultadoCompleto r = ResultadosCompletos(e, t, bien, e.NumCuestion);
    EXPECT_TRUE(r.debiles.isEmpty());
    EXPECT_EQ(r.lineas.size(), 37);
    // No answer at all: the short test fails and every check group is weak.
    EstadoPreguntas mal;
    Responder(mal, false);
    EXPECT_EQ(Decimas(NotaPrimeraParte(mal, 35)), 0);
    EXPECT_EQ(GrupoDebilCorto(e, mal, 35), 14);
    const ResultadoCompleto r2 = ResultadosCompletos(e, t, mal, e.NumCuestion);
    EXPECT_EQ(r2.debiles, (QList<int>{14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(r2.lineas.size(), 30 + 13 + 5);
    for (int i = 30; i < 43; ++i) EXPECT_FALSE(EsBlanco(r2.lineas[i])) << i;
    // Each itinerary, answered alone, comes first, and its studies can be listed.
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        EstadoPreguntas p;
        Responder(p, false);
        const auto& f = e.CuestioEso[k];
        for (int j = 1; j <= f[0]; ++j) {
            const int i = f[j];
            double max = -1;
            for (int a = 1; a <= 5; ++a) {
                if (a > 1 && RespuestasDelTipo(p.TiposRespuesta[i]) < a) break;
                const double puntos = PuntosRespuesta(a, p.ClasesPeso[i], p.TiposRespuesta[i]);
                if (puntos > max) max = puntos, p.Respuestas[i] = a;
            }
        }
        const ResultadoCompleto rk = ResultadosCompletos(e, t, p, e.NumCuestion);
        EXPECT_GT(rk.A[k], 0.0);
        const QStringList titulos = LineasTitulos(e, k);
        int estudios = 0;
        for (const QString& l : titulos)
            if (!l.isEmpty() && !l.startsWith(QStringLiteral("- ")) && !l.startsWith(QStringLiteral("   "))) ++estudios;
        EXPECT_GE(estudios, 1) << titulos.join(" | ").toStdString();
    }
}

// Every item that can be answered gives its most points to its strongest
// answer: a pupil who answers "Mucho" or "Siempre" never scores less than one
// who answers "Bastante" or "A menudo".
TEST_F(MuestraItinerarios, LaRespuestaMasFuerteDeCadaElementoEsLaQueMasPuntua) {
    EstadoPreguntas p;
    p.Llenar(e, 1, e.NumCuestion);
    for (int i = 1; i <= e.NumCuestion; ++i) {
        SCOPED_TRACE(i);
        const int n = RespuestasDelTipo(p.TiposRespuesta[i]);
        if (n == 0) continue;  // shown, never cycled
        const double fuerte = PuntosRespuesta(n, p.ClasesPeso[i], p.TiposRespuesta[i]);
        EXPECT_GT(fuerte, 0.0) << e.TablaCuestion[i].toStdString();
        for (int a = 1; a < n; ++a)
            EXPECT_LT(PuntosRespuesta(a, p.ClasesPeso[i], p.TiposRespuesta[i]), fuerte)
                << "answer " << a << ": " << e.TablaCuestion[i].toStdString();
    }
}

// A pupil keen on one itinerary, and on nothing else, finds it first in both
// rankings: the whole questionnaire's and the second part's. Two pupils: one who
// gives the strongest answer to that itinerary's items and the weakest to every
// other, and a good student who also answers the whole first part at its best.
TEST_F(MuestraItinerarios, QuienPrefiereUnItinerarioLoEncuentraPrimero) {
    for (const bool buenEstudiante : {false, true}) {
        for (int k = 1; k <= kNumItinerarios; ++k) {
            SCOPED_TRACE(::testing::Message() << "itinerary " << k << (buenEstudiante ? ", good student" : ""));
            EstadoPreguntas p;
            p.Llenar(e, 1, e.NumCuestion);
            for (int i = 1; i <= e.NumCuestion; ++i)
                p.Respuestas[i] = EnFila(e, k, i) || (buenEstudiante && i <= kPreguntasCorto) ? Fuerte(p, i) : 1;
            const ResultadoCompleto r = ResultadosCompletos(e, t, p, e.NumCuestion);
            ASSERT_EQ(r.indice.size(), size_t(kNumItinerarios + 1));
            EXPECT_EQ(r.indice[1], k) << r.ranking[1].toStdString();
            EXPECT_EQ(r.indice2[1], k) << r.ranking2[1].toStdString();
            // Ahead by its mark as shown, not by a tie that the itinerary order breaks.
            for (int j = 1; j <= kNumItinerarios; ++j)
                if (j != k) EXPECT_GT(Decimas(r.A[k]), Decimas(r.A[j])) << "itinerary " << j;
            EXPECT_GE(Decimas(r.B[k]), 95);
        }
    }
}

// Every pupil who gives each item the same answer (its first, its second, ...
// as far as the item has them) finds the itineraries ranked by their marks:
// two marks shown alike to a tenth keep their true order, and the recommended
// itinerary is the one with the highest mark.
TEST_F(MuestraItinerarios, LosItinerariosSeOrdenanPorSuNotaAunqueSeMuestrenIguales) {
    for (int respuesta = 1; respuesta <= 5; ++respuesta) {
        SCOPED_TRACE(::testing::Message() << "answer " << respuesta);
        EstadoPreguntas p;
        p.Llenar(e, 1, e.NumCuestion);
        for (int i = 1; i <= e.NumCuestion; ++i)
            p.Respuestas[i] = std::max(1, std::min(respuesta, RespuestasDelTipo(p.TiposRespuesta[i])));
        const ResultadoCompleto r = ResultadosCompletos(e, t, p, e.NumCuestion);
        ASSERT_EQ(r.indice.size(), size_t(kNumItinerarios + 1));
        for (int j = 1; j < kNumItinerarios; ++j) {
            EXPECT_GE(r.A[r.indice[j]], r.A[r.indice[j + 1]])
                << "itinerary " << r.indice[j] << " above " << r.indice[j + 1];
            EXPECT_GE(r.B[r.indice2[j]], r.B[r.indice2[j + 1]])
                << "itinerary " << r.indice2[j] << " above " << r.indice2[j + 1];
        }
        EXPECT_EQ(r.modalidad1, r.indice[1]);
    }
}

}  // namespace
