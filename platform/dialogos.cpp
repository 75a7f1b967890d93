#include "platform/dialogos.h"

#include <QLineEdit>
#include <QWidget>

#include <cstdio>

namespace plataforma {

int DialogosGrabados::PreguntarAviso(QWidget* aviso) {
    avisos.append(QPointer<QObject>(aviso));
    if (aviso && !nombresAviso.empty()) {
        auto* entrada = aviso->findChild<QLineEdit*>(QStringLiteral("EditNombre"));
        if (entrada && !entrada->isHidden()) {
            entrada->setText(nombresAviso.front());
            nombresAviso.pop_front();
        }
    }
    if (respuestasAviso.empty()) {
        ++sinRespuesta;
        return RespuestaNo;
    }
    const int r = respuestasAviso.front();
    respuestasAviso.pop_front();
    return r;
}

bool DialogosGrabados::ConfirmarImpresion(QPrinter* impresora) {
    impresiones.append(impresora);
    if (respuestasImpresion.empty()) {
        ++sinRespuesta;
        return false;
    }
    const bool r = respuestasImpresion.front();
    respuestasImpresion.pop_front();
    return r;
}

QString DialogosGrabados::RutaGuardar(const QString& nombrePropuesto, const QString& extension,
                                      const QString& filtro) {
    guardados.append({nombrePropuesto, extension, filtro});
    if (respuestasRuta.empty()) {
        ++sinRespuesta;
        return {};
    }
    const QString r = respuestasRuta.front();
    respuestasRuta.pop_front();
    return r;
}

namespace {

// Used until the program installs its dialogs: every question is cancelled.
class DialogosCancelados : public Dialogos {
public:
    int PreguntarAviso(QWidget*) override {
        avisar("aviso");
        return RespuestaNo;
    }
    bool ConfirmarImpresion(QPrinter*) override {
        avisar("impresion");
        return false;
    }
    QString RutaGuardar(const QString&, const QString&, const QString&) override {
        avisar("guardar");
        return {};
    }

private:
    static void avisar(const char* que) {
        std::fprintf(stderr, "varmeta: dialogo de %s sin implementacion instalada: cancelado\n", que);
    }
};

DialogosCancelados cancelados;
Dialogos* instalado = nullptr;

}  // namespace

Dialogos& dialogos() { return instalado ? *instalado : cancelados; }
void instalarDialogos(Dialogos* d) { instalado = d; }

}  // namespace plataforma
