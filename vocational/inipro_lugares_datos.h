// The basic-level screen's search by place, without widgets: a region's
// provinces, a province's towns, the grid of every place of the province with
// the basic-level titles taught there, and the place report. It runs on the
// shared place logic with the basic level's data: its own place matrices, its
// title list and its own copy of locality list 2, and its own province rules.
#pragma once

#include "vocational/informes_fp_datos.h"
#include "vocational/lugares_datos.h"

#include <QChar>
#include <QString>

#include <vector>

// The basic level as the place logic reads it.
NivelLugares NivelLugaresBasico(const Enlace& e);

// The index in TablaProvincias of row k (from 1) of a region's province list.
// Index 35 ("4A") is listed with index 34 ("45"): the higher level's window has
// turned the "A" lines of locality list 4 into "5" lines. 0 for no row.
int IndiceProvinciaBasico(const ProvinciasRegion& p, int k);

// A province opened for its towns.
struct ProvinciaBasico {
    int indice = 0;   // in TablaProvincias
    int fichero = 0;  // 1..4
    QChar letra;
    bool largos = false;  // towns named by 35 characters
    QString nombre;       // as the band above the list shows it
};

// The path region -> province -> town -> place grid. Every step that has
// nothing to act on (no row, a row past the list, a code outside the locality
// files) does nothing and says so.
class LugaresBasico {
public:
    // A region clicked on the place path: its provinces (none chosen yet).
    void ElegirRegion(const Enlace& e, int region);
    // Row k (from 1) of the province list opened: its towns. With one province
    // the list is skipped and k is 1.
    bool ElegirProvincia(const Enlace& e, int k);
    // Town k (from 1) of the town list: the grid of every place of the province
    // that teaches some basic-level title, starting at that town's first place.
    bool ElegirPueblo(const Enlace& e, int k);
    // Back from the towns or the grid to the province list; false when the
    // region has a single province (its towns were its first step) or none is open.
    bool VolverAProvincias();
    // Back to the map: nothing chosen.
    void Olvidar();

    const ProvinciasRegion& Provincias() const { return provincias_; }
    int RegionElegida() const { return provincias_.region; }
    // The province list's rows: the listing names of the provinces.
    QStringList FilasProvincias() const;
    bool ProvinciaElegida() const { return provinciaElegida_; }
    const ProvinciaBasico& Elegida() const { return provincia_; }
    const std::vector<Pueblo>& Pueblos() const { return pueblos_; }
    bool PueblosCortados() const { return pueblosCortados_; }
    int Localidad() const { return localidad_; }
    // The grid of the chosen town's province (empty before a town is chosen).
    const ListadoLugares& Listado() const { return listado_; }
    bool HayListado() const { return localidad_ > 0; }

private:
    ProvinciasRegion provincias_;
    bool provinciaElegida_ = false;
    ProvinciaBasico provincia_;
    std::vector<int> lineas_;
    bool lineasCortadas_ = false;
    std::vector<Pueblo> pueblos_;
    bool pueblosCortados_ = false;
    int localidad_ = 0;
    ListadoLugares listado_;
};

// The place report: entry 0 names the province and the level (text 289 + ": " +
// province + " - " + text 263), then each grid row as its first 44 characters
// followed by its second column; no bold lines. A grid that was cut, or that
// outgrows the buffer, ends with the note that says so.
InformeFP PrepararInformeLugarBasico(Enlace& e, const QString& provincia, const ListadoLugares& l);
