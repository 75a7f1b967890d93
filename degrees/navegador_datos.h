// The rows of the degree browser, built from the shared tables without any widget:
// the branch list, the degree list of a branch with its group headings, the four
// tree groupings and the hint of a degree's variant titles; and the requirements
// view of a degree with the assessment of its cut-off marks. The form copies
// these rows into its list, grid and tree.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class Enlace;

enum class TipoFila { Normal, Cabecera, Vineta };

// One row of a list or grid: its text (column 0), its second column, its kind and
// the item (degree) behind it, 0 for a heading.
struct FilaLista {
    QString texto;
    QString columna1;
    TipoFila tipo = TipoFila::Normal;
    int item = 0;
    bool operator==(const FilaLista&) const = default;
};

// One node of the tree, in the order the nodes are added (the tree's order).
struct NodoArbol {
    QString texto;
    int nivel = 0;   // 0 top level, 1 child of the last top-level node
    int item = 0;    // the degree; 0 for a group, itinerary or activity node
    int imagen = 1;  // 4 for a group node, 1 for a degree node
    bool operator==(const NodoArbol&) const = default;
};

constexpr int kImagenGrupo = 4;
constexpr int kImagenGrado = 1;
constexpr int kMaxFilasAgrupadas = 400;

// The branch list: the five branch names and interface text 523 (all degrees).
std::vector<FilaLista> FilasRamas(const Enlace& e);
// The icon of row k (0..5) of the branch list in the branch image list.
int IconoRama(int fila);
// The degree list of branch b (1..5, 6 = all): grouped under the group headings
// for 1, 3, 4 and 6 (empty groups dropped, degrees of group 0 left out), flat for
// 2 and 5. Column 1 is "+" for a degree with variant titles. Nothing for another b.
// A grouped list stops at 400 rows.
std::vector<FilaLista> FilasGrados(const Enlace& e, int rama);
// True when the degree has variant titles (DistintosCarrera).
bool TieneVariantes(const Enlace& e, int grado);
// The hint of a degree's row: four blanks + interface text 538 + a line break, then
// "-" + each variant title + a line break. Empty for a degree without variants.
QString PistaVariantes(const Enlace& e, int grado);

std::vector<NodoArbol> ArbolPorGrupos(const Enlace& e);
std::vector<NodoArbol> ArbolPorItinerario(const Enlace& e);
std::vector<NodoArbol> ArbolPorActividad(const Enlace& e);
// Degree nodes in file order; sorted by their first 10 bytes when the language is
// not Castilian.
std::vector<NodoArbol> ArbolAlfabetico(const Enlace& e);
// Stable bubble sort of entries 0..n-1 (and their items) by the first 10 bytes of
// their UTF-8 text; a shorter key that is a prefix of another sorts first.
void OrdenarPorNombre(QStringList& tabla, std::vector<int>& items);

// The name of a degree as the title panel shows it: trimmed; interface text 48
// (the heading in entry 0 of TablaCarreran) for degree 0 or one out of range.
QString NombreGrado(const Enlace& e, int grado);

// --- access requirements and the assessment of the cut-off marks ------------------
struct EvaluacionNotas {
    int n = 0;          // marks kept (above 11 tenths)
    double media = 0;   // their mean, in tenths
    bool alta = false;  // mean >= 6.0
    bool baja = false;  // mean below 6.0
    bool asequible = false;  // low, but a mark above 6.0 and more than a fifth above 5.0
    bool operator==(const EvaluacionNotas&) const = default;
};
EvaluacionNotas EvaluarNotas(const Enlace& e, int grado);
EvaluacionNotas EvaluarNotas(const std::vector<int>& notas);

// The lines of the requirements view of a degree (from its heading on). With
// `catalogo` set the list ends with interface text 730; otherwise the closing
// notes follow. Nothing for a degree outside 1..NumCarreran.
QStringList LineasRequisitos(const Enlace& e, int grado, bool catalogo);

// --- the degree sheet's print -------------------------------------------------------
// Entry 0 of the collected lines: the degree's line alone when its trimmed name
// takes 50 bytes or more, else interface text 522 + ": " + the line (cut to 60 bytes).
QString TituloImpresionFicha(const Enlace& e, int grado);
// The requirements appended in collect mode: one empty line at
// NumLineasImpresion + 1, then the lines; NumLineasImpresion ends on the last one.
// Returns the line number of the heading (0 when nothing was added).
int RecogerRequisitos(Enlace& e, int grado);
// Copies TablaAuxiliar 0..NumLineasImpresion into ListaImpresion, then thirteen
// blanks + interface text 278 and the profile lines (each cut to 65 bytes), and
// lists the bold lines: line 2 (the marks heading), the profile heading, the
// requirements heading `lineaRequisitos` and the profile's title line, only those
// that exist. NumLineasImpresion ends on the last entry.
void ComponerImpresionFicha(Enlace& e, int lineaRequisitos, const QStringList& perfil);
