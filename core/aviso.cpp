#include "core/aviso.h"

#include "core/enlace.h"
#include "core/ventanas.h"

namespace {
constexpr int kAncho = 382;
constexpr int kAlto = 144;
}  // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent) { FormCreate(); }

void TForm4::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Form4"), kAncho, kAlto);
    setWindowTitle(e.NombreCentro);
}
