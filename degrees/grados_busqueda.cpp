// The degree title search of the degrees window: the key typed in EditBusTit,
// run by Enter or BitBusTit, fills the degree list with the matching groups and
// titles; a click on a row then opens the degree as in the browser.
#include "degrees/grados.h"

#include "core/enlace.h"
#include "degrees/busqueda_datos.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

void TForm1::ConectarBusqueda() {
    connect(BitBusTit, &QPushButton::clicked, this, &TForm1::BitBusTitClick);
    connect(EditBusTit, &QLineEdit::returnPressed, this, [this] { EditBusTitKeyDown(13); });
}

void TForm1::EditBusTitKeyDown(int tecla) {
    if (tecla == 13) BitBusTitClick();
}

void TForm1::BitBusTitClick() {
    Enlace& e = Enlace::actual();
    listgrados->show();
    Listramas->hide();
    tree->hide();
    const ResultadoBusqueda r = BuscarTitulos(e, EditBusTit->text());
    LlenarListGrados(r.filas);
    // "No hay grados" stands for no degree: the row map stays empty so that a
    // click on it opens nothing.
    if (r.vacia) e.ItemFilaLista.Limpiar();
}
