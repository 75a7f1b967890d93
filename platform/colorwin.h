// Colours as the program's data and designs give them: Windows colour values,
// $BBGGRR (blue in the high byte, red in the low one).
#pragma once

#include <QColor>

#include <cstdint>

inline QColor ColorWin(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}
