#include "platform/pagina.h"

#include <cmath>

namespace plataforma {

QString LlamadaPagina::Describir() const {
    auto cuatro = [this]() { return QStringLiteral("%1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2); };
    switch (tipo) {
    case Comenzar:
        return QStringLiteral("Comenzar(\"%1\",%2)").arg(texto, si ? QStringLiteral("apaisada") : QStringLiteral("vertical"));
    case NuevaPagina:
        return QStringLiteral("NuevaPagina()");
    case Terminar:
        return QStringLiteral("Terminar()");
    case NombreFuente:
        return QStringLiteral("NombreFuente(\"%1\")").arg(texto);
    case TamanoFuente:
        return QStringLiteral("TamanoFuente(%1)").arg(numero);
    case Negrita:
        return QStringLiteral("Negrita(%1)").arg(si ? 1 : 0);
    case ColorPincel:
        return QStringLiteral("ColorPincel(%1)").arg(color.name());
    case MoverA:
        return QStringLiteral("MoverA(%1,%2)").arg(x1).arg(y1);
    case Texto:
        return QStringLiteral("Texto(%1,%2,\"%3\") %4 %5%6")
            .arg(x1)
            .arg(y1)
            .arg(texto, fuente)
            .arg(puntos)
            .arg(negrita ? QStringLiteral(" negrita") : QString());
    case Rectangulo:
        return QStringLiteral("Rectangulo(%1)").arg(cuatro());
    case Elipse:
        return QStringLiteral("Elipse(%1)").arg(cuatro());
    case Dibujo:
        return QStringLiteral("Dibujo(%1) %2x%3").arg(cuatro()).arg(dibujo.width()).arg(dibujo.height());
    }
    return {};
}

LlamadaPagina PaginaGrabada::nueva(LlamadaPagina::Tipo tipo) const {
    LlamadaPagina l;
    l.tipo = tipo;
    l.pagina = abierto ? paginas : 0;
    return l;
}

void PaginaGrabada::Comenzar(const QString& titulo, bool apaisada) {
    apaisada_ = apaisada;
    ++documentos;
    paginas = 1;
    abierto = true;
    LlamadaPagina l = nueva(LlamadaPagina::Comenzar);
    l.texto = titulo;
    l.si = apaisada;
    llamadas.append(l);
}

void PaginaGrabada::NuevaPagina() {
    if (abierto) ++paginas;
    llamadas.append(nueva(LlamadaPagina::NuevaPagina));
}

void PaginaGrabada::Terminar() {
    llamadas.append(nueva(LlamadaPagina::Terminar));
    abierto = false;
}

void PaginaGrabada::NombreFuente(const QString& nombre) {
    fuente_ = nombre;
    LlamadaPagina l = nueva(LlamadaPagina::NombreFuente);
    l.texto = nombre;
    llamadas.append(l);
}

void PaginaGrabada::TamanoFuente(int puntos) {
    puntos_ = puntos;
    LlamadaPagina l = nueva(LlamadaPagina::TamanoFuente);
    l.numero = puntos;
    llamadas.append(l);
}

void PaginaGrabada::Negrita(bool negrita) {
    negrita_ = negrita;
    LlamadaPagina l = nueva(LlamadaPagina::Negrita);
    l.si = negrita;
    llamadas.append(l);
}

void PaginaGrabada::ColorPincel(const QColor& color) {
    LlamadaPagina l = nueva(LlamadaPagina::ColorPincel);
    l.color = color;
    llamadas.append(l);
}

void PaginaGrabada::MoverA(int x, int y) {
    LlamadaPagina l = nueva(LlamadaPagina::MoverA);
    l.x1 = x;
    l.y1 = y;
    llamadas.append(l);
}

void PaginaGrabada::Texto(int x, int y, const QString& texto) {
    LlamadaPagina l = nueva(LlamadaPagina::Texto);
    l.x1 = x;
    l.y1 = y;
    l.texto = texto;
    l.fuente = fuente_;
    l.puntos = puntos_;
    l.negrita = negrita_;
    llamadas.append(l);
}

int PaginaGrabada::AnchoTexto(const QString& texto) {
    return static_cast<int>(std::lround(static_cast<double>(texto.size()) * puntos_ * dpi / 120.0));
}

void PaginaGrabada::Rectangulo(int x1, int y1, int x2, int y2) {
    LlamadaPagina l = nueva(LlamadaPagina::Rectangulo);
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    llamadas.append(l);
}

void PaginaGrabada::Elipse(int x1, int y1, int x2, int y2) {
    LlamadaPagina l = nueva(LlamadaPagina::Elipse);
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    llamadas.append(l);
}

void PaginaGrabada::DibujoEstirado(int x1, int y1, int x2, int y2, const QImage& dibujo) {
    LlamadaPagina l = nueva(LlamadaPagina::Dibujo);
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    l.dibujo = dibujo.size();
    llamadas.append(l);
}

QList<LlamadaPagina> PaginaGrabada::DeTipo(LlamadaPagina::Tipo tipo) const {
    QList<LlamadaPagina> r;
    for (const LlamadaPagina& l : llamadas)
        if (l.tipo == tipo) r.append(l);
    return r;
}

QStringList PaginaGrabada::Descripciones() const {
    QStringList r;
    for (const LlamadaPagina& l : llamadas) r.append(l.Describir());
    return r;
}

namespace {
// Used until the program installs its page: keeps only the last document.
class PaginaSinImpresora : public PaginaGrabada {
public:
    void Comenzar(const QString& titulo, bool apaisada) override {
        llamadas.clear();
        PaginaGrabada::Comenzar(titulo, apaisada);
    }
};
PaginaSinImpresora porDefecto;
PaginaImpresora* instalada = nullptr;
}  // namespace

PaginaImpresora& pagina() { return instalada ? *instalada : porDefecto; }
void instalarPagina(PaginaImpresora* p) { instalada = p; }

}  // namespace plataforma
