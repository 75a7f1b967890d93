// The title search in the degrees window offscreen: a key typed in EditBusTit and
// run by Enter or by a click on BitBusTit fills the degree list; a click on a row
// opens its degree; the row "No hay grados" opens nothing. Every click is a real
// mouse event at a point of the window, delivered to the widget lying there.
#include "degrees/fixtura_grados.h"

#include "comun/clic_prueba.h"

#include "degrees/grados.h"
#include "platform/aplicacion.h"
#include "platform/botondegradado.h"
#include "platform/dialogos.h"
#include "platform/pagina.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class BusquedaVentana : public pruebas_grados::ConDatos {
protected:
    void SetUp() override {
        ConDatos::SetUp();
        plataforma::instalarDialogos(&dialogos);
        plataforma::instalarPagina(&pagina);
        f = std::make_unique<TForm1>();
        ASSERT_FALSE(e.ErrorArranque) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        Muestra();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->botinformacionClick();
        Clic(f->BotMenuGrados);
        ASSERT_FALSE(f->PanelTree->isHidden());
    }
    void TearDown() override {
        f.reset();
        plataforma::instalarPagina(nullptr);
        plataforma::instalarDialogos(nullptr);
        Aplicacion::ReiniciarTerminacion();
        ConDatos::TearDown();
    }
    void Clic(QWidget* w, QPoint punto = QPoint(-1, -1)) { pruebas::Clic(f.get(), w, punto); }
    void Escribir(const QString& clave) {
        f->EditBusTit->clear();
        f->EditBusTit->setFocus();
        // Typed key by key; a letter outside ASCII goes as the text of its key event.
        for (const QChar c : clave) {
            if (c.unicode() < 128)
                QTest::keyClick(f->EditBusTit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, f->EditBusTit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        ASSERT_EQ(f->EditBusTit->text(), clave);
    }
    QStringList Columna0() const {
        QStringList s;
        for (int r = 0; r < f->listgrados->rowCount(); ++r) {
            const QTableWidgetItem* i = f->listgrados->item(r, 0);
            s << (i ? i->text().trimmed() : QString());
        }
        return s;
    }
    void ClicFila(int fila) {
        const QRect celda = f->listgrados->visualItemRect(f->listgrados->item(fila, 0));
        Clic(f->listgrados->viewport(), celda.center());
    }

    plataforma::DialogosGrabados dialogos;
    plataforma::PaginaGrabada pagina;
    std::unique_ptr<TForm1> f;
};

TEST_F(BusquedaVentana, EnterRunsTheSearchAndARowOpensItsDegree) {
    Escribir(QStringLiteral("ARTES"));
    QTest::keyClick(f->EditBusTit, Qt::Key_Return);
    EXPECT_TRUE(f->listgrados->isVisible());
    EXPECT_FALSE(f->Listramas->isVisible());
    EXPECT_FALSE(f->tree->isVisible());
    ASSERT_EQ(Columna0(), (QStringList{"Artes", "Bellas Artes", "Diseño"}));
    EXPECT_EQ(e.ItemFilaLista.Cuenta(), 3);
    EXPECT_EQ(f->GradoElegido, 0);  // the search alone chooses nothing

    ClicFila(2);
    EXPECT_EQ(f->GradoElegido, 4);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Diseño"));
    EXPECT_FALSE(f->BotReq->isHidden());
}

TEST_F(BusquedaVentana, TheButtonRunsTheSearchWithTheTitlesHeading) {
    Escribir(QStringLiteral("ía"));
    Clic(f->BitBusTit);
    ASSERT_EQ(Columna0(), (QStringList{"T571", "Biología", "Psicología", "Economía"}));
    ClicFila(0);  // the heading opens no degree but empties the sheet as in the browser
    EXPECT_EQ(f->GradoElegido, 0);
    ClicFila(3);
    EXPECT_EQ(f->GradoElegido, 7);
}

TEST_F(BusquedaVentana, NoHayGradosOpensNothing) {
    Escribir(QStringLiteral("ía"));
    Clic(f->BitBusTit);
    ClicFila(1);
    ASSERT_EQ(f->GradoElegido, 2);
    const QString titulo = f->PanelSelTit->text();

    Escribir(QStringLiteral("zzz"));
    Clic(f->BitBusTit);
    ASSERT_EQ(Columna0(), QStringList{"No hay grados"});
    EXPECT_EQ(e.ItemFilaLista.Cuenta(), 0);
    ClicFila(0);
    EXPECT_EQ(f->GradoElegido, 2);  // still the last degree, its sheet untouched
    EXPECT_EQ(f->PanelSelTit->text(), titulo);

    // An empty key finds nothing either.
    f->EditBusTit->clear();
    Clic(f->BitBusTit);
    EXPECT_EQ(Columna0(), QStringList{"No hay grados"});
}

}  // namespace
