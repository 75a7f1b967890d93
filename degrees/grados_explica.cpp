// The new-degrees explainer of the degrees window: a diagram of the university
// studies (access, degree with its years and credits, the final project, work or
// a master, the doctorate) built in PanelGrado under seven white cover panels,
// which the step machine takes away one by one while the text line below types
// out what each part means. Next steps on, Finish leaves; the timers stop when
// the explainer is left or the window is hidden.
#include "degrees/grados.h"

#include "core/enlace.h"
#include "core/formas.h"
#include "degrees/explica_datos.h"
#include "platform/botondegradado.h"
#include "platform/colorwin.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

// The final-project bar is tall and narrow: its label's text is painted turned
// a quarter to the left, reading upwards.
class RotuloVertical : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint) return false;
        auto* l = qobject_cast<QLabel*>(objeto);
        if (!l) return false;
        QPainter p(l);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(l->font());
        p.setPen(l->palette().color(QPalette::WindowText));
        p.translate(0, l->height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, l->height(), l->width()), Qt::AlignCenter | Qt::TextWordWrap, l->text());
        return true;
    }
};

// Stops the explainer's timers when the window is hidden (a door or the
// assistant may hide it while an animation runs). It keeps its own pointers to
// what it stops and never calls the window, which also hides while it is torn down.
class AlOcultar : public QObject {
public:
    AlOcultar(QObject* padre, std::weak_ptr<Explicador> explicador, QTimer* paso, QTimer* texto)
        : QObject(padre), explicador_(std::move(explicador)), paso_(paso), texto_(texto) {}
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::Hide) return false;
        if (const auto x = explicador_.lock()) x->Detener();
        for (const QPointer<QTimer>& t : {paso_, texto_})
            if (t) t->stop();
        return false;
    }

private:
    std::weak_ptr<Explicador> explicador_;
    QPointer<QTimer> paso_, texto_;
};

enum class Dibujo { Flecha, Birrete, Maletin, Libro, Estrella };

// The diagram's small pictures, drawn here.
QPixmap Icono(Dibujo d, const QColor& color) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color.darker(140), 1.5));
    p.setBrush(color);
    switch (d) {
        case Dibujo::Flecha:
            p.drawPolygon(QPolygonF({QPointF(2, 12), QPointF(18, 12), QPointF(18, 5), QPointF(30, 16),
                                     QPointF(18, 27), QPointF(18, 20), QPointF(2, 20)}));
            break;
        case Dibujo::Birrete:
            p.drawPolygon(QPolygonF({QPointF(16, 5), QPointF(31, 12), QPointF(16, 19), QPointF(1, 12)}));
            p.drawRect(QRectF(9, 16, 14, 8));
            p.drawLine(QPointF(28, 13), QPointF(28, 25));
            break;
        case Dibujo::Maletin:
            p.drawRoundedRect(QRectF(3, 10, 26, 18), 3, 3);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(11, 5, 10, 6), 2, 2);
            break;
        case Dibujo::Libro:
            p.drawRect(QRectF(5, 4, 22, 24));
            p.setPen(QPen(Qt::white, 1.5));
            for (int y = 10; y <= 22; y += 6) p.drawLine(QPointF(9, y), QPointF(23, y));
            break;
        case Dibujo::Estrella: {
            QPainterPath c;
            for (int k = 0; k < 10; ++k) {
                const double r = k % 2 ? 6.0 : 14.0;
                const double a = -M_PI / 2 + k * M_PI / 5;
                const QPointF q(16 + r * std::cos(a), 16 + r * std::sin(a));
                if (k == 0) c.moveTo(q);
                else c.lineTo(q);
            }
            c.closeSubpath();
            p.drawPath(c);
            break;
        }
    }
    return pm;
}

void Caja(QFrame* f, const QRect& sitio, const QColor& fondo) {
    f->setGeometry(sitio);
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(2);
    ColorDeFondo(f, fondo);
    f->lower();
}

void Rotulo(QLabel* l, const QRect& sitio, int puntos, bool negrita, Qt::Alignment alineado = Qt::AlignCenter) {
    l->setGeometry(sitio);
    l->setFont(Letra(Enlace::actual().FuenteGeneral, puntos, negrita));
    l->setAlignment(alineado);
    l->setWordWrap(true);
    l->setAutoFillBackground(false);
}

}  // namespace

void TForm1::ConectarArtesYExplicador() {
    // The artistic views' buttons and lists.
    connect(BotArtesTit, &QPushButton::clicked, this, &TForm1::BotArtesTitClick);
    connect(BotArtesEsp, &QPushButton::clicked, this, &TForm1::BotArtesEspClick);
    connect(BotArtesLug, &QPushButton::clicked, this, &TForm1::BotArtesLugClick);
    connect(ListSel, &QListWidget::itemDoubleClicked, this, [this] { ListSelDblClick(); });
    ConectarPistaListSel();

    // The explainer.
    connect(BotAvanza, &QPushButton::clicked, this, &TForm1::BotAvanzaClick);
    connect(BotAcabarG, &QPushButton::clicked, this, &TForm1::BotAcabarGClick);
    connect(Timergrado, &QTimer::timeout, this, &TForm1::TimergradoTimer);
    connect(Timerfrase, &QTimer::timeout, this, &TForm1::TimerfraseTimer);

    LabelsG.value(5)->installEventFilter(new RotuloVertical(LabelsG.value(5)));
    const QRect cubiertas[kPanelesExplicador] = {{197, 220, 174, 209}, {197, 433, 345, 41}, {373, 162, 45, 265},
                                                 {422, 306, 181, 121}, {422, 162, 165, 57}, {422, 222, 345, 36},
                                                 {410, 68, 361, 89}};
    std::array<PanelCubierta, kPanelesExplicador> diseno;
    for (int k = 0; k < kPanelesExplicador && k < PanelesMueve.size(); ++k) {
        PanelesMueve[k]->setGeometry(cubiertas[k]);
        PanelesMueve[k]->raise();
        diseno[static_cast<std::size_t>(k)] = {cubiertas[k].x(), cubiertas[k].width()};
    }
    LabelGTexto->raise();
    BotAvanza->raise();
    BotAcabarG->raise();
    explicador_ = std::make_shared<Explicador>(diseno);
    installEventFilter(new AlOcultar(this, explicador_, Timergrado, Timerfrase));
}

void TForm1::ConstruirDiagrama() {
    // The diagram, left to right: access, the degree with its years and credits
    // (some degrees are longer), its final project, then work, a master (with
    // its credits and final project) and the doctorate.
    const QColor grado(0xFF, 0xF2, 0xCC), master(0xDD, 0xEB, 0xF7), doctorado(0xE2, 0xEF, 0xDA),
        trabajo(0xFC, 0xE4, 0xD6), acceso(0xED, 0xED, 0xED);
    PanelGrado->setGeometry(275, 95, 780, 530);
    ColorDeFondo(PanelGrado, Qt::white);
    auto lg = [this](int k) { return LabelsG.value(k); };
    Rotulo(LabelGT, QRect(15, 10, 750, 26), 13, true);
    Rotulo(lg(0), QRect(15, 38, 750, 22), 10, false);
    Caja(Shapes[0], QRect(15, 300, 140, 70), acceso);
    Rotulo(lg(6), QRect(20, 305, 130, 60), 10, true);
    Caja(Shapes[1], QRect(199, 222, 170, 205), grado);
    Rotulo(lg(1), QRect(204, 232, 160, 30), 14, true);
    Rotulo(lg(2), QRect(204, 285, 160, 24), 11, true);
    Rotulo(lg(3), QRect(204, 312, 160, 40), 10, false);
    Rotulo(lg(12), QRect(199, 435, 341, 37), 9, false, Qt::AlignLeft | Qt::AlignVCenter);
    Caja(Shapes[2], QRect(375, 164, 41, 261), grado.darker(110));
    Rotulo(lg(5), QRect(377, 166, 37, 257), 9, true);
    Caja(Shapes[3], QRect(424, 164, 161, 53), master);
    Rotulo(lg(8), QRect(428, 166, 153, 24), 11, true);
    Rotulo(lg(11), QRect(428, 190, 153, 24), 10, false);
    Rotulo(lg(7), QRect(426, 224, 160, 32), 9, false);
    Rotulo(lg(10), QRect(590, 224, 175, 32), 9, true);
    Caja(Shapes[4], QRect(424, 308, 177, 117), trabajo);
    Rotulo(lg(9), QRect(428, 316, 169, 40), 10, true);
    Caja(Shapes[5], QRect(412, 70, 357, 85), doctorado);
    Rotulo(lg(4), QRect(420, 76, 300, 30), 9, true);
    const Dibujo dibujos[7] = {Dibujo::Flecha, Dibujo::Birrete, Dibujo::Maletin, Dibujo::Libro,
                               Dibujo::Estrella, Dibujo::Flecha, Dibujo::Flecha};
    const QColor colores[7] = {QColor(0x80, 0x80, 0x80), QColor(0x1F, 0x3A, 0x93), QColor(0x8B, 0x45, 0x13),
                               QColor(0x2E, 0x7D, 0x32), QColor(0xF1, 0xB0, 0x61), QColor(0x80, 0x80, 0x80),
                               QColor(0x80, 0x80, 0x80)};
    const QPoint sitios[7] = {QPoint(160, 319), QPoint(268, 370), QPoint(496, 366), QPoint(730, 108),
                              QPoint(546, 176), QPoint(0, 0), QPoint(0, 0)};
    for (int k = 0; k < ImagesG.size() && k < 7; ++k) {
        ImagesG[k]->setPixmap(Icono(dibujos[k], colores[k]));
        ImagesG[k]->setGeometry(QRect(sitios[k], QSize(32, 32)));
        ImagesG[k]->setVisible(k < 5);
    }
    Rotulo(LabelGTexto, QRect(15, 485, 561, 18), 10, false, Qt::AlignLeft | Qt::AlignVCenter);
    LabelGTexto->setWordWrap(false);
    ColorLetra(LabelGTexto, QColor(0x00, 0x00, 0x80));
    BotAvanza->setGeometry(630, 480, 50, 30);
    BotAcabarG->setGeometry(690, 480, 80, 30);
    for (QFrame* p : PanelesMueve) p->raise();
    LabelGTexto->raise();
    BotAvanza->raise();
    BotAcabarG->raise();
}

void TForm1::MostrarExplicador() {
    if (!explicador_) return;
    const Explicador& x = *explicador_;
    for (int k = 0; k < kPanelesExplicador && k < PanelesMueve.size(); ++k) {
        QFrame* p = PanelesMueve[k];
        const PanelCubierta& c = x.paneles[static_cast<std::size_t>(k)];
        p->setGeometry(c.x, p->y(), c.ancho, p->height());
        p->setVisible(c.ancho > 0);
    }
    LabelGTexto->resize(x.anchoTexto, LabelGTexto->height());
    BotAvanza->setEnabled(x.avanzaActivo);
    if (x.pasoEnMarcha != Timergrado->isActive()) x.pasoEnMarcha ? Timergrado->start() : Timergrado->stop();
    if (x.textoEnMarcha != Timerfrase->isActive()) x.textoEnMarcha ? Timerfrase->start() : Timerfrase->stop();
}

void TForm1::botinfo1Click() {
    Enlace& e = Enlace::actual();
    PanelGradosT->setGeometry(contenido->rect());
    ImageGrados->setGeometry(PanelGradosT->rect());
    QPixmap fondo(std::max(1, ImageGrados->width()), std::max(1, ImageGrados->height()));
    {
        QPainter lienzo(&fondo);
        PintarDegradado(lienzo, fondo.rect(), Qt::white, ColorWin(e.ColorDegradado));
    }
    ImageGrados->setPixmap(fondo);
    ImageGrados->lower();
    ConstruirDiagrama();
    PanelGradosT->show();
    PanelGradosT->raise();
    PanelMenu2->hide();

    BotAcabarG->setText(e.Texto(222));
    auto junto = [&](int a, int b) { return e.Texto(a) + QStringLiteral(" ") + e.Texto(b); };
    LabelsG[6]->setText(e.Texto(466));
    LabelsG[4]->setText(e.Texto(552));
    LabelsG[9]->setText(e.Texto(485));
    LabelsG[5]->setText(e.Texto(550));
    LabelsG[10]->setText(e.Texto(550));
    LabelsG[7]->setText(junto(666, 665));
    LabelsG[1]->setText(e.Texto(522));
    LabelsG[2]->setText(junto(670, 664));
    LabelsG[3]->setText(junto(667, 665));
    LabelsG[8]->setText(e.Texto(551));
    LabelsG[11]->setText(junto(668, 664));
    LabelsG[12]->setText(junto(669, 665));
    LabelsG[0]->setText(e.Texto(502));
    LabelGT->setText(e.Texto(671));

    explicador_->Empezar();
    LabelGTexto->setText(e.Texto(539));
    PasoGrado = explicador_->paso;
    MostrarExplicador();
}

void TForm1::TimergradoTimer() {
    explicador_->TicPaso();
    LabelGTexto->setText(TextoPasoExplicador(Enlace::actual(), explicador_->pasoTexto));
    MostrarExplicador();
}

void TForm1::BotAvanzaClick() {
    explicador_->Avanzar();
    PasoGrado = explicador_->paso;
    MostrarExplicador();
}

void TForm1::TimerfraseTimer() {
    explicador_->TicTexto();
    MostrarExplicador();
}

void TForm1::BotAcabarGClick() {
    PanelGradosT->hide();
    explicador_->Acabar();
    MostrarExplicador();
}
