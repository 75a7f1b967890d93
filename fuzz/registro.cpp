// The centre's settings record "clave25": its name, the interface language, and
// the language folder the texts are then read from.
#include "fuzz/banco.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    banco::Prueba p(datos, n);
    Enlace& e = p.e;
    e.LeerCentro(e.RutaDatos(QLatin1String(kNombreRegistroCentro)));
    if (!e.ErrorArranque) e.CargarTextos(e.RutaIdioma(QStringLiteral("textos")), e.TablaTextos);
    return 0;
}
