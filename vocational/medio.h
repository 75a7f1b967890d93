// The intermediate-level vocational training window. It loads nothing of its own:
// it reads what the degrees, higher-level and itineraries windows loaded.
#pragma once

#include "core/ventana_base.h"

class TForm3 : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormCreate();

    // Before a door or the assistant shows the window: whether its menu flies in
    // (MenuGMAnimado; the fly-in itself comes with the menu).
    void PrepararMenu(bool animado);
    // The questionnaire mode (ModoCuestionarioGM set), then the window shown.
    void AbrirCuestionario();
};
