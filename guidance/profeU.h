// The professions questionnaire window.
#pragma once

#include <QWidget>

class Tprofe : public QWidget {
    Q_OBJECT

public:
    explicit Tprofe(QWidget* parent = nullptr);

    void FormCreate();

    // Starts the professions questionnaire before the window is shown.
    void BotCuestioClick() {}
};
