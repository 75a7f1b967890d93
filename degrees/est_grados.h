// The degree statistics window, opened from the degrees window's information
// menu in its place: a bar chart of university enrolment by branch of knowledge,
// a bar chart of the performance rate by branch, and the graduate employment
// table with its summary text, each with buttons that open related documents (the
// data folder's copy first, else the university statistics portal). A view is built once
// when it is chosen; painting only draws it. Back, the close box and Esc return
// to the degrees window, and the window reopens on its last view.
#pragma once

#include "core/ventana_base.h"
#include "degrees/est_grados_datos.h"

#include <QImage>
#include <QList>

class MemoRico;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
namespace plataforma {
class PistaPorCelda;
}

class TFormEstGra : public VentanaBase {
    Q_OBJECT

public:
    explicit TFormEstGra(QWidget* parent = nullptr);

    void FormCreate();

    void ButtonMatriculaClick();
    void ButtonDificClick();
    void ButtonTrabajoClick();
    void ButtonRetroEstaClick();
    void LabelWebClick();
    void LabelWeb2Click();
    // The hint of the grid's column under the mouse (row and column from 0; -1: none).
    void rejaMouseMove(int fila, int columna);
    void ButtonMas0Click();
    void ButtonMas1Click();
    void ButtonMas2Click();
    void ButtonMas3Click();
    void ButtonMas21Click();
    void ButtonMas22Click();
    void ButtonMas31Click();
    void ButtonMas32Click();
    // The close box and Esc: the same as Back.
    void Salir() override;

    // The hint a column of the grid shows (empty outside the six columns).
    static QString PistaColumna(int columna);

    // Which view was chosen last (the window reopens on it).
    bool GraficoMatricula = false;
    bool GraficoRendimiento = false;
    bool GraficoInsercion = false;
    // The chart drawn now, and how many times a view was built (each choice of a
    // view builds it once; painting never does).
    const VistaGrafico& Grafico() const { return grafico_; }
    int VistasConstruidas() const { return construidas_; }
    QString PistaReja() const;

    QPushButton* ButtonRetroEsta = nullptr;
    QPushButton* ButtonMatricula = nullptr;
    QPushButton* ButtonDific = nullptr;
    QPushButton* ButtonTrabajo = nullptr;
    QLabel* LabelWeb = nullptr;
    QWidget* PanelEst1 = nullptr;
    QLabel* LabelWeb2 = nullptr;
    QWidget* chart1 = nullptr;
    QLabel* LabelEst1 = nullptr;
    QLabel* LabelEst2 = nullptr;
    QLabel* LabelPDF = nullptr;
    QPushButton* ButtonMas0 = nullptr;
    QPushButton* ButtonMas1 = nullptr;
    QPushButton* ButtonMas2 = nullptr;
    QPushButton* ButtonMas3 = nullptr;
    QPushButton* ButtonMas21 = nullptr;
    QPushButton* ButtonMas22 = nullptr;
    QWidget* PanelInser = nullptr;
    MemoRico* RichSalidas = nullptr;
    QTableWidget* reja = nullptr;
    QLabel* LabelInser = nullptr;
    QLabel* LabelInser2 = nullptr;
    QPushButton* ButtonMas31 = nullptr;
    QPushButton* ButtonMas32 = nullptr;

    // The degrees window's branch icons the charts show.
    QList<QImage> ImageListRamas;

    // Draws the current chart on the chart area's painter (the chart area's paint).
    void PintarGrafico(class QPainter& lienzo) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void MostrarGrafico(TipoGrafico g);
    void BotonesPdf(const QList<QPushButton*>& visibles);
    void AbrirEstadistica(const QString& nombre);
    void TacharWeb(bool tachado);

    VistaGrafico grafico_;
    bool hayGrafico_ = false;
    int construidas_ = 0;
    plataforma::PistaPorCelda* pistaReja_ = nullptr;
};
