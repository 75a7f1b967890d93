// Universities and centres by region, built from the shared tables without any
// widget: the places of a region, a university's table of degrees with their
// cut-off marks (grouped by branch when it is long) and its double degrees, the
// rows of the two list files, and the print buffer of a table.
#pragma once

#include "degrees/ficha_datos.h"

#include <QString>
#include <QStringList>

#include <vector>

class Enlace;

// The two places that stand for list files instead of a university.
constexpr int kLugarOtras = 82;          // "otras": other higher-education centres
constexpr int kLugarAdscritos = 76;      // "tamblera-ads": affiliated centres
constexpr int kMaxLugaresRegion = 40;    // rows of a region's place list
constexpr int kMaxFilasGradoTabla = 300; // degree rows of a university's table
constexpr int kFilasSinAgrupar = 15;     // longer tables are grouped by branch

// A row of the place list: the text shown and the place it stands for.
struct FilaLugar {
    QString texto;
    int lugar = 0;
    bool operator==(const FilaLugar&) const = default;
};
// The places of region r, in "lugar" order (at most 40). With `deDobles` the
// groups of the double-degree tables whose region is r instead.
std::vector<FilaLugar> LugaresDeRegion(const Enlace& e, int region, bool deDobles);

// The name of the region under a point of the map (1 <= x <= 281, 1 <= y <= 196):
// its region number (0 outside the regions or the picture) and its name.
int RegionEnMapa(const Enlace& e, int x, int y);
QString NombreRegionMapa(const Enlace& e, int region);

// The variant-title number under which `lugar` teaches `grado`: the first non-zero
// DatCarn3 value at a position of the degree's places that holds the place; 0 if none.
int TituloEnUniversidad(const Enlace& e, int grado, int lugar);
// The name a place gives a degree: its variant title, else the degree's line.
QString NombreGradoEn(const Enlace& e, int grado, int variante);

// A university's table.
struct TablaUniversidad {
    std::vector<FilaReja> filas;  // the grid rows; grado = the degree a row opens
    QStringList lineas;           // the same rows as whole lines
    int filasGrado = 0;           // degree rows before any grouping
    bool agrupada = false;        // regrouped under branch headings
    int dobles = 0;               // double degrees shown
};
// Every degree the place teaches, in degree order (a place listed twice for a
// degree gives two rows), grouped by branch when there are 16 or more, then its
// double degrees. Pairs with a degree that matches no code are left out.
TablaUniversidad ConstruirTablaUniversidad(const Enlace& e, int lugar);

// The rows of a list file as loaded (markers already swapped): column 0 the
// line, column 1 a blank; no row opens a degree.
std::vector<FilaReja> FilasListaMarcas(const QStringList& lineas);

// The printed table of a place: entry 0 the title, entries 1..n the lines, and
// the lines printed bold (headings and the column heading, never a blank line).
struct ImpresionTabla {
    QStringList lineas;       // entry k is buffer line k (0 = title)
    std::vector<int> negrita; // buffer line numbers, ascending
};
ImpresionTabla PrepararImpresionTabla(const Enlace& e, int lugar, const std::vector<FilaReja>& filas);
// Copies a prepared report into ListaImpresion and LineasNegrita / NumNegrita
// (at most 200 bold lines); returns the number of lines (entries 1..n). A line
// too long for its entry is cut keeping its mark (its last four characters)
// whole, or, without `conMarca`, simply cut.
int VolcarImpresion(Enlace& e, const ImpresionTabla& informe, bool conMarca = true);
