// Messages to the user. The program installs the Qt implementation (a message
// box); tests install one that records the texts, so nothing waits on a modal loop.
#pragma once

#include <QString>
#include <QStringList>

namespace plataforma {

class Mensajes {
public:
    virtual ~Mensajes() = default;
    virtual void Mostrar(const QString& texto) = 0;
};

// Keeps every text it is given, in order.
class MensajesGrabados : public Mensajes {
public:
    void Mostrar(const QString& texto) override { textos.append(texto); }
    QStringList textos;
};

// The installed implementation; until one is installed, texts go to standard error.
Mensajes& mensajes();
void instalarMensajes(Mensajes* m);

}  // namespace plataforma
