#include "vocational/inipro_datos.h"

#include "core/enlace.h"

void CargarDatosIniPro(Enlace& e) {
    e.CargarTabla(e.RutaIdioma("fpba"), e.TablaFPBA, e.NumFPBA, e.AnchoLineaFP);
    e.CargarAsignaturas(e.RutaIdioma("asignaba"), e.AsignaBA, e.NumFPBA);
    e.CargarTabla(e.RutaDatos("lu2"), e.TablaLu2BA, e.NumLu2BA, e.AnchoLinea);
    e.CargarDatLugBA(e.RutaDatos("datlugbasphp"));
}
