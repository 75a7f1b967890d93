// The registry of the program's windows: one pointer per window, filled by the
// start-up as it creates each of them, in order. Windows reach each other only
// through it; nothing here ever creates a window on demand. The registry owns the
// windows: they live until Destruir (the end of the program, or of a test).
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QScrollArea;
class QWidget;

class TBienvenida;
class Tform0;
class TForm6;
class TEstadisticas;
class TFormEstGra;
class TForm7;
class TForm1;
class TForm8;
class TFormCon;
class TForm2;
class TForm5;
class TForm3;
class TForm4;
class TFIniPro;
class TCertifica;
class Tprofe;
class TFormCat;
class TFlomce;

class Ventanas : public QObject {
    Q_OBJECT

public:
    TBienvenida* Bienvenida = nullptr;  // the splash, outside the list of windows
    Tform0* form0 = nullptr;
    TForm6* Form6 = nullptr;
    TEstadisticas* Estadisticas = nullptr;
    TFormEstGra* FormEstGra = nullptr;
    TForm7* Form7 = nullptr;
    TForm1* Form1 = nullptr;
    TForm8* Form8 = nullptr;
    TFormCon* FormCon = nullptr;
    TForm2* Form2 = nullptr;
    TForm5* Form5 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TFIniPro* FIniPro = nullptr;
    TCertifica* Certifica = nullptr;
    Tprofe* profe = nullptr;
    TFormCat* FormCat = nullptr;
    TFlomce* Flomce = nullptr;

    // Notes a window just created (the splash included) and tells the observers.
    void Registrar(QWidget* ventana);
    // The windows registered, in their order of creation (the splash included).
    const QList<QWidget*>& EnOrden() const { return orden_; }
    // Deletes every window, the last created first, and empties the registry.
    void Destruir();

signals:
    void VentanaCreada(QWidget* ventana);

private:
    QList<QWidget*> orden_;
};

// The program's registry.
Ventanas& ventanas();

// Gives a window its object name, its client size and the shared background
// colour (ColorFondo).
void PrepararVentana(QWidget& ventana, const QString& nombreObjeto, int ancho, int alto);

// True on a screen lower than AltoPantallaMinimo (a screen of unknown height
// counts as high enough).
bool PantallaBaja();

// The client area of a window that may not fit a low screen: `contenido` goes
// into a frameless scroll area that fills `ventana`, its bars off until
// AjustarAPantalla says otherwise. Returns the scroll area, a child of `ventana`
// named "desplazamiento".
QScrollArea* CrearDesplazamiento(QWidget& ventana, QWidget* contenido);

// Sizes a window built with CrearDesplazamiento to ancho x alto (its client
// area too), places it at 0,0 and centres it on the screen. On a low screen
// (PantallaBaja) the window keeps a sizeable border and shows scroll bars as
// needed; otherwise its size is fixed and the bars stay off. Returns whether
// the screen is low.
bool AjustarAPantalla(QWidget& ventana, QScrollArea& desplazamiento, QWidget& contenido, int ancho, int alto);

// Runs a step of a window's creation so that nothing escapes from it: an
// exception is reported through the messages layer (naming the window) and sets
// ErrorArranque.
void CreacionProtegida(const QWidget& ventana, const std::function<void()>& paso);
