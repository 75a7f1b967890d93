#include "platform/aplicacion.h"

#include "platform/mensajes.h"

#include <exception>

namespace {
bool terminada = false;
int buclesActivos = 0;
}  // namespace

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    return EntregarProtegido([&]() { return QApplication::notify(receptor, evento); });
}

bool Aplicacion::EntregarProtegido(const std::function<bool()>& entrega) {
    try {
        return entrega();
    } catch (const std::exception& e) {
        plataforma::mensajes().Mostrar(QStringLiteral("Error: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        plataforma::mensajes().Mostrar(QStringLiteral("Error desconocido"));
    }
    return false;
}

void Aplicacion::Terminar() {
    terminada = true;
    if (buclesActivos > 0) QCoreApplication::exit(0);
}

bool Aplicacion::Terminada() { return terminada; }

void Aplicacion::ReiniciarTerminacion() { terminada = false; }

int Aplicacion::Ejecutar() {
    if (terminada) return 0;
    ++buclesActivos;
    const int codigo = QCoreApplication::exec();
    --buclesActivos;
    return codigo;
}
