// Qt's own texts (the buttons of a message box, the file and print dialogs) in the
// program's interface language, from Qt's translations (Debian
// qt6-translations-l10n). Qt has Castilian and Catalan; Galician and Basque fall
// back to Castilian, so Qt never speaks English to a pupil.
#pragma once

#include <QString>

namespace plataforma {

// The Qt translation used for an interface language code: "ca" for 1
// (Catalan/Valencian), "es" for every other code.
QString CodigoTraduccionQt(int idioma);

// Replaces the Qt translation installed before by the one of `idioma`. Returns the
// code loaded, or an empty text when Qt's translation file is not installed (Qt
// then keeps its built-in English texts).
QString InstalarTraduccionQt(int idioma);

}  // namespace plataforma
