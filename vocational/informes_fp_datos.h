// The printed reports of the vocational screens, without widgets: the title
// report (the title, its detail sections, then the places of each region that
// teach it) and the bold lines of a report, on the shared print buffer.
#pragma once

#include "vocational/lugares_datos.h"
#include "vocational/nivelfp_datos.h"

#include <vector>

// What a report collected: its lines (ListaImpresion 1..lineas, entry 0 its
// title) and whether the buffer's 1500 lines cut it (its last line then says so).
struct InformeFP {
    int lineas = 0;
    bool cortado = false;
};

// A title report of this many lines asks for the regions to print unless the
// pupil has confirmed a selection already (which then prints, whatever it holds).
bool PideSeleccion(int lineas, bool seleccionConfirmada);

// The title report of a level over these regions, in this order.
InformeFP PrepararInformeTitulo(Enlace& e, const NivelFP& nivel, int titulo, const std::vector<int>& regiones);
// The title report's bold lines: the level's section headings (already marked)
// followed by every region heading ("***" first), in order.
void NegritasInformeTitulo(Enlace& e, Nivel nivel, int lineas);
// The place report's bold lines: none on the intermediate level, every place
// heading ("-" first) on the higher one.
void NegritasInformeLugar(Enlace& e, Nivel nivel, int lineas);
// The last line of a report cut at the buffer's capacity says so.
void MarcarCortado(Enlace& e, int lineas);
// The note a cut report or grid shows.
QString TextoCortado();
