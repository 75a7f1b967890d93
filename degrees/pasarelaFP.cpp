#include "degrees/pasarelaFP.h"

#include "core/direcciones_datos.h"
#include "core/enlace.h"
#include "core/formas.h"
#include "platform/abrir.h"
#include "platform/colorwin.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

QString T(int n) { return Enlace::actual().Texto(n); }

// The window's background: the vertical gradient from white to the shared
// gradient colour over the whole label, painted when shown rather than kept as a
// picture of the window's size (4 MB each).
class FondoDegradado : public QLabel {
public:
    FondoDegradado(const QColor& hasta, QWidget* padre) : QLabel(padre), hasta_(hasta) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter lienzo(this);
        PintarDegradado(lienzo, rect(), Qt::white, hasta_);
    }

private:
    QColor hasta_;
};

QLabel* Degradado(QWidget* padre, const char* nombre, int ancho, int alto) {
    auto* l = new FondoDegradado(ColorWin(Enlace::actual().ColorDegradado), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(0, 0, std::max(1, ancho), std::max(1, alto));
    return l;
}

QTableWidget* Reja(QWidget* padre, const char* nombre, const QRect& lugar, int ancho0, int ancho1) {
    auto* r = Control<QTableWidget>(padre, nombre, lugar);
    r->setColumnCount(2);
    r->horizontalHeader()->hide();
    r->verticalHeader()->hide();
    r->setColumnWidth(0, ancho0);
    r->setColumnWidth(1, ancho1);
    r->setEditTriggers(QAbstractItemView::NoEditTriggers);
    r->setSelectionBehavior(QAbstractItemView::SelectRows);
    r->setSelectionMode(QAbstractItemView::SingleSelection);
    return r;
}

void Celda(QTableWidget* r, int fila, int columna, const QString& texto) {
    r->setItem(fila, columna, new QTableWidgetItem(texto));
}

}  // namespace

TForm6::TForm6(QWidget* parent) : VentanaBase(parent) { FormCreate(); }

void TForm6::FormCreate() {
    const Enlace& e = Enlace::actual();
    const int ancho = e.AnchoVentana, alto = e.AltoVentana;
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("contenido"));
    contenido->setFixedSize(ancho, alto);

    PanelCorte = Control<QWidget>(contenido, "PanelCorte", QRect(0, 0, ancho, alto));
    Imagecorte = Degradado(PanelCorte, "Imagecorte", ancho, alto);
    LabelCorteSelecti = Control<QLabel>(PanelCorte, "LabelCorteSelecti", QRect(40, 20, 900, 30));
    // The heads of the degree grid's two columns, just above it: the degree, and
    // the centres that reach the mark.
    LabelCorte1 = Control<QLabel>(PanelCorte, "LabelCorte1", QRect(42, 164, 336, 24));
    Buttoncorte6 = Control<QPushButton>(PanelCorte, "Buttoncorte6", QRect(40, 95, 150, 30));
    Buttoncorte7 = Control<QPushButton>(PanelCorte, "Buttoncorte7", QRect(200, 95, 150, 30));
    ButtonCorte8 = Control<QPushButton>(PanelCorte, "ButtonCorte8", QRect(360, 95, 150, 30));
    LabelTotal = Control<QLabel>(PanelCorte, "LabelTotal", QRect(40, 135, 340, 24));
    LabelMasde = Control<QLabel>(PanelCorte, "LabelMasde", QRect(390, 135, 200, 24));
    LabelCorte2 = Control<QLabel>(PanelCorte, "LabelCorte2", QRect(382, 164, 118, 24));
    L = Reja(PanelCorte, "L", QRect(40, 190, 460, 490), 340, 80);
    LabelCorte3 = Control<QLabel>(PanelCorte, "LabelCorte3", QRect(560, 164, 700, 24));
    listCalc = Reja(PanelCorte, "listCalc", QRect(560, 190, 380, 490), 300, 40);
    listCalc->hide();
    BotCerrar3 = Control<QPushButton>(PanelCorte, "BotCerrar3", QRect(1150, 690, 150, 34));

    PanelPonderacion = Control<QWidget>(contenido, "PanelPonderacion", QRect(0, 0, ancho, alto));
    ImagePonderacion = Degradado(PanelPonderacion, "ImagePonderacion", ancho, alto);
    PanelPonderacion2 = Control<QWidget>(PanelPonderacion, "PanelPonderacion2", QRect(40, 20, 900, 680));
    LabelPondera1 = Control<QLabel>(PanelPonderacion2, "LabelPondera1", QRect(0, 0, 900, 30));
    LabelUnis = Control<QLabel>(PanelPonderacion2, "LabelUnis", QRect(0, 40, 900, 24));
    LabelUni2 = Control<QLabel>(PanelPonderacion2, "LabelUni2", QRect(0, 66, 900, 24));
    ListUnis = Control<QListWidget>(PanelPonderacion2, "ListUnis", QRect(0, 100, 600, 560));
    // The list keeps the dictionary order ListarPDFs gives it (the list's own
    // sorting would put every capital before every small letter).
    Botcerrar4 = Control<QPushButton>(PanelPonderacion, "Botcerrar4", QRect(1150, 690, 150, 34));
    PanelPonderacion->hide();

    CrearContenido(contenido);
    Disenar(QStringLiteral("Form6"), ancho, alto);
    setWindowTitle(T(296));

    LabelUnis->setText(T(678) + QLatin1Char(' ') + T(239));
    LabelPondera1->setText(T(689));
    Buttoncorte6->setText(T(690));
    Buttoncorte7->setText(T(691));
    ButtonCorte8->setText(T(692));
    LabelTotal->setText(T(693));
    LabelCorte2->setText(T(694));
    LabelCorte1->setText(T(695));
    LabelCorteSelecti->setText(T(696) + QStringLiteral("  2024/25"));
    BotCerrar3->setText(T(13));
    Botcerrar4->setText(T(13));

    const QFont general = Letra(e.FuenteGeneral, 10);
    for (QLabel* l : findChildren<QLabel*>()) l->setFont(general);
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setFont(general);
        b->setCursor(Qt::PointingHandCursor);
    }
    for (QAbstractItemView* v : std::initializer_list<QAbstractItemView*>{L, listCalc, ListUnis}) {
        v->setFont(Letra(e.FuenteListas, 10));
        ColorDeFondo(v, ColorWin(e.ColorListas));
    }

    connect(Buttoncorte6, &QPushButton::clicked, this, &TForm6::Buttoncorte6Click);
    connect(Buttoncorte7, &QPushButton::clicked, this, &TForm6::Buttoncorte7Click);
    connect(ButtonCorte8, &QPushButton::clicked, this, &TForm6::ButtonCorte8Click);
    connect(L, &QTableWidget::cellClicked, this, [this] { LClick(); });
    connect(ListUnis, &QListWidget::itemDoubleClicked, this, [this] { ListUnisDblClick(); });
    connect(BotCerrar3, &QPushButton::clicked, this, &TForm6::BotCerrar3Click);
    connect(Botcerrar4, &QPushButton::clicked, this, &TForm6::Botcerrar4Click);
}

// The window's caption is the sheet button's that opened the view, in the
// pupil's language.
void TForm6::MostrarCorte() {
    setWindowTitle(T(296));
    PanelPonderacion->hide();
    PanelCorte->show();
}

void TForm6::MostrarPonderacion() {
    setWindowTitle(T(719));
    PanelPonderacion->show();
    PanelCorte->hide();
    ListarPDFs(Enlace::actual().CarpetaDatos + QStringLiteral("pdf"));
}

void TForm6::ListarPDFs(const QString& carpeta) {
    ListUnis->clear();
    ListUnis->addItems(::ListarPDFs(carpeta));
}

void TForm6::ListarCortes(int umbral) {
    cortes_ = ::ListarCortes(Enlace::actual(), umbral);
    L->show();
    L->clearContents();
    L->setRowCount(static_cast<int>(cortes_.size()));
    for (int r = 0; r < static_cast<int>(cortes_.size()); ++r) {
        Celda(L, r, 0, cortes_[static_cast<std::size_t>(r)].texto);
        Celda(L, r, 1, cortes_[static_cast<std::size_t>(r)].columna1);
    }
    L->setCurrentCell(-1, -1);
}

void TForm6::Umbral(QPushButton* boton, int umbral) {
    listCalc->setRowCount(0);
    LabelCorte3->clear();
    LabelMasde->setText(boton->text());
    ListarCortes(umbral);
}

void TForm6::Buttoncorte6Click() { Umbral(Buttoncorte6, 60); }
void TForm6::Buttoncorte7Click() { Umbral(Buttoncorte7, 80); }
void TForm6::ButtonCorte8Click() { Umbral(ButtonCorte8, 100); }

void TForm6::LClick() {
    // Nothing for an empty list or without a current row (never row 0 or a stale row).
    const int r = L->currentRow();
    if (r < 0 || r >= static_cast<int>(cortes_.size()) || r >= L->rowCount()) return;
    const FilaCorte& fila = cortes_[static_cast<std::size_t>(r)];
    LabelCorte3->setText(fila.texto);
    listCalc->show();
    listCalc->clearContents();
    listCalc->setColumnWidth(0, 300);
    listCalc->setColumnWidth(1, 40);
    const std::vector<FilaLugarCorte> lugares = LugaresDeCorte(Enlace::actual(), fila);
    listCalc->setRowCount(static_cast<int>(lugares.size()));
    for (int k = 0; k < static_cast<int>(lugares.size()); ++k) {
        Celda(listCalc, k, 0, lugares[static_cast<std::size_t>(k)].lugar);
        Celda(listCalc, k, 1, lugares[static_cast<std::size_t>(k)].nota);
    }
}

void TForm6::ListUnisDblClick() {
    const QListWidgetItem* item = ListUnis->currentItem();
    if (!item || !item->isSelected()) return;
    const QString nombre = item->text().trimmed();
    const QString carpetaPdf = Enlace::actual().CarpetaDatos + QStringLiteral("pdf");
    // A document that is missing here or that the system cannot open gives way to
    // the universities' public page, without a message.
    direcciones::AbrirDocumentoOPagina(carpetaPdf, carpetaPdf, nombre, direcciones::PaginaUniversidades());
}

void TForm6::BotCerrar3Click() {
    PanelCorte->hide();
    hide();
}

void TForm6::Botcerrar4Click() {
    PanelPonderacion->hide();
    hide();
}

void TForm6::Salir() { hide(); }
