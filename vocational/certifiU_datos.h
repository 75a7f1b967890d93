// Data the certificates window loads when it is created.
#pragma once

class Enlace;

void CargarDatosCertifica(Enlace& e);
