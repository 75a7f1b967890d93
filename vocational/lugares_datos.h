// The widget-free part of the place side of the vocational screens, the same for
// every level: the three hit maps (regions, Catalan districts, Madrid zones), a
// region's provinces, the localities of a province, district or zone with their
// towns, the rows of the two place grids with their row maps, the region and
// place report lines, and the region selection of a long title report.
//
// A level enters only as its own place matrices and title list (NivelLugares);
// the all-levels listing reads the three levels' tables of the shared data.
#pragma once

#include "core/enlace.h"

#include <QString>
#include <QStringList>

#include <vector>

// Areas of the three maps.
constexpr int kNumRegiones = 19;
constexpr int kNumComarcasMapa = 41;
constexpr int kNumZonasMapa = 28;
// The district whose sub-areas the district list offers instead of a listing.
constexpr int kComarcaConSubzonas = 37;
// The entry of the district list that stands for no sub-area.
constexpr int kEntradaSinSubzona = 5;
// Capacities of the place listings.
constexpr int kMaxFilasRegion = 1100;
constexpr int kMaxLocalidadesProvincia = 200;
constexpr int kMaxFilasReja = 1500;
constexpr int kMaxProvinciasRegion = 100;
// A title report above this many lines does not fit one landscape page of three
// columns: the pupil picks the regions to print first.
constexpr int kLineasSinSeleccion = 150;

// The area under a point (x, y from 1) of each map: 1..19, 1..41, 1..28; 0 for a
// point of no area or an area number past the map's range; -1 for a point
// outside the map.
int RegionEnPunto(const Enlace& e, int x, int y);
int ComarcaEnPunto(const Enlace& e, int x, int y);
int ZonaEnPunto(const Enlace& e, int x, int y);
// What the hover label shows over each area (empty outside the range): the
// region's name, the district's name, a zone's up to three member names joined
// by " - " (a single member is followed by " - ").
QString NombreRegion(const Enlace& e, int region);
QString NombreComarca(const Enlace& e, int comarca);
QString RotuloZona(const Enlace& e, int zona);

// The provinces of a region: the index in TablaProvincias of its first one, and
// each province's name (at most 35 bytes) and its listing name (at most 55
// characters). A region without province lines is one province named like it.
struct ProvinciasRegion {
    int region = 0;
    int primera = 0;  // 1..64; 0 when the region line carries no valid index
    QStringList nombres;
    QStringList largos;
    int Cuenta() const { return static_cast<int>(nombres.size()); }
};
ProvinciasRegion ProvinciasDe(const Enlace& e, int region);

// The place code at an index of TablaProvincias (empty outside 1..64), the
// locality file it names (1..4; 0 for another digit) and that file's table.
QString CodigoProvincia(const Enlace& e, int indice);
int FicheroDeCodigo(const QString& codigo);
const TablaLineas* TablaLocalidades(const Enlace& e, int fichero, int& cuenta);
// The towns of these eight provinces are named by 35 characters, the others by
// 17. The basic level's own copy of locality list 2 keeps the Henares corridor's
// "H" lines as they are, short-named: its list leaves out "2H".
bool NombresLargos(int fichero, QChar letra, bool listaBasica = false);

// What a level brings to its place side.
struct NivelLugares {
    const LugaresNivel& propio;
    const TablaLineas& titulos;
    int numTitulos;
    // A level with its own copy of locality list 2 lists file 2 from it (the
    // basic level keeps one without the higher level's edits); none: the shared one.
    const TablaLineas* lu2 = nullptr;
    int numLu2 = 0;
    // The most localities of one province a listing keeps.
    int maxLineasProvincia = kMaxLocalidadesProvincia;
};
// The locality table of a file as a level lists it.
const TablaLineas* TablaLocalidades(const Enlace& e, const NivelLugares& nivel, int fichero, int& cuenta);

// A row of the place grid: its two columns, the title of the level it shows (0
// for a heading, separator, blank row or another level's title) and the
// locality line it comes from (0 for a province heading).
struct FilaRejaLugar {
    QString texto;
    QString segunda;
    int titulo = 0;
    int linea = 0;
};
struct ListadoLugares {
    std::vector<FilaRejaLugar> filas;
    bool cortado = false;  // a capacity was reached: rows past it were left out
    int destino = 0;       // the row (from 0) the grid starts at: the first place of the chosen town
    // The row map of the grid: entry k the title of row k + 1.
    std::vector<int> Mapa() const;
};

// The places of a region that teach a title, province by province, all looked
// up in the locality table of the region's first province: a heading per
// province that has a place (when the region has several), one row per place
// entry equal to the title, a blank row after each province. At most 1100 rows.
ListadoLugares FilasRegionTitulo(const Enlace& e, const NivelLugares& nivel, const ProvinciasRegion& p, int titulo);
// The same rows appended to ListaImpresion after *contador as a region of the
// title report: "***  " + the region's name upper-cased + "  ***", an empty line,
// then each row's two columns cut to 65 bytes. Nothing for a region without
// places. False when the buffer's 1500 lines were reached.
bool AnadirRegionInforme(Enlace& e, const ListadoLugares& l, int region, int& contador);

// Which localities a place listing takes.
struct ConsultaLugar {
    enum class Modo { Provincia, Comarca, Zona } modo = Modo::Provincia;
    int fichero = 0;   // 1..4: the locality file (4 for districts, 2 for zones)
    QChar letra;       // province mode: the province letter
    int comarca = 0;   // district mode: 1..60
    int zona = 0;      // zone mode: 1..28
    bool tresNiveles = false;
};
// The listed locality lines in file order: the district's or the zone's lines by
// their codes, or the province's lines (only those that teach the level, unless
// all levels are listed; at most 200).
std::vector<int> LineasLugar(const Enlace& e, const NivelLugares& nivel, const ConsultaLugar& c, bool* cortado = nullptr);
// The towns of those lines: one per run of consecutive lines with the same town
// name (its first 17 or 35 characters), named and represented by its first line.
// At most 200 towns: `cortado` says when more were left out.
struct Pueblo {
    QString nombre;
    int linea = 0;
};
std::vector<Pueblo> PueblosDe(const Enlace& e, int fichero, const std::vector<int>& lineas, bool largos);
std::vector<Pueblo> PueblosDe(const Enlace& e, const NivelLugares& nivel, int fichero, const std::vector<int>& lineas,
                              bool largos, bool* cortado = nullptr);
// The grid of a place listing: each locality's heading, then its titles of the
// level (each mapped to its title), or all three levels' titles in groups parted
// by separators; a blank row after each locality that has a title, the heading
// of one without any dropped. `inicio` rows already stand before (a report that
// collects); at most 1500 rows in all. `primeraDelPueblo` is the line of the
// chosen town's first locality (0: none): its heading is the grid's start row.
ListadoLugares FilasLugar(const Enlace& e, const NivelLugares& nivel, const ConsultaLugar& c,
                          const std::vector<int>& lineas, int primeraDelPueblo = 0, int inicio = 0);
// The row kinds the grid draws: a heading ("-" first), a separator, anything else.
bool EsCabeceraLugar(const QString& texto);
bool EsSeparadorLugar(const QString& texto);

// A grid row as a report line: its first 44 characters followed by its second
// column, cut to 65 bytes.
QString LineaInformeLugar(const FilaRejaLugar& f);

// The regions a long title report prints: opened by the report, filled by the
// pupil's region clicks (each region once, in the order picked), emptied item by
// item, and confirmed. A confirmed selection prints whatever it holds; only a
// report over every region without a confirmed selection asks for one.
class SeleccionRegiones {
public:
    void Abrir();
    bool Abierta() const { return abierta_; }
    // Adds a region 1..19 not picked yet; true when it was added.
    bool Anadir(int region);
    // Removes the item at a position of the list (from 0); false for no item.
    bool Quitar(int posicion);
    // Confirms: the report runs over these regions next.
    void Confirmar();
    // Closes without printing.
    void Cancelar();
    bool Confirmada() const { return confirmada_; }
    // The regions the report runs over: the confirmed ones, else all 19.
    std::vector<int> Regiones() const;
    const std::vector<int>& Elegidas() const { return elegidas_; }
    bool Marcada(int region) const;
    // After the report used a confirmed selection.
    void Usada() { confirmada_ = false; }

private:
    bool abierta_ = false;
    bool confirmada_ = false;
    std::vector<int> elegidas_;
};
