#include "guidance/profeU.h"

#include "core/enlace.h"
#include "core/ventanas.h"

Tprofe::Tprofe(QWidget* parent) : QWidget(parent) { FormCreate(); }

void Tprofe::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("profe"), e.AnchoVentana, e.AltoVentana);
}
