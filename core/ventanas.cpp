#include "core/ventanas.h"

#include "core/enlace.h"
#include "platform/mensajes.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include <exception>

void Ventanas::Registrar(QWidget* ventana) {
    if (!ventana) return;
    orden_.append(ventana);
    emit VentanaCreada(ventana);
}

void Ventanas::Destruir() {
    const QList<QWidget*> todas = orden_;
    orden_.clear();
    Bienvenida = nullptr;
    form0 = nullptr;
    Form6 = nullptr;
    Estadisticas = nullptr;
    FormEstGra = nullptr;
    Form7 = nullptr;
    Form1 = nullptr;
    Form8 = nullptr;
    FormCon = nullptr;
    Form2 = nullptr;
    Form5 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    FIniPro = nullptr;
    Certifica = nullptr;
    profe = nullptr;
    FormCat = nullptr;
    Flomce = nullptr;
    for (auto i = todas.size(); i > 0; --i) delete todas[i - 1];
}

Ventanas& ventanas() {
    static Ventanas registro;
    return registro;
}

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

QScrollArea* CrearDesplazamiento(QWidget& ventana, QWidget* contenido) {
    auto* capas = new QVBoxLayout(&ventana);
    capas->setContentsMargins(0, 0, 0, 0);
    auto* desplazamiento = new QScrollArea(&ventana);
    desplazamiento->setObjectName(QStringLiteral("desplazamiento"));
    desplazamiento->setFrameShape(QFrame::NoFrame);
    desplazamiento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazamiento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    capas->addWidget(desplazamiento);
    if (contenido) desplazamiento->setWidget(contenido);
    return desplazamiento;
}

bool AjustarAPantalla(QWidget& ventana, QScrollArea& desplazamiento, QWidget& contenido, int ancho, int alto) {
    const bool baja = PantallaBaja();
    if (baja) {
        // A sizeable border, and scroll bars over the client area.
        ventana.setMinimumSize(0, 0);
        ventana.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        desplazamiento.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        desplazamiento.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        desplazamiento.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        desplazamiento.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ventana.setFixedSize(ancho, alto);
    }
    ventana.resize(ancho, alto);
    contenido.resize(ancho, alto);
    ventana.move(0, 0);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        ventana.move(std::max(r.x(), r.x() + (r.width() - ventana.width()) / 2),
                     std::max(r.y(), r.y() + (r.height() - ventana.height()) / 2));
    }
    return baja;
}

void CreacionProtegida(const QWidget& ventana, const std::function<void()>& paso) {
    QString motivo;
    try {
        paso();
        return;
    } catch (const std::exception& e) {
        motivo = QString::fromLocal8Bit(e.what());
    } catch (...) {
        motivo = QStringLiteral("error desconocido");
    }
    plataforma::mensajes().Mostrar(QStringLiteral("Error al crear la ventana ") + ventana.objectName() +
                                   QStringLiteral(": ") + motivo);
    if (Enlace::hayActual()) Enlace::actual().ErrorArranque = true;
}
