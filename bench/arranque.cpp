// Times the program's start-up against a bare Qt window of the same size, and
// compares their peak memory.
//
//   build/bench_arranque [carpeta-del-programa] [repeticiones]
//
// Each measure runs in a child process of its own (this same program, started
// again with "--hijo"): the real start-up in process on the data folder of
// carpeta-del-programa (default: this program's folder), with the platform layers
// the program installs except the clock, whose three pauses return at once, and
// the messages and dialogs, which are recorded (nothing may wait on the user);
// or a bare QWidget of the program's window size. Both end in the same way: the
// window is shown and events are processed until it is exposed and painted. The
// two kinds alternate, so a change in the machine's load touches both alike.
// Each child reports its times and its peak resident memory (VmHWM); the parent
// prints the medians, the two ratios and the machine's load average.
#include "core/arranque.h"
#include "core/enlace.h"
#include "core/principal.h"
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
#include <QGuiApplication>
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

// Peak resident memory of this process in kB (0 when /proc cannot be read).
long PicoMemoriaKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmHWM:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

long RssKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}
QString CargaMaquina() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(desconocida)");
    const QList<QByteArray> campos = f.readAll().split(' ');
    return QString::fromLatin1(campos.mid(0, 3).join(' '));
}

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

double Ms(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// One child: prints "total ms, from the application object ms, peak kB, messages, windows".
int Hijo(int argc, char** argv, const char* tipo, const QString& programa) {
    const auto inicio = std::chrono::steady_clock::now();
    Aplicacion aplicacion(argc, argv);
    const auto conAplicacion = std::chrono::steady_clock::now();
    int mensajes = 0, ventanasCreadas = 0;
    int codigo = 0;
    if (std::strcmp(tipo, "arranque") == 0) {
        plataforma::MensajesGrabados grabados;
        plataforma::DialogosGrabados dialogos;
        plataforma::AbridorGrabado abridor;
        plataforma::PaginaQt pagina;
        plataforma::RelojGrabado reloj;
        plataforma::instalarMensajes(&grabados);
        plataforma::instalarDialogos(&dialogos);
        plataforma::instalarAbridor(&abridor);
        plataforma::instalarPagina(&pagina);
        plataforma::instalarReloj(&reloj);
        QElapsedTimer tt; tt.start();
        if (qEnvironmentVariableIsSet("BENCH_DETALLE")) std::fprintf(stderr, "DET inicio %.1f %ld\n", tt.nsecsElapsed()/1e6, RssKb());
        QObject::connect(&ventanas(), &Ventanas::VentanaCreada, [&](QWidget* w) {
            if (qEnvironmentVariableIsSet("BENCH_DETALLE")) std::fprintf(stderr, "DET %s %.1f %ld\n", qPrintable(w->objectName()), tt.nsecsElapsed()/1e6, RssKb());
        });
        const ResultadoArranque r = Arrancar(aplicacion, programa, false);
        if (qEnvironmentVariableIsSet("BENCH_DETALLE")) std::fprintf(stderr, "DET fin %.1f %ld\n", tt.nsecsElapsed()/1e6, RssKb());
        if (r.fin == FinArranque::Preparada && ventanas().form0) {
            MostrarYEsperar(*ventanas().form0);
            if (qEnvironmentVariableIsSet("BENCH_DETALLE")) std::fprintf(stderr, "DET mostrada %.1f %ld\n", tt.nsecsElapsed()/1e6, RssKb());
        } else {
            codigo = 3;
        }
        const double total = Ms(inicio), desdeAplicacion = Ms(conAplicacion);
        mensajes = static_cast<int>(grabados.textos.size());
        ventanasCreadas = static_cast<int>(ventanas().EnOrden().size());
        std::printf("%.3f %.3f %ld %d %d\n", total, desdeAplicacion, PicoMemoriaKb(), mensajes, ventanasCreadas);
        for (const QString& m : grabados.textos) std::fprintf(stderr, "mensaje: %s\n", qPrintable(m));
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
        const double total = Ms(inicio), desdeAplicacion = Ms(conAplicacion);
        std::printf("%.3f %.3f %ld %d %d\n", total, desdeAplicacion, PicoMemoriaKb(), 0, 1);
    }
    std::fflush(stdout);
    return codigo;
}

struct Medida {
    double total = 0, desdeAplicacion = 0;
    long picoKb = 0;
    int mensajes = 0, ventanas = 0;
};

bool Lanzar(const QString& programa, const char* tipo, const QString& carpeta, Medida& m, QString& error) {
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::SeparateChannels);
    hijo.start(programa, {QStringLiteral("--hijo"), QString::fromLatin1(tipo), carpeta});
    if (!hijo.waitForFinished(120000) || hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() != 0) {
        error = QStringLiteral("%1: el proceso hijo falló (código %2): %3")
                    .arg(QString::fromLatin1(tipo))
                    .arg(hijo.exitCode())
                    .arg(QString::fromLocal8Bit(hijo.readAllStandardError()).trimmed());
        return false;
    }
    const QList<QByteArray> c = hijo.readAllStandardOutput().trimmed().split(' ');
    if (c.size() < 5) {
        error = QStringLiteral("%1: salida del hijo ilegible").arg(QString::fromLatin1(tipo));
        return false;
    }
    m.total = c[0].toDouble();
    m.desdeAplicacion = c[1].toDouble();
    m.picoKb = c[2].toLong();
    m.mensajes = c[3].toInt();
    m.ventanas = c[4].toInt();
    const QByteArray avisos = hijo.readAllStandardError().trimmed();
    if (!avisos.isEmpty()) std::fprintf(stderr, "%s: %s\n", tipo, avisos.constData());
    return true;
}

template <typename F>
double Mediana(const std::vector<Medida>& v, F campo) {
    std::vector<double> x;
    for (const Medida& m : v) x.push_back(static_cast<double>(campo(m)));
    std::sort(x.begin(), x.end());
    return x.empty() ? 0 : x[x.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && std::strcmp(argv[1], "--hijo") == 0)
        return Hijo(argc, argv, argv[2], QString::fromLocal8Bit(argv[3]));

    QCoreApplication app(argc, argv);
    const QString programa = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    const int veces = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    if (!QFileInfo(programa + QStringLiteral("/varmeta24_25/clave25")).isFile()) {
        std::fprintf(stderr, "no hay carpeta de datos en %s/varmeta24_25\n", qPrintable(programa));
        return 2;
    }

    const QString carga = CargaMaquina();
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
            if (!Lanzar(QCoreApplication::applicationFilePath(), deArranque ? "arranque" : "vacia", programa, m,
                        error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            (deArranque ? arranques : vacias).push_back(m);
        }
    }

    auto total = [](const Medida& m) { return m.total; };
    auto desde = [](const Medida& m) { return m.desdeAplicacion; };
    auto pico = [](const Medida& m) { return m.picoKb; };
    const double tA = Mediana(arranques, desde), tV = Mediana(vacias, desde);
    const double tA0 = Mediana(arranques, total), tV0 = Mediana(vacias, total);
    const double mA = Mediana(arranques, pico), mV = Mediana(vacias, pico);
    std::printf("%-28s %12s %14s %12s\n", "", "arranque", "ventana vacía", "proporción");
    std::printf("%-28s %9.1f ms %11.1f ms %11.2fx   (objetivo 1.5x)\n", "tiempo (con la aplicación)", tA, tV,
                tV > 0 ? tA / tV : 0.0);
    std::printf("%-28s %9.1f ms %11.1f ms %11.2fx\n", "tiempo (desde main)", tA0, tV0, tV0 > 0 ? tA0 / tV0 : 0.0);
    std::printf("%-28s %9.1f MB %11.1f MB %11.2fx   (objetivo 1.8x)\n", "memoria máxima (VmHWM)", mA / 1024.0,
                mV / 1024.0, mV > 0 ? mA / mV : 0.0);
    std::printf("ventanas creadas: %d, mensajes: %d\n", arranques.front().ventanas, arranques.front().mensajes);
    std::printf("carga de la máquina: %s al empezar, %s al acabar\n", qPrintable(carga), qPrintable(CargaMaquina()));
    return 0;
}
