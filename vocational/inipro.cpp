#include "vocational/inipro.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "vocational/inipro_datos.h"

TFIniPro::TFIniPro(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TFIniPro::FormCreate() {
    Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("FIniPro"), QStringLiteral("FP de Grado Básico"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosIniPro(e); });
}

void TFIniPro::PrepararPorTitulo() {
    Enlace& e = Enlace::actual();
    e.PorTitulo = true;
    e.PorLugar = false;
}
