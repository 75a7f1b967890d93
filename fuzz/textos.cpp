// The interface texts "textos": every line read, then cut to the capacity of the
// control that shows it.
#include "fuzz/banco.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    banco::Prueba p(datos, n);
    Enlace& e = p.e;
    e.CargarTextos(e.RutaIdioma(QStringLiteral("textos")), e.TablaTextos);
    e.AsignarTextos();
    for (int k = 0; k <= kLineasTextos + 1; ++k) (void)e.Texto(k).size();
    return 0;
}
