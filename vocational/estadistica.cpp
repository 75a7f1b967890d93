#include "vocational/estadistica.h"

#include "core/enlace.h"

TEstadisticas::TEstadisticas(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TEstadisticas::FormCreate() {
    const Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("Estadisticas"), QStringLiteral("Estadísticas de Formación Profesional"), e.AnchoVentana, e.AltoVentana);
}
