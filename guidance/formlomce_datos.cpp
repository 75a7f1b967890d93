#include "guidance/formlomce_datos.h"

#include "core/enlace.h"

#include <algorithm>

namespace {

QStringList Lineas(const TablaLineas100& tabla, int n) {
    QStringList r;
    for (int i = 1; i <= std::min(n, static_cast<int>(TablaLineas100::hasta)); ++i) r << tabla[i];
    return r;
}

QString Clave(int k) { return QString::number(k).rightJustified(2, QLatin1Char(' ')); }

}  // namespace

const PasoLomceDatos& PasoLomce(int paso) {
    static const PasoLomceDatos pasos[kPasosLomce] = {
        {50, {}},
        {51, {"BitESO1", "BitESO2", "LabelMej1"}},
        {52, {"BitMej1", "BitMej2", "LabelMej1", "LabelMej2", "BitFleESO2"}},
        {53, {"BitBas1", "BitBas2", "BitBas3", "BitBas4", "BitBas5", "LabelFPB1", "LabelFPB2", "Shape7"}},
        {54, {"BitESO3"}},
        {55, {"BitEva1", "BitFleESO1", "ImageMuro1", "LabelEva1"}},
        {56, {"Shape1", "Shape3", "Shape5", "Shape9"}},
        {57, {"Shape2", "Shape4", "Shape6", "Shape7"}},
        {58, {"LabelEva2", "ImageMuro2", "BitFleSel", "BitFleIz", "BitEva2"}},
        {59, {}},
    };
    return pasos[paso >= 0 && paso < kPasosLomce ? paso : 0];
}

const TemaBoton* BotonLomce(int item) {
    static const TemaBoton botones[kBotonesLomce] = {
        {"BitESO1", true, 1, 0},     {"BitESO2", true, 2, 0},    {"BitESO3", true, 3, 30},
        {"BitESO4", true, 15, 10},   {"BitMej1", false, 5, 0},   {"BitMej2", false, 6, 0},
        {"BitBas1", false, 8, 0},    {"BitBas2", false, 8, 0},   {"BitBas3", false, 9, 0},
        {"BitBas4", false, 10, 0},   {"BitBas5", false, 11, 0},  {"BitFleESO1", false, 12, 0},
        {"BitFleESO2", false, 13, 0}, {"BitFleDejar", false, 14, 0}, {"BitGM1", false, 15, 0},
        {"BitGM2", false, 16, 0},    {"BitFleFP", false, 18, 0}, {"BitFleGM", false, 18, 0},
        {"BitEva1", false, 19, 0},   {"BitEva2", false, 20, 0},  {"BitFleSel", false, 21, 0},
        {"BitSal1", true, 14, 10},   {"BitCie1", true, 14, 10},  {"BitSoc1", true, 13, 10},
        {"BitArt1", true, 11, 10},   {"BitIng1", true, 14, 10},  {"BitHu1", true, 12, 10},
        {"BitArt2", true, 21, 20},   {"BitHu2", true, 22, 20},   {"BitSoc2", true, 23, 20},
        {"BitIng2", true, 24, 20},   {"BitSal2", true, 24, 20},  {"BitCie2", true, 24, 20},
        {"BitGS", false, 34, 0},     {"BitArt3", false, 41, 0},  {"BitHu3", false, 42, 0},
        {"BitSoc3", false, 43, 0},   {"BitIng3", false, 44, 0},  {"BitSal3", false, 45, 0},
        {"BitCie3", false, 46, 0},
    };
    return item >= 1 && item <= kBotonesLomce ? &botones[item - 1] : nullptr;
}

QStringList LineasDeClave(const QStringList& tabla, int clave) {
    const QString k = Clave(clave);
    QStringList r;
    for (const QString& l : tabla)
        if (l.left(2) == k) r << QuitarBlancosFinales(l.mid(2));
    return r;
}

QStringList ExplicaPaso(const Enlace& e, int clave, int pasoActual, const QString& nota) {
    QStringList r = LineasDeClave(Lineas(e.TablaInforma, e.NumInforma), clave);
    r << QString();
    if (pasoActual != kUltimoPasoLomce) r << QString(7, QLatin1Char(' ')) + nota;
    return r;
}

QStringList ExplicaInforma(const Enlace& e, int clave) {
    return LineasDeClave(Lineas(e.TablaInforma, e.NumInforma), clave);
}

QStringList ExplicaMaterias(const Enlace& e, const QString& cabecera, int primera, int segunda) {
    const QStringList tabla = Lineas(e.TablaMaterias, e.NumMaterias);
    QStringList r{QStringLiteral(" ") + cabecera};
    r << LineasDeClave(tabla, primera);
    if (segunda > 0) r << QString() << LineasDeClave(tabla, segunda);
    return r;
}

QStringList ExplicaBoton(const Enlace& e, int item, const QString& cabecera) {
    const TemaBoton* b = BotonLomce(item);
    if (!b) return {};
    return b->materias ? ExplicaMaterias(e, cabecera, b->clave, b->segunda) : ExplicaInforma(e, b->clave);
}

QString TextoInforma(const Enlace& e, int linea) {
    if (linea < 1 || linea > std::min(e.NumInforma, static_cast<int>(TablaLineas100::hasta))) return {};
    return e.TablaInforma[linea].mid(3).trimmed();
}

FilaExplicacion DibujoFila(const QString& fila) {
    FilaExplicacion r;
    r.roja = fila.startsWith(QStringLiteral("  "));
    r.vineta = fila.startsWith(QLatin1Char('-'));
    r.texto = r.vineta ? fila.mid(1) : fila;
    return r;
}
