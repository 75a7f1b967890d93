// The cut-off marks and weighting window, opened over the degrees window by the
// degree sheet in one of its two views: the degrees with high cut-off marks for
// one of three thresholds with the places of a clicked degree, and the weighting
// documents of the data folder's "pdf" folder, opened in the system's viewer or,
// when that fails, the universities' public page. Its close box only hides it.
#pragma once

#include "core/ventana_base.h"
#include "degrees/pasarelaFP_datos.h"

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class TForm6 : public VentanaBase {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormCreate();

    // The two views, which the degree sheet asks for right after showing the window.
    void MostrarCorte();
    void MostrarPonderacion();
    // Fills ListUnis with the PDF documents of `carpeta`.
    void ListarPDFs(const QString& carpeta);
    // Fills the degree grid L with the degrees whose places reach `umbral` (tenths).
    void ListarCortes(int umbral);

    void Buttoncorte6Click();
    void Buttoncorte7Click();
    void ButtonCorte8Click();
    void LClick();
    void ListUnisDblClick();
    void BotCerrar3Click();
    void Botcerrar4Click();
    // The close box and Esc hide the window over the degrees window.
    void Salir() override;

    // The rows of L as ListarCortes left them (places and marks behind each row).
    const std::vector<FilaCorte>& Cortes() const { return cortes_; }

    // cut-off view
    QWidget* PanelCorte = nullptr;
    QLabel* Imagecorte = nullptr;
    QTableWidget* L = nullptr;
    QTableWidget* listCalc = nullptr;
    QPushButton* Buttoncorte6 = nullptr;
    QPushButton* Buttoncorte7 = nullptr;
    QPushButton* ButtonCorte8 = nullptr;
    QLabel* LabelCorteSelecti = nullptr;
    QLabel* LabelCorte1 = nullptr;
    QLabel* LabelCorte2 = nullptr;
    QLabel* LabelTotal = nullptr;
    QLabel* LabelMasde = nullptr;
    QLabel* LabelCorte3 = nullptr;
    QPushButton* BotCerrar3 = nullptr;
    // weighting view
    QWidget* PanelPonderacion = nullptr;
    QLabel* ImagePonderacion = nullptr;
    QWidget* PanelPonderacion2 = nullptr;
    QLabel* LabelPondera1 = nullptr;
    QLabel* LabelUni2 = nullptr;
    QLabel* LabelUnis = nullptr;
    QListWidget* ListUnis = nullptr;
    QPushButton* Botcerrar4 = nullptr;

private:
    void Umbral(QPushButton* boton, int umbral);
    std::vector<FilaCorte> cortes_;
};
