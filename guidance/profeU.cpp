#include "guidance/profeU.h"

#include "core/enlace.h"

Tprofe::Tprofe(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void Tprofe::FormCreate() {
    const Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("profe"), QStringLiteral("Test de profesiones"), e.AnchoVentana, e.AltoVentana);
}
