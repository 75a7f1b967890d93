// The higher-level vocational training window: the vocational-level screen
// bound to "fp". Its creation loads the districts and the Madrid zones and
// edits two locality tables (superior_datos). Its own parts: the menu panel
// PanelFP, the seven-entry title menu PanelFpTit, the detail routine
// DetalleTituloGS, the statistics buttons and the region's web page.
#pragma once

#include "vocational/nivelfp.h"

class TForm8 : public PantallaFP {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);

    // Before the assistant shows the window: its menu panel alone.
    void MostrarMenuAsistente() { MostrarMenu(); }

    // Before the main window's door or the assistant shows the window: its menu
    // (LabelFP1 and PanelFP) is shown.
    void PrepararMenu();

    void MenuFP1Click();
    void MenuFP2Click();
    void menuFP3Click();
    void BotRetrocederFPClick() override;

    // The title menu.
    void MarcarBotonMenu(QPushButton* boton);
    void MenuFpTit1Click();
    void MenuFpTit2Click();
    void MenuFpTit3Click();
    void MenuFpTit4Click();
    void MenuFPTitEstClick();
    // The print entry: the title report.
    void MenuFpTit5Click();
    // The print button of the place path: the place report.
    void BotImprimirClick();
    void MenuFpTit6Click();
    // The view of TituloGS in mode 1..4; with `imprimir` its lines go to the print buffer.
    void DetalleTituloGS(bool imprimir, int modo);

    // Statistics buttons, the all-levels toggle and the region's web page.
    void ButtonEstad1Click();
    void ButtonEstad2Click();
    void ButtonEstad3Click();
    void botTodaFPMouseUp();
    void BotInternetCMouseUp();

    bool PorLugarGS = false;
    int ValorEstadistica = 0;

    QFrame* PanelFP = nullptr;
    BotonDegradado* MenuFP1 = nullptr;
    BotonDegradado* MenuFP2 = nullptr;
    BotonDegradado* MenuFP3 = nullptr;
    QFrame* PanelFpTit = nullptr;
    BotonDegradado* MenuFpTit1 = nullptr;
    BotonDegradado* MenuFpTit2 = nullptr;
    BotonDegradado* MenuFpTit3 = nullptr;
    BotonDegradado* MenuFpTit4 = nullptr;
    BotonDegradado* MenuFPTitEst = nullptr;
    BotonDegradado* MenuFpTit5 = nullptr;
    BotonDegradado* MenuFpTit6 = nullptr;
    QFrame* PanelEstadistica = nullptr;
    BotonDegradado* ButtonEstad1 = nullptr;
    BotonDegradado* ButtonEstad2 = nullptr;
    BotonDegradado* ButtonEstad3 = nullptr;
    BotonDegradado* BotInternetC = nullptr;

protected:
    void CrearPropios(QWidget* contenido) override;
    void TextosPropios() override;
    void MostrarMenu() override;
    void OcultarMenu() override;
    void TituloElegido() override;
    bool MapaDeTitulo() const override { return !PorLugarGS; }
    void AbrirTituloDeReja() override;
    void AntesDeSeleccion() override;
    void DespuesDeSeleccion() override;
    void LugarDeRegion() override;
    void Salir() override;

private:
    void AbrirEstadistica(int vista);
};
