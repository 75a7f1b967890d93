#include "platform/dialogos_qt.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace plataforma {
namespace {

// Ends the local loop when the watched window is hidden (by its buttons or its
// close box).
class VigiaOcultar : public QObject {
public:
    explicit VigiaOcultar(QEventLoop& bucle) : bucle_(bucle) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Hide) bucle_.quit();
        return QObject::eventFilter(objeto, evento);
    }

private:
    QEventLoop& bucle_;
};

}  // namespace

int DialogosQt::PreguntarAviso(QWidget* aviso) {
    if (!aviso) return RespuestaNo;
    QPointer<QWidget> ventana(aviso);
    if (ventana->isVisible()) ventana->hide();
    ventana->setProperty("ModalResult", 0);
    const Qt::WindowModality antes = ventana->windowModality();
    ventana->setWindowModality(Qt::ApplicationModal);

    QEventLoop bucle;
    VigiaOcultar vigia(bucle);
    ventana->installEventFilter(&vigia);
    QObject::connect(ventana.data(), &QObject::destroyed, &bucle, &QEventLoop::quit);
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    if (ventana && ventana->isVisible()) bucle.exec(QEventLoop::DialogExec);

    if (!ventana) return RespuestaNo;
    ventana->removeEventFilter(&vigia);
    ventana->setWindowModality(antes);
    const int resultado = ventana->property("ModalResult").toInt();
    return resultado == RespuestaSi ? RespuestaSi : RespuestaNo;
}

bool DialogosQt::ConfirmarImpresion(QPrinter* impresora) {
    if (!impresora) return false;
    QPrintDialog dialogo(impresora, QApplication::activeWindow());
    return dialogo.exec() == QDialog::Accepted;
}

QString DialogosQt::RutaGuardar(const QString& nombrePropuesto, const QString& extension,
                                const QString& filtro) {
    QFileDialog dialogo(QApplication::activeWindow());
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting unless DontConfirmOverwrite is set; keep it explicit.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!extension.isEmpty()) dialogo.setDefaultSuffix(extension);
    if (!filtro.isEmpty()) dialogo.setNameFilter(filtro);
    if (!nombrePropuesto.isEmpty()) dialogo.selectFile(nombrePropuesto);
    if (dialogo.exec() != QDialog::Accepted) return {};
    const QStringList elegidos = dialogo.selectedFiles();
    return elegidos.isEmpty() ? QString() : elegidos.first();
}

}  // namespace plataforma
