#include "platform/pagina_qt.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace plataforma {

namespace {
int g_impresorasCreadas = 0;
}  // namespace

PaginaQt::PaginaQt(QPrinter* impresora) : impresora_(impresora) {
    fuente_.setFamily(QStringLiteral("Arial"));
    fuente_.setPointSize(10);
}

int PaginaQt::ImpresorasCreadas() { return g_impresorasCreadas; }

QPrinter* PaginaQt::impresora() const {
    if (!impresora_) {
        propia_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ++g_impresorasCreadas;
        impresora_ = propia_.get();
    }
    return impresora_;
}

PaginaQt::~PaginaQt() {
    if (lienzo_ && lienzo_->isActive()) lienzo_->end();
}

void PaginaQt::Comenzar(const QString& titulo, bool apaisada) {
    if (lienzo_ && lienzo_->isActive()) lienzo_->end();
    QPrinter* p = impresora();
    p->setDocName(titulo);
    p->setCreator(QStringLiteral("Varmeta"));
    p->setPageOrientation(apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
    lienzo_ = std::make_unique<QPainter>();
    if (!lienzo_->begin(p)) return;
    pincel_ = Qt::white;
    aplicarFuente();
}

bool PaginaQt::Abierto() const { return lienzo_ && lienzo_->isActive(); }

void PaginaQt::NuevaPagina() {
    if (Abierto()) impresora_->newPage();
}

void PaginaQt::Terminar() {
    if (Abierto()) lienzo_->end();
    if (!ficheroElegido_.isEmpty()) {
        impresora()->setOutputFileName(ficheroElegido_);
        ficheroElegido_.clear();
    }
}

QString PaginaQt::DocumentoAparte() {
    QPrinter* p = impresora();
    const QString fichero = p->outputFileName();
    if (fichero.isEmpty()) return {};
    // "informe.pdf" -> "informe-2.pdf", or the first number after it that names
    // no file yet: nothing the pupil printed before is written over.
    const QFileInfo info(fichero);
    const QString sufijo = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    const QString base = info.suffix().isEmpty() ? fichero : fichero.left(fichero.size() - sufijo.size());
    QString aparte;
    for (int k = 2;; ++k) {
        aparte = base + QStringLiteral("-%1").arg(k) + sufijo;
        if (!QFileInfo::exists(aparte)) break;
    }
    if (ficheroElegido_.isEmpty()) ficheroElegido_ = fichero;
    p->setOutputFileName(aparte);
    return aparte;
}

QSize PaginaQt::Area() const { return QSize(impresora()->width(), impresora()->height()); }
int PaginaQt::PuntosX() const { return impresora()->logicalDpiX(); }
int PaginaQt::PuntosY() const { return impresora()->logicalDpiY(); }

void PaginaQt::aplicarFuente() {
    if (Abierto()) lienzo_->setFont(fuente_);
}

void PaginaQt::NombreFuente(const QString& nombre) {
    fuente_.setFamily(nombre);
    aplicarFuente();
}

void PaginaQt::TamanoFuente(int puntos) {
    if (puntos > 0) fuente_.setPointSize(puntos);
    aplicarFuente();
}

void PaginaQt::Negrita(bool negrita) {
    fuente_.setBold(negrita);
    aplicarFuente();
}

void PaginaQt::ColorPincel(const QColor& color) { pincel_ = color; }

void PaginaQt::MoverA(int, int) {
    // Nothing is drawn from the pen position: text and shapes take their own places.
}

void PaginaQt::Texto(int x, int y, const QString& texto) {
    if (!Abierto() || texto.isEmpty()) return;
    const QFontMetrics medidas(fuente_, impresora_);
    // The text cell is filled with the brush first, as an opaque text background.
    lienzo_->fillRect(QRect(x, y, medidas.horizontalAdvance(texto), medidas.height()), pincel_);
    lienzo_->setPen(Qt::black);
    lienzo_->drawText(x, y + medidas.ascent(), texto);
}

int PaginaQt::AnchoTexto(const QString& texto) {
    return QFontMetrics(fuente_, impresora()).horizontalAdvance(texto);
}

namespace {
// The shape between two corners, the second just outside it.
QRect Entre(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1).normalized(); }
}  // namespace

void PaginaQt::Rectangulo(int x1, int y1, int x2, int y2) {
    if (!Abierto()) return;
    lienzo_->setPen(QPen(Qt::black, 0));
    lienzo_->setBrush(pincel_);
    lienzo_->drawRect(Entre(x1, y1, x2, y2));
}

void PaginaQt::Elipse(int x1, int y1, int x2, int y2) {
    if (!Abierto()) return;
    lienzo_->setPen(QPen(Qt::black, 0));
    lienzo_->setBrush(pincel_);
    lienzo_->drawEllipse(Entre(x1, y1, x2, y2));
}

void PaginaQt::DibujoEstirado(int x1, int y1, int x2, int y2, const QImage& dibujo) {
    if (!Abierto() || dibujo.isNull()) return;
    lienzo_->drawImage(QRect(x1, y1, x2 - x1, y2 - y1).normalized(), dibujo);
}

}  // namespace plataforma
