// The artistic-studies files (plastic arts and design, music, dance, drama): the
// file read, its general text and studies, the plastic-arts specialities and
// centres by region, by speciality and for print, the places of each kind, the
// print of each kind and the address of every row.
#include "fuzz/banco.h"

#include "degrees/artes_datos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    banco::Prueba p(datos, n);
    Enlace& e = p.e;
    // The region names the rows take.
    for (int r = 1; r <= 19; ++r) e.TablaComunida.poner(r, QStringLiteral("%1Comunidad %1").arg(r, 2, 10, QLatin1Char('0')));
    e.NumComunida = 19;
    const QStringList lineas = CargarFicheroArte(e, e.RutaIdioma(QStringLiteral("arte")));
    QStringList filas = TextoGeneralArte(lineas);
    filas << EstudiosArte(lineas);
    const DatosPlasticas plasticas = LeerArtesPlasticas(lineas);
    filas << FilasEspecialidades(plasticas);
    for (int r = 0; r <= 20; ++r) filas << FilasCentrosRegion(plasticas, r);
    for (int s = 0; s <= kEspecialidadesPlasticas + 1; ++s) filas << FilasCentrosEspecialidad(e, plasticas, s);
    filas << FilasCentrosImpresion(e, plasticas);
    for (ClaseArte clase : {ClaseArte::Plasticas, ClaseArte::Musica, ClaseArte::Danza, ClaseArte::Dramatico}) {
        filas << FilasLugaresArte(e, clase, lineas);
        const ImpresionTabla informe = ImpresionArte(e, clase, lineas);
        filas << informe.lineas;
    }
    for (const QString& f : filas) (void)DireccionDeFilaArte(f);
    return 0;
}
