#include "comun/temporizadores_prueba.h"

#include "core/ventana_base.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace comun {

namespace {
int reales = 0;
TemporizadoresRetenidos* instalado = nullptr;

bool EnUnaVentana(const QObject* o) {
    for (const QObject* p = o->parent(); p; p = p->parent())
        if (qobject_cast<const VentanaBase*>(p)) return true;
    return false;
}

// A tick of a timer that lives in a program window, while no scope lets them run.
bool Retenido(const QObject* o) { return reales == 0 && qobject_cast<const QTimer*>(o) && EnUnaVentana(o); }
}  // namespace

void TemporizadoresRetenidos::Instalar() {
    if (instalado || !QCoreApplication::instance()) return;
    instalado = new TemporizadoresRetenidos;
    instalado->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(instalado);
}

bool TemporizadoresRetenidos::eventFilter(QObject* objeto, QEvent* evento) {
    return evento->type() == QEvent::Timer && Retenido(objeto);
}

TemporizadoresReales::TemporizadoresReales() { ++reales; }
TemporizadoresReales::~TemporizadoresReales() { --reales; }

bool EsperarHasta(const std::function<bool()>& hecho, int limiteMs) {
    QDeadlineTimer limite(limiteMs);
    while (!hecho()) {
        if (limite.hasExpired()) return hecho();
        QTest::qWait(5);
    }
    return true;
}

bool EsperarSinPista(int limiteMs) {
    return EsperarHasta([] { return !QToolTip::isVisible(); }, limiteMs);
}

}  // namespace comun
