// The pictures that several windows show, decoded once from their files and
// shared. QImage and QPixmap are implicitly shared: every window that asks for the
// same file gets the same data block, so a picture costs its memory once however
// many windows show it. The cache belongs to the shared data (Enlace::Imagenes)
// and is emptied with them by LiberarDatos.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

class ImagenesCompartidas {
public:
    // The picture in the file at `ruta`, decoded the first time it is asked for
    // (`formato`, when given, is the format tried first, as QImageReader takes it)
    // and shared afterwards. A file that is missing or cannot be decoded gives a null
    // picture and is not remembered: the caller keeps its own answer to that case
    // (a message, the start-up flag), and a later call reads the file again.
    QImage Imagen(const QString& ruta, const char* formato = nullptr);
    // The same, decoded from the file's bytes already read (and checked) by the
    // caller instead of from the file.
    QImage DesdeBytes(const QString& ruta, const QByteArray& bytes, const char* formato = nullptr);
    // The same picture as a pixmap for display, converted once. A picture asked
    // for only as a pixmap keeps no image beside it.
    QPixmap Pixmap(const QString& ruta, const char* formato = nullptr);
    // Gives back every picture the cache holds (the windows keep the ones they
    // show until they go).
    void Liberar();

    // Files decoded so far: a second request for a path already held decodes nothing.
    int Decodificados() const { return decodificados_; }

private:
    QImage Decodificar(const QString& ruta, const char* formato);

    // Two maps rather than one of pairs: a picture kept only as an image never
    // makes a QPixmap (which needs the GUI application).
    QHash<QString, QImage> imagenes_;
    QHash<QString, QPixmap> pixmaps_;
    int decodificados_ = 0;
};
