#include "core/arranque.h"

#include "core/asistente.h"
#include "core/aviso.h"
#include "core/bienvenidaU.h"
#include "core/enlace.h"
#include "core/principal.h"
#include "core/ventanas.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "guidance/formconsejo.h"
#include "guidance/formlomce.h"
#include "guidance/itinerarios.h"
#include "guidance/profeU.h"
#include "platform/aplicacion.h"
#include "platform/mensajes.h"
#include "platform/reloj.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <exception>
#include <memory>

namespace {

constexpr int kPausa = 1000;

std::unique_ptr<Enlace> g_enlace;

// Creates one window, notes it in its registry slot and in the order of creation.
template <typename T>
void Crear(T*& ranura) {
    ranura = new T();
    ventanas().Registrar(ranura);
}

int AltoPantalla() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->geometry().height() : 0;
}

}  // namespace

void CerrarPrograma() {
    ventanas().Destruir();
    if (g_enlace) {
        if (Enlace::hayActual() && &Enlace::actual() == g_enlace.get()) Enlace::establecer(nullptr);
        g_enlace.reset();
    }
}

ResultadoArranque Arrancar(QApplication& aplicacion, const QString& carpetaPrograma, bool ejecutarBucle) {
    (void)aplicacion;  // it must exist: pictures, fonts and the screen need it
    CerrarPrograma();
    Aplicacion::ReiniciarTerminacion();

    // 1. The shared data, before any window.
    g_enlace = std::make_unique<Enlace>();
    Enlace& e = *g_enlace;
    Enlace::establecer(&e);
    try {
        e.Inicializar(carpetaPrograma, AltoPantalla());
    } catch (const std::exception& ex) {
        plataforma::mensajes().Mostrar(QStringLiteral("Error: ") + QString::fromLocal8Bit(ex.what()));
        e.ErrorArranque = true;
    }

    // 2. Without them the program ends here: no splash, no window.
    if (e.ErrorArranque) {
        Aplicacion::Terminar();
        return {FinArranque::DatosIncompletos, 1};
    }

    // 3. The splash, painted now: no event loop runs while the windows are created.
    Ventanas& v = ventanas();
    Crear(v.Bienvenida);
    TBienvenida& bienvenida = *v.Bienvenida;
    bienvenida.MostrarYPintar();

    // 4. Every window, in this order: later windows read what earlier ones loaded.
    Crear(v.form0);
    bienvenida.PonerProgreso(10);
    plataforma::Pausa(kPausa);

    Crear(v.Form6);
    Crear(v.Estadisticas);
    Crear(v.FormEstGra);
    Crear(v.Form7);
    bienvenida.PonerProgreso(20);

    Crear(v.Form1);
    Crear(v.Form8);
    bienvenida.PonerProgreso(30);

    Crear(v.FormCon);
    Crear(v.Form2);
    bienvenida.PonerProgreso(40);

    Crear(v.Form5);
    bienvenida.PonerProgreso(50);

    Crear(v.Form3);
    bienvenida.PonerProgreso(60);

    Crear(v.Form4);
    plataforma::Pausa(kPausa);
    bienvenida.PonerProgreso(70);

    Crear(v.FIniPro);
    bienvenida.PonerProgreso(80);

    Crear(v.Certifica);
    bienvenida.PonerProgreso(90);

    Crear(v.profe);
    bienvenida.PonerProgreso(100);

    Crear(v.FormCat);
    Crear(v.Flomce);
    plataforma::Pausa(kPausa);

    // 5. The event loop: a program told to terminate ends at once.
    if (Aplicacion::Terminada()) return {FinArranque::Terminada, 1};
    if (!ejecutarBucle) return {FinArranque::Preparada, 0};
    v.form0->show();  // its show handler closes the splash
    const int codigo = Aplicacion::Ejecutar();
    return {FinArranque::BucleTerminado, codigo};
}
