#include "degrees/MapaEstrellas.h"

#include "core/enlace.h"
#include "core/formas.h"
#include "core/mapa_de_regiones.h"
#include "core/ventanas.h"
#include "degrees/universidades_datos.h"
#include "platform/colorwin.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// The hit map answers the points 1..281 x 1..196 of the picture.
constexpr int kAnchoMapa = 281;
constexpr int kAltoMapa = 196;
constexpr int kPasoEstrellas = 200;  // ms

}  // namespace

TForm7::TForm7(QWidget* parent) : VentanaBase(parent) { FormCreate(); }

void TForm7::FormCreate() {
    const Enlace& e = Enlace::actual();
    // A small window over the others that never takes the focus from the sheet
    // beneath it when it appears.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);

    const int ancho = e.BitmapMapa.isNull() ? kAnchoMapa : e.BitmapMapa.width();
    const int alto = e.BitmapMapa.isNull() ? kAltoMapa : e.BitmapMapa.height();
    MapaEstrellas = Control<QLabel>(this, "MapaEstrellas", QRect(0, 0, ancho, alto));
    MapaEstrellas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PanelMapa = Control<QLabel>(this, "PanelMapa", QRect(0, 0, e.AnchoRotuloMapa, 20));
    PanelMapa->setAutoFillBackground(true);
    ColorDeFondo(PanelMapa, ColorWin(0x00FFFF));
    PanelMapa->setFont(Letra(e.FuenteGeneral, 9, true));
    PanelMapa->setMargin(2);
    TimerEstrellas = new QTimer(this);
    TimerEstrellas->setObjectName(QStringLiteral("TimerEstrellas"));
    TimerEstrellas->setInterval(kPasoEstrellas);
    connect(TimerEstrellas, &QTimer::timeout, this, &TForm7::TimerEstrellasTimer);

    // The hover label stands at the pointer's point; it takes no mouse event, so
    // a click always reaches the map.
    Mapa = new MapaDeRegiones(
        MapaEstrellas, PanelMapa,
        [](int x, int y) {
            if (x < 1 || x > kAnchoMapa || y < 1 || y > kAltoMapa) return -1;
            return RegionEnMapa(Enlace::actual(), x, y);
        },
        [](int region) { return NombreRegionMapa(Enlace::actual(), region); }, this);
    Mapa->PonerRotulo(e.AnchoRotuloMapa, QPoint(0, 0));
    connect(Mapa, &MapaDeRegiones::Movido, this, [](int region) { Enlace::actual().RegionMapa = region; });
    connect(Mapa, &MapaDeRegiones::Pulsado, this, [this](int) { MapaEstrellasClick(); });
    imagen_ = e.BitmapMapa.convertToFormat(QImage::Format_RGB32);
    Mapa->PonerImagen(imagen_);

    // The window shows the whole map: its client area is the picture.
    Disenar(QStringLiteral("Form7"), ancho, alto);
    // Its caption says what the stars mark, in the pupil's language (the sheet's
    // "where to study" button).
    setWindowTitle(QuitarBlancosFinales(e.Texto(276)));
    PonerCierre(Cierre::Volver);
    hide();
}

void TForm7::Colocar(QPoint donde) {
    const QScreen* pantalla = grados_ && grados_->screen() ? grados_->screen() : QGuiApplication::primaryScreen();
    const QRect libre = pantalla ? pantalla->availableGeometry() : QRect();
    if (donde.isNull()) {
        // At the top of the screen, its left at half the program's window width,
        // less the map picture's width, plus 90.
        const Enlace& e = Enlace::actual();
        donde = libre.topLeft() + QPoint(e.AnchoVentana / 2 - MapaEstrellas->width() + 90, 0);
    }
    // Whole on the screen.
    const QSize marco = frameGeometry().size();
    if (libre.isValid()) {
        donde.setX(std::max(libre.left(), std::min(donde.x(), libre.right() + 1 - marco.width())));
        donde.setY(std::max(libre.top(), std::min(donde.y(), libre.bottom() + 1 - marco.height())));
    }
    move(donde);
}

void TForm7::VigilarGrados() {
    QWidget* g = ventanas().Ventana(IdVentana::Grados);
    if (g == grados_.data()) return;
    if (grados_) grados_->removeEventFilter(this);
    grados_ = g;
    if (grados_) grados_->installEventFilter(this);
}

void TForm7::MostrarEstrellas(const std::vector<bool>& marcas, QPoint donde) {
    const Enlace& e = Enlace::actual();
    VigilarGrados();
    puntos_ = PuntosEstrellas(e, marcas);
    // The map drawn again whole; the phases go on from where the last stars left them.
    imagen_ = e.BitmapMapa.convertToFormat(QImage::Format_RGB32);
    Mapa->PonerImagen(imagen_);
    Mapa->Fuera();
    Colocar(donde);
    show();
    raise();
    TimerEstrellas->start();
}

void TForm7::OcultarEstrellas() {
    TimerEstrellas->stop();
    if (Mapa) Mapa->Fuera();
    hide();
}

void TForm7::TimerEstrellasTimer() {
    PasoEstrellas(fases_, puntos_, &imagen_);
    Mapa->PonerImagen(imagen_);
}

void TForm7::MapaEstrellasMouseMove(int x, int y) {
    if (x < 1 || x > kAnchoMapa || y < 1 || y > kAltoMapa) return;
    Mapa->Encima(QPoint(x, y));
}

void TForm7::MapaEstrellasClick() {
    const int region = Mapa->Region();
    if (region < 1 || region > 19) return;
    ventanas().entradas.RegionMapaEstrellas(region);
}

void TForm7::Salir() { OcultarEstrellas(); }

bool TForm7::eventFilter(QObject* objeto, QEvent* evento) {
    // The degrees window hidden (Back to the menu, the statistics window): the map
    // over it goes too, so it never stays over another window.
    if (objeto == grados_.data() && evento->type() == QEvent::Hide) OcultarEstrellas();
    return VentanaBase::eventFilter(objeto, evento);
}

void TForm7::hideEvent(QHideEvent* evento) {
    TimerEstrellas->stop();
    VentanaBase::hideEvent(evento);
}
