// The vocational-level screen: one component that the intermediate-level window
// (TForm3, "fp2") and the higher-level window (TForm8, "fp") are made of, each
// bound to its level's tables (NivelFP). It holds the shell (creation, the
// three-entry menu, the Back state machine, leaving, the close box and the
// panel slide), the title browser (family groups, families, titles) and the
// title's detail views. What only one level has is marked by EsMedio() in one
// place each, or lives in the level's own class (the fly-in of the intermediate
// level, the statistics buttons, region page and title menu of the higher one).
//
// The place side (map clicks, place lists and grids), the reports and the
// intermediate-level questionnaire have their entry points here and are filled
// in by their own modules.
#pragma once

#include "core/ventana_base.h"
#include "vocational/nivelfp_datos.h"

#include <QImage>
#include <QList>

#include <array>
#include <vector>

class BotonDegradado;
class PanelDeslizante;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QTableWidget;
class QTimer;

class PantallaFP : public VentanaBase {
    Q_OBJECT

public:
    explicit PantallaFP(Nivel nivel, QWidget* parent = nullptr);

    Nivel NivelPantalla() const { return nivel_; }
    bool EsMedio() const { return nivel_ == Nivel::Medio; }
    // The level's tables as they stand now.
    NivelFP Datos() const;

    // --- the shell
    void FormCreate();
    // One step back: each level's state machine.
    virtual void BotRetrocederFPClick() = 0;
    // The path by title: the groups view.
    void AbrirGrupos();

    // --- the title browser
    // A click on row `fila` of the group/family list (-1: on no row, ignored).
    void ListPreFamMouseUp(int fila);
    // Back from a group's families to the groups.
    void VolverAGrupos();
    // A click on row `fila` of the title list (-1: on no row, ignored).
    void ListTitMouseUp(int fila);
    // The current title: TituloGM or TituloGS.
    int Titulo() const;

    // --- detail views
    // Shows a view in listSelFP and slides the result panel open.
    void MostrarVista(const VistaDetalle& v);
    // Owner drawing of the detail list (rows from 0).
    void listSelFPDrawItem(QPainter& lienzo, const QRect& rect, int fila);
    int FilaSeccion = kSinSecciones;

    // --- the place side's entry (filled in by the place browser)
    void EmpezarPorLugar();

    // The family row map of the families view (the intermediate level's
    // FamiliaFilaGM, the higher level's ItemFilaLista) and the chosen row.
    int FamiliaDeFila(int fila) const;
    int FilaFamilia = 0;
    QString FamiliaElegida;
    int GrupoElegido = 0;
    std::array<bool, 20> EstrellasComunidad{};
    bool TresNiveles = false;

    // --- controls both levels have (objectNames as the members)
    QLabel* degradeini = nullptr;  // the background picture (degradeMapa2 on the intermediate level)
    QLabel* LabelFP0 = nullptr;    // the big level label (LabelFP on the intermediate level)
    QLabel* LabelFP1 = nullptr;    // its white shadow
    QLabel* labelCentro = nullptr; // the centre label (LabelFPGM on the intermediate level)
    QLabel* labelCentro1 = nullptr;
    QLabel* PanelSelTit = nullptr;
    QLabel* PanelCarSel = nullptr;
    QFrame* PanelSel = nullptr;  // the result panel (PanelSelec on the intermediate level)
    QListWidget* ListPreFam = nullptr;
    QListWidget* ListTitFP = nullptr;  // the title list (ListTit on the intermediate level)
    QListWidget* listSelFP = nullptr;
    QTableWidget* reja = nullptr;
    QLabel* Labeltitulo = nullptr;
    BotonDegradado* BotRetrocederFP = nullptr;
    BotonDegradado* BotImprimir = nullptr;
    BotonDegradado* botTodaFP = nullptr;
    QFrame* PanelEstrellas = nullptr;
    QLabel* mapa = nullptr;
    QLabel* PanelMapa = nullptr;
    QLabel* mapac = nullptr;
    QLabel* mapam = nullptr;
    QListWidget* listBarcelona = nullptr;
    QPushButton* BotCerrar = nullptr;
    QListWidget* ListSelLugFP = nullptr;
    QTimer* TimerEstrellas = nullptr;
    QTimer* TimerParpadeo = nullptr;
    QTimer* TimerSlide = nullptr;
    PanelDeslizante* Deslizador = nullptr;

protected:
    // Each level's own controls and captions, made after the shared ones.
    virtual void CrearPropios(QWidget* contenido) = 0;
    virtual void TextosPropios() = 0;
    // The menu shown again (the three buttons or PanelFP).
    virtual void MostrarMenu() = 0;
    virtual void OcultarMenu() = 0;
    // A title was chosen: the level shows its detail buttons or title menu.
    virtual void TituloElegido() = 0;
    void AntesDePreguntarSalida() override;

    QWidget* contenido = nullptr;
    // Draws the region map again without stars.
    void RedibujarMapa();
    void OcultarLugares();

private:
    void Restilizar();
    void LlenarGrupos();
    Nivel nivel_;
    std::vector<FilaGrupoFP> filas_;
    Enlace::MapaFilas mapaFamilias_;
    std::vector<int> titulos_;
};
