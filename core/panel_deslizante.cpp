#include "core/panel_deslizante.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

PanelDeslizante::PanelDeslizante(QWidget* panel, QTimer* temporizador, int paso, QObject* padre)
    : QObject(padre), panel_(panel), temporizador_(temporizador), paso_(std::max(1, paso)),
      altoDisenado_(panel ? panel->height() : 0) {
    if (temporizador_) connect(temporizador_, &QTimer::timeout, this, &PanelDeslizante::Tic);
}

int PanelDeslizante::AltoFinal() const { return (altoDisenado_ + paso_ - 1) / paso_ * paso_; }

bool PanelDeslizante::Deslizando() const { return temporizador_ && temporizador_->isActive(); }

void PanelDeslizante::Abrir() {
    if (!panel_) return;
    actual_ = 0;
    panel_->resize(panel_->width(), 0);
    panel_->show();
    if (temporizador_) temporizador_->start();
}

void PanelDeslizante::Cerrar() {
    if (temporizador_) temporizador_->stop();
    actual_ = 0;
    if (!panel_) return;
    panel_->hide();
    panel_->resize(panel_->width(), AltoFinal());
}

void PanelDeslizante::Tic() {
    if (!panel_) {
        if (temporizador_) temporizador_->stop();
        return;
    }
    panel_->resize(panel_->width(), std::min(actual_, AltoFinal()));
    if (actual_ < altoDisenado_) {
        actual_ += paso_;
    } else {
        if (temporizador_) temporizador_->stop();
        actual_ = 0;
    }
}
