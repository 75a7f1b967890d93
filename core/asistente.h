// The assistant that leads a pupil to the other windows.
#pragma once

#include <QWidget>

class TForm5 : public QWidget {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);

    void FormCreate();
};
