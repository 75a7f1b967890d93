// The degrees menu's content in the generated sample folder: the masters text of
// every language folder, read by the program's own reader and printed whole, and
// the double degrees, with members under every branch of the menu and a list of
// places for each of them.
#include "core/enlace.h"
#include "degrees/grados_datos.h"
#include "degrees/menu_datos.h"
#include "platform/mensajes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const char* const kIdiomas[] = {"cas/", "catVal/", "galego/", "euskera/"};

class MenuMuestra : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::instalarMensajes(&mensajes);
        e.Inicializar(QFileInfo(QStringLiteral(VARMETA_MUESTRA)).absolutePath(), 1080);
        ASSERT_TRUE(CargarDatosGrados(e)) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        for (int b = 1; b <= 5; ++b) e.NombresRamas.poner(b, e.Texto(514 + b));
    }
    void TearDown() override { plataforma::instalarMensajes(nullptr); }

    plataforma::MensajesGrabados mensajes;
    Enlace e;
};

TEST_F(MenuMuestra, EveryLanguageHasItsOwnMastersTextPrintedWhole) {
    QStringList castellano;
    for (const char* idioma : kIdiomas) {
        SCOPED_TRACE(idioma);
        e.CarpetaIdioma = QString::fromLatin1(idioma);
        const TextoMaster t = LeerMaster(e);
        ASSERT_TRUE(t.existe) << t.ruta.toStdString();
        EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        ASSERT_GE(t.lineas.size(), 10);
        int cabeceras = 0;
        for (const QString& l : t.lineas) {
            if (l.startsWith(QLatin1Char('-'))) ++cabeceras;
            // Each line fits a line of the printed list as it stands.
            EXPECT_LE(BytesUtf8(l), TablaImpresion::capacidad) << l.toStdString();
        }
        EXPECT_GE(cabeceras, 3);
        EXPECT_TRUE(t.lineas.first().startsWith(QLatin1Char('-')));
        // The text ends in a line of text, which the print keeps.
        ASSERT_FALSE(t.lineas.last().trimmed().isEmpty());
        const ImpresionTabla impreso = ImpresionMaster(e, t.lineas);
        EXPECT_EQ(impreso.lineas.mid(1), t.lineas);
        EXPECT_EQ(static_cast<int>(impreso.negrita.size()), cabeceras);
        if (castellano.isEmpty()) castellano = t.lineas;
        else EXPECT_NE(t.lineas.first(), castellano.first()) << "not translated";
    }
}

TEST_F(MenuMuestra, EveryBranchOfTheMenuHasDegreesWithPlaces) {
    const std::vector<FilaMenuDobles> filas = MenuDobles(e);
    int rama = 0;
    std::vector<int> porRama(6, 0);
    for (const FilaMenuDobles& f : filas) {
        if (f.grado == 0) {
            ++rama;
            continue;
        }
        ASSERT_GE(rama, 1);
        ++porRama[static_cast<std::size_t>(rama)];
        const QStringList lineas = LineasDoblesGrado(e, f.grado);
        EXPECT_GE(lineas.size(), 3) << f.texto.toStdString();
        for (const QString& l : lineas) EXPECT_LE(BytesUtf8(l), kBytesLineaDobles);
    }
    EXPECT_EQ(rama, 5);
    for (int b = 1; b <= 5; ++b) EXPECT_GT(porRama[static_cast<std::size_t>(b)], 0) << "branch " << b;
}

}  // namespace
