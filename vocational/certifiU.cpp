#include "vocational/certifiU.h"

#include "core/enlace.h"
#include "core/ventanas.h"
#include "vocational/certifiU_datos.h"

TCertifica::TCertifica(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TCertifica::FormCreate() {
    Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("Certifica"), QStringLiteral("Certificados de profesionalidad"), e.AnchoVentana, e.AltoVentana);
    CreacionProtegida(*this, [&] { CargarDatosCertifica(e); });
}
