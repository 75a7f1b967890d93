#include "vocational/certifiU_datos.h"

#include "core/enlace.h"

void CargarDatosCertifica(Enlace& e) {
    e.CargarTabla(e.RutaIdioma("certifica"), e.TablaCertifica, e.NumCertifica, e.AnchoLineaFP);
    e.CargarTabla90(e.RutaIdioma("certificah"), e.TablaCertificah, e.NumCertificah);
}
