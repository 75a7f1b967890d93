// Data the basic-level window loads when it is created.
#pragma once

class Enlace;

void CargarDatosIniPro(Enlace& e);
