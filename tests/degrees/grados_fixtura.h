// A small set of degrees, places, regions and double degrees built straight into
// a fresh Enlace, for the tests of the degree sheet and of the universities view.
//
//   places (region): 1 Universidad de Almería (1), 2 Universidad Complutense (13),
//                    3 Universidad de Granada (1), 4 Universitat de Barcelona (9)
//   degrees 1..20: "Grado k" (1 "Grado en Física" with accents), branch (k % 5) + 1,
//                  degree code 100 + k (degree 7 has code 7)
//   double-degree groups: 1 = place 1 (region 1), 2 = place 2 (region 13),
//                         3 = place 3 (region 1, no pairs)
#pragma once

#include "core/enlace.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace grados_prueba {

inline QString Relleno(const QString& s, int n) { return s.leftJustified(n, QLatin1Char(' '), true); }

// The texts the views use.
inline void Textos(Enlace& e) {
    const std::vector<std::pair<int, QString>> t = {
        {48, QStringLiteral("Grados")},          {593, QStringLiteral("Universidades")},
        {242, QStringLiteral("Dobles grados")},  {393, QStringLiteral("No hay dobles grados")},
        {289, QStringLiteral("Lugar")},          {296, QStringLiteral("Notas de corte")},
        {292, QStringLiteral("No hay")},         {515, QStringLiteral("Artes y Humanidades")},
        {516, QStringLiteral("Ciencias")},       {517, QStringLiteral("Ciencias Sociales y Jurídicas")},
        {518, QStringLiteral("Ingeniería y Arquitectura")}, {519, QStringLiteral("Ciencias de la Salud")},
    };
    for (const auto& [n, s] : t) e.TablaTextos.poner(n, s);
    e.AsignarTextos();
}

inline void Lugar(Enlace& e, int m, int region, const QString& nombre, const QString& web) {
    e.NumerosLugar[m] = region;
    e.TablaLugar.poner(m, Relleno(nombre, 35));
    e.TablaLugarTexto.poner(m, web);
}

// The places of a degree: (place, mark, variant title) in order.
inline void Ensenan(Enlace& e, int g, const std::vector<std::tuple<int, int, int>>& lugares) {
    e.LugaresCarrera[g][0] = static_cast<std::uint8_t>(lugares.size());
    e.NotasCarrera[g][0] = static_cast<std::uint8_t>(lugares.size());
    e.DatCarn3[g][0] = static_cast<std::uint8_t>(lugares.size());
    int k = 0;
    for (const auto& [p, nota, variante] : lugares) {
        ++k;
        e.LugaresCarrera[g][k] = static_cast<std::uint8_t>(p);
        e.NotasCarrera[g][k] = static_cast<std::uint8_t>(nota);
        e.DatCarn3[g][k] = static_cast<std::uint8_t>(variante);
    }
}

// A double-degree group with its pairs (first degree, second degree, mark text).
inline void Grupo(Enlace& e, int g, int region, const QString& nombre,
                  const std::vector<std::tuple<int, int, QString>>& pares) {
    e.Dobles.Region[g] = region;
    e.Dobles.Nombre.poner(g, nombre);
    e.Dobles.Primero[g][0] = static_cast<int>(pares.size());
    int j = 0;
    for (const auto& [a, b, marca] : pares) {
        ++j;
        e.Dobles.Primero[g][j] = a;
        e.Dobles.Segundo[g][j] = b;
        e.Dobles.Codigo[g][j] = marca;
    }
    e.NumDobles = std::max(e.NumDobles, g);
}

// The regions, places and degrees of the header comment; no degree is taught yet
// and there are no double degrees.
inline void Muestra(Enlace& e) {
    Textos(e);
    e.NumComunida = 19;
    for (int r = 1; r <= 19; ++r)
        e.TablaComunida.poner(r, Relleno(QStringLiteral("%1Región %2").arg(r, 2, 10, QLatin1Char('0')).arg(r), 55));
    Lugar(e, 1, 1, QStringLiteral("Universidad de Almería"), QStringLiteral("ual.es"));
    Lugar(e, 2, 13, QStringLiteral("Universidad Complutense"), QStringLiteral("ucm.es"));
    Lugar(e, 3, 1, QStringLiteral("Universidad de Granada"), QStringLiteral("ugr.es"));
    Lugar(e, 4, 9, QStringLiteral("Universitat de Barcelona"), QStringLiteral("ub.edu"));
    e.NumLugar = 4;
    e.NumCarreran = 20;
    e.TablaCarreran.poner(0, e.Texto(48));
    for (int g = 1; g <= 20; ++g) {
        e.TablaCarreran.poner(g, Relleno(g == 1 ? QStringLiteral("Grado en Física") : QStringLiteral("Grado %1").arg(g), 60));
        e.DatGrados[g].limpiar();
        e.DatGrados[g][1] = g % 5 + 1;
        e.DatGrados[g][10] = g == 7 ? 7 : 100 + g;
        e.RamaCarrera[g] = g % 5 + 1;
        e.LugaresCarrera[g].limpiar();
        e.NotasCarrera[g].limpiar();
        e.DatCarn3[g].limpiar();
    }
    e.NumCarrenue = 1;
    e.TablaCarrenue.poner(1, Relleno(QStringLiteral("Grado en Variante"), 60));
    e.NumDobles = 0;
}

class PruebaGrados : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = Enlace::hayActual() ? &Enlace::actual() : nullptr;
        e = std::make_unique<Enlace>();
        Enlace::establecer(e.get());
        Muestra(*e);
    }
    void TearDown() override { Enlace::establecer(anterior_); }

    void Lugar(int m, int region, const QString& nombre, const QString& web) {
        grados_prueba::Lugar(*e, m, region, nombre, web);
    }
    void Ensenan(int g, const std::vector<std::tuple<int, int, int>>& lugares) { grados_prueba::Ensenan(*e, g, lugares); }
    void Grupo(int g, int region, const QString& nombre, const std::vector<std::tuple<int, int, QString>>& pares) {
        grados_prueba::Grupo(*e, g, region, nombre, pares);
    }

    QString Carrera(int g) const { return e->TablaCarreran[g]; }
    QString Sitio(int m) const { return e->TablaLugar[m]; }
    QString Region(int r) const { return e->TablaComunida[r].mid(2); }

    std::unique_ptr<Enlace> e;

private:
    Enlace* anterior_ = nullptr;
};

}  // namespace grados_prueba
