// The widget-free part of the vocational statistics window: its own copy of the
// higher-level title list with each line's family, the places that teach each
// title, the families' shares of enrolment, and the geometry of a chart row and
// of the growing bar.
#pragma once

#include "core/enlace.h"

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

constexpr int kFamiliasEst = 26;
constexpr int kFilasVisiblesEst = 15;
constexpr int kMaxTitulosEst = 200;

// The title list as the chart reads it: lines without surrounding blanks, a
// "-|" heading made a "-" heading, up to the first blank line, the first "-!"
// line or the end (at most 200). familia[i] is the number of headings among
// lines 1..i (entry 0 unused).
struct ListaTitulosEst {
    QStringList lineas;  // lineas[0] is line 1
    std::vector<int> familia;
    int Cuenta() const { return static_cast<int>(lineas.size()); }
};
ListaTitulosEst CargaListaFPEst(const QStringList& lineas);
// A list of lines without surrounding blanks up to the first empty one (at most 200).
QStringList CargaListaEst(const QStringList& lineas);

// How many localities list each title line of the higher level (entries 1..200).
std::vector<int> LugaresPorTitulo(const Enlace& e);

// A family's share: the trimmed text of columns 1-5 of its line and the share
// times ten taken to the nearest integer (halves to even); ok false when the
// text is not a number with a point.
struct PorcentajeEst {
    QString texto;
    int valor = 0;
    bool ok = false;
};
PorcentajeEst LeerPorcentaje(const QString& linea);
// Halves to even, as the chart rounds.
int RedondeoPar(double x);

// The scroll bar: its maximum for a list of n rows (at least its minimum 1, so a
// short list never scrolls past its end) and the position that shows the chosen
// row in the middle, kept inside the range.
int MaximoScrollEst(int filas);
int PosicionScrollEst(int elegida, int maximo);

// One chart row on screen row n (1..15).
struct BarraEst {
    int y = 0;
    int x0 = 0;
    int ancho = 0;          // the bar's length w
    QRect barra;            // green, from x0 + 10 to x0 + w
    QLine conector;         // x0 + w to x0 + w + 15, at mid height
    QRect caja;             // yellow value box, 50 pixels wide
    QPoint textoValor;      // where the value is written
    QString valor;          // the number, "----" for 0, or the share + "%"
    QPoint finNombre;       // the name ends here, right-aligned
    bool cabecera = false;  // a family heading: red, with its family's icon
    QColor color;           // red for a heading, navy otherwise
};
BarraEst GeometriaBarraEst(bool familias, int n, const QString& nombre, int valor, const QString& porcentaje);
// The growing bar: its end after `paso` ticks (from x0 + 10), and whether it has
// reached its full length (the timer stops).
struct CrecimientoEst {
    int fin = 0;
    bool terminado = false;
};
CrecimientoEst CrecerBarra(const BarraEst& b, int contador);
int PasoCrecimiento(const BarraEst& b);
