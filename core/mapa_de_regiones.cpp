#include "core/mapa_de_regiones.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <cmath>

MapaDeRegiones::MapaDeRegiones(QLabel* mapa, QLabel* rotulo, Busqueda busqueda, Nombre nombre, QObject* padre)
    : QObject(padre),
      mapa_(mapa),
      observado_(mapa),
      rotulo_(rotulo),
      busqueda_(std::move(busqueda)),
      nombre_(std::move(nombre)) {
    if (mapa_) {
        mapa_->setMouseTracking(true);
        mapa_->installEventFilter(this);
    }
    if (rotulo_) {
        // The label lies under the pointer: the map, not the label, must get the click.
        rotulo_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The yellow label: readable over any colour of the map, and seen even
        // when it is empty (the pointer over no region).
        QPalette paleta = rotulo_->palette();
        paleta.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
        paleta.setColor(QPalette::WindowText, Qt::black);
        rotulo_->setPalette(paleta);
        rotulo_->setAutoFillBackground(true);
        rotulo_->hide();
    }
}

void MapaDeRegiones::PonerImagen(const QImage& imagen) {
    imagen_ = imagen;
    Pintar();
}

void MapaDeRegiones::PonerRotulo(int anchoMinimo, const QPoint& desplazamiento) {
    anchoMinimo_ = anchoMinimo;
    desplazamiento_ = desplazamiento;
}

int MapaDeRegiones::Encima(const QPoint& punto) {
    const int region = busqueda_ ? busqueda_(punto.x(), punto.y()) : 0;
    if (region < 0) return region_;
    region_ = region;
    if (mapa_) mapa_->setCursor(region_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (rotulo_) {
        const QString texto = region_ && nombre_ ? nombre_(region_) : QString();
        rotulo_->setText(texto);
        // As wide as the name needs, so that it is never cut.
        const int ancho = rotulo_->fontMetrics().horizontalAdvance(texto) + 2 * rotulo_->margin() + 8;
        rotulo_->setFixedWidth(std::max(anchoMinimo_, ancho));
        rotulo_->move(JuntoAlPuntero(punto));
        rotulo_->show();
        rotulo_->raise();
    }
    emit Movido(region_);
    return region_;
}

QPoint MapaDeRegiones::JuntoAlPuntero(const QPoint& punto) const {
    // The pointer's point of the map in the label's parent, wherever the map lies
    // in it (inside a panel, or beside the label).
    QPoint enPadre = punto;
    if (mapa_ && rotulo_ && rotulo_->parentWidget() && mapa_->window() == rotulo_->window()) {
        const QWidget* ventana = mapa_->window();
        enPadre = rotulo_->parentWidget()->mapFrom(ventana, mapa_->mapTo(ventana, punto));
    }
    return enPadre + desplazamiento_;
}

void MapaDeRegiones::Fuera() {
    if (rotulo_) rotulo_->hide();
}

void MapaDeRegiones::PonerEstrellas(const QList<QPoint>& puntos, QTimer* parpadeo, Estilo estilo) {
    if (parpadeo_ && parpadeo_ != parpadeo) {
        parpadeo_->stop();
        disconnect(parpadeo_, nullptr, this, nullptr);
    }
    estrellas_ = puntos;
    estilo_ = estilo;
    estrellasVisibles_ = !puntos.isEmpty();
    if (parpadeo && parpadeo != parpadeo_) connect(parpadeo, &QTimer::timeout, this, &MapaDeRegiones::Tic);
    parpadeo_ = parpadeo;
    if (parpadeo_) {
        if (puntos.isEmpty()) parpadeo_->stop();
        else parpadeo_->start();
    }
    Pintar();
}

void MapaDeRegiones::Tic() {
    if (estrellas_.isEmpty()) {
        if (parpadeo_) parpadeo_->stop();
        return;
    }
    if (estilo_ == Estilo::Pulso) {
        // The next ring over the picture as it is: nothing is erased.
        PasoEstrellas(fases_, estrellas_, &mostrada_);
        Mostrar();
        return;
    }
    estrellasVisibles_ = !estrellasVisibles_;
    Pintar();
}

void MapaDeRegiones::Pintar() {
    mostrada_ = imagen_;
    if (estilo_ == Estilo::Pulso) {
        // A picture drawn again starts with a fresh canvas's pen and brush; the
        // rings come with the ticks.
        fases_.pluma = FasesEstrellas().pluma;
        fases_.brocha = FasesEstrellas().brocha;
        if (!mostrada_.isNull()) mostrada_ = mostrada_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else if (estrellasVisibles_ && !mostrada_.isNull()) {
        mostrada_ = mostrada_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter lienzo(&mostrada_);
        lienzo.setRenderHint(QPainter::Antialiasing);
        lienzo.setPen(QPen(QColor(0x80, 0x50, 0x00), 1));
        lienzo.setBrush(QColor(0xFF, 0xD7, 0x00));
        for (const QPoint& p : estrellas_) DibujarEstrella(lienzo, p, 7);
    }
    Mostrar();
}

void MapaDeRegiones::Mostrar() {
    if (mapa_) {
        if (mostrada_.isNull()) mapa_->clear();
        else mapa_->setPixmap(QPixmap::fromImage(mostrada_));
    }
}

bool MapaDeRegiones::eventFilter(QObject* objeto, QEvent* evento) {
    // Only the map's own pointer events; nothing of another object is read here,
    // and the map itself only on a pointer event, so the filter is safe while the
    // map or its window is being torn down (its events then pass untouched).
    if (objeto != observado_) return false;
    switch (evento->type()) {
        case QEvent::MouseMove:
            Encima(static_cast<QMouseEvent*>(evento)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
                Encima(static_cast<QMouseEvent*>(evento)->position().toPoint());
                emit Pulsado(region_);
            }
            break;
        default:
            break;
    }
    return false;
}

void DibujarEstrella(QPainter& lienzo, const QPointF& centro, double radio) {
    QPainterPath camino;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? radio * 0.45 : radio;
        const double a = -M_PI / 2 + k * M_PI / 5;
        const QPointF p(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
        if (k == 0) camino.moveTo(p);
        else camino.lineTo(p);
    }
    camino.closeSubpath();
    lienzo.drawPath(camino);
}
