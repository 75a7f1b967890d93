#include "platform/aplicacion.h"

#include "platform/mensajes.h"

#include <QEvent>
#include <QLabel>

#include <exception>

namespace {
bool terminada = false;
int buclesActivos = 0;
}  // namespace

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    // Every label shows its text as it stands: the texts come from the data folder
    // and from the pupil (a centre's name, a title, a path), and a "<" in them must
    // not be taken for markup. A label is polished once before it is first shown;
    // one that asked for markup itself (Qt::RichText) keeps it.
    // The tool tip's own label is left alone: the hints decide their format
    // themselves (plataforma::MostrarPistaEn).
    if (evento->type() == QEvent::Polish)
        if (auto* l = qobject_cast<QLabel*>(receptor); l && !l->inherits("QTipLabel")) TextoLlano(l);
    return EntregarProtegido([&]() { return QApplication::notify(receptor, evento); });
}

bool Aplicacion::EntregarProtegido(const std::function<bool()>& entrega) {
    try {
        return entrega();
    } catch (const std::exception& e) {
        plataforma::mensajes().Mostrar(QStringLiteral("Error: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        plataforma::mensajes().Mostrar(QStringLiteral("Error desconocido"));
    }
    return false;
}

void Aplicacion::Terminar() {
    terminada = true;
    if (buclesActivos > 0) QCoreApplication::exit(0);
}

void Aplicacion::TextoLlano(QLabel* etiqueta) {
    if (etiqueta->textFormat() == Qt::AutoText) etiqueta->setTextFormat(Qt::PlainText);
}

bool Aplicacion::Terminada() { return terminada; }

void Aplicacion::ReiniciarTerminacion() { terminada = false; }

int Aplicacion::Ejecutar() {
    if (terminada) return 0;
    ++buclesActivos;
    const int codigo = QCoreApplication::exec();
    --buclesActivos;
    return codigo;
}
