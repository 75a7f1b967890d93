// The degrees window offscreen: its controls and captions, the slide of the result
// panel tick by tick, the degree browser from the menu through a branch to a
// degree and back, the tree groupings, the requirements view in its three modes,
// the sheet's print (recorded and to PDF), and the whole road from the main
// window's door 1 to the quit question.
#include "comun/pdf_prueba.h"
#include "comun/programa_prueba.h"
#include "comun/raton.h"
#include "comun/temporizadores_prueba.h"
#include "degrees/fixtura_grados.h"

#include "app/arranque.h"
#include "core/aviso.h"
#include "core/principal.h"
#include "core/ventanas.h"
#include "core/panel_deslizante.h"
#include "degrees/grados.h"
#include "degrees/navegador_datos.h"
#include "platform/aplicacion.h"
#include "platform/botondegradado.h"
#include "platform/dialogos.h"
#include "platform/memo_rico.h"
#include "platform/pagina.h"
#include "platform/pistas.h"
#include "platform/reloj.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QPainter>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using pruebas_grados::ConDatos;

// A degrees window of its own over the fixture folder (no other window exists).
class Ventana : public ConDatos {
protected:
    void SetUp() override {
        ConDatos::SetUp();
        plataforma::instalarDialogos(&dialogos);
        plataforma::instalarPagina(&pagina);
        f = std::make_unique<TForm1>();
        ASSERT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(e.ErrorArranque);
    }
    void TearDown() override {
        f.reset();
        plataforma::instalarPagina(nullptr);
        plataforma::instalarDialogos(nullptr);
        Aplicacion::ReiniciarTerminacion();
        ConDatos::TearDown();
    }
    // The sample degrees with marks and weighting subjects.
    void Datos() {
        Muestra();
        for (int d = 1; d <= 8; ++d) {
            e.RamaCarrera[d] = e.DatGrados[d][1];
            e.DatGrados[d][11] = 3;
            e.DatGrados[d][12] = 50;
            e.NotasCarrera[d][0] = 0;
            e.LugaresCarrera[d][0] = 0;
        }
        e.NumLugar = 0;
    }

    plataforma::DialogosGrabados dialogos;
    plataforma::PaginaGrabada pagina;
    std::unique_ptr<TForm1> f;
};

template <typename W>
W* Hijo(QWidget& w, const char* nombre) {
    return w.findChild<W*>(QString::fromLatin1(nombre));
}

TEST_F(Ventana, EveryControlExistsUnderItsName) {
    const char* nombres[] = {
        "Panelinicio", "degradeini", "labelCentro", "labelCentro1", "PanelMenu", "BotMenuGrados", "BotMenuUni",
        "BotMenuDobles", "BotMenuInfo", "BotMenuArtes", "BotMenuDepor", "BotMenuRetro", "PanelMenu2", "botinfo1",
        "botinfo2", "botinfo3", "ButEstadisticas", "PanelMenu4", "BotArtesPlas", "BotMusica", "BotDanza",
        "BotDramatico", "PanelTree", "ComboAgru", "Listramas", "listgrados", "tree", "LabelBusTit", "LabelBusTit2",
        "EditBusTit", "BitBusTit", "ButtonRetroN", "PanelSelTit", "PanelSel", "PanelCarSel", "GridNotas", "ListSel",
        "listSel2", "RichSalidas", "BotUni", "BotReq", "BotSal", "BotDoblesCar", "BotPonde", "BotCorte", "BotMaster",
        "BotImprimirN", "BotImprimir", "BotRetroceder", "BotIntUni", "BotArtesTit", "BotArtesEsp", "BotArtesLug",
        "LabelMaster", "LabelMaster2", "PanelEstrellas", "mapa", "PanelMapa", "ListComunidad", "PanelGradosT",
        "ImageGrados", "PanelGrado", "Shape1", "Shape6", "ImageG2", "ImageG8", "LabelG0", "LabelG12", "LabelGT",
        "LabelGTexto", "PanelMueve1", "panelmueve2", "Panelmueve7", "BotAvanza", "BotAcabarG", "TimerSlide",
        "Timergrado", "Timerfrase"};
    for (const char* n : nombres) EXPECT_NE(f->findChild<QObject*>(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(f->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(f->TimerSlide->interval(), 30);
    EXPECT_EQ(Hijo<QWidget>(*f, "LabelGTexto")->size(), QSize(561, 18));
}

TEST_F(Ventana, CaptionsStylesAndColumns) {
    struct Caso {
        QWidget* control;
        QString texto;
    };
    const std::vector<Caso> casos = {
        {f->BotRetroceder, QStringLiteral("T82")},   {f->BotMenuRetro, QStringLiteral("T82")},
        {f->ButtonRetroN, QStringLiteral("T82")},    {f->BotImprimirN, QStringLiteral("T36")},
        {f->BotMenuGrados, QStringLiteral("T523")},  {f->BotMenuUni, QStringLiteral("T503")},
        {f->BotDoblesCar, QStringLiteral("T242")},   {f->BotMenuInfo, QStringLiteral("T79")},
        {f->botinfo2, QStringLiteral("T111  T178")}, {f->botinfo3, QStringLiteral("T346  T347")},
        {f->BotReq, QStringLiteral("T277")},         {f->BotPonde, QStringLiteral("T719")},
        {f->BotIntUni, QStringLiteral("T173")},
    };
    for (const Caso& c : casos) EXPECT_EQ(qobject_cast<QPushButton*>(c.control)->text(), c.texto) << c.texto.toStdString();
    EXPECT_EQ(f->BotIntUni->toolTip(), QStringLiteral("T174"));
    EXPECT_EQ(f->ListSel->toolTip(), QStringLiteral("Clic~Clic - T173"));
    EXPECT_EQ(f->LabelBusTit->text(), QStringLiteral("T569 ..."));
    EXPECT_EQ(f->LabelBusTit2->text(), QStringLiteral("T570"));
    EXPECT_FALSE(f->LabelBusTit2->font().bold());
    EXPECT_EQ(f->LabelBusTit2->font().pointSize(), 9);
    EXPECT_TRUE(f->LabelBusTit->font().bold());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  IES Peña Blanca"));
    EXPECT_EQ(f->labelCentro->text(), QStringLiteral("IES Peña Blanca - 2024/25"));
    EXPECT_EQ(f->labelCentro->font().pointSize(), 15);
    ASSERT_EQ(f->ComboAgru->count(), 5);
    const QStringList items = {QStringLiteral("T375"), QStringLiteral("T374"), QStringLiteral("T377"),
                               QStringLiteral("T376"), QStringLiteral("T372")};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f->ComboAgru->itemText(k), items[k]);
    EXPECT_EQ(f->listgrados->columnWidth(0), 375);
    EXPECT_EQ(f->listgrados->columnWidth(1), 12);
    EXPECT_EQ(f->GridNotas->columnWidth(0), 360);
    EXPECT_EQ(f->GridNotas->columnWidth(1), 60);
    EXPECT_EQ(f->BotMenuGrados->height(), 30);
    EXPECT_EQ(f->BotMenuGrados->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f->tree->font().pointSize(), 9);
    // The sub-menus beside the menu.
    EXPECT_EQ(f->PanelMenu2->x(), f->PanelMenu->x() + f->PanelMenu->width());
    EXPECT_EQ(f->PanelMenu2->y(), f->PanelMenu->y() + f->BotMenuInfo->y() - 30);
    EXPECT_EQ(f->PanelMenu4->y(), f->PanelMenu->y() + f->BotMenuArtes->y() - 30);
}

// Below 700 pixels of screen the window keeps a sizeable border and scroll bars;
// from 700 on its size is fixed.
TEST_F(ConDatos, LowScreensGetABorderAndScrollBars) {
    struct Caso {
        int alto;
        bool bajo;
    };
    for (const Caso& caso : {Caso{699, true}, Caso{700, false}, Caso{1080, false}}) {
        SCOPED_TRACE(caso.alto);
        e.AltoPantalla = caso.alto;
        TForm1 f;
        // On a low screen the window fits below the screen's top from its first show.
        EXPECT_EQ(f.size(), caso.bajo ? TamanoEnPantalla(1330, 750) : QSize(1330, 750));
        if (caso.bajo) EXPECT_LT(f.height(), caso.alto);
        EXPECT_EQ(f.minimumSize() == f.maximumSize(), !caso.bajo);
        const Qt::ScrollBarPolicy barras = caso.bajo ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        EXPECT_EQ(f.desplazamiento->verticalScrollBarPolicy(), barras);
        EXPECT_EQ(f.desplazamiento->horizontalScrollBarPolicy(), barras);
        EXPECT_EQ(f.desplazamiento->widget(), f.contenido);
        EXPECT_EQ(f.contenido->size(), QSize(1330, 750));
        EXPECT_EQ(f.degradeini->size(), QSize(1330, 750));
    }
}

TEST_F(Ventana, ThePanelSlidesOpenTenPixelsATick) {
    f->PanelSel->resize(f->PanelSel->width(), 505);
    f->DeslizarPanel(f->PanelSel, 1);
    EXPECT_FALSE(f->PanelSel->isHidden());
    EXPECT_TRUE(f->TimerSlide->isActive());
    std::vector<int> alturas;
    int tics = 0;
    while (f->TimerSlide->isActive() && tics < 100) {
        f->TimerSlideTimer();
        alturas.push_back(f->PanelSel->height());
        ++tics;
    }
    EXPECT_EQ(tics, 52);
    for (int k = 0; k < 52; ++k) EXPECT_EQ(alturas[static_cast<std::size_t>(k)], 10 * k) << k;
    EXPECT_EQ(f->DeslizadorSel->AltoActual(), 0);
    // Opened again, it keeps its 510 pixels.
    f->DeslizarPanel(f->PanelSel, 1);
    while (f->TimerSlide->isActive()) f->TimerSlideTimer();
    EXPECT_EQ(f->PanelSel->height(), 510);
    f->DeslizarPanel(f->PanelSel, 0);
    EXPECT_TRUE(f->PanelSel->isHidden());
    f->DeslizarPanel(f->PanelSel, 7);  // any other mode does nothing
    EXPECT_TRUE(f->PanelSel->isHidden());
}

// The hint of the degree list, with the real mouse: a row with variant titles
// shows them for the program's hint time; moving to another row cancels it.
TEST_F(Ventana, TheDegreeListsHintFollowsTheRowUnderTheMouse) {
    Datos();
    plataforma::InstalarPistasDuraderas();
    f->botinformacionClick();
    f->BotMenuGrados->click();
    f->ListramasClickFila(5);
    ASSERT_EQ(f->listgrados->rowCount(), 9);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QWidget* vista = f->listgrados->viewport();
    auto centro = [&](int fila) { return f->listgrados->visualRect(f->listgrados->model()->index(fila, 0)).center(); };
    auto pedir = [&](int fila) {
        // What Qt sends once the mouse has rested there.
        QHelpEvent evento(QEvent::ToolTip, centro(fila), vista->mapToGlobal(centro(fila)));
        QApplication::sendEvent(vista, &evento);
    };
    plataforma::PonerDuracionPistas(400);
    ASSERT_EQ(raton::Mover(vista->mapToGlobal(centro(4))), vista);  // Derecho, with variants
    QElapsedTimer t;
    t.start();
    pedir(4);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("    T538\n-Grado en Derecho Global\n"));
    // Shown for the program's time, not Qt's ten seconds.
    ASSERT_TRUE(comun::EsperarSinPista());
    EXPECT_GE(t.elapsed(), 380);
    EXPECT_LT(t.elapsed(), 10000);
    plataforma::PonerDuracionPistas(plataforma::kDuracionPistas);
    pedir(4);
    ASSERT_TRUE(QToolTip::isVisible());
    // Another row without variants: the hint goes and none shows there.
    raton::Mover(vista->mapToGlobal(centro(1)));
    EXPECT_TRUE(comun::EsperarSinPista());
    pedir(1);
    EXPECT_FALSE(QToolTip::isVisible());
    QToolTip::hideText();
}

TEST_F(Ventana, MenuAndSubMenus) {
    f->botinformacionClick();
    EXPECT_FALSE(f->PanelMenu->isHidden());
    f->BotMenuInfo->click();
    EXPECT_FALSE(f->PanelMenu2->isHidden());
    EXPECT_TRUE(f->PanelMenu4->isHidden());
    f->BotMenuArtes->click();
    EXPECT_TRUE(f->PanelMenu2->isHidden());
    EXPECT_FALSE(f->PanelMenu4->isHidden());
}

TEST_F(Ventana, FromTheMenuThroughABranchToADegreeAndBack) {
    Datos();
    f->botinformacionClick();
    f->BotMenuGrados->click();
    EXPECT_TRUE(f->PanelMenu->isHidden());
    EXPECT_FALSE(f->PanelTree->isHidden());
    EXPECT_FALSE(f->Listramas->isHidden());
    EXPECT_TRUE(f->EnListaRamas);
    EXPECT_TRUE(f->VistaUniversidades && f->ListaPorGrados);
    EXPECT_EQ(f->PanelSel->y(), f->TopSel + 100);
    EXPECT_EQ(f->PanelSelTit->y(), f->TopSelTit + 100);
    ASSERT_EQ(f->Listramas->count(), 6);
    EXPECT_EQ(f->Listramas->item(0)->text(), QStringLiteral("T515"));
    EXPECT_EQ(f->Listramas->item(5)->text(), QStringLiteral("T523"));

    // Branch 6 (all): three groups.
    f->ListramasClickFila(5);
    EXPECT_FALSE(f->EnListaRamas);
    EXPECT_TRUE(f->Listramas->isHidden());
    EXPECT_FALSE(f->listgrados->isHidden());
    ASSERT_EQ(f->listgrados->rowCount(), 9);
    EXPECT_EQ(f->listgrados->item(0, 0)->text(), QStringLiteral("Artes"));
    EXPECT_EQ(f->listgrados->item(0, 0)->background().color(), ColorWin(e.ColorSeleccion));
    EXPECT_EQ(f->listgrados->item(1, 0)->text(), Linea(1));
    EXPECT_EQ(f->listgrados->item(4, 1)->text(), QStringLiteral("+"));  // Derecho has variants

    // The hint of a row with variants; none over a heading.
    f->listgradosMouseMove(4);
    EXPECT_EQ(f->PistaListGrados(), QStringLiteral("    T538\n-Grado en Derecho Global\n"));
    f->listgradosMouseMove(0);
    EXPECT_EQ(f->PistaListGrados(), QString());

    // A degree row opens its sheet; a heading row shows the heading text.
    f->listgradosMouseUp(4, 0);
    EXPECT_EQ(f->GradoElegido, 3);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Derecho"));
    for (QWidget* b : std::initializer_list<QWidget*>{f->BotUni, f->BotReq, f->BotSal, f->BotDoblesCar, f->BotPonde,
                                                      f->BotCorte, f->BotMaster, f->BotImprimirN})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    f->listgradosMouseUp(0, 0);
    EXPECT_EQ(f->GradoElegido, 0);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("T48"));

    // A shorter list: the rows of the longer one open nothing any more.
    f->ListramasClickFila(4);  // branch 5: one degree
    ASSERT_EQ(f->listgrados->rowCount(), 1);
    f->listgradosMouseUp(0, 0);
    EXPECT_EQ(f->GradoElegido, 5);
    f->listgradosMouseUp(4, 0);
    f->listgradosMouseUp(-1, -1);
    EXPECT_EQ(f->GradoElegido, 5);
    EXPECT_EQ(e.ItemFilaLista.Item(5), 0);

    // Back: to the branch list, then to the menu.
    f->ButtonRetroNClick();
    EXPECT_TRUE(f->EnListaRamas);
    EXPECT_FALSE(f->Listramas->isHidden());
    EXPECT_TRUE(f->listgrados->isHidden());
    f->ButtonRetroNClick();
    EXPECT_TRUE(f->PanelTree->isHidden());
    EXPECT_FALSE(f->PanelMenu->isHidden());
    EXPECT_FALSE(f->VistaUniversidades);
}

TEST_F(Ventana, BranchAndDegreeListsAreOwnerDrawn) {
    Datos();
    f->BotMenuGradosClick();
    auto pintar = [](const std::function<void(QPainter&, const QRect&)>& dibujo) {
        QImage im(200, 40, QImage::Format_RGB32);
        im.fill(Qt::white);
        QPainter p(&im);
        dibujo(p, QRect(0, 0, 200, 40));
        return im;
    };
    // A branch row: its icon at x + 10 (icon 5 for row 1).
    const QImage rama = pintar([&](QPainter& p, const QRect& r) { f->ListramasDrawItem(p, r, 1); });
    EXPECT_EQ(rama.pixelColor(30, 20), f->ImageListRamas[5].pixelColor(20, 20));
    f->ListramasClickFila(2);  // branch 3: heading "Sociedad", Derecho (+), Economía
    const QImage cabecera = pintar([&](QPainter& p, const QRect& r) { f->listgradosDrawCell(p, r, 0, 0); });
    EXPECT_EQ(cabecera.pixelColor(199, 39), ColorWin(e.ColorSeleccion));
    const QImage marca = pintar([&](QPainter& p, const QRect& r) { f->listgradosDrawCell(p, r, 1, 1); });
    EXPECT_EQ(marca.pixelColor(0, 1), ColorWin(0xFF0000));
    EXPECT_EQ(marca.pixelColor(199, 39), QColor(Qt::white));  // the rest keeps the grid's painting
    const QImage grado = pintar([&](QPainter& p, const QRect& r) { f->listgradosDrawCell(p, r, 2, 0); });
    EXPECT_EQ(grado.pixelColor(10, 20), f->ImageList1[3].pixelColor(8, 8));
}

TEST_F(Ventana, TreeGroupingsAndTheirClicks) {
    Datos();
    f->BotMenuGradosClick();
    f->ComboAgru->setCurrentIndex(1);
    f->ComboAgruChange();
    EXPECT_TRUE(f->AgrupadoPorGrupos);
    EXPECT_FALSE(f->tree->isHidden());
    EXPECT_TRUE(f->Listramas->isHidden());
    ASSERT_EQ(f->tree->topLevelItemCount(), 5);
    EXPECT_EQ(f->tree->topLevelItem(0)->text(0), QStringLiteral("Artes (2)"));
    EXPECT_EQ(f->tree->topLevelItem(0)->childCount(), 2);

    // A degree node chooses the degree.
    f->tree->setCurrentItem(f->tree->topLevelItem(2)->child(1));
    f->TreeClick();
    EXPECT_EQ(f->GradoElegido, 5);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Psicología"));
    // A group node empties the views and keeps the degree.
    f->tree->setCurrentItem(f->tree->topLevelItem(0));
    f->TreeClick();
    EXPECT_EQ(f->GradoElegido, 5);
    EXPECT_EQ(f->PanelSelTit->text(), QString());
    EXPECT_EQ(f->GridNotas->rowCount(), 1);
    EXPECT_EQ(f->GridNotas->item(0, 0), nullptr);
    EXPECT_EQ(f->ListSel->count(), 0);

    struct Caso {
        int indice;
        int primeros;  // top-level nodes
    };
    for (const Caso& c : {Caso{2, 2}, Caso{3, 11}, Caso{4, 8}}) {
        f->ComboAgru->setCurrentIndex(c.indice);
        f->ComboAgruChange();
        EXPECT_FALSE(f->AgrupadoPorGrupos);
        EXPECT_EQ(f->tree->topLevelItemCount(), c.primeros) << c.indice;
    }
    // Alphabetical: every node a degree, in file order in Castilian.
    f->tree->setCurrentItem(f->tree->topLevelItem(7));
    f->TreeClick();
    EXPECT_EQ(f->GradoElegido, 8);
    // Nothing selected: nothing happens.
    f->tree->setCurrentItem(nullptr);
    f->TreeClick();
    EXPECT_EQ(f->GradoElegido, 8);

    // Back from a tree: the branch list.
    f->ButtonRetroNClick();
    EXPECT_FALSE(f->Listramas->isHidden());
    EXPECT_TRUE(f->tree->isHidden());
    // Selector item 0: the branch list too.
    f->ComboAgru->setCurrentIndex(0);
    f->ComboAgruChange();
    EXPECT_FALSE(f->Listramas->isHidden());
}

// The colour of each node by its state: expanded top-level blue, otherwise navy
// or red under the mouse; the focused node white whatever else applies.
TEST_F(Ventana, TreeNodeColoursByStateMouseAndFocus) {
    Datos();
    f->BotMenuGradosClick();
    f->ComboAgru->setCurrentIndex(1);
    f->ComboAgruChange();
    ASSERT_EQ(f->tree->topLevelItemCount(), 5);
    QTreeWidgetItem* artes = f->tree->topLevelItem(0);    // a group node, expanded below
    QTreeWidgetItem* sociedad = f->tree->topLevelItem(2);  // a group node left collapsed
    QTreeWidgetItem* fisica = f->tree->topLevelItem(3);    // a top-level degree node
    artes->setExpanded(true);
    ASSERT_TRUE(artes->isExpanded());
    ASSERT_FALSE(sociedad->isExpanded());
    const QColor azul = ColorWin(0xFF0000), marino = ColorWin(0x800000), rojo = ColorWin(0x0000FF);
    ASSERT_EQ(azul, QColor(0, 0, 0xFF));
    ASSERT_EQ(rojo, QColor(0xFF, 0, 0));
    struct Caso {
        const char* nombre;
        QTreeWidgetItem* nodo;
        bool encima, foco;
        QColor color;
    };
    const Caso casos[] = {
        {"expanded group", artes, false, false, azul},
        {"expanded group, mouse over", artes, true, false, azul},
        {"collapsed group", sociedad, false, false, marino},
        {"collapsed group, mouse over", sociedad, true, false, rojo},
        {"child of an expanded group", artes->child(0), false, false, marino},
        {"child, mouse over", artes->child(1), true, false, rojo},
        {"top-level degree", fisica, false, false, marino},
        {"top-level degree, mouse over", fisica, true, false, rojo},
        {"expanded group, focus", artes, false, true, QColor(Qt::white)},
        {"collapsed group, mouse over, focus", sociedad, true, true, QColor(Qt::white)},
        {"child, focus", artes->child(0), false, true, QColor(Qt::white)},
    };
    for (const Caso& c : casos) EXPECT_EQ(f->TreeCustomDrawItem(c.nodo, c.encima, c.foco), c.color) << c.nombre;
    // Collapsed again, the group is navy.
    artes->setExpanded(false);
    EXPECT_EQ(f->TreeCustomDrawItem(artes, false, false), marino);
}

// The drawn tree: the node under the mouse turns red, and only while the mouse
// stays over it.
TEST_F(Ventana, TheNodeUnderTheMouseIsDrawnRed) {
    Datos();
    f->BotMenuGradosClick();
    f->ComboAgru->setCurrentIndex(4);  // alphabetical: eight degree nodes
    f->ComboAgruChange();
    f->show();
    QApplication::processEvents();
    ASSERT_TRUE(f->tree->isVisible());
    ASSERT_GE(f->tree->topLevelItemCount(), 3);
    QWidget* vista = f->tree->viewport();
    const QRect fila1 = f->tree->visualItemRect(f->tree->topLevelItem(1));
    const QRect fila2 = f->tree->visualItemRect(f->tree->topLevelItem(2));
    ASSERT_FALSE(fila1.isEmpty());
    // Counts the pixels of a row that are mostly red (text in $0000FF).
    auto rojos = [&](const QRect& fila) {
        const QImage im = vista->grab().toImage();
        int n = 0;
        for (int y = fila.top(); y <= fila.bottom(); ++y)
            for (int x = fila.left(); x <= std::min(fila.right(), im.width() - 1); ++x) {
                const QColor c = im.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
            }
        return n;
    };
    auto mover = [&](const QPoint& donde) {
        QMouseEvent m(QEvent::MouseMove, QPointF(donde), QPointF(vista->mapToGlobal(donde)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista, &m);
    };
    EXPECT_EQ(rojos(fila1), 0);
    mover(fila1.center());
    EXPECT_EQ(f->NodoEncima(), f->tree->topLevelItem(1));
    EXPECT_GT(rojos(fila1), 5);
    EXPECT_EQ(rojos(fila2), 0);
    // To the next row: the red goes with the mouse.
    mover(fila2.center());
    EXPECT_EQ(rojos(fila1), 0);
    EXPECT_GT(rojos(fila2), 5);
    // Leaving the tree: no node is red.
    QEvent salir(QEvent::Leave);
    QApplication::sendEvent(vista, &salir);
    EXPECT_EQ(f->NodoEncima(), nullptr);
    EXPECT_EQ(rojos(fila2), 0);
    // The node with the focus is written in white over its highlight (light
    // pixels, blended with the highlight at the glyphs' edges).
    QApplication::setActiveWindow(f.get());
    f->tree->setFocus();
    f->tree->setCurrentItem(f->tree->topLevelItem(1));
    ASSERT_TRUE(f->tree->hasFocus());
    auto blancos = [&](const QRect& fila) {
        const QImage im = vista->grab().toImage();
        int n = 0;
        for (int y = fila.top(); y <= fila.bottom(); ++y)
            for (int x = fila.left(); x <= std::min(fila.right(), im.width() - 1); ++x) {
                const QColor c = im.pixelColor(x, y);
                if (c.red() + c.green() + c.blue() > 550) ++n;
            }
        return n;
    };
    EXPECT_GT(blancos(fila1), 5);
    mover(fila1.center());
    EXPECT_EQ(rojos(fila1), 0);  // white wins over the mouse's red
    // A regrouping forgets the node under the mouse.
    f->ComboAgruChange();
    EXPECT_EQ(f->NodoEncima(), nullptr);
}

// The image a clicked node shows while selected: by group, 2 for a child and for
// a collapsed group (an expanded group keeps its own); in the other groupings 2
// for a child and 0 for a top-level node.
TEST_F(Ventana, TreeClickSetsTheSelectedImage) {
    Datos();
    f->BotMenuGradosClick();
    auto mismaImagen = [](const QIcon& icono, QIcon::Mode modo, const QImage& esperada) {
        const QImage im = icono.pixmap(esperada.size(), modo).toImage().convertToFormat(QImage::Format_ARGB32);
        return im == esperada.convertToFormat(QImage::Format_ARGB32);
    };
    auto pulsar = [&](QTreeWidgetItem* nodo) {
        f->tree->setCurrentItem(nodo);
        f->TreeClick();
    };

    f->ComboAgru->setCurrentIndex(1);
    f->ComboAgruChange();
    ASSERT_TRUE(f->AgrupadoPorGrupos);
    QTreeWidgetItem* artes = f->tree->topLevelItem(0);
    QTreeWidgetItem* sociedad = f->tree->topLevelItem(2);
    // Before any click a node shows its own image, selected or not.
    EXPECT_EQ(f->ImagenSeleccionada(artes), -1);
    EXPECT_TRUE(mismaImagen(artes->icon(0), QIcon::Selected, f->ImageList1[4]));
    EXPECT_TRUE(mismaImagen(artes->child(0)->icon(0), QIcon::Selected, f->ImageList1[1]));

    pulsar(artes->child(1));
    EXPECT_EQ(f->ImagenSeleccionada(artes->child(1)), 2);
    EXPECT_TRUE(mismaImagen(artes->child(1)->icon(0), QIcon::Selected, f->ImageList1[2]));
    EXPECT_TRUE(mismaImagen(artes->child(1)->icon(0), QIcon::Normal, f->ImageList1[1]));
    EXPECT_EQ(f->ImagenSeleccionada(artes->child(0)), -1);  // only the clicked node changes
    // An expanded group keeps its own image.
    sociedad->setExpanded(true);
    pulsar(sociedad);
    EXPECT_EQ(f->ImagenSeleccionada(sociedad), -1);
    EXPECT_TRUE(mismaImagen(sociedad->icon(0), QIcon::Selected, f->ImageList1[4]));
    // Collapsed, it takes image 2; expanded again, it keeps that.
    sociedad->setExpanded(false);
    pulsar(sociedad);
    EXPECT_EQ(f->ImagenSeleccionada(sociedad), 2);
    EXPECT_TRUE(mismaImagen(sociedad->icon(0), QIcon::Selected, f->ImageList1[2]));
    EXPECT_TRUE(mismaImagen(sociedad->icon(0), QIcon::Normal, f->ImageList1[4]));
    sociedad->setExpanded(true);
    pulsar(sociedad);
    EXPECT_EQ(f->ImagenSeleccionada(sociedad), 2);
    // A top-level degree node (no group) counts as a collapsed top-level node.
    pulsar(f->tree->topLevelItem(3));
    EXPECT_EQ(f->ImagenSeleccionada(f->tree->topLevelItem(3)), 2);
    EXPECT_EQ(f->GradoElegido, 6);

    // By activity: a top-level node 0, expanded or not; a child 2.
    f->ComboAgru->setCurrentIndex(2);
    f->ComboAgruChange();
    ASSERT_FALSE(f->AgrupadoPorGrupos);
    QTreeWidgetItem* actividad = nullptr;
    for (int k = 0; k < f->tree->topLevelItemCount() && !actividad; ++k)
        if (f->tree->topLevelItem(k)->childCount() > 0) actividad = f->tree->topLevelItem(k);
    ASSERT_NE(actividad, nullptr);
    actividad->setExpanded(true);
    pulsar(actividad);
    EXPECT_EQ(f->ImagenSeleccionada(actividad), 0);
    EXPECT_TRUE(mismaImagen(actividad->icon(0), QIcon::Selected, f->ImageList1[0]));
    pulsar(actividad->child(0));
    EXPECT_EQ(f->ImagenSeleccionada(actividad->child(0)), 2);
    // Alphabetical: every node top-level, 0.
    f->ComboAgru->setCurrentIndex(4);
    f->ComboAgruChange();
    pulsar(f->tree->topLevelItem(1));
    EXPECT_EQ(f->ImagenSeleccionada(f->tree->topLevelItem(1)), 0);
    EXPECT_EQ(f->GradoElegido, 2);
}

// Every list box scrolls sideways over at least 300 pixels: narrower than that,
// it can scroll to show 300 pixels of its rows; longer rows scroll further.
TEST_F(Ventana, ListBoxesScrollOverThreeHundredPixels) {
    f->show();
    for (QListWidget* l : {f->Listramas, f->ListSel, f->listSel2, f->ListComunidad}) {
        SCOPED_TRACE(l->objectName().toStdString());
        for (QWidget* w = l; w && w != f.get(); w = w->parentWidget()) w->show();
        l->clear();
        l->addItem(QStringLiteral("ab"));
        auto maximo = [&] {
            QApplication::processEvents();
            l->doItemsLayout();
            return l->horizontalScrollBar()->maximum();
        };
        l->resize(200, 150);
        const int ancho = l->viewport()->width();
        ASSERT_LT(ancho, 300);
        EXPECT_EQ(maximo(), 300 - l->viewport()->width());
        EXPECT_EQ(l->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // A row wider than 300 pixels: the range reaches its end.
        const QString larga(120, QLatin1Char('W'));
        l->addItem(larga);
        const int largo = maximo();
        EXPECT_GT(largo, 300 - l->viewport()->width());
        // Short rows again in a wide list: nothing to scroll.
        l->clear();
        l->addItem(QStringLiteral("ab"));
        l->resize(500, 150);
        EXPECT_EQ(maximo(), 0);
        // Narrow again: the 300 pixels come back.
        l->resize(120, 150);
        EXPECT_EQ(maximo(), 300 - l->viewport()->width());
    }
}

TEST_F(Ventana, RequirementsOnScreenForPrintAndForTheCatalogue) {
    Datos();
    const QStringList lineas = LineasRequisitos(e, 3, false);
    // On screen.
    f->GradoElegido = 3;
    f->BotReqClick();
    EXPECT_TRUE(f->GridNotas->isHidden());
    EXPECT_TRUE(f->RichSalidas->isHidden());
    EXPECT_FALSE(f->ListSel->isHidden());
    ASSERT_EQ(f->ListSel->count(), lineas.size());
    for (int k = 0; k < lineas.size(); ++k) EXPECT_EQ(f->ListSel->item(k)->text(), lineas[k]);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Derecho"));
    EXPECT_TRUE(f->TimerSlide->isActive());

    // For the print: after one empty line, heading bold, nothing shown.
    f->ListSel->clear();
    e.ModoImpresion = true;
    e.NumLineasImpresion = 2;
    f->BotReqClick();
    EXPECT_EQ(f->ListSel->count(), 0);
    EXPECT_EQ(e.TablaAuxiliar[3], QString());
    EXPECT_EQ(e.TablaAuxiliar[4], lineas[0]);
    EXPECT_EQ(e.LineasNegrita[3], 4);
    EXPECT_EQ(e.NumLineasImpresion, 3 + lineas.size());
    e.ModoImpresion = false;

    // The catalogue's request: its degree, lines from 1 ending with text 730.
    f->GradoElegido = 1;
    e.PeticionCatalogo = true;
    e.PreseleccionGrado = true;
    e.IdPreseleccion = 2;
    f->BotReqClick();
    EXPECT_FALSE(e.PeticionCatalogo);
    const QStringList cat = LineasRequisitos(e, 1, true);
    ASSERT_EQ(e.NumLineasRequisitos, cat.size());
    EXPECT_EQ(e.TablaAuxiliar[e.NumLineasRequisitos], QStringLiteral("T730"));
    EXPECT_EQ(e.TablaAuxiliar[1], cat[0]);
    EXPECT_EQ(f->GradoElegido, 1);
    EXPECT_EQ(f->ListSel->count(), 0);

    // Degree 0: nothing listed.
    e.PreseleccionGrado = false;
    f->GradoElegido = 0;
    f->BotReqClick();
    EXPECT_EQ(f->ListSel->count(), 0);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("T48"));
}

TEST_F(Ventana, SheetPrintCollectsTheViewsAndPrintsAfterTheDialog) {
    Datos();
    f->GradoElegido = 1;
    // Cancelled: nothing printed, the buffer kept.
    dialogos.PonerSiguienteImpresion(false);
    f->BotImprimirNClick();
    ASSERT_EQ(dialogos.impresiones.size(), 1);
    EXPECT_TRUE(pagina.llamadas.isEmpty());
    EXPECT_FALSE(e.ModoImpresion);
    EXPECT_EQ(e.ListaImpresion[0], QStringLiteral("T522: ") + Linea(1).left(54));
    EXPECT_EQ(e.ListaImpresion[1].left(19), QStringLiteral("-                 T"));
    EXPECT_EQ(e.ListaImpresion[2], QStringLiteral("Not."));
    EXPECT_EQ(e.ListaImpresion[3], QString());
    EXPECT_EQ(e.ListaImpresion[4], QStringLiteral("-     T277"));
    const int n = e.NumLineasImpresion;
    const int perfil = 4 + static_cast<int>(LineasRequisitos(e, 1, false).size());
    EXPECT_EQ(e.ListaImpresion[perfil], QString(13, QLatin1Char(' ')) + QStringLiteral("T278"));
    EXPECT_GT(n, perfil);
    ASSERT_EQ(e.NumNegrita, 4);
    EXPECT_EQ(e.LineasNegrita[1], 2);
    EXPECT_EQ(e.LineasNegrita[2], 4);
    EXPECT_EQ(e.LineasNegrita[3], perfil);
    EXPECT_EQ(e.LineasNegrita[4], perfil + 1);
    // After the print the profile view is on screen.
    EXPECT_FALSE(f->RichSalidas->isHidden());

    // Confirmed: printed (more than 74 lines: three columns on landscape pages).
    dialogos.PonerSiguienteImpresion(true);
    f->BotImprimirNClick();
    const auto comienzos = pagina.DeTipo(plataforma::LlamadaPagina::Comenzar);
    ASSERT_EQ(comienzos.size(), 1);
    EXPECT_EQ(comienzos[0].si, e.NumLineasImpresion >= 75);
    EXPECT_EQ(e.NumNegrita, 0);  // emptied by the print
    bool negrita = false;
    for (const auto& l : pagina.DeTipo(plataforma::LlamadaPagina::Texto))
        if (l.texto.contains(QStringLiteral("T277"))) negrita = l.negrita;
    EXPECT_TRUE(negrita);

    // Without a degree nothing happens.
    f->GradoElegido = 0;
    f->BotImprimirNClick();
    EXPECT_EQ(dialogos.impresiones.size(), 2);
}

TEST_F(Ventana, SheetPrintedToPdf) {
    const QString falta = comun::FaltaPoppler();
    if (!falta.isEmpty()) GTEST_SKIP() << falta.toStdString();
    Datos();
    comun::ImpresoraPdf pdf;
    dialogos.PonerSiguienteImpresion(true);
    f->GradoElegido = 3;
    f->BotImprimirNClick();
    pdf.Terminar();
    ASSERT_EQ(dialogos.impresiones.size(), 1);
    EXPECT_EQ(dialogos.impresiones[0], &pdf.impresora());
    const QString texto = pdf.Texto().join(QLatin1Char('\f'));
    EXPECT_TRUE(texto.contains(QStringLiteral("T522: Derecho"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("T277")));
    EXPECT_TRUE(texto.contains(QStringLiteral("T278")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Materia 3"))) << texto.toStdString();
}

// --- the whole program: door 1 to the degree browser, back, and the quit question ---

class Programa : public comun::ProgramaPrueba {};

TEST_F(Programa, DoorOneOpensTheMenuAndTheBrowserLeadsToADegree) {
    CarpetaPrueba c;
    ASSERT_TRUE(Arrancar(c)) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    Tform0& principal = Principal();
    TForm1& f = V<TForm1>(IdVentana::Grados);
    ClicEnPuerta(&Tform0::LabelCarreras);
    ASSERT_TRUE(f.isVisible());
    EXPECT_FALSE(principal.isVisible());
    EXPECT_FALSE(f.PanelMenu->isHidden());

    f.BotMenuGrados->click();
    ASSERT_EQ(f.Listramas->count(), 6);
    f.ListramasClickFila(0);  // branch 1: "Humanidades" heading and "Grado en Historia"
    ASSERT_EQ(f.listgrados->rowCount(), 2);
    EXPECT_EQ(f.listgrados->item(0, 0)->text(), QStringLiteral("Humanidades"));
    f.listgradosMouseUp(1, 0);
    EXPECT_EQ(f.GradoElegido, 1);
    EXPECT_EQ(f.PanelSelTit->text(), QStringLiteral("Grado en Historia"));
    EXPECT_FALSE(f.BotReq->isHidden());

    // Back twice to the menu, then the menu's back button to the main window.
    f.ButtonRetroNClick();
    f.ButtonRetroNClick();
    EXPECT_FALSE(f.PanelMenu->isHidden());
    f.BotMenuRetro->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(principal.isVisible());

    // The close box asks first: No keeps the window, Yes ends the program.
    f.show();
    dialogos.PonerSiguienteAviso(plataforma::RespuestaNo);
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(Aplicacion::Terminada());
    ASSERT_EQ(dialogos.avisos.size(), 1);
    EXPECT_EQ(ventanas().Aviso()->LabelNombre->text(), QStringLiteral("T49"));
    dialogos.PonerSiguienteAviso(plataforma::RespuestaSi);
    f.close();
    EXPECT_TRUE(Aplicacion::Terminada());
    EXPECT_TRUE(Enlace::actual().Liberado());
}

}  // namespace
