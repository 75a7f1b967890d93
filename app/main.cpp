// The program: installs the Qt platform layers, makes the application object and
// runs the start-up on the folder of the executable.
#include "app/arranque.h"
#include "platform/abrir.h"
#include "platform/abrir_qt.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/dialogos_qt.h"
#include "platform/mensajes.h"
#include "platform/mensajes_qt.h"
#include "platform/pagina.h"
#include "platform/pagina_qt.h"
#include "platform/reloj.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// True when Qt can open a window: a display, or a platform chosen by hand.
bool HayPantalla(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    if (!HayPantalla(argc, argv)) {
        const char* programa = argc > 0 && argv[0] ? argv[0] : "varmeta";
        std::fprintf(stderr,
                     "varmeta: no hay pantalla (ni DISPLAY ni WAYLAND_DISPLAY están definidas).\n"
                     "Ejecútelo desde un escritorio gráfico o, sin pantalla, con un servidor X virtual:\n"
                     "    xvfb-run -a %s\n",
                     programa);
        return 2;
    }

    Aplicacion aplicacion(argc, argv);

    plataforma::MensajesQt mensajes;
    plataforma::DialogosQt dialogos;
    plataforma::AbridorQt abridor;
    plataforma::PaginaQt pagina;
    plataforma::RelojQt reloj;
    plataforma::instalarMensajes(&mensajes);
    plataforma::instalarDialogos(&dialogos);
    plataforma::instalarAbridor(&abridor);
    plataforma::instalarPagina(&pagina);
    plataforma::instalarReloj(&reloj);

    const ResultadoArranque resultado = Arrancar(aplicacion, QCoreApplication::applicationDirPath(), true);
    CerrarPrograma();

    plataforma::instalarReloj(nullptr);
    plataforma::instalarPagina(nullptr);
    plataforma::instalarAbridor(nullptr);
    plataforma::instalarDialogos(nullptr);
    plataforma::instalarMensajes(nullptr);
    return resultado.codigoSalida;
}
