#include "degrees/navegador_datos.h"

#include "core/enlace.h"

#include <algorithm>
#include <set>

namespace {

bool GradoValido(const Enlace& e, int grado) {
    return grado >= 1 && grado <= e.NumCarreran && grado <= TablaDatGrados::hasta;
}

int Columna(const Enlace& e, int grado, int columna) { return e.DatGrados[grado][columna]; }

FilaLista FilaGrado(const Enlace& e, int d) {
    FilaLista f;
    f.texto = e.TablaCarreran[d];
    f.columna1 = TieneVariantes(e, d) ? QStringLiteral("+") : QString();
    f.item = d;
    return f;
}

NodoArbol NodoGrado(const Enlace& e, int d, int nivel) {
    return NodoArbol{e.TablaCarreran[d].trimmed(), nivel, d, kImagenGrado};
}

NodoArbol NodoGrupo(const QString& texto) { return NodoArbol{texto, 0, 0, kImagenGrupo}; }

}  // namespace

std::vector<FilaLista> FilasRamas(const Enlace& e) {
    std::vector<FilaLista> r;
    for (int b = 1; b <= 5; ++b) r.push_back(FilaLista{e.NombresRamas[b], QString(), TipoFila::Normal, b});
    r.push_back(FilaLista{e.Texto(523), QString(), TipoFila::Normal, 6});
    return r;
}

int IconoRama(int fila) {
    static const int iconos[6] = {0, 5, 1, 4, 2, 3};
    return fila >= 0 && fila < 6 ? iconos[fila] : 0;
}

bool TieneVariantes(const Enlace& e, int grado) {
    return GradoValido(e, grado) && e.DistintosCarrera[grado][0] > 0;
}

QString PistaVariantes(const Enlace& e, int grado) {
    if (!TieneVariantes(e, grado)) return QString();
    QString pista = QStringLiteral("    ") + e.Texto(538) + QLatin1Char('\n');
    const int n = std::min(e.DistintosCarrera[grado][0], 15);
    for (int k = 1; k <= n; ++k) {
        const int v = e.DistintosCarrera[grado][k];
        if (!TTablaCarrenue::dentro(v)) continue;
        pista += QLatin1Char('-') + QuitarBlancosFinales(e.TablaCarrenue[v]) + QLatin1Char('\n');
    }
    return pista;
}

std::vector<FilaLista> FilasGrados(const Enlace& e, int rama) {
    std::vector<FilaLista> filas;
    const int n = std::min(e.NumCarreran, static_cast<int>(TablaDatGrados::hasta));
    if (rama == 1 || rama == 3 || rama == 4 || rama == 6) {
        const int grupos = std::min(e.NumCarreranb, static_cast<int>(TablaLineas::hasta));
        for (int g = 1; g <= grupos; ++g) {
            std::vector<FilaLista> bloque;
            for (int d = 1; d <= n; ++d) {
                if (Columna(e, d, 2) != g) continue;
                if (rama != 6 && Columna(e, d, 1) != rama) continue;
                bloque.push_back(FilaGrado(e, d));
            }
            if (bloque.empty()) continue;  // a group without degrees of the branch is dropped
            filas.push_back(FilaLista{e.TablaCarreranb[g].trimmed(), QString(), TipoFila::Cabecera, 0});
            for (FilaLista& f : bloque) {
                if (static_cast<int>(filas.size()) >= kMaxFilasAgrupadas) break;
                filas.push_back(std::move(f));
            }
            if (static_cast<int>(filas.size()) >= kMaxFilasAgrupadas) break;
        }
    } else if (rama == 2 || rama == 5) {
        for (int d = 1; d <= n; ++d)
            if (Columna(e, d, 1) == rama) filas.push_back(FilaGrado(e, d));
    }
    return filas;
}

std::vector<NodoArbol> ArbolPorGrupos(const Enlace& e) {
    std::vector<NodoArbol> nodos;
    const int n = std::min(e.NumCarreran, static_cast<int>(TablaDatGrados::hasta));
    std::set<int> vistos;
    for (int d = 1; d <= n; ++d) {
        const int g = Columna(e, d, 2);
        if (g == 0) {
            nodos.push_back(NodoGrado(e, d, 0));
            continue;
        }
        if (vistos.count(g)) continue;
        vistos.insert(g);
        const QString nombre = g >= 1 && g <= e.NumCarreranb && TablaLineas::dentro(g) ? e.TablaCarreranb[g].trimmed()
                                                                                         : QString();
        const std::size_t cabeza = nodos.size();
        nodos.push_back(NodoGrupo(nombre));
        int hijos = 0;
        for (int k = d; k <= n; ++k) {
            if (Columna(e, k, 2) != g) continue;
            nodos.push_back(NodoGrado(e, k, 1));
            ++hijos;
        }
        nodos[cabeza].texto = nombre + QStringLiteral(" (") + QString::number(hijos) + QLatin1Char(')');
    }
    return nodos;
}

std::vector<NodoArbol> ArbolPorItinerario(const Enlace& e) {
    std::vector<NodoArbol> nodos;
    const int n = std::min(e.NumCarreran, static_cast<int>(TablaDatGrados::hasta));
    const int itinerarios = std::min(e.NumItinerar, 12);
    for (int i = 1; i <= itinerarios; ++i) {
        // Itinerary 12 has no node: its degrees go under itinerary 11.
        if (i != 12) nodos.push_back(NodoGrupo(e.TablaItinerar[i]));
        if (nodos.empty()) continue;
        for (int columna : {3, 4})
            for (int d = 1; d <= n; ++d)
                if (Columna(e, d, columna) == i) nodos.push_back(NodoGrado(e, d, 1));
    }
    return nodos;
}

std::vector<NodoArbol> ArbolPorActividad(const Enlace& e) {
    std::vector<NodoArbol> nodos;
    const int n = std::min(e.NumCarreran, static_cast<int>(TablaDatGrados::hasta));
    const int actividades = std::min(e.NumActivida, static_cast<int>(TablaTexto<1, 30, 4>::hasta));
    const int profesiones = std::min(e.NumProfesiones, 250);
    for (int a = 1; a <= actividades; ++a) {
        if (a == 23 || a == 24) continue;
        nodos.push_back(NodoGrupo(e.TablaActivida[a]));
        const QString codigo = e.CodigosActivida[a];
        if (EsBlanco(codigo)) continue;  // a blank code names no profession
        std::set<int> suyas;
        for (int p = 1; p <= profesiones; ++p) {
            const Enlace::Profesion& pr = e.TablaProfesiones[p];
            if (pr.Codigo1 == codigo || pr.Codigo2 == codigo) suyas.insert(p);
        }
        if (suyas.empty()) continue;
        for (int d = 1; d <= n; ++d) {
            for (int c = 5; c <= 8; ++c) {
                const int p = Columna(e, d, c);
                if (p > 0 && suyas.count(p)) {
                    nodos.push_back(NodoGrado(e, d, 1));
                    break;
                }
            }
        }
    }
    return nodos;
}

void OrdenarPorNombre(QStringList& tabla, std::vector<int>& items) {
    const int n = static_cast<int>(std::min<qsizetype>(tabla.size(), static_cast<qsizetype>(items.size())));
    auto clave = [&](int i) { return tabla[i].toUtf8().left(10); };
    for (int k = 0; k < n - 1; ++k) {
        for (int j = n - 1; j >= k + 1; --j) {
            if (clave(j - 1) > clave(j)) {
                tabla.swapItemsAt(j - 1, j);
                std::swap(items[static_cast<std::size_t>(j - 1)], items[static_cast<std::size_t>(j)]);
            }
        }
    }
}

std::vector<NodoArbol> ArbolAlfabetico(const Enlace& e) {
    const int n = std::min(e.NumCarreran, static_cast<int>(TablaDatGrados::hasta));
    QStringList nombres;
    std::vector<int> items;
    for (int d = 1; d <= n; ++d) {
        nombres << e.TablaCarreran[d];
        items.push_back(d);
    }
    if (e.IdiomaNoCastellano) OrdenarPorNombre(nombres, items);
    std::vector<NodoArbol> nodos;
    for (int k = 0; k < n; ++k)
        nodos.push_back(NodoArbol{nombres[k].trimmed(), 0, items[static_cast<std::size_t>(k)], kImagenGrado});
    return nodos;
}

QString NombreGrado(const Enlace& e, int grado) {
    if (!GradoValido(e, grado)) return e.TablaCarreran[0].trimmed();
    return e.TablaCarreran[grado].trimmed();
}

// ---------------------------------------------------------------------------
// Requirements

EvaluacionNotas EvaluarNotas(const std::vector<int>& notas) {
    EvaluacionNotas r;
    std::vector<int> guardadas;
    for (int m : notas)
        if (m > 11 && guardadas.size() < 100) guardadas.push_back(m);
    r.n = static_cast<int>(guardadas.size());
    if (r.n == 0) return r;
    int suma = 0, c50 = 0, c60 = 0;
    for (int m : guardadas) {
        suma += m;
        if (m > 50) ++c50;
        if (m > 60) ++c60;
    }
    r.media = static_cast<double>(suma) / r.n;
    if (r.media >= 60.0) {
        r.alta = true;
    } else {
        r.baja = true;
        if (c60 > 0 && static_cast<double>(c50) / r.n > 0.2) r.asequible = true;
    }
    return r;
}

EvaluacionNotas EvaluarNotas(const Enlace& e, int grado) {
    std::vector<int> notas;
    if (GradoValido(e, grado)) {
        const int n = std::min<int>(e.NotasCarrera[grado][0], 125);
        for (int k = 1; k <= n; ++k) notas.push_back(e.NotasCarrera[grado][k]);
    }
    return EvaluarNotas(notas);
}

QStringList LineasRequisitos(const Enlace& e, int grado, bool catalogo) {
    QStringList l;
    if (!GradoValido(e, grado)) return l;
    l << QStringLiteral("-     ") + e.Texto(277) << QString() << e.Texto(674);
    const EvaluacionNotas ev = EvaluarNotas(e, grado);
    if (ev.baja) l << e.Texto(720);
    if (ev.alta) l << e.Texto(721) + QLatin1Char(' ') + QString::number(ev.media / 10.0, 'f', 1);
    if (ev.asequible) l << e.Texto(722);
    const int rama = e.DatGrados[grado][1];
    l << QString() << e.Texto(723) << e.Texto(724);
    l << (rama >= 1 && rama <= 5 ? e.NombresRamas[rama] : QString());
    l << QString();
    l << QStringLiteral("-  ") + e.Texto(725) << e.Texto(726);

    auto materia = [&](int v) { return QStringLiteral("<  ") + e.TablaMateriasP[v]; };
    auto usable = [&](int v) { return v >= 1 && v <= 30 && v <= e.NumMateriasP; };
    std::set<int> usadas;
    for (int c = 11; c <= 14; ++c) {
        const int v = e.DatGrados[grado][c];
        if (v == 50) {
            l << QStringLiteral("    ") + e.Texto(55);
            break;
        }
        if (v <= 0 || !usable(v)) continue;
        l << materia(v);
        usadas.insert(v);
    }
    l << QString() << e.Texto(727);
    if (rama == 1) {
        l << QStringLiteral("<  ") + e.Texto(728);
    } else {
        static const std::vector<int> recomendadas[6] = {
            {}, {}, {3, 21, 11, 19}, {9, 20, 12, 18}, {19, 21, 11, 7, 9}, {3, 21, 19, 11}};
        if (rama >= 2 && rama <= 5)
            for (int v : recomendadas[rama])
                if (!usadas.count(v) && usable(v)) l << materia(v);
    }
    l << QString() << e.Texto(730);
    if (catalogo) return l;
    l << e.Texto(731) << e.Texto(732) << QString() << QStringLiteral("- ") + e.Texto(717);
    for (int t = 711; t <= 715; ++t) l << e.Texto(t);
    return l;
}

// ---------------------------------------------------------------------------
// Print

QString TituloImpresionFicha(const Enlace& e, int grado) {
    if (!GradoValido(e, grado)) return QString();
    const QString linea = e.TablaCarreran[grado];
    if (BytesUtf8(linea.trimmed()) >= 50) return linea;
    return CortarBytes(e.Texto(522) + QStringLiteral(": ") + linea, 60);
}

int RecogerRequisitos(Enlace& e, int grado) {
    const QStringList lineas = LineasRequisitos(e, grado, false);
    e.NumLineasImpresion += 1;
    e.TablaAuxiliar.poner(e.NumLineasImpresion, QString());
    if (lineas.isEmpty()) return 0;
    int i = e.NumLineasImpresion;
    const int cabecera = i + 1;
    for (const QString& l : lineas) {
        if (i + 1 > TablaLineas::hasta) break;
        e.TablaAuxiliar.poner(++i, l);
    }
    e.NumLineasImpresion = i;
    return cabecera;
}

void ComponerImpresionFicha(Enlace& e, int lineaRequisitos, const QStringList& perfil) {
    const int recogidas = std::clamp(e.NumLineasImpresion, 0, static_cast<int>(TablaLineas::hasta));
    for (int k = 0; k <= recogidas && k <= TablaImpresion::hasta; ++k) e.ListaImpresion.poner(k, e.TablaAuxiliar[k]);
    int n = std::min(recogidas, static_cast<int>(TablaImpresion::hasta));
    std::vector<int> negritas;
    if (n >= 2) negritas.push_back(2);  // the marks heading "Not."
    int cabeceraPerfil = 0;
    if (n < TablaImpresion::hasta) {
        e.ListaImpresion.poner(++n, QString(13, QLatin1Char(' ')) + e.Texto(278));
        cabeceraPerfil = n;
        negritas.push_back(n);
    }
    if (lineaRequisitos >= 1 && lineaRequisitos <= recogidas) negritas.push_back(lineaRequisitos);
    for (qsizetype k = 0; k < perfil.size() && n < TablaImpresion::hasta; ++k) {
        e.ListaImpresion.poner(++n, perfil[k]);
        // The profile's title line (drawn red and bold on the screen).
        if (k == 0 && cabeceraPerfil) negritas.push_back(n);
    }
    std::sort(negritas.begin(), negritas.end());
    for (int k = 1; k <= TablaNegrita::hasta; ++k) e.LineasNegrita[k] = 0;
    e.NumNegrita = 0;
    for (int linea : negritas) e.LineasNegrita[++e.NumNegrita] = linea;
    e.NumLineasImpresion = n;
}
