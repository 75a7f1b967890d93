// The professional certificates: loading "certifica" and "certificah", and what
// the certificates window shows and prints, as functions of the shared tables.
//
// After the load both tables start at their line 10: the nine area lines of
// "certifica" go to CodigosArea / NombresArea, the nine legend lines of
// "certificah" to LeyendaCertificados, and a group heading or a certificate is
// known by its line number, the same in both tables.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Enlace;

// At most this many groups in an area's list and certificates in a group's list.
inline constexpr int kMaxFilasCertificados = 200;

// Loads both files, checks them (the hours of every certificate are a number,
// both files have the same lines) and splits off the areas and the legend.
void CargarDatosCertifica(Enlace& e);
// The split and the shift alone, on tables already loaded.
void PrepararCertificados(Enlace& e);

// A row of the group or certificate list: its text and the line behind it.
struct FilaCertificado {
    QString texto;
    int linea = 0;
    bool operator==(const FilaCertificado&) const = default;
};

// The group headings of area `area` (1..9), in file order, each letter of the
// area's code tried in turn; empty for an area outside 1..9.
std::vector<FilaCertificado> GruposDeArea(const Enlace& e, int area);
// The certificates of the group whose heading is line `grupo`, wherever they
// stand in the file; empty when that line is not a group heading.
std::vector<FilaCertificado> CertificadosDeGrupo(const Enlace& e, int grupo);
// A certificate's name: its line from column 2, at most 60 characters.
QString NombreCertificado(const Enlace& e, int linea);
// The legend texts of the three requirement codes of a certificate, each cut to
// `capacidad` bytes; a code no legend line starts with adds nothing.
QStringList RequisitosCertificado(const Enlace& e, int linea, int capacidad = 28);

// What the panel of a chosen certificate shows.
struct FichaCertificado {
    QString titulo;
    QString requisitos;  // one legend text per line, each ended by CR LF
    QString horas;
    QString descripcion;
};
FichaCertificado Ficha(const Enlace& e, int linea);

// The printed list of a group's certificates, in ListaImpresion with its bold
// lines (the names, then the group heading). A group that does not fit the print
// buffer is cut after the last certificate that fits, and a last line says so.
struct InformeCertificados {
    int lineas = 0;      // NumLineasImpresion
    int impresos = 0;    // certificates printed
    int total = 0;       // certificates of the group
};
InformeCertificados PrepararInformeGrupo(Enlace& e, int grupo);
