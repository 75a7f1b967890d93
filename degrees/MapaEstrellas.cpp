#include "degrees/MapaEstrellas.h"

#include "core/enlace.h"

#include <QTimer>

namespace {
// The region map is 281 x 196; the window shows it less a margin of 10 x 20.
constexpr int kAnchoMapa = 281;
constexpr int kAltoMapa = 196;
}  // namespace

TForm7::TForm7(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TForm7::FormCreate() {
    const Enlace& e = Enlace::actual();
    const bool hayMapa = !e.BitmapMapa.isNull();
    const int ancho = (hayMapa ? e.BitmapMapa.width() : kAnchoMapa) - 10;
    const int alto = (hayMapa ? e.BitmapMapa.height() : kAltoMapa) - 20;
    DisenarSencilla(QStringLiteral("Form7"), QStringLiteral("Comunidades autónomas"), ancho, alto);
}

void TForm7::OcultarEstrellas() {
    for (QTimer* t : findChildren<QTimer*>()) t->stop();
    hide();
}
