// The advice questionnaire window. Its creation loads the qualities and the
// interests.
#pragma once

#include <QWidget>

class TFormCon : public QWidget {
    Q_OBJECT

public:
    explicit TFormCon(QWidget* parent = nullptr);

    void FormCreate();
};
