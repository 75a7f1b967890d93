#include "vocational/superior.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "vocational/superior_datos.h"

TForm8::TForm8(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TForm8::FormCreate() {
    Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("Form8"), QStringLiteral("FP de Grado Superior"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosSuperior(e); });
}
