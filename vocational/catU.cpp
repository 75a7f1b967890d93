#include "vocational/catU.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "vocational/catU_datos.h"

TFormCat::TFormCat(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TFormCat::FormCreate() {
    Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("FormCat"), QStringLiteral("Catálogo de títulos"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosCatalogo(e); });
}
