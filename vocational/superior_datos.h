// Data the higher-level window loads when it is created: the districts and the Madrid zones.
#pragma once

class Enlace;

void CargarDatosSuperior(Enlace& e);
