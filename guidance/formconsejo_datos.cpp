#include "guidance/formconsejo_datos.h"

#include "core/enlace.h"

void CargarDatosConsejo(Enlace& e) {
    e.CargarTabla(e.RutaIdioma("cualidad"), e.TablaCualidad, e.NumCualidad, e.AnchoLineaFP);
    e.CargarTabla(e.RutaIdioma("interes"), e.TablaInteres, e.NumInteres, e.AnchoLineaFP);
}
