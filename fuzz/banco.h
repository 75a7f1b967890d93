// What every fuzz target shares: a fresh set of shared data whose loaders take
// the input's bytes from memory for whatever file they open (nothing is written
// to disk), the messages kept instead of shown, and the check that an input the
// loaders reject is rejected with a message of their own. An index out of a
// table's range caught by the load guard means a loader read a field it had not
// checked: that is reported as a crash, like a memory error or undefined
// behaviour (the sanitizers stop the program on those by themselves).
#pragma once

#include "core/enlace.h"
#include "platform/mensajes.h"

#include <cstddef>
#include <cstdint>

namespace banco {

class Prueba {
public:
    Prueba(const std::uint8_t* datos, std::size_t n);
    ~Prueba();
    Prueba(const Prueba&) = delete;
    Prueba& operator=(const Prueba&) = delete;

    Enlace e;
    QByteArray bytes;
    plataforma::MensajesGrabados mensajes;
};

// The lines of the input as the loaders split them (for targets that size their
// tables by the file).
int LineasDe(const QByteArray& bytes);

}  // namespace banco
