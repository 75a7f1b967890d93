#include "vocational/estadistica_datos.h"

#include <algorithm>
#include <cmath>

ListaTitulosEst CargaListaFPEst(const QStringList& lineas) {
    ListaTitulosEst r;
    int familias = 0;
    for (const QString& bruta : lineas) {
        QString l = bruta.trimmed();
        if (l.isEmpty() || l.startsWith(QStringLiteral("-!"))) break;
        if (r.Cuenta() >= kMaxTitulosEst) break;
        if (l.startsWith(QStringLiteral("-|"))) l = QLatin1Char('-') + l.mid(2);
        if (l.startsWith(QLatin1Char('-'))) ++familias;
        if (r.familia.empty()) r.familia.push_back(0);
        r.lineas << l;
        r.familia.push_back(familias);
    }
    if (r.familia.empty()) r.familia.push_back(0);
    return r;
}

QStringList CargaListaEst(const QStringList& lineas) {
    QStringList r;
    for (const QString& l : lineas) {
        if (l.trimmed().isEmpty() || r.size() >= kMaxTitulosEst) break;
        r << l.trimmed();
    }
    return r;
}

std::vector<int> LugaresPorTitulo(const Enlace& e) {
    std::vector<int> r(kMaxTitulosEst + 1, 0);
    const int cuentas[4] = {e.NumLu1, e.NumLu2, e.NumLu3, e.NumLu4};
    for (int k = 1; k <= 4; ++k) {
        const MatrizLugares& m = e.DatLugGS[k];
        if (m.liberada()) continue;
        for (int i = 1; i <= std::min(cuentas[k - 1], static_cast<int>(MatrizLugares::hasta)); ++i) {
            const int n = std::clamp(m[i][0], 0, 25);
            for (int j = 1; j <= n; ++j) {
                const int t = m[i][j];
                if (t >= 1 && t <= kMaxTitulosEst) ++r[static_cast<std::size_t>(t)];
            }
        }
    }
    return r;
}

int RedondeoPar(double x) { return static_cast<int>(std::nearbyint(x)); }

PorcentajeEst LeerPorcentaje(const QString& linea) {
    PorcentajeEst p;
    p.texto = linea.left(5).trimmed();
    bool ok = false;
    // Only a point is the decimal separator: a comma makes the field not a number.
    const double v = p.texto.contains(QLatin1Char(',')) ? 0.0 : p.texto.toDouble(&ok);
    p.ok = ok && std::isfinite(v);
    if (p.ok) p.valor = RedondeoPar(v * 10.0);
    return p;
}

int MaximoScrollEst(int filas) { return std::max(1, filas - (kFilasVisiblesEst - 1)); }

int PosicionScrollEst(int elegida, int maximo) { return std::clamp(elegida - 8, 1, std::max(1, maximo)); }

BarraEst GeometriaBarraEst(bool familias, int n, const QString& nombre, int valor, const QString& porcentaje) {
    BarraEst b;
    b.y = 30 * n;
    b.x0 = familias ? 350 : 450;
    b.ancho = familias ? valor + 11 : RedondeoPar((valor + 40) / 3.4);
    const int x0 = b.x0, w = b.ancho, y = b.y;
    b.barra = QRect(QPoint(x0 + 10, y), QPoint(x0 + w, y + 20));
    b.conector = QLine(x0 + w, y + 10, x0 + w + 15, y + 10);
    b.caja = QRect(QPoint(x0 + w + 15, y), QPoint(x0 + w + 65, y + 20));
    b.textoValor = QPoint(x0 + w + (familias ? 18 : 21), y + 2);
    b.valor = familias ? porcentaje + QLatin1Char('%') : (valor == 0 ? QStringLiteral("----") : QString::number(valor));
    b.finNombre = QPoint(x0, y + 2);
    b.cabecera = nombre.startsWith(QLatin1Char('-'));
    b.color = b.cabecera ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x80);
    return b;
}

int PasoCrecimiento(const BarraEst& b) { return std::max(30, b.x0 + b.ancho - (b.x0 + 10)) / 10; }

CrecimientoEst CrecerBarra(const BarraEst& b, int contador) {
    CrecimientoEst c;
    c.fin = b.x0 + 10 + contador;
    if (c.fin > b.x0 + b.ancho + 20) {
        c.fin = b.x0 + b.ancho;
        c.terminado = true;
    }
    return c;
}
