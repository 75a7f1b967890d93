#include "vocational/inipro.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "vocational/inipro_datos.h"

TFIniPro::TFIniPro(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TFIniPro::FormCreate() {
    Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("FIniPro"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosIniPro(e); });
}
