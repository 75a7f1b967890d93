#include "core/principal.h"

#include "core/bienvenidaU.h"
#include "core/enlace.h"
#include "core/ventanas.h"
#include "platform/aplicacion.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>

Tform0::Tform0(QWidget* parent) : QWidget(parent) { FormCreate(); }

void Tform0::FormCreate() {
    Enlace& e = Enlace::actual();
    // The windows' loads start from a clear flag; only the sign and the degrees
    // window's loads decide now whether the program goes on.
    e.ErrorArranque = false;
    PrepararVentana(*this, QStringLiteral("form0"), e.AnchoVentana, e.AltoVentana);
    setWindowTitle(QStringLiteral("Varmeta"));

    CreacionProtegida(*this, [&] {
        ImageDejar = new QLabel(this);
        ImageDejar->setObjectName(QStringLiteral("ImageDejar"));
        ImageDejar->move(994, 312);
        const QString ruta = e.RutaDatos(e.NombreRotulo);
        if (QFileInfo(ruta).isFile()) {
            QImage rotulo;
            if (rotulo.load(ruta, "BMP")) {
                ImageDejar->setPixmap(QPixmap::fromImage(rotulo));
                ImageDejar->resize(rotulo.size());
            } else {
                e.ErrorFormato(ruta, 0, QStringLiteral("no es un mapa de bits de Windows válido"));
            }
        } else {
            // A missing sign stops the program without a message.
            e.ErrorArranque = true;
        }
    });
    // Without its sign the program ends once every window exists (and the rest
    // of the window's set-up, when there is more, is skipped).
    if (e.ErrorArranque) Aplicacion::Terminar();
}

void Tform0::FormShow() {
    if (TBienvenida* bienvenida = ventanas().Bienvenida) bienvenida->close();
}

void Tform0::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Only the program's own show, not the window system's (a restore from the
    // task bar), counts as showing the window.
    if (!evento->spontaneous()) FormShow();
}
