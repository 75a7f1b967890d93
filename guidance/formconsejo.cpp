#include "guidance/formconsejo.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "guidance/formconsejo_datos.h"

TFormCon::TFormCon(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TFormCon::FormCreate() {
    Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("FormCon"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosConsejo(e); });
}
