#include "core/ventana_base.h"

#include "core/aviso.h"
#include "core/enlace.h"
#include "core/ventanas.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What a window's frame takes above its client area: its title bar and border.
constexpr int kAltoMarco = 32;

}  // namespace

void PrepararVentana(QWidget& ventana, const QString& nombreObjeto, int ancho, int alto) {
    ventana.setObjectName(nombreObjeto);
    ventana.resize(ancho, alto);
    QPalette paleta = ventana.palette();
    const std::uint32_t fondo = Enlace::hayActual() ? Enlace::actual().ColorFondo : 0xF4F9D2;
    paleta.setColor(QPalette::Window, ColorWin(fondo));
    ventana.setPalette(paleta);
    ventana.setAutoFillBackground(true);
}

bool PantallaBaja() {
    if (!Enlace::hayActual()) return false;
    const Enlace& e = Enlace::actual();
    return e.AltoPantalla > 0 && e.AltoPantalla < e.AltoPantallaMinimo;
}

QSize TamanoEnPantalla(int ancho, int alto) {
    if (!PantallaBaja()) return {ancho, alto};
    // The screen's height as the start-up measured it, less what the desktop
    // keeps for itself when the screen says so, and the window's own frame.
    int disponibleAlto = Enlace::actual().AltoPantalla;
    int disponibleAncho = ancho;
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect libre = pantalla->availableGeometry();
        if (pantalla->geometry().height() == disponibleAlto) disponibleAlto = libre.height();
        disponibleAncho = libre.width();
    }
    return {std::clamp(disponibleAncho, 1, ancho), std::clamp(disponibleAlto - kAltoMarco, 1, alto)};
}

void RestilizarPorClase(const QWidget& raiz, const std::vector<EstiloPorClase>& tabla,
                        const QList<const QWidget*>& salvo, Qt::FindChildOptions alcance) {
    for (QWidget* w : raiz.findChildren<QWidget*>(QString(), alcance)) {
        if (salvo.contains(w)) continue;
        for (const EstiloPorClase& fila : tabla) {
            if (!w->metaObject()->inherits(fila.clase)) continue;
            if (fila.estilo) fila.estilo(w);
            break;
        }
    }
}

namespace {

// The picture itself, decoded once for every window that shows it.
void MostrarFondo(QLabel* etiqueta) {
    if (!Enlace::hayActual()) return;
    Enlace& e = Enlace::actual();
    const QPixmap fondo = e.Imagenes.Pixmap(e.RutaDatos(QStringLiteral("fondo.jpg")));
    if (fondo.isNull())
        etiqueta->clear();
    else
        etiqueta->setPixmap(fondo);
}

// Gives a label its background the first time it is shown, before it paints.
class FondoAlMostrar : public QObject {
public:
    explicit FondoAlMostrar(QLabel* etiqueta) : QObject(etiqueta) {
        setObjectName(nombre());
        etiqueta->installEventFilter(this);
    }
    // Found by this name: the class has no meta-object of its own, so a search by
    // type would take any other child of the label for it.
    static QString nombre() { return QStringLiteral("varmeta_fondo_pendiente"); }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            auto* etiqueta = static_cast<QLabel*>(objeto);
            etiqueta->removeEventFilter(this);
            MostrarFondo(etiqueta);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void PonerFondo(QLabel* etiqueta) {
    if (!etiqueta) return;
    if (etiqueta->isVisible()) return MostrarFondo(etiqueta);
    // Asked again before a show: one pending request is enough.
    if (etiqueta->findChild<QObject*>(FondoAlMostrar::nombre(), Qt::FindDirectChildrenOnly)) return;
    etiqueta->clear();
    new FondoAlMostrar(etiqueta);
}

// ---------------------------------------------------------------------------

VentanaBase::VentanaBase(QWidget* padre) : QWidget(padre) {}

QWidget* VentanaBase::ContenidoDisenado(const QString& nombreObjeto, int ancho, int alto) {
    auto* contenido = new QWidget;
    contenido->setObjectName(QStringLiteral("contenido"));
    CrearContenido(contenido);
    Disenar(nombreObjeto, ancho, alto);
    return contenido;
}

void VentanaBase::CrearContenido(QWidget* contenido) {
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    desplazamiento = new QScrollArea(this);
    desplazamiento->setObjectName(QStringLiteral("desplazamiento"));
    desplazamiento->setFrameShape(QFrame::NoFrame);
    desplazamiento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazamiento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    capas->addWidget(desplazamiento);
    contenido_ = contenido;
    if (contenido) desplazamiento->setWidget(contenido);
}

bool VentanaBase::Disenar(const QString& nombreObjeto, int ancho, int alto) {
    PrepararVentana(*this, nombreObjeto, ancho, alto);
    ancho_ = ancho;
    alto_ = alto;
    return AjustarAPantalla();
}

bool VentanaBase::AjustarAPantalla() {
    const bool baja = PantallaBaja();
    const QSize tamano = TamanoEnPantalla(ancho_, alto_);
    if (contenido_ && desplazamiento) {
        const Qt::ScrollBarPolicy barras = baja ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        desplazamiento->setHorizontalScrollBarPolicy(barras);
        desplazamiento->setVerticalScrollBarPolicy(barras);
        contenido_->resize(ancho_, alto_);
    }
    if (baja && contenido_) {
        // A sizeable border, and the client area scrolled inside what the screen leaves.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(tamano);
    } else {
        setFixedSize(tamano);
    }
    move(0, 0);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        move(std::max(r.x(), r.x() + (r.width() - width()) / 2), std::max(r.y(), r.y() + (r.height() - height()) / 2));
    }
    return baja;
}

bool VentanaBase::FormCloseQuery() {
    AntesDePreguntarSalida();
    Ventanas& v = ventanas();
    TForm4* aviso = v.Aviso();
    if (!aviso || !Enlace::hayActual()) return false;
    Enlace& e = Enlace::actual();
    if (aviso->Preguntar(e.Texto(49)) != plataforma::RespuestaSi) return false;
    AlConfirmarSalida();
    // Nothing may tick over released data: every window's timers stop first.
    for (QWidget* w : v.EnOrden())
        for (QTimer* t : w->findChildren<QTimer*>()) t->stop();
    e.ErrorArranque = true;
    e.LiberarDatos();
    Aplicacion::Terminar();
    aviso->hide();
    return true;
}

void VentanaBase::FormKeyDown(int tecla) {
    if (tecla == Qt::Key_Escape && escapeCierra_) close();
}

void VentanaBase::Salir() {
    // The destination first, so that the program never has no window shown.
    Ventanas& v = ventanas();
    if (v.Ventana(v.Menu()) != this) v.VolverAlMenu();
    hide();
}

void VentanaBase::closeEvent(QCloseEvent* evento) {
    if (salidaConfirmada_) {
        evento->accept();
        return;
    }
    if (cierre_ == Cierre::Volver) {
        evento->ignore();
        Salir();
        return;
    }
    if (FormCloseQuery()) {
        salidaConfirmada_ = true;
        FormClose();
        evento->accept();
    } else {
        evento->ignore();
    }
}

void VentanaBase::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        FormKeyDown(Qt::Key_Escape);
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}
