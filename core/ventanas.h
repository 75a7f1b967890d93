// The registry of the program's windows, by window id: the start-up (app/)
// creates each window in its order and enters it here, and registers the few
// entry points one window asks of another. Windows reach each other only
// through it: they show and hide each other by id, go back to the main window or
// the assistant, and call an entry point, without including each other's
// headers. Nothing here ever creates a window on demand. The registry owns the
// windows: they live until Destruir (the end of the program, or of a test).
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QWidget;
class TForm4;

// The windows, in their order of creation; the splash comes first, outside the
// seventeen. The class and the form object of each are named beside it.
enum class IdVentana {
    Bienvenida,          // TBienvenida, the splash
    Principal,           // Tform0 form0, the main window
    Cortes,              // TForm6 Form6, cut-off marks and weighting
    EstadisticasFP,      // TEstadisticas Estadisticas, vocational statistics
    EstadisticasGrados,  // TFormEstGra FormEstGra, degree statistics
    Estrellas,           // TForm7 Form7, the star map of regions
    Grados,              // TForm1 Form1, degrees
    Superior,            // TForm8 Form8, higher-level vocational training
    Consejo,             // TFormCon FormCon, the advice questionnaire
    Itinerarios,         // TForm2 Form2, itineraries
    Asistente,           // TForm5 Form5, the assistant
    Medio,               // TForm3 Form3, intermediate-level vocational training
    Aviso,               // TForm4 Form4, the notice dialog
    Basico,              // TFIniPro FIniPro, basic-level vocational training
    Certificados,        // TCertifica Certifica, professional certificates
    Profesiones,         // Tprofe profe, the professions questionnaire
    Catalogo,            // TFormCat FormCat, the catalogue of qualifications
    Sistema,             // TFlomce Flomce, the school-system diagram
};
constexpr int kNumIdsVentana = static_cast<int>(IdVentana::Sistema) + 1;

// The form object's name of a window ("form0", "Form1" ...; "Bienvenida").
QString NombreVentana(IdVentana id);

// Reports through the messages layer that an entry point was called before any
// window registered it.
void EntradaSinRegistrar(const char* nombre);

// One entry point: a function a window offers to the others, registered by the
// start-up. Calling one that nothing registered reports it (EntradaSinRegistrar)
// and does nothing else.
template <typename... A>
class Entrada {
public:
    explicit Entrada(const char* nombre) : nombre_(nombre) {}
    Entrada(const Entrada&) = delete;
    Entrada& operator=(const Entrada&) = delete;

    void Registrar(std::function<void(A...)> f) { f_ = std::move(f); }
    void Olvidar() { f_ = nullptr; }
    bool Registrada() const { return static_cast<bool>(f_); }
    const char* Nombre() const { return nombre_; }

    // Runs the entry point; false (and the report) when none is registered.
    bool operator()(A... a) const {
        if (!f_) {
            EntradaSinRegistrar(nombre_);
            return false;
        }
        f_(a...);
        return true;
    }

private:
    const char* nombre_;
    std::function<void(A...)> f_;
};

// The entry points the windows ask of each other.
struct EntradasVentanas {
    // Degrees window: its menu prepared before the main window's door or the
    // assistant shows it (botinformacionClick).
    Entrada<> PrepararMenuGrados{"PrepararMenuGrados"};
    // Degrees window: the access requirements of a degree (GradoElegido, then BotReqClick).
    Entrada<int> RequisitosGrado{"RequisitosGrado"};
    // Cut-off marks window: its marks view or its weighting view, right after it is shown.
    Entrada<> MostrarCorte{"MostrarCorte"};
    Entrada<> MostrarPonderacion{"MostrarPonderacion"};
    // Star map: shown over the degree sheet with stars on the regions marked
    // (indexed 1..19), its top left corner at a screen point the sheet leaves
    // free (a null point: its place of the design), and hidden.
    Entrada<const std::vector<bool>&, QPoint> MostrarMapaEstrellas{"MostrarMapaEstrellas"};
    Entrada<> OcultarMapaEstrellas{"OcultarMapaEstrellas"};
    // Degrees window: a region (1..19) clicked on the star map.
    Entrada<int> RegionMapaEstrellas{"RegionMapaEstrellas"};
    // Professions window: the questionnaire started before it is shown (BotCuestioClick).
    Entrada<> EmpezarProfesiones{"EmpezarProfesiones"};
    // Itineraries window before a door shows it: its school-system button
    // (false), or its questionnaire button over the whole background (true).
    Entrada<bool> PrepararItinerarios{"PrepararItinerarios"};
    // Higher-level window: its menu shown before the main window's door shows it.
    Entrada<> PrepararSuperior{"PrepararSuperior"};
    // Higher-level window: its menu panel alone, before the assistant shows it.
    Entrada<> MostrarMenuSuperior{"MostrarMenuSuperior"};
    // Itineraries window: its questionnaires' button shown, nothing else changed.
    Entrada<> MostrarCuestionarioItinerarios{"MostrarCuestionarioItinerarios"};
    // Intermediate-level window: its menu fly-in on (true) or off (false).
    Entrada<bool> PrepararMedio{"PrepararMedio"};
    // Basic-level window: its title list and its place and back buttons shown.
    Entrada<> PrepararBasico{"PrepararBasico"};
    // Intermediate-level window opened in its questionnaire mode.
    Entrada<> CuestionarioMedio{"CuestionarioMedio"};
    // Vocational statistics: its three views, for the higher-level window's
    // current title (labelEstad1Click, labelEstad3Click, labelEstad4Click).
    Entrada<> EstadisticaTitulos{"EstadisticaTitulos"};
    Entrada<int> EstadisticaFamilias{"EstadisticaFamilias"};  // the family to highlight
    Entrada<> EstadisticaComparacion{"EstadisticaComparacion"};

    // Forgets every registration.
    void OlvidarTodas();
};

class Ventanas : public QObject {
    Q_OBJECT

public:
    // Notes a window just created under its id, in the order of creation, and
    // tells the observers. An id already taken keeps its first window.
    void Registrar(IdVentana id, QWidget* ventana);
    // The window of an id; nullptr before it is created.
    QWidget* Ventana(IdVentana id) const { return ventanas_[static_cast<std::size_t>(id)]; }
    // The window of an id as its class, for a caller that may include that class.
    template <typename T>
    T* Ventana(IdVentana id) const {
        return qobject_cast<T*>(Ventana(id));
    }
    // Why a window's creation failed (what CreacionProtegida reported first);
    // empty when it was made whole or does not exist.
    QString FalloCreacion(IdVentana id) const;
    QString FalloCreacion(const QWidget* ventana) const;
    // Notes that a window's creation failed, with the message shown (the first
    // one is kept; forgotten when the window is destroyed).
    void AnotarFallo(const QWidget* ventana, const QString& motivo);
    // The notice dialog, which every window uses for its questions.
    TForm4* Aviso() const;
    // The windows registered, in their order of creation (the splash included).
    const QList<QWidget*>& EnOrden() const { return orden_; }

    // Shows a window, brings it to the front and activates it; false when it does
    // not exist (which is reported).
    bool Mostrar(IdVentana id);
    void Ocultar(IdVentana id);
    // Where a section goes back to: the assistant while ModoAsistente is set,
    // else the main window.
    IdVentana Menu() const;
    // Shows the main window or the assistant (Menu).
    bool VolverAlMenu();

    EntradasVentanas entradas;

    // Deletes every window, the last created first, forgets the entry points and
    // empties the registry.
    void Destruir();

signals:
    void VentanaCreada(QWidget* ventana);

private:
    std::array<QWidget*, kNumIdsVentana> ventanas_{};
    QList<QWidget*> orden_;
    QHash<const QWidget*, QString> fallos_;
};

// The program's registry.
Ventanas& ventanas();

// Runs a step of a window's creation so that nothing escapes from it: an
// exception is reported through the messages layer (naming the window), sets
// ErrorArranque and is noted in the registry (FalloCreacion).
void CreacionProtegida(const QWidget& ventana, const std::function<void()>& paso);
