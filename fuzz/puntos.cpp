// The hit-map record "puntos3": 281 groups of 636 little-endian 32-bit values.
#include "fuzz/banco.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    banco::Prueba p(datos, n);
    p.e.CargarPuntos(p.e.RutaDatos(QStringLiteral("puntos3")));
    return 0;
}
