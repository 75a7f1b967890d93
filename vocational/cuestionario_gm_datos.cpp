#include "vocational/cuestionario_gm_datos.h"

#include "core/principal_datos.h"
#include "vocational/informes_fp_datos.h"

#include <algorithm>

namespace {

// The professional family each area is about (lines of "familias"), whose icon
// the area shows: machines and metal, plants and nature, office, commerce,
// computing and electricity, hospitality, health, laboratory, vehicles, arts.
constexpr std::array<int, kNumAreasGM> kFamiliaArea = {10, 3, 2, 6, 16, 11, 21, 20, 25, 5};

int UltimoEnunciado(const Enlace& e) {
    return std::clamp(e.NumCuesGM, 0, static_cast<int>(Tabla<int, 1, 100>::hasta));
}

}  // namespace

QStringList FilasAreasGM(const Enlace& e) {
    QStringList r;
    for (int k = 1; k <= kFilaBuscarPorLugar; ++k) r << QuitarBlancosFinales(e.AreasGM[k]);
    return r;
}

int IconoAreaGM(int fila) {
    if (fila < 0 || fila >= kNumAreasGM) return -1;
    // The family's icon, looked up without touching the index IconoFamilia keeps.
    const int familia = kFamiliaArea[static_cast<std::size_t>(fila)];
    for (int i = 0; i < kNumIconosFamilia; ++i)
        if (FamiliaDeIcono(i) == familia) return i;
    return -1;
}

EleccionAreasGM ElegirAreasGM(const std::vector<bool>& seleccion) {
    EleccionAreasGM r;
    auto elegida = [&](int fila) { return fila < static_cast<int>(seleccion.size()) && seleccion[static_cast<std::size_t>(fila)]; };
    r.porLugar = elegida(kFilaBuscarPorLugar);
    for (int j = 1; j <= kNumAreasGM; ++j) {
        if (!elegida(j)) continue;
        r.filas.push_back(j);
        r.digitos.push_back(j % 10);
    }
    return r;
}

int FilaDeDigitoGM(int digito) {
    if (digito == 0) return 10;
    return digito >= 1 && digito <= 9 ? digito : 0;
}

QString TextoEnunciadoGM(const Enlace& e, int enunciado) {
    if (enunciado < 1 || enunciado > UltimoEnunciado(e)) return {};
    return QuitarBlancosFinales(e.TablaCuesGM[enunciado].mid(2, 70));
}

EnunciadosGM EnunciadosDeAreas(const Enlace& e, const std::vector<int>& digitos) {
    EnunciadosGM r;
    auto ofrecer = [&](int s) {
        r.textos << TextoEnunciadoGM(e, s);
        r.enunciados.push_back(s);
    };
    auto entre = [&](int d) { return std::find(digitos.begin(), digitos.end(), d) != digitos.end(); };
    const int n = UltimoEnunciado(e);
    for (int s = 1; s <= n; ++s)
        if (entre(e.AreaEnunciadoGM[s])) ofrecer(s);
    // Area 10 (digit 0) never matches a second area: 0 there means none. A
    // statement whose two areas are both chosen is offered a second time here,
    // among its second area's.
    for (int s = 1; s <= n; ++s)
        if (e.AreaEnunciadoGM2[s] != 0 && entre(e.AreaEnunciadoGM2[s])) ofrecer(s);
    return r;
}

std::vector<int> TitulosDeEnunciados(const Enlace& e, const std::vector<int>& enunciados) {
    std::vector<int> r;
    const int ultimo = std::min(e.NumFP2, static_cast<int>(TablaDatFPM::hasta));
    for (int s : enunciados) {
        if (s < 1) continue;
        for (int v = 1; v <= ultimo; ++v) {
            const auto& d = e.DatFPM[v];
            if (d[5] != s && d[6] != s && d[7] != s) continue;
            if (std::find(r.begin(), r.end(), v) == r.end()) r.push_back(v);
        }
    }
    return r;
}

void InformeCuestionarioGM::Empezar(const Enlace& e, const QStringList& areas) {
    lineas_.clear();
    negritas_.fill(0);
    lineas_ << e.Texto(594);
    negritas_[0] = 1;
    lineas_ << QString();
    lineas_ << areas;
}

void InformeCuestionarioGM::AnadirTitulos(const Enlace& e, const QStringList& enunciados, const QStringList& titulos) {
    lineas_ << QString() << e.Texto(595);
    negritas_[1] = static_cast<int>(lineas_.size());
    lineas_ << QString();
    lineas_ << enunciados;
    lineas_ << QString() << e.Texto(190);
    negritas_[2] = static_cast<int>(lineas_.size());
    lineas_ << titulos;
}

void InformeCuestionarioGM::AnadirLugares(const Enlace& e, const QString& titulo, const std::vector<FilaRejaLugar>& filas) {
    lineas_ << QString() << e.Texto(592);
    negritas_[3] = static_cast<int>(lineas_.size());
    lineas_ << titulo << QString() << e.Texto(593) + QStringLiteral(":") << QString();
    for (const FilaRejaLugar& f : filas) lineas_ << f.texto.left(44) + f.segunda;
}

int InformeCuestionarioGM::Volcar(Enlace& e, TablaImpresion& lista, const QString& nombre) const {
    const int capacidad = TablaImpresion::hasta;
    const bool cortado = lineas_.size() > capacidad;
    const int n = cortado ? capacidad : static_cast<int>(lineas_.size());
    lista.poner(0, nombre);
    for (int k = 1; k <= n; ++k) lista.poner(k, lineas_[k - 1]);
    if (cortado) lista.poner(n, TextoCortado());
    e.NumNegrita = 0;
    for (int b : negritas_) {
        // A heading the cut left out prints nothing bold.
        if (b < 1 || b > n) continue;
        e.LineasNegrita[++e.NumNegrita] = b;
    }
    return n;
}
