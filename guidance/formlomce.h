// The animated diagram of the school system.
#pragma once

#include "core/ventana_base.h"

class TFlomce : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TFlomce(QWidget* parent = nullptr);

    void FormCreate();
};
