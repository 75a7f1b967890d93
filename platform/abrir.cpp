#include "platform/abrir.h"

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

bool AbrirDocumento(const QString& ruta) {
    if (ruta.isEmpty()) return false;
    const QFileInfo fichero(ruta);
    if (!fichero.isFile()) return false;
    return abridor().Abrir(QUrl::fromLocalFile(fichero.absoluteFilePath()));
}

}  // namespace plataforma
