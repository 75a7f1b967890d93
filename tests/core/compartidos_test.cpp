// What the start-up shares and what it leaves for later: every picture file is
// decoded once and shown from one data block by every window that shows it (the
// background only when a window that shows it is opened), the splash gives its
// cover and window back once closed, and no printer (nor the print plugin) exists
// until the first print asks for one, which then prints as before.
#include "comun/capas_prueba.h"
#include "comun/carpeta_prueba.h"
#include "comun/pdf_prueba.h"
#include "comun/programa_prueba.h"

#include "app/arranque.h"
#include "core/bienvenidaU.h"
#include "core/enlace.h"
#include "core/enlace_imagenes.h"
#include "core/principal.h"
#include "core/ventana_base.h"
#include "core/ventanas.h"
#include "degrees/grados.h"
#include "guidance/itinerarios.h"
#include "platform/aplicacion.h"
#include "platform/pagina_qt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// ---------------------------------------------------------------------------
// The cache alone, on files of a temporary folder.

struct CasoFichero {
    const char* nombre;
    std::function<void(const QString& ruta)> preparar;
    bool decodifica;
};

void PrintTo(const CasoFichero& c, std::ostream* os) { *os << c.nombre; }

void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class FicheroDeImagen : public ::testing::TestWithParam<CasoFichero> {
protected:
    QString Ruta() const { return dir.filePath(QStringLiteral("dibujo")); }
    QTemporaryDir dir;
    ImagenesCompartidas imagenes;
};

TEST_P(FicheroDeImagen, SeDecodificaUnaVezYSeComparte) {
    ASSERT_TRUE(dir.isValid());
    GetParam().preparar(Ruta());
    const QImage primera = imagenes.Imagen(Ruta());
    const QImage segunda = imagenes.Imagen(Ruta());
    const QPixmap pixmap = imagenes.Pixmap(Ruta());
    const QPixmap otroPixmap = imagenes.Pixmap(Ruta());
    if (!GetParam().decodifica) {
        EXPECT_TRUE(primera.isNull());
        EXPECT_TRUE(pixmap.isNull());
        EXPECT_EQ(imagenes.Decodificados(), 0);
        return;
    }
    ASSERT_FALSE(primera.isNull());
    EXPECT_EQ(imagenes.Decodificados(), 1);
    EXPECT_EQ(primera.constBits(), segunda.constBits());
    EXPECT_EQ(pixmap.cacheKey(), otroPixmap.cacheKey());
    // The pixmap is made from the image without a copy of its pixels.
    EXPECT_EQ(pixmap.toImage().constBits(), primera.constBits());
}

INSTANTIATE_TEST_SUITE_P(
    Imagenes, FicheroDeImagen,
    ::testing::Values(
        CasoFichero{"Jpeg", [](const QString& r) { Escribir(r, CarpetaPrueba::Jpeg(64, 36, Qt::green)); }, true},
        CasoFichero{"Bmp", [](const QString& r) { Escribir(r, CarpetaPrueba::Bmp(20, 10, Qt::blue)); }, true},
        CasoFichero{"Falta", [](const QString&) {}, false},
        CasoFichero{"NoEsUnaImagen", [](const QString& r) { Escribir(r, "esto no es un dibujo"); }, false},
        CasoFichero{"CarpetaConEseNombre", [](const QString& r) { QDir().mkpath(r); }, false}),
    [](const ::testing::TestParamInfo<CasoFichero>& info) { return std::string(info.param.nombre); });

TEST(Imagenes, UnFicheroQueNoSeLeyoSeBuscaOtraVez) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("fondo.jpg"));
    ImagenesCompartidas imagenes;
    EXPECT_TRUE(imagenes.Pixmap(ruta).isNull());
    Escribir(ruta, CarpetaPrueba::Jpeg(30, 20, Qt::red));
    EXPECT_EQ(imagenes.Pixmap(ruta).size(), QSize(30, 20));
    EXPECT_EQ(imagenes.Decodificados(), 1);
}

TEST(Imagenes, LiberarSoltaloQueGuardaSinQuitarloAQuienLoMuestra) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("mapa"));
    Escribir(ruta, CarpetaPrueba::Bmp(12, 8, Qt::yellow));
    ImagenesCompartidas imagenes;
    const QImage mostrada = imagenes.Imagen(ruta, "BMP");
    imagenes.Liberar();
    EXPECT_EQ(mostrada.size(), QSize(12, 8));
    EXPECT_EQ(mostrada.pixelColor(3, 3), QColor(Qt::yellow));
    // Nothing is held any more: the next request reads the file again.
    const QImage otra = imagenes.Imagen(ruta, "BMP");
    EXPECT_EQ(imagenes.Decodificados(), 2);
    EXPECT_NE(otra.constBits(), mostrada.constBits());
}

// The shared data decode the start-up's pictures into the cache and release them
// with everything else.
TEST(Imagenes, ElEnlaceDecodificaCadaDibujoUnaVezYLoSueltaAlLiberar) {
    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    CapasGrabadas capas;
    Enlace e;
    e.Inicializar(c.programa(), 900);
    ASSERT_FALSE(e.ErrorArranque) << capas.mensajes.textos.join(QLatin1Char('\n')).toStdString();
    const int decodificados = e.Imagenes.Decodificados();
    EXPECT_EQ(decodificados, 6);  // chica.bmp, parte, heli.bmp, mapa, mapac, mapam
    const struct {
        const char* nombre;
        const QImage& imagen;
    } dibujos[] = {{"chica.bmp", e.BitmapChica}, {"parte", e.BitmapParte}, {"heli.bmp", e.BitmapHeli},
                   {"mapa", e.BitmapMapa},       {"mapac", e.BitmapMapaC}, {"mapam", e.BitmapMapaM}};
    for (const auto& d : dibujos) {
        ASSERT_FALSE(d.imagen.isNull()) << d.nombre;
        EXPECT_EQ(e.Imagenes.Imagen(e.RutaDatos(QString::fromLatin1(d.nombre))).constBits(), d.imagen.constBits())
            << d.nombre;
    }
    EXPECT_EQ(e.Imagenes.Decodificados(), decodificados);
    e.LiberarDatos();
    EXPECT_TRUE(e.BitmapMapa.isNull());
    e.Imagenes.Imagen(e.RutaDatos(QStringLiteral("mapa")));
    EXPECT_EQ(e.Imagenes.Decodificados(), decodificados + 1);
}

// ---------------------------------------------------------------------------
// The whole start-up.

class Compartidos : public comun::ProgramaPrueba {};

// The background label of each window that shows "fondo.jpg".
QList<QLabel*> EtiquetasDeFondo() {
    Ventanas& v = ventanas();
    QList<QLabel*> r;
    if (auto* grados = v.Ventana<TForm1>(IdVentana::Grados)) r << grados->degradeini;
    if (auto* itinerarios = v.Ventana<TForm2>(IdVentana::Itinerarios)) r << itinerarios->degradeIti;
    return r;
}

// Opens each window that shows the background, as a door does, and returns the
// labels that show it.
QList<QLabel*> AbrirVentanasConFondo() {
    for (IdVentana id : {IdVentana::Grados, IdVentana::Itinerarios}) {
        EXPECT_TRUE(ventanas().Mostrar(id));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ventanas().Ventana(id)));
    }
    return EtiquetasDeFondo();
}

TEST_F(Compartidos, ElFondoSeDecodificaUnaVezAlAbrirseLaPrimeraVentanaYSeComparte) {
    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    ASSERT_TRUE(Arrancar(c)) << capas.mensajes.textos.join(QLatin1Char('\n')).toStdString();
    // No window that shows it is open yet: it is not decoded.
    EXPECT_EQ(E().Imagenes.Decodificados(), 6);  // chica.bmp, parte, heli.bmp and the three maps
    for (QLabel* l : EtiquetasDeFondo()) EXPECT_TRUE(l->pixmap().isNull()) << l->objectName().toStdString();

    const QList<QLabel*> etiquetas = AbrirVentanasConFondo();
    ASSERT_EQ(etiquetas.size(), 2);
    const QPixmap fondo = etiquetas[0]->pixmap();
    ASSERT_FALSE(fondo.isNull());
    EXPECT_EQ(fondo.size(), QSize(64, 36));  // the fixture's "fondo.jpg"
    for (QLabel* l : etiquetas) {
        EXPECT_EQ(l->pixmap().cacheKey(), fondo.cacheKey()) << l->objectName().toStdString();
        EXPECT_EQ(l->pixmap().toImage().constBits(), fondo.toImage().constBits()) << l->objectName().toStdString();
    }
    const int decodificados = E().Imagenes.Decodificados();
    EXPECT_EQ(decodificados, 7);

    // The main window's courses panel, opened by a click on its label, shows the
    // same block and decodes nothing.
    auto* principal = ventanas().Ventana<Tform0>(IdVentana::Principal);
    ASSERT_NE(principal, nullptr);
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    QLabel* etiqueta = principal->LabelCurEsp;
    ASSERT_TRUE(etiqueta->isVisible());
    const QPoint centro = etiqueta->mapTo(principal, etiqueta->rect().center());
    QWidget* bajo = principal->childAt(centro);
    ASSERT_EQ(bajo, etiqueta) << (bajo ? bajo->objectName().toStdString() : "nada");
    QTest::mouseClick(bajo, Qt::LeftButton, {}, bajo->mapFrom(principal, centro));
    ASSERT_TRUE(principal->PanelEspeG->isVisible());
    EXPECT_EQ(principal->degradeini->pixmap().cacheKey(), fondo.cacheKey());
    EXPECT_EQ(E().Imagenes.Decodificados(), decodificados);
}

// A label that already has other children still gets its background when first
// shown: the pending request is told apart from them.
TEST_F(Compartidos, UnaEtiquetaConOtrosHijosRecibeSuFondoAlMostrarse) {
    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    ASSERT_TRUE(Arrancar(c));
    QLabel etiqueta;
    etiqueta.resize(64, 36);
    new QObject(&etiqueta);
    new QTimer(&etiqueta);
    PonerFondo(&etiqueta);
    PonerFondo(&etiqueta);  // asked again before the show: still one request
    EXPECT_TRUE(etiqueta.pixmap().isNull());
    etiqueta.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&etiqueta));
    EXPECT_FALSE(etiqueta.pixmap().isNull());
    EXPECT_EQ(etiqueta.pixmap().size(), QSize(64, 36));
}

// The splash is never shown again once the main window closes it: its cover and
// its window's pixels go then.
TEST_F(Compartidos, LaBienvenidaCerradaSueltaSuPortadaYSuVentana) {
    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    ASSERT_TRUE(Arrancar(c));
    auto* bienvenida = ventanas().Ventana<TBienvenida>(IdVentana::Bienvenida);
    ASSERT_NE(bienvenida, nullptr);
    ASSERT_TRUE(bienvenida->isVisible());
    EXPECT_FALSE(bienvenida->Image1->pixmap().isNull());
    ASSERT_TRUE(ventanas().Mostrar(IdVentana::Principal));
    EXPECT_FALSE(bienvenida->isVisible());
    EXPECT_TRUE(bienvenida->Image1->pixmap().isNull());
    EXPECT_EQ(bienvenida->windowHandle(), nullptr);
    // Shown again, the main window closes it again without harm.
    ventanas().Ocultar(IdVentana::Principal);
    ASSERT_TRUE(ventanas().Mostrar(IdVentana::Principal));
    EXPECT_FALSE(bienvenida->isVisible());
}

struct CasoFondo {
    const char* nombre;
    std::function<void(CarpetaPrueba&)> preparar;
};

void PrintTo(const CasoFondo& c, std::ostream* os) { *os << c.nombre; }

class SinFondo : public Compartidos, public ::testing::WithParamInterface<CasoFondo> {};

// As before the cache: no picture, no message, and the program runs.
TEST_P(SinFondo, LasVentanasQuedanSinFondoSinMensaje) {
    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    GetParam().preparar(c);
    ASSERT_TRUE(Arrancar(c));
    const QList<QLabel*> etiquetas = AbrirVentanasConFondo();
    EXPECT_TRUE(capas.mensajes.textos.isEmpty()) << capas.mensajes.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(E().ErrorArranque);
    ASSERT_EQ(etiquetas.size(), 2);
    for (QLabel* l : etiquetas) EXPECT_TRUE(l->pixmap().isNull()) << l->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Arranque, SinFondo,
    ::testing::Values(CasoFondo{"FaltaElFichero", [](CarpetaPrueba& c) { c.quitar(QStringLiteral("fondo.jpg")); }},
                      CasoFondo{"NoEsUnaImagen",
                                [](CarpetaPrueba& c) { c.escribir(QStringLiteral("fondo.jpg"), "no es un JPEG"); }}),
    [](const ::testing::TestParamInfo<CasoFondo>& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------
// The printer.

// True when the print support plugin (which a QPrinter loads) is mapped into
// this process.
bool PluginDeImpresionCargado() {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (!mapas.open(QIODevice::ReadOnly)) return false;
    return mapas.readAll().contains("/printsupport/");
}

// The print dialog answered as a user who chooses to print to a PDF file.
class DialogosAPdf : public plataforma::DialogosGrabados {
public:
    explicit DialogosAPdf(QString pdf) : pdf_(std::move(pdf)) {}
    bool ConfirmarImpresion(QPrinter* impresora) override {
        impresiones.append(impresora);
        if (!impresora) return false;
        impresora->setOutputFormat(QPrinter::PdfFormat);
        impresora->setOutputFileName(pdf_);
        impresora->setPageSize(QPageSize(QPageSize::A4));
        return true;
    }

private:
    QString pdf_;
};

TEST_F(Compartidos, NingunaImpresoraHastaLaPrimeraImpresionQueSaleBien) {
    const QString falta = comun::FaltaPoppler();
    if (!falta.isEmpty()) GTEST_SKIP() << falta.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("ficha.pdf"));
    const bool pluginAntes = PluginDeImpresionCargado();
    const int impresorasAntes = plataforma::PaginaQt::ImpresorasCreadas();
    // The program's own page and a print dialog that prints to a file.
    plataforma::PaginaQt pagina;
    DialogosAPdf dialogos(pdf);
    plataforma::instalarPagina(&pagina);
    plataforma::instalarDialogos(&dialogos);
    // The windows go, and the recording layers come back, before these two go.
    struct Restaurar {
        CapasGrabadas& capas;
        ~Restaurar() {
            CerrarPrograma();
            plataforma::instalarDialogos(&capas.dialogos);
            plataforma::instalarPagina(&capas.pagina);
        }
    } restaurar{capas};

    CarpetaPrueba c;
    ASSERT_TRUE(c.valida());
    Arrancar(c);
    const ResultadoArranque r = resultado;
    ventanas().Mostrar(IdVentana::Principal);
    QCoreApplication::processEvents();
    EXPECT_EQ(plataforma::PaginaQt::ImpresorasCreadas(), impresorasAntes);
    // ctest runs each case in a process of its own, so the plugin is not there
    // before the start-up either; run after cases that printed, only the count says it.
    if (!pluginAntes) EXPECT_FALSE(PluginDeImpresionCargado());
    ASSERT_EQ(r.fin, FinArranque::Preparada) << capas.mensajes.textos.join(QLatin1Char('\n')).toStdString();

    // The first print makes the printer, hands it to the print dialog and prints.
    auto* grados = ventanas().Ventana<TForm1>(IdVentana::Grados);
    ASSERT_NE(grados, nullptr);
    grados->GradoElegido = 1;
    grados->BotImprimirNClick();
    EXPECT_EQ(plataforma::PaginaQt::ImpresorasCreadas(), impresorasAntes + 1);
    ASSERT_EQ(dialogos.impresiones.size(), 1);
    EXPECT_NE(dialogos.impresiones[0], nullptr);
    EXPECT_EQ(dialogos.impresiones[0], pagina.Impresora());
    bool ok = false;
    const QString texto = comun::Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok);
    ASSERT_TRUE(ok) << "pdftotext could not read " << pdf.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Grado en Historia"))) << texto.toStdString();

    // A second print reuses that printer.
    grados->BotImprimirNClick();
    EXPECT_EQ(plataforma::PaginaQt::ImpresorasCreadas(), impresorasAntes + 1);
    ASSERT_EQ(dialogos.impresiones.size(), 2);
    EXPECT_EQ(dialogos.impresiones[1], dialogos.impresiones[0]);
}

}  // namespace
