#include "vocational/lugares_datos.h"

#include <algorithm>

namespace {

// A two-digit number field of a region or province line; 0 when it is none.
int DosDigitos(const QString& linea) {
    int v = 0;
    return LeerEntero(linea.left(2).toLatin1(), v) ? v : 0;
}

// The area of a hit map under (x, y), checked against the map's size and range.
template <typename Mapa>
int AreaEn(const Mapa& m, int alto, int x, int y, int ultima) {
    if (x < 1 || x > 281 || y < 1 || y > alto) return -1;
    if (m.liberada()) return 0;
    const int a = m[x][y];
    return a >= 1 && a <= ultima ? a : 0;
}

QString Texto(const Enlace& e, int n, int capacidad) { return CortarBytes(e.Texto(n), capacidad); }

// The title line t of a list, when t is one of its lines.
QString LineaTitulo(const TablaLineas& t, int n, int titulo) {
    return titulo >= 1 && titulo <= n && TablaLineas::dentro(titulo) ? t[titulo] : QString();
}

// The count and entries of a locality line in a place matrix, kept to 25.
int CuentaLugar(const MatrizLugares& m, int linea) {
    if (!MatrizLugares::dentro(linea) || m.liberada()) return 0;
    return std::clamp(m[linea][0], 0, 25);
}

// A locality line padded to its 60 columns: the name is characters 2-45, the
// second field characters 46-54.
QString Localidad(const TablaLineas& t, int linea) { return RellenarLinea(t[linea], 60); }

}  // namespace

// --- hit maps ------------------------------------------------------------------

int RegionEnPunto(const Enlace& e, int x, int y) { return AreaEn(e.MapaPuntosA, 196, x, y, kNumRegiones); }
int ComarcaEnPunto(const Enlace& e, int x, int y) { return AreaEn(e.MapaPuntosB, 220, x, y, kNumComarcasMapa); }
int ZonaEnPunto(const Enlace& e, int x, int y) { return AreaEn(e.MapaPuntosC, 220, x, y, kNumZonasMapa); }

QString NombreRegion(const Enlace& e, int region) {
    if (region < 1 || region > kNumRegiones || region > e.NumComunida) return QString();
    return QuitarBlancosFinales(e.TablaComunida[region].mid(2));
}

QString NombreComarca(const Enlace& e, int comarca) {
    if (!TablaComarcas::dentro(comarca) || comarca > e.NumComarcas) return QString();
    return QuitarBlancosFinales(e.NombresComarcas[comarca].nombre);
}

QString RotuloZona(const Enlace& e, int zona) {
    if (zona < 1 || zona > kNumZonasMapa) return QString();
    const auto& m = e.MiembrosZona[zona];
    const int n = std::clamp(m[0], 0, 3);
    if (n == 0) return QString();
    auto nombre = [&](int k) {
        const int i = m[k];
        return TablaZonas::dentro(i) ? QuitarBlancosFinales(e.ZonasMadrid[i].nombre) : QString();
    };
    QString r = nombre(1) + QStringLiteral(" - ");
    if (n >= 2) r += nombre(2);
    if (n >= 3) r += QStringLiteral(" - ") + nombre(3);
    return r;
}

// --- provinces -------------------------------------------------------------------

ProvinciasRegion ProvinciasDe(const Enlace& e, int region) {
    ProvinciasRegion p;
    if (region < 1 || region > kNumRegiones || region > e.NumComunida) return p;
    p.region = region;
    const int primera = DosDigitos(e.TablaComunida[region]);
    p.primera = primera >= 1 && primera <= 64 ? primera : 0;
    for (int i = 20; i <= e.NumComunida && TablaLineas::dentro(i); ++i) {
        if (DosDigitos(e.TablaComunida[i]) != region) continue;
        if (p.Cuenta() >= kMaxProvinciasRegion) break;
        const QString nombre = e.TablaComunida[i].mid(2);
        p.largos << nombre.left(55);
        p.nombres << CortarBytes(nombre.left(60), 35);
    }
    if (p.nombres.isEmpty()) {
        const QString nombre = e.TablaComunida[region].mid(2);
        p.largos << nombre.left(55);
        p.nombres << CortarBytes(nombre.left(60), 35);
    }
    return p;
}

QString CodigoProvincia(const Enlace& e, int indice) {
    return indice >= 1 && indice <= 64 ? e.TablaProvincias[indice] : QString();
}

int FicheroDeCodigo(const QString& codigo) {
    if (codigo.size() < 2) return 0;
    const int k = codigo[0].unicode() - '0';
    return k >= 1 && k <= 4 ? k : 0;
}

const TablaLineas* TablaLocalidades(const Enlace& e, int fichero, int& cuenta) {
    const TablaLineas* tablas[4] = {&e.TablaLu1, &e.TablaLu2, &e.TablaLu3, &e.TablaLu4};
    const int cuentas[4] = {e.NumLu1, e.NumLu2, e.NumLu3, e.NumLu4};
    if (fichero < 1 || fichero > 4) {
        cuenta = 0;
        return nullptr;
    }
    cuenta = std::clamp(cuentas[fichero - 1], 0, static_cast<int>(TablaLineas::hasta));
    return tablas[fichero - 1];
}

const TablaLineas* TablaLocalidades(const Enlace& e, const NivelLugares& nivel, int fichero, int& cuenta) {
    if (fichero == 2 && nivel.lu2) {
        cuenta = std::clamp(nivel.numLu2, 0, static_cast<int>(TablaLineas::hasta));
        return nivel.lu2;
    }
    return TablaLocalidades(e, fichero, cuenta);
}

bool NombresLargos(int fichero, QChar letra, bool listaBasica) {
    static const char* const largos[] = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};
    const QString codigo = QString::number(fichero) + letra;
    if (listaBasica && codigo == QLatin1String("2H")) return false;
    return std::any_of(std::begin(largos), std::end(largos),
                       [&](const char* c) { return codigo == QLatin1String(c); });
}

// --- grids -----------------------------------------------------------------------

std::vector<int> ListadoLugares::Mapa() const {
    std::vector<int> m;
    m.reserve(filas.size());
    for (const FilaRejaLugar& f : filas) m.push_back(f.titulo);
    return m;
}

ListadoLugares FilasRegionTitulo(const Enlace& e, const NivelLugares& nivel, const ProvinciasRegion& p, int titulo) {
    ListadoLugares r;
    if (p.primera == 0 || titulo <= 0) return r;
    const int fichero = FicheroDeCodigo(CodigoProvincia(e, p.primera));
    int cuenta = 0;
    const TablaLineas* tabla = TablaLocalidades(e, nivel, fichero, cuenta);
    if (!tabla) return r;
    const MatrizLugares& m = nivel.propio[fichero];
    auto poner = [&](FilaRejaLugar f) {
        if (static_cast<int>(r.filas.size()) >= kMaxFilasRegion) {
            r.cortado = true;
            return false;
        }
        r.filas.push_back(std::move(f));
        return true;
    };
    for (int k = 0; k < p.Cuenta() && !r.cortado; ++k) {
        const QString codigo = CodigoProvincia(e, p.primera + k);
        if (codigo.size() < 2) continue;
        const QChar letra = codigo[1];
        const std::size_t marca = r.filas.size();
        bool cabecera = false;
        if (p.Cuenta() > 1)
            cabecera = poner({CortarBytes(QStringLiteral("- ") + p.nombres[k] + QString(7, QLatin1Char(' ')), 60), {}, 0, 0});
        for (int l = 1; l <= cuenta && !r.cortado; ++l) {
            if (!(*tabla)[l].startsWith(letra)) continue;
            const int n = CuentaLugar(m, l);
            for (int j = 1; j <= n; ++j) {
                if (m[l][j] != titulo) continue;
                const QString linea = Localidad(*tabla, l);
                if (!poner({linea.mid(1, 44), linea.mid(45, 9), 0, l})) break;
            }
        }
        if (r.filas.size() == marca + (cabecera ? 1 : 0)) {
            if (cabecera) r.filas.pop_back();  // the province got no place
        } else if (!r.cortado) {
            poner({QString(60, QLatin1Char(' ')), {}, 0, 0});
        }
    }
    return r;
}

bool AnadirRegionInforme(Enlace& e, const ListadoLugares& l, int region, int& contador) {
    if (l.filas.empty()) return true;
    auto anadir = [&](const QString& linea) {
        if (!TablaImpresion::dentro(contador + 1)) return false;
        ++contador;
        e.ListaImpresion.poner(contador, linea);
        return true;
    };
    const QString nombre = QuitarBlancosFinales(e.TablaComunida[region].mid(2, 30)).toUpper();
    if (!anadir(QStringLiteral("***  ") + nombre + QStringLiteral("  ***")) || !anadir(QString())) return false;
    for (const FilaRejaLugar& f : l.filas)
        if (!anadir(CortarBytes(f.texto + f.segunda, 65))) return false;
    return true;
}

std::vector<int> LineasLugar(const Enlace& e, const NivelLugares& nivel, const ConsultaLugar& c, bool* cortado) {
    std::vector<int> r;
    if (cortado) *cortado = false;
    int cuenta = 0;
    const TablaLineas* tabla = TablaLocalidades(e, nivel, c.fichero, cuenta);
    if (!tabla) return r;
    switch (c.modo) {
    case ConsultaLugar::Modo::Comarca: {
        if (!TablaComarcas::dentro(c.comarca) || c.comarca > e.NumComarcas) return r;
        const QString codigo = e.NombresComarcas[c.comarca].codigo;
        if (codigo.trimmed().isEmpty()) return r;
        for (int l = 1; l <= cuenta; ++l)
            if (e.CodigosLu4[l] == codigo) r.push_back(l);
        return r;
    }
    case ConsultaLugar::Modo::Zona: {
        if (c.zona < 1 || c.zona > kNumZonasMapa || e.MiembrosZona[c.zona][0] < 1) return r;
        const int primera = e.MiembrosZona[c.zona][1];
        if (!TablaZonas::dentro(primera)) return r;
        const QString codigo = e.ZonasMadrid[primera].codigo;
        if (codigo.trimmed().isEmpty()) return r;
        for (int l = 1; l <= cuenta; ++l)
            if (e.CodigosLu2[l] == codigo) r.push_back(l);
        return r;
    }
    case ConsultaLugar::Modo::Provincia:
        break;
    }
    const MatrizLugares& m = nivel.propio[c.fichero];
    for (int l = 1; l <= cuenta; ++l) {
        if (!(*tabla)[l].startsWith(c.letra)) continue;
        if (!c.tresNiveles && CuentaLugar(m, l) == 0) continue;
        if (static_cast<int>(r.size()) >= nivel.maxLineasProvincia) {
            if (cortado) *cortado = true;
            break;
        }
        r.push_back(l);
    }
    return r;
}

std::vector<Pueblo> PueblosDe(const Enlace& e, int fichero, const std::vector<int>& lineas, bool largos) {
    return PueblosDe(e, NivelLugares{e.DatLugGM, e.TablaFP2, e.NumFP2}, fichero, lineas, largos);
}

std::vector<Pueblo> PueblosDe(const Enlace& e, const NivelLugares& nivel, int fichero, const std::vector<int>& lineas,
                              bool largos, bool* cortado) {
    std::vector<Pueblo> r;
    if (cortado) *cortado = false;
    int cuenta = 0;
    const TablaLineas* tabla = TablaLocalidades(e, nivel, fichero, cuenta);
    if (!tabla) return r;
    QString anterior;
    for (int l : lineas) {
        if (l < 1 || l > cuenta) continue;
        const QString nombre = Localidad(*tabla, l).mid(1, largos ? 35 : 17);
        // A town is a run of kept lines with the same name: a line left out
        // between two of them (it teaches nothing of the level) does not cut it.
        const bool nuevo = r.empty() || nombre != anterior;
        if (nuevo && static_cast<int>(r.size()) >= kMaxLocalidadesProvincia) {
            if (cortado) *cortado = true;
            break;
        }
        if (nuevo) r.push_back({QuitarBlancosFinales(nombre), l});
        anterior = nombre;
    }
    return r;
}

ListadoLugares FilasLugar(const Enlace& e, const NivelLugares& nivel, const ConsultaLugar& c,
                          const std::vector<int>& lineas, int primeraDelPueblo, int inicio) {
    ListadoLugares r;
    int cuenta = 0;
    const TablaLineas* tabla = TablaLocalidades(e, nivel, c.fichero, cuenta);
    if (!tabla) return r;
    const int capacidad = std::max(0, kMaxFilasReja - std::max(0, inicio));
    auto poner = [&](FilaRejaLugar f) {
        if (static_cast<int>(r.filas.size()) >= capacidad) {
            r.cortado = true;
            return false;
        }
        r.filas.push_back(std::move(f));
        return true;
    };
    const QString basico = Texto(e, 263, 60);
    const QString separador = QStringLiteral(" -----");
    for (int l : lineas) {
        if (r.cortado) break;
        if (l < 1 || l > cuenta) continue;
        if (l == primeraDelPueblo) r.destino = static_cast<int>(r.filas.size());
        const QString linea = Localidad(*tabla, l);
        if (!poner({QStringLiteral("-") + linea.mid(1, 44), linea.mid(45, 9), 0, l})) break;
        std::size_t marca = r.filas.size();
        auto titulos = [&](const LugaresNivel& lugares, const TablaLineas& lista, int num, const QString& prefijo,
                           bool propios) {
            const MatrizLugares& m = lugares[c.fichero];
            const int n = CuentaLugar(m, l);
            for (int j = 1; j <= n; ++j) {
                const int t = m[l][j];
                const QString texto = LineaTitulo(lista, num, t);
                if (texto.isNull()) continue;  // a title number outside the level's list
                // The title's line whole (at most 60 characters) after the level's
                // prefix; the row is cut only to its print slot.
                if (!poner({CortarBytes(prefijo + texto.left(60), 65), {}, propios ? t : 0, l})) return;
            }
        };
        if (!c.tresNiveles) {
            titulos(nivel.propio, nivel.titulos, nivel.numTitulos, QString(), true);
        } else {
            titulos(e.DatLugGS, e.TablaFP, e.NumFP, QStringLiteral("GS "), false);
            for (int grupo = 0; grupo < 2 && !r.cortado; ++grupo) {
                if (r.filas.size() > marca) {
                    marca = r.filas.size();
                    poner({separador, {}, 0, l});
                }
                if (grupo == 0)
                    titulos(e.DatLugGM, e.TablaFP2, e.NumFP2, QStringLiteral("GM "), false);
                else
                    titulos(e.DatLugBA, e.TablaFPBA, e.NumFPBA, basico + QLatin1Char(' '), false);
            }
        }
        if (r.cortado) break;
        if (r.filas.size() == marca) {
            r.filas.pop_back();  // the locality got no row after its heading
        } else {
            poner({QString(), {}, 0, l});
        }
    }
    if (r.destino >= static_cast<int>(r.filas.size())) r.destino = 0;
    return r;
}

bool EsCabeceraLugar(const QString& texto) { return texto.startsWith(QLatin1Char('-')); }
bool EsSeparadorLugar(const QString& texto) { return texto.mid(2, 3) == QStringLiteral("---"); }

QString LineaInformeLugar(const FilaRejaLugar& f) { return CortarBytes(f.texto.left(44) + f.segunda, 65); }

// --- region selection ----------------------------------------------------------

void SeleccionRegiones::Abrir() {
    abierta_ = true;
    confirmada_ = false;
    elegidas_.clear();
}

bool SeleccionRegiones::Anadir(int region) {
    if (!abierta_ || region < 1 || region > kNumRegiones || Marcada(region)) return false;
    elegidas_.push_back(region);
    return true;
}

bool SeleccionRegiones::Quitar(int posicion) {
    if (posicion < 0 || posicion >= static_cast<int>(elegidas_.size())) return false;
    elegidas_.erase(elegidas_.begin() + posicion);
    return true;
}

void SeleccionRegiones::Confirmar() {
    abierta_ = false;
    confirmada_ = true;
}

void SeleccionRegiones::Cancelar() {
    abierta_ = false;
    confirmada_ = false;
    elegidas_.clear();
}

std::vector<int> SeleccionRegiones::Regiones() const {
    if (confirmada_) return elegidas_;
    std::vector<int> todas;
    for (int r = 1; r <= kNumRegiones; ++r) todas.push_back(r);
    return todas;
}

bool SeleccionRegiones::Marcada(int region) const {
    return std::find(elegidas_.begin(), elegidas_.end(), region) != elegidas_.end();
}
