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
// The site's pages on universities and on scholarships: one page script with the
// page named in its query.
inline constexpr char kRutaPaginasSitio[] = "/varmeta/index.php";
inline constexpr char kConsultaUniversidad[] = "id=universidad";
inline constexpr char kConsultaBecas[] = "id=becas";

// Public pages of the Ministry of Education: its register of universities,
// centres and degrees (official qualifications), its page on sports studies and
// its search of non-university centres.
inline constexpr char kRegistroTitulos[] = "https://www.educacion.gob.es/ruct/ListadoTitulos/";
inline constexpr char kSitioMinisterio[] = "https://www.educacionfpydeportes.gob.es";
inline constexpr char kRutaDeportivas[] = "/ensenanzas/deportivas.html";
inline constexpr char kSitioCentros[] = "https://www.educacion.gob.es";
inline constexpr char kRutaBuscadorCentros[] = "/centros/home.do";
// The education ministry's latest statistics (on kSitioMinisterio).
inline constexpr char kRutaEstadisticasEducacion[] = "/servicios-al-ciudadano/estadisticas/ultimas.html";

// An outside guidance site: its training courses and its centres of non-regulated studies.
inline constexpr char kSitioOrientacion[] = "https://www.educaweb.com";
inline constexpr char kRutaCursos[] = "/cursos-formacion/";
inline constexpr char kRutaNoReglados[] = "/centros/centros-estudios-no-reglados/";

// A place's web address in the data files is written without its scheme and
// "www.": this is put before it.
inline constexpr char kPrefijoWebLugar[] = "http://www.";

// The ministry's vocational-training site, and its page about professional certificates.
inline constexpr char kSitioTodoFP[] = "https://www.todofp.es";
inline constexpr char kRutaCertificados[] = "/que-estudiar/certificados-profesionalidad.html";

// The page about professional certificates.
QUrl PaginaCertificados();

// The address of document `nombre` under `ruta` of the program's web site; the
// name is percent-encoded (blanks, accents, "#", "?" ... cannot change the path).
QUrl DocumentoDelSitio(const char* ruta, const QString& nombre);
// A page of a site: its base address, a path and an optional query.
QUrl Pagina(const char* sitio, const char* ruta, const char* consulta = nullptr);
// A place's web page from its address in the data files (kPrefijoWebLugar put
// before it, the address kept whole). An empty URL when the address would not
// make a plain web address under "www.": blanks, a user part, a port that is no
// number, another host.
QUrl WebDeLugar(const QString& direccion);

// Opens the PDF document `nombre` of the folder `carpeta` (inside the data
// folder's pdf tree `carpetaPdf`) with the desktop's viewer; when it is missing
// there or the viewer fails, the same name under `ruta` of the program's web site,
// without a message. True when something was opened.
bool AbrirDocumentoOSitio(const QString& carpetaPdf, const QString& carpeta, const QString& nombre, const char* ruta);

}  // namespace direcciones
