// The basic-level vocational training window. Its creation loads the basic-level
// titles, their subjects, its own copy of "lu2" and the titles by locality.
#pragma once

#include <QWidget>

class TFIniPro : public QWidget {
    Q_OBJECT

public:
    explicit TFIniPro(QWidget* parent = nullptr);

    void FormCreate();
};
