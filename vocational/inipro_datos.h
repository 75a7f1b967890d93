// The basic-level screen's logic: the data its window loads, the nine family
// groups, the families of a group, the titles of a family, the three detail
// views, the centres of a region that teach a title and the printed report, as
// functions of the shared tables.
#pragma once

#include "vocational/informes_fp_datos.h"
#include "vocational/lugares_datos.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Enlace;

// Data the basic-level window loads when it is created.
void CargarDatosIniPro(Enlace& e);

// A basic-level family group: its name and three family numbers (0: none).
struct GrupoBasico {
    QString nombre;
    std::array<int, 3> familias{};
};
using GruposBasico = std::array<GrupoBasico, 9>;
// The nine groups of "familias" lines 40..48 (columns 1-2, 3-4 and 5-6 two-digit
// family numbers 0..26, the name from column 7). A field that is not such a
// number is a format error of `ruta` at its line; the group then has no family.
GruposBasico LeerGruposBasico(Enlace& e, const QString& ruta);
// The icon of row `fila` (0..8) of the group list in the main window's icon list:
// fixed by row, so the groups of "familias" come in the order the icons depict
// (row 8, the search by place, has its own). Any other row gets icon 1.
int IconoGrupoBasico(int fila);

// The lines of the family headings ("-" lines) of the basic-level list, in
// order: entry k - 1 is the heading of family k. At most 26 are kept.
std::vector<int> CabecerasBasico(const Enlace& e);

// A row of a group's family list: the family's heading text and its number.
struct FilaFamiliaBasico {
    QString texto;
    int familia = 0;
    bool operator==(const FilaFamiliaBasico&) const = default;
};
// The families of a group that have a heading in the list.
std::vector<FilaFamiliaBasico> FamiliasGrupoBasico(const Enlace& e, const GrupoBasico& g,
                                                   const std::vector<int>& cabeceras);
// The title lines of a family: from its heading to the next heading, or to the
// end of the list for the last one; none for a family without a heading.
std::vector<int> TitulosFamiliaBasico(const Enlace& e, int familia, const std::vector<int>& cabeceras);
// The caption above a family's titles.
QString RotuloTitulosBasico(const Enlace& e, const QString& familia, bool conTitulos);
// The professions of a title shown while the pointer is over it (empty for a
// line that is not a title).
QStringList PreviaProfesionesBasico(const Enlace& e, int titulo);

// A detail view: the caption of its band, its lines, and its print heading.
struct VistaBasico {
    QString banda;
    QStringList lineas;
    QString cabecera;
};
VistaBasico RequisitosBasico(const Enlace& e);
VistaBasico AsignaturasBasico(const Enlace& e, int titulo);
VistaBasico SalidasBasico(const Enlace& e, int titulo);

// The places of region `region` (1..19) that teach basic-level title `titulo`,
// province by province (a heading row per province when the region has several,
// a blank row after each province that has places), all looked up in the
// locality list of the region's first province (list 2: the screen's own copy).
ListadoLugares CentrosRegionBasico(const Enlace& e, int region, int titulo);
// The region's name as the report prints it, in capitals.
QString NombreRegionInforme(const Enlace& e, int region);

// The title's report: its three views, then the centres of the region listed
// (each row's first 44 characters, two blanks and its second column). Sets
// NumLineasImpresion; LineasNegrita holds the three headings, the region heading
// and every line that begins "***". A report that outgrows the buffer ends
// with the note that says so.
InformeFP PrepararInformeBasico(Enlace& e, const QString& titulo, int lineaTitulo, int region,
                                const ListadoLugares& centros);

// The region (1..19) under a point of the 281 x 196 region map, 0 for none.
int RegionBajoPunto(const Enlace& e, int x, int y);
