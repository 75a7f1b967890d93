// The application object. It delivers every event through a guard: an exception
// that escapes an event handler (an index outside a table, a bad file) is shown
// to the user through the messages layer instead of ending the program. It also
// keeps the "terminate" request of the windows: a window may ask the program to
// end while the start-up is still creating windows, before any event loop runs;
// the loop then does not start, or ends at once if it is running. Every label
// shows its text as plain text (texts from the data folder are never markup).
#pragma once

#include <QApplication>

#include <functional>

class QLabel;

class Aplicacion : public QApplication {
    Q_OBJECT

public:
    Aplicacion(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // Runs one delivery; an exception is reported and gives false.
    static bool EntregarProtegido(const std::function<bool()>& entrega);

    // A label's text shown as plain text, never guessed to be markup (every label
    // left to guess gets it when it is polished; a form may give it earlier).
    static void TextoLlano(QLabel* etiqueta);

    // Asks the program to end: the event loop stops (or never starts).
    static void Terminar();
    static bool Terminada();
    // Forgets an earlier request (a new start-up in the same process).
    static void ReiniciarTerminacion();
    // The event loop, unless the program was told to terminate; its exit code.
    static int Ejecutar();
};
