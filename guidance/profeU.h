// The professions questionnaire window.
#pragma once

#include "core/ventana_base.h"

class Tprofe : public VentanaSencilla {
    Q_OBJECT

public:
    explicit Tprofe(QWidget* parent = nullptr);

    void FormCreate();

    // Starts the professions questionnaire before the window is shown.
    void BotCuestioClick() {}
};
