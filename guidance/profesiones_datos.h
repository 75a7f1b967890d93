// The professions questionnaire without its window: the long and short phrases,
// this window's own reading of the activities and professions, the studies that
// lead to each profession, and the run of the questionnaire (the kept long
// phrases, the derived short phrases dealt onto pages, the ticks of each page,
// the review list, the scoring of the activities and the result lists), with the
// lines of its printed report.
//
// Every row map the window needs (the profession behind a row, the activity
// behind a rank) is held here, never in the shared tables another screen rewrites.
#pragma once

#include "core/tablas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class Enlace;

constexpr int kMaxFrasesLargas = 20;
constexpr int kMaxFrasesCortas = 120;
constexpr int kMaxActividadesProfe = 30;
constexpr int kMaxProfesionesProfe = 250;
constexpr int kMaxEstudiosLista = 50;
constexpr int kMaxCodigosElegidos = 35;
constexpr int kMaxPaginasFrases = 4;
constexpr int kMaxFrasesPagina = 11;
constexpr int kMaxLineasEstudios = 30;
constexpr int kMaxMarcasPagina = 2;

// The "other study" numbers that stand for interface texts 609 and 610.
constexpr int kOtroTexto609 = 49;
constexpr int kOtroTexto610 = 50;

struct FraseLarga {
    QString Texto;    // at most 135 bytes
    QString Codigos;  // 19 characters: codes at 1, 6, 11 and 16
    // Code k (0..3), four characters; four blanks for none.
    QString Codigo(int k) const;
};

struct FraseCorta {
    QString CodigoA, CodigoB;  // four characters each; CodigoB blanks for none
    QString Texto;             // at most 60 bytes
};

struct ProfesionProfe {
    QString Codigo1, Codigo2;  // four characters each
    QString Nombre;            // the 40 name characters without trailing blanks
    int Frase1 = 0, Frase2 = 0;  // short-phrase numbers; 0 = none
};

// The four study lists of one profession, each cut at 50 entries.
struct EstudiosProfesion {
    std::vector<int> Carreras;   // lines of TablaCarreran
    std::vector<int> TitulosGS;  // lines of TablaFP
    std::vector<int> TitulosGM;  // lines of TablaFP2
    std::vector<int> Otros;      // lines of TablaOtros below 49; 49, 50: texts 609, 610
};

// What the window loads at its creation and never changes after.
struct DatosProfesiones {
    Tabla<FraseLarga, 1, kMaxFrasesLargas> FrasesLargas;
    int NumFrasesLargas = 0;
    Tabla<FraseCorta, 1, kMaxFrasesCortas> FrasesCortas;
    int NumFrasesCortas = 0;
    TablaTexto<1, kMaxActividadesProfe, 4> CodigosActividad;
    TablaTexto<1, kMaxActividadesProfe, 60> NombresActividad;
    int NumActividades = 0;
    Tabla<ProfesionProfe, 1, kMaxProfesionesProfe> Profesiones;
    int NumProfesiones = 0;
    Tabla<EstudiosProfesion, 1, kMaxProfesionesProfe> Estudios;
};

// The lines of each file, parsed as the window reads them (22 blanks appended,
// then cut by character positions). Too many lines is a format error of the file
// and the lines beyond the capacity are not read. `ruta` names the file in messages.
void LeerFrasesCortas(Enlace& e, const QString& ruta, const std::vector<QByteArray>& lineas, DatosProfesiones& d);
void LeerFrasesLargas(Enlace& e, const QString& ruta, const std::vector<QByteArray>& lineas, DatosProfesiones& d);
void LeerActividades(Enlace& e, const QString& ruta, const std::vector<QByteArray>& lineas, DatosProfesiones& d);
void LeerProfesiones(Enlace& e, const QString& ruta, const std::vector<QByteArray>& lineas, DatosProfesiones& d);

// The study index: the degrees, higher and intermediate-level titles whose
// records name each profession, in title and column order, and the fixed other
// studies. A profession number outside 1..250 names nothing.
void IndiceEstudiosProfesion(const Enlace& e, DatosProfesiones& d);

// Loads "fracortas", "fralargas", "activida" and "profesio" of the language
// folder (a missing file is reported and sets ErrorArranque) and builds the index.
void CargarDatosProfesiones(Enlace& e, DatosProfesiones& d);

// Icon (of the main window's image list) of long phrase row 0..19.
int IconoFrase(int fila);

// The steps of the long-phrase sequence. Each call advances the step first.
enum class VistaFrase { Introduccion, Frase, Resumen, Cerrada };
struct PasoDeFrase {
    VistaFrase vista = VistaFrase::Introduccion;
    int fila = -1;         // the long phrase shown (0-based), on a Frase step
    int marcar = -1;       // the row the answer just given keeps (0-based), or -1
    int titulo = 0;        // interface text of the heading
    QList<int> cuerpo;     // interface texts of the body (joined by the window), empty on a Frase step
    bool conNo = false;    // the no button is shown
};
// i is the new step (after adding 1), n the number of long phrases, k the rows
// kept so far (counting the row this answer keeps).
PasoDeFrase PasoFrase(int i, int n, bool si, int kept);

// The derivation of the short phrases from the kept long phrases.
struct Paginacion {
    QStringList codigos;       // collected codes, at most 35
    std::vector<int> derivadas;  // short-phrase numbers in derived order, at most 120
    int numPaginas = 0;
    int frasesPorPagina = 0;
    // pagina[p][s]: the short phrase at slot s (1..11) of page p (1..4); 0 = empty
    int pagina[kMaxPaginasFrases + 1][kMaxFrasesPagina + 1]{};
    bool recortada = false;    // more phrases derived than the four pages hold
    // The phrases of page p in slot order, up to the first empty slot.
    std::vector<int> Frases(int p) const;
};
Paginacion PrepararFrasesCortas(const DatosProfesiones& d, const QList<int>& largasElegidas);

// A page's ticks after a click on row `fila` (0-based) with the rows ticked before
// it: outside the favourite mode at most two stay, the topmost going first.
QList<int> MarcarFila(const QList<int>& marcadas, int fila, bool favorita);

// The review list: for each page in order, the phrase of each stored tick.
std::vector<int> FrasesRevision(const Paginacion& p, const QList<int> marcas[kMaxPaginasFrases + 1]);

// The scoring of the activities over the review phrases; favorita is the review
// row (0-based) of the favourite, -1 without one.
struct Puntuacion {
    int actividad = 0;
    double puntos = 0;
};
std::vector<Puntuacion> PuntuarActividades(const DatosProfesiones& d, const std::vector<int>& revision, int favorita);

// The result lists, built afresh from a scoring.
struct ResultadoProfesiones {
    std::vector<Puntuacion> ranking;  // every activity that scored, ranked
    QStringList actividades;          // heading row + the first two ranks
    std::vector<int> actividadFila;   // row 1..2 of the activities list: the activity
    QStringList profesiones;          // row 0 empty, then "- " + name (empty without a favourite)
    std::vector<int> profesionFila;   // row k (1..): the profession; [0] unused
    bool conProfesiones = false;      // the favourite named at least one profession
};
ResultadoProfesiones CalcularResultados(const Enlace& e, const DatosProfesiones& d, const std::vector<int>& revision,
                                        int favorita);

// The studies of profession p: lines of at most 70 bytes, at most 30.
QStringList EstudiosDeProfesion(const Enlace& e, const DatosProfesiones& d, int profesion);
// The professions of activity a shown at rank `rango` (1 or 2).
QStringList ProfesionesDeActividad(const Enlace& e, const DatosProfesiones& d, int actividad, int rango);

// The printed report: entries 1..n (entry 0 is the pupil's name) and the entries
// that print bold.
struct InformeProfesiones {
    QStringList lineas;  // entries 1..n
    QList<int> negritas;
};
InformeProfesiones LineasInformeProfesiones(const Enlace& e, const DatosProfesiones& d,
                                            const ResultadoProfesiones& r, const QString& titulo,
                                            const QString& tituloProfesiones, const QString& tituloEstudios);
