#include "vocational/medio.h"

#include "core/enlace.h"
#include "core/ventanas.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TForm3::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Form3"), e.AnchoVentana, e.AltoVentana);
}
