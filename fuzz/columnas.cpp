// The fixed-column files: the Catalan districts and the Madrid zones (with the
// district and zone codes the higher-level screen cuts out of the locality
// lists), the places and the regions' pages, the double degrees by university.
// One loader runs per input, chosen by the input's size.
#include "fuzz/banco.h"

#include "vocational/superior_datos.h"

#include <functional>

namespace {

using Carga = std::function<void(Enlace&, const QString&)>;

const std::vector<Carga>& Cargas() {
    static const std::vector<Carga> cargas{
        [](Enlace& e, const QString& r) { e.CargarComarcas(r, e.NumComarcas, 20); },
        [](Enlace& e, const QString& r) { e.CargarComarcasM(r, e.NumZonas, 25); },
        [](Enlace& e, const QString& r) { e.CargarLugar(r, e.NumLugar); },
        [](Enlace& e, const QString& r) { e.CargarComuint(r, e.NumComuint); },
        [](Enlace& e, const QString& r) {
            // The double degrees name degrees by the code of their record: a few are known.
            e.NumCarreran = 3;
            for (int g = 1; g <= 3; ++g) e.DatGrados[g][10] = 100 + g;
            e.CargarDobles(r, e.NumDobles);
        },
        [](Enlace& e, const QString& r) {
            // The locality lists and the codes cut out of them (the districts' and
            // zones' files are the same bytes).
            e.CargarTabla(r, e.TablaLu2, e.NumLu2, e.AnchoLinea);
            e.CargarTabla(r, e.TablaLu4, e.NumLu4, e.AnchoLinea);
            CargarDatosSuperior(e);
        },
    };
    return cargas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    banco::Prueba p(datos, n);
    Cargas()[n % Cargas().size()](p.e, p.e.RutaDatos(QStringLiteral("columnas")));
    return 0;
}
