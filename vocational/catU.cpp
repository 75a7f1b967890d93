#include "vocational/catU.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "vocational/catU_datos.h"

TFormCat::TFormCat(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TFormCat::FormCreate() {
    Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("FormCat"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosCatalogo(e); });
}
