#include "vocational/inipro_lugares_datos.h"

#include <algorithm>

namespace {

QString Texto(const Enlace& e, int n, int capacidad) { return CortarBytes(e.Texto(n), capacidad); }

// The lines of a locality list are at most this many.
constexpr int kMaxLineasLocalidades = 1100;

}  // namespace

NivelLugares NivelLugaresBasico(const Enlace& e) {
    NivelLugares n{e.DatLugBA, e.TablaFPBA, e.NumFPBA};
    n.lu2 = &e.TablaLu2BA;
    n.numLu2 = e.NumLu2BA;
    // A town list holds at most 200 towns, but the grid lists every place.
    n.maxLineasProvincia = kMaxLineasLocalidades;
    return n;
}

int IndiceProvinciaBasico(const ProvinciasRegion& p, int k) {
    if (p.primera == 0 || k < 1 || k > p.Cuenta()) return 0;
    const int i = k + p.primera - 1;
    return i == 35 ? 34 : i;
}

void LugaresBasico::ElegirRegion(const Enlace& e, int region) {
    Olvidar();
    provincias_ = ProvinciasDe(e, region);
}

void LugaresBasico::Olvidar() {
    provincias_ = {};
    provinciaElegida_ = false;
    provincia_ = {};
    lineas_.clear();
    lineasCortadas_ = false;
    pueblos_.clear();
    pueblosCortados_ = false;
    localidad_ = 0;
    listado_ = {};
}

QStringList LugaresBasico::FilasProvincias() const {
    QStringList r;
    for (const QString& p : provincias_.largos) r << QuitarBlancosFinales(p);
    return r;
}

bool LugaresBasico::ElegirProvincia(const Enlace& e, int k) {
    if (provincias_.region == 0 || provinciaElegida_) return false;
    const int indice = IndiceProvinciaBasico(provincias_, k);
    const QString codigo = CodigoProvincia(e, indice);
    const int fichero = FicheroDeCodigo(codigo);
    if (fichero == 0) return false;
    ProvinciaBasico p;
    p.indice = indice;
    p.fichero = fichero;
    p.letra = codigo[1];
    p.largos = NombresLargos(fichero, p.letra, true);
    p.nombre = QuitarBlancosFinales(provincias_.largos.value(k - 1));
    const NivelLugares nivel = NivelLugaresBasico(e);
    ConsultaLugar c;
    c.fichero = fichero;
    c.letra = p.letra;
    lineas_ = LineasLugar(e, nivel, c, &lineasCortadas_);
    pueblos_ = PueblosDe(e, nivel, fichero, lineas_, p.largos, &pueblosCortados_);
    provincia_ = p;
    provinciaElegida_ = true;
    localidad_ = 0;
    listado_ = {};
    return true;
}

bool LugaresBasico::ElegirPueblo(const Enlace& e, int k) {
    if (!provinciaElegida_ || k < 1 || k > static_cast<int>(pueblos_.size())) return false;
    localidad_ = k;
    ConsultaLugar c;
    c.fichero = provincia_.fichero;
    c.letra = provincia_.letra;
    listado_ = FilasLugar(e, NivelLugaresBasico(e), c, lineas_, pueblos_[static_cast<std::size_t>(k - 1)].linea);
    if (lineasCortadas_) listado_.cortado = true;
    return true;
}

bool LugaresBasico::VolverAProvincias() {
    if (!provinciaElegida_ || provincias_.Cuenta() < 2) return false;
    provinciaElegida_ = false;
    provincia_ = {};
    lineas_.clear();
    pueblos_.clear();
    pueblosCortados_ = false;
    localidad_ = 0;
    listado_ = {};
    return true;
}

InformeFP PrepararInformeLugarBasico(Enlace& e, const QString& provincia, const ListadoLugares& l) {
    InformeFP r;
    e.NumNegrita = 0;
    e.ListaImpresion.poner(0, Texto(e, 289, 30) + QStringLiteral(": ") + QuitarBlancosFinales(provincia) +
                                  QStringLiteral(" - ") + Texto(e, 263, 25));
    for (const FilaRejaLugar& f : l.filas) {
        if (!TablaImpresion::dentro(r.lineas + 1)) {
            r.cortado = true;
            break;
        }
        ++r.lineas;
        e.ListaImpresion.poner(r.lineas, LineaInformeLugar(f));
    }
    if (l.cortado) r.cortado = true;
    if (r.cortado) {
        // The note takes the next line, or the last one when the buffer is full.
        if (TablaImpresion::dentro(r.lineas + 1)) ++r.lineas;
        MarcarCortado(e, r.lineas);
    }
    e.NumLineasImpresion = r.lineas;
    return r;
}
