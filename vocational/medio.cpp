#include "vocational/medio.h"

#include "core/enlace.h"

TForm3::TForm3(QWidget* parent) : VentanaSencilla(parent) { FormCreate(); }

void TForm3::FormCreate() {
    const Enlace& e = Enlace::actual();
    DisenarSencilla(QStringLiteral("Form3"), QStringLiteral("FP de Grado Medio"), e.AnchoVentana, e.AltoVentana);
}

void TForm3::PrepararMenu(bool animado) { Enlace::actual().MenuGMAnimado = animado; }

void TForm3::AbrirCuestionario() {
    Enlace::actual().ModoCuestionarioGM = true;
    show();
    raise();
    activateWindow();
}
