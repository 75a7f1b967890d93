// The star map of regions: the stars' steps and colours on a small picture, the
// star points of the marked regions, and the window from the sample program's
// degree sheet: shown with the where-to-study and double-degree views, hidden by
// the other views and with the degrees window, the name of the region under the
// pointer, and a region clicked with the mouse in both views.
#include "comun/programa_prueba.h"
#include "comun/raton.h"

#include "core/enlace.h"
#include "core/mapa_de_regiones.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/est_grados.h"
#include "degrees/pasarelaFP.h"
#include "core/estrellas_datos.h"
#include "degrees/ficha_datos.h"
#include "degrees/grados.h"
#include "degrees/navegador_datos.h"
#include "degrees/universidades_datos.h"
#include "platform/botondegradado.h"
#include "platform/colorwin.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(PasoEstrellas, RadiiGrowFromOneToThreeAndStartAgainWithTheColoursOfThePreviousStep) {
    FasesEstrellas f;
    const QList<QPoint> puntos{QPoint(20, 30), QPoint(50, 10)};
    struct Caso {
        int radio;
        QColor pluma, brocha;
    };
    const QColor amarillo = ColorWin(0x00FFFF), azul = ColorWin(0x800000), granate = ColorWin(0x000080);
    const Caso casos[] = {
        {1, Qt::black, Qt::white}, {2, Qt::white, amarillo}, {3, Qt::white, azul},
        {1, Qt::white, granate},   {2, Qt::white, amarillo}, {3, Qt::white, azul},
    };
    int paso = 0;
    for (const Caso& c : casos) {
        ++paso;
        const TrazoEstrellas t = PasoEstrellas(f, puntos, nullptr);
        ASSERT_EQ(t.elipses.size(), 2) << paso;
        EXPECT_EQ(t.elipses[0], QRect(QPoint(20 - c.radio, 30 - c.radio), QPoint(20 + c.radio, 30 + c.radio))) << paso;
        EXPECT_EQ(t.elipses[1].center(), QPoint(50, 10)) << paso;
        EXPECT_EQ(t.pluma, c.pluma) << paso;
        EXPECT_EQ(t.brocha, c.brocha) << paso;
        EXPECT_GE(f.fase, 0);
        EXPECT_LE(f.fase, 2) << "a phase that reached 3 goes back to 0";
    }
}

TEST(PasoEstrellas, EachRingIsPaintedOverTheEarlierOnesOnThePicture) {
    QImage mapa(40, 40, QImage::Format_RGB32);
    mapa.fill(Qt::darkGreen);
    FasesEstrellas f;
    const QList<QPoint> puntos{QPoint(20, 20)};
    // One cycle: the last ring, radius 3, is navy over the others.
    for (int k = 0; k < 3; ++k) PasoEstrellas(f, puntos, &mapa);
    EXPECT_EQ(mapa.pixelColor(20, 20), ColorWin(0x800000));
    // The next cycle paints radius 1 in maroon over it, then radius 2 in yellow.
    PasoEstrellas(f, puntos, &mapa);
    EXPECT_EQ(mapa.pixelColor(20, 20), ColorWin(0x000080));
    EXPECT_EQ(mapa.pixelColor(20, 23), ColorWin(0x800000)) << "radius 3 still shows round it";
    PasoEstrellas(f, puntos, &mapa);
    EXPECT_EQ(mapa.pixelColor(20, 20), ColorWin(0x00FFFF));
    int blancos = 0;
    for (int y = 16; y <= 24; ++y)
        for (int x = 16; x <= 24; ++x) blancos += mapa.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(blancos, 0) << "the rings are outlined by the white pen";
    EXPECT_EQ(mapa.pixelColor(35, 35), QColor(Qt::darkGreen)) << "nothing drawn away from the star";
    // No point: nothing is drawn, the phases still move.
    QImage limpio(10, 10, QImage::Format_RGB32);
    limpio.fill(Qt::darkGreen);
    FasesEstrellas g;
    EXPECT_TRUE(PasoEstrellas(g, {}, &limpio).elipses.isEmpty());
    EXPECT_EQ(g.fase, 1);
    EXPECT_EQ(limpio.pixelColor(5, 5), QColor(Qt::darkGreen));
}

TEST(PuntosEstrellas, OnlyTheMarkedRegionsInRegionOrder) {
    Enlace e;
    for (int r = 1; r <= 19; ++r) {
        e.EstrellaX[r] = 10 * r;
        e.EstrellaY[r] = r;
    }
    std::vector<bool> marcas(20, false);
    marcas[13] = marcas[2] = marcas[19] = true;
    EXPECT_EQ(PuntosEstrellas(e, marcas), (QList<QPoint>{QPoint(20, 2), QPoint(130, 13), QPoint(190, 19)}));
    // A short mark table, and region 0, mark nothing.
    std::vector<bool> corta(3, true);
    EXPECT_EQ(PuntosEstrellas(e, corta), (QList<QPoint>{QPoint(10, 1), QPoint(20, 2)}));
    EXPECT_TRUE(PuntosEstrellas(e, {}).isEmpty());
}

// --- the window from the sample program's degree sheet -----------------------------

class MapaEstrellasDesdeLaFicha : public ProgramaMuestra {
protected:
    // A point of the map over the region (map coordinates); (-1, -1) when none.
    static QPoint PuntoDe(int region) {
        const Enlace& e = Enlace::actual();
        for (int y = 2; y <= 195; ++y)
            for (int x = 2; x <= 280; ++x)
                if (RegionEnMapa(e, x, y) == region && RegionEnMapa(e, x + 1, y) == region &&
                    RegionEnMapa(e, x, y + 1) == region)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }
    // The degrees window on screen with the chosen degree's sheet, reached by
    // clicks: the menu, the list of every degree, the degree's row.
    TForm1& Ficha(int grado) {
        TForm1& f = V<TForm1>(IdVentana::Grados);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.botinformacionClick();
        EXPECT_EQ(raton::Clic(f.BotMenuGrados), f.BotMenuGrados);
        int fila = -1;
        // The degree's branch, clicked in the branch list.
        const int rama = E().RamaCarrera[grado];
        raton::Clic(f.Listramas->viewport(), f.Listramas->visualItemRect(f.Listramas->item(rama - 1)).center());
        for (int r = 0; r < f.listgrados->rowCount(); ++r)
            if (E().ItemFilaLista.Item(r + 1) == grado) fila = r;
        EXPECT_GE(fila, 0) << "degree " << grado << " not in the list";
        if (fila < 0) return f;
        f.listgrados->scrollToItem(f.listgrados->item(fila, 0));
        raton::Clic(f.listgrados->viewport(), f.listgrados->visualItemRect(f.listgrados->item(fila, 0)).center());
        EXPECT_EQ(f.GradoElegido, grado);
        return f;
    }
    // The pointer moved to a point of the map (the star window stays on top).
    static QWidget* Mover(TForm7& m, const QPoint& punto) { return raton::MoverEnVentana(m.MapaEstrellas, punto); }
    // Whether the degree's branch lists it (a grouped branch leaves out the degrees of no group).
    static bool EnSuRama(int grado) {
        for (const FilaLista& f : FilasGrados(E(), E().RamaCarrera[grado]))
            if (f.item == grado) return true;
        return false;
    }
    static int Marcadas(const std::vector<bool>& m) {
        int n = 0;
        for (int r = 1; r <= 19; ++r) n += m[static_cast<std::size_t>(r)] ? 1 : 0;
        return n;
    }
};

TEST_F(MapaEstrellasDesdeLaFicha, WhereToStudyShowsTheStarsAndAClickMovesTheGridToTheRegion) {
    // A degree of the sample taught in several regions, though not in all of them
    // (the map then also has regions without its places).
    int grado = 0;
    for (int g = 1; g <= E().NumCarreran && !grado; ++g) {
        if (!EnSuRama(g)) continue;
        const VistaDonde v = ConstruirDondeEstudiar(E(), g);
        int n = 0;
        for (int r = 1; r <= 19; ++r) n += v.estrellas[static_cast<std::size_t>(r)] ? 1 : 0;
        if (n >= 3 && n <= 15) grado = g;
    }
    ASSERT_GT(grado, 0) << "the sample has no degree taught in three to fifteen regions";
    TForm1& f = Ficha(grado);
    TForm7& m = V<TForm7>(IdVentana::Estrellas);
    ASSERT_TRUE(m.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    EXPECT_TRUE(m.TimerEstrellas->isActive());
    EXPECT_EQ(m.TimerEstrellas->interval(), 200);
    EXPECT_EQ(m.Puntos().size(), Marcadas(f.EstrellasComunidad));
    EXPECT_EQ(m.size(), E().BitmapMapa.size()) << "the whole map is shown";
    // It covers neither the result grid nor a button of the sheet or the browser.
    const QRect sobre = m.frameGeometry();
    for (QWidget* w : {static_cast<QWidget*>(f.GridNotas), static_cast<QWidget*>(f.BotUni), static_cast<QWidget*>(f.BotReq),
                       static_cast<QWidget*>(f.BotSal), static_cast<QWidget*>(f.BotDoblesCar), static_cast<QWidget*>(f.BotPonde),
                       static_cast<QWidget*>(f.BotCorte), static_cast<QWidget*>(f.BotMaster), static_cast<QWidget*>(f.BotImprimirN),
                       static_cast<QWidget*>(f.ButtonRetroN), static_cast<QWidget*>(f.PanelSelTit)})
        EXPECT_FALSE(sobre.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(sobre));

    // The timer's steps draw the star of a marked region at its point: once a
    // cycle has ended, radius 1 in maroon, then radius 2 in yellow over it.
    int marcada = 0;
    for (int r = 1; r <= 19 && !marcada; ++r)
        if (f.EstrellasComunidad[static_cast<std::size_t>(r)]) marcada = r;
    const QPoint estrella(E().EstrellaX[marcada], E().EstrellaY[marcada]);
    const QColor antes = m.Imagen().pixelColor(estrella);
    for (int k = 0; k < 3 && (k == 0 || m.Fases().fase != 0); ++k) m.TimerEstrellasTimer();
    if (m.Fases().brocha == QColor(Qt::white)) {  // the first cycle: once more
        m.TimerEstrellasTimer();
        while (m.Fases().fase != 0) m.TimerEstrellasTimer();
    }
    ASSERT_EQ(m.Fases().fase, 0);
    EXPECT_NE(m.Imagen().pixelColor(estrella), antes);
    m.TimerEstrellasTimer();
    EXPECT_EQ(m.Imagen().pixelColor(estrella), ColorWin(0x000080));
    m.TimerEstrellasTimer();
    EXPECT_EQ(m.Imagen().pixelColor(estrella), ColorWin(0x00FFFF));
    // The map shown is the one drawn.
    EXPECT_EQ(m.MapaEstrellas->pixmap().toImage().pixelColor(estrella), ColorWin(0x00FFFF));

    // The region with the last heading of the grid, clicked with the mouse: the
    // grid's current row is that heading.
    int ultima = 0;
    for (int r = 1; r <= 19; ++r)
        if (f.FilaComunidad[static_cast<std::size_t>(r)] > 0) ultima = r;
    const QPoint punto = PuntoDe(ultima);
    ASSERT_NE(punto.x(), -1);
    EXPECT_EQ(Mover(m, punto), m.MapaEstrellas);
    EXPECT_TRUE(m.PanelMapa->isVisible());
    EXPECT_EQ(m.PanelMapa->text(), NombreRegionMapa(E(), ultima));
    EXPECT_EQ(raton::Clic(m.MapaEstrellas, punto), m.MapaEstrellas) << "the hover label must not take the click";
    EXPECT_EQ(f.ComunidadElegida, ultima);
    EXPECT_EQ(f.GridNotas->currentRow(), f.FilaComunidad[static_cast<std::size_t>(ultima)]);
    const QString cabecera = f.GridNotas->item(f.GridNotas->currentRow(), 0)->text();
    EXPECT_TRUE(cabecera.contains(NombreRegionMapa(E(), ultima))) << cabecera.toStdString();

    // A region without places of the degree leaves the grid where it is.
    int sinLugares = 0;
    for (int r = 1; r <= 19 && !sinLugares; ++r)
        if (f.FilaComunidad[static_cast<std::size_t>(r)] == 0 && PuntoDe(r).x() != -1) sinLugares = r;
    ASSERT_GT(sinLugares, 0);
    raton::Clic(m.MapaEstrellas, PuntoDe(sinLugares));
    EXPECT_EQ(f.GridNotas->currentRow(), f.FilaComunidad[static_cast<std::size_t>(ultima)]);

    // The sea: the label with an empty caption, and a click changes nothing.
    QPoint mar(-1, -1);
    for (int x = 2; x < 280 && mar.x() < 0; ++x)
        for (int y = 2; y < 190 && mar.x() < 0; ++y)
            if (RegionEnMapa(E(), x, y) == 0) mar = QPoint(x, y);
    Mover(m, mar);
    EXPECT_TRUE(m.PanelMapa->isVisible());
    EXPECT_TRUE(m.PanelMapa->text().isEmpty());
    const int elegida = f.ComunidadElegida;
    raton::Clic(m.MapaEstrellas, mar);
    EXPECT_EQ(f.ComunidadElegida, elegida);

    // The profile hides the map and stops its stars.
    ASSERT_EQ(raton::Clic(f.BotSal), f.BotSal);
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(m.TimerEstrellas->isActive());
    // Where to study again, then the degrees window left for the menu: the map goes with it.
    ASSERT_EQ(raton::Clic(f.BotUni), f.BotUni);
    EXPECT_TRUE(m.isVisible());
    f.hide();
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(m.TimerEstrellas->isActive());
}

TEST_F(MapaEstrellasDesdeLaFicha, InTheDoubleDegreeViewAClickListsTheRegionsDoubleDegrees) {
    // A degree of the sample with double degrees in some region.
    int grado = 0, conDobles = 0;
    for (int g = 1; g <= E().NumCarreran && !grado; ++g) {
        const VistaDoblesGrado v = ConstruirDoblesGrado(E(), g);
        if (!v.hayDobles || !EnSuRama(g)) continue;
        for (int r = 1; r <= 19; ++r)
            if (v.estrellas[static_cast<std::size_t>(r)] && PuntoDe(r).x() != -1) {
                grado = g;
                conDobles = r;
                break;
            }
    }
    ASSERT_GT(grado, 0) << "the sample has no degree with double degrees";
    TForm1& f = Ficha(grado);
    TForm7& m = V<TForm7>(IdVentana::Estrellas);
    ASSERT_EQ(raton::Clic(f.BotDoblesCar), f.BotDoblesCar);
    ASSERT_TRUE(f.VistaDobles);
    ASSERT_TRUE(m.isVisible());
    EXPECT_EQ(m.Puntos().size(), Marcadas(f.EstrellasComunidad));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));

    raton::Clic(m.MapaEstrellas, PuntoDe(conDobles));
    const std::vector<FilaReja> esperadas = ConstruirDoblesGrado(E(), grado, conDobles).filas;
    ASSERT_GT(esperadas.size(), 3u);
    ASSERT_EQ(f.GridNotas->rowCount(), static_cast<int>(esperadas.size()));
    for (int k = 0; k < f.GridNotas->rowCount(); ++k)
        EXPECT_EQ(f.GridNotas->item(k, 0)->text(), esperadas[static_cast<std::size_t>(k)].celda0) << k;
    EXPECT_TRUE(f.GridNotas->item(3, 0)->text().startsWith(QStringLiteral("- ")));
    EXPECT_TRUE(f.GridNotas->isVisible());

    // A region with no university teaching a double degree with it: the three header rows.
    int sin = 0;
    for (int r = 1; r <= 19 && !sin; ++r)
        if (!f.EstrellasComunidad[static_cast<std::size_t>(r)] && PuntoDe(r).x() != -1) sin = r;
    ASSERT_GT(sin, 0);
    raton::Clic(m.MapaEstrellas, PuntoDe(sin));
    EXPECT_EQ(f.ComunidadElegida, sin);
    EXPECT_EQ(f.GridNotas->rowCount(), 3);

    // The cut-off marks hide the map.
    ASSERT_EQ(raton::Clic(f.BotCorte), f.BotCorte);
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(m.TimerEstrellas->isActive());
}

// The map window opens from a degree's sheet at the top of the screen, its left at
// half the program's window width less the picture's width plus 90, wherever the
// degrees window stands; its caption is in the pupil's language.
TEST_F(MapaEstrellasDesdeLaFicha, TheMapOpensAtTheTopOfTheScreen) {
    // Opened by the sheet of a degree of the sample, through clicks.
    int grado = 0;
    for (int g = 1; g <= E().NumCarreran && !grado; ++g) {
        if (!EnSuRama(g)) continue;
        const VistaDonde v = ConstruirDondeEstudiar(E(), g);
        for (int r = 1; r <= 19; ++r)
            if (v.estrellas[static_cast<std::size_t>(r)]) grado = g;
    }
    ASSERT_GT(grado, 0);
    Ficha(grado);
    TForm7& m = V<TForm7>(IdVentana::Estrellas);
    ASSERT_TRUE(m.isVisible());
    const QRect pantalla = m.screen()->availableGeometry();
    ASSERT_EQ(m.MapaEstrellas->width(), 281);
    EXPECT_EQ(m.frameGeometry().topLeft(), pantalla.topLeft() + QPoint(E().AnchoVentana / 2 - 281 + 90, 0));
    EXPECT_EQ(m.windowTitle(), QuitarBlancosFinales(E().Texto(276)));
    // What lies there on screen is the map.
    EXPECT_EQ(raton::En(m.MapaEstrellas->mapToGlobal(QPoint(140, 98))), m.MapaEstrellas);
}

TEST_F(MapaEstrellasDesdeLaFicha, TheCloseBoxOnlyHidesTheMap) {
    TForm7& m = V<TForm7>(IdVentana::Estrellas);
    std::vector<bool> marcas(20, false);
    marcas[13] = true;
    m.MostrarEstrellas(marcas);
    ASSERT_TRUE(m.isVisible());
    m.close();
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(m.TimerEstrellas->isActive());
    EXPECT_FALSE(V<QWidget>(IdVentana::Principal).isVisible()) << "the close box does not go back to the main window";
}

// The captions of the degrees' small windows and the statistics link speak the
// language chosen in the settings record, in each of the four.
class CaptionsInEveryLanguage : public comun::ProgramaPrueba, public ::testing::WithParamInterface<int> {};

TEST_P(CaptionsInEveryLanguage, TheCutOffTheMapAndTheStatisticsLink) {
    ASSERT_TRUE(ArrancarMuestra(GetParam()));
    ASSERT_EQ(E().Idioma, GetParam());
    const auto t = [](int n) { return QuitarBlancosFinales(E().Texto(n)); };
    TForm6& cortes = V<TForm6>(IdVentana::Cortes);
    cortes.MostrarCorte();
    EXPECT_EQ(cortes.windowTitle().trimmed(), t(296));
    cortes.MostrarPonderacion();
    EXPECT_EQ(cortes.windowTitle().trimmed(), t(719));
    EXPECT_EQ(V<TForm7>(IdVentana::Estrellas).windowTitle(), t(276));
    EXPECT_EQ(V<TFormEstGra>(IdVentana::EstadisticasGrados).LabelWeb2->text(), t(173) + QStringLiteral(" - ") + t(227));
    for (const QString& s : {t(296), t(719), t(276), t(173), t(227)}) EXPECT_FALSE(s.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CaptionsInEveryLanguage, ::testing::Values(0, 1, 2, 3));

}  // namespace
