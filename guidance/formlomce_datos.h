// The school-system diagram without its window: the ten steps with the parts of
// the diagram each one reveals, the forty information buttons with their topics,
// and the explanation lists built from the information and subject lines.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Enlace;

constexpr int kPasosLomce = 10;       // steps 0..9
constexpr int kUltimoPasoLomce = 9;
constexpr int kBotonesLomce = 40;

// The explanation key of a step (50 + step) and the controls it blinks.
struct PasoLomceDatos {
    int clave = 50;
    QStringList elementos;
};
const PasoLomceDatos& PasoLomce(int paso);  // 0..9; others give step 0

// What an information button explains: the information lines of one key, or a
// subjects explanation of one or two keys.
struct TemaBoton {
    const char* nombre;  // the button's objectName
    bool materias;
    int clave;
    int segunda;  // materias only; 0 = none
};
// Item i (1..40) in the order of the form; nullptr outside.
const TemaBoton* BotonLomce(int item);

// The lines of "informa_l" / "materias_l" whose first two characters are the
// key (a number right-aligned in two), each from its third character.
QStringList LineasDeClave(const QStringList& tabla, int clave);

// A step's explanation: its lines, an empty row and, unless it is the last
// step, seven blanks + the closing note.
QStringList ExplicaPaso(const Enlace& e, int clave, int pasoActual, const QString& nota);
// An information topic.
QStringList ExplicaInforma(const Enlace& e, int clave);
// A subjects topic: one blank + the heading, the lines of the first key, then an
// empty row and the lines of the second one when there is one.
QStringList ExplicaMaterias(const Enlace& e, const QString& cabecera, int primera, int segunda);
// The explanation of button item i.
QStringList ExplicaBoton(const Enlace& e, int item, const QString& cabecera);

// Line k of "informa_l" from its fourth character, trimmed (captions, hints, notes).
QString TextoInforma(const Enlace& e, int linea);

// How an explanation row is drawn: in red when it starts with two blanks; with
// the bullet and the text from its second character when it starts with "-".
struct FilaExplicacion {
    bool roja = false;
    bool vineta = false;
    QString texto;
};
FilaExplicacion DibujoFila(const QString& fila);
