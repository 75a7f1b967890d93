// The intermediate-level vocational training window. It loads nothing of its own:
// it reads what the degrees, higher-level and itineraries windows loaded.
#pragma once

#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormCreate();
};
