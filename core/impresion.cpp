#include "core/impresion.h"

#include "platform/pagina.h"

#include <cmath>
#include <stdexcept>
#include <string>

int AnchoPag = 0;
int AltoPag = 0;
int PuntosX = 0;
int PuntosY = 0;
double EscalaX = 0;
double EscalaY = 0;
int Columnas = 0;
int Filas = 0;
int PosX = 0;
int PosY = 0;

namespace {

int Redondear(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void ImpIniciar(int columnas, int filas, double unidad) {
    if (columnas <= 0 || filas <= 0 || !(unidad > 0))
        throw std::invalid_argument("ImpIniciar: la rejilla (" + std::to_string(columnas) + " x " +
                                    std::to_string(filas) + ") y la unidad (" + std::to_string(unidad) +
                                    ") han de ser positivas");
    plataforma::PaginaImpresora& p = plataforma::pagina();
    const QSize area = p.Area();
    AnchoPag = area.width();
    AltoPag = area.height();
    PuntosX = p.PuntosX();
    PuntosY = p.PuntosY();
    EscalaX = PuntosX / unidad;
    EscalaY = PuntosY / unidad;
    Columnas = columnas;
    Filas = filas;
    PosX = 0;
    PosY = 0;
}

QPoint ImpConvertir(double x, double y) { return QPoint(Redondear(x * EscalaX), Redondear(y * EscalaY)); }

void ImpIrA(double x, double y) {
    const QPoint q = ImpConvertir(x, y);
    PosX = q.x();
    PosY = q.y();
    plataforma::pagina().MoverA(PosX, PosY);
}

void ImpIrACelda(int columna, int fila) {
    if (Columnas <= 0 || Filas <= 0) throw std::logic_error("ImpIrACelda: no hay rejilla (falta ImpIniciar)");
    PosX = Redondear(static_cast<double>(columna) * AnchoPag / Columnas);
    PosY = Redondear(static_cast<double>(fila) * AltoPag / Filas);
    plataforma::pagina().MoverA(PosX, PosY);
}

void ImpTexto(const QString& texto) { plataforma::pagina().Texto(PosX, PosY, texto); }

void ImpTextoCentrado(const QString& texto) {
    plataforma::PaginaImpresora& p = plataforma::pagina();
    p.Texto(PosX - p.AnchoTexto(texto) / 2, PosY, texto);
}

void ImpTextoDerecha(const QString& texto) {
    plataforma::PaginaImpresora& p = plataforma::pagina();
    p.Texto(PosX - p.AnchoTexto(texto), PosY, texto);
}

void ImpRectangulo(double x1, double y1, double x2, double y2) {
    const QPoint a = ImpConvertir(x1, y1), b = ImpConvertir(x2, y2);
    plataforma::pagina().Rectangulo(a.x(), a.y(), b.x(), b.y());
    PosX = a.x();
    PosY = a.y();
}

void ImpElipse(double x1, double y1, double x2, double y2) {
    const QPoint a = ImpConvertir(x1, y1), b = ImpConvertir(x2, y2);
    plataforma::pagina().Elipse(a.x(), a.y(), b.x(), b.y());
    PosX = a.x();
    PosY = a.y();
}

void ImpDibujo(const QImage& dibujo, double p1, double p2, double p3, double p4) {
    // The third figure is the picture's width: taken as its right edge, it would
    // lie left of the left edge and the picture would shrink to a strip.
    const double izquierda = AnchoPag * p1 / 14;
    plataforma::pagina().DibujoEstirado(Redondear(izquierda), Redondear(AltoPag * p2 / 8),
                                        Redondear(izquierda + AnchoPag * p3 / 23), Redondear(AltoPag * p4 / 9),
                                        dibujo);
}
