// The star map: a small window over the degrees window with the map of the
// regions, sized to the map picture.
#pragma once

#include <QWidget>

class TForm7 : public QWidget {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);

    void FormCreate();
};
