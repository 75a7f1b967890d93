// A real print to a PDF file, read back with poppler-utils, for the tests that
// check what reaches paper: the PDF printer's page layer is installed while the
// object lives (the page layer installed before comes back when it goes), and the
// file is then read with pdfinfo (pages, title), pdftotext (text, word boxes) and
// pdftoppm (a page as a picture).
#pragma once

#include "platform/pagina.h"
#include "platform/pagina_qt.h"

#include <QImage>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace comun {

// Empty when pdfinfo, pdftotext and pdftoppm are all installed; otherwise the
// reason to give GTEST_SKIP.
QString FaltaPoppler();

// Runs a poppler tool and gives its standard output; *ok false when it failed.
QString Poppler(const QString& herramienta, const QStringList& argumentos, bool* ok);

class ImpresoraPdf {
public:
    ImpresoraPdf();
    ~ImpresoraPdf();
    ImpresoraPdf(const ImpresoraPdf&) = delete;
    ImpresoraPdf& operator=(const ImpresoraPdf&) = delete;

    QPrinter& impresora() { return impresora_; }
    plataforma::PaginaQt& pagina() { return *pagina_; }
    QString ruta() const { return ruta_; }
    // Puts the earlier page layer back (done anyway when the object goes).
    void Terminar();

    // What pdfinfo says; the number of pages (-1 when it cannot tell) and the title.
    QString Info();
    int Paginas();
    QString Titulo();
    // The text of each page, laid out (pdftotext -layout).
    QStringList Texto();
    // The words with their boxes, in points (pdftotext -bbox).
    QString Cajas();
    // Page n (from 1) rendered at `ppp` pixels per inch (pdftoppm).
    QImage Pagina(int n, int ppp);

private:
    QTemporaryDir dir_;
    QString ruta_;
    QPrinter impresora_{QPrinter::HighResolution};
    std::unique_ptr<plataforma::PaginaQt> pagina_;
    plataforma::PaginaImpresora* anterior_ = nullptr;
};

}  // namespace comun
