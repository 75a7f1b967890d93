// Data the itineraries window loads when it is created: the questionnaire, the itineraries again at width 54 and the intermediate-level files.
#pragma once

class Enlace;

void CargarDatosItinerarios(Enlace& e);
