#include "core/ventanas.h"

#include "core/enlace.h"
#include "platform/mensajes.h"

#include <QPalette>
#include <QWidget>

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
