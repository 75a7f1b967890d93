// Opens URLs with the desktop's default programs (QDesktopServices).
#pragma once

#include "platform/abrir.h"

namespace plataforma {

class AbridorQt : public Abridor {
public:
    bool Abrir(const QUrl& direccion) override;
};

}  // namespace plataforma
