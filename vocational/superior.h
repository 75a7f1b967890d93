// The higher-level vocational training window. Its creation loads the districts
// and the Madrid zones.
#pragma once

#include "core/ventana_base.h"

class TForm8 : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);

    void FormCreate();

    // Before the main window's door shows the window: its menu (LabelFP1 and
    // PanelFP) is shown. The window has no menu yet: it is left as it is.
    void PrepararMenu() {}
};
