// The vocational statistics window, opened over the higher-level window for its
// current title: the places that teach each higher-level title (the title's bar
// grows), the families' shares of enrolment (the title's family grows), and a
// comparison of titles and jobs with two documents. Back returns to the
// higher-level window.
#pragma once

#include "core/ventana_base.h"
#include "vocational/estadistica_datos.h"

#include <QImage>
#include <QList>

#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTimer;

class TEstadisticas : public VentanaBase {
    Q_OBJECT

public:
    explicit TEstadisticas(QWidget* parent = nullptr);

    void FormCreate();

    // The three views for the higher-level window's current title: places per
    // title, families in percent (the family to highlight), titles against jobs.
    void labelEstad1Click();
    void labelEstad3Click(int familia);
    void labelEstad4Click();
    // Draws the 15 visible rows from the scroll bar's position.
    void DibujaGrafico();
    // One tick of the highlighted bar's growth.
    void Timer1Timer();
    void ButtonRetroEstaClick();
    void LabelInfo1Click();
    void LabelInfo2Click();

    // What the chart shows.
    bool ModoFamiliasEst = false;
    std::vector<QString> NombresFilaEst;  // [1..]
    std::vector<int> ValoresFilaEst;      // [1..]
    QStringList TextosPorcentajeEst;      // [0] for family 1
    int FilaElegidaEst = 0;
    int FilaPantallaEst = 0;
    int ContadorCrecimiento = 0;
    BarraEst BarraElegida;
    bool HayBarraElegida = false;
    ListaTitulosEst ListaFPEst;
    QStringList FamiliasEst;
    QStringList PorcentajesEst;

    QFrame* PanelEst1 = nullptr;
    QWidget* chart1 = nullptr;  // the paint box
    QLabel* LabelEst1 = nullptr;
    QLabel* LabelEst2 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QFrame* PanelEst2 = nullptr;
    QLabel* LabelEstadis = nullptr;
    QListWidget* L1 = nullptr;
    QListWidget* L2 = nullptr;
    QLabel* LabelInfo1 = nullptr;
    QLabel* LabelInfo2 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QPushButton* ButtonRetroEsta = nullptr;
    QTimer* Timer1 = nullptr;

    // Paints the chart (the paint box's own drawing).
    void PintarGrafico(class QPainter& p);

protected:
    void Salir() override;
    void AntesDePreguntarSalida() override;

private:
    void AbrirGrafico();
    void AbrirPdf(const QString& nombre);
};
