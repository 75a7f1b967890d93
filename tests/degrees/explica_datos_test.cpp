// The new-degrees explainer's step machine driven by its tick methods: the
// immediate steps, the wipes and their tick counts, Next during a wipe, the last
// step, the typing of the text line, leaving and starting again.
#include "degrees/explica_datos.h"

#include "core/enlace.h"

#include <gtest/gtest.h>

namespace {

// The cover panels as the window lays them out (only x and the width matter here).
std::array<PanelCubierta, kPanelesExplicador> Diseno() {
    return {{{10, 174}, {10, 345}, {200, 45}, {250, 181}, {250, 165}, {250, 345}, {250, 361}}};
}

// Ticks of the step timer until it stops itself (at most `limite`); how many.
int TicsHastaTexto(Explicador& x, int limite = 1000) {
    int n = 0;
    while (x.pasoEnMarcha && n < limite) {
        x.TicPaso();
        ++n;
    }
    return n;
}

TEST(Explicador, TheStepTable) {
    const auto& p = PasosExplicador();
    struct Caso {
        int paso, texto1, texto2, panel;
        bool inmediato;
        int d, retirar0, retirar1;
    };
    const std::vector<Caso> casos = {
        {0, 539, 0, 0, true, 1, -1, -1},  {1, 540, 0, 0, true, 1, -1, -1}, {2, 541, 542, 0, true, 1, -1, -1},
        {3, 543, 0, 0, false, 1, -1, -1}, {4, 544, 0, 2, false, 1, 0, 1},  {5, 545, 0, 3, false, 1, 2, -1},
        {6, 546, 0, 4, false, 1, 3, -1},  {7, 547, 0, 5, false, 3, 4, -1}, {8, 548, 549, 6, false, 1, 5, -1},
        {9, 0, 0, -1, false, 1, 6, -1},
    };
    for (const Caso& c : casos) {
        const PasoExplicador& s = p[static_cast<std::size_t>(c.paso)];
        EXPECT_EQ(s.texto1, c.texto1) << c.paso;
        EXPECT_EQ(s.texto2, c.texto2) << c.paso;
        EXPECT_EQ(s.panel, c.panel) << c.paso;
        EXPECT_EQ(s.inmediato, c.inmediato) << c.paso;
        EXPECT_EQ(s.paso, c.d) << c.paso;
        EXPECT_EQ(s.retirar[0], c.retirar0) << c.paso;
        EXPECT_EQ(s.retirar[1], c.retirar1) << c.paso;
    }
    // The design widths are multiples of their steps, so every wipe ends at 0.
    for (std::size_t k = 0; k < p.size(); ++k)
        if (p[k].panel >= 0) EXPECT_EQ(Diseno()[static_cast<std::size_t>(p[k].panel)].ancho % p[k].paso, 0) << k;
}

TEST(Explicador, TextsOfTheSteps) {
    Enlace e;
    e.TablaTextos.poner(541, QStringLiteral("El grado dura 4 años"));
    e.TablaTextos.poner(542, QStringLiteral("(240 créditos)."));
    e.TablaTextos.poner(543, QStringLiteral("Un crédito."));
    e.AsignarTextos();
    EXPECT_EQ(TextoPasoExplicador(e, 2), QStringLiteral("El grado dura 4 años (240 créditos)."));
    EXPECT_EQ(TextoPasoExplicador(e, 3), QStringLiteral("Un crédito."));
    EXPECT_EQ(TextoPasoExplicador(e, 9), QString());
    EXPECT_EQ(TextoPasoExplicador(e, 10), QString());
    EXPECT_EQ(TextoPasoExplicador(e, -1), QString());
}

TEST(Explicador, ImmediateStepsThenWipesWithTheirTickCounts) {
    Explicador x(Diseno());
    x.Empezar();
    EXPECT_TRUE(x.pasoEnMarcha);
    EXPECT_TRUE(x.avanzaActivo);
    // Steps 0 to 2 take one tick each and shift the first panel a pixel each.
    for (int p = 0; p <= 2; ++p) {
        if (p > 0) x.Avanzar();
        EXPECT_EQ(x.paso, p);
        EXPECT_EQ(TicsHastaTexto(x), 1) << p;
        EXPECT_EQ(x.pasoTexto, p);
        EXPECT_EQ(x.anchoTexto, 0);
        EXPECT_TRUE(x.textoEnMarcha);
    }
    EXPECT_EQ(x.paneles[0], (PanelCubierta{13, 171}));
    // Step 3 wipes it: its text on the 172nd tick, the panel at 0 and no lower.
    x.Avanzar();
    EXPECT_EQ(TicsHastaTexto(x), 172);
    EXPECT_EQ(x.pasoTexto, 3);
    EXPECT_EQ(x.paneles[0], (PanelCubierta{184, 0}));
    // Steps 4..8: the panel of the step before goes first; step 7 wipes three
    // pixels a tick (345 pixels: the text on the 116th tick).
    const std::vector<std::pair<int, int>> wipes = {{2, 46}, {3, 182}, {4, 166}, {5, 116}, {6, 362}};
    for (std::size_t k = 0; k < wipes.size(); ++k) {
        x.Avanzar();
        const int paso = static_cast<int>(k) + 4;
        EXPECT_EQ(TicsHastaTexto(x), wipes[k].second) << paso;
        EXPECT_EQ(x.pasoTexto, paso);
        EXPECT_EQ(x.paneles[static_cast<std::size_t>(wipes[k].first)].ancho, 0) << paso;
        EXPECT_EQ(x.paneles[static_cast<std::size_t>(wipes[k].first)].x,
                  Diseno()[static_cast<std::size_t>(wipes[k].first)].x +
                      Diseno()[static_cast<std::size_t>(wipes[k].first)].ancho)
            << paso;
    }
    EXPECT_EQ(x.paneles[1].ancho, 0);  // removed whole by step 4
    // Step 9: Next is disabled and the timer keeps running with nothing to do.
    x.Avanzar();
    x.TicPaso();
    EXPECT_FALSE(x.avanzaActivo);
    EXPECT_TRUE(x.pasoEnMarcha);
    for (const PanelCubierta& p : x.paneles) EXPECT_EQ(p.ancho, 0);
    EXPECT_EQ(x.pasoTexto, 8);
    // Next cannot go past the last step.
    x.Avanzar();
    x.Avanzar();
    EXPECT_EQ(x.paso, kUltimoPasoExplicador);
}

TEST(Explicador, NextDuringAWipeRemovesThePanelBeingWiped) {
    Explicador x(Diseno());
    x.Empezar();
    for (int p = 0; p < 4; ++p) {
        if (p > 0) x.Avanzar();
        x.TicPaso();
    }
    ASSERT_EQ(x.paso, 3);
    ASSERT_TRUE(x.pasoEnMarcha);
    ASSERT_GT(x.paneles[0].ancho, 0);
    x.Avanzar();
    x.TicPaso();
    EXPECT_EQ(x.paneles[0].ancho, 0);
    EXPECT_EQ(x.paneles[1].ancho, 0);
    EXPECT_EQ(x.paneles[2].ancho, 44);
}

TEST(Explicador, ALineIsTypedOutIn301Ticks) {
    Explicador x(Diseno());
    x.Empezar();
    x.TicPaso();
    int n = 0;
    while (x.textoEnMarcha && n < 1000) {
        x.TicTexto();
        ++n;
    }
    EXPECT_EQ(n, 301);
    EXPECT_EQ(x.anchoTexto, 602);
}

TEST(Explicador, LeavingStopsBothTimersAndAStartAgainKeepsTheDiagramUncovered) {
    Explicador x(Diseno());
    x.Empezar();
    for (int p = 0; p <= 9; ++p) {
        if (p > 0) x.Avanzar();
        TicsHastaTexto(x);
    }
    ASSERT_FALSE(x.avanzaActivo);
    x.Acabar();
    EXPECT_TRUE(x.avanzaActivo);
    EXPECT_FALSE(x.pasoEnMarcha);
    EXPECT_FALSE(x.textoEnMarcha);
    x.Empezar();
    EXPECT_EQ(x.paso, 0);
    EXPECT_TRUE(x.avanzaActivo);
    EXPECT_EQ(TicsHastaTexto(x), 1);
    for (const PanelCubierta& p : x.paneles) EXPECT_EQ(p.ancho, 0);
    // Hiding the window stops whatever runs.
    ASSERT_TRUE(x.textoEnMarcha);
    x.Detener();
    EXPECT_FALSE(x.textoEnMarcha);
    EXPECT_FALSE(x.pasoEnMarcha);
}

}  // namespace
