// What the degrees menu's views show and print, built from the shared tables
// without any widget: the degrees that belong to some double degree (by branch)
// and a degree's double degrees by place, the other studies' texts and links,
// and the masters text. The form only copies these lines into its lists.
#pragma once

#include "degrees/universidades_datos.h"

#include <QString>
#include <QStringList>

#include <vector>

class Enlace;

constexpr int kMaxFilasMenuDobles = 350;  // rows of the double-degrees menu
constexpr int kMaxLineasDobles = 350;     // lines of a degree's double-degree list
constexpr int kBytesLineaDobles = 70;     // a line of that list, in bytes
constexpr int kBytesNombreDoble = 20;     // characters of the chosen degree's name on each line
constexpr int kLineasBloqueOtros = 50;    // lines of an other-study text block
constexpr int kBlancosFinTexto = 16;      // leading characters that must be blank on a text's end lines
constexpr int kFilaDeportes = 2;          // the sports entry of the other-studies list (row from 0)

// A row of the double-degrees menu: its text and the degree behind it (0 for a
// branch heading).
struct FilaMenuDobles {
    QString texto;
    int grado = 0;
    bool operator==(const FilaMenuDobles&) const = default;
};
// For each branch 1..5 a heading "- " + its name, then every degree of that
// branch that is the first or the second degree of some double degree, in degree
// order. At most 350 rows: the rows past that are left out.
std::vector<FilaMenuDobles> MenuDobles(const Enlace& e);

// The double degrees of a degree by place: for each place with a pair that holds
// the degree, an empty line and the place's name after eight blanks, then one
// line per such pair: " " + the first 20 characters of the degree's name, trimmed,
// + ". + " + the other degree's name. A pair whose two degrees are both the
// chosen one gives two lines. Lines are cut to 70 bytes (never inside a
// character), at most 350 lines; degree 0 (a heading) gives none.
QStringList LineasDoblesGrado(const Enlace& e, int grado);
// Its print: entry 0 interface text 242 + ": " + the degree's name, then the lines
// cut to the print buffer's width; no bold lines.
ImpresionTabla ImpresionDobles(const Enlace& e, int grado, const QStringList& lineas);

// What a row of the other-studies list opens, by its position (from 0) and its
// first three characters: the sports row opens the ministry's sports page, "  1"
// and "  2" two pages of a guidance site, three blanks nothing, any other code
// the entry's own text.
enum class AccionOtros { Nada, Deportes, Cursos, NoReglados, Texto };
AccionOtros AccionDeOtros(int fila, const QString& linea);
// The text of other-study entry `entrada` (1-based: its block of "asignaot"): the
// block up to the first pair of consecutive lines whose first 16 characters are
// blank (the text ends before the pair), the whole 50 lines when there is no
// such pair; trailing blanks removed. An entry outside the blocks read gives none.
QStringList TextoOtros(const Enlace& e, int entrada);
// Its print: entry 0 interface text 290 + ": " + the entry's line of the list,
// the text's lines after it, the lines beginning with "-" bold; a bullet line
// (beginning with "<") prints with a bullet sign "· " in place of its marker.
ImpresionTabla ImpresionOtros(const Enlace& e, int entrada);

// The masters text: every line of "master.txt" of the language folder, converted
// from Latin-1. `existe` false (and no line) when the file is missing; `ruta` is
// the path looked at. A file that is not Latin-1 text is reported by the reader.
struct TextoMaster {
    QStringList lineas;
    bool existe = false;
    QString ruta;
};
TextoMaster LeerMaster(Enlace& e);
// Its print: entry 0 interface text 551, then every line of the text (the last
// one too), each longer than the print buffer's width wrapped at its blanks onto
// the lines after it; the lines of a heading (a line beginning with "-") bold.
// At most the buffer's lines and bold lines.
ImpresionTabla ImpresionMaster(const Enlace& e, const QStringList& lineas);
