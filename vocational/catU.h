// The catalogue of qualifications by family. Its creation loads its own copy of
// the basic-level titles.
#pragma once

#include "core/ventana_base.h"

class TFormCat : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TFormCat(QWidget* parent = nullptr);

    void FormCreate();
};
