// Pieces the vocational lists share: rows drawn by the window's own routine at a
// fixed height, and the mouse over a list reported as the row under the pointer.
#pragma once

#include <QObject>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class QListWidget;

// Draws each row of a list through the window's own routine; the selection
// highlight is filled first. Rows are at least `alto` pixels high.
class DibujoFilas : public QStyledItemDelegate {
public:
    using Dibujo = std::function<void(QPainter&, const QRect&, int)>;
    DibujoFilas(QObject* padre, Dibujo d, int alto = 18);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    int alto_;

private:
    Dibujo dibujo_;
};

// A line of a detail list: a line that begins with "-" is a heading, drawn
// with `icono` at the row's left and its text after the marker (at most 60
// bytes, trimmed) 18 pixels in; any other line is written whole 18 pixels in.
// A line that begins with `blancos` blanks is written in `colorSangria`.
void DibujarLineaDetalle(QPainter& p, const QRect& r, const QString& texto, const QImage& icono, int blancos,
                         const QColor& colorSangria);

// The left button released over a list, and (when `mover` is given) the pointer
// moved over it, reported with the row under the pointer (from 0; -1 on no row)
// and the point in the list's viewport.
class RatonEnFilas : public QObject {
public:
    using Aviso = std::function<void(int fila, QPoint punto)>;
    RatonEnFilas(QListWidget* lista, std::function<void(int)> soltar, Aviso mover = {});
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QListWidget* lista_;
    std::function<void(int)> soltar_;
    Aviso mover_;
};

// The left button released over a control (a background picture, a label).
class SoltarEn : public QObject {
public:
    SoltarEn(QWidget* control, std::function<void()> f);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::function<void()> f_;
};
