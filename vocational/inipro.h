// The basic-level vocational training window: the nine family groups, a group's
// families, a family's titles (with the professions of the title under the
// pointer), a chosen title's requirements, subjects and professions with the
// studies that follow, the regions that teach it as stars on the map, the
// centres of a clicked region, the search by place (region, province, town and
// the grid of every place of the province with its basic-level titles), and
// both paths' reports printed.
#pragma once

#include "core/ventana_base.h"
#include "vocational/inipro_datos.h"
#include "vocational/inipro_lugares_datos.h"

#include <QImage>
#include <QList>

#include <array>
#include <vector>

class BotonDegradado;
class MapaDeRegiones;
class PanelDeslizante;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QTableWidget;
class QTimer;

class TFIniPro : public VentanaBase {
    Q_OBJECT

public:
    explicit TFIniPro(QWidget* parent = nullptr);

    void FormCreate();
    // Before the main window's door or the assistant shows the window: the path
    // by title (PorTitulo set, PorLugar clear), the group list and the place and
    // back buttons shown.
    void PrepararPorTitulo();

    // Rows from 0 as the lists give them; -1 is no row (ignored).
    void ListSelFpMouseMove(int fila);
    void ListSelFpMouseUp(int fila);
    void ListPreFamMouseUp(int fila);
    void ListTitFPMouseMove(int fila);
    void ListTitFPMouseUp(int fila);
    void BotRequisitosClick();
    void botAsigClick();
    void BotTraClick();
    void BotImprimirClick();
    void BotLugClick();
    void BotRetrocederFPClick();
    void mapaClick(int region);
    // A row of the province or town list (from 0; -1 for no row).
    void ListSelLugFPClick(int fila);
    void TimerParpadeoTimer();
    // The close box: the blink stops, one Back step, then the main window.
    void CerrarVentana();

    const GruposBasico& Grupos() const { return grupos_; }
    const std::vector<int>& CabecerasFPBA() const { return cabeceras_; }
    int TituloElegidoBA = 0;
    int ComunidadElegida = 0;
    bool ComunidadVistaBA = false;
    std::array<bool, 20> EstrellasComunidad{};
    // The search by place: region, province, town, grid.
    const LugaresBasico& Lugares() const { return lugares_; }

    // --- controls (objectNames as the members)
    QLabel* degradeMapa2 = nullptr;
    QLabel* LabelFPIp1 = nullptr;
    QLabel* LabelAno = nullptr;
    QLabel* PanelSelTit0 = nullptr;
    QListWidget* ListSelFp = nullptr;
    QLabel* PanelSelTit = nullptr;
    QLabel* PanelCarSel = nullptr;
    QFrame* PanelSel = nullptr;
    QListWidget* ListPreFam = nullptr;
    QLabel* Labeltitulo = nullptr;
    QListWidget* ListTitFP = nullptr;
    QListWidget* ListFPExpli = nullptr;
    QListWidget* Listsel = nullptr;
    QTableWidget* reja = nullptr;
    QFrame* PanelEstrellas = nullptr;
    QLabel* mapa = nullptr;
    QLabel* PanelMapa = nullptr;
    BotonDegradado* BotLug = nullptr;
    BotonDegradado* BotRetrocederFP = nullptr;
    BotonDegradado* BotRequisitos = nullptr;
    BotonDegradado* BotAsig = nullptr;
    BotonDegradado* BotTra = nullptr;
    BotonDegradado* BotImprimir = nullptr;
    QListWidget* ListSelLugFP = nullptr;
    // The note that a list or grid was cut at its capacity.
    QLabel* LabelCortado = nullptr;
    QTimer* TimerParpadeo = nullptr;
    QTimer* TimerSlide = nullptr;
    QTimer* TimerEstrellas = nullptr;
    PanelDeslizante* Deslizador = nullptr;
    MapaDeRegiones* Mapa = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void AntesDePreguntarSalida() override;

private:
    void Restilizar();
    void MostrarVista(const VistaBasico& v);
    void Estrellas();
    void VaciarReja();
    // The grid's rows: the first column cut to `ancho` characters (0: whole).
    void LlenarReja(const ListadoLugares& l, int ancho);
    void AvisoCortado(bool cortado);
    void MostrarPueblos();
    void ImprimirInformeLugar();
    // One step back; true when the window is to be left.
    bool PasoAtras();

    QWidget* contenido_ = nullptr;
    QList<QImage> iconos_;
    GruposBasico grupos_;
    std::vector<int> cabeceras_;
    std::vector<FilaFamiliaBasico> familias_;
    std::vector<int> titulos_;
    ListadoLugares centros_;
    LugaresBasico lugares_;
    int grupoSenalado_ = 0;
    int tituloSenalado_ = 0;
    int familiaElegida_ = 0;
    int pasoParpadeo_ = 0;
};
