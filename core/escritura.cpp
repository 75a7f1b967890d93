#include "core/escritura.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

// What stopped the write, in words a user understands, and the system's own
// description of the error after it.
QString Motivo(const QString& paso, const QFileDevice& fichero, const QString& ruta, qint64 necesarios) {
    const QString carpeta = QFileInfo(ruta).absolutePath();
    const QStorageInfo disco(carpeta);
    QString causa;
    if (ruta.isEmpty())
        causa = QStringLiteral("no hay nombre de fichero");
    else if (!QFileInfo(carpeta).isDir())
        causa = QStringLiteral("la carpeta no existe");
    else if (QFileInfo(ruta).isDir())
        causa = QStringLiteral("hay una carpeta con ese nombre");
    else if (disco.isValid() && disco.isReadOnly())
        causa = QStringLiteral("el disco es de solo lectura");
    else if (!QFileInfo(carpeta).isWritable())
        causa = QStringLiteral("no hay permiso para escribir en la carpeta");
    else if (disco.isValid() && disco.bytesAvailable() < necesarios)
        causa = QStringLiteral("el disco está lleno");
    QString r = paso;
    if (!causa.isEmpty()) r += QStringLiteral(": ") + causa;
    const QString sistema = fichero.errorString();
    if (fichero.error() != QFileDevice::NoError && !sistema.isEmpty()) r += QStringLiteral(" (") + sistema + QLatin1Char(')');
    return r;
}

}  // namespace

bool EscribirFicheroSeguro(const QString& ruta, const QByteArray& bytes, QString* motivo) {
    // Room for the new file and a block of the file system.
    const qint64 necesarios = bytes.size() + 4096;
    QString fallo;
    QSaveFile fichero(ruta);
    if (ruta.isEmpty() || !fichero.open(QIODevice::WriteOnly)) {
        fallo = Motivo(QStringLiteral("no se puede crear el fichero"), fichero, ruta, necesarios);
    } else if (fichero.write(bytes) != bytes.size()) {
        fallo = Motivo(QStringLiteral("no se ha podido escribir entero"), fichero, ruta, necesarios);
    } else if (!fichero.flush() || fichero.error() != QFileDevice::NoError) {
        // The bytes are written from Qt's buffer here: a full disk shows now.
        fallo = Motivo(QStringLiteral("no se ha podido terminar de escribir"), fichero, ruta, necesarios);
    } else if (!fichero.commit()) {
        fallo = Motivo(QStringLiteral("no se ha podido reemplazar el fichero anterior"), fichero, ruta, necesarios);
    } else {
        return true;
    }
    // Not committed: the temporary file goes with the object, the old file stays.
    if (fichero.isOpen()) fichero.cancelWriting();
    if (motivo) *motivo = fallo;
    return false;
}
