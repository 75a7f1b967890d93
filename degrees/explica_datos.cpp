#include "degrees/explica_datos.h"

#include "core/enlace.h"

#include <algorithm>

const std::array<PasoExplicador, kUltimoPasoExplicador + 1>& PasosExplicador() {
    // Steps 0..2 show their texts over the first panel at once; 3..8 wipe one
    // panel each; 9 only takes the last panel away.
    static const std::array<PasoExplicador, kUltimoPasoExplicador + 1> pasos = {{
        {539, 0, 0, true, 1, {-1, -1}},
        {540, 0, 0, true, 1, {-1, -1}},
        {541, 542, 0, true, 1, {-1, -1}},
        {543, 0, 0, false, 1, {-1, -1}},
        {544, 0, 2, false, 1, {0, 1}},
        {545, 0, 3, false, 1, {2, -1}},
        {546, 0, 4, false, 1, {3, -1}},
        {547, 0, 5, false, 3, {4, -1}},
        {548, 549, 6, false, 1, {5, -1}},
        {0, 0, -1, false, 1, {6, -1}},
    }};
    return pasos;
}

QString TextoPasoExplicador(const Enlace& e, int paso) {
    if (paso < 0 || paso > kUltimoPasoExplicador) return QString();
    const PasoExplicador& p = PasosExplicador()[static_cast<std::size_t>(paso)];
    if (p.texto1 == 0) return QString();
    return p.texto2 == 0 ? e.Texto(p.texto1) : e.Texto(p.texto1) + QStringLiteral(" ") + e.Texto(p.texto2);
}

void Explicador::Empezar() {
    avanzaActivo = true;
    paso = 0;
    pasoTexto = 0;
    pasoEnMarcha = true;
}

void Explicador::TicPaso() {
    if (paso < 0 || paso > kUltimoPasoExplicador) return;
    const PasoExplicador& p = PasosExplicador()[static_cast<std::size_t>(paso)];
    for (int r : p.retirar)
        if (r >= 0) paneles[static_cast<std::size_t>(r)].ancho = 0;
    if (paso == kUltimoPasoExplicador) {
        // The timer keeps running with nothing left to do until the explainer is left.
        avanzaActivo = false;
        return;
    }
    Desvelar(p);
}

void Explicador::Desvelar(const PasoExplicador& p) {
    PanelCubierta& panel = paneles[static_cast<std::size_t>(p.panel)];
    if (p.inmediato || panel.ancho == 0) {
        pasoEnMarcha = false;
        pasoTexto = paso;
        anchoTexto = 0;
        textoEnMarcha = true;
    }
    // The panel narrows from the left, its right edge where it was.
    const int d = std::min(p.paso, panel.ancho);
    panel.x += d;
    panel.ancho -= d;
}

void Explicador::TicTexto() {
    anchoTexto += 2;
    if (anchoTexto > kAnchoTextoExplicador) textoEnMarcha = false;
}

void Explicador::Avanzar() {
    pasoEnMarcha = true;
    paso = std::min(paso + 1, kUltimoPasoExplicador);
}

void Explicador::Acabar() {
    avanzaActivo = true;
    Detener();
}

void Explicador::Detener() {
    pasoEnMarcha = false;
    textoEnMarcha = false;
}
