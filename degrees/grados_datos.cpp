#include "degrees/grados_datos.h"

#include "core/enlace.h"
#include "platform/mensajes.h"

#include <QFileInfo>

#include <algorithm>

// ---------------------------------------------------------------------------
// Row maps

void Enlace::MapaFilas::Asignar(const std::vector<int>& items) {
    items_.limpiar();
    const int n = std::min(static_cast<int>(items.size()), static_cast<int>(Tabla<int, 1, 1500>::hasta));
    for (int k = 1; k <= n; ++k) items_[k] = items[static_cast<std::size_t>(k - 1)];
    cuenta_ = n;
}

int Enlace::MapaFilas::Item(int fila) const {
    if (fila < 1 || fila > cuenta_) return 0;
    return items_[fila];
}

// ---------------------------------------------------------------------------
// Loaders of the degrees window

namespace {

template <typename F>
void Protegido(Enlace& e, const QString& ruta, F&& cuerpo) {
    try {
        cuerpo();
    } catch (const std::exception& ex) {
        e.ErrorFormato(ruta, 0, QString::fromLocal8Bit(ex.what()));
    }
}

// Two decimal digits at a position of a line, or -1.
int DosCifras(const QString& linea, int desde) {
    const QString campo = linea.mid(desde, 2);
    if (campo.size() != 2 || !campo[0].isDigit() || !campo[1].isDigit()) return -1;
    return campo.toInt();
}

}  // namespace

void Enlace::CargarMaterias(const QString& ruta, TablaTexto<1, 100, 70>& tabla, int& cuenta) {
    std::vector<QByteArray> lineas;
    cuenta = 0;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    const int n = static_cast<int>(lineas.size());
    if (n > 100) ErrorFormato(ruta, 101, QStringLiteral("el fichero tiene más de 100 materias"));
    for (int i = 1; i <= std::min(n, 100); ++i) tabla.poner(i, AnsiAUtf8(lineas[static_cast<std::size_t>(i - 1)]));
    cuenta = std::min(n, 100);
}

void Enlace::CargarProfesiones(const QString& ruta, int& cuenta) {
    std::vector<QByteArray> lineas;
    cuenta = 0;
    if (!LeerFichero(ruta, lineas)) return FaltaFichero(ruta);
    const int n = static_cast<int>(lineas.size());
    if (n > 250) ErrorFormato(ruta, 251, QStringLiteral("el fichero tiene más de 250 profesiones"));
    for (int i = 1; i <= std::min(n, 250); ++i) {
        // The fields are cut by characters from the converted line, each on its own,
        // so a code or the name is never split or shifted by a multi-byte letter.
        // A short line still gives the 40 name characters, blanks to the right.
        const QString l =
            (AnsiAUtf8(lineas[static_cast<std::size_t>(i - 1)]) + QString(22, QLatin1Char(' '))).leftJustified(50);
        Profesion& p = TablaProfesiones[i];
        p.Codigo1 = l.mid(0, 4);
        p.Codigo2 = l.mid(5, 4);
        p.Nombre = l.mid(10, 40);
    }
    cuenta = std::min(n, 250);
}

void Enlace::CargarListaMarcas(const QString& ruta, TablaTexto<1, 150, 100>& lista, int& cuenta) {
    std::vector<QByteArray> lineas;
    cuenta = 0;
    lista.limpiar();
    if (!LeerFichero(ruta, lineas)) {
        // Read when a view opens: the window stays usable and shows an empty list.
        plataforma::mensajes().Mostrar(QStringLiteral("Faltan ficheros (") + ruta + QLatin1Char(')'));
        return;
    }
    const int n = static_cast<int>(lineas.size());
    if (n > 150)
        plataforma::mensajes().Mostrar(QStringLiteral("Error de formato en ") + ruta +
                                       QStringLiteral(", línea 151: la lista tiene más de 150 líneas"));
    for (int i = 1; i <= std::min(n, 150); ++i) {
        QByteArray l = lineas[static_cast<std::size_t>(i - 1)];
        // These files keep the two list markers swapped.
        if (l.startsWith('<')) l[0] = '-';
        else if (l.startsWith('-')) l[0] = '<';
        lista.poner(i, AnsiAUtf8(l.trimmed()));
    }
    cuenta = std::min(n, 150);
}

void Enlace::PartirActividades(const QString& ruta) {
    if (NumActivida > 30) {
        ErrorFormato(ruta, 31, QStringLiteral("el fichero tiene más de 30 actividades"));
        NumActivida = 30;
    }
    for (int k = 1; k <= NumActivida; ++k) {
        const QString l = TablaActivida[k];
        CodigosActivida.poner(k, l.left(4));
        TablaActivida.poner(k, l.mid(5));
    }
}

void Enlace::CargarGruposFamilias(const QString& ruta) {
    NumGruposFamilias = 0;
    for (int g = 1; g <= 9; ++g) {
        const QString l = TablaFamilias[29 + g];
        GrupoFamilias& grupo = GruposFamilias[g];
        for (int k = 0; k < 3; ++k) {
            const int v = DosCifras(l, 2 * k);
            if (v < 0) {
                ErrorFormato(ruta, 29 + g,
                             QStringLiteral("las columnas %1-%2 del grupo de familias no son un número de dos cifras")
                                 .arg(2 * k + 1)
                                 .arg(2 * k + 2));
                return;
            }
            grupo.Familias[k] = v;
        }
        grupo.Nombre = l.mid(6).trimmed();
    }
    NumGruposFamilias = 9;
}

bool CargarDatosGrados(Enlace& e) {
    // Per-language lists first; a missing one is reported and the loads go on.
    e.CargarMaterias(e.RutaIdioma("materiasp"), e.TablaMateriasP, e.NumMateriasP);
    e.CargarTabla(e.RutaIdioma("carreran"), e.TablaCarreran, e.NumCarreran, e.AnchoLinea);
    e.CargarCarrenue(e.RutaIdioma("carrenue"), e.TablaCarrenue, e.NumCarrenue);
    e.CargarTabla(e.RutaIdioma("carreranb"), e.TablaCarreranb, e.NumCarreranb, e.AnchoLinea);
    e.CargarTabla(e.RutaIdioma("otros"), e.TablaOtros, e.NumOtros, e.AnchoLineaCorta);
    e.CargarTabla(e.RutaIdioma("itinerar"), e.TablaItinerar, e.NumItinerar, e.AnchoLinea);
    e.CargarTabla(e.RutaIdioma("fp"), e.TablaFP, e.NumFP, e.AnchoLineaFP);
    e.CargarTitulosFP(e.RutaIdioma("fp"), e.TablaFamiliasFP, e.NumFamiliasFP, e.LineaFamiliaFP, e.AnchoLineaFP);
    e.CargarTabla(e.RutaIdioma("reqfp"), e.TablaReqFP, e.NumReqFP, e.AnchoLineaCorta);
    e.CargarAsignaturas(e.RutaIdioma("asignafp"), e.AsignaFP, e.NumFP);
    e.CargarAsignaOtros(e.RutaIdioma("asignaot"));
    const QString activida = e.RutaIdioma("activida");
    e.CargarTablaSinRelleno(activida, e.TablaActivida, e.NumActivida);
    e.NumItinerar = 12;
    const QString familias = e.RutaIdioma("familias");
    e.CargarTablaSinRelleno(familias, e.TablaFamilias, e.NumFamilias);
    e.NumFamilias = 26;
    // The family groups, when "familias" itself could be read.
    if (QFileInfo(familias).isFile()) Protegido(e, familias, [&] { e.CargarGruposFamilias(familias); });
    Protegido(e, activida, [&] { e.PartirActividades(activida); });
    e.CargarProfesiones(e.RutaIdioma("profesio"), e.NumProfesiones);
    for (int b = 1; b <= 5; ++b) e.NombresRamas.poner(b, e.Texto(514 + b));
    if (e.ErrorArranque) return false;

    e.FamiliaLomceFP = 0;
    for (int k = 1; k <= e.NumFamiliasFP; ++k) {
        if (e.TablaFamiliasFP[k].startsWith(QLatin1Char('|'))) {
            e.FamiliaLomceFP = k - 1;
            break;
        }
    }
    e.LineaLomceFP = 0;
    for (int k = 1; k <= e.NumFP; ++k) {
        if (e.TablaFP[k].size() >= 2 && e.TablaFP[k][1] == QLatin1Char('|')) {
            e.LineaLomceFP = k;
            break;
        }
    }

    // Then the language-independent tables, in the order their dependencies need:
    // the locality files before the titles by locality, the degree list and records
    // before the places of each degree and the double degrees.
    e.CargarTabla(e.RutaDatos("comunida"), e.TablaComunida, e.NumComunida, e.AnchoLineaCorta);
    e.CargarLugar(e.RutaDatos("lugar"), e.NumLugar);
    e.CargarComuint(e.RutaDatos("comuint"), e.NumComuint);
    e.CargarTabla(e.RutaDatos("lu1"), e.TablaLu1, e.NumLu1, e.AnchoLinea);
    e.CargarTabla(e.RutaDatos("lu2"), e.TablaLu2, e.NumLu2, e.AnchoLinea);
    e.CargarTabla(e.RutaDatos("lu3"), e.TablaLu3, e.NumLu3, e.AnchoLinea);
    e.CargarTabla(e.RutaDatos("lu4"), e.TablaLu4, e.NumLu4, e.AnchoLinea);
    e.CargarCuestioCua(e.RutaDatos("cuestiocua"));
    e.CargarCuestioInt(e.RutaDatos("cuestioint"));
    e.CargarCuestioEso(e.RutaDatos("cuestioeso"));
    e.CargarDatCarn(e.RutaDatos("datcarnphp"));
    e.CargarDatGrados(e.RutaDatos("datgradosphp"));
    for (int d = 1; d <= std::min(e.NumCarreran, static_cast<int>(TablaDatGrados::hasta)); ++d)
        e.RamaCarrera[d] = e.DatGrados[d][1];
    e.CargarDatFPS(e.RutaDatos("datfpsphp"));
    e.CargarDatLugGS(e.RutaDatos("datluggsphp"));
    e.CargarDobles(e.RutaDatos("dobles"), e.NumDobles);
    if (e.ErrorArranque) return false;

    // Once everything loaded, the headings of three tables go into their entry 0.
    e.TablaCarreran.poner(0, e.Texto(48));
    e.TablaFP.poner(0, e.Texto(294));
    e.TablaReqFP.poner(0, e.Texto(277));
    return true;
}
