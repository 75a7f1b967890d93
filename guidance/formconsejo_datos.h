// Data the advice window loads when it is created: the qualities and interests lists.
#pragma once

class Enlace;

void CargarDatosConsejo(Enlace& e);
