// The vocational statistics window, opened over the higher-level window.
#pragma once

#include <QWidget>

class TEstadisticas : public QWidget {
    Q_OBJECT

public:
    explicit TEstadisticas(QWidget* parent = nullptr);

    void FormCreate();
};
