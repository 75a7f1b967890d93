#include "comun/escritura_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace comun {
namespace {

const char* const kRelleno = "relleno-del-disco";
const char* const kVariableHijo = "VARMETA_PRUEBA_COMO_NADIE";

}  // namespace

DiscoPequeno::DiscoPequeno(const QString& carpeta, int kilobytes) : carpeta_(QDir(carpeta).absolutePath()) {
    Montar(kilobytes);
}

DiscoPequeno::DiscoPequeno(int kilobytes) {
    if (!propia_.isValid()) {
        motivo_ = QStringLiteral("cannot make a temporary folder");
        return;
    }
    carpeta_ = propia_.path();
    Montar(kilobytes);
}

void DiscoPequeno::Montar(int kilobytes) {
    QDir().mkpath(carpeta_);
    const QByteArray destino = QFile::encodeName(carpeta_);
    const QByteArray opciones = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
    if (::mount("tmpfs", destino.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opciones.constData()) != 0) {
        motivo_ = QStringLiteral("cannot mount a small tmpfs here (%1): the full-disk check needs root or "
                                 "CAP_SYS_ADMIN")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    montado_ = true;
}

DiscoPequeno::~DiscoPequeno() {
    if (montado_) ::umount2(QFile::encodeName(carpeta_).constData(), MNT_DETACH);
}

bool DiscoPequeno::Llenar() {
    if (!montado_) return false;
    QFile relleno(ruta(QString::fromLatin1(kRelleno)));
    if (!relleno.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
    // Block by block, then byte by byte, until the file system refuses.
    const QByteArray bloque(4096, 'r');
    while (relleno.write(bloque) == bloque.size()) {
    }
    while (relleno.write("r", 1) == 1) {
    }
    relleno.close();
    // A new file with a byte in it must not fit any more.
    QFile prueba(ruta(QStringLiteral("prueba-de-lleno")));
    bool lleno = true;
    if (prueba.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        lleno = prueba.write("x", 1) != 1;
        prueba.close();
        prueba.remove();
    }
    return lleno;
}

void DiscoPequeno::Vaciar() { QFile::remove(ruta(QString::fromLatin1(kRelleno))); }

QStringList DiscoPequeno::Ficheros() const {
    QStringList r = QDir(carpeta_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    r.removeAll(QString::fromLatin1(kRelleno));
    return r;
}

namespace {
void Permisos(const QString& raiz, bool soloLectura) {
    QStringList entradas{raiz};
    QDirIterator it(raiz, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) entradas << it.next();
    for (const QString& r : entradas) {
        const bool carpeta = QFileInfo(r).isDir();
        ::chmod(QFile::encodeName(r).constData(), soloLectura ? (carpeta ? 0555 : 0444) : (carpeta ? 0755 : 0644));
    }
}
}  // namespace

void ArbolSoloLectura::Bloquear(const QString& raiz) {
    raiz_ = QDir::cleanPath(raiz);
    ::chmod(QFile::encodeName(QFileInfo(raiz_).absolutePath()).constData(), 0755);
    Permisos(raiz_, true);
}

ArbolSoloLectura::~ArbolSoloLectura() {
    if (!raiz_.isEmpty()) Permisos(raiz_, false);
}

bool PermisosNoDetienen(const QString& ruta) {
    if (QFileInfo(ruta).isDir()) {
        QTemporaryFile f(ruta + QStringLiteral("/prueba-XXXXXX"));
        return f.open();
    }
    QFile f(ruta);
    return f.open(QIODevice::ReadWrite);
}

bool EsRelanzado() { return !qEnvironmentVariableIsEmpty(kVariableHijo); }
QString DatoRelanzado() { return qEnvironmentVariable(kVariableHijo); }

Relanzado RelanzarComoNadie(const QString& dato) {
    Relanzado r;
    if (::geteuid() != 0) {
        r.saltado = true;
        r.motivo = QStringLiteral("the folder stays writable for this user, and it is not root");
        return r;
    }
    const ::testing::TestInfo* caso = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString nombre = QString::fromLatin1(caso->test_suite_name()) + QLatin1Char('.') +
                           QString::fromLatin1(caso->name());
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(kVariableHijo), dato);
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    hijo.setChildProcessModifier([] {
        const gid_t nadie = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nadie) != 0 || ::setuid(nadie) != 0) ::_exit(77);
    });
    hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + nombre});
    if (!hijo.waitForStarted(10000)) {
        r.saltado = true;
        r.motivo = QStringLiteral("cannot start the child process: ") + hijo.errorString();
        return r;
    }
    const bool acabado = hijo.waitForFinished(50000);
    r.salida = QString::fromLocal8Bit(hijo.readAll());
    if (!acabado) {
        hijo.kill();
        hijo.waitForFinished(5000);
        r.salida += QStringLiteral("\n(the child did not finish in time)");
        return r;
    }
    if (hijo.exitStatus() == QProcess::NormalExit && hijo.exitCode() == 77) {
        r.saltado = true;
        r.motivo = QStringLiteral("cannot drop to the user nobody");
        return r;
    }
    if (r.salida.contains(QStringLiteral("[  SKIPPED ] ") + nombre)) {
        r.saltado = true;
        r.motivo = QStringLiteral("the check skipped itself as nobody:\n") + r.salida;
        return r;
    }
    r.bien = hijo.exitStatus() == QProcess::NormalExit && hijo.exitCode() == 0 &&
             r.salida.contains(QStringLiteral("[       OK ] ") + nombre);
    return r;
}

}  // namespace comun
