#include "vocational/superior.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "vocational/superior_datos.h"

TForm8::TForm8(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TForm8::FormCreate() {
    Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Form8"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosSuperior(e); });
}
