// Line tables: the list files the loaders read line by line (the general table
// and its padded, cut and grouped variants, the raw work list, the degrees
// window's lists), and every window's own load of its lists, which reads all of
// its files (the same bytes each time) and works out what it derives from them.
// One of them runs per input, chosen by the input's size, so that each input is
// quick and every loader meets every kind of input.
#include "fuzz/banco.h"

#include "degrees/grados_datos.h"
#include "guidance/formconsejo_datos.h"
#include "guidance/itinerarios_datos.h"
#include "guidance/profesiones_datos.h"
#include "vocational/catU_datos.h"
#include "vocational/certifiU_datos.h"
#include "vocational/inipro_datos.h"
#include "vocational/superior_datos.h"

#include <functional>

namespace {

using Carga = std::function<void(Enlace&, const QString&)>;

const std::vector<Carga>& Cargas() {
    static const std::vector<Carga> cargas{
        [](Enlace& e, const QString& r) { e.CargarTabla(r, e.TablaCarreran, e.NumCarreran, e.AnchoLinea); },
        [](Enlace& e, const QString& r) { e.CargarTabla75(r, e.TablaCuesGM, e.NumCuesGM, 75); },
        [](Enlace& e, const QString& r) {
            e.CargarTablaSinRelleno(r, e.TablaActivida, e.NumActivida);
            e.Protegido(r, [&] { e.PartirActividades(r); });
        },
        [](Enlace& e, const QString& r) {
            e.CargarTablaSinRelleno(r, e.TablaFamilias, e.NumFamilias);
            e.Protegido(r, [&] { e.CargarGruposFamilias(r); });
        },
        [](Enlace& e, const QString& r) { e.CargarTabla90(r, e.TablaCertificah, e.NumCertificah); },
        [](Enlace& e, const QString& r) {
            e.CargarTitulosFP(r, e.TablaFamiliasFP, e.NumFamiliasFP, e.LineaFamiliaFP, e.AnchoLineaFP);
        },
        [](Enlace& e, const QString& r) { e.CargarCarrenue(r, e.TablaCarrenue, e.NumCarrenue); },
        [](Enlace& e, const QString& r) { e.CargarTabla100(r, e.TablaInforma, e.NumInforma, e.AnchoLinea); },
        [](Enlace& e, const QString& r) { e.CargarAsignaturas(r, e.AsignaFP, e.NumFP); },
        [](Enlace& e, const QString& r) { e.CargarAsignaOtros(r); },
        [](Enlace& e, const QString& r) { e.CargarMaterias(r, e.TablaMateriasP, e.NumMateriasP); },
        [](Enlace& e, const QString& r) { e.CargarProfesiones(r, e.NumProfesiones); },
        [](Enlace& e, const QString& r) { e.CargarListaMarcas(r, e.TablaListaMarcas, e.NumListaMarcas); },
        [](Enlace& e, const QString& r) {
            int leidas = 0;
            e.LeerLineas(r, leidas);
        },
        [](Enlace& e, const QString&) { CargarDatosGrados(e); },
        [](Enlace& e, const QString&) { CargarDatosItinerarios(e); },
        [](Enlace& e, const QString&) { CargarDatosConsejo(e); },
        [](Enlace& e, const QString&) {
            DatosProfesiones profesiones;
            CargarDatosProfesiones(e, profesiones);
        },
        [](Enlace& e, const QString&) {
            e.CargarTabla(e.RutaDatos(QStringLiteral("lu2")), e.TablaLu2, e.NumLu2, e.AnchoLinea);
            e.CargarTabla(e.RutaDatos(QStringLiteral("lu4")), e.TablaLu4, e.NumLu4, e.AnchoLinea);
            CargarDatosSuperior(e);
        },
        [](Enlace& e, const QString&) { CargarDatosIniPro(e); },
        [](Enlace& e, const QString&) { CargarDatosCertifica(e); },
        [](Enlace& e, const QString&) { CargarDatosCatalogo(e); },
    };
    return cargas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    banco::Prueba p(datos, n);
    Cargas()[n % Cargas().size()](p.e, p.e.RutaIdioma(QStringLiteral("lista")));
    return 0;
}
