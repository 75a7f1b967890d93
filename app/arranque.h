// The program's start-up, shared by app/main.cpp and the tests: the shared data
// are initialised from the data folder beside the program; when that succeeds the
// splash is shown and every window is created once, in its fixed order, while the
// progress bar advances; then (when asked) the event loop runs with the main
// window shown.
#pragma once

#include <QString>

class QApplication;

enum class FinArranque {
    DatosIncompletos,  // the shared data could not be loaded: no splash, no window
    Terminada,         // every window exists, but one of them ended the program
    Preparada,         // every window exists; the event loop was not asked for
    BucleTerminado,    // the event loop ran and ended
};

struct ResultadoArranque {
    FinArranque fin;
    int codigoSalida;  // for main: 0 when the program ran, 1 when the start-up stopped
};

// Runs the start-up for the program in `carpetaPrograma` (its data folder is
// carpetaPrograma + "/varmeta24_25/"). The application object must exist; the
// platform layers (messages, clock ...) must be installed. The shared data and the
// windows stay alive after the call (see Enlace::actual and ventanas()) until
// CerrarPrograma; a new call first closes what an earlier one left.
ResultadoArranque Arrancar(QApplication& aplicacion, const QString& carpetaPrograma, bool ejecutarBucle);

// Destroys the windows (the splash included) and then the shared data.
void CerrarPrograma();
