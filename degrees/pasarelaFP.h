// The cut-off marks and weighting window, opened over the degrees window.
#pragma once

#include "core/ventana_base.h"

class TForm6 : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();

    // The cut-off marks view and the weighting view of the chosen degree, opened
    // from the degree sheet. The views themselves are not built yet.
    void MostrarCorte() {}
    void MostrarPonderacion() {}
};
