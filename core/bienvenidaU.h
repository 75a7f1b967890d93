// The splash window shown while the start-up creates the other windows: the
// cover picture, the course and the centre's name (each with a light shadow),
// and a progress bar. It is never shown again once the main window closes it.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

class TBienvenida : public QWidget {
    Q_OBJECT

public:
    explicit TBienvenida(QWidget* parent = nullptr);

    void FormCreate();

    // Sets the progress bar and paints it at once: no event loop runs while the
    // windows are created.
    void PonerProgreso(int valor);
    // Shows the window in the middle of the screen and paints it at once.
    void MostrarYPintar();

    // The built-in cover picture, and how many times this process has decoded it.
    static QImage PortadaInterna();
    static int PortadasInternasDecodificadas();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label11 = nullptr;

protected:
    // Once closed it is never shown again: its cover and its window's pixels go.
    void hideEvent(QHideEvent* evento) override;
};
