// "grados.txt", the degrees' profiles: the file read, then the blocks of the
// first degree codes it names and of a few it may not name, cut out as the
// profile shows them.
#include "fuzz/banco.h"

#include "degrees/ficha_datos.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    banco::Prueba p(datos, n);
    const std::optional<QStringList> lineas = LeerGradosTxt(p.e);
    if (!lineas) return 0;
    std::vector<int> codigos{0, 1, 101, 999};
    static const QRegularExpression clave(QStringLiteral("<< *(\\d{1,3})"));
    for (const QString& l : *lineas) {
        const QRegularExpressionMatch m = clave.match(l);
        if (m.hasMatch() && codigos.size() < 8) codigos.push_back(m.captured(1).toInt());
    }
    for (int c : codigos) {
        (void)BloqueGrado(*lineas, c);
        (void)TextoPerfil(*lineas, c);
    }
    return 0;
}
