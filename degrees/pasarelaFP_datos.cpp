#include "degrees/pasarelaFP_datos.h"

#include "core/enlace.h"
#include "degrees/ficha_datos.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

std::vector<FilaCorte> ListarCortes(const Enlace& e, int umbral) {
    std::vector<FilaCorte> filas;
    const int grados = std::min(e.NumCarreran, static_cast<int>(MatrizCarrera::hasta));
    for (int d = 1; d <= grados && static_cast<int>(filas.size()) < kMaxFilasCorte; ++d) {
        const auto& lugares = e.LugaresCarrera[d];
        const auto& notas = e.NotasCarrera[d];
        const int n = std::min(static_cast<int>(lugares[0]), 125);
        FilaCorte f;
        int marcadas = 0;
        for (int k = 1; k <= n; ++k) {
            const int m = notas[k];
            if (!EsNota(m)) continue;
            ++marcadas;
            if (m < umbral) continue;
            if (static_cast<int>(f.lugares.size()) >= kMaxLugaresCorte) continue;
            f.lugares.push_back(lugares[k]);
            f.notas.push_back(m);
        }
        if (f.lugares.empty()) continue;
        f.grado = d;
        f.texto = e.TablaCarreran[d];
        f.columna1 = QString::number(f.lugares.size()).rightJustified(2, QLatin1Char(' ')) + QStringLiteral("  (") +
                     QString::number(marcadas).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(')');
        filas.push_back(std::move(f));
    }
    return filas;
}

std::vector<FilaLugarCorte> LugaresDeCorte(const Enlace& e, const FilaCorte& fila) {
    std::vector<FilaLugarCorte> r;
    for (std::size_t k = 0; k < fila.lugares.size() && k < fila.notas.size(); ++k) {
        const int p = fila.lugares[k];
        const QString nombre = TablaLineas::dentro(p) ? e.TablaLugar[p] : QString();
        r.push_back(FilaLugarCorte{nombre, TextoNota(fila.notas[k])});
    }
    return r;
}

QStringList ListarPDFs(const QString& carpeta) {
    QStringList nombres;
    const QFileInfoList entradas =
        QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : entradas)
        if (f.isFile() && f.fileName().toUpper().endsWith(QStringLiteral(".PDF"))) nombres << f.fileName();
    // Dictionary order, as a pupil looks a name up: small and capital letters
    // together, an accented letter beside its plain one.
    QCollator orden{QLocale(QLocale::Spanish, QLocale::Spain)};
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(nombres.begin(), nombres.end(), [&](const QString& a, const QString& b) {
        const int c = orden.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return nombres;
}
