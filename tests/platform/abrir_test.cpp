// Opening web addresses and local documents: only http/https with a host and PDF
// documents inside the data folder's "pdf" tree reach the opener.
#include "platform/abrir.h"
#include "platform/abrir_qt.h"
#include "platform/mensajes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PruebaAbrir : public ::testing::Test {
protected:
    void SetUp() override { plataforma::instalarAbridor(&abridor); }
    void TearDown() override { plataforma::instalarAbridor(nullptr); }
    plataforma::AbridorGrabado abridor;
};

TEST_F(PruebaAbrir, SoloDireccionesWebValidas) {
    struct Caso {
        const char* texto;
        bool abre;
    };
    const QList<Caso> casos = {
        {"http://www.educacion.gob.es/", true},
        {"https://www.todofp.es/que-estudiar/certificados-profesionalidad.html", true},
        {"http://www.universidad.example/grados?rama=2&curso=2024", true},
        {"HTTPS://MAYUSCULAS.EXAMPLE/", true},
        {"  https://con-blancos.example/  ", true},
        {"ftp://ficheros.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:orientacion@centro.example", false},
        {"www.sin-esquema.example", false},
        {"http://", false},
        {"https:///sin-servidor", false},
        {"http://con espacio.example/", false},
        {"", false},
        {"; rm -rf /", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        abridor.abiertas.clear();
        EXPECT_EQ(plataforma::AbrirDireccion(QString::fromLatin1(c.texto)), c.abre);
        EXPECT_EQ(abridor.abiertas.size(), c.abre ? 1 : 0);
        if (c.abre) EXPECT_EQ(abridor.abiertas[0], QUrl(QString::fromLatin1(c.texto).trimmed()));
    }
}

TEST_F(PruebaAbrir, LaUrlLlegaTalCualYElResultadoEsElDelAbridor) {
    const QUrl u(QStringLiteral("https://www.example.org/materiales/est/Becas.pdf"));
    EXPECT_TRUE(plataforma::AbrirDireccion(u));
    abridor.resultado = false;  // the desktop could not open it
    EXPECT_FALSE(plataforma::AbrirDireccion(u));
    EXPECT_EQ(abridor.abiertas, (QList<QUrl>{u, u}));
    EXPECT_FALSE(plataforma::AbrirDireccion(QUrl()));
    EXPECT_EQ(abridor.abiertas.size(), 2);
}

// A data folder with its "pdf" tree, and files around it that must never reach
// the desktop's opener.
class PruebaDocumentos : public PruebaAbrir {
protected:
    void SetUp() override {
        PruebaAbrir::SetUp();
        plataforma::instalarMensajes(&mensajes);
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Ruta("datos/pdf/est")));
        Poner("datos/pdf/est/Becas.pdf", "%PDF-1.4\n%...\n");
        Poner("datos/pdf/GUIA.PDF", "%PDF-1.7\n");
        Poner("datos/pdf/est/falso.pdf", "#!/bin/sh\necho hola\n");
        Poner("datos/pdf/est/lanzar.desktop", "[Desktop Entry]\nExec=sh -c 'echo hola'\n");
        Poner("datos/pdf/est/guion.sh", "#!/bin/sh\necho hola\n");
        Poner("datos/pdf/est/Mayus.Pdf", "%PDF-1.4\n");
        Poner("datos/pdf/est/vacio.pdf", "");
        Poner("datos/clave25", "registro");
        Poner("fuera/Otro.pdf", "%PDF-1.4\n");
        Poner("datos/pdf2/Vecino.pdf", "%PDF-1.4\n");  // a folder whose name begins like the tree's
        ASSERT_TRUE(QDir().mkpath(Ruta("datos/pdf/est/carpeta.pdf")));
        ASSERT_TRUE(QFile::link(Ruta("fuera/Otro.pdf"), Ruta("datos/pdf/est/enlace.pdf")));
        ASSERT_TRUE(QFile::link(Ruta("datos/pdf/est/Becas.pdf"), Ruta("datos/pdf/Atajo.pdf")));
        ASSERT_TRUE(QFile::link(Ruta("datos/pdf/est/guion.sh"), Ruta("datos/pdf/est/disfraz.pdf")));
    }
    void TearDown() override {
        plataforma::instalarMensajes(nullptr);
        PruebaAbrir::TearDown();
    }
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
    void Poner(const QString& nombre, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(Ruta(nombre)).absolutePath());
        QFile f(Ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString Arbol() const { return Ruta("datos/pdf"); }

    QTemporaryDir dir;
    plataforma::MensajesGrabados mensajes;
};

TEST_F(PruebaDocumentos, SoloPdfDentroDelArbol) {
    struct Caso {
        const char* ruta;         // relative to the temporary folder
        const char* abre;         // the file opened (canonical), or nullptr for a refusal
        const char* motivo;       // the reason of a refusal
    };
    const Caso casos[] = {
        {"datos/pdf/est/Becas.pdf", "datos/pdf/est/Becas.pdf", nullptr},
        {"datos/pdf/GUIA.PDF", "datos/pdf/GUIA.PDF", nullptr},
        {"datos/pdf/../pdf/est/./Becas.pdf", "datos/pdf/est/Becas.pdf", nullptr},  // ".." that stays inside
        {"datos/pdf/Atajo.pdf", "datos/pdf/est/Becas.pdf", nullptr},               // a link inside the tree
        {"fuera/Otro.pdf", nullptr, "está fuera de la carpeta de documentos"},
        {"datos/pdf/../../fuera/Otro.pdf", nullptr, "está fuera de la carpeta de documentos"},
        {"datos/pdf/est/enlace.pdf", nullptr, "está fuera de la carpeta de documentos"},  // a link out
        {"datos/pdf2/Vecino.pdf", nullptr, "está fuera de la carpeta de documentos"},
        {"datos/clave25", nullptr, "está fuera de la carpeta de documentos"},
        {"datos/pdf/est/lanzar.desktop", nullptr, "no es un documento PDF"},
        {"datos/pdf/est/guion.sh", nullptr, "no es un documento PDF"},
        {"datos/pdf/est/disfraz.pdf", nullptr, "no es un documento PDF"},  // a link to the script
        {"datos/pdf/est/falso.pdf", nullptr, "no es un documento PDF"},    // not a PDF inside
        {"datos/pdf/est/vacio.pdf", nullptr, "no es un documento PDF"},
        {"datos/pdf/est/Mayus.Pdf", nullptr, "no es un documento PDF"},
        {"datos/pdf/est/carpeta.pdf", nullptr, "no es un fichero"},
        {"datos/pdf/est/NoEsta.pdf", nullptr, "no existe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        abridor.abiertas.clear();
        mensajes.textos.clear();
        const QString ruta = Ruta(QString::fromLatin1(c.ruta));
        EXPECT_EQ(plataforma::AbrirDocumento(ruta, Arbol()), c.abre != nullptr);
        if (c.abre) {
            ASSERT_EQ(abridor.abiertas.size(), 1);
            EXPECT_EQ(abridor.abiertas[0],
                      QUrl::fromLocalFile(QFileInfo(Ruta(QString::fromLatin1(c.abre))).canonicalFilePath()));
            EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(" | ").toStdString();
        } else {
            EXPECT_TRUE(abridor.abiertas.isEmpty());
            EXPECT_EQ(mensajes.textos, QStringList{QStringLiteral("No se puede abrir el documento ") + ruta +
                                                   QStringLiteral(": ") + QString::fromUtf8(c.motivo)});
        }
    }
}

TEST_F(PruebaDocumentos, SinArbolNadaSeAbreYElResultadoEsElDelAbridor) {
    const QString becas = Ruta("datos/pdf/est/Becas.pdf");
    EXPECT_FALSE(plataforma::AbrirDocumento(becas, Ruta("datos/no_hay")));
    EXPECT_FALSE(plataforma::AbrirDocumento(becas, QString()));
    EXPECT_FALSE(plataforma::AbrirDocumento(QString(), Arbol()));
    EXPECT_TRUE(abridor.abiertas.isEmpty());
    EXPECT_EQ(mensajes.textos.size(), 3);
    EXPECT_TRUE(mensajes.textos[0].endsWith(QStringLiteral("no existe la carpeta de documentos")));
    EXPECT_TRUE(mensajes.textos[2].endsWith(QStringLiteral("no se ha indicado ningún documento")));
    // The tree given with its trailing separator, or as a link to it, is the same tree.
    EXPECT_TRUE(plataforma::AbrirDocumento(becas, Arbol() + QLatin1Char('/')));
    ASSERT_TRUE(QFile::link(Arbol(), Ruta("atajo-al-arbol")));
    EXPECT_TRUE(plataforma::AbrirDocumento(becas, Ruta("atajo-al-arbol")));
    // The desktop could not open it.
    abridor.resultado = false;
    EXPECT_FALSE(plataforma::AbrirDocumento(becas, Arbol()));
    EXPECT_EQ(abridor.abiertas.size(), 3);
}

TEST_F(PruebaDocumentos, UnaRutaRelativaSeAbrePorSuRutaCompleta) {
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Ruta("datos")));
    const bool abierto = plataforma::AbrirDocumento(QStringLiteral("pdf/est/Becas.pdf"), QStringLiteral("pdf"));
    const bool fuera = plataforma::AbrirDocumento(QStringLiteral("../fuera/Otro.pdf"), QStringLiteral("pdf"));
    QDir::setCurrent(anterior);
    EXPECT_TRUE(abierto);
    EXPECT_FALSE(fuera);
    ASSERT_EQ(abridor.abiertas.size(), 1);
    EXPECT_TRUE(QFileInfo(abridor.abiertas[0].toLocalFile()).isAbsolute());
    EXPECT_EQ(abridor.abiertas[0].toLocalFile(), QFileInfo(Ruta("datos/pdf/est/Becas.pdf")).canonicalFilePath());
}

TEST(Abrir, SinAbridorInstaladoNadaSeAbre) {
    plataforma::instalarAbridor(nullptr);
    EXPECT_FALSE(plataforma::AbrirDireccion(QStringLiteral("https://www.example.org/")));
}

TEST(Abrir, ElDeQtRechazaLoQueNoEsWebNiPdf) {
    // Only refusals are tried here: a valid target would open the desktop's browser.
    plataforma::AbridorQt qt;
    EXPECT_FALSE(qt.Abrir(QUrl(QStringLiteral("ftp://ficheros.example/"))));
    EXPECT_FALSE(qt.Abrir(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(qt.Abrir(QUrl::fromLocalFile(QStringLiteral("/no/existe/documento.pdf"))));
    // An existing local file that is not a PDF document.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile guion(dir.filePath(QStringLiteral("guion.pdf")));
    ASSERT_TRUE(guion.open(QIODevice::WriteOnly));
    guion.write("#!/bin/sh\n");
    guion.close();
    EXPECT_FALSE(qt.Abrir(QUrl::fromLocalFile(guion.fileName())));
    EXPECT_FALSE(qt.Abrir(QUrl()));
}

}  // namespace
