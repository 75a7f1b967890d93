// The doors of the main window that lead to a window not built yet (a plain
// form), walked as a pupil walks them on the started program: a real click on the
// door's label at its point on screen, the climb and zoom, the window opened, and
// Esc back to the corridor. A window built since then has its own walk.
#include "comun/programa_prueba.h"
#include "comun/raton.h"

#include "core/principal.h"
#include "core/ventana_base.h"
#include "core/ventanas.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct PuertaSencilla {
    const char* nombre;
    QLabel* Tform0::*etiqueta;
    IdVentana ventana;
    bool animada;  // the sign opens its window without the climb
};

const PuertaSencilla kPuertas[] = {
    {"Catalogo", &Tform0::LabelCat, IdVentana::Catalogo, true},
    {"Basico", &Tform0::LabelFPip, IdVentana::Basico, true},
    {"Profesiones", &Tform0::LabelProfe, IdVentana::Profesiones, true},
    {"Consejo", &Tform0::LabelCuesB, IdVentana::Consejo, true},
    {"Asistente", &Tform0::LabelAsistente, IdVentana::Asistente, true},
    {"Certificados", &Tform0::LabelDejar, IdVentana::Certificados, false},
};

void PrintTo(const PuertaSencilla& p, std::ostream* os) { *os << p.nombre; }

class RecorridoPuertas : public ProgramaMuestra, public ::testing::WithParamInterface<PuertaSencilla> {};

TEST_P(RecorridoPuertas, DeLaPuertaASuVentanaYVuelta) {
    const PuertaSencilla& p = GetParam();
    Tform0& f = Principal();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLabel* etiqueta = f.*p.etiqueta;
    ASSERT_TRUE(etiqueta->isVisible());
    // The pupil's click lands on the door's label, nothing lies over it.
    ASSERT_EQ(raton::Clic(etiqueta), etiqueta);
    EXPECT_EQ(f.TimerPuerta->isActive(), p.animada);
    TerminarPuerta();

    QWidget* w = ventanas().Ventana(p.ventana);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QStringLiteral(" | ")).toStdString();
    if (!qobject_cast<VentanaSencilla*>(w)) GTEST_SKIP() << "built since: its own tests walk it";

    // A plain form: its caption names the section; Esc goes back to the corridor
    // (to the assistant's own door, the assistant is the one opened).
    EXPECT_FALSE(w->windowTitle().isEmpty());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(dialogos.avisos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Puertas, RecorridoPuertas, ::testing::ValuesIn(kPuertas),
                         [](const ::testing::TestParamInfo<PuertaSencilla>& i) { return std::string(i.param.nombre); });

}  // namespace
