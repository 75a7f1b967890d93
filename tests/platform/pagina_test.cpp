// The printer page: the recording page's record and metrics, and a real print
// to PDF through the Qt page, read back with the poppler tools.
#include "comun/pdf_prueba.h"

#include "platform/pagina.h"
#include "platform/pagina_qt.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PaginaGrabada, AnotaCadaLlamadaConSusArgumentosYLaFuenteVigente) {
    plataforma::PaginaGrabada p;
    p.Comenzar(QStringLiteral("el Varmeta"), false);
    p.NombreFuente(QStringLiteral("Courier New"));
    p.TamanoFuente(10);
    p.Negrita(true);
    p.Rectangulo(300, 60, 4380, 480);
    p.DibujoEstirado(274, 0, 313, 484, QImage(40, 48, QImage::Format_RGB32));
    p.ColorPincel(Qt::white);
    p.MoverA(4350, 120);
    p.Texto(4000, 120, QStringLiteral("2024/25"));
    p.Negrita(false);
    p.NuevaPagina();
    p.Texto(480, 600, QStringLiteral("línea 72"));
    p.Elipse(6240, 60, 6660, 480);
    p.Terminar();

    EXPECT_EQ(p.Descripciones(), (QStringList{
                                     "Comenzar(\"el Varmeta\",vertical)",
                                     "NombreFuente(\"Courier New\")",
                                     "TamanoFuente(10)",
                                     "Negrita(1)",
                                     "Rectangulo(300,60,4380,480)",
                                     "Dibujo(274,0,313,484) 40x48",
                                     "ColorPincel(#ffffff)",
                                     "MoverA(4350,120)",
                                     "Texto(4000,120,\"2024/25\") Courier New 10 negrita",
                                     "Negrita(0)",
                                     "NuevaPagina()",
                                     "Texto(480,600,\"línea 72\") Courier New 10",
                                     "Elipse(6240,60,6660,480)",
                                     "Terminar()",
                                 }));
    const QList<plataforma::LlamadaPagina> textos = p.DeTipo(plataforma::LlamadaPagina::Texto);
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0].pagina, 1);
    EXPECT_EQ(textos[1].pagina, 2);
    EXPECT_TRUE(textos[0].negrita);
    EXPECT_FALSE(textos[1].negrita);
    EXPECT_EQ(p.documentos, 1);
    EXPECT_EQ(p.paginas, 2);
    EXPECT_FALSE(p.abierto);
}

TEST(PaginaGrabada, MedidasFijas) {
    plataforma::PaginaGrabada p;
    EXPECT_EQ(p.PuntosX(), 600);
    EXPECT_EQ(p.PuntosY(), 600);
    p.Comenzar(QStringLiteral("vertical"), false);
    EXPECT_EQ(p.Area(), QSize(4800, 6840));
    p.Terminar();
    p.Comenzar(QStringLiteral("apaisada"), true);
    EXPECT_EQ(p.Area(), QSize(6840, 4800));
    // 0.6 em per character: 10 characters at 10 points and 600 dpi are 500 pixels.
    p.TamanoFuente(10);
    EXPECT_EQ(p.AnchoTexto(QStringLiteral("0123456789")), 500);
    p.TamanoFuente(12);
    EXPECT_EQ(p.AnchoTexto(QStringLiteral("ñandú")), 300);
    EXPECT_EQ(p.AnchoTexto(QString()), 0);
    EXPECT_EQ(p.documentos, 2);
}

TEST(PaginaQt, ImprimeEnPdfLoQueSeLeeDespues) {
    const QString falta = comun::FaltaPoppler();
    if (!falta.isEmpty()) GTEST_SKIP() << falta.toStdString();
    comun::ImpresoraPdf pdf;
    QPrinter& impresora = pdf.impresora();
    plataforma::PaginaQt& p = pdf.pagina();
    EXPECT_EQ(p.Impresora(), &impresora);
    p.Comenzar(QStringLiteral("el Varmeta"), false);
    ASSERT_TRUE(p.Abierto());
    const int dpi = p.PuntosX();
    EXPECT_EQ(dpi, impresora.resolution());
    EXPECT_EQ(p.PuntosY(), dpi);
    const QSize area = p.Area();
    EXPECT_EQ(area, impresora.pageLayout().paintRectPixels(impresora.resolution()).size());
    EXPECT_LT(area.width(), area.height());  // portrait

    p.NombreFuente(QStringLiteral("Arial"));
    p.TamanoFuente(12);
    p.Negrita(true);
    p.Rectangulo(dpi / 2, dpi / 10, dpi * 73 / 10, dpi * 8 / 10);
    p.DibujoEstirado(dpi, dpi / 10, dpi * 2, dpi * 7 / 10, QImage(40, 48, QImage::Format_RGB32));
    p.ColorPincel(Qt::white);
    p.Texto(dpi, dpi, QStringLiteral("Cabecera"));
    p.Negrita(false);
    p.TamanoFuente(10);
    p.Texto(dpi * 2, dpi * 2, QStringLiteral("Primera"));
    p.Texto(dpi * 4, dpi * 2, QStringLiteral("Segunda"));
    const int ancho = p.AnchoTexto(QStringLiteral("Primera"));
    EXPECT_GT(ancho, dpi / 4);  // some 0.5 inch at 10 points
    EXPECT_LT(ancho, dpi);
    p.NuevaPagina();
    p.Elipse(dpi, dpi, dpi * 2, dpi * 2);
    p.Texto(dpi, dpi * 3, QStringLiteral("Página dos, año 2024/25"));
    p.Terminar();
    EXPECT_FALSE(p.Abierto());

    EXPECT_EQ(pdf.Paginas(), 2);
    EXPECT_EQ(pdf.Titulo(), QStringLiteral("el Varmeta"));
    const QStringList paginas = pdf.Texto();
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Cabecera"))) << paginas.join(QLatin1Char('\f')).toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Primera")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Segunda")));
    EXPECT_FALSE(paginas[0].contains(QStringLiteral("Página dos")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Página dos, año 2024/25"))) << paginas[1].toStdString();

    // The places: words written 2 inches apart stand 144 points apart on the page.
    const QString cajas = pdf.Cajas();
    auto xMin = [&](const QString& palabra) {
        const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1<").arg(palabra));
        const QRegularExpressionMatch m = re.match(cajas);
        return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
    };
    const QPointF primera = xMin(QStringLiteral("Primera")), segunda = xMin(QStringLiteral("Segunda")),
                  cabecera = xMin(QStringLiteral("Cabecera"));
    ASSERT_GE(primera.x(), 0) << cajas.toStdString();
    ASSERT_GE(segunda.x(), 0);
    ASSERT_GE(cabecera.x(), 0);
    EXPECT_NEAR(segunda.x() - primera.x(), 144.0, 1.5);
    EXPECT_NEAR(primera.x() - cabecera.x(), 72.0, 1.5);
    EXPECT_NEAR(primera.y() - cabecera.y(), 72.0, 3.0);

    // The bold header is in a bold face.
    bool ok = false;
    const QString fuentes = comun::Poppler(QStringLiteral("pdffonts"), {pdf.ruta()}, &ok);
    if (ok) EXPECT_TRUE(fuentes.contains(QStringLiteral("Bold"))) << fuentes.toStdString();
}

TEST(PaginaQt, ApaisadaCambiaElArea) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(dir.filePath(QStringLiteral("apaisada.pdf")));
    impresora.setPageSize(QPageSize(QPageSize::A4));
    plataforma::PaginaQt p(&impresora);
    p.Comenzar(QStringLiteral("vertical"), false);
    const QSize vertical = p.Area();
    p.Terminar();
    p.Comenzar(QStringLiteral("el Varmeta"), true);
    const QSize apaisada = p.Area();
    p.Texto(100, 100, QStringLiteral("x"));
    p.Terminar();
    EXPECT_GT(apaisada.width(), apaisada.height());
    EXPECT_EQ(apaisada, vertical.transposed());
    EXPECT_EQ(impresora.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(PaginaQt, SinDocumentoAbiertoNoPintaNiFalla) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QStringLiteral("/no/existe/esta/carpeta/x.pdf"));
    plataforma::PaginaQt p(&impresora);
    p.Comenzar(QStringLiteral("el Varmeta"), false);
    EXPECT_FALSE(p.Abierto());
    p.Texto(10, 10, QStringLiteral("nada"));
    p.Rectangulo(0, 0, 10, 10);
    p.NuevaPagina();
    p.Terminar();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/no/existe/esta/carpeta/x.pdf")));
}

}  // namespace
