// The catalogue of qualifications by family. Its creation loads its own copy of
// the basic-level titles.
#pragma once

#include <QWidget>

class TFormCat : public QWidget {
    Q_OBJECT

public:
    explicit TFormCat(QWidget* parent = nullptr);

    void FormCreate();
};
