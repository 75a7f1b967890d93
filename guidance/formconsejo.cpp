#include "guidance/formconsejo.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "guidance/formconsejo_datos.h"

TFormCon::TFormCon(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TFormCon::FormCreate() {
    Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("FormCon"), QStringLiteral("Test de orientación para conocerte"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosConsejo(e); });
}
