// The degrees window from the main window's door 1 on the sample folder, driven
// by real mouse events at screen points: the universities map clicked through
// its hover label, a region's places, Back and Back again; and a degree's sheet
// left by Back, which must take every sheet button and its title with it.
#include "recorrido_grados.h"
#include "comun/raton.h"

#include "core/enlace.h"
#include "core/panel_deslizante.h"
#include "core/principal.h"
#include "degrees/grados.h"
#include "degrees/universidades_datos.h"
#include "platform/botondegradado.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

TEST_F(RecorridoGrados, ElMapaSePulsaConElRatonAtravesDelRotulo) {
    TForm1& f = PorLaPuerta1();
    ASSERT_EQ(raton::Clic(f.BotMenuUni), f.BotMenuUni);
    ASSERT_TRUE(f.mapa->isVisible());
    const int madrid = 13;
    const QPoint punto = PuntoDe(madrid);
    ASSERT_NE(punto, QPoint(-1, -1)) << "no point of region 13 on the sample map";
    // The hover label comes under the pointer with the region's whole name.
    EXPECT_EQ(raton::Mover(f.mapa, punto), f.mapa);
    ASSERT_TRUE(f.PanelMapa->isVisible());
    const QString nombre = NombreRegionMapa(Enlace::actual(), madrid);
    EXPECT_EQ(f.PanelMapa->text(), nombre);
    EXPECT_GE(f.PanelMapa->contentsRect().width(), f.PanelMapa->fontMetrics().horizontalAdvance(nombre)) << nombre.toStdString();
    // A second move a pixel away: the label, placed at the first point, now lies
    // under the pointer whenever it can; the click must still reach the map.
    raton::Mover(f.mapa, punto);
    EXPECT_EQ(raton::Clic(f.mapa, punto), f.mapa);
    EXPECT_EQ(f.ComunidadElegida, madrid);
    EXPECT_TRUE(f.ListComunidad->isVisible());
    EXPECT_FALSE(f.mapa->isVisible());
    ASSERT_GT(f.ListComunidad->count(), 0);

    // A place of the list, clicked with the mouse: its table slides open whole.
    const QRect fila = f.ListComunidad->visualItemRect(f.ListComunidad->item(0));
    raton::Clic(f.ListComunidad->viewport(), fila.center());
    Deslizar(f);
    EXPECT_TRUE(f.GridNotas->isVisible());
    EXPECT_EQ(f.PanelSel->height(), f.DeslizadorSel->AltoFinal());
    EXPECT_FALSE(f.PanelSelTit->text().isEmpty());

    // Back: the map again; Back again: the menu, with no title left over it.
    ASSERT_EQ(raton::Clic(f.BotRetroceder), f.BotRetroceder);
    EXPECT_TRUE(f.mapa->isVisible());
    EXPECT_FALSE(f.ListComunidad->isVisible());
    ASSERT_EQ(raton::Clic(f.BotRetroceder), f.BotRetroceder);
    EXPECT_TRUE(f.PanelMenu->isVisible());
    EXPECT_FALSE(f.PanelEstrellas->isVisible());
    EXPECT_TRUE(f.PanelSelTit->text().isEmpty());
}

// After a degree's sheet, Back leaves no sheet button (the masters one included)
// and the universities map opens with no degree's name over it.
TEST_F(RecorridoGrados, AtrasDesdeLaFichaNoDejaMasterNiTitulo) {
    TForm1& f = PorLaPuerta1();
    ASSERT_EQ(raton::Clic(f.BotMenuGrados), f.BotMenuGrados);
    ASSERT_TRUE(f.Listramas->isVisible());
    raton::Clic(f.Listramas->viewport(), f.Listramas->visualItemRect(f.Listramas->item(1)).center());
    ASSERT_TRUE(f.listgrados->isVisible());
    int fila = 0;
    while (fila < f.listgrados->rowCount() && Enlace::actual().ItemFilaLista.Item(fila + 1) == 0) ++fila;
    ASSERT_LT(fila, f.listgrados->rowCount());
    raton::Clic(f.listgrados->viewport(), f.listgrados->visualRect(f.listgrados->model()->index(fila, 0)).center());
    ASSERT_GT(f.GradoElegido, 0);
    Deslizar(f);
    ASSERT_TRUE(f.BotMaster->isVisible());
    const QString grado = f.PanelSelTit->text();
    ASSERT_FALSE(grado.isEmpty());

    // The browser's Back: to the branch list, then to the menu.
    for (int k = 0; k < 3 && !f.PanelMenu->isVisible(); ++k)
        ASSERT_EQ(raton::Clic(f.ButtonRetroN), f.ButtonRetroN);
    EXPECT_TRUE(f.PanelMenu->isVisible());
    for (QWidget* b : {static_cast<QWidget*>(f.BotUni), static_cast<QWidget*>(f.BotReq),
                       static_cast<QWidget*>(f.BotSal), static_cast<QWidget*>(f.BotDoblesCar),
                       static_cast<QWidget*>(f.BotPonde), static_cast<QWidget*>(f.BotCorte),
                       static_cast<QWidget*>(f.BotMaster), static_cast<QWidget*>(f.BotImprimirN)})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    ASSERT_EQ(raton::Clic(f.BotMenuUni), f.BotMenuUni);
    EXPECT_TRUE(f.mapa->isVisible());
    EXPECT_FALSE(f.PanelSelTit->text().contains(grado));
    EXPECT_FALSE(f.BotMaster->isVisible());
}

}  // namespace
