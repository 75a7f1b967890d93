// The degrees window. Its creation lays the window out, sets every caption from
// the interface texts and loads most of the per-language lists and the common
// tables that later windows read; it ends the program when a load failed.
//
// Left half: the degree browser (branch list, degree list of a branch with its
// group headings, the four tree groupings). Right half: the result area (the
// title panel PanelSelTit over the sliding panel PanelSel with the grid
// GridNotas, the list ListSel and the profile memo RichSalidas). The top menu
// PanelMenu with its two sub-menus leads to the views.
//
// Every control is a child whose objectName is the member's name; timers call
// public tick methods so a test can drive an animation tick by tick.
#pragma once

#include "core/ventana_base.h"
#include "degrees/navegador_datos.h"

#include <QList>
#include <QStringList>

#include <memory>

class BotonDegradado;
class PanelDeslizante;
class MapaDeRegiones;
class QCloseEvent;
class QColor;
class QPainter;
class QPoint;
class QRect;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class MemoRico;
namespace plataforma {
class PistaPorCelda;
}
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QScrollArea;

class TForm1 : public VentanaBase {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate();
    void CargarTextosYDatos();

    // --- menu, sub-menus, exit
    // Prepares the degrees menu before the main window (door 1) or the assistant shows this window.
    void botinformacionClick();
    void BotMenuInfoButtonClick();
    void BotMenuArtesButtonClick();
    void BotMenuRetroClick();
    // Opens the degree statistics window in place of this one.
    void ButEstadisticasClick();
    void FormActivate();

    // --- slide-in of the result panel PanelSel: mode 0 hides, 1 slides open
    void DeslizarPanel(QWidget* panel, int modo);
    void TimerSlideTimer();
    // Leaves a list view of ListSel back to the menu.
    void CerrarVistaArtes();

    // --- degree browser
    void BotMenuGradosClick();
    void ListramasClick();
    // Owner drawing: a row of the branch list, a cell of the degree list (rows from 0).
    void ListramasDrawItem(QPainter& lienzo, const QRect& rect, int fila);
    void listgradosDrawCell(QPainter& lienzo, const QRect& rect, int fila, int columna);
    void ListramasClickFila(int fila);  // row 0..5 of the branch list
    void listgradosMouseUp(int fila, int columna);  // the cell under the mouse; -1: none
    void listgradosMouseMove(int fila);             // -1: outside the rows
    void ComboAgruChange();
    void AgruparPorGrupos();
    void AgruparPorActividad();
    void AgruparPorItinerario();
    void ListarAlfabetico();
    void TreeClick();
    // The colour a node of the tree is drawn in: an expanded top-level node blue,
    // any other node navy, or red while the mouse is over it; the node with the
    // focus white, whatever else applies.
    QColor TreeCustomDrawItem(const QTreeWidgetItem* nodo, bool encima, bool foco) const;
    // The mouse at a point of the tree's viewport (outside it: no node under it).
    void TreeMouseMove(const QPoint& donde);
    QTreeWidgetItem* NodoEncima() const { return nodoEncima_; }
    // The image (of ImageList1) a node shows while selected; -1: its own image.
    int ImagenSeleccionada(const QTreeWidgetItem* nodo) const;
    void ButtonRetroNClick();
    // --- title search: Enter in EditBusTit or BitBusTit fills listgrados with the matches
    void EditBusTitKeyDown(int tecla);
    void BitBusTitClick();
    // The hint listgrados shows now (empty: none).
    QString PistaListGrados() const;

    // --- access requirements and the sheet's print
    void BotReqClick();
    void EvaluarNotasCorte();
    void BotImprimirNClick();

    // --- the window's state, public so that the tests reach it
    int GradoElegido = 0;
    bool EnListaRamas = true;
    bool AgrupadoPorGrupos = false;
    bool VistaUniversidades = false;
    bool ListaPorGrados = false;
    bool VistaDobles = false;
    bool VistaOtros = false;
    bool ImprimirDobles = false;
    bool VistaArtes = false;
    bool ArtesPlasticas = false, ArtesMusica = false, ArtesDanza = false, ArtesDramatico = false;
    bool VistaMaster = false;
    bool MapaBloqueado = false;
    bool ProvinciaElegida = false;
    // Home vertical positions of the three result panels.
    int TopSel = 0, TopSelTit = 0, TopCarSel = 0;
    EvaluacionNotas Evaluacion;  // the last EvaluarNotasCorte

    // --- controls (objectName = the member's name)
    QWidget* contenido = nullptr;  // the 1330 x 750 window area, scrolled on low screens
    QWidget* Panelinicio = nullptr;
    QLabel* degradeini = nullptr;
    QLabel* labelCentro = nullptr;
    QLabel* labelCentro1 = nullptr;

    // top menu and sub-menus
    QFrame* PanelMenu = nullptr;
    BotonDegradado* BotMenuGrados = nullptr;
    BotonDegradado* BotMenuUni = nullptr;
    BotonDegradado* BotMenuDobles = nullptr;
    BotonDegradado* BotMenuInfo = nullptr;
    BotonDegradado* BotMenuArtes = nullptr;
    BotonDegradado* BotMenuDepor = nullptr;
    BotonDegradado* BotMenuRetro = nullptr;
    QFrame* PanelMenu2 = nullptr;
    BotonDegradado* botinfo1 = nullptr;
    BotonDegradado* botinfo2 = nullptr;
    BotonDegradado* botinfo3 = nullptr;
    BotonDegradado* ButEstadisticas = nullptr;
    QFrame* PanelMenu4 = nullptr;
    BotonDegradado* BotArtesPlas = nullptr;
    BotonDegradado* BotMusica = nullptr;
    BotonDegradado* BotDanza = nullptr;
    BotonDegradado* BotDramatico = nullptr;

    // degree browser
    QFrame* PanelTree = nullptr;
    QComboBox* ComboAgru = nullptr;
    QListWidget* Listramas = nullptr;
    QTableWidget* listgrados = nullptr;
    QTreeWidget* tree = nullptr;
    QLabel* LabelBusTit = nullptr;
    QLabel* LabelBusTit2 = nullptr;
    QLineEdit* EditBusTit = nullptr;
    QPushButton* BitBusTit = nullptr;
    BotonDegradado* ButtonRetroN = nullptr;

    // result area and the degree sheet's buttons
    QLabel* PanelSelTit = nullptr;
    QFrame* PanelSel = nullptr;
    QLabel* PanelCarSel = nullptr;
    QTableWidget* GridNotas = nullptr;
    QListWidget* ListSel = nullptr;
    QListWidget* listSel2 = nullptr;
    MemoRico* RichSalidas = nullptr;
    BotonDegradado* BotUni = nullptr;
    BotonDegradado* BotReq = nullptr;
    BotonDegradado* BotSal = nullptr;
    BotonDegradado* BotDoblesCar = nullptr;
    BotonDegradado* BotPonde = nullptr;
    BotonDegradado* BotCorte = nullptr;
    BotonDegradado* BotMaster = nullptr;
    BotonDegradado* BotImprimirN = nullptr;
    BotonDegradado* BotImprimir = nullptr;
    BotonDegradado* BotRetroceder = nullptr;
    BotonDegradado* BotIntUni = nullptr;
    BotonDegradado* BotArtesTit = nullptr;
    BotonDegradado* BotArtesEsp = nullptr;
    BotonDegradado* BotArtesLug = nullptr;
    QLabel* LabelMaster = nullptr;
    QLabel* LabelMaster2 = nullptr;

    // universities by region
    QFrame* PanelEstrellas = nullptr;
    QLabel* mapa = nullptr;
    QLabel* PanelMapa = nullptr;
    QListWidget* ListComunidad = nullptr;
    MapaDeRegiones* MapaUni = nullptr;  // the map of `mapa` with its hover label PanelMapa

    // new-degrees explainer
    QFrame* PanelGradosT = nullptr;
    QLabel* ImageGrados = nullptr;
    QFrame* PanelGrado = nullptr;
    QList<QFrame*> Shapes;        // Shape1..Shape6
    QList<QLabel*> ImagesG;       // ImageG2..ImageG8
    QList<QLabel*> LabelsG;       // LabelG0..LabelG12
    QLabel* LabelGT = nullptr;
    QLabel* LabelGTexto = nullptr;
    QList<QFrame*> PanelesMueve;  // PanelMueve1, panelmueve2, Panelmueve3..Panelmueve7
    BotonDegradado* BotAvanza = nullptr;
    BotonDegradado* BotAcabarG = nullptr;

    QTimer* TimerSlide = nullptr;
    PanelDeslizante* DeslizadorSel = nullptr;  // PanelSel's slide, ticked by TimerSlide
    QTimer* Timergrado = nullptr;
    QTimer* Timerfrase = nullptr;

    // Branch icons (40 x 40) and the list icons (heading, bullet, degree, group ...).
    QList<QImage> ImageListRamas;
    QList<QImage> ImageList1;

protected:
    // The quit question stops the new-degrees explainer's animations first.
    void AntesDePreguntarSalida() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void CrearControles();
    void Restilizar();
    void MostrarBotonesFicha();
    void ElegirGrado(int grado);
    void LlenarArbol(const std::vector<NodoArbol>& nodos);
    // Fills listgrados and the row map from the rows (headings drawn as such).
    void LlenarListGrados(const std::vector<FilaLista>& filas);
    void ConectarBusqueda();
    void PonerIconoNodo(QTreeWidgetItem* nodo, int imagen, int imagenSeleccion);
    void FichaGrado();

    QTreeWidgetItem* nodoEncima_ = nullptr;  // the tree's node under the mouse
    plataforma::PistaPorCelda* pistaGrados_ = nullptr;  // the hint of the row under the mouse

    // --- degree sheet and universities by region ---
public:
    // Connects the sheet's and the universities view's controls to their handlers
    // and installs the owner drawing of ListComunidad, ListSel and GridNotas; run
    // once when the controls exist (later calls do nothing).
    void ConectarFichaYUniversidades();
    // Opens a degree's sheet on its where-to-study view (browser, search).
    void MostrarFicha(int grado);
    // degree sheet
    void BotUniClick();
    void BotDoblesCarMouseUp();
    void BotSalClick();
    void BotCorteMouseUp();
    void BotPondeMouseUp();
    // A region (1..19) clicked on the star map: the double degrees taught there in
    // the double-degree view, else the grid moved to the region's places.
    void MapaEstrellasRegion(int region);
    // universities by region
    void BotMenuUniClick();
    void mapaMouseMove(int x, int y);
    void PanelinicioMouseMove();
    void mapaClick();
    void ListComunidadClick();
    void GridNotasDblClick();
    void BotIntUniMouseUp();
    void BotImprimirClick();
    void BotRetrocederClick();
    // owner drawing of the three result lists (row from 0)
    void ListComunidadDrawItem(class QPainter& lienzo, const QRect& rect, int fila, bool elegida);
    void ListSelDrawItem(class QPainter& lienzo, const QRect& rect, int fila, bool elegida);
    void GridNotasDrawCell(class QPainter& lienzo, const QRect& rect, int fila, int columna, bool elegida);

    int UniversidadElegida = 0;   // the place whose table was last requested
    int ComunidadElegida = 0;     // the region last clicked on the map
    // Place of each row of ListComunidad built from a region (entry 0 unused).
    std::vector<int> UniversidadFila;
    // Regions the star map marks and the grid row of each region's heading (1..19).
    std::vector<bool> EstrellasComunidad = std::vector<bool>(20, false);
    std::vector<int> FilaComunidad = std::vector<int>(20, 0);
    bool RejaDeListaMarcas = false;  // GridNotas shows "otras" or "tamblera-ads"
    bool RejaDeUniversidad = false;  // GridNotas shows a university's table

    // --- artistic education (degrees/grados_artes.cpp): the four kinds, each
    // with its general text, studies and places, the web lines and the print
    void BotArtesPlasClick();
    void BotMusicaClick();
    void BotDanzaClick();
    void BotDramaticoClick();
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    void ListSelDblClick();
    // The hint of ListSel shows now: in the artistic view only over a list of
    // web lines (while it has the hand cursor).
    bool PistaListSel() const;
    // The region click and the place-list click of the plastic-arts view.
    void CentrosArtesRegion();
    void CentrosArtesEspecialidad();
    // The print button while the artistic view is on screen.
    void ImprimirArtes();
    int NumEspecialidadesArtes = 0;
    QStringList LineasArtes;  // the current kind's file as read, lines whole

    // --- new-degrees explainer (degrees/grados_explica.cpp): the diagram is
    // uncovered step by step while its line of text is typed out
    void botinfo1Click();
    void TimergradoTimer();
    void BotAvanzaClick();
    void TimerfraseTimer();
    void BotAcabarGClick();
    void PanelGradosTClick() {}
    int PasoGrado = 0;

private:
    void EntrarArtes(int clase);
    void ConectarArtesYExplicador();
    void MostrarExplicador();
    void ConstruirDiagrama();
    void ConectarPistaListSel();
    std::shared_ptr<struct DatosPlasticas> plasticas_;  // the plastic-arts file's specialities and centres
    std::shared_ptr<class Explicador> explicador_;     // the explainer's steps, panels and text line

    void LlenarReja(const std::vector<struct FilaReja>& filas);
    void MostrarEstrellas();
    void OcultarEstrellas();
    void TablaDeUniversidad(int lugar);
    void MostrarListaMarcas(const QString& fichero);
    // The height row `fila` of the grid needs to show its list-file line whole:
    // the grid's own row height, or more for a line that wraps.
    int AltoFilaListaMarcas(int fila) const;
    void Mostrar(QWidget* w, bool visible);
    bool fichaConectada_ = false;

    // --- degrees menu: double degrees, masters, sports and other studies
public:
    // The menu's views (grados_menu.cpp).
    void BotMenuDoblesClick();
    void BotMenuDeporClick();
    void BotMasterClick();
    void LabelMaster2MouseUp();
    void botinfo2Click();
    void botinfo3Click();
    // The place-list clicks of the double-degrees menu and of the other-studies list.
    void ListaDoblesGradoClick();
    void OtrosClick();
    // Shows (false) or prints (true) the text of other-study entry GradoElegido.
    void MostrarTextoOtros(bool imprimir);
    // The pointer over the universities entry, over the information sub-menu and
    // over the background.
    void BotMenuUniMouseMove();
    void PanelMenu2MouseMove();
    void degradeiniMouseMove();
    // Takes the masters text away when another view of the degree sheet opens.
    void CerrarVistaMaster();
    // The degree behind each row of ListComunidad in the double-degrees menu (from row 0; 0 a heading).
    std::vector<int> GradoFilaDobles;

private:
    void ConectarMenu();
};
