// The degrees window. Its creation loads most of the per-language lists and the
// common tables that later windows read, and ends the program when a load failed.
#pragma once

#include <QWidget>

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate();

    // Prepares the degrees menu before the main window shows this window.
    void botinformacionClick() {}
};
