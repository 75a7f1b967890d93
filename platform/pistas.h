// Hints (tool tips) as the program shows them: every hint stays on screen
// kDuracionPistas milliseconds, in every window; a control keeps its hint text and
// whether it is switched on; and over a list or a grid, where the hint depends on
// the row or cell under the mouse, the hint on screen is cancelled and shown anew
// when the mouse reaches another row or cell.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace plataforma {

constexpr int kDuracionPistas = 30000;

// Installs, once for the application, the filter that shows every control's hint
// for the time DuracionPistas() gives (kDuracionPistas unless a test shortened it).
void InstalarPistasDuraderas();
int DuracionPistas();
void PonerDuracionPistas(int ms);

// Shows a hint at a screen point for DuracionPistas(), or hides the one shown
// when the text is empty.
void MostrarPistaEn(const QPoint& global, const QString& texto, QWidget* control);
void CancelarPista();

// A control's hint, kept with whether it is switched on: Qt shows it only while on.
void PonerPista(QWidget* control, const QString& texto);
void ActivarPista(QWidget* control, bool activa);
bool PistaActiva(const QWidget* control);
QString Pista(const QWidget* control);

// The hint of the row or cell under the mouse over one or more surfaces (a
// view's viewport and its header). The owner's mouse-move handler says which
// cell the mouse is over and its hint with Poner; this object shows that hint
// when Qt asks for one there, and cancels the one on screen when the cell changes
// or the text becomes empty.
class PistaPorCelda : public QObject {
    Q_OBJECT

public:
    explicit PistaPorCelda(std::vector<QWidget*> superficies, QObject* padre = nullptr);

    // The mouse is over (fila, columna) and its hint is `texto` (empty: none).
    void Poner(int fila, int columna, const QString& texto);
    // No cell: the hint on screen goes and nothing shows until the next Poner.
    void Cancelar();
    // Only the hint on screen goes; the text stays and shows again when Qt next
    // asks for a hint there.
    void CancelarEnPantalla();
    QString Texto() const { return texto_; }
    int Fila() const { return fila_; }
    int Columna() const { return columna_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::vector<QPointer<QWidget>> superficies_;
    int fila_ = -1, columna_ = -1;
    QString texto_;
};

}  // namespace plataforma
