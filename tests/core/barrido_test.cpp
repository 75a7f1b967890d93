// A sweep over every window of the program started on the sample folder, at its
// designed size: no caption is clipped by its control (the text's width by the
// control's font against its contents, a word-wrapped label by the height its
// text needs) and every control lies inside its window.
#include "comun/carpeta_prueba.h"
#include "comun/programa_prueba.h"

#include "core/bienvenidaU.h"
#include "core/principal.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QStringList>

namespace {

// Where a control is, named by its window and its chain of object names.
QString Nombre(const QWidget* w) {
    QStringList partes;
    for (const QWidget* p = w; p; p = p->parentWidget())
        partes.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return partes.join(QLatin1Char('/'));
}

// The width a one-line caption needs, and the room it has.
int Necesita(const QWidget* w, const QString& texto) {
    int ancho = 0;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) ancho = std::max(ancho, w->fontMetrics().horizontalAdvance(linea));
    return ancho;
}

QStringList Recortados(const QWidget& ventana) {
    QStringList r;
    for (const QLabel* l : ventana.findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull()) continue;
        const QRect sitio = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height())
                r << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                         .arg(Nombre(l), l->text()).arg(l->heightForWidth(l->width())).arg(l->height());
        } else if (Necesita(l, l->text()) > sitio.width()) {
            r << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(Nombre(l), l->text()).arg(Necesita(l, l->text())).arg(sitio.width());
        } else if (const int alto = l->fontMetrics().height() * static_cast<int>(l->text().count(QLatin1Char('\n')) + 1);
                   alto > sitio.height()) {
            r << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4").arg(Nombre(l), l->text()).arg(alto).arg(sitio.height());
        }
    }
    for (const QAbstractButton* b : ventana.findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        const int necesita = Necesita(b, b->text()) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        if (necesita > b->contentsRect().width() - 4)
            r << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(Nombre(b), b->text()).arg(necesita).arg(b->contentsRect().width() - 4);
    }
    return r;
}

// Controls that reach outside their window's client area (the scrolled content
// for a window that has one).
QStringList Fuera(const QWidget& ventana, const QWidget& cliente) {
    QStringList r;
    const QRect dentro = cliente.rect();
    for (const QWidget* w : cliente.findChildren<QWidget*>()) {
        if (w->isWindow() || w->parentWidget() != &cliente) continue;
        if (qobject_cast<const QScrollArea*>(&cliente)) continue;
        const QRect g = w->geometry();
        if (!dentro.contains(g))
            r << QStringLiteral("%1 at (%2, %3) %4 x %5 outside %6 x %7")
                     .arg(Nombre(w)).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(dentro.width()).arg(dentro.height());
    }
    Q_UNUSED(ventana);
    return r;
}

// Every caption clipped and every control outside its window, over all windows.
QStringList Barrer(int& revisados) {
    QStringList fallos;
    for (QWidget* v : ventanas().EnOrden()) {
        revisados += static_cast<int>(v->findChildren<QLabel*>().size());
        auto* base = qobject_cast<VentanaBase*>(v);
        const QWidget* cliente = base && base->desplazamiento && base->desplazamiento->widget()
                                     ? base->desplazamiento->widget()
                                     : v;
        fallos << Recortados(*v) << Fuera(*v, *cliente);
    }
    return fallos;
}

class Barrido : public ProgramaMuestra {};

TEST_F(Barrido, NingunTextoRecortadoNiControlFueraDeSuVentana) {
    ASSERT_EQ(ventanas().EnOrden().size(), kNumIdsVentana);
    int revisados = 0;
    const QStringList fallos = Barrer(revisados);
    EXPECT_GT(revisados, 50);  // the sweep did see the windows' captions
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
}

// The same sweep in each interface language: a translation is longer or shorter
// than the Castilian text its control was laid out for.
class BarridoIdiomas : public comun::ProgramaPrueba, public ::testing::WithParamInterface<int> {};

TEST_P(BarridoIdiomas, NingunTextoRecortadoNiControlFueraDeSuVentana) {
    ASSERT_TRUE(ArrancarMuestra(GetParam())) << mensajes.textos.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(E().Idioma, GetParam());
    int revisados = 0;
    const QStringList fallos = Barrer(revisados);
    EXPECT_GT(revisados, 50);
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, BarridoIdiomas, ::testing::Values(1, 2, 3));

// The columns a label's text covers when it is painted: from the first to the
// last column holding a pixel other than the label's corner.
int AnchoPintado(QWidget* l) {
    const QImage imagen = l->grab().toImage();
    const QRgb fondo = imagen.pixel(0, 0);
    int primera = imagen.width(), ultima = -1;
    for (int x = 0; x < imagen.width(); ++x)
        for (int y = 0; y < imagen.height(); ++y)
            if (imagen.pixel(x, y) != fondo) {
                primera = std::min(primera, x);
                ultima = std::max(ultima, x);
                break;
            }
    return ultima < primera ? 0 : ultima - primera + 1;
}

// A text of the data folder that looks like markup is shown as it stands: the
// centre's name "<b>x</b>" is painted whole on the splash and in the corridor,
// and every label of every window shows its text as plain text.
class BarridoTextoLlano : public comun::ProgramaPrueba {};

TEST_F(BarridoTextoLlano, UnNombreConMarcasSeVeEnteroEnTodasLasVentanas) {
    const QString nombre = QStringLiteral("<b>x</b>");
    CarpetaPrueba c(nombre);
    ASSERT_TRUE(Arrancar(c));
    TBienvenida* bienvenida = ventanas().Ventana<TBienvenida>(IdVentana::Bienvenida);
    ASSERT_NE(bienvenida, nullptr);
    Tform0& principal = Principal();
    principal.show();
    for (QLabel* l : {bienvenida->Label2, bienvenida->Label22, principal.LabelCentro, principal.LabelCentro1}) {
        SCOPED_TRACE(l->objectName().toStdString());
        l->ensurePolished();
        ASSERT_TRUE(l->text().startsWith(nombre));
        const int necesita = l->fontMetrics().horizontalAdvance(nombre);
        EXPECT_GE(l->sizeHint().width(), necesita);
        // Painted: the brackets and letters take their room; as markup only a bold
        // "x" would be drawn, a few pixels wide.
        EXPECT_GE(AnchoPintado(l), necesita * 8 / 10);
    }
    QStringList fallos;
    // Each label as it is first shown: polished, then painted.
    for (QWidget* v : ventanas().EnOrden())
        for (QLabel* l : v->findChildren<QLabel*>()) {
            l->ensurePolished();
            if (l->textFormat() != Qt::PlainText) fallos << Nombre(l);
        }
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
