// Opening web addresses and local documents: only http/https with a host and
// existing local files reach the opener.
#include "platform/abrir.h"
#include "platform/abrir_qt.h"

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

TEST_F(PruebaAbrir, SoloDocumentosLocalesQueExisten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString doc = dir.filePath(QStringLiteral("Becas.pdf"));
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    f.close();
    QDir(dir.path()).mkdir(QStringLiteral("est"));

    EXPECT_TRUE(plataforma::AbrirDocumento(doc));
    ASSERT_EQ(abridor.abiertas.size(), 1);
    EXPECT_EQ(abridor.abiertas[0], QUrl::fromLocalFile(doc));
    EXPECT_TRUE(abridor.abiertas[0].isLocalFile());

    EXPECT_FALSE(plataforma::AbrirDocumento(dir.filePath(QStringLiteral("NoEsta.pdf"))));
    EXPECT_FALSE(plataforma::AbrirDocumento(dir.filePath(QStringLiteral("est"))));  // a folder
    EXPECT_FALSE(plataforma::AbrirDocumento(QString()));
    EXPECT_EQ(abridor.abiertas.size(), 1);

    abridor.resultado = false;
    EXPECT_FALSE(plataforma::AbrirDocumento(doc));
    EXPECT_EQ(abridor.abiertas.size(), 2);
}

TEST_F(PruebaAbrir, UnDocumentoConRutaRelativaSeAbreConSuRutaCompleta) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QFile f(QStringLiteral("relativo.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(plataforma::AbrirDocumento(QStringLiteral("relativo.pdf")));
    QDir::setCurrent(anterior);
    ASSERT_EQ(abridor.abiertas.size(), 1);
    EXPECT_EQ(QFileInfo(abridor.abiertas[0].toLocalFile()).canonicalFilePath(),
              QFileInfo(dir.filePath(QStringLiteral("relativo.pdf"))).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(abridor.abiertas[0].toLocalFile()).isAbsolute());
}

TEST(Abrir, SinAbridorInstaladoNadaSeAbre) {
    plataforma::instalarAbridor(nullptr);
    EXPECT_FALSE(plataforma::AbrirDireccion(QStringLiteral("https://www.example.org/")));
}

TEST(Abrir, ElDeQtRechazaLoQueNoEsWebNiFicheroLocal) {
    // Only refusals are tried here: a valid target would open the desktop's browser.
    plataforma::AbridorQt qt;
    EXPECT_FALSE(qt.Abrir(QUrl(QStringLiteral("ftp://ficheros.example/"))));
    EXPECT_FALSE(qt.Abrir(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(qt.Abrir(QUrl::fromLocalFile(QStringLiteral("/no/existe/documento.pdf"))));
    EXPECT_FALSE(qt.Abrir(QUrl()));
}

}  // namespace
