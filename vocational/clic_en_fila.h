// A left button released over a list of the vocational screens: the handler
// gets the row under the pointer, -1 when the pointer is on no row, so a click
// on an empty area of a list is told apart from a click on its first row.
#pragma once

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QObject>

#include <functional>

class ClicEnFila : public QObject {
public:
    ClicEnFila(QListWidget* lista, std::function<void(int)> f) : QObject(lista), lista_(lista), f_(std::move(f)) {
        lista->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(ev);
            if (m->button() == Qt::LeftButton) f_(lista_->indexAt(m->position().toPoint()).row());
        }
        return false;
    }

private:
    QListWidget* lista_;
    std::function<void(int)> f_;
};
