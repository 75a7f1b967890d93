#include "core/asistente.h"

#include "core/enlace.h"

TForm5::TForm5(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TForm5::FormCreate() {
    const Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("Form5"), QStringLiteral("Asistente"), e.AnchoVentana, e.AltoVentana);
}

void TForm5::Salir() {
    Enlace::actual().ModoAsistente = false;
    VentanaSencilla::Salir();
}
