#include "vocational/filas_lista.h"

#include "core/tablas.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

DibujoFilas::DibujoFilas(QObject* padre, Dibujo d, int alto)
    : QStyledItemDelegate(padre), alto_(alto), dibujo_(std::move(d)) {}

void DibujoFilas::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    p->save();
    p->setFont(o.font);
    if (o.state & QStyle::State_Selected) p->fillRect(o.rect, o.palette.highlight());
    dibujo_(*p, o.rect, i.row());
    p->restore();
}

QSize DibujoFilas::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const {
    const QSize s = QStyledItemDelegate::sizeHint(o, i);
    return {s.width() + 40, std::max(s.height(), alto_)};
}

void DibujarLineaDetalle(QPainter& p, const QRect& r, const QString& texto, const QImage& icono, int blancos,
                         const QColor& colorSangria) {
    if (texto.startsWith(QString(blancos, QLatin1Char(' ')))) p.setPen(colorSangria);
    const QRect sitio = r.adjusted(18, 0, 0, 0);
    if (texto.startsWith(QLatin1Char('-'))) {
        p.drawImage(r.topLeft(), icono);
        p.drawText(sitio, Qt::AlignLeft | Qt::AlignTop, CortarBytes(texto.mid(1), 60).trimmed());
    } else {
        p.drawText(sitio, Qt::AlignLeft | Qt::AlignTop, texto);
    }
}

RatonEnFilas::RatonEnFilas(QListWidget* lista, std::function<void(int)> soltar, Aviso mover)
    : QObject(lista), lista_(lista), soltar_(std::move(soltar)), mover_(std::move(mover)) {
    lista->viewport()->installEventFilter(this);
    if (mover_) lista->viewport()->setMouseTracking(true);
}

bool RatonEnFilas::eventFilter(QObject*, QEvent* ev) {
    if (ev->type() != QEvent::MouseButtonRelease && ev->type() != QEvent::MouseMove) return false;
    auto* m = static_cast<QMouseEvent*>(ev);
    const QPoint punto = m->position().toPoint();
    const int fila = lista_->indexAt(punto).row();
    if (ev->type() == QEvent::MouseButtonRelease) {
        if (m->button() == Qt::LeftButton && soltar_) soltar_(fila);
    } else if (mover_) {
        mover_(fila, punto);
    }
    return false;
}

SoltarEn::SoltarEn(QWidget* control, std::function<void()> f) : QObject(control), f_(std::move(f)) {
    control->installEventFilter(this);
}

bool SoltarEn::eventFilter(QObject*, QEvent* ev) {
    if (ev->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton && f_)
        f_();
    return false;
}
