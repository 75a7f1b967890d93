#include "core/ventanas.h"

#include "core/aviso.h"
#include "core/enlace.h"
#include "platform/mensajes.h"

#include <QWidget>

#include <exception>

namespace {

constexpr const char* kNombres[kNumIdsVentana] = {
    "Bienvenida", "form0", "Form6", "Estadisticas", "FormEstGra", "Form7", "Form1",   "Form8",     "FormCon",
    "Form2",      "Form5", "Form3", "Form4",        "FIniPro",    "Certifica", "profe", "FormCat", "Flomce",
};

}  // namespace

QString NombreVentana(IdVentana id) {
    const int i = static_cast<int>(id);
    return i >= 0 && i < kNumIdsVentana ? QString::fromLatin1(kNombres[i]) : QString();
}

void EntradaSinRegistrar(const char* nombre) {
    plataforma::mensajes().Mostrar(QStringLiteral("Esta parte del programa no está disponible todavía (") +
                                   QString::fromLatin1(nombre) + QStringLiteral(")"));
}

void EntradasVentanas::OlvidarTodas() {
    PrepararMenuGrados.Olvidar();
    RequisitosGrado.Olvidar();
    MostrarCorte.Olvidar();
    MostrarPonderacion.Olvidar();
    MostrarMapaEstrellas.Olvidar();
    OcultarMapaEstrellas.Olvidar();
    RegionMapaEstrellas.Olvidar();
    EmpezarProfesiones.Olvidar();
    PrepararItinerarios.Olvidar();
    PrepararSuperior.Olvidar();
    MostrarMenuSuperior.Olvidar();
    MostrarCuestionarioItinerarios.Olvidar();
    PrepararMedio.Olvidar();
    PrepararBasico.Olvidar();
    CuestionarioMedio.Olvidar();
    EstadisticaTitulos.Olvidar();
    EstadisticaFamilias.Olvidar();
    EstadisticaComparacion.Olvidar();
}

void Ventanas::Registrar(IdVentana id, QWidget* ventana) {
    if (!ventana) return;
    QWidget*& ranura = ventanas_[static_cast<std::size_t>(id)];
    if (!ranura) ranura = ventana;
    orden_.append(ventana);
    emit VentanaCreada(ventana);
}

QString Ventanas::FalloCreacion(IdVentana id) const { return FalloCreacion(Ventana(id)); }

QString Ventanas::FalloCreacion(const QWidget* ventana) const { return ventana ? fallos_.value(ventana) : QString(); }

void Ventanas::AnotarFallo(const QWidget* ventana, const QString& motivo) {
    if (!ventana || fallos_.contains(ventana)) return;
    fallos_.insert(ventana, motivo);
    // A window destroyed takes its note with it: another one made later at the
    // same address starts clean.
    connect(ventana, &QObject::destroyed, this, [this, ventana] { fallos_.remove(ventana); });
}

TForm4* Ventanas::Aviso() const { return Ventana<TForm4>(IdVentana::Aviso); }

bool Ventanas::Mostrar(IdVentana id) {
    QWidget* w = Ventana(id);
    if (!w) {
        plataforma::mensajes().Mostrar(QStringLiteral("La ventana ") + NombreVentana(id) +
                                       QStringLiteral(" no existe"));
        return false;
    }
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

void Ventanas::Ocultar(IdVentana id) {
    if (QWidget* w = Ventana(id)) w->hide();
}

IdVentana Ventanas::Menu() const {
    return Enlace::hayActual() && Enlace::actual().ModoAsistente ? IdVentana::Asistente : IdVentana::Principal;
}

bool Ventanas::VolverAlMenu() { return Mostrar(Menu()); }

void Ventanas::Destruir() {
    const QList<QWidget*> todas = orden_;
    orden_.clear();
    ventanas_.fill(nullptr);
    fallos_.clear();
    entradas.OlvidarTodas();
    for (auto i = todas.size(); i > 0; --i) delete todas[i - 1];
}

Ventanas& ventanas() {
    static Ventanas registro;
    return registro;
}

void CreacionProtegida(const QWidget& ventana, const std::function<void()>& paso) {
    QString motivo;
    try {
        paso();
        return;
    } catch (const std::exception& e) {
        motivo = QString::fromLocal8Bit(e.what());
    } catch (...) {
        motivo = QStringLiteral("error desconocido");
    }
    const QString texto = QStringLiteral("Error al crear la ventana ") + ventana.objectName() + QStringLiteral(": ") + motivo;
    plataforma::mensajes().Mostrar(texto);
    ventanas().AnotarFallo(&ventana, texto);
    if (Enlace::hayActual()) Enlace::actual().ErrorArranque = true;
}
