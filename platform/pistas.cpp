#include "platform/pistas.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace plataforma {

namespace {

int g_duracion = kDuracionPistas;

const char* const kTexto = "pista";
const char* const kActiva = "pistaActiva";

// Every control's own hint, shown for DuracionPistas().
class PistasDuraderas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::ToolTip && objeto->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objeto);
            if (!w->toolTip().isEmpty()) {
                MostrarPistaEn(static_cast<QHelpEvent*>(evento)->globalPos(), w->toolTip(), w);
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

}  // namespace

void InstalarPistasDuraderas() {
    static QPointer<QObject> instalado;
    if (instalado || !qApp) return;
    auto* filtro = new PistasDuraderas(qApp);
    qApp->installEventFilter(filtro);
    instalado = filtro;
}

int DuracionPistas() { return g_duracion; }
void PonerDuracionPistas(int ms) { g_duracion = ms; }

void MostrarPistaEn(const QPoint& global, const QString& texto, QWidget* control) {
    if (texto.isEmpty()) QToolTip::hideText();
    // A hint is a text of the data folder, shown as it stands: one that looks like
    // markup to the tool tip is given to it escaped.
    else
        QToolTip::showText(global, Qt::mightBeRichText(texto) ? Qt::convertFromPlainText(texto, Qt::WhiteSpacePre) : texto,
                           control, QRect(), g_duracion);
}

void CancelarPista() { QToolTip::hideText(); }

void PonerPista(QWidget* control, const QString& texto) {
    control->setProperty(kTexto, texto);
    control->setToolTip(PistaActiva(control) ? texto : QString());
}

void ActivarPista(QWidget* control, bool activa) {
    control->setProperty(kActiva, activa);
    control->setToolTip(activa ? Pista(control) : QString());
}

bool PistaActiva(const QWidget* control) {
    const QVariant v = control->property(kActiva);
    return !v.isValid() || v.toBool();
}

QString Pista(const QWidget* control) { return control->property(kTexto).toString(); }

PistaPorCelda::PistaPorCelda(std::vector<QWidget*> superficies, QObject* padre) : QObject(padre) {
    for (QWidget* s : superficies) {
        if (!s) continue;
        superficies_.emplace_back(s);
        s->installEventFilter(this);
    }
}

void PistaPorCelda::Poner(int fila, int columna, const QString& texto) {
    // Another cell, or no hint here: the one on screen belongs to the old cell.
    if (fila != fila_ || columna != columna_ || texto.isEmpty()) CancelarPista();
    fila_ = fila;
    columna_ = columna;
    texto_ = texto;
}

void PistaPorCelda::Cancelar() {
    CancelarPista();
    fila_ = columna_ = -1;
    texto_.clear();
}

void PistaPorCelda::CancelarEnPantalla() { CancelarPista(); }

bool PistaPorCelda::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        MostrarPistaEn(static_cast<QHelpEvent*>(evento)->globalPos(), texto_, static_cast<QWidget*>(objeto));
        return true;
    }
    if (evento->type() == QEvent::Leave) {
        fila_ = columna_ = -1;
        texto_.clear();
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace plataforma
