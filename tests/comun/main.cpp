// Test entry point shared by every test program: the program's application object
// on Qt's offscreen platform (so forms, pictures and fonts work without a display)
// in a UTF-8 locale, the windows' timers held back so that only the tests tick
// them (comun/temporizadores_prueba.h), then GoogleTest.
//
// The offscreen screen is 800 x 600 unless told otherwise, smaller than the
// program's 1330 x 750 windows, so a real click at a point of a window would find
// no screen there. Plain "offscreen" is given a 1920 x 1080 screen at 96 dpi; a
// test that needs a low screen sets the height the windows see itself.
#include "comun/temporizadores_prueba.h"
#include "platform/aplicacion.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // File names with accents ("Ana Peña.TXT") are encoded as UTF-8 whatever the
    // machine's locale.
    qputenv("LC_ALL", "C.UTF-8");
    QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen")
        plataforma = QByteArrayLiteral("offscreen:configfile=" VARMETA_FUENTE "/tests/comun/pantalla_prueba.json");
    qputenv("QT_QPA_PLATFORM", plataforma);
    Aplicacion app(argc, argv);
    comun::TemporizadoresRetenidos::Instalar();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
