#include "platform/abrir.h"

#include "platform/mensajes.h"

#include <QFile>
#include <QFileInfo>

namespace plataforma {
namespace {

class AbridorNulo : public Abridor {
public:
    bool Abrir(const QUrl&) override { return false; }
};

AbridorNulo nulo;
Abridor* instalado = nullptr;

}  // namespace

Abridor& abridor() { return instalado ? *instalado : nulo; }
void instalarAbridor(Abridor* a) { instalado = a; }

bool DireccionWebValida(const QUrl& direccion) {
    if (!direccion.isValid() || direccion.isRelative()) return false;
    const QString esquema = direccion.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https")) return false;
    return !direccion.host().isEmpty();
}

bool AbrirDireccion(const QUrl& direccion) {
    if (!DireccionWebValida(direccion)) return false;
    return abridor().Abrir(direccion);
}

bool AbrirDireccion(const QString& direccion) {
    return AbrirDireccion(QUrl(direccion.trimmed(), QUrl::StrictMode));
}

bool EsDocumentoPdf(const QString& ruta) {
    const QFileInfo fichero(ruta);
    if (!fichero.isFile()) return false;
    if (!ruta.endsWith(QLatin1String(".pdf")) && !ruta.endsWith(QLatin1String(".PDF"))) return false;
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF";
}

QString MotivoDocumentoRechazado(const QString& ruta, const QString& carpetaPdf) {
    if (ruta.isEmpty()) return QStringLiteral("no se ha indicado ningún documento");
    const QFileInfo fichero(ruta);
    if (!fichero.exists()) return QStringLiteral("no existe");
    if (!fichero.isFile()) return QStringLiteral("no es un fichero");
    const QString raiz = QFileInfo(carpetaPdf).canonicalFilePath();
    const QString real = fichero.canonicalFilePath();
    if (raiz.isEmpty() || !QFileInfo(raiz).isDir()) return QStringLiteral("no existe la carpeta de documentos");
    if (!real.startsWith(raiz + QLatin1Char('/'))) return QStringLiteral("está fuera de la carpeta de documentos");
    // The name and the content of the file reached, not of a link to it.
    if (!EsDocumentoPdf(real)) return QStringLiteral("no es un documento PDF");
    return {};
}

bool AbrirDocumento(const QString& ruta, const QString& carpetaPdf) {
    const QString motivo = MotivoDocumentoRechazado(ruta, carpetaPdf);
    if (!motivo.isEmpty()) {
        mensajes().Mostrar(QStringLiteral("No se puede abrir el documento ") + ruta + QStringLiteral(": ") + motivo);
        return false;
    }
    return abridor().Abrir(QUrl::fromLocalFile(QFileInfo(ruta).canonicalFilePath()));
}

}  // namespace plataforma
