#include "platform/reloj.h"

#include <QElapsedTimer>
#include <QThread>

namespace plataforma {

void RelojQt::Pausa(int milisegundos) {
    if (milisegundos <= 0) return;
    // msleep may wake early on a signal; sleep again for what is left.
    QElapsedTimer cronometro;
    cronometro.start();
    qint64 falta = milisegundos;
    while (falta > 0) {
        QThread::msleep(static_cast<unsigned long>(falta));
        falta = milisegundos - cronometro.elapsed();
    }
}

namespace {
RelojQt relojQt;
Reloj* instalado = nullptr;
}  // namespace

Reloj& reloj() { return instalado ? *instalado : relojQt; }
void instalarReloj(Reloj* r) { instalado = r; }
void Pausa(int milisegundos) { reloj().Pausa(milisegundos); }

}  // namespace plataforma
