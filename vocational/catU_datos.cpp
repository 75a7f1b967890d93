#include "vocational/catU_datos.h"

#include "core/enlace.h"
#include "vocational/certifiU_datos.h"
#include "vocational/inipro_datos.h"
#include "vocational/nivelfp_datos.h"

#include <algorithm>
#include <limits>

namespace {

QString Texto(const Enlace& e, int n, int capacidad) { return CortarBytes(e.Texto(n), capacidad); }

QString Limpio(const QString& s) { return s.trimmed(); }

void Poner(std::vector<EntradaCatalogo>& lista, const QString& texto, int item) {
    if (static_cast<int>(lista.size()) < kMaxEntradasCatalogo) lista.push_back({texto, item});
}

// A section line number that may be 0 ("none"): none lies after every title.
int OInfinito(int linea) { return linea > 0 ? linea : std::numeric_limits<int>::max(); }

const BloqueAsignaturas* Bloque(const TablaAsignaturas& t, int titulo) {
    if (!TablaAsignaturas::dentro(titulo) || t.liberada()) return nullptr;
    return &t[titulo];
}

QStringList Profesiones(const TablaAsignaturas& t, int titulo, bool soloNoBlancas) {
    QStringList r;
    const BloqueAsignaturas* b = Bloque(t, titulo);
    for (int k = 1; k <= 5; ++k) {
        const QString l = b ? (*b)[k] : QString();
        if (soloNoBlancas && EsBlanco(l.left(5))) continue;
        r << l;
    }
    return r;
}

}  // namespace

void CargarDatosCatalogo(Enlace& e) {
    e.CargarTabla(e.RutaIdioma("fpba"), e.TablaFPBA, e.NumFPBA, e.AnchoLineaFP);
}

int CodigoFamilia(QChar codigo) {
    const char16_t c = codigo.unicode();
    if (c >= u'1' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'Q') return c - u'A' + 10;
    return 0;
}

ListasCatalogo ListasDeFamilia(const Enlace& e, QChar codigo, const std::vector<int>& cabeceras) {
    ListasCatalogo l;
    const int v = CodigoFamilia(codigo);
    if (v == 0) return l;
    auto& grados = l[static_cast<int>(ListaCatalogo::Grados)];
    for (int d = 1; d <= std::min(e.NumCarreran, static_cast<int>(TablaDatGrados::hasta)); ++d)
        if (e.DatGrados[d][9] == v) Poner(grados, Limpio(e.TablaCarreran[d]), d);
    auto& superior = l[static_cast<int>(ListaCatalogo::Superior)];
    for (int t = 1; t <= std::min(e.NumFP, static_cast<int>(TablaDatFPS::hasta)); ++t)
        if (e.DatFPS[t][24] == v) Poner(superior, Limpio(e.TablaFP[t]), t);
    auto& medio = l[static_cast<int>(ListaCatalogo::Medio)];
    for (int t = 1; t <= std::min(e.NumFP2, static_cast<int>(TablaDatFPM::hasta)); ++t)
        if (e.DatFPM[t][4] == v) Poner(medio, Limpio(e.TablaFP2[t]), t);
    // Notes of two families: pointers to other studies, which open nothing.
    if (v == 1) {
        Poner(superior, Texto(e, 181, 50), 0);
        Poner(medio, Texto(e, 182, 45), 0);
    } else if (v == 5) {
        Poner(superior, Texto(e, 176, 50), 0);
        Poner(medio, Texto(e, 177, 45), 0);
    }
    // Basic level: the lines after the family's heading up to the next heading,
    // or to the end of the list for the last heading; none without a heading.
    auto& basico = l[static_cast<int>(ListaCatalogo::Basico)];
    const int nc = static_cast<int>(cabeceras.size());
    if (v <= nc) {
        const int h = cabeceras[static_cast<std::size_t>(v - 1)];
        const int fin = v < nc ? cabeceras[static_cast<std::size_t>(v)] - 1 : e.NumFPBA;
        for (int t = h + 1; t <= fin; ++t) Poner(basico, Limpio(e.TablaFPBA[t]), t);
    }
    // Certificates: every certificate line of the family's letter.
    auto& certificados = l[static_cast<int>(ListaCatalogo::Certificados)];
    for (int i = 1; i <= e.NumCertifica; ++i) {
        const QString& c = e.TablaCertifica[i];
        if (c.startsWith(codigo) && !(c.size() >= 2 && c[1] == QLatin1Char('-')))
            Poner(certificados, Limpio(CortarBytes(c.mid(1), 60)), i);
    }
    return l;
}

QStringList PartirDescripcion(const QString& d) {
    if (BytesUtf8(d) <= 30) return {d};
    const QString cabeza = CortarBytes(d, 30);
    const int blanco = d.indexOf(QLatin1Char(' '), cabeza.size());
    if (blanco < 0) return {d};
    return {d.left(blanco), d.mid(blanco + 1)};
}

namespace {

QStringList Detalles(const Enlace& e, ListaCatalogo lista, int t, int familia, const QStringList& requisitosGrado) {
    QStringList r;
    if (t <= 0) return r;
    const QString requisitos = QStringLiteral(" ") + Texto(e, 277, 20);
    const QString salidas = QStringLiteral(" ") + Texto(e, 271, 30);
    switch (lista) {
        case ListaCatalogo::Grados:
            return requisitosGrado;
        case ListaCatalogo::Superior: {
            if (!TablaDatFPS::dentro(t)) return r;
            r << requisitos;
            for (int k = 5; k <= 17; ++k) {
                const int linea = e.DatFPS[t][k];
                if (linea > 0 && linea <= e.NumReqFP && TablaLineas::dentro(linea)) r << e.TablaReqFP[linea];
            }
            r << QString();
            if (t < OInfinito(e.LineaLomceFP)) {
                r << QStringLiteral("      **  ") + Texto(e, 438, 10) + QStringLiteral(" LOMCE **");
                for (const QString& s : LineasInforma(e, QStringLiteral("18"), 60)) r << CortarBytes(s, 60);
                r << QString();
            }
            r << salidas << Profesiones(e.AsignaFP, t, false);
            return r;
        }
        case ListaCatalogo::Medio: {
            r << requisitos;
            QString seccion = QStringLiteral("13");
            if (t >= OInfinito(e.LineaExclamFP2))
                seccion = QStringLiteral("23");
            else if (t >= OInfinito(e.LineaLomceFP2))
                seccion = QStringLiteral("22");
            r << LineasInforma(e, seccion, 58) << QString();
            if (familia != 5) r << salidas << Profesiones(e.AsignaGM, t, false);
            return r;
        }
        case ListaCatalogo::Basico: {
            r << requisitos;
            for (const QString& s : LineasInforma(e, QStringLiteral(" 8"), 60)) r << CortarBytes(s, 60);
            r << QString() << salidas << Profesiones(e.AsignaBA, t, true);
            return r;
        }
        case ListaCatalogo::Certificados: {
            if (t > e.NumCertificah) return r;
            r << QStringLiteral(" ") + Texto(e, 29, 32);
            QString junta;
            for (const QString& q : RequisitosCertificado(e, t)) junta += q + QStringLiteral("   ");
            r << junta;
            const QString& h = e.TablaCertificah[t];
            r << QStringLiteral(" ") + Texto(e, 582, 25) << h.mid(3, 3) << salidas;
            r << PartirDescripcion(CortarBytes(QuitarBlancosFinales(h.mid(7)), 90));
            return r;
        }
    }
    return r;
}

}  // namespace

QStringList DetallesEntrada(const Enlace& e, ListaCatalogo lista, int item, int familia,
                            const QStringList& requisitosGrado) {
    // The padded lines of the tables lose their trailing blanks on the panel.
    QStringList r = Detalles(e, lista, item, familia, requisitosGrado);
    for (QString& l : r) l = QuitarBlancosFinales(l);
    return r;
}

int PrepararInformeCatalogo(Enlace& e, int familia, const ListasCatalogo& listas,
                            const std::array<QString, kNumListasCatalogo>& rotulos) {
    TablaImpresion& p = e.ListaImpresion;
    for (int i = 0; i <= TablaImpresion::hasta; ++i) p.poner(i, QString());
    const QString nombre =
        familia >= 1 && familia <= 26 ? QuitarBlancosFinales(CortarBytes(e.TablaFamilias[familia].mid(1), 60)) : QString();
    p.poner(0, QuitarBlancosFinales(Texto(e, 103, 25)) + QStringLiteral(": ") + nombre);
    int n = 0;
    int negritas = 0;
    int total = 0, impresas = 0;
    for (const auto& l : listas) total += static_cast<int>(l.size());
    // The last line stays free for the cut notice.
    const int ultima = TablaImpresion::hasta - 1;
    for (int k = 0; k < kNumListasCatalogo; ++k) {
        const auto& lista = listas[static_cast<std::size_t>(k)];
        if (lista.empty() || n + 3 > ultima) continue;
        p.poner(++n, QString());
        p.poner(++n, rotulos[static_cast<std::size_t>(k)]);
        e.LineasNegrita[++negritas] = n;
        for (const EntradaCatalogo& en : lista) {
            if (n == ultima) break;
            p.poner(++n, QStringLiteral(" -") + en.texto);
            ++impresas;
        }
    }
    if (impresas < total)
        p.poner(++n, QStringLiteral("(Catálogo cortado: se imprimen %1 de sus %2 entradas)").arg(impresas).arg(total));
    e.NumNegrita = negritas;
    e.NumLineasImpresion = n;
    return n;
}
