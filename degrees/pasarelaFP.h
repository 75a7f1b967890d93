// The cut-off marks and weighting window, opened over the degrees window.
#pragma once

#include <QWidget>

class TForm6 : public QWidget {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();
};
