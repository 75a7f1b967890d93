// Page layout for printed reports: places text and shapes on the installed printer
// page (plataforma::pagina()), either at a position in units (inches in every
// report) or at a cell of a grid of columns and rows laid over the printable area.
//
// The page state is process-wide and set anew by ImpIniciar at the start of each
// document. Every device coordinate is rounded to the nearest pixel.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// --- page state (device pixels, dots per inch, pixels per unit, the grid, the current point)
extern int AnchoPag;
extern int AltoPag;
extern int PuntosX;
extern int PuntosY;
extern double EscalaX;
extern double EscalaY;
extern int Columnas;
extern int Filas;
extern int PosX;
extern int PosY;

// Reads the printable area and the resolution of the page, sets the scale to
// resolution / unidad, stores the grid and puts the current point at (0, 0).
// Throws std::invalid_argument for a grid or unit that is not positive.
void ImpIniciar(int columnas, int filas, double unidad);

// The device point of a position in units.
QPoint ImpConvertir(double x, double y);

// Current point := the position in units; the pen moves there.
void ImpIrA(double x, double y);

// Current point := the top left corner of a grid cell; the pen moves there.
// Throws std::logic_error when no grid has been set.
void ImpIrACelda(int columna, int fila);

// The text with its top left corner at the current point.
void ImpTexto(const QString& texto);
// The text centred on the current point (it starts half its width to the left).
void ImpTextoCentrado(const QString& texto);
// The text ending at the current point.
void ImpTextoDerecha(const QString& texto);

// The rectangle (and the ellipse inscribed in it) between two positions in units,
// with the page's brush; the current point becomes the first corner.
void ImpRectangulo(double x1, double y1, double x2, double y2);
void ImpElipse(double x1, double y1, double x2, double y2);

// The picture stretched into the device rectangle whose left is AnchoPag x p1 / 14,
// top AltoPag x p2 / 8, width AnchoPag x p3 / 23 and bottom AltoPag x p4 / 9.
void ImpDibujo(const QImage& dibujo, double p1, double p2, double p3, double p4);
