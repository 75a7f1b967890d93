#include "vocational/estadistica.h"

#include "core/enlace.h"
#include "core/ventanas.h"

TEstadisticas::TEstadisticas(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TEstadisticas::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Estadisticas"), e.AnchoVentana, e.AltoVentana);
}
