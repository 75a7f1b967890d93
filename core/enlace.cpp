#include "core/enlace.h"

#include "core/capacidades_textos.h"
#include "core/escritura.h"
#include "platform/mensajes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <exception>

namespace {

Enlace* g_actual = nullptr;

constexpr int kTamRegistro = 86;
constexpr int kPosIdioma = 58;
constexpr int kLargoNombreCentro = 58;
constexpr int kTamPuntos = 281 * 636 * 4;

QString TextoFaltan(const QString& ruta) {
    return QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral("). Vuelva a instalar el programa");
}

// A right-aligned number field: a leading blank is allowed, a trailing one is not.
bool CampoNumero(const QString& campo, int& valor) {
    if (campo.isEmpty() || campo.back() == QLatin1Char(' ')) return false;
    bool ok = false;
    valor = campo.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// ---------------------------------------------------------------------------
// Text routines

QString CortarBytes(const QString& texto, int capacidad) {
    if (capacidad <= 0) return QString();
    // Fast path: a text of at most capacidad UTF-16 units that is pure ASCII fits.
    int bytes = 0;
    int i = 0;
    const int n = texto.size();
    while (i < n) {
        const char16_t c = texto.at(i).unicode();
        int largo;
        int unidades = 1;
        if (c < 0x80)
            largo = 1;
        else if (c < 0x800)
            largo = 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(texto.at(i + 1).unicode())) {
            largo = 4;
            unidades = 2;
        } else
            largo = 3;
        if (bytes + largo > capacidad) return texto.left(i);
        bytes += largo;
        i += unidades;
    }
    return texto;
}

int BytesUtf8(const QString& texto) {
    int bytes = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < texto.size()) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

QString AnsiAUtf8(const QByteArray& latin1) { return QString::fromLatin1(latin1); }

QString CadenaRelleno(int n, QChar c) {
    if (n <= 1) return QString();
    return QString(std::min(n - 1, 80), c);
}

QString QuitarBlancosFinales(const QString& texto) {
    int fin = texto.size();
    while (fin > 0 && texto.at(fin - 1) == QLatin1Char(' ')) --fin;
    return texto.left(fin);
}

bool EsBlanco(const QString& texto) {
    for (QChar c : texto)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

TArreglo PartirLinea(const QString& linea, QChar separador) {
    return linea.split(separador, Qt::KeepEmptyParts);
}

bool EstaEnLista(const std::vector<int>& lista, int valor, int n) {
    const int hasta = std::min<int>(n, static_cast<int>(lista.size()) - 1);
    for (int i = 1; i <= hasta; ++i)
        if (lista[static_cast<std::size_t>(i)] == valor) return true;
    return false;
}

QString RellenarLinea(const QString& linea, int ancho) {
    if (ancho <= 0) return QString();
    return (linea + CadenaRelleno(ancho)).left(ancho);
}

void PintarMosaico(QPainter& lienzo, QSize area, const QImage& dibujo) {
    const int w = dibujo.width();
    const int h = dibujo.height();
    if (w <= 0 || h <= 0) return;
    for (int y = 0; y < area.height(); y += h)
        for (int x = 0; x < area.width(); x += w) lienzo.drawImage(x, y, dibujo);
}

namespace {
int CanalDegradado(int primero, int segundo, int i, int alto) {
    const int num = i * (segundo - primero);
    const int cociente = num >= 0 ? (num + alto - 1) / alto : -((-num) / alto);
    return primero + cociente;
}
}  // namespace

QColor ColorDegradado(const QRect& rect, int y, QColor primero, QColor segundo) {
    const int alto = rect.bottom() + 1 - rect.top();  // QRect's bottom is inclusive
    if (alto <= 0) return primero;
    const int i = y - rect.top();
    return QColor(CanalDegradado(primero.red(), segundo.red(), i, alto),
                  CanalDegradado(primero.green(), segundo.green(), i, alto),
                  CanalDegradado(primero.blue(), segundo.blue(), i, alto));
}

void PintarDegradado(QPainter& lienzo, const QRect& rect, QColor primero, QColor segundo) {
    // Each row is filled as a whole pixel row, so the result is the same whether or not
    // the caller's painter antialiases.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        lienzo.fillRect(QRect(rect.left(), y, rect.width(), 1), ColorDegradado(rect, y, primero, segundo));
}

int CapacidadTexto(int linea) {
    if (linea < 0 || linea > 749) return 0;
    return kCapacidadTextos[linea];
}

bool TextoUsado(int linea) { return CapacidadTexto(linea) > 0; }

// ---------------------------------------------------------------------------
// Small aggregates

MatrizLugares& LugaresNivel::operator[](int k) {
    if (k < 1 || k > 4) throw ErrorIndice(k, 1, 4);
    return lu[k - 1];
}
const MatrizLugares& LugaresNivel::operator[](int k) const {
    if (k < 1 || k > 4) throw ErrorIndice(k, 1, 4);
    return lu[k - 1];
}
void LugaresNivel::liberar() {
    for (auto& m : lu) m.liberar();
}

void DoblesCarrera::liberar() {
    Region.liberar();
    Nombre.liberar();
    Primero.liberar();
    Segundo.liberar();
    Codigo.liberar();
}

// ---------------------------------------------------------------------------
// Enlace

Enlace::Enlace() = default;

Enlace::~Enlace() {
    if (g_actual == this) g_actual = nullptr;
}

Enlace& Enlace::actual() {
    if (!g_actual) throw std::logic_error("no shared data installed");
    return *g_actual;
}
bool Enlace::hayActual() { return g_actual != nullptr; }
void Enlace::establecer(Enlace* e) { g_actual = e; }

void Enlace::FaltaFichero(const QString& ruta) {
    plataforma::mensajes().Mostrar(TextoFaltan(ruta));
    ErrorArranque = true;
}

void Enlace::ErrorFormato(const QString& ruta, int linea, const QString& motivo) {
    QString texto = QStringLiteral("Error de formato en ") + ruta;
    if (linea > 0) texto += QStringLiteral(", línea ") + QString::number(linea);
    texto += QStringLiteral(": ") + motivo;
    plataforma::mensajes().Mostrar(texto);
    ErrorArranque = true;
}

bool Enlace::LeerFichero(const QString& ruta, std::vector<QByteArray>& lineas) {
    lineas.clear();
    if (!QFileInfo(ruta).isFile()) return false;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray todo = f.readAll();
    qsizetype inicio = 0;
    const qsizetype n = todo.size();
    while (inicio < n) {
        qsizetype fin = todo.indexOf('\n', inicio);
        if (fin < 0) fin = n;
        qsizetype largo = fin - inicio;
        if (largo > 0 && todo.at(inicio + largo - 1) == '\r') --largo;
        lineas.push_back(todo.mid(inicio, largo));
        inicio = fin + 1;
    }
    return true;
}

namespace {
// Runs a loader body; anything thrown inside becomes a reported format error.
template <typename F>
void Protegido(Enlace& e, const QString& ruta, F&& cuerpo) {
    try {
        cuerpo();
    } catch (const std::exception& ex) {
        e.ErrorFormato(ruta, 0, QString::fromLocal8Bit(ex.what()));
    }
}
}  // namespace

// --- settings record -------------------------------------------------------

bool Enlace::ProbarEscritura(const QString& ruta) {
    bool ok = false;
    if (!SoloLectura && QFileInfo(ruta).isFile()) {
        QFile f(ruta);
        ok = f.open(QIODevice::ReadWrite);
    }
    if (!ok) SoloLectura = true;
    return ok;
}

void Enlace::LeerCentro(const QString& ruta) {
    ErrorArranque = false;
    QByteArray registro;
    if (QFileInfo(ruta).isFile()) {
        QFile f(ruta);
        if (f.open(QIODevice::ReadOnly)) registro = f.read(kTamRegistro + 1);
    }
    if (registro.size() != kTamRegistro) {
        FaltaFichero(ruta);
        return;
    }
    RegistroCentro = registro;
    QByteArray nombre = registro.left(kLargoNombreCentro);
    while (!nombre.isEmpty() && (nombre.back() == '\0' || nombre.back() == ' ')) nombre.chop(1);
    NombreCentro = AnsiAUtf8(nombre).trimmed();
    Idioma = static_cast<std::uint8_t>(registro.at(kPosIdioma));
    IdiomaNoCastellano = Idioma > 0;
    switch (Idioma) {
        case 0: CarpetaIdioma = QStringLiteral("cas/"); break;
        case 1: CarpetaIdioma = QStringLiteral("catVal/"); break;
        case 2: CarpetaIdioma = QStringLiteral("galego/"); break;
        case 3: CarpetaIdioma = QStringLiteral("euskera/"); break;
        default: CarpetaIdioma.clear(); break;
    }
}

bool Enlace::GrabarIdioma(const QString& ruta, std::uint8_t codigo) {
    // The record kept from start-up is written back with only the language byte
    // changed; the running program keeps its own language (Idioma) until the next
    // start. A failure at any step leaves the old record on disk as it was.
    QString motivo;
    bool ok = false;
    if (SoloLectura) {
        motivo = QStringLiteral("la carpeta de datos es de solo lectura");
    } else if (RegistroCentro.size() != kTamRegistro) {
        motivo = QStringLiteral("no se ha leído el registro del centro");
    } else {
        QByteArray registro = RegistroCentro;
        registro[kPosIdioma] = static_cast<char>(codigo);
        ok = EscribirFicheroSeguro(ruta, registro, &motivo);
        if (ok) RegistroCentro = registro;
    }
    if (!ok) plataforma::mensajes().Mostrar(QStringLiteral("Lo siento. No puedo grabar.\n") + motivo);
    return ok;
}

// --- interface texts -------------------------------------------------------

void Enlace::CargarTextos(const QString& ruta, TablaLineas75& tabla) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) {
        FaltaFichero(ruta);
        return;
    }
    Protegido(*this, ruta, [&] {
        tabla.poner(0, ruta);
        const int n = static_cast<int>(lineas.size());
        for (int i = 1; i <= n; ++i) {
            if (i > TablaLineas75::hasta) {
                ErrorFormato(ruta, i, QStringLiteral("el fichero tiene más de 1100 líneas"));
                break;
            }
            tabla.poner(i, QuitarBlancosFinales(AnsiAUtf8(lineas[static_cast<std::size_t>(i - 1)])));
        }
    });
}

void Enlace::AsignarTextos() {
    for (int n = 1; n <= 749; ++n)
        textos_[n] = TextoUsado(n) ? CortarBytes(TablaTextos[n], CapacidadTexto(n)) : QString();
}

const QString& Enlace::Texto(int linea) const {
    static const QString vacio;
    if (!TextoUsado(linea)) return vacio;
    return textos_[linea];
}

// --- line tables -------------------------------------------------------------

namespace {

// The common part of CargarTabla and its padded variants: entry 0 = path (when the
// table has one), each line converted, padded to the width and stored.
template <typename T, typename Preparar>
void CargarLineasEn(Enlace& e, const QString& ruta, const std::vector<QByteArray>& lineas, T& tabla,
                    int& cuenta, int maximo, Preparar preparar) {
    if (T::desde == 0) tabla.poner(0, ruta);
    const int n = static_cast<int>(lineas.size());
    int i = 0;
    for (; i < n; ++i) {
        if (i + 1 > maximo) {
            e.ErrorFormato(ruta, i + 1,
                           QStringLiteral("el fichero tiene más de %1 líneas").arg(maximo));
            break;
        }
        tabla.poner(i + 1, preparar(lineas[static_cast<std::size_t>(i)]));
    }
    cuenta = i;
}

}  // namespace

void Enlace::CargarTabla(const QString& ruta, TablaLineas& tabla, int& cuenta, int ancho) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        CargarLineasEn(*this, ruta, lineas, tabla, cuenta, TablaLineas::hasta,
                       [&](const QByteArray& l) { return RellenarLinea(AnsiAUtf8(l), ancho); });
    });
}

void Enlace::CargarTabla75(const QString& ruta, TablaLineas75& tabla, int& cuenta, int ancho) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        CargarLineasEn(*this, ruta, lineas, tabla, cuenta, TablaLineas75::hasta,
                       [&](const QByteArray& l) { return RellenarLinea(AnsiAUtf8(l), ancho); });
    });
}

void Enlace::CargarTablaSinRelleno(const QString& ruta, TablaLineas& tabla, int& cuenta) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        CargarLineasEn(*this, ruta, lineas, tabla, cuenta, TablaLineas::hasta,
                       [](const QByteArray& l) { return AnsiAUtf8(l.left(60)); });
    });
}

void Enlace::CargarTabla90(const QString& ruta, TTablaCertificah& tabla, int& cuenta) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        CargarLineasEn(*this, ruta, lineas, tabla, cuenta, TTablaCertificah::hasta,
                       [](const QByteArray& l) { return AnsiAUtf8(l.left(90)); });
    });
}

void Enlace::CargarTitulosFP(const QString& ruta, TablaLineas& tabla, int& cuenta, TablaNumerosLinea& lineasFam,
                             int ancho) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        const int n = static_cast<int>(lineas.size());
        if (n > TablaLineas::hasta) {
            ErrorFormato(ruta, TablaLineas::hasta + 1, QStringLiteral("el fichero tiene más de 1100 líneas"));
        }
        int j = 0;
        for (int i = 1; i <= std::min(n, static_cast<int>(TablaLineas::hasta)); ++i) {
            const QByteArray& l = lineas[static_cast<std::size_t>(i - 1)];
            if (!l.startsWith('-')) continue;
            ++j;
            tabla.poner(j, RellenarLinea(AnsiAUtf8(l.mid(1)), ancho));
            lineasFam[j] = i;
        }
        cuenta = j;
    });
}

void Enlace::CargarCarrenue(const QString& ruta, TTablaCarrenue& tabla, int& cuenta) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        CargarLineasEn(*this, ruta, lineas, tabla, cuenta, TTablaCarrenue::hasta,
                       [&](const QByteArray& l) { return RellenarLinea(AnsiAUtf8(l), AnchoLinea); });
    });
}

void Enlace::CargarTabla100(const QString& ruta, TablaLineas100& tabla, int& cuenta, int ancho) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        CargarLineasEn(*this, ruta, lineas, tabla, cuenta, TablaLineas100::hasta, [&](const QByteArray& l) {
            return CortarBytes(RellenarLinea(AnsiAUtf8(l), ancho), ancho);
        });
    });
}

namespace {
// Blocks of `tamBloque` lines: the first line of each block is a separator, the
// others go to lines 1..tamBloque-1 of the block's group.
template <typename Grupos>
int CargarBloques(Enlace& e, const QString& ruta, const std::vector<QByteArray>& lineas, Grupos& grupos,
                  int tamBloque, int maxLineas, int maxGrupos, int ancho) {
    const int n = static_cast<int>(lineas.size());
    if (n > maxLineas)
        e.ErrorFormato(ruta, maxLineas + 1, QStringLiteral("el fichero tiene más de %1 líneas").arg(maxLineas));
    const int limite = std::min(n, maxLineas);
    int g = 0;
    int j = 0;
    for (int k = 0; k < limite; ++k) {
        if (k % tamBloque == 0) {
            if (g == maxGrupos) {
                e.ErrorFormato(ruta, k + 1, QStringLiteral("el fichero tiene más de %1 bloques").arg(maxGrupos));
                break;
            }
            ++g;
            j = 0;
            grupos[g].limpiar();
            continue;
        }
        ++j;
        grupos[g].poner(j, RellenarLinea(AnsiAUtf8(lineas[static_cast<std::size_t>(k)]), ancho));
    }
    return g;
}
}  // namespace

void Enlace::CargarAsignaturas(const QString& ruta, TablaAsignaturas& grupos, int esperados) {
    (void)esperados;  // one block per line of the title list; the data keep that rule
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] { CargarBloques(*this, ruta, lineas, grupos, 26, 5000, 200, AnchoLinea); });
}

void Enlace::CargarAsignaOtros(const QString& ruta) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta,
              [&] { NumAsignaOtros = CargarBloques(*this, ruta, lineas, AsignaOtros, 51, 2500, 50, AnchoLinea); });
}

bool Enlace::LeerLineas(const QString& ruta, int& cuenta) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) {
        FaltaFichero(ruta);
        return false;
    }
    bool ok = true;
    Protegido(*this, ruta, [&] {
        const int n = static_cast<int>(lineas.size());
        int i = 0;
        for (; i < n; ++i) {
            if (i + 1 > TablaLineasTrabajo::hasta) {
                ErrorFormato(ruta, i + 1, QStringLiteral("el fichero tiene más de 4400 líneas"));
                break;
            }
            LineasTrabajo[i + 1] = lineas[static_cast<std::size_t>(i)];
        }
        cuenta = i;
    });
    if (ErrorArranque && LineasTrabajo.liberada()) ok = false;
    return ok;
}

// --- ";" integer files --------------------------------------------------------

namespace {
// Splits a raw line of ";"-separated decimal integers (blanks around a number are
// allowed). Reads at most `maximo` fields; returns the 1-based number of the first
// field that is not a number, or 0 when every field read is one.
int PartirEnteros(const QByteArray& texto, int maximo, std::vector<int>& campos) {
    campos.clear();
    const char* p = texto.constData();
    const char* fin = p + texto.size();
    while (static_cast<int>(campos.size()) < maximo) {
        while (p < fin && *p == ' ') ++p;
        bool negativo = false;
        if (p < fin && (*p == '-' || *p == '+')) negativo = *p++ == '-';
        const char* inicio = p;
        long long v = 0;
        while (p < fin && *p >= '0' && *p <= '9' && v < 1000000000LL) v = v * 10 + (*p++ - '0');
        const bool digitos = p > inicio;
        while (p < fin && *p == ' ') ++p;
        if (!digitos || (p < fin && *p != ';')) return static_cast<int>(campos.size()) + 1;
        campos.push_back(static_cast<int>(negativo ? -v : v));
        if (p == fin) break;
        ++p;  // the separator
        if (p == fin) break;  // a separator at the end of the line adds nothing
    }
    return 0;
}
}  // namespace

bool Enlace::CamposEnteros(const QString& ruta, int linea, const QByteArray& texto, int minimo,
                           std::vector<int>& campos) {
    if (const int malo = PartirEnteros(texto, minimo, campos)) {
        ErrorFormato(ruta, linea, QStringLiteral("el campo %1 no es un número").arg(malo));
        return false;
    }
    if (static_cast<int>(campos.size()) < minimo) {
        ErrorFormato(ruta, linea, QStringLiteral("faltan campos: se esperaban %1").arg(minimo));
        return false;
    }
    return true;
}

namespace {
// Reads "n;v1;...;vn" with n in 0..maxCuenta and every value in minValor..maxValor.
bool LeerCuentaYValores(Enlace& e, const QString& ruta, int linea, const QByteArray& texto, int maxCuenta,
                        int minValor, int maxValor, std::vector<int>& valores) {
    if (const int malo = PartirEnteros(texto, maxCuenta + 1, valores)) {
        e.ErrorFormato(ruta, linea, QStringLiteral("el campo %1 no es un número").arg(malo));
        return false;
    }
    const int n = valores.empty() ? -1 : valores[0];
    if (n < 0 || n > maxCuenta) {
        e.ErrorFormato(ruta, linea, QStringLiteral("la cuenta no es un número entre 0 y %1").arg(maxCuenta));
        return false;
    }
    if (static_cast<int>(valores.size()) < n + 1) {
        e.ErrorFormato(ruta, linea,
                       QStringLiteral("la cuenta dice %1 valores y hay %2").arg(n).arg(valores.size() - 1));
        return false;
    }
    valores.resize(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const int v = valores[static_cast<std::size_t>(k)];
        if (v < minValor || v > maxValor) {
            e.ErrorFormato(ruta, linea,
                           QStringLiteral("el valor %1 no está entre %2 y %3").arg(v).arg(minValor).arg(maxValor));
            return false;
        }
    }
    return true;
}
}  // namespace

void Enlace::CargarLugaresNivel(const QString& ruta, LugaresNivel& destino, int ultimoTitulo) {
    (void)ultimoTitulo;
    int cuenta = 0;
    if (!LeerLineas(ruta, cuenta)) return;
    Protegido(*this, ruta, [&] {
        const int tam[4] = {NumLu1, NumLu2, NumLu3, NumLu4};
        int linea = 0;
        std::vector<int> v;
        for (int k = 1; k <= 4; ++k) {
            MatrizLugares& m = destino[k];
            for (int i = 1; i <= tam[k - 1]; ++i) {
                ++linea;
                m[i].limpiar();
                if (linea > cuenta) {
                    ErrorFormato(ruta, linea,
                                 QStringLiteral("faltan líneas: el bloque %1 debe tener %2").arg(k).arg(tam[k - 1]));
                    return;
                }
                if (!LeerCuentaYValores(*this, ruta, linea, LineasTrabajo[linea], 25, 0, 100000, v))
                    continue;
                for (int j = 0; j < static_cast<int>(v.size()); ++j) m[i][j] = v[static_cast<std::size_t>(j)];
            }
        }
    });
}

void Enlace::CargarDatLugGS(const QString& ruta) { CargarLugaresNivel(ruta, DatLugGS, NumFP); }
void Enlace::CargarDatLugGM(const QString& ruta) { CargarLugaresNivel(ruta, DatLugGM, NumFP2); }
void Enlace::CargarDatLugBA(const QString& ruta) { CargarLugaresNivel(ruta, DatLugBA, NumFPBA); }


void Enlace::CargarDatFPS(const QString& ruta) {
    int cuenta = 0;
    if (!LeerLineas(ruta, cuenta)) return;
    Protegido(*this, ruta, [&] {
        std::vector<int> v;
        for (int r = 1; r <= std::min(cuenta, static_cast<int>(TablaDatFPS::hasta)); ++r) DatFPS[r].limpiar();
        for (int r = 1; r <= cuenta; ++r) {
            if (r > TablaDatFPS::hasta) {
                ErrorFormato(ruta, r, QStringLiteral("el fichero tiene más de 200 líneas"));
                break;
            }
            if (!CamposEnteros(ruta, r, LineasTrabajo[r], 24, v)) continue;
            for (int c = 1; c <= 24; ++c) DatFPS[r][c] = v[static_cast<std::size_t>(c - 1)];
        }
    });
}

void Enlace::CargarDatFPM(const QString& ruta) {
    int cuenta = 0;
    if (!LeerLineas(ruta, cuenta)) return;
    Protegido(*this, ruta, [&] {
        std::vector<int> v;
        for (int r = 1; r <= cuenta; ++r) {
            if (r > TablaDatFPM::hasta) {
                ErrorFormato(ruta, r, QStringLiteral("el fichero tiene más de 200 líneas"));
                break;
            }
            DatFPM[r].limpiar();
            if (!CamposEnteros(ruta, r, LineasTrabajo[r], 7, v)) continue;
            for (int c = 1; c <= 7; ++c) DatFPM[r][c] = v[static_cast<std::size_t>(c - 1)];
        }
    });
}

void Enlace::CargarDatGrados(const QString& ruta) {
    int cuenta = 0;
    if (!LeerLineas(ruta, cuenta)) return;
    Protegido(*this, ruta, [&] {
        std::vector<int> v;
        for (int r = 1; r <= cuenta; ++r) {
            if (r > TablaDatGrados::hasta) {
                ErrorFormato(ruta, r, QStringLiteral("el fichero tiene más de 350 líneas"));
                break;
            }
            DatGrados[r].limpiar();
            if (!CamposEnteros(ruta, r, LineasTrabajo[r], 14, v)) continue;
            for (int c = 1; c <= 14; ++c) DatGrados[r][c] = v[static_cast<std::size_t>(c - 1)];
        }
    });
}

void Enlace::CargarDatCarn(const QString& ruta) {
    int cuenta = 0;
    if (!LeerLineas(ruta, cuenta)) return;
    Protegido(*this, ruta, [&] {
        const int n = NumCarreran;
        if (n > MatrizCarrera::hasta) {
            ErrorFormato(ruta, 0, QStringLiteral("hay más de 350 grados"));
            return;
        }
        MatrizCarrera* bloques[3] = {&LugaresCarrera, &NotasCarrera, &DatCarn3};
        std::vector<int> v;
        std::vector<bool> conError(static_cast<std::size_t>(n) + 1, false);
        bool faltan = false;
        for (int b = 0; b < 3; ++b) {
            for (int i = 1; i <= n; ++i) {
                const int linea = b * n + i;
                (*bloques[b])[i].limpiar();
                if (linea > cuenta) {
                    ErrorFormato(ruta, linea,
                                 QStringLiteral("faltan líneas: hacen falta tres bloques de %1").arg(n));
                    faltan = true;
                    b = 3;
                    break;
                }
                if (!LeerCuentaYValores(*this, ruta, linea, LineasTrabajo[linea], 125, 0, 255, v)) {
                    conError[static_cast<std::size_t>(i)] = true;
                    continue;
                }
                for (int j = 0; j < static_cast<int>(v.size()); ++j)
                    (*bloques[b])[i][j] = static_cast<std::uint8_t>(v[static_cast<std::size_t>(j)]);
            }
        }
        for (int i = 1; i <= n; ++i) {
            const int lugares = LugaresCarrera[i][0];
            if (!faltan && !conError[static_cast<std::size_t>(i)] && (NotasCarrera[i][0] != lugares || DatCarn3[i][0] != lugares))
                ErrorFormato(ruta, i,
                             QStringLiteral("el grado %1 no tiene la misma cuenta en los tres bloques").arg(i));
            DistintosCarrera[i].limpiar();
            std::vector<int> vistos(1, 0);
            for (int m = 1; m <= lugares; ++m) {
                const int d = DatCarn3[i][m];
                if (d == 0 || EstaEnLista(vistos, d, static_cast<int>(vistos.size()) - 1)) continue;
                if (static_cast<int>(vistos.size()) - 1 == 15) break;
                vistos.push_back(d);
            }
            const int k = static_cast<int>(vistos.size()) - 1;
            for (int j = 1; j <= k; ++j) DistintosCarrera[i][j] = vistos[static_cast<std::size_t>(j)];
            DistintosCarrera[i][0] = k;
        }
    });
}

void Enlace::CargarCuestionario(const QString& ruta, MatrizCuestionario& destino) {
    int cuenta = 0;
    if (!LeerLineas(ruta, cuenta)) return;
    Protegido(*this, ruta, [&] {
        for (int m = 1; m <= cuenta; ++m) {
            if (m > MatrizCuestionario::hasta) {
                ErrorFormato(ruta, m, QStringLiteral("el fichero tiene más de 20 líneas"));
                break;
            }
            std::vector<int> v;
            if (!LeerCuentaYValores(*this, ruta, m, LineasTrabajo[m], 50, -1000000, 255, v)) continue;
            // A field of 0 or less leaves its cell as it was.
            for (int k = 0; k < static_cast<int>(v.size()); ++k)
                if (v[static_cast<std::size_t>(k)] > 0) destino[m][k] = static_cast<std::uint8_t>(v[static_cast<std::size_t>(k)]);
        }
    });
}

void Enlace::CargarCuestioInt(const QString& ruta) { CargarCuestionario(ruta, CuestioInt); }
void Enlace::CargarCuestioCua(const QString& ruta) { CargarCuestionario(ruta, CuestioCua); }
void Enlace::CargarCuestioEso(const QString& ruta) { CargarCuestionario(ruta, CuestioEso); }

// --- fixed-column files -----------------------------------------------------------

void Enlace::CargarComarcas(const QString& ruta, int& cuenta, int ancho) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        const int n = static_cast<int>(lineas.size());
        if (n > TablaComarcas::hasta)
            ErrorFormato(ruta, TablaComarcas::hasta + 1, QStringLiteral("el fichero tiene más de 60 líneas"));
        const int limite = std::min(n, static_cast<int>(TablaComarcas::hasta));
        for (int i = 1; i <= limite; ++i) {
            const QString l = AnsiAUtf8(lineas[static_cast<std::size_t>(i - 1)]);
            if (i <= 41) {
                int s = 0;
                if (!CampoNumero(l.mid(2, 2), s)) {
                    plataforma::mensajes().Mostrar(QStringLiteral("mal ") + QString::number(i));
                    ErrorArranque = true;
                    return;
                }
                if (s < 1 || s > TablaComarcas::hasta) {
                    ErrorFormato(ruta, i, QStringLiteral("la comarca %1 no está entre 1 y 60").arg(s));
                    return;
                }
                NombresComarcas[s].nombre = l.mid(4, ancho);
                NombresComarcas[s].codigo = l.left(2);
            } else {
                NombresComarcas[i].nombre = l.mid(2, ancho + 10);
                NombresComarcas[i].codigo = l.left(2);
            }
        }
        cuenta = limite;
        if (limite < 41) ErrorFormato(ruta, limite + 1, QStringLiteral("faltan comarcas: hacen falta 41 líneas"));
    });
}

void Enlace::CargarComarcasM(const QString& ruta, int& cuenta, int ancho) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        const int n = static_cast<int>(lineas.size());
        if (n > TablaZonas::hasta)
            ErrorFormato(ruta, TablaZonas::hasta + 1, QStringLiteral("el fichero tiene más de 100 líneas"));
        const int limite = std::min(n, static_cast<int>(TablaZonas::hasta));
        std::vector<int> zona(static_cast<std::size_t>(limite) + 1, 0);
        for (int i = 1; i <= limite; ++i) {
            const QString l = AnsiAUtf8(lineas[static_cast<std::size_t>(i - 1)]);
            int z = 0;
            if (!CampoNumero(l.mid(2, 2), z)) {
                plataforma::mensajes().Mostrar(QStringLiteral("mal ") + QString::number(i - 1));
                ErrorArranque = true;
                return;
            }
            ZonasMadrid[i].nombre = l.mid(4, ancho);
            ZonasMadrid[i].codigo = l.left(2);
            zona[static_cast<std::size_t>(i)] = z;
        }
        MiembrosZona.limpiar();
        for (int i = 1; i <= limite; ++i) {
            const int z = zona[static_cast<std::size_t>(i)];
            if (z < 1 || z > TablaMiembrosZona::hasta) {
                ErrorFormato(ruta, i, QStringLiteral("la zona %1 no está entre 1 y 28").arg(z));
                continue;
            }
            auto& m = MiembrosZona[z];
            if (m[0] == 3) {
                ErrorFormato(ruta, i, QStringLiteral("la zona %1 tiene más de tres líneas").arg(z));
                continue;
            }
            m[0] = m[0] + 1;
            m[m[0]] = i;
        }
        cuenta = limite;
    });
}

void Enlace::CargarLugar(const QString& ruta, int& cuenta) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        TablaLugar.poner(0, ruta);
        const int n = static_cast<int>(lineas.size());
        int i = 0;
        for (; i < n; ++i) {
            const int linea = i + 1;
            if (linea > TablaLineas::hasta) {
                ErrorFormato(ruta, linea, QStringLiteral("el fichero tiene más de 1100 líneas"));
                break;
            }
            const QByteArray& raw = lineas[static_cast<std::size_t>(i)];
            int region = 0;
            if (!CampoNumero(AnsiAUtf8(raw.left(2)), region)) region = 0;
            if (region < 0 || region > 19)
                ErrorFormato(ruta, linea, QStringLiteral("la comunidad %1 no está entre 1 y 19").arg(region));
            NumerosLugar[linea] = region;
            TablaLugar.poner(linea, AnsiAUtf8(raw.mid(2, 35)));
            // The address is kept as it stands in the file (plain ASCII).
            TablaLugarTexto.poner(linea, QuitarBlancosFinales(QString::fromLatin1(raw.mid(37, 100))));
        }
        cuenta = i;
    });
}

void Enlace::CargarComuint(const QString& ruta, int& cuenta) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        const int n = static_cast<int>(lineas.size());
        int i = 0;
        for (; i < n; ++i) {
            if (i + 1 > TablaLineas::hasta) {
                ErrorFormato(ruta, i + 1, QStringLiteral("el fichero tiene más de 1100 líneas"));
                break;
            }
            TablaComuint.poner(i + 1, QuitarBlancosFinales(QString::fromLatin1(lineas[static_cast<std::size_t>(i)].mid(14, 100))));
        }
        cuenta = i;
    });
}

int Enlace::BuscarCodigoGrado(int codigo) const {
    const int n = std::min(NumCarreran, static_cast<int>(TablaDatGrados::hasta));
    for (int r = 1; r <= n; ++r)
        if (DatGrados[r][10] == codigo) return r;
    return 0;
}

void Enlace::CargarDobles(const QString& ruta, int& cuenta) {
    std::vector<QByteArray> lineas;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    Protegido(*this, ruta, [&] {
        Dobles.Nombre.poner(0, ruta);
        int g = 0;
        const int n = static_cast<int>(lineas.size());
        for (int i = 1; i <= n; ++i) {
            const QString l = AnsiAUtf8(lineas[static_cast<std::size_t>(i - 1)]);
            int cabecera = 0;
            if (!CampoNumero(l.left(2), cabecera)) {
                if (g == 0) {
                    ErrorFormato(ruta, i, QStringLiteral("una línea de grados antes de la primera universidad"));
                    continue;
                }
                const int j = Dobles.Primero[g][0] + 1;
                if (j > 50) {
                    ErrorFormato(ruta, i, QStringLiteral("la universidad tiene más de 50 dobles grados"));
                    continue;
                }
                int codigo = 0;
                Dobles.Primero[g][j] = 0;
                Dobles.Segundo[g][j] = 0;
                if (CampoNumero(l.mid(4, 3), codigo))
                    Dobles.Primero[g][j] = BuscarCodigoGrado(codigo);
                else
                    plataforma::mensajes().Mostrar(QStringLiteral("ERROR en fichero de dobles"));
                if (CampoNumero(l.mid(7, 3), codigo))
                    Dobles.Segundo[g][j] = BuscarCodigoGrado(codigo);
                else
                    plataforma::mensajes().Mostrar(QStringLiteral("ERROR en fichero de dobles"));
                QString marca = CortarBytes(l.mid(10, 4).trimmed(), 4);
                Dobles.Codigo[g][j] = marca.isEmpty() ? QStringLiteral(" -  ") : marca;
                Dobles.Primero[g][0] = j;
            } else if (cabecera >= 1 && cabecera <= 99) {
                if (g == 200) {
                    ErrorFormato(ruta, i, QStringLiteral("el fichero tiene más de 200 universidades"));
                    break;
                }
                ++g;
                Dobles.Region[g] = cabecera;
                Dobles.Nombre.poner(g, l.mid(2, 35));
                Dobles.Primero[g][0] = 0;
            }
        }
        cuenta = g;
    });
}

// --- hit maps and built-in tables ----------------------------------------------------

void Enlace::CargarPuntos(const QString& ruta) {
    if (!QFileInfo(ruta).isFile()) return FaltaFichero(ruta);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return FaltaFichero(ruta);
    const QByteArray datos = f.read(kTamPuntos + 1);
    if (datos.size() != kTamPuntos) {
        ErrorFormato(ruta, 0,
                     QStringLiteral("mide %1 bytes y debe medir %2").arg(datos.size()).arg(kTamPuntos));
        return;
    }
    Protegido(*this, ruta, [&] {
        const auto* p = reinterpret_cast<const unsigned char*>(datos.constData());
        auto valor = [p](int x, int v) {  // value v (1..636) of group x (1..281), little-endian
            const unsigned char* q = p + ((static_cast<std::size_t>(x) - 1) * 636 + (v - 1)) * 4;
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(q[0]) | (static_cast<std::uint32_t>(q[1]) << 8) |
                                             (static_cast<std::uint32_t>(q[2]) << 16) |
                                             (static_cast<std::uint32_t>(q[3]) << 24));
        };
        for (int x = 1; x <= 281; ++x)
            for (int v = 1; v <= 636; ++v) {
                const std::int32_t a = valor(x, v);
                if (a < 0 || a > 255) {
                    ErrorFormato(ruta, 0,
                                 QStringLiteral("el valor %1 de la columna %2 es %3 y debe estar entre 0 y 255")
                                     .arg(v)
                                     .arg(x)
                                     .arg(a));
                    return;
                }
            }
        for (int x = 1; x <= 281; ++x) {
            for (int y = 1; y <= 196; ++y) MapaPuntosA[x][y] = static_cast<std::uint8_t>(valor(x, y));
            for (int y = 1; y <= 220; ++y) {
                MapaPuntosB[x][y] = static_cast<std::uint8_t>(valor(x, 196 + y));
                MapaPuntosC[x][y] = static_cast<std::uint8_t>(valor(x, 416 + y));
            }
        }
    });
}

void Enlace::TablaCodigos() {
    static const char* const codigos[64] = {
        "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J", "1K", "11", "2E",
        "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13", "17", "1A", "1D", "1E", "1F", "1G",
        "1H", "45", "4A", "46", "47", "48", "49", "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H",
        "29", "2A", "2B", "2C", "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32"};
    for (int i = 1; i <= 64; ++i) TablaProvincias[i] = QString::fromLatin1(codigos[i - 1]);
}

void Enlace::PosicionesEstrellas() {
    static const int puntos[19][2] = {{102, 141}, {156, 73}, {82, 41},  {221, 100}, {204, 162}, {111, 42}, {128, 108},
                                      {100, 68},  {188, 64}, {77, 111}, {58, 49},   {131, 60},  {114, 89}, {148, 133},
                                      {143, 52},  {160, 107}, {130, 47}, {83, 171}, {136, 174}};
    for (int r = 1; r <= 19; ++r) {
        EstrellaX[r] = puntos[r - 1][0];
        EstrellaY[r] = puntos[r - 1][1];
    }
}

// --- start-up ---------------------------------------------------------------------------

void Enlace::CargarImagen(const QString& nombre, QImage& destino, bool conMensaje) {
    destino = QImage();
    const QString ruta = CarpetaDatos + nombre;
    if (!QFileInfo(ruta).isFile()) {
        if (conMensaje) plataforma::mensajes().Mostrar(QStringLiteral("Faltan ficheros"));
        ErrorArranque = true;
        return;
    }
    destino = Imagenes.Imagen(ruta, "BMP");
    if (destino.isNull()) ErrorFormato(ruta, 0, QStringLiteral("no es un mapa de bits de Windows válido"));
}

void Enlace::Inicializar(const QString& carpetaEjecutable, int altoPantalla) {
    // sizes, widths and counters
    AnchoVentana = 1330;
    AltoVentana = 750;
    AltoPantalla = altoPantalla;
    AltoPantallaMinimo = 700;
    AnchoLinea = 60;
    AnchoLineaCorta = 55;
    AnchoLineaFP = 60;
    AnchoLineaLarga = 90;
    PasoAyuda = 0;
    PasoAyuda2 = 0;

    // the data folder: it ends in two separators, and messages show it so
    QString carpeta = QDir::fromNativeSeparators(carpetaEjecutable);
    if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    CarpetaDatos = carpeta + QStringLiteral("varmeta24_25/") + QStringLiteral("/");
    ErrorArranque = false;

    // settings record
    ProbarEscritura(CarpetaDatos + QStringLiteral("clave25"));
    LeerCentro(CarpetaDatos + QStringLiteral("clave25"));
    if (ErrorArranque) return;

    // interface texts
    CargarTextos(RutaIdioma(QStringLiteral("textos")), TablaTextos);
    if (ErrorArranque) return;

    // texts, shared settings, picture names, flags
    AsignarTextos();
    CentrarVentanas = true;
    FuenteGeneral = QStringLiteral("Arial");
    FuenteListas = QStringLiteral("Arial");
    ColorFondo = 0xF4F9D2;
    ColorListas = 0xEAFBFF;
    ColorEtiquetas = 0x800000;
    ColorTitulos = 0x000080;
    ColorSeccion = ColorFondo;
    ColorCuestionario = ColorFondo;
    ColorSeleccion = 0x5E5AE7;
    ColorSombra = 0xFFFFFF;
    ColorListaSel = 0xFF0000;
    ColorDegradado = 0x008000;
    ColorResalte = 0x0000FF;
    ColorDejar = 0x000080;
    NombrePortada = QStringLiteral("portada.jpg");
    NombreParte = QStringLiteral("parte");
    NombreRotulo = QStringLiteral("rotulon.bmp");
    AnchoRotuloMapa = 115;
    RegionMapa = 1;
    PasoParpadeo = 0;
    PreseleccionGrado = false;
    PreseleccionTitulo = false;
    RejaDeLugar = false;
    PeticionCatalogo = false;
    TituloDesdeCuestionario = false;
    IdPreseleccion = 0;

    // shared pictures: every load is tried
    CargarImagen(QStringLiteral("chica.bmp"), BitmapChica, false);
    CargarImagen(QStringLiteral("parte"), BitmapParte, false);
    CargarImagen(QStringLiteral("heli.bmp"), BitmapHeli, false);
    CargarImagen(QStringLiteral("mapa"), BitmapMapa, true);
    CargarImagen(QStringLiteral("mapac"), BitmapMapaC, true);
    CargarImagen(QStringLiteral("mapam"), BitmapMapaM, true);
    BitmapAyuda = QImage();
    BitmapFigura = QImage();

    // star points
    PosicionesEstrellas();

    // hit maps, then the two informative tables
    if (QFileInfo(CarpetaDatos + QStringLiteral("puntos3")).isFile()) {
        CargarPuntos(CarpetaDatos + QStringLiteral("puntos3"));
        CargarTabla100(RutaIdioma(QStringLiteral("informa_l")), TablaInforma, NumInforma, AnchoLinea);
        CargarTabla100(RutaIdioma(QStringLiteral("materias_l")), TablaMaterias, NumMaterias, AnchoLinea);
    } else {
        plataforma::mensajes().Mostrar(QStringLiteral("Faltan ficheros"));
        ErrorArranque = true;
    }
}

void Enlace::LiberarDatos() {
    TablaTextos.liberar();
    textos_.liberar();
    for (TablaLineas* t : {&TablaCarreran, &TablaCarreranb, &TablaOtros, &TablaItinerar, &TablaFP, &TablaFamiliasFP,
                           &TablaReqFP, &TablaActivida, &TablaFamilias, &TablaComunida, &TablaLu1, &TablaLu2,
                           &TablaLu3, &TablaLu4, &TablaAuxiliar, &TablaTrabajo, &TablaResultados, &TablaCuestion,
                           &TablaFP2, &TablaFamiliasFP2, &TablaFPBA, &TablaLu2BA, &TablaCertifica, &TablaCualidad,
                           &TablaInteres, &TablaLugar, &TablaLugarTexto, &TablaComuint})
        t->liberar();
    TablaCarrenue.liberar();
    TablaCuesGM.liberar();
    TablaCertificah.liberar();
    TablaInforma.liberar();
    TablaMaterias.liberar();
    LineaFamiliaFP.liberar();
    LineaFamiliaFP2.liberar();
    AsignaFP.liberar();
    AsignaGM.liberar();
    AsignaBA.liberar();
    AsignaOtros.liberar();
    LineasTrabajo.liberar();
    DatLugGS.liberar();
    DatLugGM.liberar();
    DatLugBA.liberar();
    DatFPS.liberar();
    DatFPM.liberar();
    DatGrados.liberar();
    LugaresCarrera.liberar();
    NotasCarrera.liberar();
    DatCarn3.liberar();
    DistintosCarrera.liberar();
    CuestioInt.liberar();
    CuestioCua.liberar();
    CuestioEso.liberar();
    NombresComarcas.liberar();
    ZonasMadrid.liberar();
    MiembrosZona.liberar();
    NumerosLugar.liberar();
    Dobles.liberar();
    MapaPuntosA.liberar();
    MapaPuntosB.liberar();
    MapaPuntosC.liberar();
    TablaProvincias.liberar();
    EstrellaX.liberar();
    EstrellaY.liberar();
    ListaImpresion.liberar();
    LineasNegrita.liberar();
    TablaMateriasP.liberar();
    TablaProfesiones.liberar();
    CodigosActivida.liberar();
    GruposFamilias.liberar();
    RamaCarrera.liberar();
    NombresRamas.liberar();
    TablaListaMarcas.liberar();
    AreasGM.liberar();
    AreaEnunciadoGM.liberar();
    AreaEnunciadoGM2.liberar();
    for (QImage* im : {&BitmapChica, &BitmapParte, &BitmapHeli, &BitmapMapa, &BitmapMapaC, &BitmapMapaM, &BitmapAyuda,
                       &BitmapFigura})
        *im = QImage();
    Imagenes.Liberar();
    liberado_ = true;
}
