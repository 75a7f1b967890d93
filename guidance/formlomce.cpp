#include "guidance/formlomce.h"

#include "core/enlace.h"

TFlomce::TFlomce(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TFlomce::FormCreate() {
    const Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("Flomce"), QStringLiteral("El sistema educativo"), e.AnchoVentana, e.AltoVentana);
}
