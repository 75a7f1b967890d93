// The region map: a picture shown in a label, the lookup of the region under a
// point of it (the hit map), the hover label with the name of the region under
// the mouse, and stars over chosen regions animated by a timer: five-pointed
// stars that blink, or ellipses that pulse ring by ring and pile up on the
// picture until it is drawn again. The
// degrees window's universities map uses it; the vocational, basic-level and
// star-map windows have the same map.
//
// The hover label is yellow; it stands beside the pointer, wherever the map lies
// in the window, but never takes a mouse event, so a click always reaches the map
// under it. It is as wide as the region's name needs.
#pragma once

#include "core/estrellas_datos.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QLabel;
class QTimer;

class MapaDeRegiones : public QObject {
    Q_OBJECT

public:
    // The region (1..) under a point of the map, 0 for none; -1 for a point the
    // map does not answer (the hover label stays as it is).
    using Busqueda = std::function<int(int x, int y)>;
    // The name the hover label shows for a region.
    using Nombre = std::function<QString(int region)>;

    // `mapa` shows the picture; `rotulo` is the hover label (any widget of the
    // same window may be its parent).
    MapaDeRegiones(QLabel* mapa, QLabel* rotulo, Busqueda busqueda, Nombre nombre, QObject* padre = nullptr);

    void PonerImagen(const QImage& imagen);
    // The hover label's least width (the name may make it wider) and where its
    // top left corner stands from the pointer (in pixels of the window).
    void PonerRotulo(int anchoMinimo, const QPoint& desplazamiento);
    // Where the label goes for the pointer at a point of the map, in its parent.
    QPoint JuntoAlPuntero(const QPoint& punto) const;

    // The pointer at a point of the map: the region under it (0 for none), the
    // hover label moved there with its name. Returns the region.
    int Encima(const QPoint& punto);
    // Hides the hover label (the window calls it when the pointer is over its
    // background).
    void Fuera();
    int Region() const { return region_; }

    // How the stars show: blinking five-pointed stars, or pulsing ellipses (each
    // tick draws one ring per point over the earlier ones, see PasoEstrellas).
    enum class Estilo { Parpadeo, Pulso };

    // Stars over the map at these points (picture coordinates); none hides them.
    // The picture is drawn again first (earlier rings go). With a timer, every
    // tick runs Tic: a blinking star shows or hides, a pulse draws its next ring.
    void PonerEstrellas(const QList<QPoint>& puntos, QTimer* parpadeo = nullptr, Estilo estilo = Estilo::Parpadeo);
    void Tic();
    bool EstrellasVisibles() const { return estrellasVisibles_; }
    // The pulse's phases and the colours its next ring is drawn with.
    const FasesEstrellas& Fases() const { return fases_; }
    // The picture as shown now (with or without its stars).
    QImage Mostrada() const { return mostrada_; }

signals:
    // The pointer moved to a point the map answers: the region there (0 for none).
    void Movido(int region);
    // A left click on the map over a region (0 for none).
    void Pulsado(int region);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Pintar();
    void Mostrar();

    QPointer<QLabel> mapa_;
    // The map as the object the filter watches, compared by address only: while
    // the map is torn down it is no longer a QLabel, and reading mapa_ then would
    // cast an object that is not one.
    const QObject* observado_ = nullptr;
    QPointer<QLabel> rotulo_;
    Busqueda busqueda_;
    Nombre nombre_;
    QImage imagen_;
    QImage mostrada_;
    int anchoMinimo_ = 0;
    QPoint desplazamiento_;
    int region_ = 0;
    QList<QPoint> estrellas_;
    QTimer* parpadeo_ = nullptr;
    bool estrellasVisibles_ = false;
    Estilo estilo_ = Estilo::Parpadeo;
    FasesEstrellas fases_;
};

// A five-pointed star of the given outer radius centred at a point.
void DibujarEstrella(class QPainter& lienzo, const QPointF& centro, double radio);
