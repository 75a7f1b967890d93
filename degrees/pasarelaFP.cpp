#include "degrees/pasarelaFP.h"

#include "core/enlace.h"

TForm6::TForm6(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TForm6::FormCreate() {
    const Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("Form6"), QStringLiteral("Notas de corte y ponderaciones"), e.AnchoVentana, e.AltoVentana);
}
