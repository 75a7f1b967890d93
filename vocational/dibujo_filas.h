// A list's rows drawn by the window's own routine (the row's rectangle and its
// index from 0), over the highlight when the row is selected, at least `alto_`
// pixels high.
#pragma once

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

class DibujoFilas : public QStyledItemDelegate {
public:
    using Dibujo = std::function<void(QPainter&, const QRect&, int)>;
    DibujoFilas(QObject* padre, Dibujo d) : QStyledItemDelegate(padre), dibujo_(std::move(d)) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        p->save();
        p->setFont(o.font);
        if (o.state & QStyle::State_Selected) p->fillRect(o.rect, o.palette.highlight());
        dibujo_(*p, o.rect, i.row());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        return {s.width() + 40, std::max(s.height(), alto_)};
    }
    int alto_ = 18;

private:
    Dibujo dibujo_;
};
