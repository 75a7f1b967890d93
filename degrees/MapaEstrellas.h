// The star map: a small window over the degrees window with the map of the
// regions, sized to the map picture.
#pragma once

#include "core/ventana_base.h"

class TForm7 : public VentanaSencilla {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);

    void FormCreate();

    // Over the degree sheet: the map with a blinking star on each region that
    // teaches the degree. Until the window draws its map and stars it stays
    // hidden, so that an empty window never covers the sheet.
    void MostrarEstrellas() {}
    // The stars stop blinking and the window hides.
    void OcultarEstrellas();
};
