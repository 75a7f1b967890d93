// Artistic education and the new-degrees explainer of the degrees window on the
// sample folder, from the window's menu, driven by real mouse events at screen
// points: each kind's three views, the plastic-arts specialities and the map,
// the web lines opened by a double-click, the print to PDF, a missing file, and
// the explainer stepped to its end and left; Back to the menu each time.
#include "recorrido_grados.h"

#include "comun/pdf_prueba.h"
#include "degrees/colores_fila.h"
#include "degrees/artes_datos.h"
#include "degrees/explica_datos.h"
#include "platform/botondegradado.h"

#include <QFile>
#include <QListWidget>

namespace {

class ArtesVentana : public RecorridoGrados {
protected:
    // The artistic sub-menu opened and one of its kinds clicked.
    TForm1& Entrar(BotonDegradado* TForm1::*boton) {
        TForm1& f = PorLaPuerta1();
        EXPECT_EQ(raton::Clic(f.BotMenuArtes), f.BotMenuArtes);
        EXPECT_TRUE(f.PanelMenu4->isVisible());
        BotonDegradado* b = f.*boton;
        EXPECT_EQ(raton::Clic(b), b);
        return f;
    }
    static QStringList Filas(const QListWidget* l) {
        QStringList s;
        for (int k = 0; k < l->count(); ++k) s << l->item(k)->text();
        return s;
    }
    // The row of a list whose text (without blanks around it) is `texto`.
    static int Fila(const QListWidget* l, const QString& texto) {
        for (int k = 0; k < l->count(); ++k)
            if (l->item(k)->text().trimmed() == texto) return k;
        return -1;
    }
    static QPoint CentroFila(QListWidget* l, int fila) {
        l->scrollToItem(l->item(fila));
        return l->visualItemRect(l->item(fila)).center();
    }
    // A double-click at a row of a list, through the screen.
    static void DobleClic(QListWidget* l, int fila) {
        const QPoint global = raton::EnPantalla(l->viewport(), CentroFila(l, fila));
        QWidget* w = raton::En(global);
        ASSERT_EQ(w, l->viewport());
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(global));
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(global));
        QCoreApplication::processEvents();
    }
    // Back, clicked: the menu again with nothing of the artistic view left.
    void AtrasAlMenu(TForm1& f) {
        ASSERT_EQ(raton::Clic(f.BotRetroceder), f.BotRetroceder);
        EXPECT_TRUE(f.PanelMenu->isVisible());
        EXPECT_FALSE(f.VistaArtes || f.ArtesPlasticas || f.ArtesMusica || f.ArtesDanza || f.ArtesDramatico);
        for (QWidget* w : {static_cast<QWidget*>(f.PanelSel), static_cast<QWidget*>(f.PanelCarSel),
                           static_cast<QWidget*>(f.PanelSelTit), static_cast<QWidget*>(f.PanelEstrellas),
                           static_cast<QWidget*>(f.BotArtesTit), static_cast<QWidget*>(f.BotArtesEsp),
                           static_cast<QWidget*>(f.BotArtesLug), static_cast<QWidget*>(f.BotImprimirN),
                           static_cast<QWidget*>(f.BotRetroceder)})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    QStringList Fichero(const QString& nombre) { return CargarFicheroArte(E(), E().RutaIdioma(nombre)); }
    // The print button stands clear of the caption band, the title band and the
    // list, and a click at each band's right end reaches the band itself.
    static void SinSolapar(TForm1& f) {
        ASSERT_TRUE(f.BotImprimirN->isVisible());
        for (QWidget* w : {static_cast<QWidget*>(f.PanelCarSel), static_cast<QWidget*>(f.PanelSelTit),
                           static_cast<QWidget*>(f.PanelSel)}) {
            EXPECT_FALSE(w->geometry().intersects(f.BotImprimirN->geometry())) << w->objectName().toStdString();
            const QPoint derecha(w->width() - 3, w->height() / 2);
            QWidget* bajo = raton::En(raton::EnPantalla(w, derecha));
            EXPECT_TRUE(bajo == w || w->isAncestorOf(bajo)) << w->objectName().toStdString();
        }
        EXPECT_EQ(raton::En(raton::EnPantalla(f.BotImprimirN)), f.BotImprimirN);
    }
};

TEST_F(ArtesVentana, PlasticArtsGeneralTextSpecialitiesMapWebLinePrintAndBack) {
    TForm1& f = Entrar(&TForm1::BotArtesPlas);
    ASSERT_TRUE(f.VistaArtes && f.ArtesPlasticas);
    EXPECT_EQ(f.PanelCarSel->text(), E().Texto(529));
    EXPECT_TRUE(f.PanelCarSel->isVisible());
    EXPECT_FALSE(f.PanelMenu->isVisible());
    const QStringList general = TextoGeneralArte(Fichero(QStringLiteral("artesplas")));
    ASSERT_FALSE(general.isEmpty());
    EXPECT_EQ(Filas(f.ListSel), general);
    // The kind's caption, the list's title and the list do not cover each other.
    EXPECT_LE(f.PanelCarSel->geometry().bottom(), f.PanelSelTit->geometry().top());
    EXPECT_LE(f.PanelSelTit->geometry().bottom(), f.PanelSel->geometry().top());
    SinSolapar(f);
    EXPECT_FALSE(f.PistaListSel());

    // The specialities on the left; a click lists the centres that teach one.
    ASSERT_EQ(raton::Clic(f.BotArtesEsp), f.BotArtesEsp);
    ASSERT_TRUE(f.ListComunidad->isVisible());
    EXPECT_FALSE(f.mapa->isVisible());
    ASSERT_EQ(f.ListComunidad->count(), 17);
    const int conservacion = 5;
    raton::Clic(f.ListComunidad->viewport(), CentroFila(f.ListComunidad, conservacion));
    Deslizar(f);
    EXPECT_EQ(f.PanelSelTit->text(), f.ListComunidad->item(conservacion)->text().trimmed());
    const QStringList porEspecialidad = Filas(f.ListSel);
    ASSERT_FALSE(porEspecialidad.isEmpty());
    EXPECT_TRUE(porEspecialidad[0].startsWith(QStringLiteral("- "))) << porEspecialidad[0].toStdString();
    EXPECT_TRUE(f.PistaListSel());

    // Where to study: the map; Madrid's centres through a click on it.
    ASSERT_EQ(raton::Clic(f.BotArtesLug), f.BotArtesLug);
    ASSERT_TRUE(f.mapa->isVisible());
    EXPECT_FALSE(f.ListComunidad->isVisible());
    const QPoint madrid = PuntoDe(13);
    ASSERT_NE(madrid, QPoint(-1, -1));
    raton::Mover(f.mapa, madrid);
    EXPECT_EQ(raton::Clic(f.mapa, madrid), f.mapa);
    EXPECT_EQ(f.ComunidadElegida, 13);
    EXPECT_EQ(f.PanelSelTit->text(), NombreRegionMapa(E(), 13));
    const QStringList centros = Filas(f.ListSel);
    const int esd = Fila(f.ListSel, QStringLiteral("http://www.esdmadrid.es"));
    ASSERT_GE(esd, 0) << centros.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(centros.contains(QStringLiteral("-  ESD de Madrid  -  Tel. consultar")));
    // A double-click on the web line opens it whole; one on a centre's name opens nothing.
    DobleClic(f.ListSel, esd);
    ASSERT_EQ(abridor.abiertas.size(), 1);
    EXPECT_EQ(abridor.abiertas[0], QUrl(QStringLiteral("http://www.esdmadrid.es")));
    DobleClic(f.ListSel, Fila(f.ListSel, QStringLiteral("-  ESD de Madrid  -  Tel. consultar")));
    EXPECT_EQ(abridor.abiertas.size(), 1);

    // The print: every centre under its region, to a PDF file.
    const QString falta = comun::FaltaPoppler();
    if (falta.isEmpty()) {
        comun::ImpresoraPdf pdf;
        dialogos.PonerSiguienteImpresion(true);
        ASSERT_EQ(raton::Clic(f.BotImprimirN), f.BotImprimirN);
        pdf.Terminar();
        ASSERT_EQ(dialogos.impresiones.size(), 1);
        const QString texto = pdf.Texto().join(QLatin1Char('\f'));
        EXPECT_TRUE(texto.contains(E().Texto(529))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Escola Massana"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("http://www.esdmadrid.es")));
        EXPECT_TRUE(texto.contains(NombreRegionMapa(E(), 13)));
        // The list shows what was printed, web lines whole.
        EXPECT_EQ(f.ListSel->item(0)->text(), E().Texto(529));
        EXPECT_GE(Fila(f.ListSel, QStringLiteral("http://www.esdmadrid.es")), 0);
    } else {
        ADD_FAILURE() << falta.toStdString();
    }
    AtrasAlMenu(f);
    EXPECT_FALSE(f.mapa->isVisible());
}

TEST_F(ArtesVentana, MusicDanceAndDramaListTheirStudiesAndPlaces) {
    struct Caso {
        BotonDegradado* TForm1::*boton;
        QString fichero;
        ClaseArte clase;
    };
    const std::vector<Caso> casos = {
        {&TForm1::BotMusica, QStringLiteral("musica"), ClaseArte::Musica},
        {&TForm1::BotDanza, QStringLiteral("danza"), ClaseArte::Danza},
        {&TForm1::BotDramatico, QStringLiteral("dramatico"), ClaseArte::Dramatico},
    };
    bool primero = true;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero.toStdString());
        TForm1& f = primero ? Entrar(c.boton) : V<TForm1>(IdVentana::Grados);
        if (!primero) {
            ASSERT_EQ(raton::Clic(f.BotMenuArtes), f.BotMenuArtes);
            ASSERT_EQ(raton::Clic(f.*c.boton), f.*c.boton);
        }
        primero = false;
        const QStringList l = Fichero(c.fichero);
        EXPECT_EQ(f.PanelCarSel->text(), E().Texto(TextoArte(c.clase)));
        EXPECT_EQ(Filas(f.ListSel), TextoGeneralArte(l));
        SinSolapar(f);
        ASSERT_EQ(raton::Clic(f.BotArtesEsp), f.BotArtesEsp);
        EXPECT_EQ(Filas(f.ListSel), EstudiosArte(l));
        EXPECT_FALSE(Filas(f.ListSel).isEmpty());
        ASSERT_EQ(raton::Clic(f.BotArtesLug), f.BotArtesLug);
        const QStringList lugares = FilasLugaresArte(E(), c.clase, l);
        ASSERT_FALSE(lugares.isEmpty());
        EXPECT_EQ(Filas(f.ListSel), lugares);
        EXPECT_TRUE(f.PistaListSel());
        // A centre's heading row: maroon, and white once chosen by a click.
        int cabecera = -1;
        for (int k = 0; k < f.ListSel->count() && cabecera < 0; ++k)
            if (f.ListSel->item(k)->text().startsWith(QLatin1Char('-'))) cabecera = k;
        ASSERT_GE(cabecera, 0);
        {
            using namespace colores_fila;
            const QPoint centro = CentroFila(f.ListSel, cabecera);
            const QRect fila = f.ListSel->visualItemRect(f.ListSel->item(cabecera));
            EXPECT_GT(PixelesDe(f.ListSel->viewport()->grab(fila).toImage(), Granate), 0);
            raton::Clic(f.ListSel->viewport(), centro);
            ASSERT_TRUE(f.ListSel->item(cabecera)->isSelected());
            const QImage elegida = f.ListSel->viewport()->grab(fila).toImage();
            EXPECT_EQ(PixelesDe(elegida, Granate), 0);
            EXPECT_GT(PixelesDe(elegida, Blanco), 0);
        }
        // Every web line opens its address, whole.
        abridor.abiertas.clear();
        int webs = 0;
        for (int k = 0; k < f.ListSel->count(); ++k) {
            if (!f.ListSel->item(k)->text().trimmed().startsWith(QStringLiteral("http"))) continue;
            DobleClic(f.ListSel, k);
            ++webs;
            ASSERT_EQ(abridor.abiertas.size(), webs);
            EXPECT_EQ(abridor.abiertas.back().toString(), f.ListSel->item(k)->text().trimmed());
        }
        if (c.clase != ClaseArte::Danza) EXPECT_GT(webs, 0);
        // Back to the general text: no hint there.
        ASSERT_EQ(raton::Clic(f.BotArtesTit), f.BotArtesTit);
        EXPECT_EQ(Filas(f.ListSel), TextoGeneralArte(l));
        EXPECT_FALSE(f.PistaListSel());
        AtrasAlMenu(f);
    }
}

TEST_F(ArtesVentana, AMissingKindFileShowsAnEmptyViewAndItsPath) {
    const QString ruta = E().RutaIdioma(QStringLiteral("danza"));
    ASSERT_TRUE(QFile::remove(ruta));
    mensajes.textos.clear();
    TForm1& f = Entrar(&TForm1::BotDanza);
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].contains(ruta)) << mensajes.textos[0].toStdString();
    EXPECT_TRUE(f.VistaArtes && f.ArtesDanza);
    EXPECT_EQ(f.ListSel->count(), 0);
    for (BotonDegradado* b : {f.BotArtesEsp, f.BotArtesLug, f.BotArtesTit}) {
        ASSERT_EQ(raton::Clic(b), b);
        EXPECT_EQ(f.ListSel->count(), 0);
    }
    // The print of nothing is its caption and an empty line.
    dialogos.PonerSiguienteImpresion(false);
    ASSERT_EQ(raton::Clic(f.BotImprimirN), f.BotImprimirN);
    EXPECT_EQ(Filas(f.ListSel), (QStringList{E().Texto(531), QString()}));
    EXPECT_EQ(mensajes.textos.size(), 1);
    AtrasAlMenu(f);
}

class ExplicadorVentana : public RecorridoGrados {
protected:
    TForm1& Abrir() {
        TForm1& f = PorLaPuerta1();
        EXPECT_EQ(raton::Clic(f.BotMenuInfo), f.BotMenuInfo);
        EXPECT_EQ(raton::Clic(f.botinfo1), f.botinfo1);
        EXPECT_TRUE(f.PanelGradosT->isVisible());
        return f;
    }
    // Ticks of the step timer until it stops itself, then the typing to its end.
    static int Terminar(TForm1& f) {
        int n = 0;
        while (f.Timergrado->isActive() && n < 1000) {
            f.TimergradoTimer();
            ++n;
        }
        int t = 0;
        while (f.Timerfrase->isActive() && t++ < 1000) f.TimerfraseTimer();
        return n;
    }
};

TEST_F(ExplicadorVentana, StepsThroughTheDiagramToItsEndAndLeaves) {
    TForm1& f = Abrir();
    EXPECT_FALSE(f.PanelMenu2->isVisible());
    EXPECT_EQ(f.LabelGT->text(), E().Texto(671));
    EXPECT_EQ(f.LabelsG[2]->text(), E().Texto(670) + QStringLiteral(" ") + E().Texto(664));
    EXPECT_EQ(f.BotAcabarG->text(), E().Texto(222));
    EXPECT_EQ(f.LabelGTexto->text(), E().Texto(539));
    EXPECT_TRUE(f.Timergrado->isActive());
    EXPECT_TRUE(f.BotAvanza->isEnabled());
    // Every label of the diagram lies inside it and under its cover until uncovered.
    for (QLabel* l : f.LabelsG) EXPECT_TRUE(f.PanelGrado->rect().contains(l->geometry())) << l->objectName().toStdString();
    EXPECT_EQ(Terminar(f), 1);
    EXPECT_EQ(f.LabelGTexto->width(), 602);
    const std::vector<int> tics = {1, 1, 172, 46, 182, 166, 116, 362};
    for (std::size_t k = 0; k < tics.size(); ++k) {
        ASSERT_EQ(raton::Clic(f.BotAvanza), f.BotAvanza) << k;
        EXPECT_EQ(f.PasoGrado, static_cast<int>(k) + 1);
        EXPECT_EQ(Terminar(f), tics[k]) << "step " << k + 1;
        EXPECT_EQ(f.LabelGTexto->text(), TextoPasoExplicador(E(), static_cast<int>(k) + 1));
    }
    ASSERT_EQ(raton::Clic(f.BotAvanza), f.BotAvanza);
    f.TimergradoTimer();
    EXPECT_FALSE(f.BotAvanza->isEnabled());
    for (QFrame* p : f.PanelesMueve) {
        EXPECT_EQ(p->width(), 0) << p->objectName().toStdString();
        EXPECT_FALSE(p->isVisible());
    }
    // What the covers hid is on screen now: the doctorate's label takes a click.
    EXPECT_EQ(raton::En(raton::EnPantalla(f.LabelsG[4])), f.LabelsG[4]);
    ASSERT_EQ(raton::Clic(f.BotAcabarG), f.BotAcabarG);
    EXPECT_FALSE(f.PanelGradosT->isVisible());
    EXPECT_FALSE(f.Timergrado->isActive());
    EXPECT_FALSE(f.Timerfrase->isActive());
    EXPECT_TRUE(f.BotAvanza->isEnabled());
    EXPECT_TRUE(f.PanelMenu->isVisible());

    // Again: from step 0, the diagram already uncovered.
    ASSERT_EQ(raton::Clic(f.BotMenuInfo), f.BotMenuInfo);
    ASSERT_EQ(raton::Clic(f.botinfo1), f.botinfo1);
    EXPECT_EQ(f.PasoGrado, 0);
    EXPECT_TRUE(f.BotAvanza->isEnabled());
    EXPECT_EQ(Terminar(f), 1);
    for (QFrame* p : f.PanelesMueve) EXPECT_EQ(p->width(), 0);
}

TEST_F(ExplicadorVentana, HidingTheWindowStopsTheTimers) {
    TForm1& f = Abrir();
    f.TimergradoTimer();
    ASSERT_TRUE(f.Timerfrase->isActive());
    ASSERT_EQ(raton::Clic(f.BotAvanza), f.BotAvanza);
    ASSERT_TRUE(f.Timergrado->isActive());
    f.hide();
    EXPECT_FALSE(f.Timergrado->isActive());
    EXPECT_FALSE(f.Timerfrase->isActive());
}

}  // namespace
