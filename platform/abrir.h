// Opening a web address in the browser or a local document with its program.
// Only two kinds of target are ever handed to the system: http/https addresses
// with a host, built as QUrl (never as a shell command), and PDF documents of the
// data folder's "pdf" tree, turned into file URLs. Anything else is refused with
// false before it reaches the installed opener: the desktop would also run a
// script or a desktop entry it was given.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace plataforma {

class Abridor {
public:
    virtual ~Abridor() = default;
    // Hands an already checked URL to the system; true when it reports success.
    virtual bool Abrir(const QUrl& direccion) = 0;
};

// Test implementation: records every URL it is given and answers `resultado`.
class AbridorGrabado : public Abridor {
public:
    bool Abrir(const QUrl& direccion) override {
        abiertas.append(direccion);
        return resultado;
    }
    QList<QUrl> abiertas;
    bool resultado = true;
};

// True for a valid absolute http or https URL with a host.
bool DireccionWebValida(const QUrl& direccion);

// Opens a web address; false (and nothing opened) unless DireccionWebValida.
bool AbrirDireccion(const QUrl& direccion);
// The same for an address written as text (parsed strictly).
bool AbrirDireccion(const QString& direccion);
// True for an existing file named ".pdf" or ".PDF" whose content begins "%PDF".
bool EsDocumentoPdf(const QString& ruta);
// Why a local document may not be opened from the tree `carpetaPdf`; empty when it
// may. It must be a PDF document (EsDocumentoPdf) and its canonical path (links
// and ".." resolved) must lie inside the canonical `carpetaPdf`.
QString MotivoDocumentoRechazado(const QString& ruta, const QString& carpetaPdf);
// Opens such a document with the desktop's viewer, by its canonical path. Any
// other file is refused: false, and the reason shown through the messages layer.
bool AbrirDocumento(const QString& ruta, const QString& carpetaPdf);

// The installed opener. Until one is installed nothing is opened and every call
// answers false.
Abridor& abridor();
void instalarAbridor(Abridor* a);

}  // namespace plataforma
