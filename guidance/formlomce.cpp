#include "guidance/formlomce.h"

#include "core/enlace.h"
#include "core/ventanas.h"

TFlomce::TFlomce(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TFlomce::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Flomce"), e.AnchoVentana, e.AltoVentana);
}
