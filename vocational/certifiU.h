// The professional certificates window. Its creation loads the certificates and
// their legend.
#pragma once

#include <QWidget>

class TCertifica : public QWidget {
    Q_OBJECT

public:
    explicit TCertifica(QWidget* parent = nullptr);

    void FormCreate();
};
