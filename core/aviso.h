// The notice dialog: the program's one modal window, a small Yes/No question
// that the other windows reuse (quit confirmations, the pupil's name ...).
#pragma once

#include <QWidget>

class TForm4 : public QWidget {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    void FormCreate();
};
