#include "core/deslizador.h"

#include <QTimer>

#include <algorithm>
#include <QWidget>

DeslizadorPanel::DeslizadorPanel(QWidget* panel) : QObject(panel), panel_(panel), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("TimerSlide"));
    timer_->setInterval(30);
    altoFinal_ = (panel->height() + 9) / 10 * 10;
    connect(timer_, &QTimer::timeout, this, &DeslizadorPanel::Tick);
}

void DeslizadorPanel::Deslizar(int modo) {
    if (modo == 0) {
        timer_->stop();
        panel_->hide();
        panel_->resize(panel_->width(), altoFinal_);
        return;
    }
    alto_ = 0;
    panel_->resize(panel_->width(), 0);
    panel_->show();
    timer_->start();
}

void DeslizadorPanel::Tick() {
    alto_ = std::min(alto_ + 10, altoFinal_);
    panel_->resize(panel_->width(), alto_);
    if (alto_ >= altoFinal_) timer_->stop();
}

bool DeslizadorPanel::Deslizando() const { return timer_->isActive(); }
