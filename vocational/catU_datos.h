// Data the catalogue loads when it is created (its own copy of the basic-level titles).
#pragma once

class Enlace;

void CargarDatosCatalogo(Enlace& e);
