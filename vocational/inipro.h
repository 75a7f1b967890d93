// The basic-level vocational training window. Its creation loads the basic-level
// titles, their subjects, its own copy of "lu2" and the titles by locality.
#pragma once

#include "core/ventana_base.h"

class TFIniPro : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TFIniPro(QWidget* parent = nullptr);

    void FormCreate();

    // Before the main window's door or the assistant shows the window: the path
    // by title (PorTitulo set, PorLugar clear), with the title list and the place
    // and back buttons shown once the screen has them.
    void PrepararPorTitulo();
};
