// The main window's logic without widgets: the family icon table, the doors and
// the geometry of the walk, the climb and the zoom, the captions of the corridor,
// the specialisation courses file and what the courses grids show.
#include "core/enlace.h"
#include "core/principal_datos.h"
#include "core/principal_dibujos.h"

#include "fixtura.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------------------
// Family icons

TEST(IconoFamilia, TablaCompletaDeLasVeintiseisFamilias) {
    // The table is indexed by family number, so slot 0 holds -1 only as filler. The loop also
    // checks FamiliaDeIcono as the exact inverse of IconoFamilia for every family from 1 to 26.
    const int esperado[27] = {-1, 31, 2, 1, 32, 9, 3, 28, 33, 34, 0, 18, 37, 36,
                              19, 7,  12, 35, 38, 39, 21, 16, 40, 14, 41, 8, 42};
    QList<int> usados;
    for (int f = 1; f <= 26; ++f) {
        EXPECT_EQ(IconoFamilia(f), esperado[f]) << "familia " << f;
        usados << esperado[f];
        EXPECT_EQ(FamiliaDeIcono(esperado[f]), f);
    }
    // Every family has an icon of its own, inside the image list.
    for (int i : usados) {
        EXPECT_GE(i, 0);
        EXPECT_LT(i, kNumIconosFamilia);
        // A count of 1 for each of the 26 icons collected means no two families share an icon.
        EXPECT_EQ(usados.count(i), 1) << "icono " << i;
    }
    // Icon 4 is absent from the table, so the reverse lookup gives 0, the value that means no
    // family.
    EXPECT_EQ(FamiliaDeIcono(4), 0);  // an icon no family uses
}

// IconoFamilia remembers the last icon it returned. A number outside 1..26 gets that remembered
// icon back instead of a fixed value, so the memory is reset first.
TEST(IconoFamilia, FueraDeRangoDevuelveElUltimoDado) {
    // Without the reset, the last call of the previous test (family 26 gives 42) would decide the
    // first expectations here.
    ReiniciarIconoFamilia();
    EXPECT_EQ(IconoFamilia(0), 0);    // nothing given yet
    EXPECT_EQ(IconoFamilia(27), 0);
    EXPECT_EQ(IconoFamilia(3), 1);
    EXPECT_EQ(IconoFamilia(0), 1);    // 0 right after 3 gives 1 again
    EXPECT_EQ(IconoFamilia(-5), 1);
    // Each valid family overwrites the memory: after family 1 gives 31, 27 also gives 31; after
    // family 26 gives 42, 100 also gives 42.
    EXPECT_EQ(IconoFamilia(1), 31);
    EXPECT_EQ(IconoFamilia(27), 31);
    EXPECT_EQ(IconoFamilia(26), 42);
    EXPECT_EQ(IconoFamilia(100), 42);
    // Asking which family an icon is does not change what is remembered.
    FamiliaDeIcono(1);
    EXPECT_EQ(IconoFamilia(0), 42);
    // Resetting again restores 0, so later tests do not depend on this one's last call.
    ReiniciarIconoFamilia();
    EXPECT_EQ(IconoFamilia(0), 0);
}

// Itinerary icons live in the same image list as family icons. Each itinerary from 1 to
// kNumItinerariosIcono needs a slot no family uses, and the slot must map back to the same
// itinerary.
TEST(IconoItinerario, CadaItinerarioTieneUnIconoPropio) {
    QList<int> usados;
    for (int k = 1; k <= kNumItinerariosIcono; ++k) {
        SCOPED_TRACE(k);
        const int i = IconoItinerario(k);
        EXPECT_GE(i, 0);
        EXPECT_LT(i, kNumIconosFamilia);
        // Not a family's icon, which would say something else.
        EXPECT_EQ(FamiliaDeIcono(i), 0);
        EXPECT_FALSE(usados.contains(i));
        EXPECT_EQ(ItinerarioDeIcono(i), k);
        usados << i;
    }
    // Out-of-range itineraries give 0. Icon 0 is also family 10's icon in the table above, so 0
    // alone does not mean "no icon".
    EXPECT_EQ(IconoItinerario(0), 0);
    EXPECT_EQ(IconoItinerario(14), 0);
    // Family 21 gives icon 16, which the itinerary reverse lookup answers with 0.
    EXPECT_EQ(ItinerarioDeIcono(IconoFamilia(21)), 0);  // health's cross is nobody's itinerary
    EXPECT_EQ(ItinerarioDeIcono(-1), 0);
}

// Every icon a family, an itinerary or a long phrase shows is a drawing of its own: a coloured
// background with a glyph on it, unlike every other icon shown. The places
// nobody uses keep a grey placeholder.
TEST(DibujosPrincipal, NingunIconoUsadoEsUnHueco) {
    // The background is sampled at pixel (1,15). A glyph pixel is any fully opaque pixel whose
    // summed RGB difference from that background exceeds 90.
    const QList<QImage> iconos = IconosFamilias();
    ASSERT_EQ(iconos.size(), kNumIconosFamilia);
    QList<int> usados;
    for (int f = 1; f <= 26; ++f) usados << IconoFamilia(f);
    for (int k = 1; k <= kNumItinerariosIcono; ++k) usados << IconoItinerario(k);
    usados << kIconoEnsenar << kIconoHerramientas << kIconoVolver;
    // Sum of absolute channel differences; pure white against pure black gives 255 * 3 = 765.
    auto distancia = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    auto revisar = [&](int i, bool usado) {
        SCOPED_TRACE(::testing::Message() << "icon " << i);
        const QImage& im = iconos[i];
        const QColor fondo = im.pixelColor(1, 15);  // the middle of the left edge
        int glifo = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QColor c = im.pixelColor(x, y);
                if (c.alpha() == 255 && distancia(c, fondo) > 90) ++glifo;
            }
        // Every slot needs at least 60 glyph pixels, the grey placeholders included.
        EXPECT_GE(glifo, 60) << "too little drawn on it";
        // The equality covers both directions: a used icon must have a background with HSV
        // saturation of 60 or more, and an unused one below 60.
        EXPECT_EQ(fondo.hsvSaturation() < 60, !usado) << "background " << fondo.name().toStdString();
    };
    for (int i = 0; i < kNumIconosFamilia; ++i) revisar(i, usados.contains(i));
    // Every pair of used slots is compared, so no two icons shown anywhere render the same image.
    for (int a = 0; a < usados.size(); ++a)
        for (int b = a + 1; b < usados.size(); ++b)
            EXPECT_NE(iconos[usados[a]], iconos[usados[b]]) << "icons " << usados[a] << " and " << usados[b];
}

// Checks the sizes of every sprite. The icons are square, and each walk and climb frame has size
// kTamFigura, with pixel (20,35) opaque and the corner pixel (0,0) fully transparent.
TEST(DibujosPrincipal, CuarentaYCuatroIconosDistintosYLosCuadrosDeLasFiguras) {
    const QList<QImage> iconos = IconosFamilias();
    ASSERT_EQ(iconos.size(), kNumIconosFamilia);
    for (const QImage& i : iconos) EXPECT_EQ(i.size(), QSize(kLadoIconoFamilia, kLadoIconoFamilia));
    // The icons of two families are told apart.
    for (int a = 1; a <= 26; ++a)
        for (int b = a + 1; b <= 26; ++b)
            EXPECT_NE(iconos[IconoFamilia(a)], iconos[IconoFamilia(b)]) << a << " y " << b;
    const QList<QImage> andar = CuadrosAndar();
    ASSERT_EQ(andar.size(), kCuadrosAndar);
    const QList<QImage> subida = CuadrosSubida();
    ASSERT_EQ(subida.size(), kCuadrosSubida);
    for (const QImage& c : andar + subida) {
        EXPECT_EQ(c.size(), kTamFigura);
        EXPECT_GT(c.pixelColor(20, 35).alpha(), 0);  // the body is drawn
        EXPECT_EQ(c.pixelColor(0, 0).alpha(), 0);    // the corner is transparent
    }
    // Consecutive walk frames must differ so the figure visibly changes on each tick.
    for (int i = 1; i < andar.size(); ++i) EXPECT_NE(andar[i], andar[i - 1]) << "cuadro " << i;
    EXPECT_EQ(DibujoBocadillo().size(), kTamBocadillo);
    EXPECT_EQ(IconoDireccion().size(), kTamIconoDireccion);
}

// ---------------------------------------------------------------------------
// The leave-school sign

TEST(RotuloPrincipal, ElTextoOcupaElAnchoDelDibujoMenosSusMargenes) {
    struct Caso {
        const char* nombre;
        QSize dibujo, texto;
        QRect esperado;
    };
    // The expected width works out as the larger of picture width minus 32 and text width: 150 -
    // 32 = 118; 120 - 32 = 88; 130 beats 88; an empty picture gives -32, so the text's 50 wins.
    // The origin stays at (1010,316) and the height always comes from the text.
    const Caso casos[] = {
        // 16 pixels in from the picture's left, as far from its right edge.
        {"el rótulo de la muestra", {150, 100}, {72, 32}, {1010, 316, 118, 32}},
        {"un dibujo estrecho", {120, 60}, {40, 16}, {1010, 316, 88, 16}},
        // A text wider than the sign is not cut: the caption grows to the right.
        {"un texto más ancho que el dibujo", {120, 60}, {130, 16}, {1010, 316, 130, 16}},
        {"sin dibujo", {0, 0}, {50, 16}, {1010, 316, 50, 16}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(LugarTextoRotulo(c.dibujo, c.texto), c.esperado);
    }
}

// ---------------------------------------------------------------------------
// Doors and animations

TEST(PuertasPrincipal, TablaDePuertasConSuColumnaFilaYAncla) {
    // Each row ties a door number to its widget name, its section, its column in the grid of
    // tiles, the top of its row and the y of its anchor.
    struct Caso {
        int numero;
        const char* etiqueta;
        DestinoPuerta destino;
        int columna, top, anclaY;
    };
    const Caso casos[] = {
        {1, "LabelCarreras", DestinoPuerta::Grados, 1, 0, 170},
        {2, "LabelCat", DestinoPuerta::Catalogo, 2, 0, 170},
        {3, "LabelIti", DestinoPuerta::Itinerarios, 3, 0, 170},
        {4, "LabelFpS", DestinoPuerta::Superior, 4, 0, 170},
        {5, "LabelFPM", DestinoPuerta::Medio, 5, 0, 170},
        {6, "LabelFPip", DestinoPuerta::Basico, 6, 0, 170},
        {7, "LabelProfe", DestinoPuerta::Profesiones, 2, 305, 510},
        {8, "LabelCuesB", DestinoPuerta::Consejo, 3, 305, 510},
        {9, "LabelCuesE", DestinoPuerta::ItinerariosCuestionario, 4, 305, 510},
        {11, "LabelAsistente", DestinoPuerta::Asistente, 6, 305, 510},
    };
    // Only ten doors exist: numbers 1 to 9 and 11, which is why 10 has no door.
    ASSERT_EQ(Puertas().size(), 10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        const Puerta* p = BuscarPuerta(c.numero);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->etiqueta, c.etiqueta);
        EXPECT_EQ(p->destino, c.destino);
        EXPECT_EQ(PuertaDeEtiqueta(QString::fromLatin1(c.etiqueta)), p);
        EXPECT_EQ(ColumnaPuerta(c.numero), c.columna);
        EXPECT_EQ(TopFilaPuerta(c.numero), c.top);
        // With 297 passed in, every door's anchor x comes out as 311. The anchor y is 170 on the
        // row whose top is 0 and 510 on the row whose top is 305.
        EXPECT_EQ(AnclaPuerta(c.numero, 297), QPoint(311, c.anclaY));
    }
    EXPECT_EQ(BuscarPuerta(10), nullptr);
    EXPECT_EQ(BuscarPuerta(0), nullptr);
    EXPECT_EQ(BuscarPuerta(12), nullptr);
    // These two controls do get captions in the captions test, yet neither is a door.
    EXPECT_EQ(PuertaDeEtiqueta(QStringLiteral("LabelConfig")), nullptr);
    EXPECT_EQ(PuertaDeEtiqueta(QStringLiteral("LabelCurEsp")), nullptr);
}

// Column c spans (c - 1) * 225 to c * 225. The zoom step k widens the rectangle by (k - 1) / 2 on
// each side (15 gives 7, 105 gives 52, 25 gives 12). The top stays at the row's top and the bottom
// grows by k.
TEST(PuertasPrincipal, RectanguloDelZoomCreceCentradoEnSuColumna) {
    const QSize tile(225, 305);
    // Door 1 at k = 15: left 0 - 7, top 0, right 225 + 7, bottom 305 + 15.
    EXPECT_EQ(RectanguloZoom(1, 15, tile), QRect(QPoint(-7, 0), QPoint(231, 319)));
    // Door 8: column 3 of the second row.
    const QRect r = RectanguloZoom(8, 105, tile);
    // Left plus width is used rather than right() because QRect::right() is one less than left +
    // width.
    EXPECT_EQ(r.left(), 2 * 225 - 52);
    EXPECT_EQ(r.top(), 305);
    EXPECT_EQ(r.left() + r.width(), 3 * 225 + 52);
    EXPECT_EQ(r.top() + r.height(), 305 + 305 + 105);
    // Door 11 takes column 6 of the second row.
    EXPECT_EQ(RectanguloZoom(11, 25, tile).left(), 5 * 225 - 12);
}

// The walk plays frames 0 to 5 twice, then 6 and 7, for 14 ticks, and stops at (162,235). The cap
// of 50 ends the loop if terminado is never set.
TEST(AnimacionPrincipal, ElPaseoDuraCatorceTicsYAcabaEn162) {
    Andar a;
    const QList<int> cuadros = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
    QList<int> vistos;
    while (!a.terminado && vistos.size() < 50) vistos << a.Paso();
    EXPECT_EQ(vistos, cuadros);
    EXPECT_EQ(a.x, 162);
    EXPECT_EQ(a.y, 235);
    // A finished walk no longer moves.
    a.Paso();
    EXPECT_EQ(a.x, 162);
}

TEST(AnimacionPrincipal, SubidaDeCincoTicsYZoomDeDiez) {
    Subida s;
    // The climb starts at door 7's anchor. Each tick reports the position and the frame: y falls
    // 10 per tick for five ticks while the frames run 0 to 4, leaving k at 5 and ultimaY at 470.
    s.Empezar(7, QPoint(311, 510));
    QList<QPoint> lugares;
    QList<int> cuadros;
    bool fin = false;
    while (!fin && lugares.size() < 20) {
        QPoint p;
        int c = -1;
        fin = s.PasoSubida(p, c);
        lugares << p;
        cuadros << c;
    }
    EXPECT_EQ(lugares, (QList<QPoint>{{311, 510}, {311, 500}, {311, 490}, {311, 480}, {311, 470}}));
    EXPECT_EQ(cuadros, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(s.k, 5);
    EXPECT_EQ(s.ultimaY, 470);
    QList<int> ks;
    while (s.PasoZoom()) ks << s.k;
    EXPECT_EQ(ks, (QList<int>{15, 25, 35, 45, 55, 65, 75, 85, 95, 105}));
    EXPECT_FALSE(s.PasoZoom());  // the eleventh tick opens the section
}

// ---------------------------------------------------------------------------
// Captions

class TextosPrincipal : public ::testing::Test {
protected:
    void SetUp() override {
        QList<QByteArray> lineas;
        for (int n = 1; n <= 749; ++n) lineas << "T" + QByteArray::number(n);
        e.CargarTextos(fixtura::Escribir(dir.path() + "/textos", fixtura::Lineas(lineas)), e.TablaTextos);
        e.AsignarTextos();
        // The centre name is set after the texts are assigned and reaches only the centre
        // captions.
        e.NombreCentro = QStringLiteral("IES Río Tajo");
    }
    QTemporaryDir dir;
    Enlace e;
};

// Some controls join several lines with newlines, LabelCurEsp joins two with " - ", and
// LabelCarreras' hint ends with a newline. Controls with no hint expect an empty string.
TEST_F(TextosPrincipal, RotulosYPistasDeLasPuertas) {
    struct Caso {
        const char* control;
        const char* texto;
        const char* pista;
    };
    const Caso casos[] = {
        {"LabelCarreras", "T84", "T306\nT551\n"},
        {"LabelCat", "T103", "T224"},
        {"LabelIti", "T21", "T179\nT180"},
        {"LabelFpS", "T513", "T318\nT316\nT317"},
        {"LabelFPM", "T512", "T113\nT154\nT155\nT156\nT157\nT158\nT159"},
        {"LabelFPip", "T263", "T263\nT584"},
        {"LabelCurEsp", "T514 - T572", ""},
        {"LabelProfe", "T622 T623", "T641"},
        {"LabelCuesB", "T8\nT9\nT10\nT11", "T305\nT301\nT302"},
        {"LabelCuesE", "T8\nT9\nT10\nT12", "T305\nT509 T510"},
        {"LabelConfig", "T121\nT396", ""},
        {"LabelAsistente", "T6", ""},
        {"LabelDejar", "T587\nT588", "T580"},
        {"ImageDejar", "", "T580"},
        {"BotRetroce", "T222", ""},
        {"LabelCentro", "IES Río Tajo  2024/25", ""},
        {"LabelCentro1", "IES Río Tajo  2024/25", ""},
        {"LabelBocadillo1", "T264\nVarmeta.\nT175 2024/25.", ""},
        {"labelBocadillo2", "T16\nT265\nT266\nT267", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(TextoControlPrincipal(e, QString::fromLatin1(c.control)), QString::fromUtf8(c.texto));
        EXPECT_EQ(PistaControlPrincipal(e, QString::fromLatin1(c.control)), QString::fromUtf8(c.pista));
    }
    // A control name with no case of its own gets an empty caption.
    EXPECT_TRUE(TextoControlPrincipal(e, QStringLiteral("Otro")).isEmpty());
}

TEST_F(TextosPrincipal, LosRotulosSeCortanASuCapacidad) {
    // Door 11's caption holds 10 bytes: "ñ" takes two.
    QList<QByteArray> lineas;
    for (int n = 1; n <= 749; ++n) lineas << (n == 6 ? QByteArray("Asistente\xF1\xF1") : "T" + QByteArray::number(n));
    e.CargarTextos(fixtura::Escribir(dir.path() + "/textos2", fixtura::Lineas(lineas)), e.TablaTextos);
    e.AsignarTextos();
    EXPECT_EQ(TextoControlPrincipal(e, QStringLiteral("LabelAsistente")), QStringLiteral("Asistente"));
}

// The four language buttons map to codes 0 to 3; any other control name gives -1.
TEST(ConfiguracionPrincipal, CodigoDeCadaBotonDeIdioma) {
    EXPECT_EQ(CodigoIdiomaBoton(QStringLiteral("cas")), 0);
    EXPECT_EQ(CodigoIdiomaBoton(QStringLiteral("cat")), 1);
    EXPECT_EQ(CodigoIdiomaBoton(QStringLiteral("gal")), 2);
    EXPECT_EQ(CodigoIdiomaBoton(QStringLiteral("eus")), 3);
    EXPECT_EQ(CodigoIdiomaBoton(QStringLiteral("ButtonGrabar")), -1);
}

// ---------------------------------------------------------------------------
// The courses file

class CursosEspeFichero : public TextosPrincipal {
protected:
    // Every call writes to the same path, so each one replaces the previous file. Line ends are CR
    // LF unless another ending is given.
    QString Fichero(const QList<QByteArray>& lineas, const QByteArray& fin = "\r\n") {
        return fixtura::Escribir(dir.path() + "/cursespe", fixtura::Lineas(lineas, fin));
    }
    // The example of the format: S = 8, two records in the first list, three in
    // the second, the last with its first line only; one empty first line.
    QList<QByteArray> Ejemplo() {
        // The first line, padded with spaces to exercise trimming, gives the file line where the
        // second list begins.
        return {"  8  ",
                "03Agricultura de precisi\xF3n", "  Drones y sensores en el campo ", "https://www.todofp.es/a",
                "20Cultivos celulares", "Laboratorio", "https://www.todofp.es/b",
                "16Ciberseguridad", "Redes seguras", "https://www.todofp.es/c",
                "", "Sin familia", "https://www.todofp.es/d",
                "01Deporte adaptado"};
    }
};

// LeerCursosEspe keeps only the lines after the first, trimmed and converted, so index i is file
// line i + 2. The \xF3 byte comes back as "ó", and the value of the first line lands in
// inicioSegunda.
TEST_F(CursosEspeFichero, LineasRecortadasYConvertidas) {
    LineasCursosEspe l;
    QString error;
    ASSERT_TRUE(LeerCursosEspe(Fichero(Ejemplo()), l, error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(l.inicioSegunda, 8);
    ASSERT_EQ(l.lineas.size(), 13);
    EXPECT_EQ(l.lineas[0], QStringLiteral("03Agricultura de precisión"));
    EXPECT_EQ(l.lineas[1], QStringLiteral("Drones y sensores en el campo"));
    // The empty line is kept as a null string, so the following records keep their positions.
    EXPECT_EQ(l.lineas[9], QString());
    EXPECT_EQ(l.lineas[12], QStringLiteral("01Deporte adaptado"));
}

TEST_F(CursosEspeFichero, SeParteEnDosListasDeRegistrosDeTresLineas) {
    LineasCursosEspe l;
    CursosEspe c;
    QString error;
    const QString ruta = Fichero(Ejemplo(), "\n");  // LF line ends read the same
    ASSERT_TRUE(LeerCursosEspe(ruta, l, error));
    ASSERT_TRUE(PartirCursosEspe(ruta, l, c, error)) << error.toStdString();
    ASSERT_EQ(c.lista1.size(), 2);
    ASSERT_EQ(c.lista2.size(), 3);
    struct Esperado {
        const CursoEspe& curso;
        const char* titulo;
        const char* texto;
        const char* direccion;
        int familia;
        int linea;
    };
    // lineaFichero is the file line of a record's first line: 2, 5, 8, 11 and 14. An empty first
    // line gives family 0, and a record cut after its first line gets empty text and address.
    const Esperado esperados[] = {
        {c.lista1[0], "Agricultura de precisión", "Drones y sensores en el campo", "https://www.todofp.es/a", 3, 2},
        {c.lista1[1], "Cultivos celulares", "Laboratorio", "https://www.todofp.es/b", 20, 5},
        {c.lista2[0], "Ciberseguridad", "Redes seguras", "https://www.todofp.es/c", 16, 8},
        {c.lista2[1], "", "Sin familia", "https://www.todofp.es/d", 0, 11},
        {c.lista2[2], "Deporte adaptado", "", "", 1, 14},
    };
    for (const Esperado& x : esperados) {
        SCOPED_TRACE(x.linea);
        EXPECT_EQ(x.curso.titulo, QString::fromUtf8(x.titulo));
        EXPECT_EQ(x.curso.texto, QString::fromUtf8(x.texto));
        EXPECT_EQ(x.curso.direccion, QString::fromUtf8(x.direccion));
        EXPECT_EQ(x.curso.familia, x.familia);
        EXPECT_EQ(x.curso.lineaFichero, x.linea);
    }
}

TEST_F(CursosEspeFichero, ListasVaciasEnLosExtremos) {
    struct Caso {
        QByteArray s;
        int r1, r2;
    };
    const QList<QByteArray> registros = {"03A", "a", "http://a.example", "04B", "b", "http://b.example"};
    for (const Caso& caso : {Caso{"2", 0, 2}, Caso{"8", 2, 0}, Caso{"5", 1, 1}}) {
        SCOPED_TRACE(caso.s.toStdString());
        LineasCursosEspe l;
        CursosEspe c;
        QString error;
        const QString ruta = Fichero(QList<QByteArray>{caso.s} + registros);
        ASSERT_TRUE(LeerCursosEspe(ruta, l, error));
        ASSERT_TRUE(PartirCursosEspe(ruta, l, c, error)) << error.toStdString();
        EXPECT_EQ(c.lista1.size(), caso.r1);
        EXPECT_EQ(c.lista2.size(), caso.r2);
    }
}

// leido records whether the fault is caught while reading (false) or only while splitting. Either
// way the error must begin with the file path and the offending line.
TEST_F(CursosEspeFichero, ErroresDeFormatoConFicheroYLinea) {
    const QString ruta = dir.path() + "/cursespe";
    struct Caso {
        const char* nombre;
        QList<QByteArray> lineas;
        bool leido;  // LeerCursosEspe succeeds (the fault is found when splitting)
        QString contiene;
    };
    QList<QByteArray> demasiadas{"2"};
    for (int i = 0; i < 101; ++i) demasiadas << "01X";
    const Caso casos[] = {
        {"vacio", {}, false, ruta + ", línea 1"},
        {"primeraNoNumero", {"ocho", "01A"}, false, ruta + ", línea 1"},
        {"demasiadas", demasiadas, false, ruta + ", línea 102"},
        {"inicioBajo", {"1", "01A", "a", "b"}, true, ruta + ", línea 1"},
        {"inicioAlto", {"7", "01A", "a", "b"}, true, ruta + ", línea 1"},
        {"familiaNoNumero", {"5", "01A", "a", "b", "xxB", "c", "d"}, true, ruta + ", línea 5"},
        {"familiaFuera", {"5", "27A", "a", "b"}, true, ruta + ", línea 2"},
        {"unaCifra", {"2", "3Agraria", "a", "b"}, true, ruta + ", línea 2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Fichero(c.lineas);
        LineasCursosEspe l;
        CursosEspe cursos;
        QString error;
        const bool leido = LeerCursosEspe(ruta, l, error);
        EXPECT_EQ(leido, c.leido);
        // Once reading has succeeded, splitting must fail and fill in the error.
        if (leido) EXPECT_FALSE(PartirCursosEspe(ruta, l, cursos, error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Error de formato en ") + c.contiene)) << error.toStdString();
    }
    // Exactly 100 lines after the first are within the format.
    demasiadas.removeLast();
    Fichero(demasiadas);
    LineasCursosEspe l;
    QString error;
    EXPECT_TRUE(LeerCursosEspe(ruta, l, error)) << error.toStdString();
}

TEST_F(CursosEspeFichero, CortadoOConFinesDeLineaDoblesEsErrorDeFormato) {
    const QString ruta = dir.path() + "/cursespe";
    const struct {
        const char* nombre;
        QByteArray bytes;
        QString empieza;
    } casos[] = {
        {"cortado", "2\r\n01Agraria\r\ntex", ruta + ", línea 3: la última línea no termina en fin de línea"},
        {"finesDobles", "2\r\r\n01Agraria\r\r\n", ruta + ", línea 1: termina en CR CR LF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fixtura::Escribir(ruta, c.bytes);
        LineasCursosEspe l;
        QString error;
        EXPECT_FALSE(LeerCursosEspe(ruta, l, error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Error de formato en ") + c.empieza)) << error.toStdString();
    }
}

// With S = 2 both records go to the second list. A bad family code makes the split fail, yet the
// record is kept with family 0 and its title without the first two characters, and the next record
// still gets family 5.
TEST_F(CursosEspeFichero, UnaFamiliaMalaConservaElRegistroSinIcono) {
    const QString ruta = Fichero({"2", "xxCurso raro", "texto", "http://a.example", "05Cer\xE1mica", "t", "u"});
    LineasCursosEspe l;
    CursosEspe c;
    QString error;
    ASSERT_TRUE(LeerCursosEspe(ruta, l, error));
    EXPECT_FALSE(PartirCursosEspe(ruta, l, c, error));
    ASSERT_EQ(c.lista2.size(), 2);
    EXPECT_EQ(c.lista2[0].familia, 0);
    EXPECT_EQ(c.lista2[0].titulo, QStringLiteral("Curso raro"));
    EXPECT_EQ(c.lista2[1].familia, 5);
}

// A file that cannot be found gives a reinstall message rather than a format error, and leaves the
// line list empty.
TEST_F(CursosEspeFichero, FicheroQueFaltaDaSuMensaje) {
    LineasCursosEspe l;
    QString error;
    const QString ruta = dir.path() + "/no_esta";
    EXPECT_FALSE(LeerCursosEspe(ruta, l, error));
    EXPECT_EQ(error, QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral("). Vuelva a instalar el programa"));
    EXPECT_TRUE(l.lineas.isEmpty());
}

// ---------------------------------------------------------------------------
// The grids

TEST_F(TextosPrincipal, CeldasDeLasRejasDeCursos) {
    // Grid rows are offset by one: row 0 is the header, and row r shows lista[r - 1].
    QList<CursoEspe> lista;
    CursoEspe a;
    a.titulo = QStringLiteral("Agricultura");
    a.texto = QStringLiteral("Drones");
    a.direccion = QStringLiteral("https://www.todofp.es/a");
    a.familia = 3;
    CursoEspe b;
    b.texto = QStringLiteral("Sin familia");
    lista << a << b;

    CeldaCurso c = CeldaRejaCursos(e, lista, 1, 0, 0);
    EXPECT_EQ(c.tipo, CeldaCurso::Tipo::Cabecera);
    EXPECT_EQ(c.texto, QStringLiteral("T583"));
    EXPECT_EQ(c.fondo, QColor(0x80, 0, 0));  // maroon
    EXPECT_EQ(c.colorTexto, QColor(Qt::white));
    EXPECT_TRUE(c.negrita);
    EXPECT_EQ(c.posTexto, QPoint(5, 10));
    EXPECT_EQ(CeldaRejaCursos(e, lista, 1, 1, 0).texto, QStringLiteral("T175   -   T47"));
    EXPECT_EQ(CeldaRejaCursos(e, lista, 2, 1, 0).texto, QStringLiteral("T175   -   T113"));

    // Family 3 maps to icon 1, as in the family table, drawn at (0,3) with the title moved to x 40
    // to clear it.
    c = CeldaRejaCursos(e, lista, 1, 0, 1);
    EXPECT_EQ(c.tipo, CeldaCurso::Tipo::Titulo);
    EXPECT_EQ(c.texto, QStringLiteral("Agricultura"));
    EXPECT_EQ(c.icono, 1);  // family 3
    EXPECT_EQ(c.posIcono, QPoint(0, 3));
    EXPECT_EQ(c.posTexto, QPoint(40, 10));
    EXPECT_EQ(c.fondo, ColorWin(e.ColorListas));
    EXPECT_EQ(c.colorTexto, QColor(Qt::black));
    EXPECT_FALSE(c.negrita);
    // The second course has family 0, so its icon is -1 rather than 0, which would be family 10's
    // icon.
    EXPECT_EQ(CeldaRejaCursos(e, lista, 1, 0, 2).icono, -1);  // family 0: no icon

    // In grid 2, column 1 of row 2 shows the second course's text with the address icon at (0,10)
    // and the text at x 25.
    c = CeldaRejaCursos(e, lista, 2, 1, 2);
    EXPECT_EQ(c.tipo, CeldaCurso::Tipo::Direccion);
    EXPECT_EQ(c.texto, QStringLiteral("Sin familia"));
    EXPECT_TRUE(c.iconoDireccion);
    EXPECT_EQ(c.posIcono, QPoint(0, 10));
    EXPECT_EQ(c.posTexto, QPoint(25, 10));
    EXPECT_EQ(c.colorTexto, QColor(0, 0, 255));  // $FF0000
    EXPECT_TRUE(c.negrita);
    // Row 3 is past the two courses.
    EXPECT_EQ(CeldaRejaCursos(e, lista, 1, 0, 3).tipo, CeldaCurso::Tipo::Vacia);
}

// Only column 1 on rows 1 to the list size gives an address. Row 0, column 0, rows past the list
// and negative coordinates all give an empty string and set the flag to false.
TEST(RejasCursos, SoloLaColumnaDeDireccionDeUnCursoAbreAlgo) {
    QList<CursoEspe> lista(2);
    lista[0].direccion = QStringLiteral("https://www.todofp.es/a");
    lista[1].direccion = QStringLiteral("https://www.todofp.es/b");
    struct Caso {
        int columna, fila;
        bool hay;
        const char* direccion;
    };
    const Caso casos[] = {{1, 1, true, "https://www.todofp.es/a"}, {1, 2, true, "https://www.todofp.es/b"},
                          {0, 1, false, ""},  {1, 0, false, ""},  {1, 3, false, ""},
                          {-1, -1, false, ""}};
    for (const Caso& c : casos) {
        // The flag starts at the opposite of the expected value, so leaving it untouched would
        // fail.
        bool hay = !c.hay;
        EXPECT_EQ(DireccionDeClic(lista, c.columna, c.fila, &hay), QString::fromLatin1(c.direccion));
        EXPECT_EQ(hay, c.hay) << c.columna << "," << c.fila;
    }
}

// Grid 1 gives a fixed hint with the hand cursor on column 1, header row included. Grid 2 gives
// the course's address only on column 1's course rows, and asks to cancel the hint on other cells.
// A negative cell sets neither flag in either grid.
TEST(RejasCursos, PistasDeLasDosRejas) {
    QList<CursoEspe> lista(1);
    lista[0].direccion = QStringLiteral("https://www.todofp.es/a");
    struct Caso {
        int reja, columna, fila;
        const char* pista;
        bool cancelar, mano;
    };
    const Caso casos[] = {
        {1, 0, 1, "", false, false},
        {1, 1, 1, "Internet... Clic/Clic! y luego espera...", false, true},
        {1, 1, 0, "Internet... Clic/Clic! y luego espera...", false, true},
        {1, 0, 0, "", false, false},
        {2, 0, 1, "", true, false},
        {2, 1, 0, "", true, false},
        {2, 1, 1, "Internet... https://www.todofp.es/a", false, true},
        {2, -1, -1, "", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.reja << ":" << c.columna << "," << c.fila);
        // Both flags start opposite to the expected values for the same reason as in the click
        // test.
        bool cancelar = !c.cancelar, mano = !c.mano;
        EXPECT_EQ(PistaRejaCursos(lista, c.reja, c.columna, c.fila, &cancelar, &mano), QString::fromLatin1(c.pista));
        EXPECT_EQ(cancelar, c.cancelar);
        EXPECT_EQ(mano, c.mano);
    }
}

}  // namespace
