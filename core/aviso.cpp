#include "core/aviso.h"

#include "core/enlace.h"
#include "core/ventana_base.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {
constexpr int kAncho = 382;
constexpr int kAlto = 144;
constexpr int kAltoLetra = 15;  // pixels
}  // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent) {
    // The design: a small dialog with only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    LabelNombre = new QLabel(this);
    LabelNombre->setObjectName(QStringLiteral("LabelNombre"));
    LabelNombre->setGeometry(40, 24, 90, 17);
    LabelNombre2 = new QLabel(this);
    LabelNombre2->setObjectName(QStringLiteral("LabelNombre2"));
    LabelNombre2->setGeometry(40, 56, 90, 17);
    LabelNombre2->hide();
    EditNombre = new QLineEdit(this);
    EditNombre->setObjectName(QStringLiteral("EditNombre"));
    EditNombre->setGeometry(40, 56, 213, 25);
    EditNombre->hide();
    ShadowSi = new QPushButton(this);
    ShadowSi->setObjectName(QStringLiteral("ShadowSi"));
    ShadowSi->setGeometry(40, 100, 89, 33);
    ShadowSi->setDefault(true);
    ShadowNo = new QPushButton(this);
    ShadowNo->setObjectName(QStringLiteral("ShadowNo"));
    ShadowNo->setGeometry(168, 100, 89, 33);
    connect(ShadowSi, &QPushButton::clicked, this, &TForm4::ShadowSiClick);
    connect(ShadowNo, &QPushButton::clicked, this, &TForm4::ShadowNoClick);
    FormCreate();
}

void TForm4::FormCreate() {
    const Enlace& e = Enlace::actual();
    PrepararVentana(*this, QStringLiteral("Form4"), kAncho, kAlto);
    setFixedSize(kAncho, kAlto);
    setWindowTitle(e.NombreCentro);
    QFont letra = font();
    if (!e.FuenteGeneral.isEmpty()) letra.setFamily(e.FuenteGeneral);
    letra.setPixelSize(kAltoLetra);
    QFont negrita = letra;
    negrita.setBold(true);
    for (QWidget* w : {static_cast<QWidget*>(LabelNombre), static_cast<QWidget*>(LabelNombre2),
                       static_cast<QWidget*>(ShadowSi), static_cast<QWidget*>(ShadowNo)})
        w->setFont(negrita);
    EditNombre->setFont(letra);
    ShadowSi->setText(e.Texto(141));
    ShadowNo->setText(e.Texto(140));
    PonerModalResult(0);
}

int TForm4::ModalResult() const { return property("ModalResult").toInt(); }
void TForm4::PonerModalResult(int resultado) { setProperty("ModalResult", resultado); }

void TForm4::Terminar(int resultado) {
    PonerModalResult(resultado);
    FormClose();
    // Hiding ends the modal loop; hide rather than close, so that closing the
    // dialog can never count as closing the program's last window.
    hide();
}

void TForm4::ShadowSiClick() { Terminar(plataforma::RespuestaSi); }
void TForm4::ShadowNoClick() { Terminar(plataforma::RespuestaNo); }

void TForm4::FormClose() {
    EditNombre->hide();
    LabelNombre2->hide();
}

int TForm4::ShowModal() {
    PonerModalResult(0);
    if (Aplicacion::Terminada()) {
        FormClose();
        return plataforma::RespuestaNo;
    }
    // The labels take the size of their texts.
    LabelNombre->adjustSize();
    LabelNombre2->adjustSize();
    const int r = plataforma::dialogos().PreguntarAviso(this);
    const int resultado = r == plataforma::RespuestaSi ? plataforma::RespuestaSi : plataforma::RespuestaNo;
    PonerModalResult(resultado);
    // However it was answered, the dialog is closed now.
    FormClose();
    if (isVisible()) hide();
    return resultado;
}

int TForm4::Preguntar(const QString& pregunta) {
    LabelNombre->setText(pregunta);
    EditNombre->hide();
    LabelNombre2->hide();
    return ShowModal();
}

int TForm4::PreguntarNombre(const QString& pregunta) {
    LabelNombre->setText(pregunta);
    LabelNombre2->hide();
    EditNombre->clear();
    EditNombre->show();
    EditNombre->setFocus();
    return ShowModal();
}

void TForm4::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ShadowSiClick();
            evento->accept();
            return;
        case Qt::Key_Escape:
            ShadowNoClick();
            evento->accept();
            return;
        default:
            QWidget::keyPressEvent(evento);
    }
}

void TForm4::closeEvent(QCloseEvent* evento) {
    // The close box: the question ends without Yes.
    if (ModalResult() != plataforma::RespuestaSi) PonerModalResult(plataforma::RespuestaNo);
    FormClose();
    evento->accept();
}

void TForm4::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (evento->spontaneous()) return;
    // In the middle of the screen.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}
