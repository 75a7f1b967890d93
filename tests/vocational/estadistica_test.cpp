// The vocational statistics window: its own title list, the places per title,
// the families' shares, the chart rows' geometry and the growing bar on small
// fixtures; then the window in the whole program on the sample folder, opened by
// the higher-level screen's three statistics buttons and left by its back button.
#include "fixtura_nivel.h"
#include "programa_fp.h"

#include "core/direcciones_datos.h"
#include "vocational/estadistica.h"
#include "vocational/estadistica_datos.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using pruebas_nivel::ConNivel;

TEST(EstadisticaDatos, LaListaDeTitulosConSusFamilias) {
    const ListaTitulosEst l = CargaListaFPEst({QStringLiteral("  -Agraria  "), QStringLiteral("Paisajismo"),
                                              QStringLiteral("-|Sanidad (LOMCE)"), QStringLiteral("Dietética"),
                                              QStringLiteral("-!Cursos"), QStringLiteral("Curso uno")});
    EXPECT_EQ(l.lineas, (QStringList{QStringLiteral("-Agraria"), QStringLiteral("Paisajismo"),
                                     QStringLiteral("-Sanidad (LOMCE)"), QStringLiteral("Dietética")}));
    EXPECT_EQ(l.familia, (std::vector<int>{0, 1, 1, 2, 2}));
    // Without a "-!" heading: up to the first blank line, or the end with the last line.
    EXPECT_EQ(CargaListaFPEst({QStringLiteral("-A"), QStringLiteral("t"), QStringLiteral("   "), QStringLiteral("u")}).Cuenta(), 2);
    EXPECT_EQ(CargaListaFPEst({QStringLiteral("-A"), QStringLiteral("t"), QStringLiteral("u")}).Cuenta(), 3);
    EXPECT_EQ(CargaListaFPEst({}).Cuenta(), 0);
    QStringList muchas(250, QStringLiteral("x"));
    EXPECT_EQ(CargaListaFPEst(muchas).Cuenta(), kMaxTitulosEst);
}

TEST(EstadisticaDatos, LosPorcentajesSoloConPuntoDecimal) {
    struct Caso {
        const char* linea;
        const char* texto;
        int valor;
        bool ok;
    };
    const Caso casos[] = {{" 11.6", "11.6", 116, true}, {"  0.0", "0.0", 0, true}, {"  0.25", "0.2", 2, true},
                          {" 0.35xx", "0.35", 4, true},  {" 2,40", "2,40", 0, false}, {"  abc", "abc", 0, false},
                          {"", "", 0, false}};
    for (const Caso& c : casos) {
        const PorcentajeEst p = LeerPorcentaje(QString::fromUtf8(c.linea));
        EXPECT_EQ(p.texto, QString::fromUtf8(c.texto)) << c.linea;
        EXPECT_EQ(p.valor, c.valor) << c.linea;
        EXPECT_EQ(p.ok, c.ok) << c.linea;
    }
    // Halves to even.
    EXPECT_EQ(RedondeoPar(2.5), 2);
    EXPECT_EQ(RedondeoPar(3.5), 4);
}

TEST(EstadisticaDatos, LaGeometriaDeUnaFila) {
    // Titles view: a title with no place has the shortest bar (w = 12) and "----".
    const BarraEst sin = GeometriaBarraEst(false, 1, QStringLiteral("Paisajismo"), 0, QString());
    EXPECT_EQ(sin.x0, 450);
    EXPECT_EQ(sin.ancho, 12);
    EXPECT_EQ(sin.barra.left(), 460);
    EXPECT_EQ(sin.barra.right(), 462);
    EXPECT_EQ(sin.y, 30);
    EXPECT_EQ(sin.barra.top(), 30);
    EXPECT_EQ(sin.barra.bottom(), 50);
    EXPECT_EQ(sin.valor, QStringLiteral("----"));
    EXPECT_EQ(sin.conector, QLine(462, 40, 477, 40));
    EXPECT_EQ(sin.caja.left(), 477);
    EXPECT_EQ(sin.caja.right(), 527);
    EXPECT_EQ(sin.textoValor, QPoint(483, 32));
    EXPECT_EQ(sin.color, QColor(0, 0, 0x80));
    EXPECT_FALSE(sin.cabecera);
    // 30 places: w = (30 + 40) / 3.4 = 20.6 -> 21; a heading is red.
    const BarraEst treinta = GeometriaBarraEst(false, 15, QStringLiteral("-Sanidad"), 30, QString());
    EXPECT_EQ(treinta.ancho, 21);
    EXPECT_EQ(treinta.y, 450);
    EXPECT_EQ(treinta.valor, QStringLiteral("30"));
    EXPECT_TRUE(treinta.cabecera);
    EXPECT_EQ(treinta.color, QColor(0xFF, 0, 0));
    // Families view: a share of 0 is a bar 1 pixel long; the value is the share's text.
    const BarraEst cero = GeometriaBarraEst(true, 2, QStringLiteral("Industrias Extractivas"), 0, QStringLiteral("0.0"));
    EXPECT_EQ(cero.x0, 350);
    EXPECT_EQ(cero.ancho, 11);
    EXPECT_EQ(cero.barra.right() - cero.barra.left(), 1);
    EXPECT_EQ(cero.valor, QStringLiteral("0.0%"));
    EXPECT_EQ(cero.textoValor, QPoint(350 + 11 + 18, 62));
}

TEST(EstadisticaDatos, ElScrollCabeEnUnaListaCortaYLaBarraCreceHastaSuLargo) {
    EXPECT_EQ(MaximoScrollEst(5), 1);
    EXPECT_EQ(MaximoScrollEst(26), 12);
    EXPECT_EQ(PosicionScrollEst(1, 12), 1);
    EXPECT_EQ(PosicionScrollEst(26, 12), 12);
    EXPECT_EQ(PosicionScrollEst(15, 12), 7);
    EXPECT_EQ(PosicionScrollEst(3, MaximoScrollEst(5)), 1);
    const BarraEst b = GeometriaBarraEst(true, 1, QStringLiteral("Sanidad"), 183, QStringLiteral("18.3"));
    EXPECT_EQ(PasoCrecimiento(b), (183 + 11 - 10) / 10);
    int contador = 0, ticks = 0;
    CrecimientoEst c;
    do {
        contador += PasoCrecimiento(b);
        c = CrecerBarra(b, contador);
        ++ticks;
        if (!c.terminado) EXPECT_LE(c.fin, b.x0 + b.ancho + 20);
    } while (!c.terminado && ticks < 100);
    EXPECT_TRUE(c.terminado);
    EXPECT_EQ(c.fin, b.x0 + b.ancho);
    EXPECT_GE(ticks, 10);
    EXPECT_LE(ticks, 12);
    // A short bar grows by at least 3 pixels a tick.
    const BarraEst corta = GeometriaBarraEst(true, 1, QStringLiteral("x"), 0, QStringLiteral("0.0"));
    EXPECT_EQ(PasoCrecimiento(corta), 3);
}

TEST_F(ConNivel, LosLugaresDeCadaTituloSuperior) {
    e.NumLu1 = 2;
    e.NumLu3 = 1;
    e.DatLugGS[1][1][0] = 2;
    e.DatLugGS[1][1][1] = 4;
    e.DatLugGS[1][1][2] = 7;
    e.DatLugGS[1][2][0] = 1;
    e.DatLugGS[1][2][1] = 4;
    e.DatLugGS[3][1][0] = 1;
    e.DatLugGS[3][1][1] = 7;
    e.DatLugGS[3][2][0] = 1;  // past the file's line count: not counted
    e.DatLugGS[3][2][1] = 7;
    const std::vector<int> n = LugaresPorTitulo(e);
    EXPECT_EQ(n[4], 2);
    EXPECT_EQ(n[7], 2);
    EXPECT_EQ(n[1], 0);
}

namespace {

class VentanaEstadistica : public pruebas_nivel::ProgramaFP {
protected:
    void SetUp() override { ASSERT_TRUE(ArrancarMuestra()) << mensajes.textos.join(QStringLiteral(" | ")).toStdString(); }
    static TEstadisticas& Est() { return V<TEstadisticas>(IdVentana::EstadisticasFP); }
};

}  // namespace

TEST_F(VentanaEstadistica, LosTresBotonesAbrenSusVistasYAtrasVuelve) {
    Puerta(&Tform0::LabelFpS);
    TForm8& f = GS();
    // A title: the first row of the first family of the first group.
    PrimerTitulo(f, f.MenuFP1);
    const int titulo = E().TituloGS;
    ASSERT_GT(titulo, 0);
    ClicEn(f.MenuFPTitEst);
    ASSERT_TRUE(f.PanelEstadistica->isVisible());

    ClicEn(f.ButtonEstad1);
    TEstadisticas& s = Est();
    ASSERT_TRUE(s.isVisible());
    EXPECT_TRUE(f.isVisible());  // opened over the higher-level window
    EXPECT_TRUE(s.PanelEst1->isVisible());
    EXPECT_FALSE(s.ModoFamiliasEst);
    EXPECT_EQ(s.FilaElegidaEst, titulo);
    EXPECT_TRUE(s.LabelEst2->text().endsWith(s.ListaFPEst.lineas.value(titulo - 1)));
    EXPECT_GE(s.ScrollBar1->value(), 1);
    EXPECT_LE(s.ScrollBar1->value(), s.ScrollBar1->maximum());
    // The highlighted bar grows to its end and the timer stops.
    s.chart1->repaint();
    ASSERT_TRUE(s.HayBarraElegida);
    ASSERT_TRUE(s.Timer1->isActive());
    for (int k = 0; k < 40 && s.Timer1->isActive(); ++k) s.Timer1Timer();
    EXPECT_FALSE(s.Timer1->isActive());
    ClicEn(s.ButtonRetroEsta);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(f.isVisible());

    // Families: the title's family (or family 5) highlighted, 26 rows.
    ClicEn(f.MenuFPTitEst);
    ClicEn(f.ButtonEstad2);
    ASSERT_TRUE(s.isVisible());
    EXPECT_TRUE(s.ModoFamiliasEst);
    const int familia = E().DatFPS[titulo][24] > 0 ? E().DatFPS[titulo][24] : 5;
    EXPECT_EQ(s.FilaElegidaEst, familia);
    EXPECT_EQ(s.ScrollBar1->maximum(), 12);
    EXPECT_EQ(s.TextosPorcentajeEst.size(), 26);
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(" | ").toStdString();
    ClicEn(s.ButtonRetroEsta);

    // Titles and jobs: two lists and two documents, both in the data folder.
    ClicEn(f.MenuFPTitEst);
    ClicEn(f.ButtonEstad3);
    ASSERT_TRUE(s.PanelEst2->isVisible());
    EXPECT_FALSE(s.PanelEst1->isVisible());
    EXPECT_EQ(s.L1->count(), 9);
    EXPECT_EQ(s.L2->count(), 9);
    EXPECT_EQ(s.Image3->x(), s.LabelInfo1->x() - 25);
    ClicEn(s.LabelInfo1);
    ClicEn(s.LabelInfo2);
    ASSERT_EQ(abridor.abiertas.size(), 2);
    EXPECT_TRUE(abridor.abiertas[0].isLocalFile());
    EXPECT_TRUE(abridor.abiertas[0].toLocalFile().endsWith(QStringLiteral("pdf/est/SeguimientoTitulados_FP.pdf")))
        << abridor.abiertas[0].toString().toStdString();
    EXPECT_TRUE(abridor.abiertas[1].isLocalFile());
    EXPECT_TRUE(abridor.abiertas[1].toLocalFile().endsWith(QStringLiteral("pdf/est/InsercionLaboralTitulados_FP.pdf")))
        << abridor.abiertas[1].toString().toStdString();
    // A document gone from the folder gives way to the ministry's statistics page.
    ASSERT_TRUE(QFile::remove(E().CarpetaDatos + QStringLiteral("pdf/est/InsercionLaboralTitulados_FP.pdf")));
    ClicEn(s.LabelInfo2);
    ASSERT_EQ(abridor.abiertas.size(), 3);
    EXPECT_EQ(abridor.abiertas[2], direcciones::PaginaEstadisticasEducacion());
    ClicEn(s.ButtonRetroEsta);
    EXPECT_TRUE(f.isVisible());
}
