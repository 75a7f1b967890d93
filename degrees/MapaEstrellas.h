// The star map of regions: a small window that stays on top of the others and
// shows the map of the 19 regions with stars that grow and start again on the
// regions where the chosen degree is taught. The degree sheet shows it with its
// where-to-study and double-degree views and hides it with its other views.
// The pointer over the map names the region under it; a click on a region is
// handed to the degrees window (RegionMapaEstrellas), which moves its result grid
// to that region's places or lists the region's double degrees.
#pragma once

#include "core/ventana_base.h"
#include "core/estrellas_datos.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <vector>

class MapaDeRegiones;
class QLabel;
class QTimer;

class TForm7 : public VentanaBase {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);

    void FormCreate();

    // Shown over the degree sheet, without taking the focus from it: the map drawn
    // again from the shared picture and the star timer started for the regions
    // marked in `marcas` (indexed 1..19). The window's top left corner goes to the
    // screen point `donde` (kept on the screen); a null point puts it at the top
    // of the degrees window, right of its centre line.
    void MostrarEstrellas(const std::vector<bool>& marcas, QPoint donde = QPoint());
    // The star timer stops and the window hides.
    void OcultarEstrellas();

    // One step of the stars (the star timer's tick).
    void TimerEstrellasTimer();
    // The pointer at a point of the map (1..281 x 1..196; elsewhere nothing changes).
    void MapaEstrellasMouseMove(int x, int y);
    // A click on the map: a region under the pointer goes to the degrees window.
    void MapaEstrellasClick();

    // The close box and Esc hide the window and stop its stars.
    void Salir() override;

    const FasesEstrellas& Fases() const { return fases_; }
    const QList<QPoint>& Puntos() const { return puntos_; }
    // The map as it is drawn now (the stars on it).
    const QImage& Imagen() const { return imagen_; }

    QLabel* MapaEstrellas = nullptr;
    QLabel* PanelMapa = nullptr;
    QTimer* TimerEstrellas = nullptr;
    MapaDeRegiones* Mapa = nullptr;  // the map with its hover label PanelMapa

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void Colocar(QPoint donde);
    void VigilarGrados();

    FasesEstrellas fases_;
    QList<QPoint> puntos_;
    QImage imagen_;
    QPointer<QWidget> grados_;  // the degrees window, watched so the map hides with it
};
