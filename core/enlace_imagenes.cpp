/*
 * Caches decoded images and pixmaps by path in two separate maps, reusing whichever form is
 * already cached before decoding from disk or from bytes. Each successful decode increments
 * decodificados_, and Liberar empties both maps but leaves that counter untouched.
 */
#include "core/enlace_imagenes.h"

#include <QFileInfo>
#include <QImageReader>

#include <utility>

QImage ImagenesCompartidas::Decodificar(const QString& ruta, const char* formato) {
    // Missing paths and directories yield a null image without reaching the reader or the counter.
    if (!QFileInfo(ruta).isFile()) return {};
    QImage imagen = QImageReader(ruta, formato).read();
    if (!imagen.isNull()) ++decodificados_;
    return imagen;
}

QImage ImagenesCompartidas::Imagen(const QString& ruta, const char* formato) {
    // A cached image wins over a cached pixmap, and converting a pixmap is not counted as a
    // decode.
    if (const auto it = imagenes_.constFind(ruta); it != imagenes_.constEnd()) return *it;
    QImage imagen;
    if (const auto it = pixmaps_.constFind(ruta); it != pixmaps_.constEnd())
        imagen = it->toImage();
    else
        imagen = Decodificar(ruta, formato);
    if (!imagen.isNull()) imagenes_.insert(ruta, imagen);
    return imagen;
}

QImage ImagenesCompartidas::DesdeBytes(const QString& ruta, const QByteArray& bytes, const char* formato) {
    // Once ruta is cached, the passed bytes are ignored, even if they differ.
    if (const auto it = imagenes_.constFind(ruta); it != imagenes_.constEnd()) return *it;
    QImage imagen = QImage::fromData(bytes, formato);
    if (imagen.isNull()) return imagen;
    ++decodificados_;
    imagenes_.insert(ruta, imagen);
    return imagen;
}

QPixmap ImagenesCompartidas::Pixmap(const QString& ruta, const char* formato) {
    if (const auto it = pixmaps_.constFind(ruta); it != pixmaps_.constEnd()) return *it;
    QPixmap pixmap;
    if (const auto it = imagenes_.constFind(ruta); it != imagenes_.constEnd())
        pixmap = QPixmap::fromImage(*it);
    else
        // Converted in place: the decoded image is not kept beside the pixmap.
        pixmap = QPixmap::fromImage(Decodificar(ruta, formato));
    // Null results are never stored, so a failing path is decoded again on every call.
    if (!pixmap.isNull()) pixmaps_.insert(ruta, pixmap);
    return pixmap;
}

void ImagenesCompartidas::Liberar() {
    imagenes_.clear();
    pixmaps_.clear();
}
