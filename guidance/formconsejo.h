// The advice questionnaire window. Its creation loads the qualities and the
// interests.
#pragma once

#include "core/ventana_base.h"

class TFormCon : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TFormCon(QWidget* parent = nullptr);

    void FormCreate();
};
