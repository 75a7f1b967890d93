#include "degrees/pasarelaFP.h"

#include "core/enlace.h"
#include "core/ventanas.h"

TForm6::TForm6(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TForm6::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Form6"), e.AnchoVentana, e.AltoVentana);
}
