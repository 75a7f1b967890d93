#include "vocational/catU_datos.h"

#include "core/enlace.h"

void CargarDatosCatalogo(Enlace& e) {
    e.CargarTabla(e.RutaIdioma("fpba"), e.TablaFPBA, e.NumFPBA, e.AnchoLineaFP);
}
