// The main window: the school corridor with the doors to every section. It is
// created first and is the application's main window.
#pragma once

#include <QWidget>

class QLabel;
class QShowEvent;

class Tform0 : public QWidget {
    Q_OBJECT

public:
    explicit Tform0(QWidget* parent = nullptr);

    void FormCreate();
    // Each time the window is shown: the splash is closed (only the first time
    // finds it open).
    void FormShow();

    QLabel* ImageDejar = nullptr;  // the leave-school sign, "rotulon.bmp"

protected:
    void showEvent(QShowEvent* evento) override;
};
