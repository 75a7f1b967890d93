// Data the higher-level window loads when it is created: the districts and the
// Madrid zones; then it cuts the district and zone marks out of two locality
// tables.
#pragma once

class Enlace;

void CargarDatosSuperior(Enlace& e);
