// The application object's guard around event delivery and its terminate request.
#include "core/tablas.h"
#include "platform/aplicacion.h"
#include "platform/mensajes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class PruebaAplicacion : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::instalarMensajes(&mensajes);
        Aplicacion::ReiniciarTerminacion();
    }
    void TearDown() override {
        Aplicacion::ReiniciarTerminacion();
        plataforma::instalarMensajes(nullptr);
    }
    plataforma::MensajesGrabados mensajes;
};

TEST_F(PruebaAplicacion, UnaExcepcionEnLaEntregaSeInformaYNoSale) {
    struct Caso {
        std::function<bool()> entrega;
        bool resultado;
        QStringList mensajes;
    };
    const QList<Caso> casos = {
        {[] { return true; }, true, {}},
        {[] { return false; }, false, {}},
        {[]() -> bool { throw ErrorIndice(7, 1, 4); }, false, {QStringLiteral("Error: indice 7 fuera de 1..4")}},
        {[]() -> bool { throw std::runtime_error("fichero roto"); }, false, {QStringLiteral("Error: fichero roto")}},
        {[]() -> bool { throw 42; }, false, {QStringLiteral("Error desconocido")}},
    };
    for (int i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        mensajes.textos.clear();
        bool r = !casos[i].resultado;
        EXPECT_NO_THROW(r = Aplicacion::EntregarProtegido(casos[i].entrega));
        EXPECT_EQ(r, casos[i].resultado);
        EXPECT_EQ(mensajes.textos, casos[i].mensajes);
    }
}

// An object whose event handler throws, as a handler reading past a table would.
class Lanzador : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw ErrorIndice(0, 1, 19);
        return QObject::event(e);
    }
};

TEST_F(PruebaAplicacion, NotifyCapturaLoQueLanzaUnManejador) {
    if (!qobject_cast<Aplicacion*>(QCoreApplication::instance()))
        GTEST_SKIP() << "this test program's application object is a plain QApplication, not Aplicacion";
    Lanzador l;
    QEvent evento(QEvent::User);
    bool r = true;
    EXPECT_NO_THROW(r = QCoreApplication::sendEvent(&l, &evento));
    EXPECT_FALSE(r);
    EXPECT_EQ(mensajes.textos, QStringList{QStringLiteral("Error: indice 0 fuera de 1..19")});
}

TEST_F(PruebaAplicacion, TerminadaAntesDelBucleNoLoEjecuta) {
    EXPECT_FALSE(Aplicacion::Terminada());
    Aplicacion::Terminar();
    EXPECT_TRUE(Aplicacion::Terminada());
    bool corrio = false;
    QTimer marca, seguridad;
    marca.setSingleShot(true);
    seguridad.setSingleShot(true);
    QObject::connect(&marca, &QTimer::timeout, [&] { corrio = true; });
    QObject::connect(&seguridad, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // A loop that wrongly ran would run the mark at once and end by the safety
    // timer with 99.
    marca.start(0);
    seguridad.start(30000);
    EXPECT_EQ(Aplicacion::Ejecutar(), 0);
    EXPECT_FALSE(corrio);
    Aplicacion::ReiniciarTerminacion();
    EXPECT_FALSE(Aplicacion::Terminada());
}

TEST_F(PruebaAplicacion, TerminarConElBucleEnMarchaLoAcaba) {
    // Were Terminar not to end the loop, the safety timer would, with 99; it is
    // far enough off that a busy machine's stall cannot bring it level with the
    // 20 ms one.
    QTimer seguridad;
    seguridad.setSingleShot(true);
    QObject::connect(&seguridad, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    seguridad.start(30000);
    QTimer::singleShot(20, [] { Aplicacion::Terminar(); });
    EXPECT_EQ(Aplicacion::Ejecutar(), 0);
    EXPECT_TRUE(Aplicacion::Terminada());
}

// Every label left to guess shows its text as plain text once it is polished,
// whatever made it: a "<" in a text from the data folder is no markup.
TEST_F(PruebaAplicacion, CadaEtiquetaMuestraSuTextoLlano) {
    QWidget ventana;
    auto* suelta = new QLabel(QStringLiteral("<b>x</b>"), &ventana);
    auto* otra = new QLabel(&ventana);
    otra->setTextFormat(Qt::RichText);
    otra->setText(QStringLiteral("<i>y</i>"));
    ventana.ensurePolished();
    EXPECT_EQ(suelta->textFormat(), Qt::PlainText);
    EXPECT_GE(suelta->sizeHint().width(), suelta->fontMetrics().horizontalAdvance(suelta->text()));
    // A label that asked for markup itself keeps it.
    EXPECT_EQ(otra->textFormat(), Qt::RichText);
}

}  // namespace
