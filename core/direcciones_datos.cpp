#include "core/direcciones_datos.h"

namespace direcciones {

QUrl DocumentoDelSitio(const char* ruta, const QString& nombre) {
    QUrl url(QString::fromLatin1(kSitioPrograma), QUrl::StrictMode);
    const QString camino = QString::fromLatin1(ruta) + QString::fromUtf8(QUrl::toPercentEncoding(nombre));
    url.setPath(camino, QUrl::StrictMode);
    return url;
}

}  // namespace direcciones
