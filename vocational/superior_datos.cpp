#include "vocational/superior_datos.h"

#include "core/enlace.h"

void CargarDatosSuperior(Enlace& e) {
    e.CargarComarcas(e.RutaDatos("comarcas"), e.NumComarcas, 20);
    e.CargarComarcasM(e.RutaDatos("comarcasm"), e.NumZonas, 25);
}
