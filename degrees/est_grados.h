// The degree statistics window.
#pragma once

#include "core/ventana_base.h"

class TFormEstGra : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TFormEstGra(QWidget* parent = nullptr);

    void FormCreate();
};
