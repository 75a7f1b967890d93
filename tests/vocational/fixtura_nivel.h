// The vocational tests' fixture: a fresh shared-data object over the small
// fixture folder, and helpers that lay out a level's title list, family groups
// and subject blocks by hand.
#pragma once

#include "comun/carpeta_prueba.h"

#include "core/enlace.h"
#include "platform/mensajes.h"
#include "vocational/nivelfp_datos.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace pruebas_nivel {

class ConNivel : public ::testing::Test {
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

    // The level's title list: a line beginning "-" is a family heading.
    void Lista(Nivel nivel, const QStringList& lineas) {
        const bool gm = nivel == Nivel::Medio;
        TablaLineas& t = gm ? e.TablaFP2 : e.TablaFP;
        TablaLineas& f = gm ? e.TablaFamiliasFP2 : e.TablaFamiliasFP;
        TablaNumerosLinea& lf = gm ? e.LineaFamiliaFP2 : e.LineaFamiliaFP;
        int familias = 0, lomce = 0, exclam = 0, familiaLomce = -1;
        for (int i = 1; i <= lineas.size(); ++i) {
            const QString& l = lineas[i - 1];
            t.poner(i, RellenarLinea(l, 60));
            if (!l.startsWith(QLatin1Char('-'))) continue;
            ++familias;
            f.poner(familias, RellenarLinea(l.mid(1), 60));
            lf[familias] = i;
            if (l.startsWith(QStringLiteral("-|"))) {
                if (!lomce) lomce = i;
                if (familiaLomce < 0) familiaLomce = familias - 1;
            }
            if (l.startsWith(QStringLiteral("-!")) && !exclam) exclam = i;
        }
        if (familiaLomce < 0) familiaLomce = familias;
        if (gm) {
            e.NumFP2 = static_cast<int>(lineas.size());
            e.NumFamiliasFP2 = familias;
            e.FamiliaLomceFP2 = familiaLomce;
            e.LineaLomceFP2 = lomce;
            e.LineaExclamFP2 = exclam;
        } else {
            e.NumFP = static_cast<int>(lineas.size());
            e.NumFamiliasFP = familias;
            e.FamiliaLomceFP = familiaLomce;
            e.LineaLomceFP = lomce;
        }
    }
    // Group g of the level: its name and three family numbers.
    void Grupo(Nivel nivel, int g, const QString& nombre, int a, int b, int c3) {
        auto& grupos = nivel == Nivel::Medio ? e.GruposFamiliasGM : e.GruposFamilias;
        grupos[g].Nombre = nombre;
        grupos[g].Familias[0] = a;
        grupos[g].Familias[1] = b;
        grupos[g].Familias[2] = c3;
        (nivel == Nivel::Medio ? e.NumGruposFamiliasGM : e.NumGruposFamilias) = 9;
    }
    // Block t of a subject table: lines 1..25 (missing lines blank).
    static void Bloque(TablaAsignaturas& a, int t, const QStringList& lineas) {
        for (int k = 1; k <= 25; ++k) a[t].poner(k, k <= lineas.size() ? lineas[k - 1] : QString());
    }
    // The informative lines.
    void Informa(const QStringList& lineas) {
        for (int i = 1; i <= lineas.size(); ++i) e.TablaInforma.poner(i, RellenarLinea(lineas[i - 1], 60));
        e.NumInforma = static_cast<int>(lineas.size());
    }
    QStringList Impreso(int desde, int hasta) const {
        QStringList r;
        for (int i = desde; i <= hasta; ++i) r << e.ListaImpresion[i];
        return r;
    }

    // Four families: A (two titles), B (none), LOMCE C (one title), the last one D (two).
    void Muestra(Nivel n) {
        Lista(n, {QStringLiteral("-Agraria"), QStringLiteral("Jardinería"), QStringLiteral("Forestal"),
                  QStringLiteral("-Comercio"), QStringLiteral("-|Química"), QStringLiteral("Laboratorio"),
                  QStringLiteral("-!Especialización"), QStringLiteral("Curso uno"), QStringLiteral("Curso dos")});
        for (int g = 1; g <= 9; ++g) Grupo(n, g, QStringLiteral("Grupo %1").arg(g), 0, 0, 0);
        Grupo(n, 1, QStringLiteral("Campo"), 1, 2, 0);
        Grupo(n, 6, QStringLiteral("Ciencia"), 3, 0, 0);
    }

    plataforma::MensajesGrabados mensajes;
    CarpetaPrueba c;
    Enlace e;
};

}  // namespace pruebas_nivel
