// A sweep over every window of the program started on the sample folder, at its
// designed size: no caption is clipped by its control (the text's width by the
// control's font against its contents, a word-wrapped label by the height its
// text needs) and every control lies inside its window.
#include "comun/programa_prueba.h"

#include <QAbstractButton>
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

class Barrido : public ProgramaMuestra {};

TEST_F(Barrido, NingunTextoRecortadoNiControlFueraDeSuVentana) {
    QStringList fallos;
    ASSERT_EQ(ventanas().EnOrden().size(), kNumIdsVentana);
    int revisados = 0;
    for (QWidget* v : ventanas().EnOrden()) {
        revisados += static_cast<int>(v->findChildren<QLabel*>().size());
        auto* base = qobject_cast<VentanaBase*>(v);
        const QWidget* cliente = base && base->desplazamiento && base->desplazamiento->widget()
                                     ? base->desplazamiento->widget()
                                     : v;
        fallos << Recortados(*v) << Fuera(*v, *cliente);
    }
    EXPECT_GT(revisados, 50);  // the sweep did see the windows' captions
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
