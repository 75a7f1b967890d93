#include "degrees/est_grados.h"

#include "core/enlace.h"

TFormEstGra::TFormEstGra(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TFormEstGra::FormCreate() {
    const Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("FormEstGra"), QStringLiteral("Estadísticas de los grados universitarios"), e.AnchoVentana, e.AltoVentana);
}
