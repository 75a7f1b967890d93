#include "core/ayuda_chica.h"

#include "core/dibujos_compartidos.h"
#include "core/enlace.h"
#include "core/formas.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

AyudaChica::AyudaChica(QWidget* panel, const QList<QLabel*>& etiquetas, QLabel* chica, QTimer* temporizador,
                       QObject* padre)
    : QObject(padre), panel_(panel), chica_(chica), temporizador_(temporizador) {
    for (QLabel* l : etiquetas) etiquetas_ << QPointer<QLabel>(l);
    if (temporizador_) connect(temporizador_, &QTimer::timeout, this, &AyudaChica::Tic);
}

bool AyudaChica::Escribiendo() const { return temporizador_ && temporizador_->isActive(); }

void AyudaChica::Empezar(const QStringList& lineas, const QFont& letra) {
    lineas_ = lineas;
    letra_ = letra;
    paso_ = 0;
    for (QLabel* l : etiquetas_) {
        if (!l) continue;
        l->setText(QString());
        ColorLetra(l, Qt::black);
        l->setFont(letra);
    }
    if (temporizador_) temporizador_->start();
    if (panel_) {
        panel_->show();
        panel_->raise();
    }
}

void AyudaChica::Parar() {
    if (temporizador_) temporizador_->stop();
}

void AyudaChica::Tic() {
    // Nothing is typed over released shared data.
    if (!Enlace::hayActual() || Enlace::actual().Liberado()) {
        Parar();
        return;
    }
    ++paso_;
    if (paso_ > etiquetas_.size()) {
        Parar();
        paso_ = 0;
        return;
    }
    const QList<QImage>& cuadros = dibujos::CuadrosAndar();
    const QImage cuadro = cuadros.value((paso_ - 1) % std::max<qsizetype>(1, cuadros.size()));
    if (!cuadro.isNull() && chica_) {
        Enlace::actual().BitmapAyuda = cuadro;
        chica_->setPixmap(QPixmap::fromImage(cuadro));
    }
    QLabel* etiqueta = etiquetas_[paso_ - 1];
    if (!etiqueta) return;
    etiqueta->setText(lineas_.value(paso_ - 1));
    // The label takes the width its line needs, so no line is cut on screen. The
    // panel keeps its width: a line longer than the room right of the label's
    // place is written a little smaller until it fits inside.
    etiqueta->setWordWrap(false);
    etiqueta->setFont(letra_);
    etiqueta->adjustSize();
    if (!panel_ || etiqueta->parentWidget() != panel_) return;
    const int sitio = panel_->width() - 4 - etiqueta->x();
    QFont menor = letra_;
    while (etiqueta->width() > sitio && menor.pointSizeF() > 7) {
        menor.setPointSizeF(menor.pointSizeF() - 0.5);
        etiqueta->setFont(menor);
        etiqueta->adjustSize();
    }
    // Still too long at the smallest size: it goes on over a second row.
    if (etiqueta->width() > sitio) {
        etiqueta->setWordWrap(true);
        etiqueta->resize(sitio, etiqueta->heightForWidth(sitio));
    }
}
