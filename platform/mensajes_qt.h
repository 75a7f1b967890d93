// Messages shown to the user in a message box: information style, caption
// "Varmeta", one OK button. The box is modal and waits for the user.
#pragma once

#include "platform/mensajes.h"

namespace plataforma {

class MensajesQt : public Mensajes {
public:
    void Mostrar(const QString& texto) override;
};

}  // namespace plataforma
