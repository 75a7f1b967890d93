// Page layout and list printing: exact geometry on the recording page (600 dpi,
// 4800 x 6840 pixels in portrait, 6840 x 4800 in landscape, 0.6 em per character),
// and one real print to PDF read back with the poppler tools.
#include "comun/pdf_prueba.h"

#include "core/enlace.h"
#include "core/impresion.h"
#include "platform/mensajes.h"
#include "platform/pagina.h"

#include <QImage>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using plataforma::LlamadaPagina;

// The page is installed for each test and taken away after it.
class ConPagina : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::instalarPagina(&pagina);
        plataforma::instalarMensajes(&mensajes);
    }
    void TearDown() override {
        plataforma::instalarPagina(nullptr);
        plataforma::instalarMensajes(nullptr);
    }

    QList<LlamadaPagina> De(LlamadaPagina::Tipo tipo, int pag = 0) const {
        QList<LlamadaPagina> r;
        for (const LlamadaPagina& l : pagina.DeTipo(tipo))
            if (pag == 0 || l.pagina == pag) r.append(l);
        return r;
    }

    plataforma::PaginaGrabada pagina;
    plataforma::MensajesGrabados mensajes;
};

// --- the page layout module -----------------------------------------------------

using ImpresionModulo = ConPagina;

TEST_F(ImpresionModulo, IniciarLeeLaPaginaYFijaEscalaRejillaYPunto) {
    pagina.areaVertical = QSize(4000, 5000);
    pagina.dpi = 300;
    pagina.Comenzar(QStringLiteral("x"), true);
    PosX = PosY = 77;
    ImpIniciar(20, 40, 0.5);
    EXPECT_EQ(AnchoPag, 5000);  // landscape: the area of the open document
    EXPECT_EQ(AltoPag, 4000);
    EXPECT_EQ(PuntosX, 300);
    EXPECT_EQ(PuntosY, 300);
    EXPECT_DOUBLE_EQ(EscalaX, 600.0);
    EXPECT_DOUBLE_EQ(EscalaY, 600.0);
    EXPECT_EQ(Columnas, 20);
    EXPECT_EQ(Filas, 40);
    EXPECT_EQ(PosX, 0);
    EXPECT_EQ(PosY, 0);
}

TEST_F(ImpresionModulo, ConvierteYMueveRedondeandoAlMasCercano) {
    pagina.Comenzar(QStringLiteral("x"), false);
    ImpIniciar(7, 9, 1);
    struct Caso {
        double x, y;
        QPoint esperado;
    };
    const Caso casos[] = {
        {0.5, 0.1, {300, 60}},       {7.3, 0.8, {4380, 480}},    {0.1234, 0.0013, {74, 1}},
        {0.1249, 0.1241, {75, 74}}, {0.00083, 0.00084, {0, 1}}, {-0.1, 0, {-60, 0}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ImpConvertir(c.x, c.y), c.esperado) << c.x << "," << c.y;
        ImpIrA(c.x, c.y);
        EXPECT_EQ(QPoint(PosX, PosY), c.esperado);
        const LlamadaPagina ultima = pagina.llamadas.last();
        EXPECT_EQ(ultima.tipo, LlamadaPagina::MoverA);
        EXPECT_EQ(QPoint(ultima.x1, ultima.y1), c.esperado);
    }
    // Cells: column x 4800 / 7, row x 6840 / 9, each rounded.
    const struct {
        int col, fila;
        QPoint esperado;
    } celdas[] = {{0, 0, {0, 0}}, {1, 1, {686, 760}}, {3, 5, {2057, 3800}}, {6, 8, {4114, 6080}}, {7, 9, {4800, 6840}}};
    for (const auto& c : celdas) {
        ImpIrACelda(c.col, c.fila);
        EXPECT_EQ(QPoint(PosX, PosY), c.esperado) << c.col << "," << c.fila;
        EXPECT_EQ(pagina.llamadas.last().Describir(),
                  QStringLiteral("MoverA(%1,%2)").arg(c.esperado.x()).arg(c.esperado.y()));
    }
}

TEST_F(ImpresionModulo, TextoAlineadoAIzquierdaCentroYDerechaDelPunto) {
    pagina.Comenzar(QStringLiteral("x"), false);
    ImpIniciar(10, 10, 1);
    pagina.TamanoFuente(9);  // 3 characters: 135 pixels, half of it 67 (integer division)
    ImpIrA(2, 1);
    ImpTexto(QStringLiteral("abc"));
    ImpTextoCentrado(QStringLiteral("abc"));
    ImpTextoDerecha(QStringLiteral("abc"));
    ImpTextoCentrado(QString());
    const QList<LlamadaPagina> t = De(LlamadaPagina::Texto);
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(QPoint(t[0].x1, t[0].y1), QPoint(1200, 600));
    EXPECT_EQ(QPoint(t[1].x1, t[1].y1), QPoint(1200 - 67, 600));
    EXPECT_EQ(QPoint(t[2].x1, t[2].y1), QPoint(1200 - 135, 600));
    EXPECT_EQ(QPoint(t[3].x1, t[3].y1), QPoint(1200, 600));
    // Writing does not move the current point.
    EXPECT_EQ(QPoint(PosX, PosY), QPoint(1200, 600));
}

TEST_F(ImpresionModulo, RectanguloElipseYDibujo) {
    pagina.Comenzar(QStringLiteral("x"), true);
    ImpIniciar(150, 58, 1);
    ImpRectangulo(0.5, 0.1, 10.2, 0.8);
    EXPECT_EQ(QPoint(PosX, PosY), QPoint(300, 60));
    ImpElipse(10.4, 0.1, 11.1, 0.8);
    EXPECT_EQ(QPoint(PosX, PosY), QPoint(6240, 60));
    ImpDibujo(QImage(40, 48, QImage::Format_RGB32), 0.6, 0.13, 0.95, 0.68);
    // The picture leaves the current point alone.
    EXPECT_EQ(QPoint(PosX, PosY), QPoint(6240, 60));
    EXPECT_EQ(pagina.Descripciones().mid(1), (QStringList{
                                                 "Rectangulo(300,60,6120,480)",
                                                 "Elipse(6240,60,6660,480)",
                                                 // 6840*0.6/14, 4800*0.13/8, that + 6840*0.95/23, 4800*0.68/9
                                                 "Dibujo(293,78,576,363) 40x48",
                                             }));
}

TEST_F(ImpresionModulo, RejillaOUnidadNoPositivasSonUnErrorClaro) {
    pagina.Comenzar(QStringLiteral("x"), false);
    EXPECT_THROW(ImpIniciar(0, 10, 1), std::invalid_argument);
    EXPECT_THROW(ImpIniciar(10, -1, 1), std::invalid_argument);
    EXPECT_THROW(ImpIniciar(10, 10, 0), std::invalid_argument);
    Columnas = 0;  // as before any grid was set
    EXPECT_THROW(ImpIrACelda(1, 1), std::logic_error);
    ImpIniciar(10, 10, 1);
    EXPECT_NO_THROW(ImpIrACelda(1, 1));
}

// --- list printing -----------------------------------------------------------------

// A printed report line ("Línea k" in the buffer) as the page recorded it.
struct Impresa {
    int pagina = 0, x = 0, y = 0;
    QString texto, fuente;
    int puntos = 0;
    bool negrita = false;
};

class ImpresionListas : public ConPagina {
protected:
    void SetUp() override {
        ConPagina::SetUp();
        e = std::make_unique<Enlace>();
        e->NombreCentro = QStringLiteral("IES Prueba");
        // Interface text 175 holds 10 bytes: "Orientaci" + "ó" would be 11.
        e->TablaTextos.poner(175, QStringLiteral("Orientación escolar"));
        e->AsignarTextos();
        e->BitmapChica = QImage(40, 48, QImage::Format_RGB32);
        e->BitmapChica.fill(Qt::red);
        e->ListaImpresion.poner(0, QStringLiteral("  Informe de prueba  "));
    }

    static QString Linea(int k) { return QStringLiteral("Línea %1").arg(k); }

    // Lines 1..n of the buffer, each with two trailing blanks.
    void Llenar(int n) {
        for (int k = 1; k <= n; ++k) e->ListaImpresion.poner(k, Linea(k) + QStringLiteral("  "));
    }

    // The report lines printed, by line number; a line printed twice fails the test.
    QMap<int, Impresa> Impresas() const {
        static const QRegularExpression re(QStringLiteral("^Línea (\\d+) *$"));
        QMap<int, Impresa> r;
        for (const LlamadaPagina& l : pagina.DeTipo(LlamadaPagina::Texto)) {
            const QRegularExpressionMatch m = re.match(l.texto);
            if (!m.hasMatch()) continue;
            const int k = m.captured(1).toInt();
            EXPECT_FALSE(r.contains(k)) << "line " << k << " printed twice";
            r[k] = Impresa{l.pagina, l.x1, l.y1, l.texto, l.fuente, l.puntos, l.negrita};
        }
        return r;
    }

    // The texts written on a page that are not empty.
    QList<LlamadaPagina> Escritos(int pag) const {
        QList<LlamadaPagina> r;
        for (const LlamadaPagina& l : De(LlamadaPagina::Texto, pag))
            if (!l.texto.isEmpty()) r.append(l);
        return r;
    }

    // The calls of the document from its beginning up to (not including) the first
    // report line, described.
    QStringList Cabecera(int pag = 1) const {
        QStringList r;
        for (const LlamadaPagina& l : pagina.llamadas) {
            if (l.pagina != pag) continue;
            if (l.tipo == LlamadaPagina::Texto && l.texto.startsWith(QStringLiteral("Línea"))) break;
            r.append(l.Describir());
        }
        return r;
    }

    std::unique_ptr<Enlace> e;
};

// One column on portrait pages: a grid of 50 columns and L + 8 rows, the lines at
// column 5 and rows 6 .. L + 6, L + 1 lines a page.
struct CasoLista {
    const char* nombre;
    bool fijo;
    int tamano;
    int n;
    int paginas;
    int porPagina;    // L + 1
    int yPrimera;     // row 6
    int yUltimaFila;  // row L + 6
};

class ImpresionLista : public ImpresionListas, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ImpresionLista, UnaColumnaConSaltosDePagina) {
    const CasoLista c = GetParam();
    Llenar(c.n);
    ASSERT_TRUE(e->ImprimirLista(e->ListaImpresion, c.n, c.fijo, c.tamano));

    const QString fuente = c.fijo ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    EXPECT_EQ(pagina.documentos, 1);
    EXPECT_FALSE(pagina.abierto);
    EXPECT_EQ(pagina.paginas, c.paginas);
    EXPECT_EQ(De(LlamadaPagina::NuevaPagina).size(), c.paginas - 1);
    EXPECT_EQ(pagina.llamadas.first().Describir(), QStringLiteral("Comenzar(\"el Varmeta\",vertical)"));
    EXPECT_EQ(pagina.llamadas.last().tipo, LlamadaPagina::Terminar);

    const int limite = c.porPagina - 1;
    const QMap<int, Impresa> impresas = Impresas();
    ASSERT_EQ(impresas.size(), c.n);
    for (int k = 1; k <= c.n; ++k) {
        const Impresa& l = impresas[k];
        const int fila = (k - 1) % c.porPagina + 6;
        EXPECT_EQ(l.pagina, (k - 1) / c.porPagina + 1) << "line " << k;
        EXPECT_EQ(l.x, 480) << "line " << k;
        EXPECT_EQ(l.y, std::lround(fila * 6840.0 / (limite + 8))) << "line " << k;
        EXPECT_EQ(l.texto, Linea(k) + QStringLiteral("  "));  // printed as it stands
        EXPECT_EQ(l.fuente, fuente);
        EXPECT_EQ(l.puntos, c.tamano);
        EXPECT_FALSE(l.negrita);
    }
    if (c.n >= 1) EXPECT_EQ(impresas[1].y, c.yPrimera);
    if (c.n >= c.porPagina) EXPECT_EQ(impresas[c.porPagina].y, c.yUltimaFila);

    // The header is on the first page only; the others hold nothing but lines.
    EXPECT_EQ(De(LlamadaPagina::Rectangulo).size(), 1);
    EXPECT_EQ(De(LlamadaPagina::Dibujo).size(), 1);
    EXPECT_EQ(Escritos(1).size(), std::min(c.n, c.porPagina) + 4);
    for (int pag = 2; pag <= c.paginas; ++pag) {
        const int esperadas = std::min(c.porPagina, c.n - (pag - 1) * c.porPagina);
        EXPECT_EQ(Escritos(pag).size(), esperadas) << "page " << pag;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImpresionLista,
    ::testing::Values(CasoLista{"UnaPaginaLlenaA10", false, 10, 71, 1, 71, 526, 6665},
                      CasoLista{"LaLinea72AbreOtraPagina", true, 10, 72, 2, 71, 526, 6665},
                      CasoLista{"Lineas142SinTerceraPaginaEnBlanco", false, 10, 142, 2, 71, 526, 6665},
                      CasoLista{"UnaPaginaLlenaA12", false, 12, 51, 1, 51, 708, 6604},
                      CasoLista{"Lineas52A12", true, 12, 52, 2, 51, 708, 6604},
                      CasoLista{"Tamano8UsaElLimite70", false, 8, 71, 1, 71, 526, 6665},
                      CasoLista{"Tamano14UsaElLimite70", true, 14, 72, 2, 71, 526, 6665},
                      CasoLista{"Lineas213A10TresPaginas", true, 10, 213, 3, 71, 526, 6665},
                      CasoLista{"SinLineasSoloLaCabecera", false, 10, 0, 1, 71, 526, 6665}),
    [](const ::testing::TestParamInfo<CasoLista>& i) { return std::string(i.param.nombre); });

TEST_F(ImpresionListas, CabeceraVerticalExacta) {
    Llenar(3);
    ASSERT_TRUE(e->ImprimirLista(e->ListaImpresion, 3, true, 10));
    EXPECT_EQ(Cabecera(), (QStringList{
                              "Comenzar(\"el Varmeta\",vertical)",
                              "NombreFuente(\"Courier New\")",
                              "Negrita(1)",
                              "Rectangulo(300,60,4380,480)",
                              // 4800*0.8/14, 0, that + 4800*0.99/23, 6840*0.66/9
                              "Dibujo(274,0,481,502) 40x48",
                              "ColorPincel(#ffffff)",
                              "TamanoFuente(10)",
                              "MoverA(4350,120)",
                              // right-aligned: 9 characters of 50 pixels end at 4350
                              "Texto(3900,120,\"Orientaci\") Courier New 10 negrita",
                              "MoverA(4350,300)",
                              "Texto(4000,300,\"2024/25\") Courier New 10 negrita",
                              "TamanoFuente(12)",
                              "MoverA(2340,120)",
                              // centred: 10 characters of 60 pixels around 2340
                              "Texto(2040,120,\"IES Prueba\") Courier New 12 negrita",
                              "TamanoFuente(12)",
                              "MoverA(600,300)",
                              // the title without its leading and trailing blanks
                              "Texto(600,300,\"Informe de prueba\") Courier New 12 negrita",
                              "TamanoFuente(10)",
                              "Negrita(0)",
                              "MoverA(480,526)",
                          }));
}

TEST_F(ImpresionListas, CabeceraApaisadaExactaSinNumeroEnUnaPagina) {
    Llenar(75);
    ASSERT_TRUE(e->ImprimirColumnas(e->ListaImpresion, 75, false));
    EXPECT_EQ(Cabecera(), (QStringList{
                              "Comenzar(\"el Varmeta\",apaisada)",
                              "NombreFuente(\"Arial\")",
                              "Negrita(1)",
                              "Rectangulo(300,60,6120,480)",
                              "Dibujo(293,78,576,363) 40x48",
                              "ColorPincel(#ffffff)",
                              "TamanoFuente(10)",
                              "MoverA(6090,120)",
                              "Texto(5640,120,\"Orientaci\") Arial 10 negrita",
                              "MoverA(6090,300)",
                              "Texto(5740,300,\"2024/25\") Arial 10 negrita",
                              "Elipse(6240,60,6660,480)",
                              "TamanoFuente(16)",
                              "MoverA(6420,180)",
                              "Texto(6420,180,\"\") Arial 16 negrita",  // one page: no number
                              "TamanoFuente(12)",
                              "MoverA(3210,120)",
                              "Texto(2910,120,\"IES Prueba\") Arial 12 negrita",
                              "TamanoFuente(11)",
                              "MoverA(600,300)",
                              // the title as it stands
                              "Texto(600,300,\"  Informe de prueba  \") Arial 11 negrita",
                              "TamanoFuente(8)",
                              "Negrita(0)",
                              "MoverA(210,873)",
                          }));
}

// Three columns on landscape pages.
struct CasoColumnas {
    const char* nombre;
    bool fijo;
    int n;
    int filas;    // R
    int paginas;  // P
};

class ImpresionColumnas : public ImpresionListas, public ::testing::WithParamInterface<CasoColumnas> {};

TEST_P(ImpresionColumnas, TresColumnasPorPagina) {
    const CasoColumnas c = GetParam();
    Llenar(c.n);
    ASSERT_TRUE(e->ImprimirColumnas(e->ListaImpresion, c.n, c.fijo));

    // Grid columns 2, 50, 100 of 150 or 4, 44, 86 of 130.
    const int xs[2][3] = {{210, 2315, 4525}, {91, 2280, 4560}};
    const int* x = xs[c.fijo ? 1 : 0];
    const QString fuente = c.fijo ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    EXPECT_EQ(pagina.documentos, 1);
    EXPECT_EQ(pagina.llamadas.first().Describir(), QStringLiteral("Comenzar(\"el Varmeta\",apaisada)"));
    EXPECT_EQ(pagina.paginas, c.paginas);
    EXPECT_EQ(De(LlamadaPagina::NuevaPagina).size(), c.paginas - 1);

    const QMap<int, Impresa> impresas = Impresas();
    ASSERT_EQ(impresas.size(), c.n);
    const int porPagina = 3 * c.filas;
    for (int k = 1; k <= c.n; ++k) {
        const Impresa& l = impresas[k];
        const int enPagina = (k - 1) % porPagina;
        EXPECT_EQ(l.pagina, (k - 1) / porPagina + 1) << "line " << k;
        EXPECT_EQ(l.x, x[enPagina / c.filas]) << "line " << k;
        EXPECT_EQ(l.y, std::lround((enPagina % c.filas + 6) * 4800.0 / (c.filas + 8))) << "line " << k;
        EXPECT_EQ(l.texto, Linea(k));  // trailing blanks removed
        EXPECT_EQ(l.fuente, fuente);
        EXPECT_EQ(l.puntos, 8);
        EXPECT_FALSE(l.negrita);
    }

    // Every page has its header; the number stands in the ellipse only when there
    // are several pages.
    for (int pag = 1; pag <= c.paginas; ++pag) {
        EXPECT_EQ(De(LlamadaPagina::Rectangulo, pag).size(), 1) << "page " << pag;
        EXPECT_EQ(De(LlamadaPagina::Elipse, pag).size(), 1) << "page " << pag;
        EXPECT_EQ(De(LlamadaPagina::Dibujo, pag).size(), 1) << "page " << pag;
        QStringList numeros;
        for (const LlamadaPagina& l : De(LlamadaPagina::Texto, pag))
            if (l.x1 == 6420 && l.y1 == 180) numeros.append(l.texto);
        EXPECT_EQ(numeros, QStringList{c.paginas == 1 ? QString() : QString::number(pag)}) << "page " << pag;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImpresionColumnas,
    ::testing::Values(CasoColumnas{"Courier75TresDe25", true, 75, 25, 1},
                      CasoColumnas{"Arial75TresDe25", false, 75, 25, 1},
                      CasoColumnas{"Courier100", true, 100, 34, 1},
                      CasoColumnas{"Courier150UnaPagina", true, 150, 50, 1},
                      CasoColumnas{"Arial150UnaPagina", false, 150, 50, 1},
                      CasoColumnas{"Courier151DosPaginas", true, 151, 50, 2},
                      CasoColumnas{"Arial151CuatroColumnasDe38", false, 151, 38, 2},
                      CasoColumnas{"Arial320SieteColumnasDe46", false, 320, 46, 3},
                      CasoColumnas{"Arial1000", false, 1000, 50, 7},
                      CasoColumnas{"Courier1500", true, 1500, 50, 10},
                      CasoColumnas{"Arial1500", false, 1500, 50, 10}),
    [](const ::testing::TestParamInfo<CasoColumnas>& i) { return std::string(i.param.nombre); });

TEST_F(ImpresionListas, Lineas74EnUnaColumnaCourierA10SeaCualSeaElFormato) {
    for (bool fijo : {true, false}) {
        pagina.llamadas.clear();
        Llenar(74);
        ASSERT_TRUE(e->ImprimirColumnas(e->ListaImpresion, 74, fijo));
        EXPECT_EQ(pagina.llamadas.first().Describir(), QStringLiteral("Comenzar(\"el Varmeta\",vertical)"));
        EXPECT_EQ(pagina.paginas, 2);
        const QMap<int, Impresa> impresas = Impresas();
        ASSERT_EQ(impresas.size(), 74);
        EXPECT_EQ(impresas[71].pagina, 1);
        EXPECT_EQ(impresas[72].pagina, 2);
        EXPECT_EQ(QPoint(impresas[72].x, impresas[72].y), QPoint(480, 526));
        EXPECT_EQ(QPoint(impresas[74].x, impresas[74].y), QPoint(480, 702));
        for (const Impresa& l : impresas) {
            EXPECT_EQ(l.fuente, QStringLiteral("Courier New"));
            EXPECT_EQ(l.puntos, 10);
        }
    }
}

TEST_F(ImpresionListas, SegundaPaginaDe151Lineas) {
    // "Courier New": line 151 alone at the top of the first column.
    Llenar(151);
    ASSERT_TRUE(e->ImprimirColumnas(e->ListaImpresion, 151, true));
    QList<LlamadaPagina> escritos = Escritos(2);
    QStringList lineas;
    for (const LlamadaPagina& l : escritos)
        if (l.texto.startsWith(QStringLiteral("Línea"))) lineas.append(l.Describir());
    EXPECT_EQ(lineas, QStringList{"Texto(91,497,\"Línea 151\") Courier New 8"});

    // "Arial": 4 columns of 38, the second page holds 115..151 in its first column.
    pagina.llamadas.clear();
    Llenar(151);
    ASSERT_TRUE(e->ImprimirColumnas(e->ListaImpresion, 151, false));
    const QMap<int, Impresa> impresas = Impresas();
    EXPECT_EQ(impresas[114].pagina, 1);
    EXPECT_EQ(QPoint(impresas[114].x, impresas[114].y), QPoint(4525, 4487));
    EXPECT_EQ(impresas[115].pagina, 2);
    EXPECT_EQ(QPoint(impresas[115].x, impresas[115].y), QPoint(210, 626));
    EXPECT_EQ(QPoint(impresas[151].x, impresas[151].y), QPoint(210, 4383));
    int enSegunda = 0;
    for (const Impresa& l : impresas)
        if (l.pagina == 2) {
            ++enSegunda;
            EXPECT_EQ(l.x, 210) << l.texto.toStdString();
        }
    EXPECT_EQ(enSegunda, 37);
}

TEST_F(ImpresionListas, NumerosDePaginaUnoYDos) {
    Llenar(200);
    ASSERT_TRUE(e->ImprimirColumnas(e->ListaImpresion, 200, true));
    for (int pag : {1, 2}) {
        const QStringList cab = Cabecera(pag);
        EXPECT_TRUE(cab.contains(QStringLiteral("Texto(6420,180,\"%1\") Courier New 16 negrita").arg(pag)))
            << cab.join("\n").toStdString();
        EXPECT_TRUE(cab.contains(QStringLiteral("Elipse(6240,60,6660,480)")));
        EXPECT_TRUE(cab.contains(QStringLiteral("Texto(2910,120,\"IES Prueba\") Courier New 12 negrita")));
    }
    // The second page's header follows its page break.
    EXPECT_EQ(Cabecera(2).first(), QStringLiteral("NuevaPagina()"));
}

TEST_F(ImpresionListas, LineasEnNegritaSoloLasDeLaCuentaYLaCuentaVuelveACero) {
    Llenar(80);
    e->LineasNegrita[1] = 3;
    e->LineasNegrita[2] = 75;
    e->LineasNegrita[3] = 5;  // beyond the count: never read
    e->NumNegrita = 2;
    ASSERT_TRUE(e->ImprimirLista(e->ListaImpresion, 80, false, 10));
    QMap<int, Impresa> impresas = Impresas();
    for (int k = 1; k <= 80; ++k) EXPECT_EQ(impresas[k].negrita, k == 3 || k == 75) << "line " << k;
    EXPECT_EQ(e->NumNegrita, 0);

    // The next report has no bold lines.
    pagina.llamadas.clear();
    ASSERT_TRUE(e->ImprimirLista(e->ListaImpresion, 80, false, 10));
    impresas = Impresas();
    for (const Impresa& l : impresas) EXPECT_FALSE(l.negrita) << l.texto.toStdString();
}

TEST_F(ImpresionListas, NegritaEnColumnasCeldaPorCelda) {
    Llenar(100);  // R = 34: row 1 holds 1, 35 and 69
    e->LineasNegrita[1] = 1;
    e->LineasNegrita[2] = 69;
    e->LineasNegrita[3] = 100;
    e->LineasNegrita[4] = 35;  // beyond the count
    e->NumNegrita = 3;
    ASSERT_TRUE(e->ImprimirColumnas(e->ListaImpresion, 100, false));
    QMap<int, Impresa> impresas = Impresas();
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(impresas[k].negrita, k == 1 || k == 69 || k == 100) << "line " << k;
    EXPECT_EQ(e->NumNegrita, 0);

    pagina.llamadas.clear();
    Llenar(100);
    ASSERT_TRUE(e->ImprimirColumnas(e->ListaImpresion, 100, false));
    impresas = Impresas();
    for (const Impresa& l : impresas) EXPECT_FALSE(l.negrita) << l.texto.toStdString();
}

TEST_F(ImpresionListas, LoQueSobraTrasLaUltimaLineaNoSeImprimeYSeVacia) {
    struct Caso {
        int n;
        bool columnas;
    };
    for (const Caso c : {Caso{20, false}, Caso{20, true}, Caso{100, true}, Caso{160, true}}) {
        SCOPED_TRACE(c.n);
        pagina.llamadas.clear();
        for (int k = 1; k <= 1500; ++k) e->ListaImpresion.poner(k, QStringLiteral("Sobra %1").arg(k));
        Llenar(c.n);
        ASSERT_TRUE(c.columnas ? e->ImprimirColumnas(e->ListaImpresion, c.n, false)
                               : e->ImprimirLista(e->ListaImpresion, c.n, true, 12));
        for (const LlamadaPagina& l : De(LlamadaPagina::Texto))
            EXPECT_FALSE(l.texto.startsWith(QStringLiteral("Sobra"))) << l.Describir().toStdString();
        EXPECT_EQ(Impresas().size(), c.n);
        for (int k = 1; k <= c.n; ++k) EXPECT_EQ(e->ListaImpresion[k], Linea(k) + QStringLiteral("  "));
        for (int k = c.n + 1; k <= 1500; ++k) ASSERT_TRUE(e->ListaImpresion[k].isEmpty()) << "entry " << k;
    }
}

TEST_F(ImpresionListas, OtroBufferConSuTitulo) {
    TablaImpresion propio;
    propio.poner(0, QStringLiteral("Cuestionario de grado medio"));
    for (int k = 1; k <= 90; ++k) propio.poner(k, Linea(k));
    Llenar(5);  // the shared buffer is not read
    ASSERT_TRUE(e->ImprimirColumnas(propio, 90, true));
    const QMap<int, Impresa> impresas = Impresas();
    EXPECT_EQ(impresas.size(), 90);
    EXPECT_EQ(QPoint(impresas[90].x, impresas[90].y), QPoint(4560, 4421));
    EXPECT_TRUE(Cabecera().contains(QStringLiteral("Texto(600,300,\"Cuestionario de grado medio\") Courier New 11 negrita")));
    EXPECT_EQ(e->ListaImpresion[5], Linea(5) + QStringLiteral("  "));
}

TEST_F(ImpresionListas, EntradasFueraDeRangoSonUnErrorClaroYNoImprimen) {
    Llenar(3);
    struct Caso {
        const char* nombre;
        int n, negritas, tamano;
        bool columnas;
    };
    const Caso casos[] = {
        {"1501 lineas", 1501, 0, 10, false}, {"-1 lineas", -1, 0, 10, true},    {"201 negritas", 10, 201, 10, true},
        {"-1 negritas", 10, -1, 10, false},  {"tamano 0", 10, 0, 0, false},     {"1501 en columnas", 1501, 0, 8, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mensajes.textos.clear();
        e->NumNegrita = c.negritas;
        const bool ok = c.columnas ? e->ImprimirColumnas(e->ListaImpresion, c.n, false)
                                   : e->ImprimirLista(e->ListaImpresion, c.n, false, c.tamano);
        EXPECT_FALSE(ok);
        ASSERT_EQ(mensajes.textos.size(), 1);
        EXPECT_TRUE(mensajes.textos[0].startsWith(c.columnas ? QStringLiteral("ImprimirColumnas: ")
                                                             : QStringLiteral("ImprimirLista: ")))
            << mensajes.textos[0].toStdString();
        EXPECT_EQ(pagina.documentos, 0);
        EXPECT_EQ(e->ListaImpresion[3], Linea(3) + QStringLiteral("  "));
    }
    EXPECT_TRUE(mensajes.textos[0].contains(QStringLiteral("1501")));
}

// --- a real print to PDF -----------------------------------------------------------

class ImpresionPdf : public ::testing::Test {
protected:
    void SetUp() override {
        const QString falta = comun::FaltaPoppler();
        if (!falta.isEmpty()) GTEST_SKIP() << falta.toStdString();
        e.NombreCentro = QStringLiteral("IES Río Duero");
        e.TablaTextos.poner(175, QStringLiteral("Orientador"));
        e.AsignarTextos();
        e.BitmapChica = QImage(40, 48, QImage::Format_RGB32);
        e.BitmapChica.fill(Qt::blue);
        e.ListaImpresion.poner(0, QStringLiteral("   Títulos de la familia Sanidad"));
    }

    // Prints with the given routine to a PDF file and reads it back page by page.
    // `disposicion` and `area`, when given, receive the printer's page layout and
    // printable area as it printed.
    QStringList Imprimir(const std::function<bool(Enlace&)>& rutina, int* paginas,
                         QPageLayout* disposicion = nullptr, QSize* area = nullptr) {
        pdf = std::make_unique<comun::ImpresoraPdf>();
        EXPECT_TRUE(rutina(e));
        pdf->Terminar();
        if (disposicion) *disposicion = pdf->impresora().pageLayout();
        if (area) *area = QSize(pdf->impresora().width(), pdf->impresora().height());
        *paginas = pdf->Paginas();
        EXPECT_EQ(pdf->Titulo(), QStringLiteral("el Varmeta"));
        return pdf->Texto();
    }

    std::unique_ptr<comun::ImpresoraPdf> pdf;
    Enlace e;
};

// The header's picture as the printed page shows it: page 1 rendered with
// pdftoppm, the picture (all blue in this test) found by its colour and compared
// with where the layout puts it, inside the header's frame.
struct CasoCabeceraPdf {
    const char* nombre;
    bool apaisada;
    double p1, p2, p3, p4;  // the header's picture figures
    double marcoIzquierda;  // the frame's left edge, in inches
};

void PrintTo(const CasoCabeceraPdf& c, std::ostream* os) { *os << c.nombre; }

class CabeceraPdf : public ImpresionPdf, public ::testing::WithParamInterface<CasoCabeceraPdf> {};

TEST_P(CabeceraPdf, ElDibujoOcupaSuSitioDentroDelMarco) {
    const CasoCabeceraPdf& c = GetParam();
    const int n = c.apaisada ? 75 : 3;
    for (int k = 1; k <= n; ++k) e.ListaImpresion.poner(k, QStringLiteral("Línea %1").arg(k));
    int paginas = 0;
    QPageLayout disposicion;
    QSize area;
    Imprimir([&](Enlace& x) { return c.apaisada ? x.ImprimirColumnas(x.ListaImpresion, n, false)
                                                : x.ImprimirLista(x.ListaImpresion, n, false, 10); },
             &paginas, &disposicion, &area);
    ASSERT_EQ(paginas, 1);
    constexpr int kPpp = 100;  // the rendering's resolution
    const QImage pagina = pdf->Pagina(1, kPpp);
    ASSERT_FALSE(pagina.isNull());
    QRect azul;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor p = pagina.pixelColor(x, y);
            if (p.blue() > 180 && p.red() < 60 && p.green() < 60) azul |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(azul.isEmpty()) << "the header's picture is not on the page";
    // Where the layout puts it, in device pixels of the printable area (1200 dpi),
    // then on the rendered page.
    const int ppp = 1200;
    const QRect imprimible = disposicion.paintRectPixels(ppp);
    const double w = area.width(), h = area.height();
    const double izquierda = w * c.p1 / 14;
    auto enPagina = [&](double v, int origen) { return (origen + std::round(v)) * kPpp / ppp; };
    const double x1 = enPagina(izquierda, imprimible.left());
    const double x2 = enPagina(izquierda + w * c.p3 / 23, imprimible.left());
    const double y1 = enPagina(h * c.p2 / 8, imprimible.top());
    const double y2 = enPagina(h * c.p4 / 9, imprimible.top());
    EXPECT_NEAR(azul.left(), x1, 2);
    EXPECT_NEAR(azul.right() + 1, x2, 2);
    EXPECT_NEAR(azul.top(), y1, 2);
    EXPECT_NEAR(azul.bottom() + 1, y2, 2);
    // A picture a third of an inch wide whose right part lies inside the frame.
    EXPECT_GT(azul.width(), kPpp / 3);
    const double marco = enPagina(c.marcoIzquierda * ppp, imprimible.left());
    EXPECT_GT(azul.right() - marco, azul.width() / 2) << "frame at " << marco << ", picture " << azul.left() << ".."
                                                     << azul.right();
}

INSTANTIATE_TEST_SUITE_P(Cabeceras, CabeceraPdf,
                         ::testing::Values(CasoCabeceraPdf{"Vertical", false, 0.8, 0.0, 0.99, 0.66, 0.5},
                                           CasoCabeceraPdf{"Apaisada", true, 0.6, 0.13, 0.95, 0.68, 0.5}),
                         [](const ::testing::TestParamInfo<CasoCabeceraPdf>& i) { return std::string(i.param.nombre); });

TEST_F(ImpresionPdf, TresColumnasEnDosPaginasApaisadas) {
    for (int k = 1; k <= 151; ++k) e.ListaImpresion.poner(k, QStringLiteral("Línea %1 ñandú").arg(k, 3, 10, QLatin1Char('0')));
    int paginas = 0;
    const QStringList texto = Imprimir([](Enlace& x) { return x.ImprimirColumnas(x.ListaImpresion, 151, true); }, &paginas);
    EXPECT_EQ(paginas, 2);
    ASSERT_GE(texto.size(), 2);
    const QString& uno = texto[0];
    const QString& dos = texto[1];
    for (const QString& t : {QStringLiteral("Orientador"), QStringLiteral("2024/25"), QStringLiteral("IES Río Duero"),
                             QStringLiteral("Títulos de la familia Sanidad")}) {
        EXPECT_TRUE(uno.contains(t)) << t.toStdString() << "\n" << uno.toStdString();
        EXPECT_TRUE(dos.contains(t)) << t.toStdString() << "\n" << dos.toStdString();
    }
    // Rows read across the three columns; the columns run down the page.
    EXPECT_TRUE(uno.contains(QRegularExpression(QStringLiteral("Línea 001 ñandú +Línea 051 ñandú +Línea 101 ñandú"))))
        << uno.toStdString();
    EXPECT_TRUE(uno.contains(QRegularExpression(QStringLiteral("Línea 050 ñandú +Línea 100 ñandú +Línea 150 ñandú"))));
    EXPECT_LT(uno.indexOf(QStringLiteral("Línea 001")), uno.indexOf(QStringLiteral("Línea 002")));
    EXPECT_LT(uno.indexOf(QStringLiteral("Línea 002")), uno.indexOf(QStringLiteral("Línea 050")));
    EXPECT_FALSE(uno.contains(QStringLiteral("Línea 151")));
    EXPECT_TRUE(dos.contains(QStringLiteral("Línea 151 ñandú")));
    EXPECT_FALSE(dos.contains(QStringLiteral("Línea 150")));
    // The page numbers in the ellipse.
    const QRegularExpression solo1(QStringLiteral("(^|\\s)1(\\s|$)")), solo2(QStringLiteral("(^|\\s)2(\\s|$)"));
    EXPECT_TRUE(uno.contains(solo1)) << uno.toStdString();
    EXPECT_FALSE(uno.contains(solo2));
    EXPECT_TRUE(dos.contains(solo2)) << dos.toStdString();
    EXPECT_FALSE(dos.contains(solo1));
}

TEST_F(ImpresionPdf, UnaColumnaEnDosPaginasVerticales) {
    for (int k = 1; k <= 52; ++k) e.ListaImpresion.poner(k, QStringLiteral("Renglón %1").arg(k, 2, 10, QLatin1Char('0')));
    e.LineasNegrita[1] = 2;
    e.NumNegrita = 1;
    int paginas = 0;
    const QStringList texto = Imprimir([](Enlace& x) { return x.ImprimirLista(x.ListaImpresion, 52, false, 12); }, &paginas);
    EXPECT_EQ(paginas, 2);
    ASSERT_GE(texto.size(), 2);
    EXPECT_TRUE(texto[0].contains(QStringLiteral("Orientador")));
    EXPECT_TRUE(texto[0].contains(QStringLiteral("IES Río Duero")));
    EXPECT_TRUE(texto[0].contains(QStringLiteral("Títulos de la familia Sanidad")));
    EXPECT_FALSE(texto[1].contains(QStringLiteral("IES Río Duero")));  // the header is on page 1 only
    int antes = -1;
    for (int k = 1; k <= 51; ++k) {
        const int en = texto[0].indexOf(QStringLiteral("Renglón %1").arg(k, 2, 10, QLatin1Char('0')));
        EXPECT_GT(en, antes) << "line " << k;
        antes = en;
    }
    EXPECT_TRUE(texto[1].contains(QStringLiteral("Renglón 52")));
    EXPECT_FALSE(texto[1].contains(QStringLiteral("Renglón 51")));
    EXPECT_EQ(e.NumNegrita, 0);
}

}  // namespace
