// The intermediate-level interests questionnaire without widgets: the rows of the
// areas list and their icons, the areas a selection chooses, the statements of
// the chosen areas with the statement behind each row, the titles the ticked
// statements lead to, and the running report of the whole path (areas,
// statements and titles, the places of a title) with its four bold lines.
#pragma once

#include "core/enlace.h"
#include "vocational/lugares_datos.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The areas list has eleven rows: ten interest areas and, last, the search by place.
constexpr int kNumAreasGM = 10;
constexpr int kFilaBuscarPorLugar = 11;

// The rows of the areas list (AreasGM 1..11 without trailing blanks); an area
// line the file does not have gives an empty row.
QStringList FilasAreasGM(const Enlace& e);
// The icon (an index of the shared family icons) of row `fila` (from 0) of the
// areas list: each area shows the family it is about; -1 for the search by
// place (which shows a place mark of its own) and outside the rows.
int IconoAreaGM(int fila);

// What the selected rows of the areas list choose (seleccion[k] for row k,
// 1..11; shorter vectors leave the rest unselected).
struct EleccionAreasGM {
    bool porLugar = false;      // row 11 is selected: the search by place
    std::vector<int> filas;     // the selected area rows 1..10, in list order
    std::vector<int> digitos;   // their digits (row 10 gives 0), in the same order
    bool Vacia() const { return !porLugar && filas.empty(); }
};
EleccionAreasGM ElegirAreasGM(const std::vector<bool>& seleccion);
// The row of the areas list of an area digit (0 is row 10); 0 for another digit.
int FilaDeDigitoGM(int digito);

// The statements offered for the chosen digits: first every statement whose
// first area is chosen, then every other statement whose second area is a
// chosen digit other than 0 (each statement once), in file order each time.
// Row k (from 0) shows textos[k], statement enunciados[k].
struct EnunciadosGM {
    QStringList textos;
    std::vector<int> enunciados;
};
EnunciadosGM EnunciadosDeAreas(const Enlace& e, const std::vector<int>& digitos);
// The text of a statement as the list offers it: characters 3..72 of its line,
// without trailing blanks.
QString TextoEnunciadoGM(const Enlace& e, int enunciado);

// The intermediate-level titles (lines of "fp2") that the statements lead to
// through columns 5..7 of DatFPM: statement by statement in the order given,
// each statement's titles in list order, a title only once (at the place of
// the first statement that leads to it). Numbers that are no statement lead nowhere.
std::vector<int> TitulosDeEnunciados(const Enlace& e, const std::vector<int>& enunciados);

// The report of the questionnaire, a running record: choosing areas starts it
// anew, each pass to the titles and each region listing of a title appends a
// section. Lines are numbered from 1 as they will be printed; bold line k
// (1..4) is the heading of the last section of its kind (0: none yet).
class InformeCuestionarioGM {
public:
    // Anew: text 594, an empty line and the chosen areas' rows.
    void Empezar(const Enlace& e, const QStringList& areas);
    // The ticked statements (text 595 between empty lines, one line each) and
    // the titles they lead to (an empty line, text 190, one line per title).
    void AnadirTitulos(const Enlace& e, const QStringList& enunciados, const QStringList& titulos);
    // The places of a title in a region: an empty line, text 592, the title, an
    // empty line, text 593 + ":", an empty line, and per row its first 44
    // characters followed by its second column.
    void AnadirLugares(const Enlace& e, const QString& titulo, const std::vector<FilaRejaLugar>& filas);

    const QStringList& Lineas() const { return lineas_; }
    const std::array<int, 4>& Negritas() const { return negritas_; }
    bool Vacio() const { return lineas_.isEmpty(); }

    // Copies the report into a print buffer under the pupil's name (entry 0) and
    // sets the bold lines (LineasNegrita 1..4, NumNegrita 4); a report longer
    // than the buffer is cut and its last line says so. Returns the lines copied.
    int Volcar(Enlace& e, TablaImpresion& lista, const QString& nombre) const;

private:
    QStringList lineas_;
    std::array<int, 4> negritas_{};
};
