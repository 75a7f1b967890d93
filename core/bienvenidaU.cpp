#include "core/bienvenidaU.h"

#include "core/enlace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>

#include <utility>

// The cover is a resource of this static library: register it before use (the
// registration must be made from the global namespace).
static void EnlazarRecursos() { Q_INIT_RESOURCE(bienvenida); }

namespace {

constexpr int kAncho = 662;
constexpr int kAlto = 625;
constexpr int kPuntosEtiquetas = 12;

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QRect& lugar) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);  // the centre's name as it stands
    l->setGeometry(lugar);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void Estilo(QLabel* l, const QString& fuente, const QColor& color, const QString& texto) {
    QFont letra = l->font();
    if (!fuente.isEmpty()) letra.setFamily(fuente);
    letra.setPointSize(kPuntosEtiquetas);
    letra.setBold(true);
    l->setFont(letra);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, color);
    l->setPalette(paleta);
    l->setText(texto);
}

}  // namespace

TBienvenida::TBienvenida(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    EnlazarRecursos();
    setObjectName(QStringLiteral("Bienvenida"));
    setWindowTitle(QStringLiteral("Varmeta"));
    setFixedSize(kAncho, kAlto);

    // The controls, from the back to the front.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(80, 32, 500, 500);
    Image1->setScaledContents(true);

    Label1 = Etiqueta(this, QStringLiteral("Label1"), QRect(291, 362, 66, 25));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(224, 544, 193, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(5);
    ProgressBar1->setTextVisible(false);

    Label2 = Etiqueta(this, QStringLiteral("Label2"), QRect(72, 296, 512, 24));
    Label2->setFixedSize(512, 24);
    Label22 = Etiqueta(this, QStringLiteral("Label22"), Label2->geometry());
    Label22->setFixedSize(512, 24);
    Label11 = Etiqueta(this, QStringLiteral("Label11"), Label1->geometry());

    FormCreate();
}

namespace {
int g_portadasInternas = 0;
}  // namespace

QImage TBienvenida::PortadaInterna() {
    EnlazarRecursos();
    ++g_portadasInternas;
    return QImage(QStringLiteral(":/bienvenida/portada.jpg"));
}

int TBienvenida::PortadasInternasDecodificadas() { return g_portadasInternas; }

void TBienvenida::FormCreate() {
    const Enlace& e = Enlace::actual();

    // The cover of the data folder, or the built-in one when the folder has none
    // (a folder of that name does not count) or it is not a picture. The built-in
    // one is decoded only then.
    const QString portada = e.RutaDatos(e.NombrePortada.isEmpty() ? QStringLiteral("portada.jpg") : e.NombrePortada);
    QImage dibujo;
    if (QFileInfo(portada).isFile()) dibujo.load(portada);
    Image1->setPixmap(QPixmap::fromImage(dibujo.isNull() ? PortadaInterna() : std::move(dibujo)));

    // The window's colour.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorWin(e.ColorFondo));
    setPalette(paleta);
    setAutoFillBackground(true);

    // The course and the centre's name in white, each with a dark copy 2
    //      pixels right and below, in front of it: a light shadow up and left.
    const QString curso = QString::fromLatin1(kCursoEscolar);
    const QColor blanco = ColorWin(0xFFFFFF);
    const QColor oscuro = ColorWin(0x800000);
    Estilo(Label1, e.FuenteGeneral, blanco, curso);
    Estilo(Label11, e.FuenteGeneral, oscuro, curso);
    Label11->move(Label1->x() + 2, Label1->y() + 2);
    Estilo(Label2, e.FuenteGeneral, blanco, e.NombreCentro);
    Estilo(Label22, e.FuenteGeneral, oscuro, e.NombreCentro);
    Label22->move(Label2->x() + 2, Label2->y() + 2);
}

void TBienvenida::hideEvent(QHideEvent* evento) {
    QWidget::hideEvent(evento);
    if (evento->spontaneous()) return;
    Image1->clear();
    destroy();
}

void TBienvenida::PonerProgreso(int valor) {
    ProgressBar1->setValue(valor);
    ProgressBar1->repaint();
}

void TBienvenida::MostrarYPintar() {
    // Centred once before showing and again once the window system has given the
    // window its frame, whose size is known only then.
    auto centrar = [this] {
        if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
            QRect marco = frameGeometry();
            marco.moveCenter(pantalla->availableGeometry().center());
            move(marco.topLeft());
        }
    };
    centrar();
    show();
    // The window system may take a moment to map the new window; wait for it a
    // little (without user input) so that the paint below reaches the screen.
    QElapsedTimer espera;
    espera.start();
    while (windowHandle() && !windowHandle()->isExposed() && espera.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    centrar();
    repaint();
}
