// The notice dialog: its controls, its answers (buttons, Enter, Esc, the close
// box), the callers' protocol and the answers a test gives through the dialogs
// layer without any modal loop.
#include "comun/carpeta_prueba.h"

#include "core/aviso.h"
#include "core/enlace.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/mensajes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class PruebaAviso : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::instalarMensajes(&mensajes);
        plataforma::instalarDialogos(&dialogos);
        ASSERT_TRUE(carpeta.valida());
        e.Inicializar(carpeta.programa(), 800);
        ASSERT_FALSE(e.ErrorArranque);
        Enlace::establecer(&e);
        aviso = std::make_unique<TForm4>();
    }
    void TearDown() override {
        aviso.reset();
        Enlace::establecer(nullptr);
        Aplicacion::ReiniciarTerminacion();
        plataforma::instalarDialogos(nullptr);
        plataforma::instalarMensajes(nullptr);
    }

    plataforma::MensajesGrabados mensajes;
    plataforma::DialogosGrabados dialogos;
    CarpetaPrueba carpeta{QStringLiteral("IES Peña Blanca")};
    Enlace e;
    std::unique_ptr<TForm4> aviso;
};

TEST_F(PruebaAviso, ControlesEnSuSitioConSusTextos) {
    TForm4& f = *aviso;
    EXPECT_EQ(f.objectName(), QStringLiteral("Form4"));
    EXPECT_EQ(f.size(), QSize(382, 144));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("IES Peña Blanca"));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    struct Control {
        QWidget* w;
        const char* nombre;
        QRect lugar;
        bool negrita;
    };
    const Control controles[] = {
        {f.LabelNombre, "LabelNombre", QRect(40, 24, 90, 17), true},
        {f.LabelNombre2, "LabelNombre2", QRect(40, 56, 90, 17), true},
        {f.EditNombre, "EditNombre", QRect(40, 56, 213, 25), false},
        {f.ShadowSi, "ShadowSi", QRect(40, 100, 89, 33), true},
        {f.ShadowNo, "ShadowNo", QRect(168, 100, 89, 33), true},
    };
    for (const Control& c : controles) {
        SCOPED_TRACE(c.nombre);
        ASSERT_NE(c.w, nullptr);
        EXPECT_EQ(c.w->objectName(), QString::fromLatin1(c.nombre));
        EXPECT_EQ(f.findChild<QWidget*>(QString::fromLatin1(c.nombre)), c.w);
        EXPECT_EQ(c.w->geometry(), c.lugar);
        EXPECT_EQ(c.w->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(c.w->font().pixelSize(), 15);
        EXPECT_EQ(c.w->font().bold(), c.negrita);
    }
    EXPECT_EQ(f.ShadowSi->text(), QStringLiteral("T141"));
    EXPECT_EQ(f.ShadowNo->text(), QStringLiteral("T140"));
    EXPECT_TRUE(f.ShadowSi->isDefault());
    EXPECT_TRUE(f.EditNombre->isHidden());
    EXPECT_TRUE(f.LabelNombre2->isHidden());
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0xD2, 0xF9, 0xF4));
}

// The answer of the window itself, to each way of ending the question.
TEST_F(PruebaAviso, BotonesIntroEscYCierreDanSuResultado) {
    struct Caso {
        const char* nombre;
        std::function<void(TForm4&)> responder;
        int resultado;
    };
    const Caso casos[] = {
        {"ShadowSi", [](TForm4& f) { QTest::mouseClick(f.ShadowSi, Qt::LeftButton); }, 6},
        {"ShadowNo", [](TForm4& f) { QTest::mouseClick(f.ShadowNo, Qt::LeftButton); }, 2},
        {"Intro", [](TForm4& f) { QTest::keyClick(&f, Qt::Key_Return); }, 6},
        {"IntroEnElNombre", [](TForm4& f) { QTest::keyClick(f.EditNombre, Qt::Key_Return); }, 6},
        {"IntroTeclado", [](TForm4& f) { QTest::keyClick(&f, Qt::Key_Enter); }, 6},
        {"Esc", [](TForm4& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 2},
        {"EscEnElNombre", [](TForm4& f) { QTest::keyClick(f.EditNombre, Qt::Key_Escape); }, 2},
        {"CajaDeCierre", [](TForm4& f) { f.close(); }, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TForm4& f = *aviso;
        f.LabelNombre->setText(QStringLiteral("¿Pregunta?"));
        f.EditNombre->clear();
        f.EditNombre->show();
        f.LabelNombre2->show();
        f.PonerModalResult(0);
        f.show();
        c.responder(f);
        EXPECT_EQ(f.ModalResult(), c.resultado);
        EXPECT_FALSE(f.isVisible());  // the question is over: the modal loop ends
        // Closed: the next caller starts from a plain question.
        EXPECT_TRUE(f.EditNombre->isHidden());
        EXPECT_TRUE(f.LabelNombre2->isHidden());
    }
}

TEST_F(PruebaAviso, LaCapaDeDialogosContestaSinBucleModal) {
    dialogos.PonerSiguienteAviso(plataforma::RespuestaSi);
    dialogos.PonerSiguienteAviso(plataforma::RespuestaNo);
    dialogos.PonerSiguienteAviso(7);  // anything but 6 is No
    EXPECT_EQ(aviso->Preguntar(QStringLiteral("¿Salir?")), 6);
    EXPECT_EQ(aviso->ModalResult(), 6);
    EXPECT_EQ(aviso->LabelNombre->text(), QStringLiteral("¿Salir?"));
    EXPECT_EQ(aviso->Preguntar(QStringLiteral("¿Salir?")), 2);
    EXPECT_EQ(aviso->Preguntar(QStringLiteral("¿Salir?")), 2);
    EXPECT_EQ(aviso->Preguntar(QStringLiteral("¿Salir?")), 2);  // no answer queued
    ASSERT_EQ(dialogos.avisos.size(), 4);
    EXPECT_EQ(dialogos.avisos[0].data(), aviso.get());
    EXPECT_EQ(dialogos.sinRespuesta, 1);
    // The label takes the size of its text.
    EXPECT_EQ(aviso->LabelNombre->size(), aviso->LabelNombre->sizeHint());
    EXPECT_FALSE(aviso->isVisible());
}

TEST_F(PruebaAviso, UnNombrePedidoYLuegoUnaSalidaNoMuestraLaEntrada) {
    // The name prompt shows the entry emptied, and its text stays readable after Yes.
    bool entradaVisible = false, entradaVacia = false;
    struct Espia : plataforma::Dialogos {
        std::function<int(QWidget*)> f;
        int PreguntarAviso(QWidget* w) override { return f(w); }
        bool ConfirmarImpresion(QPrinter*) override { return false; }
        QString RutaGuardar(const QString&, const QString&, const QString&) override { return {}; }
    } espia;
    espia.f = [&](QWidget*) {
        entradaVisible = !aviso->EditNombre->isHidden();
        entradaVacia = aviso->EditNombre->text().isEmpty();
        aviso->EditNombre->setText(QStringLiteral("Lucía"));
        return plataforma::RespuestaSi;
    };
    plataforma::instalarDialogos(&espia);
    aviso->EditNombre->setText(QStringLiteral("el de antes"));
    EXPECT_EQ(aviso->PreguntarNombre(QStringLiteral("T339")), 6);
    EXPECT_TRUE(entradaVisible);
    EXPECT_TRUE(entradaVacia);
    EXPECT_EQ(aviso->EditNombre->text(), QStringLiteral("Lucía"));
    EXPECT_TRUE(aviso->EditNombre->isHidden());

    espia.f = [&](QWidget*) {
        entradaVisible = !aviso->EditNombre->isHidden();
        return plataforma::RespuestaNo;
    };
    EXPECT_EQ(aviso->Preguntar(QStringLiteral("T49")), 2);
    EXPECT_FALSE(entradaVisible);
    EXPECT_EQ(aviso->LabelNombre->text(), QStringLiteral("T49"));
}

TEST_F(PruebaAviso, MientrasElProgramaTerminaContestaNoSinPreguntar) {
    dialogos.PonerSiguienteAviso(plataforma::RespuestaSi);
    Aplicacion::Terminar();
    EXPECT_EQ(aviso->Preguntar(QStringLiteral("¿Salir?")), 2);
    EXPECT_TRUE(dialogos.avisos.isEmpty());
    Aplicacion::ReiniciarTerminacion();
    EXPECT_EQ(aviso->Preguntar(QStringLiteral("¿Salir?")), 6);
}

}  // namespace
