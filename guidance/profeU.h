// The professions questionnaire window: the long phrases answered yes or no in
// a growing phrase panel, the kept ones in a list, the derived short phrases on
// pages with at most two ticks each, the review list with the favourite, and the
// results panel (the best activities with their professions on hover, the
// favourite's professions with their studies) with its printed report.
//
// The timers call public tick methods, so a test can drive the animations tick
// by tick. The questionnaire's logic is in profesiones_datos.h.
#pragma once

#include "core/ventana_base.h"
#include "guidance/profesiones_datos.h"

class QEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;

class Tprofe : public VentanaBase {
    Q_OBJECT

public:
    explicit Tprofe(QWidget* parent = nullptr);
    ~Tprofe() override;

    void FormCreate();

    // Starts the professions questionnaire before the window is shown.
    void BotCuestioClick();

    // --- handlers
    void botSiClick();
    void BotNoClick();
    void BotFraSigClick();
    void BotFraRetClick();
    void ListSelClick(int fila);
    void ListResulProfMouseMove(const QPoint& donde);
    void ListResulActMouseMove(const QPoint& donde);
    void ListResulProfMouseUp(int fila);
    void ListResulActMouseUp(int fila);
    void PanelResulMouseMove();
    void degradeMapa2MouseMove();
    void ListTitMouseDown();
    void BotImpClick();
    void BotAcabarClick();
    void TimerFraseTimer();
    void TimerAyuTimer();
    void TimerAyu0Timer();

    // --- state a test reads
    DatosProfesiones Datos;
    Paginacion Paginas;
    QList<int> MarcasPagina[kMaxPaginasFrases + 1];
    std::vector<int> Revision;
    ResultadoProfesiones Resultado;
    int PasoFraseActual = -2;
    int PaginaActual = 0;
    int NumPaginas = 1;
    bool ModoFavorita = false;
    bool PreguntaEstudios = false;
    bool MostrarDetalle = false;
    int UltimaFilaProf = 1;
    int UltimaFilaAct = 1;
    int PasoAyuResultados = 0;
    int AltoFrase = 0;
    int TopFrase = 0;
    int NumLineasImpresion = 0;

    // --- controls
    QWidget* Contenido = nullptr;
    QLabel* degradeMapa2 = nullptr;
    QListWidget* ListCues = nullptr;
    QWidget* PanelFrase = nullptr;
    QLabel* LabelFrase0 = nullptr;
    QLabel* LabelFrase = nullptr;
    QLabel* ImageIcono = nullptr;
    QPushButton* BotSi = nullptr;
    QPushButton* BotNo = nullptr;
    QPushButton* BotFraRet = nullptr;
    QPushButton* BotFraSig = nullptr;
    QWidget* PanelSelTit0 = nullptr;
    QLabel* LabelTit0 = nullptr;
    QListWidget* ListSel = nullptr;
    QWidget* PanelResul = nullptr;
    QLabel* LabelTitulo = nullptr;
    QLabel* LabelTit1 = nullptr;
    QLabel* Labeltit2 = nullptr;
    QLabel* LabelTit3 = nullptr;
    QListWidget* ListResulProf = nullptr;
    QTextEdit* ListTit = nullptr;
    QLabel* LabelActi = nullptr;
    QListWidget* ListResulAct = nullptr;
    QListWidget* ListResProf = nullptr;
    QLabel* LabelTitExpli = nullptr;
    QPushButton* BotAcabar = nullptr;
    QPushButton* BotImp = nullptr;
    QTimer* TimerFrase = nullptr;
    QTimer* TimerAyu = nullptr;
    QTimer* TimerAyu0 = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void AntesDePreguntarSalida() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void PasoFrase(bool si);
    void PreparaFrasesCortas();
    void PaginaFrasesCortas();
    void MostrarPagina(int pagina);
    void MarcarFilas(QListWidget* lista, const QList<int>& filas);
    QList<int> FilasMarcadas(const QListWidget* lista) const;
    void EmpezarPanelFrase();
    void CerrarVistas();
    void CalculaResultados();
    bool PedirNombre();
};
