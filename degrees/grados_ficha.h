// Helpers of the degree sheet that other views of the degrees window share.
#pragma once

#include <QString>

class MemoRico;

// Highlights every occurrence of `palabra` in the memo's text from its selection
// start to the end (green $008000, bold), ignoring letter case and matching also
// inside longer words. The selection ends on the last occurrence.
void ResaltarPalabra(MemoRico* memo, const QString& palabra);
