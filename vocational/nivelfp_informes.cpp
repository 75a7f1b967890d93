// The reports of the vocational-level screen, the same for both levels: the title
// report with its region selection when it is long, and the place report of the
// province, district or zone listed; both previewed in listSelFP or the grid and
// printed through the print dialog in three columns.
#include "vocational/nivelfp.h"

#include "core/enlace.h"
#include "core/formas.h"
#include "core/mapa_de_regiones.h"
#include "platform/dialogos.h"
#include "platform/pagina.h"
#include "vocational/informes_fp_datos.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {
QString T(int n, int capacidad) { return CortarBytes(Enlace::actual().Texto(n), capacidad); }
}  // namespace

int& PantallaFP::ContadorImpresion() { return EsMedio() ? NumLineasImpresionIti : Enlace::actual().NumLineasImpresion; }

void PantallaFP::ImprimirInforme() {
    Enlace& e = Enlace::actual();
    const int n = ContadorImpresion();
    if (plataforma::dialogos().ConfirmarImpresion(plataforma::pagina().Impresora()))
        e.ImprimirColumnas(e.ListaImpresion, n, true);
}

void PantallaFP::InformeTitulo() {
    Enlace& e = Enlace::actual();
    const int titulo = Titulo();
    if (titulo <= 0) return;
    e.ModoImpresion = true;
    const bool confirmada = Seleccion.Confirmada();
    const InformeFP r = PrepararInformeTitulo(e, Datos(), titulo, Seleccion.Regiones());
    Seleccion.Usada();
    int& n = ContadorImpresion();
    n = r.lineas;
    InformeCortado = r.cortado;
    if (PideSeleccion(n, confirmada)) {
        // Too long for one page over every region: the pupil picks the regions.
        AbrirSeleccionRegiones();
        e.ModoImpresion = false;
        return;
    }
    if (InformeCortado) MarcarCortado(e, n);
    NegritasInformeTitulo(e, NivelPantalla(), n);
    reja->hide();
    listSelFP->clear();
    QFont fija(QStringLiteral("Courier New"));
    fija.setPointSize(EsMedio() ? listSelFP->font().pointSize() : e.AjusteFuente + 10);
    listSelFP->setFont(fija);
    listSelFP->unsetCursor();
    FilaSeccion = kSinSecciones;
    for (int i = 1; i <= n; ++i) listSelFP->addItem(e.ListaImpresion[i]);
    listSelFP->resize(listSelFP->width(), AltoListaDetalle);
    listSelFP->show();
    e.ModoImpresion = false;
    ImprimirInforme();
}

void PantallaFP::AbrirSeleccionRegiones() {
    OcultarMenu();
    AntesDeSeleccion();
    PanelImp->show();
    PanelImp->raise();
    PanelEstrellas->show();
    PanelEstrellas->raise();
    ListImp->clear();
    Seleccion.Abrir();
}

void PantallaFP::ListImpClick(int fila) {
    if (!Seleccion.Quitar(fila)) return;
    delete ListImp->takeItem(fila);
}

void PantallaFP::BotAceptarClick() {
    PanelImp->hide();
    Seleccion.Confirmar();
    ListImp->clear();
    DespuesDeSeleccion();
    InformeTitulo();
}

void PantallaFP::BotRetroClick() {
    PanelImp->hide();
    Seleccion.Cancelar();
    ListImp->clear();
    Enlace::actual().ModoImpresion = false;
}

void PantallaFP::InformeLugar() {
    Enlace& e = Enlace::actual();
    // Only while a place listing is on screen.
    if (!(ModoZonasMadrid || (ModoComarcas && ComarcaElegida > 0) || (!ModoComarcas && ProvinciaElegida))) return;
    int& n = ContadorImpresion();
    n = 0;
    InformeCortado = false;
    e.ModoImpresion = true;
    const QString nombre = ModoComarcas   ? NombreComarca(e, ComarcaElegida)
                           : ModoZonasMadrid ? QStringLiteral("Madrid")
                                             : QuitarBlancosFinales(NombreProvincia);
    QString titulo = T(289, 40) + QStringLiteral(": ") + nombre;
    if (EsMedio()) titulo += QStringLiteral(" - ") + T(113, 60);
    e.ListaImpresion.poner(0, titulo);
    ListarCentrosLugar(true);
    if (InformeCortado) MarcarCortado(e, n);
    NegritasInformeLugar(e, NivelPantalla(), n);
    e.ModoImpresion = false;
    ImprimirInforme();
}
