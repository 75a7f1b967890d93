// Helpers of the degree sheet that other views of the degrees window and the
// degree statistics window share.
#pragma once

#include "platform/colorwin.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class MemoRico;

// Highlights every occurrence of `palabra` in the memo's text from its selection
// start to the end (in `color`, green $008000 unless told, bold), ignoring letter
// case and matching also inside longer words. The selection ends on the last
// occurrence.
void ResaltarPalabra(MemoRico* memo, const QString& palabra, const QColor& color = ColorWin(0x008000));

// The six branch icons (40 x 40) of the degree lists and charts.
QList<QImage> IconosRamas();
