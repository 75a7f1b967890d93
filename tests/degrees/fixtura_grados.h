// The degrees tests' fixture: a fresh shared-data object over the small fixture
// folder with the degrees window's loads run, and helpers that set degree
// records by hand.
#pragma once

#include "comun/carpeta_prueba.h"

#include "core/enlace.h"
#include "degrees/grados_datos.h"
#include "platform/mensajes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace pruebas_grados {

// A fresh shared-data object over the fixture folder, with the degrees window's
// loads run and a recording message layer.
class ConDatos : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::instalarMensajes(&mensajes);
        ASSERT_TRUE(c.valida());
        Enlace::establecer(&e);
        e.Inicializar(c.programa(), 1080);
    }
    void TearDown() override {
        Enlace::establecer(nullptr);
        plataforma::instalarMensajes(nullptr);
    }
    bool Cargar() { return CargarDatosGrados(e); }

    // Degree d: its name, branch, group, two itineraries and four professions.
    void Grado(int d, const QString& nombre, int rama, int grupo, int it1 = 0, int it2 = 0,
               std::initializer_list<int> profesiones = {}) {
        e.TablaCarreran.poner(d, RellenarLinea(nombre, 60));
        e.DatGrados[d].limpiar();
        e.DatGrados[d][1] = rama;
        e.DatGrados[d][2] = grupo;
        e.DatGrados[d][3] = it1;
        e.DatGrados[d][4] = it2;
        int c = 5;
        for (int p : profesiones) e.DatGrados[d][c++] = p;
        e.DistintosCarrera[d].limpiar();
        e.NumCarreran = std::max(e.NumCarreran, d);
    }
    void Grupos(const QStringList& nombres) {
        for (int g = 1; g <= nombres.size(); ++g) e.TablaCarreranb.poner(g, RellenarLinea(nombres[g - 1], 60));
        e.NumCarreranb = static_cast<int>(nombres.size());
    }
    QString Linea(int d) const { return e.TablaCarreran[d]; }

    // Eight degrees in three groups; group 3 has only a branch-2 degree, group 2
    // mixes branches 3 and 5, degree 8 has no group.
    void Muestra() {
        e.NumCarreran = 0;
        Grupos({QStringLiteral("Artes"), QStringLiteral("Sociedad"), QStringLiteral("Vacío para la 1")});
        Grado(1, QStringLiteral("Bellas Artes"), 1, 1, 1, 2, {1});
        Grado(2, QStringLiteral("Biología"), 2, 3, 3, 3, {2});
        Grado(3, QStringLiteral("Derecho"), 3, 2, 11, 12, {2, 1});
        Grado(4, QStringLiteral("Diseño"), 1, 1, 12, 12);
        Grado(5, QStringLiteral("Psicología"), 5, 2, 4, 5);
        Grado(6, QStringLiteral("Física"), 2, 0, 6, 7);
        Grado(7, QStringLiteral("Economía"), 3, 2, 8, 9, {0, 0, 0, 2});
        Grado(8, QStringLiteral("Humanidades"), 1, 0, 10, 1);
        e.DistintosCarrera[3][0] = 1;
        e.DistintosCarrera[3][1] = 1;
        e.TablaCarrenue.poner(1, RellenarLinea(QStringLiteral("Grado en Derecho Global"), 60));
        e.NumCarrenue = 1;
    }

    plataforma::MensajesGrabados mensajes;
    CarpetaPrueba c;
    Enlace e;
};



}  // namespace pruebas_grados
