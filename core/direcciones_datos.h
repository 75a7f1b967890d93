// Every web address the program opens, in one place: the program's own web site
// (one base address, the place to change it) and the public pages it links to.
// Addresses are built here as QUrl, document names percent-encoded; the platform
// layer opens them.
#pragma once

#include <QString>
#include <QUrl>

namespace direcciones {

// The program's web site. Change this line to move the documents the program
// falls back on when a local copy cannot be opened.
inline constexpr char kSitioPrograma[] = "https://www.varmeta.example";

// Paths of the program's web site.
inline constexpr char kRutaPonderacion[] = "/materiales/Ponderacion/";
inline constexpr char kRutaEstadisticas[] = "/materiales/est/";

// Public pages: the ministry's register of universities, centres and degrees.
inline constexpr char kRegistroTitulos[] = "https://www.educacion.gob.es/ruct/ListadoTitulos/";

// The address of document `nombre` under `ruta` of the program's web site; the
// name is percent-encoded (blanks, accents, "#", "?" ... cannot change the path).
QUrl DocumentoDelSitio(const char* ruta, const QString& nombre);

}  // namespace direcciones
