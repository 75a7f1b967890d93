// The ";" relation files: the titles of each locality at the three levels, the
// records of titles and degrees, the three blocks of a degree's places, the
// questionnaires' matrices. The tables they name (the localities, the title and
// degree lists) are sized from the input, so that all its lines are read; the
// lists their values point into are either not loaded (any entry of the table
// is allowed) or loaded short (most values are then out of range). One loader
// runs per input, chosen with the lists by the input's size.
#include "fuzz/banco.h"

#include <functional>

namespace {

using Carga = std::function<void(Enlace&, const QString&, int)>;

const std::vector<Carga>& Cargas() {
    static const std::vector<Carga> cargas{
        [](Enlace& e, const QString& r, int lineas) {
            e.NumLu1 = e.NumLu2 = e.NumLu3 = lineas / 4;
            e.NumLu4 = lineas - 3 * (lineas / 4);
            e.CargarDatLugGS(r);
            e.CargarDatLugGM(r);
            e.CargarDatLugBA(r);
        },
        [](Enlace& e, const QString& r, int lineas) {
            e.NumFP = lineas;
            e.CargarDatFPS(r);
        },
        [](Enlace& e, const QString& r, int lineas) {
            e.NumFP2 = lineas;
            e.CargarDatFPM(r);
        },
        [](Enlace& e, const QString& r, int lineas) {
            e.NumCarreran = lineas;
            e.CargarDatGrados(r);
        },
        [](Enlace& e, const QString& r, int lineas) {
            e.NumCarreran = lineas / 3;
            e.CargarDatCarn(r);
        },
        [](Enlace& e, const QString& r, int) {
            e.CargarCuestioInt(r);
            e.CargarCuestioCua(r);
            e.CargarCuestioEso(r);
        },
    };
    return cargas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    banco::Prueba p(datos, n);
    Enlace& e = p.e;
    const std::size_t k = n % (2 * Cargas().size());
    // The lists the values name: unloaded, or seven lines each.
    const int listas = k % 2 == 0 ? 0 : 7;
    e.NumFP = e.NumFP2 = e.NumFPBA = e.NumReqFP = e.NumProfesiones = e.NumCarreranb = e.NumLugar = e.NumCarrenue =
        listas;
    Cargas()[k / 2](e, e.RutaDatos(QStringLiteral("relacion")), banco::LineasDe(p.bytes));
    return 0;
}
