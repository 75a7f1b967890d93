#include "platform/mensajes_qt.h"

#include <QApplication>
#include <QMessageBox>

namespace plataforma {

void MensajesQt::Mostrar(const QString& texto) {
    QMessageBox caja(QMessageBox::Information, QStringLiteral("Varmeta"), texto, QMessageBox::Ok,
                     QApplication::activeWindow());
    caja.exec();
}

bool MensajesQt::PreguntarSiNo(const QString& texto) {
    QMessageBox caja(QMessageBox::Question, QString(), texto, QMessageBox::Yes | QMessageBox::No,
                     QApplication::activeWindow());
    return caja.exec() == QMessageBox::Yes;
}

}  // namespace plataforma
