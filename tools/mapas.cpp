// The shapes of the three maps. Outlines are drawn from approximate longitudes
// and latitudes; inside an outline every pixel belongs to the area of the
// nearest of its seed points (a few per area, near its towns), which gives
// straight borders much like those of a school atlas.
#include "tools/mapas.h"

#include <QPolygonF>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace mapas {

// One point per region, index a-1 for region a, in pixels of the region map. RepartoRegiones adds
// each as an extra seed of its region and then throws unless the pixel at the star carries that
// region, so moving a star can move borders and can make it throw.
const QPoint Estrellas[19] = {{102, 141}, {156, 73}, {82, 41},  {221, 100}, {204, 162}, {111, 42}, {128, 108},
                              {100, 68},  {188, 64}, {77, 111}, {58, 49},   {131, 60},  {114, 89}, {148, 133},
                              {143, 52},  {160, 107}, {130, 47}, {83, 171},  {136, 174}};

namespace {

// Degrees with longitude positive to the east and latitude positive to the north, so western
// points such as those of Portugal have negative longitudes.
struct Geo {
    double lon;
    double lat;
};

// A projection from degrees to pixels of one map.
struct Proyeccion {
    // Pixel offset and pixels per degree on each axis. Each map has its own, so the same degrees
    // give different pixels on each picture.
    double x0, porLon, y0, porLat;
    // Latitude is subtracted because rows grow downward. With kEspana, (-3.7, 40.4) gives x =
    // 166.5 - 52.54 = 113.96 and y = 769.4 - 678.72 = 90.68.
    QPointF operator()(Geo g) const { return {x0 + porLon * g.lon, y0 - porLat * g.lat}; }
};

// Projects the points in the given order, so the order of an outline list is the order of the
// polygon's edges.
QPolygonF Poligono(const Proyeccion& p, std::initializer_list<Geo> puntos) {
    QPolygonF r;
    for (const Geo& g : puntos) r << p(g);
    return r;
}

bool Dentro(const QPolygonF& pol, int x, int y) {
    // Tests the pixel's centre rather than its corner, so a pixel belongs to a shape only when its
    // centre does.
    return pol.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill);
}

// Scales the offset of the pixel centre by each radius, so the test becomes the unit-circle check;
// rx and ry must be nonzero. For Ceuta (83.5, 171.5, 3.4, 3.0), pixel (86, 171) gives (3/3.4)^2 =
// 0.78 and is inside, while pixel (87, 171) gives (3.5/3.4)^2 = 1.06 and is outside.
bool EnElipse(int x, int y, double cx, double cy, double rx, double ry) {
    const double dx = (x + 0.5 - cx) / rx;
    const double dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

struct Semilla {
    QPointF p;
    int area;
};

// Compares squared distances, which rank the seeds the same way as distances without a square
// root. Ties keep the earlier seed because the comparison is strict, and an empty list returns 0,
// which means no area.
int MasCercana(const std::vector<Semilla>& semillas, int x, int y) {
    const QPointF c(x + 0.5, y + 0.5);
    // A start value above any squared distance on these pictures.
    double mejor = 1e18;
    int area = 0;
    for (const Semilla& s : semillas) {
        const double dx = s.p.x() - c.x();
        const double dy = s.p.y() - c.y();
        const double d = dx * dx + dy * dy;
        if (d < mejor) {
            mejor = d;
            area = s.area;
        }
    }
    return area;
}

// Fills a map pixel by pixel. `clasificar` returns the area of a pixel (>0) or
// 0 and what it shows. Column and row 0 have no hit cell, so they stay outside.
Reparto Rellenar(int ancho, int alto, const std::function<int(int, int, Fondo&)>& clasificar) {
    Reparto r;
    r.ancho = ancho;
    r.alto = alto;
    // The product is taken in size_t. Both vectors hold one entry per pixel, row after row, which
    // is the order Reparto::en indexes.
    r.area.assign(static_cast<std::size_t>(ancho) * alto, 0);
    r.fondo.assign(static_cast<std::size_t>(ancho) * alto, Fondo::Mar);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            // Reset for every pixel, so a classifier that leaves f alone gets sea.
            Fondo f = Fondo::Mar;
            int a = clasificar(x, y, f);
            // Hit-map cells start at X = 1 and Y = 1, so pixel column 0 and row 0 are taken out of
            // every area. An area pixel there still shows land, so the edge of the picture does
            // not turn to sea.
            if (x == 0 || y == 0) {
                if (a > 0) f = Fondo::Tierra;
                a = 0;
            }
            // Area numbers are stored in one byte and must stay within 0..255; the largest used
            // here is 41.
            r.area[static_cast<std::size_t>(y) * ancho + x] = static_cast<std::uint8_t>(a);
            r.fondo[static_cast<std::size_t>(y) * ancho + x] = f;
        }
    return r;
}

// Throws when a pixel holds an area above n, or when one of the areas 1..n has fewer than minimo
// pixels. It runs on Rellenar's result, so pixels zeroed in row and column 0 do not count.
void ComprobarAreas(const Reparto& r, int n, const char* nombre, int minimo) {
    // Index 0 counts the pixels of no area, which are not checked.
    std::vector<int> cuenta(n + 1, 0);
    for (auto a : r.area) {
        if (a > n) throw std::runtime_error(std::string(nombre) + ": area out of range");
        ++cuenta[a];
    }
    for (int a = 1; a <= n; ++a)
        if (cuenta[a] < minimo)
            throw std::runtime_error(std::string(nombre) + ": area " + std::to_string(a) + " has only " +
                                     std::to_string(cuenta[a]) + " pixels");
}

// ---------------------------------------------------------------------------
// Region map: Spain between Portugal, France and Africa, the Balearic Islands
// east of the coast, the Canary Islands in a framed inset at the bottom right,
// Ceuta and Melilla on the African coast.

const Proyeccion kEspana{166.5, 14.2, 769.4, 16.8};

// The mainland outline. Its run from (-7.40, 37.18) to (-8.20, 42.05) repeats Portugal's eastern
// edge, and its Pyrenees run repeats France's southern edge, so the shapes meet without a gap.
// Where a pixel centre falls in two of them, the peninsula wins because RepartoRegiones tests it
// first.
QPolygonF Peninsula() {
    return Poligono(kEspana,
                    {{-8.87, 41.87}, {-8.90, 42.12}, {-8.95, 42.45}, {-9.05, 42.60}, {-9.30, 42.92}, {-9.20, 43.15},
                     {-8.95, 43.28}, {-8.40, 43.38}, {-8.20, 43.55}, {-7.90, 43.77}, {-7.60, 43.70}, {-7.05, 43.55},
                     {-6.30, 43.57}, {-5.85, 43.66}, {-5.40, 43.55}, {-4.90, 43.46}, {-4.40, 43.40}, {-3.80, 43.48},
                     {-3.40, 43.43}, {-3.00, 43.38}, {-2.50, 43.40}, {-2.00, 43.33}, {-1.78, 43.38}, {-1.45, 43.25},
                     {-1.40, 43.05}, {-1.00, 43.00}, {-0.70, 42.85}, {-0.30, 42.82}, {0.00, 42.70},  {0.40, 42.70},
                     {0.66, 42.85},  {0.95, 42.80},  {1.15, 42.72},  {1.45, 42.60},  {1.98, 42.46},  {2.10, 42.42},
                     {2.50, 42.34},  {2.85, 42.45},  {3.17, 42.43},  {3.32, 42.32},  {3.12, 42.12},  {3.22, 41.95},
                     {2.80, 41.65},  {2.45, 41.52},  {2.20, 41.38},  {2.00, 41.28},  {1.65, 41.20},  {1.25, 41.10},
                     {1.00, 41.03},  {0.90, 40.85},  {0.88, 40.70},  {0.60, 40.55},  {0.40, 40.35},  {0.15, 40.05},
                     {-0.05, 39.90}, {-0.25, 39.65}, {-0.32, 39.45}, {-0.20, 39.10}, {0.00, 38.90},  {0.22, 38.75},
                     {-0.10, 38.55}, {-0.45, 38.35}, {-0.65, 38.10}, {-0.75, 37.85}, {-0.82, 37.65}, {-1.00, 37.58},
                     {-1.35, 37.55}, {-1.65, 37.38}, {-1.90, 37.10}, {-2.00, 36.75}, {-2.40, 36.82}, {-2.80, 36.70},
                     {-3.40, 36.72}, {-4.00, 36.75}, {-4.45, 36.70}, {-4.90, 36.50}, {-5.20, 36.35}, {-5.40, 36.15},
                     {-5.60, 36.01}, {-5.95, 36.20}, {-6.25, 36.50}, {-6.40, 36.80}, {-6.50, 36.95}, {-6.90, 37.15},
                     {-7.40, 37.18}, {-7.50, 37.55}, {-7.30, 37.90}, {-7.00, 38.10}, {-7.25, 38.40}, {-7.15, 38.75},
                     {-7.30, 39.00}, {-7.50, 39.50}, {-7.00, 39.65}, {-6.90, 40.05}, {-6.85, 40.45}, {-6.90, 41.00},
                     {-6.55, 41.25}, {-6.20, 41.58}, {-6.55, 41.95}, {-7.20, 41.90}, {-7.90, 41.85}, {-8.20, 42.05}});
}

// Portugal only gives the land colour; none of its pixels gets an area.
QPolygonF Portugal() {
    return Poligono(kEspana,
                    {{-8.87, 41.87}, {-8.80, 41.40}, {-8.70, 41.00}, {-8.90, 40.40}, {-9.10, 39.60}, {-9.40, 39.35},
                     {-9.50, 38.78}, {-9.20, 38.68}, {-8.90, 38.45}, {-8.80, 38.00}, {-8.85, 37.40}, {-8.95, 37.02},
                     {-8.60, 37.08}, {-8.00, 37.02}, {-7.40, 37.18}, {-7.50, 37.55}, {-7.30, 37.90}, {-7.00, 38.10},
                     {-7.25, 38.40}, {-7.15, 38.75}, {-7.30, 39.00}, {-7.50, 39.50}, {-7.00, 39.65}, {-6.90, 40.05},
                     {-6.85, 40.45}, {-6.90, 41.00}, {-6.55, 41.25}, {-6.20, 41.58}, {-6.55, 41.95}, {-7.20, 41.90},
                     {-7.90, 41.85}, {-8.20, 42.05}});
}

// The northern corners at latitude 46.5 project to y = 769.4 - 781.2 = -11.8, above row 0, so
// France runs off the top edge of the picture.
QPolygonF Francia() {
    return Poligono(kEspana,
                    {{-1.78, 43.38}, {-1.45, 43.25}, {-1.40, 43.05}, {-1.00, 43.00}, {-0.70, 42.85}, {-0.30, 42.82},
                     {0.00, 42.70},  {0.40, 42.70},  {0.66, 42.85},  {0.95, 42.80},  {1.15, 42.72},  {1.45, 42.60},
                     {1.98, 42.46},  {2.10, 42.42},  {2.50, 42.34},  {2.85, 42.45},  {3.17, 42.43},  {3.05, 42.60},
                     {3.03, 43.00},  {3.30, 43.25},  {4.00, 43.50},  {5.00, 43.40},  {5.00, 46.50},  {-1.50, 46.50},
                     {-1.20, 45.50}, {-1.25, 44.50}, {-1.50, 43.60}});
}

// The African coast, drawn so that Ceuta and Melilla sit on it at their stars.
QPolygonF Africa() {
    // Given directly in picture pixels instead of degrees. The closing corners at y = 196 lie just
    // below the last row (rows 0..195), so the land reaches the bottom edge.
    return QPolygonF({QPointF(60, 196), QPointF(68, 182), QPointF(74, 172), QPointF(78, 168), QPointF(84, 167),
                      QPointF(90, 169), QPointF(96, 172), QPointF(106, 175), QPointF(118, 176), QPointF(128, 174),
                      QPointF(134, 171), QPointF(140, 172), QPointF(146, 176), QPointF(156, 175), QPointF(166, 172),
                      QPointF(171, 171), QPointF(171, 196)});
}

// Seeds of the regions of the peninsula, near their main towns.
std::vector<Semilla> SemillasPeninsula() {
    // A region's area number and its seeds in degrees.
    struct Grupo {
        int area;
        std::vector<Geo> puntos;
    };
    // Areas 4, 5, 18 and 19 are absent here: the Balearic and Canary Islands, Ceuta and Melilla
    // are ellipses in RepartoRegiones and take no part in the nearest-seed split. Adding seeds
    // near a border pulls that border toward the other region.
    const Grupo grupos[] = {
        {1, {{-6.0, 37.4}, {-4.8, 37.9}, {-3.6, 37.2}, {-2.45, 37.0}, {-4.4, 36.8}, {-6.9, 37.4}, {-3.8, 37.8},
             {-5.8, 36.5}, {-2.6, 37.6}, {-4.0, 38.2}, {-6.3, 37.9}, {-2.3, 37.4}, {-5.2, 38.2}}},
        {2, {{-0.9, 41.65}, {-0.4, 42.1}, {-1.1, 40.35}, {0.0, 42.5}, {-1.5, 41.4}, {-0.5, 40.8}, {0.2, 41.6},
             {-0.9, 42.5}, {-0.3, 41.1}}},
        {3, {{-5.85, 43.36}, {-6.6, 43.3}, {-5.0, 43.3}, {-4.7, 43.35}}},
        {6, {{-3.8, 43.4}, {-4.2, 43.2}, {-3.6, 43.15}, {-4.4, 43.3}}},
        {7, {{-4.0, 39.86}, {-3.9, 38.98}, {-1.86, 38.99}, {-2.13, 40.07}, {-2.9, 40.75}, {-2.5, 39.3}, {-3.0, 38.7},
             {-4.8, 39.6}, {-1.9, 40.5}, {-2.4, 41.0}, {-4.6, 39.1}, {-1.7, 38.6}}},
        {8, {{-4.72, 41.65}, {-3.7, 42.34}, {-5.57, 42.6}, {-5.66, 40.96}, {-5.75, 41.5}, {-4.53, 42.0},
             {-2.47, 41.76}, {-4.12, 40.95}, {-4.9, 40.55}, {-6.5, 42.55}, {-3.5, 41.5}, {-3.4, 42.7}, {-6.3, 41.3},
             {-2.9, 41.3}}},
        {9, {{2.17, 41.45}, {2.82, 41.98}, {0.62, 41.62}, {1.25, 41.12}, {1.5, 42.2}, {0.9, 42.6}, {0.7, 40.95},
             {2.0, 41.8}, {1.0, 41.4}}},
        {10, {{-6.37, 39.47}, {-6.97, 38.88}, {-6.34, 38.92}, {-6.1, 40.05}, {-5.5, 38.5}, {-6.4, 38.4},
              {-5.6, 39.3}, {-5.5, 39.85}}},
        {11, {{-8.5, 42.9}, {-8.4, 43.3}, {-7.55, 43.0}, {-7.86, 42.34}, {-8.6, 42.4}, {-7.2, 42.5}, {-7.4, 43.4}}},
        {12, {{-2.45, 42.4}, {-2.9, 42.45}, {-2.0, 42.2}, {-2.6, 42.2}}},
        {13, {{-3.7, 40.42}, {-3.9, 40.8}, {-3.4, 40.5}, {-4.1, 40.4}, {-3.6, 40.15}}},
        {14, {{-1.13, 37.99}, {-0.98, 37.65}, {-1.7, 37.68}, {-1.6, 38.25}, {-1.0, 38.3}}},
        {15, {{-1.64, 42.81}, {-1.6, 42.06}, {-1.2, 42.9}, {-1.9, 42.5}, {-1.1, 42.5}}},
        {16, {{-0.38, 39.47}, {-0.49, 38.4}, {-0.05, 40.0}, {-0.9, 39.2}, {-0.8, 38.7}, {-0.2, 40.5}, {-0.6, 39.8}}},
        {17, {{-2.93, 43.26}, {-2.67, 42.85}, {-2.0, 43.25}, {-2.4, 43.1}}},
    };
    std::vector<Semilla> r;
    for (const Grupo& g : grupos) {
        // Each seed uses the same projection as the outline.
        for (const Geo& p : g.puntos) r.push_back({kEspana(p), g.area});
        // The star becomes a seed at its own pixel centre, at distance 0 from that pixel. That
        // pixel therefore goes to its region unless an earlier seed sits on the very same point,
        // and the star check at the end of RepartoRegiones relies on this.
        const QPoint e = Estrellas[g.area - 1];
        r.push_back({QPointF(e.x() + 0.5, e.y() + 0.5), g.area});
    }
    return r;
}

// QRect's right and bottom are inclusive, so the inset spans x 174..278 and y 136..192 of the 281
// x 196 picture.
const QRect kRecuadroCanarias(174, 136, 105, 57);

}  // namespace

Reparto RepartoRegiones() {
    const QPolygonF peninsula = Peninsula();
    const QPolygonF portugal = Portugal();
    const QPolygonF francia = Francia();
    const QPolygonF africa = Africa();
    const std::vector<Semilla> semillas = SemillasPeninsula();
    // An island or enclave as an ellipse in picture pixels: centre, radii and area.
    struct Isla {
        double cx, cy, rx, ry;
        int area;
    };
    // The Canary ellipses lie inside kRecuadroCanarias. The stars of regions 4, 5, 18 and 19 each
    // fall in one of these ellipses; for Ceuta and Melilla the ellipse centre is exactly the
    // star's pixel centre.
    const Isla islas[] = {
        // the Balearic Islands
        {221, 100, 9.5, 5.0, 4}, {236, 94, 5.0, 2.6, 4}, {202, 111, 3.6, 3.0, 4}, {204, 116.5, 2.2, 1.4, 4},
        // the Canary Islands, inside the inset
        {184, 152, 3.0, 5.5, 5}, {186, 173, 3.6, 2.5, 5}, {191.5, 164, 2.8, 2.8, 5}, {205, 160, 9.0, 5.0, 5},
        {224, 168, 6.5, 6.5, 5}, {251, 161, 5.0, 10.0, 5}, {262, 146, 4.0, 6.0, 5},
        // Ceuta and Melilla
        {83.5, 171.5, 3.4, 3.0, 18}, {136.5, 174.5, 3.2, 3.2, 19},
    };
    const QRect& marco = kRecuadroCanarias;
    Reparto r = Rellenar(281, 196, [&](int x, int y, Fondo& f) {
        // Ellipses are tested first, so they win over the frame, the peninsula and Africa. Where
        // two ellipses overlap, the one listed first wins.
        for (const Isla& i : islas)
            if (EnElipse(x, y, i.cx, i.cy, i.rx, i.ry)) return i.area;
        // The rest of the inset is sea, with a one-pixel frame on its outer edge. This test comes
        // before the land tests, so whatever those outlines cover there stays sea.
        if (marco.contains(x, y)) {
            const bool borde = x == marco.left() || x == marco.right() || y == marco.top() || y == marco.bottom();
            f = borde ? Fondo::Marco : Fondo::Mar;
            return 0;
        }
        // Every mainland pixel is split among all the regional seeds. There are no seeds for
        // Portugal or France, so the outline alone keeps the regions inside.
        if (Dentro(peninsula, x, y)) return MasCercana(semillas, x, y);
        // Neighbouring land gets no area, only the land colour; anything else keeps the sea that
        // Rellenar set.
        if (Dentro(portugal, x, y) || Dentro(francia, x, y) || Dentro(africa, x, y)) f = Fondo::Tierra;
        return 0;
    });
    // 19 regions, each needing at least 6 pixels.
    ComprobarAreas(r, 19, "mapa", 6);
    // Runs after ComprobarAreas. A failing star throws, so the map is not returned.
    for (int a = 1; a <= 19; ++a) {
        const QPoint e = Estrellas[a - 1];
        if (r.en(e.x(), e.y()) != a)
            throw std::runtime_error("mapa: the star of region " + std::to_string(a) + " is not inside it");
    }
    return r;
}

// ---------------------------------------------------------------------------
// District map: Catalonia with its 41 comarques (numbered as in "comarcas"),
// Andorra, France, Aragon and Valencia around it as plain land, the sea east.

namespace {

const Proyeccion kCatalunya{40 - 0.15 * 62.7, 62.7, 10 + 42.88 * 84.0, 84.0};

}  // namespace

Reparto RepartoComarcas() {
    const Proyeccion& p = kCatalunya;
    // The coast repeats the sea outline's vertices from (3.17, 42.43) to (0.52, 40.52), so land
    // and sea meet along the same edges.
    const QPolygonF catalunya = Poligono(
        p, {{0.66, 42.85}, {0.95, 42.80}, {1.15, 42.72}, {1.41, 42.62}, {1.42, 42.48}, {1.50, 42.43}, {1.72, 42.50},
            {1.78, 42.57}, {1.98, 42.46}, {2.10, 42.42}, {2.50, 42.34}, {2.85, 42.45}, {3.17, 42.43}, {3.32, 42.32},
            {3.12, 42.12}, {3.22, 41.95}, {2.80, 41.65}, {2.45, 41.52}, {2.20, 41.38}, {2.00, 41.28}, {1.65, 41.20},
            {1.25, 41.10}, {1.00, 41.03}, {0.90, 40.85}, {0.88, 40.70}, {0.60, 40.55}, {0.52, 40.52}, {0.35, 40.58},
            {0.25, 40.65}, {0.17, 40.73}, {0.28, 40.95}, {0.22, 41.15}, {0.35, 41.35}, {0.35, 41.55}, {0.33, 41.75},
            {0.45, 41.95}, {0.60, 42.10}, {0.70, 42.30}, {0.75, 42.50}, {0.65, 42.70}});
    // Its far corners lie off the picture. Longitude 5.00 gives x ≈ 344, past column 280; latitude
    // 43.50 gives y ≈ -42, and 40.00 gives y ≈ 252, past row 219. The polygon therefore covers the
    // whole east side.
    const QPolygonF mar = Poligono(
        p, {{3.10, 43.50}, {3.03, 42.95}, {3.05, 42.60}, {3.17, 42.43}, {3.32, 42.32}, {3.12, 42.12}, {3.22, 41.95},
            {2.80, 41.65}, {2.45, 41.52}, {2.20, 41.38}, {2.00, 41.28}, {1.65, 41.20}, {1.25, 41.10}, {1.00, 41.03},
            {0.90, 40.85}, {0.88, 40.70}, {0.60, 40.55}, {0.52, 40.52}, {0.40, 40.35}, {0.30, 40.00}, {5.00, 40.00},
            {5.00, 43.50}});
    // One seed per comarca, near its middle, in the order of "comarcas".
    const Geo centros[41] = {
        {2.95, 42.30}, {3.05, 41.95}, {1.85, 42.40}, {2.50, 42.18}, {2.85, 42.00}, {2.75, 42.12}, {2.20, 42.25},
        {2.68, 41.80}, {1.35, 42.25}, {0.80, 42.48}, {0.85, 41.40}, {1.00, 41.90}, {0.95, 42.20}, {1.20, 42.55},
        {0.90, 41.65}, {1.30, 41.75}, {0.55, 41.55}, {1.50, 42.00}, {1.10, 41.65}, {0.85, 42.72}, {1.30, 41.35},
        {0.98, 41.15}, {0.55, 40.90}, {1.55, 41.25}, {1.20, 41.45}, {0.45, 40.65}, {0.85, 41.20}, {0.62, 41.18},
        {1.30, 41.15}, {0.40, 41.08}, {1.85, 42.12}, {2.25, 41.95}, {1.85, 41.80}, {1.60, 41.60}, {2.30, 41.66},
        {2.00, 41.60}, {2.17, 41.43}, {2.50, 41.60}, {1.90, 41.40}, {1.70, 41.40}, {1.80, 41.27},
    };
    // Seed i goes to area i + 1, so the order of centros is the numbering of the areas.
    std::vector<Semilla> semillas;
    for (int i = 0; i < 41; ++i) semillas.push_back({p(centros[i]), i + 1});
    // Pixels of Catalonia are split among the 41 seeds. Outside it, the sea polygon decides
    // between sea and plain land.
    Reparto r = Rellenar(281, 220, [&](int x, int y, Fondo& f) {
        if (Dentro(catalunya, x, y)) return MasCercana(semillas, x, y);
        f = Dentro(mar, x, y) ? Fondo::Mar : Fondo::Tierra;
        return 0;
    });
    // 41 areas, each with at least 12 pixels.
    ComprobarAreas(r, 41, "mapac", 12);
    return r;
}

// ---------------------------------------------------------------------------
// Zone map: on the left the Comunidad de Madrid with its seven areas around the
// city, on the right the city itself, enlarged, with its 21 districts.

namespace {

// Longitude -4.58 falls on x = 4 and latitude 41.17 on y = 29. The outline's eastern point, -3.05,
// lands at x ≈ 149.4, just left of the city frame that starts at x = 151.
const Proyeccion kComunidad{4 + 4.58 * 95.0, 95.0, 29 + 41.17 * 125.0, 125.0};
// About 3.4 times the scale of kComunidad (324 / 95 and 426 / 125). The city outline's west edge
// (-3.89) lands on x = 155 and its north edge (40.64) on y = 40; its east edge (-3.52) lands near
// x = 274.9 and its south edge (40.31) near y = 180.6, all inside the frame.
const Proyeccion kCiudad{155 + 3.89 * 324.0, 324.0, 40 + 40.64 * 426.0, 426.0};
// With inclusive right and bottom, the frame spans x 151..278 and y 8..212.
const QRect kRecuadroCiudad(151, 8, 128, 205);

// Built once and drawn in both projections, so the small city on the left and the large one in the
// frame have the same shape.
const std::vector<Geo>& ContornoCiudad() {
    static const std::vector<Geo> c = {
        {-3.89, 40.50}, {-3.84, 40.58}, {-3.80, 40.64}, {-3.66, 40.60}, {-3.62, 40.55}, {-3.58, 40.52},
        {-3.52, 40.46}, {-3.55, 40.40}, {-3.58, 40.34}, {-3.68, 40.31}, {-3.77, 40.33}, {-3.83, 40.39},
        {-3.84, 40.45}};
    return c;
}

}  // namespace

Reparto RepartoZonas() {
    // The Comunidad outline in kComunidad. The city lies inside it and is tested before it.
    const QPolygonF comunidad = Poligono(
        kComunidad, {{-3.55, 41.16}, {-3.40, 41.00}, {-3.20, 40.85}, {-3.05, 40.60}, {-3.10, 40.30}, {-3.15, 40.10},
                     {-3.40, 40.00}, {-3.60, 39.88}, {-3.90, 40.05}, {-4.20, 40.10}, {-4.45, 40.20}, {-4.58, 40.30},
                     {-4.35, 40.50}, {-4.20, 40.65}, {-4.05, 40.80}, {-3.90, 40.95}, {-3.75, 41.05}});
    QPolygonF ciudadPequena, ciudadGrande;
    for (const Geo& g : ContornoCiudad()) {
        ciudadPequena << kComunidad(g);
        ciudadGrande << kCiudad(g);
    }
    struct Grupo {
        int area;
        std::vector<Geo> puntos;
    };
    // Zones 22..28 follow districts 1..21, so one map carries a single numbering of 28 areas.
    const Grupo areas[] = {
        {22, {{-3.64, 40.54}, {-3.62, 40.56}, {-3.71, 40.60}}},
        {23, {{-3.77, 40.70}, {-3.54, 40.83}, {-3.64, 41.00}, {-3.55, 41.10}}},
        {24, {{-3.36, 40.48}, {-3.47, 40.46}, {-3.25, 40.55}, {-3.15, 40.45}}},
        {25, {{-3.44, 40.30}, {-3.50, 40.37}, {-3.25, 40.25}, {-3.60, 40.03}, {-3.35, 40.10}}},
        {26, {{-3.73, 40.30}, {-3.77, 40.24}, {-3.79, 40.28}, {-3.75, 40.12}}},
        {27, {{-3.86, 40.32}, {-3.82, 40.35}, {-4.01, 40.29}, {-4.30, 40.25}}},
        {28, {{-3.85, 40.45}, {-3.87, 40.49}, {-4.00, 40.63}, {-4.13, 40.58}, {-4.30, 40.42}, {-3.95, 40.80}}},
    };
    // Zone seeds only. City pixels of the left map never reach MasCercana, since the small-city
    // test returns first.
    std::vector<Semilla> semillasComunidad;
    for (const Grupo& g : areas)
        for (const Geo& p : g.puntos) semillasComunidad.push_back({kComunidad(p), g.area});
    // One to four seeds per district, in degrees, projected with kCiudad.
    const Grupo distritos[] = {
        {1, {{-3.707, 40.415}}},
        {2, {{-3.700, 40.397}}},
        {3, {{-3.676, 40.408}}},
        {4, {{-3.675, 40.430}}},
        {5, {{-3.677, 40.458}}},
        {6, {{-3.700, 40.460}}},
        {7, {{-3.704, 40.436}}},
        {8, {{-3.790, 40.560}, {-3.715, 40.500}, {-3.700, 40.580}, {-3.830, 40.500}}},
        {9, {{-3.780, 40.455}, {-3.735, 40.437}, {-3.810, 40.475}}},
        {10, {{-3.760, 40.395}, {-3.800, 40.405}}},
        {11, {{-3.735, 40.375}, {-3.760, 40.360}}},
        {12, {{-3.705, 40.378}}},
        {13, {{-3.665, 40.390}}},
        {14, {{-3.645, 40.407}}},
        {15, {{-3.650, 40.445}}},
        {16, {{-3.640, 40.478}, {-3.655, 40.500}}},
        {17, {{-3.700, 40.345}, {-3.690, 40.325}}},
        {18, {{-3.615, 40.365}, {-3.590, 40.350}}},
        {19, {{-3.590, 40.400}, {-3.560, 40.410}}},
        {20, {{-3.610, 40.430}}},
        {21, {{-3.590, 40.475}, {-3.560, 40.490}}},
    };
    std::vector<Semilla> semillasCiudad;
    for (const Grupo& g : distritos)
        for (const Geo& p : g.puntos) semillasCiudad.push_back({kCiudad(p), g.area});
    const QRect& marco = kRecuadroCiudad;
    Reparto r = Rellenar(281, 220, [&](int x, int y, Fondo& f) {
        // Inside the frame, its edge is Marco, city pixels go to districts and the rest is blank
        // paper.
        if (marco.contains(x, y)) {
            if (x == marco.left() || x == marco.right() || y == marco.top() || y == marco.bottom()) {
                f = Fondo::Marco;
                return 0;
            }
            // Only the enlarged city carries district areas.
            if (Dentro(ciudadGrande, x, y)) return MasCercana(semillasCiudad, x, y);
            f = Fondo::Papel;
            return 0;
        }
        // The small city gets no area. Its pixels show paper, with a Marco ring on each pixel that
        // has a side neighbour whose centre falls outside the outline.
        if (Dentro(ciudadPequena, x, y)) {
            // the city, shown enlarged in the frame on the right
            const bool borde = !Dentro(ciudadPequena, x + 1, y) || !Dentro(ciudadPequena, x - 1, y) ||
                               !Dentro(ciudadPequena, x, y + 1) || !Dentro(ciudadPequena, x, y - 1);
            f = borde ? Fondo::Marco : Fondo::Papel;
            return 0;
        }
        // Comunidad pixels outside the city go to the nearest zone seed. Everything else is plain
        // land, since this map shows no sea.
        if (Dentro(comunidad, x, y)) return MasCercana(semillasComunidad, x, y);
        f = Fondo::Tierra;
        return 0;
    });
    // 28 areas (21 districts and 7 zones), at least 12 pixels each.
    ComprobarAreas(r, 28, "mapam", 12);
    return r;
}

// ---------------------------------------------------------------------------

QImage Dibujar(const Reparto& r, paleta::Mapa m) {
    // Every colour of the picture must tell one area (or none) apart.
    std::vector<QRgb> usados = paleta::ColoresSinArea();
    // Collects every colour the picture can use: the six of no area plus a fill and a border per
    // area. That makes 44 colours for the region map, 88 for the district map and 62 for the zone
    // map.
    for (int a = 1; a <= paleta::NumAreas(m); ++a) {
        usados.push_back(paleta::ColorArea(m, a));
        usados.push_back(paleta::ColorBorde(m, a));
    }
    // Any repeated colour throws before drawing starts, so each colour names at most one area.
    for (std::size_t i = 0; i < usados.size(); ++i)
        for (std::size_t j = i + 1; j < usados.size(); ++j)
            if (usados[i] == usados[j]) throw std::runtime_error("palette: two areas share a colour");
    QImage img(r.ancho, r.alto, QImage::Format_RGB32);
    // Returns -1 for pixels past the edge, so the edge of the picture counts neither as another
    // area nor as no area, and draws no line.
    auto area = [&](int x, int y) { return (x < 0 || y < 0 || x >= r.ancho || y >= r.alto) ? -1 : r.en(x, y); };
    // True only for a pixel inside the picture that has no area and shows f.
    auto fondo = [&](int x, int y, Fondo f) {
        return x >= 0 && y >= 0 && x < r.ancho && y < r.alto && r.en(x, y) == 0 && r.fondoEn(x, y) == f;
    };
    // Applies the given test to the four side neighbours.
    auto junto = [&](int x, int y, auto&& cumple) {
        return cumple(x + 1, y) || cumple(x - 1, y) || cumple(x, y + 1) || cumple(x, y - 1);
    };
    for (int y = 0; y < r.alto; ++y)
        for (int x = 0; x < r.ancho; ++x) {
            const int a = r.en(x, y);
            QRgb c;
            if (a > 0) {
                // A 1-pixel line between two areas (drawn on the left or upper
                // one), and a line round every area where it meets no area.
                const int der = area(x + 1, y), aba = area(x, y + 1), izq = area(x - 1, y), arr = area(x, y - 1);
                // A line toward a different area is drawn only when that area lies to the right or
                // below, so two areas share a single line on the left or upper side. Example: area
                // 3 at (x, y) and area 7 at (x+1, y) give the 3 pixel ColorBorde(m, 3), while the
                // 7 pixel, which sees 3 on its left, keeps its fill unless something else borders
                // it. Against no area, any side counts.
                const bool borde = (der > 0 && der != a) || (aba > 0 && aba != a) || der == 0 || aba == 0 ||
                                   izq == 0 || arr == 0;
                c = borde ? paleta::ColorBorde(m, a) : paleta::ColorArea(m, a);
            } else {
                switch (r.fondoEn(x, y)) {
                // A sea pixel becomes Costa when it touches an area or plain land; frames and
                // paper do not count.
                case Fondo::Mar:
                    // the sea darkens a little along every coast
                    c = junto(x, y, [&](int u, int v) { return area(u, v) > 0 || fondo(u, v, Fondo::Tierra); })
                            ? paleta::Costa
                            : paleta::Mar;
                    break;
                case Fondo::Tierra:
                    // Plain land becomes Linde where it touches an area or the sea.
                    c = junto(x, y, [&](int u, int v) { return area(u, v) > 0 || fondo(u, v, Fondo::Mar); })
                            ? paleta::Linde
                            : paleta::Tierra;
                    break;
                case Fondo::Marco: c = paleta::Marco; break;
                case Fondo::Papel: c = paleta::Papel; break;
                default: c = paleta::Mar;
                }
            }
            img.setPixel(x, y, c);
        }
    return img;
}

// a, b and c are the region, district and zone maps, in that order.
QByteArray Puntos3(const Reparto& a, const Reparto& b, const Reparto& c) {
    QByteArray datos;
    // Each column holds 636 = 196 + 220 + 220 values of 4 bytes, and there are 281 columns:
    // 714,864 bytes, the exact final size.
    datos.reserve(281 * 636 * 4);
    // x and y start at 1, so only the upper bounds need checking. X = 281, and Y = 196 or 220,
    // fall one past the picture and give 0.
    auto celda = [](const Reparto& r, int x, int y) -> std::int32_t {
        return (x < r.ancho && y < r.alto) ? r.en(x, y) : 0;
    };
    // Each value is written as four little-endian bytes, whatever the host's byte order.
    auto poner = [&](std::int32_t v) {
        char b4[4];
        qToLittleEndian(v, b4);
        datos.append(b4, 4);
    };
    // Column-major order: for each X, the region column, then the district column, then the zone
    // column.
    for (int x = 1; x <= 281; ++x) {
        for (int y = 1; y <= 196; ++y) poner(celda(a, x, y));
        for (int y = 1; y <= 220; ++y) poner(celda(b, x, y));
        for (int y = 1; y <= 220; ++y) poner(celda(c, x, y));
    }
    return datos;
}

}  // namespace mapas
