#include "platform/abrir_qt.h"

#include <QDesktopServices>

namespace plataforma {

bool AbridorQt::Abrir(const QUrl& direccion) {
    // The free functions have checked the target; check again so that nothing
    // else ever reaches the desktop, whoever calls this.
    const bool web = DireccionWebValida(direccion);
    const bool local = direccion.isLocalFile() && EsDocumentoPdf(direccion.toLocalFile());
    if (!web && !local) return false;
    return QDesktopServices::openUrl(direccion);
}

}  // namespace plataforma
