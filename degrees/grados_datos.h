// Data the degrees window loads when it is created; several later windows read them.
#pragma once

class Enlace;

// Loads, in order, the per-language lists and then (when nothing has failed so far)
// the language-independent tables. Returns false when ErrorArranque is set at the
// end, so the window tells the application to terminate.
bool CargarDatosGrados(Enlace& e);
