#include "vocational/certifiU.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "vocational/certifiU_datos.h"

TCertifica::TCertifica(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TCertifica::FormCreate() {
    Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Certifica"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosCertifica(e); });
}
