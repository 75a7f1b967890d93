// The cut-off marks and weighting window, opened over the degrees window.
#pragma once

#include "core/ventana_base.h"

class TForm6 : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();

    // The cut-off marks view and the weighting view of the chosen degree, which
    // the degree sheet asks for right after showing the window. The window has
    // no views yet: both leave it as it is.
    void MostrarCorte() {}
    void MostrarPonderacion() {}
};
