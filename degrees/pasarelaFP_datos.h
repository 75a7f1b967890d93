// The cut-off marks and weighting window without widgets: the degrees whose places
// reach a threshold, the place grid of one of them, and the weighting documents
// of a folder.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Enlace;

constexpr int kMaxFilasCorte = 300;       // degree rows of the cut-off list
constexpr int kMaxLugaresCorte = 80;      // places of one row that reach the threshold

// One degree that has places at or above the threshold: its line as stored, the
// second column (the places that reach it and, in brackets, its marked places,
// each in two characters) and those places with their marks (tenths).
struct FilaCorte {
    int grado = 0;
    QString texto;
    QString columna1;
    std::vector<int> lugares;
    std::vector<int> notas;
    bool operator==(const FilaCorte&) const = default;
};

// The degrees in file order with at least one place whose mark (tenths) is at or
// above `umbral`; a mark of 10 means no mark and counts nowhere. At most 300 rows
// and 80 places a row are kept.
std::vector<FilaCorte> ListarCortes(const Enlace& e, int umbral);

// One row of the place grid of a clicked degree: the place's name and its mark.
struct FilaLugarCorte {
    QString lugar;
    QString nota;
    bool operator==(const FilaLugarCorte&) const = default;
};
std::vector<FilaLugarCorte> LugaresDeCorte(const Enlace& e, const FilaCorte& fila);

// The names of the files of `carpeta` whose extension is ".pdf" in any case,
// folders skipped, sorted without regard to case. Nothing for a missing folder.
QStringList ListarPDFs(const QString& carpeta);
