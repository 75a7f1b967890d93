#include "degrees/busqueda_datos.h"

#include "core/enlace.h"

#include <algorithm>

namespace {

// The accented letters that fold, by their Unicode code point, and their plain letter.
struct Pliegue {
    char16_t letra;
    char llana;
};
constexpr Pliegue kPliegues[] = {
    {u'À', 'A'}, {u'Á', 'A'}, {u'Ç', 'C'}, {u'È', 'E'}, {u'É', 'E'}, {u'Ì', 'I'}, {u'Í', 'I'},
    {u'Ï', 'I'}, {u'Ñ', 'N'}, {u'Ò', 'O'}, {u'Ó', 'O'}, {u'Ú', 'U'}, {u'Ü', 'U'}, {u'à', 'a'},
    {u'á', 'a'}, {u'ç', 'c'}, {u'è', 'e'}, {u'é', 'e'}, {u'ì', 'i'}, {u'í', 'i'}, {u'ï', 'i'},
    {u'ñ', 'n'}, {u'ò', 'o'}, {u'ó', 'o'}, {u'ú', 'u'}, {u'ü', 'u'},
};

char Llana(unsigned punto) {
    for (const Pliegue& p : kPliegues)
        if (p.letra == punto) return p.llana;
    return 0;
}

int LargoCaracter(unsigned char primero) {
    if (primero < 192) return 1;
    if (primero <= 223) return 2;
    if (primero <= 239) return 3;
    if (primero <= 247) return 4;
    if (primero <= 251) return 5;
    if (primero <= 254) return 6;
    return 7;
}

bool Contiene(const QString& plegado, const QString& clave) { return plegado.contains(clave); }

FilaLista FilaDeGrado(const Enlace& e, int d) {
    return FilaLista{e.TablaCarreran[d], TieneVariantes(e, d) ? QStringLiteral("+") : QString(), TipoFila::Normal,
                     d};
}

FilaLista Cabecera(const QString& texto) { return FilaLista{texto, QString(), TipoFila::Cabecera, 0}; }

// Adds a row unless the list is full.
bool Anadir(std::vector<FilaLista>& filas, FilaLista f) {
    if (static_cast<int>(filas.size()) >= kMaxFilasAgrupadas) return false;
    filas.push_back(std::move(f));
    return true;
}

}  // namespace

QByteArray QuitarAcentos(const QByteArray& utf8) {
    QByteArray r;
    r.reserve(utf8.size());
    const int n = static_cast<int>(utf8.size());
    for (int i = 0; i < n;) {
        const auto primero = static_cast<unsigned char>(utf8[i]);
        const int largo = LargoCaracter(primero);
        if (largo == 1) {
            r.append(static_cast<char>(primero));
            ++i;
            continue;
        }
        if (i + largo > n) break;  // a character cut by the end of the text is dropped
        if (largo == 2) {
            const unsigned punto = ((primero & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (const char llana = Llana(punto)) r.append(llana);
        }
        i += largo;
    }
    return r;
}

QString QuitarAcentos(const QString& texto) { return QString::fromUtf8(QuitarAcentos(texto.toUtf8())); }

// The same as QuitarAcentos followed by lower case, walked over the UTF-16 text
// itself: every character outside ASCII is either a letter of the table or dropped,
// so no UTF-8 copy is needed (the search folds every title at each key).
QString Plegar(const QString& texto) {
    const QString t = texto.trimmed();
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u < 128) {
            r.append(QChar(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u));
        } else if (const char llana = Llana(u)) {
            r.append(QLatin1Char(llana >= 'A' && llana <= 'Z' ? llana + ('a' - 'A') : llana));
        }
    }
    return r;
}

ResultadoBusqueda BuscarTitulos(const Enlace& e, const QString& clave) {
    ResultadoBusqueda r;
    const QString k = Plegar(clave);
    const int grados = std::min(e.NumCarreran, static_cast<int>(TablaDatGrados::hasta));
    const int grupos = std::min(e.NumCarreranb, static_cast<int>(TablaLineas::hasta));
    const int variantes = std::min(e.NumCarrenue, static_cast<int>(TTablaCarrenue::hasta));
    std::vector<FilaLista>& filas = r.filas;
    if (!k.isEmpty()) {
        // Stage 1: the groups whose heading holds the key, each with its degrees.
        std::vector<int> encontrados;
        for (int g = 1; g <= grupos && static_cast<int>(encontrados.size()) < kMaxCoincidencias; ++g)
            if (Contiene(Plegar(e.TablaCarreranb[g]), k)) encontrados.push_back(g);
        std::vector<bool> listado(static_cast<std::size_t>(grados) + 1, false);
        for (int g : encontrados) {
            std::vector<int> suyos;
            for (int d = 1; d <= grados; ++d)
                if (e.DatGrados[d][2] == g) suyos.push_back(d);
            if (suyos.empty()) continue;  // a heading without degrees is dropped
            if (!Anadir(filas, Cabecera(e.TablaCarreranb[g].trimmed()))) break;
            for (int d : suyos) {
                if (!Anadir(filas, FilaDeGrado(e, d))) break;
                listado[static_cast<std::size_t>(d)] = true;
            }
        }
        const bool etapa1 = !encontrados.empty();

        // Stage 2: the titles not listed yet.
        std::vector<int> titulos;
        for (int d = 1; d <= grados && static_cast<int>(titulos.size()) < kMaxCoincidencias; ++d)
            if (!listado[static_cast<std::size_t>(d)] && Contiene(Plegar(e.TablaCarreran[d]), k)) titulos.push_back(d);
        if (!titulos.empty() && Anadir(filas, Cabecera(e.Texto(571))))
            for (int d : titulos)
                if (!Anadir(filas, FilaDeGrado(e, d))) break;

        // Stage 3: the variant titles, only when nothing was found so far.
        if (!etapa1 && titulos.empty()) {
            std::vector<int> lineas;
            for (int v = 1; v <= variantes && static_cast<int>(lineas.size()) < kMaxCoincidencias; ++v)
                if (Contiene(Plegar(e.TablaCarrenue[v]), k)) lineas.push_back(v);
            if (!lineas.empty()) {
                // The degrees of each variant title, in file order, each once.
                std::vector<std::vector<int>> deVariante(static_cast<std::size_t>(variantes) + 1);
                for (int d = 1; d <= grados; ++d) {
                    const int cuenta = std::clamp(e.DistintosCarrera[d][0], 0, 15);
                    for (int j = 1; j <= cuenta; ++j) {
                        const int v = e.DistintosCarrera[d][j];
                        if (v < 1 || v > variantes) continue;
                        auto& suyos = deVariante[static_cast<std::size_t>(v)];
                        if (suyos.empty() || suyos.back() != d) suyos.push_back(d);
                    }
                }
                Anadir(filas, Cabecera(e.Texto(571)));
                for (int v : lineas)
                    for (int d : deVariante[static_cast<std::size_t>(v)])
                        if (!Anadir(filas, FilaDeGrado(e, d))) break;
            }
        }
    }
    r.vacia = filas.empty();
    if (r.vacia) filas.push_back(Cabecera(QStringLiteral("No hay grados")));
    return r;
}
