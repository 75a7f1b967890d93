// Small helpers the forms share to set fonts and colours on their controls.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// A font of the given family (the default one when empty), size and weight.
QFont Letra(const QString& familia, int puntos, bool negrita = false);
// The colour of a control's text (labels and item views alike).
void ColorLetra(QWidget* w, const QColor& color);
// A control's background, filled, for panels and item views alike.
void ColorDeFondo(QWidget* w, const QColor& color);
