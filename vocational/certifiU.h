// The professional certificates window. Its creation loads the certificates and
// their legend.
#pragma once

#include "core/ventana_base.h"

class TCertifica : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TCertifica(QWidget* parent = nullptr);

    void FormCreate();
};
