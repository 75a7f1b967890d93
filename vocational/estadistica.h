// The vocational statistics window, opened over the higher-level window.
#pragma once

#include "core/ventana_base.h"

class TEstadisticas : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TEstadisticas(QWidget* parent = nullptr);

    void FormCreate();

    // The three views for the higher-level window's current title: places per
    // title, families in percent, titles against jobs. The window has no views
    // yet: each leaves it as it is.
    void labelEstad1Click() {}
    void labelEstad3Click() {}
    void labelEstad4Click() {}
};
