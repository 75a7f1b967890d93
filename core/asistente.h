// The assistant that leads a pupil to the other windows.
#pragma once

#include "core/ventana_base.h"

class TForm5 : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);

    void FormCreate();

    // Leaving the assistant clears ModoAsistente and shows the main window.
    void Salir() override;
};
