// Data the itineraries window loads when it is created: the questionnaire, the
// itineraries again at width 54 and the intermediate-level files, with what is
// derived from them at load (the interest areas and statements of "cuesgm", the
// special lines of "fp2", the result texts of "itinerar").
#pragma once

#include <QString>
#include <QStringList>

class Enlace;

// Loads, in order: "cuestion", "cuesgm", "itinerar" (width 54, replacing the
// degrees window's copy), "fp2" (lines and family headings), "asignagm",
// "datluggmphp", "datfpmphp"; then splits "cuesgm" and marks the lines of "fp2".
void CargarDatosItinerarios(Enlace& e);

// "cuesgm" as loaded: entries 1..11 become the interest areas, the statements move
// to entries 1..NumCuesGM and each gets its two area digits. A statement that does
// not begin with two digits, or more than 100 statements, is a format error.
void RepartirCuesGM(Enlace& e);

// The special lines of the intermediate-level title list (see enlace.h).
void MarcarLineasFP2(Enlace& e);

// The texts of the results lists, taken from the lines of "itinerar" from 21 on.
struct TextosItinerarios {
    QString TituloResultados;  // line 21, at most 35 bytes
    QString Modalidades[7];    // 1..6: lines 22..27, at most 35 bytes each
    QString Textos[31];        // 1..30: entry i is line 29 + i, at most 80 bytes
    // Line n of "itinerar" as these texts hold it (21..59; empty elsewhere).
    QString Linea(int n) const;
};
TextosItinerarios LeerTextosItinerarios(const Enlace& e);

// Font size of the centre label for a name of so many UTF-8 bytes.
int TamanoLetraCentro(int bytes);
