#include "vocational/superior_datos.h"

#include "core/enlace.h"
#include "vocational/nivelfp_datos.h"

void CargarDatosSuperior(Enlace& e) {
    e.CargarComarcas(e.RutaDatos("comarcas"), e.NumComarcas, 20);
    e.CargarComarcasM(e.RutaDatos("comarcasm"), e.NumZonas, 25);
    EditarLocalidades(e.TablaLu4, e.NumLu4, e.CodigosLu4, e.TablaLu2, e.NumLu2, e.CodigosLu2);
}
