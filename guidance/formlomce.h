// The animated diagram of the school system.
#pragma once

#include <QWidget>

class TFlomce : public QWidget {
    Q_OBJECT

public:
    explicit TFlomce(QWidget* parent = nullptr);

    void FormCreate();
};
