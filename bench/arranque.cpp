// Times the program's start-up against a bare Qt window of the same size, and
// compares their peak memory.
//
//   build/bench_arranque [carpeta-del-programa] [repeticiones]
//
// Each measure runs in a child process of its own (this same program, started
// again with "--hijo"), so each one pays what a real start pays (loading the
// libraries, the fonts, the plugins) and its peak memory is its own:
//   - "arranque": the real start-up in process on the data folder of
//     carpeta-del-programa (default: this program's folder), with the platform
//     layers the program installs, except that the clock's three pauses return
//     at once and the messages and dialogs are recorded (nothing may wait on the
//     user); then the main window is shown as the event loop would show it;
//   - "vacia": a bare QWidget of the program's window size.
// Both end alike: the window is shown and events are processed until it is
// exposed and painted. The two kinds alternate, so a change in the machine's load
// touches both alike. Each child reports its times and its peak resident memory
// (VmHWM); the parent prints the medians, the ratios and the machine's load.
#include "app/arranque.h"
#include "core/ventanas.h"
#include "platform/abrir.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/mensajes.h"
#include "platform/pagina.h"
#include "platform/pagina_qt.h"
#include "platform/reloj.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kAnchoVentana = 1330;  // the program's window size
constexpr int kAltoVentana = 750;

using Reloj = std::chrono::steady_clock;

// Peak resident memory of this process in kB (0 when /proc cannot be read).
long PicoMemoriaKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmHWM:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

QString CargaMaquina() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(desconocida)");
    return QString::fromLatin1(f.readAll().split(' ').mid(0, 3).join(' '));
}

long long Ahora() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Reloj::now().time_since_epoch()).count();
}

double MsDesde(long long ns) { return static_cast<double>(Ahora() - ns) / 1e6; }

// Shows a window and processes events until the window system has it on screen
// and it has painted: what both kinds of child do last.
void MostrarYEsperar(QWidget& ventana) {
    ventana.show();
    QElapsedTimer espera;
    espera.start();
    while ((!ventana.windowHandle() || !ventana.windowHandle()->isExposed()) && espera.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    ventana.repaint();
}

// What a child prints on one line.
struct Medida {
    double desdeLanzamiento = 0;  // from the moment the parent started the process
    double desdeMain = 0;
    double desdeAplicacion = 0;   // from the application object made
    long picoKb = 0;
    int mensajes = 0;
    int ventanas = 0;
};

int Hijo(int argc, char** argv, const char* tipo, const QString& programa, long long lanzado) {
    const long long enMain = Ahora();
    Aplicacion aplicacion(argc, argv);
    const long long conAplicacion = Ahora();
    Medida m;
    int codigo = 0;
    auto tomar = [&] {
        m.desdeLanzamiento = MsDesde(lanzado);
        m.desdeMain = MsDesde(enMain);
        m.desdeAplicacion = MsDesde(conAplicacion);
        m.picoKb = PicoMemoriaKb();
    };
    if (std::strcmp(tipo, "arranque") == 0) {
        // The layers app/main.cpp installs, but for the clock and the user's answers.
        plataforma::MensajesGrabados mensajes;
        plataforma::DialogosGrabados dialogos;
        plataforma::AbridorGrabado abridor;
        plataforma::PaginaQt pagina;
        plataforma::RelojGrabado reloj;
        plataforma::instalarMensajes(&mensajes);
        plataforma::instalarDialogos(&dialogos);
        plataforma::instalarAbridor(&abridor);
        plataforma::instalarPagina(&pagina);
        plataforma::instalarReloj(&reloj);
        const ResultadoArranque r = Arrancar(aplicacion, programa, false);
        QWidget* principal = ventanas().Ventana(IdVentana::Principal);
        if (r.fin == FinArranque::Preparada && principal)
            MostrarYEsperar(*principal);
        else
            codigo = 3;
        tomar();
        m.mensajes = static_cast<int>(mensajes.textos.size());
        m.ventanas = static_cast<int>(ventanas().EnOrden().size());
        for (const QString& t : mensajes.textos) std::fprintf(stderr, "mensaje: %s\n", qPrintable(t));
        CerrarPrograma();
        plataforma::instalarReloj(nullptr);
        plataforma::instalarPagina(nullptr);
        plataforma::instalarAbridor(nullptr);
        plataforma::instalarDialogos(nullptr);
        plataforma::instalarMensajes(nullptr);
    } else {
        QWidget ventana;
        ventana.resize(kAnchoVentana, kAltoVentana);
        MostrarYEsperar(ventana);
        tomar();
        m.ventanas = 1;
    }
    std::printf("%.3f %.3f %.3f %ld %d %d\n", m.desdeLanzamiento, m.desdeMain, m.desdeAplicacion, m.picoKb,
                m.mensajes, m.ventanas);
    std::fflush(stdout);
    return codigo;
}

bool Lanzar(const char* tipo, const QString& carpeta, Medida& m, QString& error) {
    QProcess hijo;
    const QString nombre = QString::fromLatin1(tipo);
    hijo.setProgram(QCoreApplication::applicationFilePath());
    hijo.setArguments({QStringLiteral("--hijo"), nombre, carpeta, QString::number(Ahora())});
    hijo.start();
    const bool acabado = hijo.waitForFinished(120000);
    const QByteArray salida = hijo.readAllStandardOutput();
    // Only the program's own messages: Qt's notes on the environment are noise here.
    for (const QByteArray& linea : hijo.readAllStandardError().split('\n'))
        if (linea.startsWith("mensaje: ")) std::fprintf(stderr, "%s: %s\n", tipo, linea.constData());
    if (!acabado || hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() != 0) {
        error = QStringLiteral("%1: el proceso hijo falló (código %2)").arg(nombre).arg(hijo.exitCode());
        return false;
    }
    const QList<QByteArray> c = salida.trimmed().split(' ');
    if (c.size() < 6) {
        error = QStringLiteral("%1: salida del hijo ilegible: %2").arg(nombre, QString::fromLatin1(salida));
        return false;
    }
    m.desdeLanzamiento = c[0].toDouble();
    m.desdeMain = c[1].toDouble();
    m.desdeAplicacion = c[2].toDouble();
    m.picoKb = c[3].toLong();
    m.mensajes = c[4].toInt();
    m.ventanas = c[5].toInt();
    return true;
}

template <typename F>
double Mediana(const std::vector<Medida>& v, F campo) {
    std::vector<double> x;
    for (const Medida& m : v) x.push_back(static_cast<double>(campo(m)));
    std::sort(x.begin(), x.end());
    return x.empty() ? 0 : x[x.size() / 2];
}

// A text padded to a width in characters (printf pads bytes, and the labels have accents).
QByteArray Columna(const char* texto, int ancho, bool derecha = false) {
    const QString t = QString::fromUtf8(texto);
    return (derecha ? t.rightJustified(ancho) : t.leftJustified(ancho)).toUtf8();
}

void Fila(const char* nombre, double a, double v, const char* unidad, const char* objetivo) {
    std::printf("%s %9.1f %s %11.1f %s %10.2fx%s\n", Columna(nombre, 34).constData(), a, unidad, v, unidad,
                v > 0 ? a / v : 0.0, objetivo);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 5 && std::strcmp(argv[1], "--hijo") == 0)
        return Hijo(argc, argv, argv[2], QString::fromLocal8Bit(argv[3]), std::atoll(argv[4]));

    QCoreApplication app(argc, argv);
    const QString programa = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    const int veces = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    if (!QFileInfo(programa + QStringLiteral("/varmeta24_25/clave25")).isFile()) {
        std::fprintf(stderr, "no hay carpeta de datos en %s/varmeta24_25\n", qPrintable(programa));
        return 2;
    }

    const QString cargaAntes = CargaMaquina();
    std::printf("Arranque hasta la ventana principal mostrada, frente a una ventana Qt vacía de %dx%d\n",
                kAnchoVentana, kAltoVentana);
    std::printf("(%d veces cada uno, alternados, cada vez en un proceso propio; plataforma %s)\n", veces,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "por defecto" : qgetenv("QT_QPA_PLATFORM").constData());
    std::vector<Medida> arranques, vacias;
    for (int i = 0; i < veces; ++i) {
        for (int k = 0; k < 2; ++k) {
            const bool deArranque = (i + k) % 2 == 0;
            Medida m;
            QString error;
            if (!Lanzar(deArranque ? "arranque" : "vacia", programa, m, error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            (deArranque ? arranques : vacias).push_back(m);
        }
    }

    auto lanzamiento = [](const Medida& m) { return m.desdeLanzamiento; };
    auto desdeMain = [](const Medida& m) { return m.desdeMain; };
    auto aplicacion = [](const Medida& m) { return m.desdeAplicacion; };
    auto pico = [](const Medida& m) { return static_cast<double>(m.picoKb) / 1024.0; };
    std::printf("%s %s %s %s\n", Columna("medianas", 34).constData(), Columna("arranque", 12, true).constData(),
                Columna("ventana vacía", 14, true).constData(), Columna("proporción", 11, true).constData());
    Fila("tiempo desde el lanzamiento", Mediana(arranques, lanzamiento), Mediana(vacias, lanzamiento), "ms",
         "   (objetivo 1.5x)");
    Fila("tiempo desde main", Mediana(arranques, desdeMain), Mediana(vacias, desdeMain), "ms", "");
    Fila("tiempo tras crear la aplicación", Mediana(arranques, aplicacion), Mediana(vacias, aplicacion), "ms", "");
    Fila("memoria máxima (VmHWM)", Mediana(arranques, pico), Mediana(vacias, pico), "MB", "   (objetivo 1.8x)");
    std::printf("ventanas creadas: %d (la bienvenida y las diecisiete), mensajes: %d\n",
                arranques.front().ventanas, arranques.front().mensajes);
    std::printf("carga media de la máquina (1, 5, 15 min): %s al empezar, %s al acabar\n", qPrintable(cargaAntes),
                qPrintable(CargaMaquina()));
    return 0;
}
