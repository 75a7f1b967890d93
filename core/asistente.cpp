#include "core/asistente.h"

#include "core/enlace.h"
#include "core/ventanas.h"

TForm5::TForm5(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TForm5::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Form5"), e.AnchoVentana, e.AltoVentana);
}
