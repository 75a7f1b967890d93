// The places where a write must fail, for the tests of every file the program
// writes: a tiny file system that is full, and a folder the user may not write.
//
// DiscoPequeno mounts a tmpfs of a few kilobytes over a folder (the tests run as
// root in CI; where mounting is not allowed it says why, for GTEST_SKIP) and can
// fill it to the last block. It is unmounted when the object goes.
//
// Permissions do not stop root, so a read-only check re-runs its own test case as
// the user "nobody" in a child process of the same test program:
//
//   TEST(X, ReadOnly) {
//       comun::ArbolSoloLectura bloqueo;
//       QString carpeta;
//       if (comun::EsRelanzado()) {
//           carpeta = comun::DatoRelanzado();           // in the child
//       } else {
//           ... make the folder, bloqueo.Bloquear(carpeta) ...
//           // root: the checks run as nobody in a child, and this case ends here
//           COMO_NADIE_SI_NO_DETIENEN(carpeta, carpeta);
//       }
//       ... the checks, on `carpeta` ...
//   }
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace comun {

class DiscoPequeno {
public:
    // Mounts a tmpfs of `kilobytes` over `carpeta` (made when missing).
    explicit DiscoPequeno(const QString& carpeta, int kilobytes = 16);
    // Mounts it over a fresh temporary folder.
    explicit DiscoPequeno(int kilobytes = 16);
    ~DiscoPequeno();
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool montado() const { return montado_; }
    QString motivo() const { return motivo_; }  // why it is not mounted
    QString carpeta() const { return carpeta_; }
    QString ruta(const QString& nombre) const { return carpeta_ + QLatin1Char('/') + nombre; }

    // Writes a filler file until the file system has no block left; true when
    // it is full. Files written before stay as they are.
    bool Llenar();
    // Removes the filler: there is room again.
    void Vaciar();
    // The files on the disk but the filler, sorted.
    QStringList Ficheros() const;

private:
    void Montar(int kilobytes);

    QTemporaryDir propia_;
    QString carpeta_;
    bool montado_ = false;
    QString motivo_;
};

// Makes a tree read-only (folders 0555, files 0444) while the object lives, and
// gives write access back (0755, 0644) when it goes; the folder above the tree is
// opened for reading (0755) so that another user reaches it.
class ArbolSoloLectura {
public:
    ArbolSoloLectura() = default;
    explicit ArbolSoloLectura(const QString& raiz) { Bloquear(raiz); }
    ~ArbolSoloLectura();
    ArbolSoloLectura(const ArbolSoloLectura&) = delete;
    ArbolSoloLectura& operator=(const ArbolSoloLectura&) = delete;
    void Bloquear(const QString& raiz);

private:
    QString raiz_;
};

// True when this user can still write the file or create one in the folder
// (root, whom permissions do not stop).
bool PermisosNoDetienen(const QString& ruta);

// True in the child that RelanzarComoNadie started; the text it was given.
bool EsRelanzado();
QString DatoRelanzado();

struct Relanzado {
    bool saltado = false;  // the child could not run as nobody: motivo says why
    QString motivo;
    bool bien = false;     // the test case passed in the child
    QString salida;        // the child's output, for the failure message
};

// Runs the current test case again in a child process of this test program as the
// user "nobody", with `dato` for DatoRelanzado().
Relanzado RelanzarComoNadie(const QString& dato);

}  // namespace comun

// When permissions do not stop this user at `ruta`, runs the current test case as
// nobody with `dato` and ends the case with the child's outcome (or its skip).
#define COMO_NADIE_SI_NO_DETIENEN(ruta, dato)                                  \
    do {                                                                       \
        if (comun::PermisosNoDetienen(ruta)) {                                 \
            const comun::Relanzado relanzado_ = comun::RelanzarComoNadie(dato); \
            if (relanzado_.saltado) GTEST_SKIP() << relanzado_.motivo.toStdString(); \
            EXPECT_TRUE(relanzado_.bien) << relanzado_.salida.toStdString();   \
            return;                                                            \
        }                                                                      \
    } while (false)
