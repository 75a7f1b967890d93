// The specialisation courses of the generated sample folder: every language
// folder has the file, it reads and splits without a fault, every course names a
// professional family of "familias" and an address the program will open.
#include "core/enlace.h"
#include "core/principal_datos.h"
#include "platform/abrir.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString Muestra(const QString& nombre) { return QStringLiteral(VARMETA_MUESTRA "/") + nombre; }

TEST(CursosMuestra, CadaIdiomaTieneCursosBienFormados) {
    for (const char* idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
        SCOPED_TRACE(idioma);
        const QString ruta = Muestra(QString::fromLatin1(idioma) + QStringLiteral("cursespe"));
        LineasCursosEspe lineas;
        CursosEspe cursos;
        QString error;
        ASSERT_TRUE(LeerCursosEspe(ruta, lineas, error)) << error.toStdString();
        ASSERT_TRUE(PartirCursosEspe(ruta, lineas, cursos, error)) << error.toStdString();
        // Both lists, and complete records only.
        EXPECT_GE(cursos.lista1.size(), 5);
        EXPECT_GE(cursos.lista2.size(), 2);
        EXPECT_EQ(lineas.lineas.size() % 3, 0);
        EXPECT_EQ((lineas.inicioSegunda - 2) % 3, 0);
        for (const CursoEspe& c : cursos.lista1 + cursos.lista2) {
            SCOPED_TRACE(c.lineaFichero);
            EXPECT_GE(c.familia, 1);
            EXPECT_LE(c.familia, 26);
            EXPECT_FALSE(c.titulo.isEmpty());
            EXPECT_FALSE(c.texto.isEmpty());
            EXPECT_TRUE(plataforma::DireccionWebValida(QUrl(c.direccion, QUrl::StrictMode))) << c.direccion.toStdString();
            EXPECT_TRUE(c.direccion.startsWith(QLatin1String("https://"))) << c.direccion.toStdString();
        }
    }
}

TEST(CursosMuestra, LasFamiliasSonLasLineasDeFamilias) {
    // "familias" line f names professional family f: each course sits under the
    // family its subject belongs to.
    QFile f(Muestra(QStringLiteral("cas/familias")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> familias = f.readAll().split('\n');
    ASSERT_GE(familias.size(), 26);
    const QString ruta = Muestra(QStringLiteral("cas/cursespe"));
    LineasCursosEspe lineas;
    CursosEspe cursos;
    QString error;
    ASSERT_TRUE(LeerCursosEspe(ruta, lineas, error));
    ASSERT_TRUE(PartirCursosEspe(ruta, lineas, cursos, error));
    struct Caso {
        const char* curso;
        const char* familia;
    };
    const Caso casos[] = {
        {"Ciberseguridad TI", "Informática y Comunicaciones"},
        {"Fabricación inteligente", "Fabricación Mecánica"},
        {"Panadería y bollería", "Industrias Alimentarias"},
        {"Cultivos celulares", "Química"},
        {"Audiodescripción", "Imagen y Sonido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.curso);
        int familia = 0;
        for (const CursoEspe& k : cursos.lista1 + cursos.lista2)
            if (k.titulo == QString::fromUtf8(c.curso)) familia = k.familia;
        ASSERT_GE(familia, 1);
        const QString linea = AnsiAUtf8(familias[familia - 1]).trimmed();
        EXPECT_EQ(linea.mid(1), QString::fromUtf8(c.familia));
    }
}

}  // namespace
