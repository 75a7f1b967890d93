#include "core/direcciones_datos.h"

#include "platform/abrir.h"

namespace direcciones {

QUrl DocumentoDelSitio(const char* ruta, const QString& nombre) {
    QUrl url(QString::fromLatin1(kSitioPrograma), QUrl::StrictMode);
    const QString camino = QString::fromLatin1(ruta) + QString::fromUtf8(QUrl::toPercentEncoding(nombre));
    url.setPath(camino, QUrl::StrictMode);
    return url;
}

QUrl Pagina(const char* sitio, const char* ruta, const char* consulta) {
    QUrl url(QString::fromLatin1(sitio), QUrl::StrictMode);
    url.setPath(QString::fromLatin1(ruta), QUrl::StrictMode);
    if (consulta) url.setQuery(QString::fromLatin1(consulta), QUrl::StrictMode);
    return url;
}

QUrl WebDeLugar(const QString& direccion) {
    const QString d = direccion.trimmed();
    if (d.isEmpty() || d.contains(QLatin1Char(' ')) || d.contains(QLatin1Char('@'))) return QUrl();
    const QUrl url(QString::fromLatin1(kPrefijoWebLugar) + d, QUrl::StrictMode);
    const QString host = url.host();
    if (!url.isValid() || !url.userInfo().isEmpty() || !host.startsWith(QStringLiteral("www.")) ||
        host.size() <= 4 || host.endsWith(QLatin1Char('.')))
        return QUrl();
    return url;
}

QUrl PaginaCertificados() { return Pagina(kSitioTodoFP, kRutaCertificados, nullptr); }

bool AbrirDocumentoOSitio(const QString& carpetaPdf, const QString& carpeta, const QString& nombre, const char* ruta) {
    const QString local = carpeta + QLatin1Char('/') + nombre;
    if (plataforma::MotivoDocumentoRechazado(local, carpetaPdf).isEmpty() && plataforma::AbrirDocumento(local, carpetaPdf))
        return true;
    return plataforma::AbrirDireccion(DocumentoDelSitio(ruta, nombre));
}

}  // namespace direcciones
