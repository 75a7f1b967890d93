// The degree statistics window.
#pragma once

#include <QWidget>

class TFormEstGra : public QWidget {
    Q_OBJECT

public:
    explicit TFormEstGra(QWidget* parent = nullptr);

    void FormCreate();
};
