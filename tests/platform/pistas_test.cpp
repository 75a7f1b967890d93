// Hints: each stays on screen the program's time; a control's hint can be
// switched off and on; over a grid, a new cell cancels the hint on screen.
#include "comun/temporizadores_prueba.h"
#include "platform/pistas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// What Qt sends a widget when the mouse has rested over a point of it.
void PedirPista(QWidget* w, const QPoint& punto) {
    QHelpEvent evento(QEvent::ToolTip, punto, w->mapToGlobal(punto));
    QApplication::sendEvent(w, &evento);
    QCoreApplication::processEvents();
}

// Shown and active, as the window under the pupil's mouse is: Qt hides a hint
// when its window loses the activation.
void Mostrar(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

class Pistas : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::InstalarPistasDuraderas();
        QToolTip::hideText();
    }
    void TearDown() override {
        plataforma::PonerDuracionPistas(plataforma::kDuracionPistas);
        QToolTip::hideText();
    }
};

TEST_F(Pistas, EveryHintStaysTheProgramsTime) {
    EXPECT_EQ(plataforma::kDuracionPistas, 30000);
    EXPECT_EQ(plataforma::DuracionPistas(), 30000);
    // A short time shows that the time given is the one used: Qt's own would keep
    // a short hint ten seconds.
    plataforma::PonerDuracionPistas(300);
    QWidget w;
    w.resize(100, 40);
    Mostrar(w);
    w.setToolTip(QStringLiteral("una pista"));
    QElapsedTimer t;
    t.start();
    PedirPista(&w, QPoint(10, 10));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("una pista"));
    ASSERT_TRUE(comun::EsperarSinPista());
    EXPECT_GE(t.elapsed(), 285);  // never before its time (a coarse timer may fire 5% early)
    EXPECT_LT(t.elapsed(), 10000);
}

TEST_F(Pistas, AControlsHintSwitchedOffAndOnKeepsItsText) {
    QWidget w;
    plataforma::PonerPista(&w, QStringLiteral("T306"));
    EXPECT_TRUE(plataforma::PistaActiva(&w));
    EXPECT_EQ(w.toolTip(), QStringLiteral("T306"));
    plataforma::ActivarPista(&w, false);
    EXPECT_TRUE(w.toolTip().isEmpty());
    EXPECT_FALSE(plataforma::PistaActiva(&w));
    // A new text while off is kept for later, not shown.
    plataforma::PonerPista(&w, QStringLiteral("T224"));
    EXPECT_TRUE(w.toolTip().isEmpty());
    EXPECT_EQ(plataforma::Pista(&w), QStringLiteral("T224"));
    plataforma::ActivarPista(&w, true);
    EXPECT_EQ(w.toolTip(), QStringLiteral("T224"));
}

// A hint that looks like markup is shown as it stands, brackets and all.
TEST_F(Pistas, AHintWithBracketsIsShownWhole) {
    QWidget w;
    w.resize(100, 40);
    Mostrar(w);
    const QString texto = QStringLiteral("<b>x</b> & <i>y");
    plataforma::PonerPista(&w, texto);
    PedirPista(&w, QPoint(10, 10));
    ASSERT_TRUE(QToolTip::isVisible());
    // What the tool tip lays out, read as the characters it shows.
    QTextDocument mostrado;
    if (Qt::mightBeRichText(QToolTip::text())) mostrado.setHtml(QToolTip::text());
    else mostrado.setPlainText(QToolTip::text());
    EXPECT_EQ(mostrado.toPlainText(), texto);
    // A plain hint stays as it was given.
    QToolTip::hideText();
    plataforma::PonerPista(&w, QStringLiteral("una pista"));
    PedirPista(&w, QPoint(10, 10));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("una pista"));
}

class PistasDeReja : public Pistas {
protected:
    void SetUp() override {
        Pistas::SetUp();
        reja.setRowCount(3);
        reja.setColumnCount(2);
        reja.resize(300, 200);
        Mostrar(reja);
        pista = new plataforma::PistaPorCelda({reja.viewport(), reja.horizontalHeader()}, &reja);
    }
    QPoint Centro(int fila, int columna) { return reja.visualRect(reja.model()->index(fila, columna)).center(); }
    QTableWidget reja;
    plataforma::PistaPorCelda* pista = nullptr;
};

TEST_F(PistasDeReja, ANewCellCancelsTheHintOnScreenAndShowsItsOwn) {
    pista->Poner(1, 1, QStringLiteral("celda 1,1"));
    PedirPista(reja.viewport(), Centro(0, 1));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("celda 1,1"));
    // The same cell again: the hint stays (a cancelled one is gone within Qt's
    // fade time).
    pista->Poner(1, 1, QStringLiteral("celda 1,1"));
    QTest::qWait(500);
    EXPECT_TRUE(QToolTip::isVisible());
    // Another cell of the same row: cancelled, then its own text when asked.
    pista->Poner(1, 0, QStringLiteral("celda 1,0"));
    EXPECT_TRUE(comun::EsperarSinPista());
    PedirPista(reja.viewport(), Centro(0, 0));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("celda 1,0"));
    // Another row.
    pista->Poner(2, 0, QStringLiteral("celda 2,0"));
    EXPECT_TRUE(comun::EsperarSinPista());
    // The header is watched too.
    PedirPista(reja.horizontalHeader(), QPoint(5, 5));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("celda 2,0"));
}

TEST_F(PistasDeReja, NoTextHidesAndShowsNothing) {
    pista->Poner(1, 0, QStringLiteral("algo"));
    PedirPista(reja.viewport(), Centro(0, 0));
    ASSERT_TRUE(QToolTip::isVisible());
    pista->Poner(1, 0, QString());  // the same cell, now without a hint
    EXPECT_TRUE(comun::EsperarSinPista());
    PedirPista(reja.viewport(), Centro(0, 0));
    EXPECT_FALSE(QToolTip::isVisible());
    // Cancelled: nothing shows until the next cell is given.
    pista->Poner(2, 1, QStringLiteral("otra"));
    pista->Cancelar();
    EXPECT_TRUE(pista->Texto().isEmpty());
    PedirPista(reja.viewport(), Centro(1, 1));
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PistasDeReja, CancelledOnScreenOnlyTheTextShowsAgain) {
    pista->Poner(2, 1, QStringLiteral("Internet... http://www.todofp.es/"));
    PedirPista(reja.viewport(), Centro(1, 1));
    ASSERT_TRUE(QToolTip::isVisible());
    pista->CancelarEnPantalla();
    EXPECT_TRUE(comun::EsperarSinPista());
    EXPECT_EQ(pista->Texto(), QStringLiteral("Internet... http://www.todofp.es/"));
    PedirPista(reja.viewport(), Centro(1, 0));
    EXPECT_TRUE(QToolTip::isVisible());
}

TEST_F(PistasDeReja, TheHintOfTheGridStaysTheProgramsTime) {
    plataforma::PonerDuracionPistas(300);
    pista->Poner(0, 0, QStringLiteral("corta"));
    QElapsedTimer t;
    t.start();
    PedirPista(reja.viewport(), Centro(0, 0));
    ASSERT_TRUE(QToolTip::isVisible());
    ASSERT_TRUE(comun::EsperarSinPista());
    EXPECT_GE(t.elapsed(), 285);
    EXPECT_LT(t.elapsed(), 10000);  // Qt's own time would be ten seconds
}

TEST_F(PistasDeReja, LeavingTheGridForgetsTheCell) {
    pista->Poner(1, 1, QStringLiteral("algo"));
    QEvent salir(QEvent::Leave);
    QApplication::sendEvent(reja.viewport(), &salir);
    EXPECT_TRUE(pista->Texto().isEmpty());
    EXPECT_EQ(pista->Fila(), -1);
    PedirPista(reja.viewport(), Centro(0, 0));
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
