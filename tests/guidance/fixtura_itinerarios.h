// Shared set-up of the itineraries tests: the shared data over a fixture folder
// (interface texts "T1".."T749", itineraries "Itinerario k de bachillerato", texts
// "Texto de itinerarios n" on lines 14..52), with the questionnaire items and the
// item groups replaced in memory by each test.
#pragma once

#include "comun/carpeta_prueba.h"

#include "core/enlace.h"
#include "guidance/cuestionario_datos.h"
#include "guidance/itinerarios_datos.h"
#include "platform/mensajes.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// A line of "itinerar" as the itineraries window keeps it: padded with blanks to
// 54 characters. The results title and the modalities are then cut to 35 bytes.
inline QString Cargada(const QString& texto) { return texto.leftJustified(54, QLatin1Char(' ')); }
inline QString Modalidad(const QString& texto) { return texto.leftJustified(35, QLatin1Char(' ')); }
// The itineraries fixture's text of line n ("Texto de itinerarios n"), as kept.
inline QString TextoIti(int n) { return Cargada(QStringLiteral("Texto de itinerarios %1").arg(n)); }
inline QString ModalidadIti(int n) { return Modalidad(QStringLiteral("Texto de itinerarios %1").arg(n)); }

class PruebaItinerarios : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::instalarMensajes(&mensajes);
        ASSERT_TRUE(c.valida());
        anterior_ = Enlace::hayActual() ? &Enlace::actual() : nullptr;
        e = std::make_unique<Enlace>();
        Enlace::establecer(e.get());
        e->Inicializar(c.programa(), 800);
        ASSERT_FALSE(e->ErrorArranque);
        CargarDatosItinerarios(*e);
        ASSERT_FALSE(e->ErrorArranque) << mensajes.textos.join(" | ").toStdString();
        t = LeerTextosItinerarios(*e);
    }
    void TearDown() override {
        Enlace::establecer(anterior_);
        plataforma::instalarMensajes(nullptr);
    }

    // The items of "cuestion", as the loader keeps them (padded to 50).
    void Items(const QStringList& lineas) {
        for (int i = 1; i <= lineas.size(); ++i) e->TablaCuestion.poner(i, RellenarLinea(lineas[i - 1], 50));
        e->NumCuestion = static_cast<int>(lineas.size());
    }
    // n items of one class and type.
    void ItemsIguales(int n, int clase, int tipo) {
        QStringList l;
        for (int i = 1; i <= n; ++i) l << QStringLiteral("%1%2Pregunta %3").arg(clase).arg(tipo).arg(i);
        Items(l);
    }
    // Row k of the item groups.
    void Grupo(int k, std::initializer_list<int> items) {
        auto& f = e->CuestioEso[k];
        f.limpiar();
        f[0] = static_cast<std::uint8_t>(items.size());
        int j = 0;
        for (int i : items) f[++j] = static_cast<std::uint8_t>(i);
    }
    void SinGrupos() {
        for (int k = 1; k <= 20; ++k) Grupo(k, {});
    }
    // Yes (answer 2) on the items given, no on the others, over items 1..n.
    void SiEn(EstadoPreguntas& p, int n, std::initializer_list<int> si) {
        p.Llenar(*e, 1, n);
        for (int i : si) p.Respuestas[i] = 2;
    }
    // An itinerary name as the itineraries window keeps it (padded to 54).
    void Nombre(int k, const QString& nombre) { e->TablaItinerar.poner(k, RellenarLinea(nombre, 54)); }

    CarpetaPrueba c;
    plataforma::MensajesGrabados mensajes;
    std::unique_ptr<Enlace> e;
    TextosItinerarios t;

private:
    Enlace* anterior_ = nullptr;
};
