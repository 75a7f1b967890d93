#include "degrees/grados_datos.h"

#include "core/enlace.h"

bool CargarDatosGrados(Enlace& e) {
    // Per-language lists first; a missing one is reported and the loads go on.
    e.CargarTabla(e.RutaIdioma("carreran"), e.TablaCarreran, e.NumCarreran, e.AnchoLinea);
    e.CargarCarrenue(e.RutaIdioma("carrenue"), e.TablaCarrenue, e.NumCarrenue);
    e.CargarTabla(e.RutaIdioma("carreranb"), e.TablaCarreranb, e.NumCarreranb, e.AnchoLinea);
    e.CargarTabla(e.RutaIdioma("otros"), e.TablaOtros, e.NumOtros, e.AnchoLineaCorta);
    e.CargarTabla(e.RutaIdioma("itinerar"), e.TablaItinerar, e.NumItinerar, e.AnchoLinea);
    e.CargarTabla(e.RutaIdioma("fp"), e.TablaFP, e.NumFP, e.AnchoLineaFP);
    e.CargarTitulosFP(e.RutaIdioma("fp"), e.TablaFamiliasFP, e.NumFamiliasFP, e.LineaFamiliaFP, e.AnchoLineaFP);
    e.CargarTabla(e.RutaIdioma("reqfp"), e.TablaReqFP, e.NumReqFP, e.AnchoLineaCorta);
    e.CargarAsignaturas(e.RutaIdioma("asignafp"), e.AsignaFP, e.NumFP);
    e.CargarAsignaOtros(e.RutaIdioma("asignaot"));
    e.CargarTablaSinRelleno(e.RutaIdioma("activida"), e.TablaActivida, e.NumActivida);
    e.NumItinerar = 12;
    e.CargarTablaSinRelleno(e.RutaIdioma("familias"), e.TablaFamilias, e.NumFamilias);
    e.NumFamilias = 26;
    if (e.ErrorArranque) return false;

    // Then the language-independent tables, in the order their dependencies need:
    // the locality files before the titles by locality, the degree list and records
    // before the places of each degree and the double degrees.
    e.CargarTabla(e.RutaDatos("comunida"), e.TablaComunida, e.NumComunida, e.AnchoLineaCorta);
    e.CargarLugar(e.RutaDatos("lugar"), e.NumLugar);
    e.CargarComuint(e.RutaDatos("comuint"), e.NumComuint);
    e.CargarTabla(e.RutaDatos("lu1"), e.TablaLu1, e.NumLu1, e.AnchoLinea);
    e.CargarTabla(e.RutaDatos("lu2"), e.TablaLu2, e.NumLu2, e.AnchoLinea);
    e.CargarTabla(e.RutaDatos("lu3"), e.TablaLu3, e.NumLu3, e.AnchoLinea);
    e.CargarTabla(e.RutaDatos("lu4"), e.TablaLu4, e.NumLu4, e.AnchoLinea);
    e.CargarCuestioCua(e.RutaDatos("cuestiocua"));
    e.CargarCuestioInt(e.RutaDatos("cuestioint"));
    e.CargarCuestioEso(e.RutaDatos("cuestioeso"));
    e.CargarDatCarn(e.RutaDatos("datcarnphp"));
    e.CargarDatGrados(e.RutaDatos("datgradosphp"));
    e.CargarDatFPS(e.RutaDatos("datfpsphp"));
    e.CargarDatLugGS(e.RutaDatos("datluggsphp"));
    e.CargarDobles(e.RutaDatos("dobles"), e.NumDobles);
    return !e.ErrorArranque;
}
