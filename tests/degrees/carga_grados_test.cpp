// The degrees window's loads over a whole fixture folder: a folder whose text
// files end their lines with a lone CR loads as the CR LF one does, and a damaged
// relation file gives one message however many of its lines are wrong.
#include "comun/carpeta_prueba.h"

#include "core/enlace.h"
#include "degrees/grados_datos.h"
#include "platform/mensajes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

std::string S(const QString& s) { return s.toStdString(); }

class CargaGrados : public ::testing::Test {
protected:
    void SetUp() override { plataforma::instalarMensajes(&mensajes); }
    void TearDown() override {
        Enlace::establecer(nullptr);
        plataforma::instalarMensajes(nullptr);
    }
    // The start-up's share and the degrees window's loads on a folder.
    bool Cargar(Enlace& e, const CarpetaPrueba& c) {
        Enlace::establecer(&e);
        e.Inicializar(c.programa(), 1080);
        return !e.ErrorArranque && CargarDatosGrados(e);
    }
    plataforma::MensajesGrabados mensajes;
};

TEST_F(CargaGrados, AFolderWithCrOnlyLineEndsLoadsAsTheCrLfOne) {
    CarpetaPrueba crlf, cr;
    ASSERT_TRUE(crlf.valida() && cr.valida());
    int convertidos = 0;
    for (const QString& nombre : cr.ficheros()) {
        QFile f(cr.ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        // Text files only: pictures, hit maps and the settings record hold zeros.
        if (bytes.contains('\0') || !bytes.contains("\r\n")) continue;
        bytes.replace("\r\n", "\r");
        cr.escribir(nombre, bytes);
        ++convertidos;
    }
    ASSERT_GT(convertidos, 30);

    Enlace a, b;
    ASSERT_TRUE(Cargar(a, crlf)) << S(mensajes.textos.join(" | "));
    ASSERT_TRUE(Cargar(b, cr)) << S(mensajes.textos.join(" | "));
    EXPECT_TRUE(mensajes.textos.isEmpty()) << S(mensajes.textos.join(" | "));
    for (int n = 2; n <= kLineasTextos; ++n) ASSERT_EQ(b.Texto(n), a.Texto(n)) << n;
    EXPECT_EQ(b.Texto(48), QStringLiteral("T48"));
    EXPECT_EQ(b.NumCarreran, a.NumCarreran);
    EXPECT_EQ(b.NumLugar, a.NumLugar);
    EXPECT_EQ(b.NumComunida, a.NumComunida);
    for (int d = 1; d <= a.NumCarreran; ++d) {
        EXPECT_EQ(b.TablaCarreran[d], a.TablaCarreran[d]) << d;
        for (int c = 1; c <= 14; ++c) EXPECT_EQ(b.DatGrados[d][c], a.DatGrados[d][c]) << d << "/" << c;
        EXPECT_EQ(b.LugaresCarrera[d][0], a.LugaresCarrera[d][0]) << d;
    }
    EXPECT_EQ(b.TablaLugarTexto[1], a.TablaLugarTexto[1]);
    EXPECT_EQ(b.DatLugGS[1][1][0], a.DatLugGS[1][1][0]);
    EXPECT_EQ(b.NumDobles, a.NumDobles);
    EXPECT_EQ(b.Dobles.Primero[1][1], a.Dobles.Primero[1][1]);
}

TEST_F(CargaGrados, ADamagedRelationFileGivesOneMessage) {
    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    // Three blocks of one line per degree, every one of them wrong.
    c.escribir(QStringLiteral("datcarnphp"), CarpetaPrueba::Lineas(QStringList(3 * CarpetaPrueba::kCarreran, "x")));
    Enlace e;
    EXPECT_FALSE(Cargar(e, c));
    ASSERT_EQ(mensajes.textos.size(), 1) << S(mensajes.textos.join(" | "));
    const QString& m = mensajes.textos[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("Error de formato en ") + c.rutaEnMensaje(QStringLiteral("datcarnphp")) +
                             QStringLiteral(", línea 1: ")))
        << S(m);
    EXPECT_TRUE(m.contains(QStringLiteral("(%1 en total)").arg(3 * CarpetaPrueba::kCarreran))) << S(m);
}

}  // namespace
