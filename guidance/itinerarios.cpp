#include "guidance/itinerarios.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "guidance/itinerarios_datos.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TForm2::FormCreate() {
    Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Form2"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosItinerarios(e); });
}
