// The school-system diagram: its step table, topics and explanation lists on a
// small fixture, and the window in the whole program on the sample folder, opened
// from the itineraries window, walked step by step by clicks, with every
// information button's panel, and back.
#include "clics_guia.h"
#include "comun/programa_prueba.h"
#include "fixtura_itinerarios.h"

#include "core/panel_deslizante.h"
#include "core/principal.h"
#include "guidance/formlomce.h"
#include "guidance/formlomce_datos.h"
#include "guidance/itinerarios.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

using guia::ClicEn;

QStringList Filas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}
// The rows as a list shows them: a bullet row without its "-".
QStringList Mostradas(const QStringList& lineas) {
    QStringList r;
    for (const QString& l : lineas) r << DibujoFila(l).texto;
    return r;
}

class DatosSistema : public PruebaItinerarios {
protected:
    void Informa(const QStringList& lineas) {
        for (int i = 1; i <= lineas.size(); ++i) e->TablaInforma.poner(i, lineas[i - 1]);
        e->NumInforma = static_cast<int>(lineas.size());
    }
    void Materias(const QStringList& lineas) {
        for (int i = 1; i <= lineas.size(); ++i) e->TablaMaterias.poner(i, lineas[i - 1]);
        e->NumMaterias = static_cast<int>(lineas.size());
    }
};

}  // namespace

TEST_F(DatosSistema, LaExplicacionDeUnPasoYSuNota) {
    Informa({"00 fija", " 5  Cabecera cinco", " 5-viñeta", "50  Paso cero", "50-uno", "59  Final", "55 otra"});
    EXPECT_EQ(ExplicaPaso(*e, 50, 0, "Pulsa"), (QStringList{"  Paso cero", "-uno", "", "       Pulsa"}));
    // At the last step no note; an earlier step keeps it even for key 59.
    EXPECT_EQ(ExplicaPaso(*e, 59, 9, "Pulsa"), (QStringList{"  Final", ""}));
    EXPECT_EQ(ExplicaPaso(*e, 59, 3, "Pulsa"), (QStringList{"  Final", "", "       Pulsa"}));
    // A one-digit key stands right-aligned in two characters.
    EXPECT_EQ(ExplicaInforma(*e, 5), (QStringList{"  Cabecera cinco", "-viñeta"}));
    EXPECT_TRUE(ExplicaInforma(*e, 6).isEmpty());
    EXPECT_EQ(TextoInforma(*e, 1), QStringLiteral("fija"));
    EXPECT_EQ(TextoInforma(*e, 99), QString());
}

TEST_F(DatosSistema, LasMateriasEmpiezanPorSuCabeceraAunqueNoHayaLineas) {
    Materias({" 1  Primero", " 1-Lengua", "10-Matemáticas", "30-Optativa"});
    EXPECT_EQ(ExplicaMaterias(*e, "Materias", 3, 30), (QStringList{" Materias", "", "-Optativa"}));
    EXPECT_EQ(ExplicaMaterias(*e, "Materias", 1, 0), (QStringList{" Materias", "  Primero", "-Lengua"}));
    EXPECT_EQ(ExplicaMaterias(*e, "Materias", 7, 0), QStringList{" Materias"});
}

TEST_F(DatosSistema, LosCuarentaBotonesYSusTemas) {
    for (int i = 1; i <= kBotonesLomce; ++i) ASSERT_NE(BotonLomce(i), nullptr) << i;
    EXPECT_EQ(BotonLomce(0), nullptr);
    EXPECT_EQ(BotonLomce(41), nullptr);
    EXPECT_STREQ(BotonLomce(1)->nombre, "BitESO1");
    EXPECT_STREQ(BotonLomce(40)->nombre, "BitCie3");
    auto tema = [](int i) {
        const TemaBoton* b = BotonLomce(i);
        return std::tuple(b->materias, b->clave, b->segunda);
    };
    // Buttons that explain the same topic.
    for (const std::vector<int>& grupo : std::vector<std::vector<int>>{{7, 8}, {17, 18}, {22, 23, 26}, {31, 32, 33}})
        for (int i : grupo) EXPECT_EQ(tema(i), tema(grupo.front())) << i;
    EXPECT_EQ(tema(3), std::tuple(true, 3, 30));
    EXPECT_EQ(tema(34), std::tuple(false, 34, 0));
    EXPECT_EQ(tema(17), std::tuple(false, 18, 0));
}

TEST_F(DatosSistema, LosPasosYLoQueHacenParpadear) {
    for (int p = 0; p <= 9; ++p) EXPECT_EQ(PasoLomce(p).clave, 50 + p) << p;
    EXPECT_TRUE(PasoLomce(0).elementos.isEmpty());
    EXPECT_TRUE(PasoLomce(9).elementos.isEmpty());
    EXPECT_EQ(PasoLomce(5).elementos, (QStringList{"BitEva1", "BitFleESO1", "ImageMuro1", "LabelEva1"}));
    EXPECT_EQ(PasoLomce(3).elementos.size(), 8);
    EXPECT_EQ(PasoLomce(12).clave, 50);
}

TEST(FilasSistema, ComoSeDibujaCadaFila) {
    EXPECT_TRUE(DibujoFila("  Cabecera").roja);
    EXPECT_FALSE(DibujoFila(" Texto").roja);
    const FilaExplicacion v = DibujoFila("-Viñeta");
    EXPECT_TRUE(v.vineta);
    EXPECT_EQ(v.texto, QStringLiteral("Viñeta"));
    EXPECT_EQ(DibujoFila("Texto").texto, QStringLiteral("Texto"));
}

namespace {

class VentanaSistema : public ProgramaMuestra {
protected:
    static TFlomce& F() { return V<TFlomce>(IdVentana::Sistema); }
    // Door 3 to the itineraries window, then its diagram button.
    void Abrir() {
        Tform0& p = Principal();
        p.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(raton::Clic(p.LabelIti), p.LabelIti);
        TerminarPuerta();
        ventanas().Ocultar(IdVentana::Bienvenida);
        TForm2& iti = V<TForm2>(IdVentana::Itinerarios);
        ASSERT_TRUE(iti.isVisible());
        ClicEn(iti.BotLOMCE);
        QCoreApplication::processEvents();
        ASSERT_TRUE(F().isVisible());
        EXPECT_FALSE(iti.isVisible());
    }
    static void Parpadear(TFlomce& f) {
        for (int k = 0; k < 10 && f.TimerPar->isActive(); ++k) f.TimerParTimer();
    }
};

}  // namespace

TEST_F(VentanaSistema, LosDiezPasosConSusFlechasYDeVuelta) {
    Abrir();
    TFlomce& f = F();
    const Enlace& e = E();
    EXPECT_EQ(f.LabelLOMCE->text(), TextoInforma(e, 42));
    EXPECT_EQ(Filas(f.ListExplica), Mostradas(ExplicaPaso(e, 50, 0, f.NotaPasoLomce)));
    EXPECT_FALSE(f.BitFleIz->isEnabled());
    EXPECT_TRUE(f.BitFleDe->isEnabled());
    for (int i = 1; i <= kBotonesLomce; ++i) EXPECT_TRUE(f.Botones[i]->isHidden()) << i;

    for (int paso = 1; paso <= 9; ++paso) {
        SCOPED_TRACE(paso);
        ClicEn(f.BitFleDe);
        EXPECT_EQ(f.PasoLomce, paso);
        EXPECT_EQ(Filas(f.ListExplica), Mostradas(ExplicaPaso(e, 50 + paso, paso, f.NotaPasoLomce)));
        EXPECT_TRUE(f.BitFleIz->isEnabled());
        EXPECT_EQ(f.BitFleDe->isEnabled(), paso < 9);
        // Each part blinks three times and stays (but the first evaluation's caption).
        const QStringList partes = PasoLomce(paso).elementos;
        if (!partes.isEmpty()) {
            QWidget* w = f.Elemento(partes.first());
            ASSERT_NE(w, nullptr) << partes.first().toStdString();
            const bool antes = w->isVisible();
            f.TimerParTimer();
            EXPECT_NE(w->isVisible(), antes);
            Parpadear(f);
            EXPECT_FALSE(f.TimerPar->isActive());
            for (const QString& n : partes) EXPECT_EQ(f.Elemento(n)->isVisible(), n != "LabelEva1") << n.toStdString();
        }
        // Before the last step the buttons shown have no hint.
        if (paso < 9) EXPECT_TRUE(f.Botones[1]->toolTip().isEmpty());
    }
    // The last step: every button shown with its hint, no closing note.
    for (int i = 1; i <= kBotonesLomce; ++i) {
        EXPECT_TRUE(f.Botones[i]->isVisible()) << i;
        EXPECT_EQ(f.Botones[i]->toolTip(), TextoInforma(e, i)) << i;
    }
    EXPECT_FALSE(Filas(f.ListExplica).contains(QString(7, ' ') + f.NotaPasoLomce));
    // Back to step 0: the arrow back is disabled there, and what was shown stays.
    for (int paso = 8; paso >= 0; --paso) ClicEn(f.BitFleIz);
    EXPECT_EQ(f.PasoLomce, 0);
    EXPECT_FALSE(f.BitFleIz->isEnabled());
    EXPECT_TRUE(f.Botones[20]->isVisible());

    ClicEn(f.BitRetro);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ventanas().Ventana(IdVentana::Itinerarios)->isVisible());
}

TEST_F(VentanaSistema, CadaBotonDeInformacionAbreSuTemaEnElPanel) {
    Abrir();
    TFlomce& f = F();
    for (int paso = 1; paso <= 9; ++paso) ClicEn(f.BitFleDe);
    for (int i = 1; i <= kBotonesLomce; ++i) {
        SCOPED_TRACE(BotonLomce(i)->nombre);
        ClicEn(f.Botones[i]);
        ASSERT_TRUE(f.PanelEx->isVisible());
        const QStringList esperadas = Mostradas(ExplicaBoton(E(), i, f.CabeceraMaterias));
        EXPECT_EQ(Filas(f.ListBit), esperadas);
        EXPECT_FALSE(esperadas.isEmpty());
        for (int k = 0; k < 100 && f.Deslizador->Deslizando(); ++k) f.Deslizador->Tic();
        EXPECT_EQ(f.PanelEx->height(), f.Deslizador->AltoFinal());
        ClicEn(f.BotCerrar);
        EXPECT_TRUE(f.PanelEx->isHidden());
    }
}

TEST_F(VentanaSistema, ElPanelSeDeslizaHastaSuAlturaAunqueSeAbraAMitad) {
    Abrir();
    TFlomce& f = F();
    for (int paso = 1; paso <= 3; ++paso) ClicEn(f.BitFleDe);
    // Step 3 shows the basic-level buttons: one opened, clicked again mid-slide.
    Parpadear(f);
    ClicEn(f.Botones[9]);
    for (int k = 0; k < 5; ++k) f.Deslizador->Tic();
    ASSERT_TRUE(f.Deslizador->Deslizando());
    ClicEn(f.Botones[10]);
    for (int k = 0; k < 100 && f.Deslizador->Deslizando(); ++k) f.Deslizador->Tic();
    EXPECT_EQ(f.PanelEx->height(), f.Deslizador->AltoFinal());
    EXPECT_GE(f.PanelEx->height(), 300);
    // Closing at step 3 reveals the whole diagram; the arrows still act from step 3.
    ClicEn(f.BotCerrar);
    EXPECT_EQ(Filas(f.ListExplica), Mostradas(ExplicaPaso(E(), 59, 3, f.NotaPasoLomce)));
    EXPECT_TRUE(f.Botones[40]->isVisible());
    ClicEn(f.BitFleDe);
    EXPECT_EQ(f.PasoLomce, 4);
}
