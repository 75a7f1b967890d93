#include "core/dibujos_compartidos.h"

#include "core/principal_dibujos.h"

namespace dibujos {

const QList<QImage>& CuadrosAndar() {
    static const QList<QImage> cuadros = ::CuadrosAndar();
    return cuadros;
}

const QList<QImage>& IconosFamilias() {
    static const QList<QImage> iconos = ::IconosFamilias();
    return iconos;
}

}  // namespace dibujos
