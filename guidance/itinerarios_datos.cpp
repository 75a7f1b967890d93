#include "guidance/itinerarios_datos.h"

#include "core/enlace.h"

void CargarDatosItinerarios(Enlace& e) {
    e.CargarTabla(e.RutaIdioma("cuestion"), e.TablaCuestion, e.NumCuestion, 50);
    e.CargarTabla75(e.RutaIdioma("cuesgm"), e.TablaCuesGM, e.NumCuesGM, 75);
    // The itineraries again, at width 54: every later reader sees them so.
    e.CargarTabla(e.RutaIdioma("itinerar"), e.TablaItinerar, e.NumItinerar, 54);
    e.CargarTabla(e.RutaIdioma("fp2"), e.TablaFP2, e.NumFP2, e.AnchoLineaFP);
    e.CargarTitulosFP(e.RutaIdioma("fp2"), e.TablaFamiliasFP2, e.NumFamiliasFP2, e.LineaFamiliaFP2, e.AnchoLineaFP);
    e.CargarAsignaturas(e.RutaIdioma("asignagm"), e.AsignaGM, e.NumFP2);
    e.CargarDatLugGM(e.RutaDatos("datluggmphp"));
    e.CargarDatFPM(e.RutaDatos("datfpmphp"));
}
