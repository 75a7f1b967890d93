// The advice questionnaire without its window: the qualities and interests lists
// it loads, the marks of the twelve itineraries from the ticked items, the
// ranking, the average of both lists, the careers of an itinerary, the help
// topics of the girl and the lines of the advice report.
//
// The ranking keeps its own row map (the itinerary behind each grid row): no
// other screen's rows are ever read here.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Enlace;

constexpr int kItinerariosConsejo = 12;

// Data the advice window loads when it is created: the qualities and interests lists.
void CargarDatosConsejo(Enlace& e);

// The marks of the twelve itineraries, 1..12 ([0] unused).
using NotasConsejo = std::array<double, kItinerariosConsejo + 1>;

// The items that count for a list: the ticked ones in order and, for qualities,
// the lower grades of the graded groups they imply (2 implies 1; 3 implies 2 and
// 1; 5 implies 4; 6 implies 5 and 4), each item once however many imply it.
// `marcas[k]` tells whether item k (1..n) is ticked.
std::vector<int> ItemsEnJuego(const std::vector<bool>& marcas, bool cualidades);
// Extra weight of a quality item: 2 for items 2, 5, 8, 9, 10, 11, 12, 36 and 80,
// 3 for items 3, 6 and 7, 0 for the others.
int PesoCualidad(int item);

// The marks of a list: for each itinerary, its line of the area file (the item
// numbers that count for it) against the items in play. A mark is
// 10 x (0.01 + matches and weights) / (items of the line + their weights), never
// above 10; a line with no items gives 0.
NotasConsejo CalcularNotas(const Enlace& e, bool cualidades, const std::vector<bool>& marcas);

// One ranking: the result lines (the itinerary's name cut to 53 characters and
// the mark in four characters) in rank order, and the itinerary of each rank.
struct RankingConsejo {
    QStringList lineas;           // 12 lines, rank order
    std::vector<int> itinerario;  // [r] for rank r = 1..12; [0] unused
    int Itinerario(int fila) const;  // the itinerary of grid row `fila` (0-based); 0 outside
};
// Ranks by mark, descending; equal marks keep itinerary order.
RankingConsejo Ordenar(const Enlace& e, const NotasConsejo& notas);
// The average of both lists' marks.
NotasConsejo Media(const NotasConsejo& cualidades, const NotasConsejo& intereses);
// A result line: the name with 15 blanks appended, cut to 53 characters, then the mark.
QString LineaConsejo(const QString& nombre, double nota);

// The careers of itinerary a: its name, its degrees, then its higher-level
// titles (itinerary 11 with its own texts in between). Lines of at most 60 bytes.
QStringList CarrerasDeItinerario(const Enlace& e, int itinerario);

// The interface texts of the help lines 1..8 of a topic (0 = an empty line);
// an unknown topic gives an empty list.
QList<int> TextosAyudaConsejo(int tema);

// The advice report. The first part (entries 0..50 of the print buffer; entry 0
// the title with the pupil's name) and the second (its title first), each with
// the entries that print bold.
struct ParteInforme {
    QStringList lineas;  // entry 0 first
    QList<int> negritas;
};
ParteInforme PrimeraParteInforme(const Enlace& e, const QString& nombre, const RankingConsejo& cualidades,
                                 const RankingConsejo& intereses, const RankingConsejo& media);
// The second part for the three best itineraries of the average; `desde` is the
// buffer entry of its title (0 when printed on its own, 51 after the first part).
ParteInforme SegundaParteInforme(const Enlace& e, const RankingConsejo& media, int desde);
