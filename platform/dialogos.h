// The answers the user gives in the program's dialogs: the notice dialog (a
// modal Yes/No window), the print dialog and the save dialog. The program
// installs the Qt implementation (dialogos_qt.h); a test installs
// DialogosGrabados, which takes its answers from queues the test fills and keeps
// a record of every question, so no test ever waits on a modal loop.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>

class QPrinter;
class QWidget;

namespace plataforma {

// Results of the notice dialog, with the values the windows compare against.
constexpr int RespuestaSi = 6;  // the Yes button
constexpr int RespuestaNo = 2;  // the No button, or the window closed

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // Shows the notice window modally and returns its result: RespuestaSi or
    // RespuestaNo. The window ends the question by setting its int property
    // "ModalResult" and hiding itself; hiding or closing it without a result
    // gives RespuestaNo.
    virtual int PreguntarAviso(QWidget* aviso) = 0;
    // The print dialog over the given printer (it may choose another printer or a
    // file); true when the user confirms the printing.
    virtual bool ConfirmarImpresion(QPrinter* impresora) = 0;
    // The save dialog: proposes `nombrePropuesto`, adds `extension` when the user
    // types a name without one, offers `filtro`, and asks before overwriting an
    // existing file. Returns the chosen path, empty when the user cancels.
    virtual QString RutaGuardar(const QString& nombrePropuesto, const QString& extension,
                                const QString& filtro) = 0;
};

// Test implementation: answers from queues, in order; with an empty queue it
// answers as a cancelled dialog (RespuestaNo, false, empty path) and counts it in
// `sinRespuesta`, so a test can see a question it did not expect.
class DialogosGrabados : public Dialogos {
public:
    struct Guardado {
        QString nombre;
        QString extension;
        QString filtro;
    };

    void PonerSiguienteAviso(int respuesta) { respuestasAviso.push_back(respuesta); }
    void PonerSiguienteImpresion(bool confirma) { respuestasImpresion.push_back(confirma); }
    void PonerSiguienteRuta(const QString& ruta) { respuestasRuta.push_back(ruta); }
    // The text typed in the notice window's name entry, taken by the next question
    // that shows the entry (the entry is filled before the answer is given).
    void PonerSiguienteNombre(const QString& nombre) { nombresAviso.push_back(nombre); }

    int PreguntarAviso(QWidget* aviso) override;
    bool ConfirmarImpresion(QPrinter* impresora) override;
    QString RutaGuardar(const QString& nombrePropuesto, const QString& extension,
                        const QString& filtro) override;

    // What was asked, in order.
    QList<QPointer<QObject>> avisos;  // the notice windows shown
    QList<QPrinter*> impresiones;    // the printers the print dialog was given
    QList<Guardado> guardados;       // the save dialogs' arguments
    int sinRespuesta = 0;            // questions asked with an empty queue

    std::deque<int> respuestasAviso;
    std::deque<QString> nombresAviso;
    std::deque<bool> respuestasImpresion;
    std::deque<QString> respuestasRuta;
};

// The installed implementation. Until one is installed every dialog answers as
// cancelled (and says so on standard error), so nothing can block on a dialog.
Dialogos& dialogos();
void instalarDialogos(Dialogos* d);

}  // namespace plataforma
