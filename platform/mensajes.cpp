#include "platform/mensajes.h"

#include <cstdio>

namespace plataforma {
namespace {

class MensajesConsola : public Mensajes {
public:
    void Mostrar(const QString& texto) override { std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData()); }
    // Nobody can answer: the question is declined.
    bool PreguntarSiNo(const QString& texto) override {
        Mostrar(texto);
        return false;
    }
};

MensajesConsola consola;
Mensajes* instalado = nullptr;

}  // namespace

Mensajes& mensajes() { return instalado ? *instalado : consola; }
void instalarMensajes(Mensajes* m) { instalado = m; }

}  // namespace plataforma
