// The degree title search, without any widget: the folding that makes a key and a
// title comparable whatever their case and common accents, and the rows of the
// degree list the search fills, in three stages (groups, titles, and only when
// both find nothing, the variant titles under which the places teach a degree).
#pragma once

#include "degrees/navegador_datos.h"

#include <QByteArray>
#include <QString>

#include <vector>

class Enlace;

// At most this many groups, titles or variant titles are taken from one stage.
constexpr int kMaxCoincidencias = 350;

// Walks UTF-8 text byte by byte: a byte below 192 is copied; a longer character
// (its length from its first byte) becomes its plain letter when it is one of the
// common accented letters (À Á Ç È É Ì Í Ï Ñ Ò Ó Ú Ü and their small forms, ì
// included), and is dropped otherwise. A character cut short by the end of the
// text is dropped; nothing past the end is read.
QByteArray QuitarAcentos(const QByteArray& utf8);
QString QuitarAcentos(const QString& texto);
// The form in which keys and candidates are compared: trimmed, folded, in lower case.
QString Plegar(const QString& texto);

// The rows the search shows, and whether it found nothing: then `filas` holds the
// single heading row "No hay grados", which stands for no degree (the form's row
// map is left empty, so a click on it opens nothing).
struct ResultadoBusqueda {
    std::vector<FilaLista> filas;
    bool vacia = true;
};

// The rows for `clave` over the shared tables: stage 1 the groups whose heading
// holds the key, each heading followed by its degrees; stage 2 the degrees not yet
// listed whose title holds the key, under interface text 571; stage 3, only when
// the first two found nothing, under the same heading, the degrees taught under
// each variant title that holds the key. An empty key finds nothing. The list
// stops at 400 rows (the heading flags of the degree list).
ResultadoBusqueda BuscarTitulos(const Enlace& e, const QString& clave);
