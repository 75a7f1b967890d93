#include "degrees/est_grados.h"

#include "core/enlace.h"
#include "core/ventanas.h"

TFormEstGra::TFormEstGra(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TFormEstGra::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("FormEstGra"), e.AnchoVentana, e.AltoVentana);
}
