// The higher-level vocational training window. Its creation loads the districts
// and the Madrid zones.
#pragma once

#include <QWidget>

class TForm8 : public QWidget {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);

    void FormCreate();
};
