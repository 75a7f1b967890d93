#include "degrees/universidades_datos.h"

#include "core/enlace.h"

#include <algorithm>

namespace {

constexpr int kRamas = 5;
constexpr int kAnchoNombre = 52;  // AnchoLineaCorta - 3

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }
QString Fijo(const QString& texto, int n) { return texto.leftJustified(n, QLatin1Char(' '), true); }

// A row split as the grid shows it: the first 52 characters, and a blank with the
// last four (the mark field of a degree row).
FilaReja Partir(const QString& fila, int grado) {
    return {fila.left(kAnchoNombre), QStringLiteral(" ") + fila.right(4), grado};
}

int RamaDe(const Enlace& e, int g) {
    if (g < 1 || g > e.NumCarreran || !TablaDatGrados::dentro(g)) return 0;
    return e.DatGrados[g][1];
}

}  // namespace

std::vector<FilaLugar> LugaresDeRegion(const Enlace& e, int region, bool deDobles) {
    std::vector<FilaLugar> filas;
    if (region < 1 || region > 19) return filas;
    if (deDobles) {
        for (int p = 1; p <= e.NumDobles && static_cast<int>(filas.size()) < kMaxLugaresRegion; ++p)
            if (e.Dobles.Region[p] == region) filas.push_back({e.Dobles.Nombre[p], p});
    } else {
        for (int m = 1; m <= e.NumLugar && static_cast<int>(filas.size()) < kMaxLugaresRegion; ++m)
            if (e.NumerosLugar[m] == region) filas.push_back({e.TablaLugar[m], m});
    }
    return filas;
}

int RegionEnMapa(const Enlace& e, int x, int y) {
    if (!MapaRegiones::dentro(x) || y < 1 || y > 196) return 0;
    const int r = e.MapaPuntosA[x][y];
    return r >= 1 && r <= 19 ? r : 0;
}

QString NombreRegionMapa(const Enlace& e, int region) {
    if (region < 1 || region > 19 || region > e.NumComunida) return QString();
    return QuitarBlancosFinales(e.TablaComunida[region].mid(2).left(e.AnchoLinea));
}

int TituloEnUniversidad(const Enlace& e, int grado, int lugar) {
    if (grado < 1 || grado > e.NumCarreran || !MatrizCarrera::dentro(grado)) return 0;
    const int n = e.LugaresCarrera[grado][0];
    for (int k = 1; k <= n; ++k)
        if (e.LugaresCarrera[grado][k] == lugar && e.DatCarn3[grado][k] != 0) return e.DatCarn3[grado][k];
    return 0;
}

QString NombreGradoEn(const Enlace& e, int grado, int variante) {
    if (variante >= 1 && variante <= e.NumCarrenue) return e.TablaCarrenue[variante];
    if (grado >= 1 && grado <= e.NumCarreran) return e.TablaCarreran[grado];
    return QString();
}

TablaUniversidad ConstruirTablaUniversidad(const Enlace& e, int lugar) {
    TablaUniversidad t;
    struct Fila {
        QString texto;
        int grado;
        int rama;
    };
    std::vector<Fila> filas;
    for (int g = 1; g <= e.NumCarreran && MatrizCarrera::dentro(g); ++g) {
        const int n = e.LugaresCarrera[g][0];
        for (int k = 1; k <= n; ++k) {
            if (e.LugaresCarrera[g][k] != lugar) continue;
            if (static_cast<int>(filas.size()) == kMaxFilasGradoTabla) break;
            const QString nombre = NombreGradoEn(e, g, e.DatCarn3[g][k]);
            filas.push_back({QStringLiteral("<") + Fijo(nombre, kAnchoNombre) + TextoNota(e.NotasCarrera[g][k]), g,
                             RamaDe(e, g)});
        }
    }
    t.filasGrado = static_cast<int>(filas.size());

    auto poner = [&t](const QString& texto, int grado) {
        t.lineas << texto;
        t.filas.push_back(Partir(texto, grado));
    };
    if (t.filasGrado > kFilasSinAgrupar) {
        t.agrupada = true;
        for (int b = 1; b <= kRamas; ++b) {
            const bool hay = std::any_of(filas.begin(), filas.end(), [b](const Fila& f) { return f.rama == b; });
            if (!hay) continue;
            poner(QStringLiteral("-   ") + e.Texto(514 + b) + Blancos(5), 0);
            for (const Fila& f : filas)
                if (f.rama == b) poner(f.texto, f.grado);
        }
        // A degree with a branch outside 1..5 would be lost by the grouping: it
        // follows the groups without a heading.
        for (const Fila& f : filas)
            if (f.rama < 1 || f.rama > kRamas) poner(f.texto, f.grado);
    } else {
        for (const Fila& f : filas) poner(f.texto, f.grado);
    }

    if (lugar >= 1 && lugar <= e.NumDobles) {
        std::vector<int> pares;
        for (int k = 1; k <= e.Dobles.Primero[lugar][0]; ++k) {
            const int a = e.Dobles.Primero[lugar][k];
            const int b = e.Dobles.Segundo[lugar][k];
            // A code that matches no degree has no name to show.
            if (a >= 1 && a <= e.NumCarreran && b >= 1 && b <= e.NumCarreran) pares.push_back(k);
        }
        if (!pares.empty()) {
            poner(QString(), 0);
            poner(QStringLiteral("-") + Blancos(16) + e.Texto(242) + Blancos(5), 0);
            for (int k : pares) {
                const int a = e.Dobles.Primero[lugar][k];
                const int b = e.Dobles.Segundo[lugar][k];
                const QString marca = e.Dobles.Codigo[lugar][k].left(4).rightJustified(4, QLatin1Char(' '));
                poner(Fijo(NombreGradoEn(e, a, TituloEnUniversidad(e, a, lugar)), kAnchoNombre) + marca, 0);
                poner(QStringLiteral(" + ") + Fijo(NombreGradoEn(e, b, TituloEnUniversidad(e, b, lugar)), 48) +
                          Blancos(4),
                      0);
                poner(Blancos(17) + QStringLiteral("-----") + Blancos(5), 0);
            }
            t.dobles = static_cast<int>(pares.size());
        }
    }
    return t;
}

std::vector<FilaReja> FilasListaMarcas(const QStringList& lineas) {
    std::vector<FilaReja> filas;
    filas.reserve(static_cast<std::size_t>(lineas.size()));
    for (const QString& l : lineas) filas.push_back({l, QStringLiteral(" "), 0});
    return filas;
}

ImpresionTabla PrepararImpresionTabla(const Enlace& e, int lugar, const std::vector<FilaReja>& filas) {
    ImpresionTabla r;
    const QString nombre = lugar >= 1 && lugar <= e.NumLugar ? e.TablaLugar[lugar] : QString();
    r.lineas << e.Texto(289) + QStringLiteral(": ") + nombre;
    r.lineas << Blancos(4) + e.Texto(48) + Blancos(24) + e.Texto(296);
    r.negrita.push_back(1);
    for (const FilaReja& f : filas) {
        const QString linea = (f.celda0 + Blancos(44)).left(50) + f.celda1;
        const int k = static_cast<int>(r.lineas.size());
        r.lineas << linea;
        // Headings and the double-degree separators print bold; a blank line has
        // nothing to print bold.
        const bool negrita =
            linea.startsWith(QLatin1Char('-')) || (linea.startsWith(QStringLiteral("   ")) && !EsBlanco(linea));
        if (negrita) r.negrita.push_back(k);
    }
    return r;
}

int VolcarImpresion(Enlace& e, const ImpresionTabla& informe, bool conMarca) {
    const int n = std::min(static_cast<int>(informe.lineas.size()) - 1, static_cast<int>(TablaImpresion::hasta));
    for (int k = 0; k <= n; ++k) {
        const QString& l = informe.lineas[k];
        // A line's last field (the mark) is kept whole when the line must be cut.
        e.ListaImpresion.poner(k, k == 0 || !conMarca ? l : UnirMarca(l, TablaImpresion::capacidad));
    }
    for (int k = n + 1; k <= TablaImpresion::hasta; ++k)
        if (!e.ListaImpresion[k].isEmpty()) e.ListaImpresion.poner(k, QString());
    int b = 0;
    for (int linea : informe.negrita) {
        if (linea > n || b == TablaNegrita::hasta) continue;
        e.LineasNegrita[++b] = linea;
    }
    for (int k = b + 1; k <= TablaNegrita::hasta; ++k) e.LineasNegrita[k] = 0;
    e.NumNegrita = b;
    return n;
}
