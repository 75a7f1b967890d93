// The catalogue of qualifications by family: everything the program knows for
// one professional family in five lists (university degrees, higher-level,
// intermediate-level and basic-level titles, professional certificates), the
// details of an entry and the printed catalogue, as functions of the shared
// tables.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Enlace;

// Data the catalogue loads when it is created (its own copy of the basic-level
// titles), and the headings of that copy.
void CargarDatosCatalogo(Enlace& e);

// The family number of a family code: "1".."9" are 1..9, "A".."Q" 10..26,
// anything else 0.
int CodigoFamilia(QChar codigo);

// The five lists, in their order on screen.
enum class ListaCatalogo { Grados = 0, Superior, Medio, Basico, Certificados };
constexpr int kNumListasCatalogo = 5;
// At most this many entries in one list.
constexpr int kMaxEntradasCatalogo = 600;

// An entry of a list: its text and what it stands for (a degree, a line of "fp",
// "fp2", "fpba" or of the certificates); 0 for a note, which opens nothing.
struct EntradaCatalogo {
    QString texto;
    int item = 0;
    bool operator==(const EntradaCatalogo&) const = default;
};
using ListasCatalogo = std::array<std::vector<EntradaCatalogo>, kNumListasCatalogo>;

// The five lists of the family of code `codigo` (its number CodigoFamilia); all
// empty for a code of no family. A family without a basic-level heading in
// `cabeceras` has no basic-level titles.
ListasCatalogo ListasDeFamilia(const Enlace& e, QChar codigo, const std::vector<int>& cabeceras);

// The lines of the details panel for an entry of a list (higher and intermediate
// levels: the title's requirements and professions; basic level: the common
// requirements and the title's professions; certificates: requirements, hours and
// description). A degree's requirements come from the degrees window: they are
// given here as `requisitosGrado`. Empty for a note (item 0).
QStringList DetallesEntrada(const Enlace& e, ListaCatalogo lista, int item, int familia,
                            const QStringList& requisitosGrado = {});

// A certificate's description on one line, or on two at the first blank after its
// 30th byte (the blank dropped) when it is longer than 30 bytes.
QStringList PartirDescripcion(const QString& descripcion);

// The printed catalogue of a family: the title, then for each list with entries
// an empty line, its caption (a bold line) and " -" + each entry. `rotulos` are
// the lists' captions. Returns the number of lines; a catalogue too long for the
// print buffer is cut and its last line says so.
int PrepararInformeCatalogo(Enlace& e, int familia, const ListasCatalogo& listas,
                            const std::array<QString, kNumListasCatalogo>& rotulos);
