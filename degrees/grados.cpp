#include "degrees/grados.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "degrees/grados_datos.h"
#include "platform/aplicacion.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TForm1::FormCreate() {
    Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Form1"), e.AnchoVentana, e.AltoVentana);
    // When the loads end with ErrorArranque set (or fail outright) the program ends
    // once every window exists.
    bool cargado = false;
    CreacionProtegida(*this, [&] { cargado = CargarDatosGrados(e); });
    if (!cargado) Aplicacion::Terminar();
}
