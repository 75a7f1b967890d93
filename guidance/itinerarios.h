// The itineraries window. Its creation loads the questionnaire and the
// intermediate-level data.
#pragma once

#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    void FormCreate();
};
