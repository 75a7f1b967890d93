#include "vocational/informes_fp_datos.h"

#include <algorithm>

namespace {

QString Texto(const Enlace& e, int n, int capacidad) { return CortarBytes(e.Texto(n), capacidad); }

// Appends a line after the counter; false when the buffer is full.
bool Anadir(Enlace& e, int& contador, const QString& linea, bool& cortado) {
    if (!TablaImpresion::dentro(contador + 1)) {
        cortado = true;
        return false;
    }
    ++contador;
    e.ListaImpresion.poner(contador, linea);
    return true;
}

void Negrita(Enlace& e, int k, int linea) {
    if (!TablaNegrita::dentro(k)) return;
    e.LineasNegrita[k] = linea;
    e.NumNegrita = std::max(e.NumNegrita, k);
}

}  // namespace

bool PideSeleccion(int lineas, bool seleccionConfirmada) {
    return lineas > kLineasSinSeleccion && !seleccionConfirmada;
}

QString TextoCortado() { return QStringLiteral("... el informe no cabe entero: faltan líneas"); }

InformeFP PrepararInformeTitulo(Enlace& e, const NivelFP& nivel, int titulo, const std::vector<int>& regiones) {
    InformeFP r;
    int& n = r.lineas;
    e.NumNegrita = 0;
    const bool gm = nivel.nivel == Nivel::Medio;
    const QString linea = titulo >= 1 && titulo <= nivel.numTitulos ? QuitarBlancosFinales(nivel.titulos[titulo]) : QString();
    e.ListaImpresion.poner(0, linea + QStringLiteral(" (") + Texto(e, gm ? 113 : 47, 60) + QStringLiteral(")"));
    if (gm) {
        AnadirRequisitosGM(e, titulo, n);
        AnadirProfesionesGM(e, titulo, n);
        AnadirAsignaturasGM(e, titulo, n);
    } else {
        const int secciones[3][2] = {{277, 2}, {312, 3}, {717, 4}};
        for (int k = 0; k < 3; ++k) {
            Anadir(e, n, QStringLiteral("- ") + Texto(e, secciones[k][0], 30), r.cortado);
            Negrita(e, k + 1, n);
            AnadirImpresion(e, DetalleGS(e, titulo, secciones[k][1]).lineas, n);
            Anadir(e, n, QString(), r.cortado);
        }
    }
    Anadir(e, n, gm ? QString(34, QLatin1Char('_')) : QString(6, QLatin1Char(' ')) + QString(24, QLatin1Char('_')), r.cortado);
    Anadir(e, n, QString(), r.cortado);
    Anadir(e, n, QStringLiteral("-") + Texto(e, 317, 30).toUpper(), r.cortado);
    if (!gm) Negrita(e, 4, n);
    Anadir(e, n, QString(), r.cortado);
    const NivelLugares lugares{nivel.lugares, nivel.titulos, nivel.numTitulos};
    for (int region : regiones) {
        const ListadoLugares l = FilasRegionTitulo(e, lugares, ProvinciasDe(e, region), titulo);
        // What fits goes in; a listing or a buffer cut at its capacity marks the report.
        const bool cabe = AnadirRegionInforme(e, l, region, n);
        if (l.cortado || !cabe) r.cortado = true;
        if (!cabe) break;
    }
    if (n >= TablaImpresion::hasta) r.cortado = true;
    return r;
}

void NegritasInformeTitulo(Enlace& e, Nivel nivel, int lineas) {
    const int base = nivel == Nivel::Medio ? 3 : 4;
    e.NumNegrita = std::min(e.NumNegrita, base);
    int k = 0;
    for (int i = 1; i <= std::min(lineas, static_cast<int>(TablaImpresion::hasta)); ++i)
        if (e.ListaImpresion[i].startsWith(QStringLiteral("***"))) Negrita(e, base + ++k, i);
    e.NumNegrita = std::min(base + k, static_cast<int>(TablaNegrita::hasta));
}

void NegritasInformeLugar(Enlace& e, Nivel nivel, int lineas) {
    e.NumNegrita = 0;
    if (nivel == Nivel::Medio) return;
    int k = 0;
    for (int i = 1; i <= std::min(lineas, static_cast<int>(TablaImpresion::hasta)); ++i)
        if (e.ListaImpresion[i].startsWith(QLatin1Char('-'))) Negrita(e, ++k, i);
}

void MarcarCortado(Enlace& e, int lineas) {
    const int ultima = std::clamp(lineas, 1, static_cast<int>(TablaImpresion::hasta));
    e.ListaImpresion.poner(ultima, TextoCortado());
}
