#include "comun/pdf_prueba.h"

#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace comun {

QString FaltaPoppler() {
    QStringList faltan;
    for (const char* h : {"pdfinfo", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(h)).isEmpty()) faltan << QString::fromLatin1(h);
    if (faltan.isEmpty()) return {};
    return QStringLiteral("poppler-utils is not installed (%1)").arg(faltan.join(QStringLiteral(", ")));
}

QString Poppler(const QString& herramienta, const QStringList& argumentos, bool* ok) {
    QProcess proceso;
    proceso.start(herramienta, argumentos);
    *ok = proceso.waitForFinished(30000) && proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

ImpresoraPdf::ImpresoraPdf() {
    if (!dir_.isValid()) ADD_FAILURE() << "cannot make a temporary folder";
    ruta_ = dir_.filePath(QStringLiteral("impreso.pdf"));
    impresora_.setOutputFormat(QPrinter::PdfFormat);
    impresora_.setOutputFileName(ruta_);
    impresora_.setPageSize(QPageSize(QPageSize::A4));
    pagina_ = std::make_unique<plataforma::PaginaQt>(&impresora_);
    anterior_ = &plataforma::pagina();
    plataforma::instalarPagina(pagina_.get());
}

ImpresoraPdf::~ImpresoraPdf() { Terminar(); }

void ImpresoraPdf::Terminar() {
    if (&plataforma::pagina() == pagina_.get()) plataforma::instalarPagina(anterior_);
}

QString ImpresoraPdf::Info() {
    bool ok = false;
    const QString info = Poppler(QStringLiteral("pdfinfo"), {ruta_}, &ok);
    EXPECT_TRUE(ok) << "pdfinfo cannot read " << ruta_.toStdString() << "\n" << info.toStdString();
    return info;
}

int ImpresoraPdf::Paginas() {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Info());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString ImpresoraPdf::Titulo() {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Title:\\s+([^\\n]*)")).match(Info());
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QStringList ImpresoraPdf::Texto() {
    bool ok = false;
    const QString texto = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta_, QStringLiteral("-")}, &ok);
    EXPECT_TRUE(ok) << "pdftotext cannot read " << ruta_.toStdString();
    QStringList paginas = texto.split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();  // after the last page
    return paginas;
}

QString ImpresoraPdf::Cajas() {
    bool ok = false;
    const QString cajas = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), ruta_, QStringLiteral("-")}, &ok);
    EXPECT_TRUE(ok) << "pdftotext -bbox cannot read " << ruta_.toStdString();
    return cajas;
}

QImage ImpresoraPdf::Pagina(int n, int ppp) {
    bool ok = false;
    const QString base = dir_.filePath(QStringLiteral("pagina%1").arg(n));
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-f"),
                                         QString::number(n), QStringLiteral("-l"), QString::number(n),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), ruta_, base},
            &ok);
    EXPECT_TRUE(ok) << "pdftoppm cannot render page " << n;
    return QImage(base + QStringLiteral(".png"));
}

}  // namespace comun
