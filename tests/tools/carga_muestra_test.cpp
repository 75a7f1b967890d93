// Loads the generated sample folder through the program's own loaders, exactly as
// the start-up and the windows' creation do, and checks that it loads without a
// single message and that its files agree with each other.
#include "core/enlace.h"
#include "degrees/grados_datos.h"
#include "degrees/navegador_datos.h"
#include "guidance/cuestionario_datos.h"
#include "guidance/formconsejo_datos.h"
#include "guidance/itinerarios_datos.h"
#include "platform/mensajes.h"
#include "vocational/catU_datos.h"
#include "vocational/certifiU_datos.h"
#include "vocational/inipro_datos.h"
#include "vocational/superior_datos.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

namespace {

class MuestraCargada : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        e = new Enlace;
        plataforma::instalarMensajes(&mensajes);
        // The executable's folder is the one that holds varmeta24_25/.
        const QString programa = QFileInfo(QStringLiteral(VARMETA_MUESTRA)).absolutePath();
        e->Inicializar(programa, 1080);
        CargarDatosGrados(*e);
        CargarDatosSuperior(*e);
        CargarDatosConsejo(*e);
        CargarDatosItinerarios(*e);
        CargarDatosIniPro(*e);
        CargarDatosCertifica(*e);
        CargarDatosCatalogo(*e);
        plataforma::instalarMensajes(nullptr);
    }
    static void TearDownTestSuite() {
        delete e;
        e = nullptr;
    }

    // Title lines of a list: lines that are not "-" headings.
    static std::set<int> Titulos(const TablaLineas& t, int n) {
        std::set<int> r;
        for (int i = 1; i <= n; ++i)
            if (!t[i].startsWith(QLatin1Char('-'))) r.insert(i);
        return r;
    }

    static Enlace* e;
    static plataforma::MensajesGrabados mensajes;
};

Enlace* MuestraCargada::e = nullptr;
plataforma::MensajesGrabados MuestraCargada::mensajes;

TEST_F(MuestraCargada, LoadsWithoutAnyMessage) {
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(e->ErrorArranque);
    EXPECT_FALSE(e->NombreCentro.isEmpty());
    EXPECT_EQ(e->CarpetaIdioma, QStringLiteral("cas/"));
}

TEST_F(MuestraCargada, EveryUsedInterfaceTextHasContent) {
    for (int n = 2; n <= 749; ++n) {
        if (!TextoUsado(n)) continue;
        EXPECT_FALSE(e->Texto(n).trimmed().isEmpty()) << "interface text " << n;
        // A text that had to be cut would lose words on screen.
        EXPECT_EQ(e->Texto(n), e->TablaTextos[n]) << "interface text " << n << " is longer than "
                                                   << CapacidadTexto(n) << " bytes";
    }
}

TEST_F(MuestraCargada, InformativeLinesCarryTheirKey) {
    ASSERT_GT(e->NumInforma, 54);
    for (int i = 1; i <= e->NumInforma; ++i) {
        int clave = 0;
        bool ok = false;
        clave = e->TablaInforma[i].left(2).trimmed().toInt(&ok);
        EXPECT_TRUE(ok) << "informa_l line " << i;
        EXPECT_GE(clave, 0);
    }
    ASSERT_GT(e->NumMaterias, 0);
    for (int i = 1; i <= e->NumMaterias; ++i) {
        bool ok = false;
        e->TablaMaterias[i].left(2).trimmed().toInt(&ok);
        EXPECT_TRUE(ok) << "materias_l line " << i;
    }
}

TEST_F(MuestraCargada, DegreeRecordsAgreeWithTheLists) {
    ASSERT_GE(e->NumCarreran, 16);
    std::set<int> codigos;
    for (int d = 1; d <= e->NumCarreran; ++d) {
        const auto& r = e->DatGrados[d];
        EXPECT_GE(r[1], 1) << "degree " << d;
        EXPECT_LE(r[1], 5) << "degree " << d;
        EXPECT_GE(r[2], 0) << "degree " << d;
        EXPECT_LE(r[2], e->NumCarreranb) << "degree " << d;
        for (int c : {3, 4}) {
            EXPECT_GE(r[c], 1) << "degree " << d;
            EXPECT_LE(r[c], 12) << "degree " << d;
        }
        EXPECT_GE(r[9], 1) << "degree " << d;
        EXPECT_LE(r[9], 26) << "degree " << d;
        EXPECT_GE(r[10], 1) << "degree " << d;
        EXPECT_LE(r[10], 999) << "degree " << d;
        EXPECT_TRUE(codigos.insert(r[10]).second) << "degree code " << r[10] << " used twice";
        EXPECT_EQ(e->BuscarCodigoGrado(r[10]), d);
        for (int c = 11; c <= 14; ++c)
            EXPECT_TRUE(r[c] <= 0 || (r[c] >= 1 && r[c] <= 30) || r[c] == 50) << "degree " << d << " col " << c;
    }
}

TEST_F(MuestraCargada, PlacesMarksAndVariantsOfEachDegreeAgree) {
    for (int d = 1; d <= e->NumCarreran; ++d) {
        const int n = e->LugaresCarrera[d][0];
        EXPECT_EQ(e->NotasCarrera[d][0], n) << "degree " << d;
        EXPECT_EQ(e->DatCarn3[d][0], n) << "degree " << d;
        for (int m = 1; m <= n; ++m) {
            const int lugar = e->LugaresCarrera[d][m];
            EXPECT_GE(lugar, 1) << "degree " << d;
            EXPECT_LE(lugar, e->NumLugar) << "degree " << d;
            EXPECT_GE(e->NumerosLugar[lugar], 1) << "place " << lugar << " has no region";
            const int nota = e->NotasCarrera[d][m];
            EXPECT_TRUE(nota == 10 || (nota >= 50 && nota <= 140)) << "degree " << d << " mark " << nota;
            EXPECT_LE(e->DatCarn3[d][m], e->NumCarrenue) << "degree " << d;
        }
    }
}

TEST_F(MuestraCargada, DoubleDegreeGroupsFollowThePlaces) {
    ASSERT_GT(e->NumDobles, 0);
    int miembros = 0;
    for (int g = 1; g <= e->NumDobles; ++g) {
        ASSERT_LE(g, e->NumLugar);
        EXPECT_EQ(e->Dobles.Region[g], e->NumerosLugar[g]) << "group " << g;
        for (int j = 1; j <= e->Dobles.Primero[g][0]; ++j) {
            ++miembros;
            EXPECT_GT(e->Dobles.Primero[g][j], 0) << "group " << g << " member " << j;
            EXPECT_GT(e->Dobles.Segundo[g][j], 0) << "group " << g << " member " << j;
        }
    }
    EXPECT_GT(miembros, 0);
}

TEST_F(MuestraCargada, TitlesByLocalityAreTitleLinesOfTheirLevel) {
    struct Nivel {
        const char* nombre;
        const LugaresNivel* m;
        std::set<int> titulos;
    };
    const Nivel niveles[] = {{"datluggsphp", &e->DatLugGS, Titulos(e->TablaFP, e->NumFP)},
                             {"datluggmphp", &e->DatLugGM, Titulos(e->TablaFP2, e->NumFP2)},
                             {"datlugbasphp", &e->DatLugBA, Titulos(e->TablaFPBA, e->NumFPBA)}};
    const int tam[4] = {e->NumLu1, e->NumLu2, e->NumLu3, e->NumLu4};
    for (const auto& n : niveles) {
        int total = 0;
        for (int k = 1; k <= 4; ++k)
            for (int i = 1; i <= tam[k - 1]; ++i)
                for (int j = 1; j <= (*n.m)[k][i][0]; ++j) {
                    ++total;
                    EXPECT_TRUE(n.titulos.count((*n.m)[k][i][j])) << n.nombre << " block " << k << " line " << i;
                }
        EXPECT_GT(total, 0) << n.nombre;
    }
}

TEST_F(MuestraCargada, TitleRecordsFollowTheTitleLists) {
    for (int r = 1; r <= e->NumFP; ++r) {
        const bool cabecera = e->TablaFP[r].startsWith(QLatin1Char('-'));
        for (int c = 1; c <= 24; ++c)
            if (cabecera) EXPECT_EQ(e->DatFPS[r][c], 0) << "fp heading line " << r;
        EXPECT_LE(e->DatFPS[r][24], 26);
        for (int c = 5; c <= 17; ++c) EXPECT_LE(e->DatFPS[r][c], e->NumReqFP) << "fp line " << r;
    }
    for (int r = 1; r <= e->NumFP2; ++r)
        if (e->TablaFP2[r].startsWith(QLatin1Char('-')))
            for (int c = 1; c <= 7; ++c) EXPECT_EQ(e->DatFPM[r][c], 0) << "fp2 heading line " << r;
    // Family headings are found and the basic level has one per professional family.
    EXPECT_GE(e->NumFamiliasFP, 3);
    EXPECT_GE(e->NumFamiliasFP2, 3);
    int cabecerasBA = 0;
    for (int i = 1; i <= e->NumFPBA; ++i) cabecerasBA += e->TablaFPBA[i].startsWith(QLatin1Char('-'));
    EXPECT_EQ(cabecerasBA, 26);
}

TEST_F(MuestraCargada, QuestionnaireAreasNameExistingItems) {
    struct Area {
        const char* nombre;
        const MatrizCuestionario* m;
        int items;
        int filas;
    };
    const Area areas[] = {{"cuestioeso", &e->CuestioEso, e->NumCuestion, 20},
                          {"cuestiocua", &e->CuestioCua, e->NumCualidad, 12},
                          {"cuestioint", &e->CuestioInt, e->NumInteres, 12}};
    for (const auto& a : areas) {
        for (int m = 1; m <= a.filas; ++m) {
            const int n = (*a.m)[m][0];
            EXPECT_GE(n, 1) << a.nombre << " row " << m;
            for (int k = 1; k <= n; ++k) {
                EXPECT_GE((*a.m)[m][k], 1) << a.nombre << " row " << m;
                EXPECT_LE((*a.m)[m][k], a.items) << a.nombre << " row " << m;
            }
        }
    }
}

TEST_F(MuestraCargada, MapsStarsAndDistricts) {
    EXPECT_EQ(e->BitmapMapa.size(), QSize(281, 196));
    EXPECT_EQ(e->BitmapMapaC.size(), QSize(281, 220));
    EXPECT_EQ(e->BitmapMapaM.size(), QSize(281, 220));
    for (int r = 1; r <= 19; ++r)
        EXPECT_EQ(e->MapaPuntosA[e->EstrellaX[r]][e->EstrellaY[r]], r) << "star of region " << r;
    EXPECT_GE(e->NumComarcas, 41);
    EXPECT_GE(e->NumZonas, 28);
    for (int z = 1; z <= 28; ++z) EXPECT_GE(e->MiembrosZona[z][0], 1) << "zone " << z;
    EXPECT_EQ(e->NumComunida > 19, true);
    EXPECT_EQ(e->NumComuint, 19);
}

// By itinerary, itinerary 12's degrees are children of 11's node (12 has none of
// its own): no degree may then stand twice under one node.
TEST_F(MuestraCargada, TheTreeByItineraryListsEachDegreeOnceUnderItsNode) {
    const std::vector<NodoArbol> arbol = ArbolPorItinerario(*e);
    ASSERT_FALSE(arbol.empty());
    QString nodo;
    std::set<int> vistos;
    int nodos = 0;
    for (const NodoArbol& n : arbol) {
        if (n.nivel == 0) {
            nodo = n.texto;
            vistos.clear();
            ++nodos;
            continue;
        }
        EXPECT_TRUE(vistos.insert(n.item).second)
            << e->TablaCarreran[n.item].trimmed().toStdString() << " twice under " << nodo.toStdString();
    }
    EXPECT_EQ(nodos, 11);
}

// The advice window lists an itinerary's higher-level titles after its degrees,
// 11 and 12 included: health lists the health titles, the sciences list the
// laboratory titles after their four extra texts. The itineraries panel lists
// degrees only for those two, and 13's panel lists titles only.
TEST_F(MuestraCargada, EachScienceItineraryShowsItsOwnCareersInTheAdviceAndItinerariesLists) {
    const auto tiene = [](const QStringList& l, const char* texto) {
        for (const QString& s : l)
            if (s.contains(QString::fromUtf8(texto))) return true;
        return false;
    };
    const QStringList salud = CarrerasDeItinerario(*e, 12);
    EXPECT_TRUE(tiene(salud, "Medicina"));
    EXPECT_TRUE(tiene(salud, "Higiene Bucodental"));
    EXPECT_TRUE(tiene(salud, "Laboratorio Clínico"));
    EXPECT_FALSE(tiene(salud, "Automoción"));
    const QStringList ciencias = CarrerasDeItinerario(*e, 11);
    EXPECT_TRUE(tiene(ciencias, "Física"));
    EXPECT_TRUE(tiene(ciencias, "Química Industrial"));
    EXPECT_FALSE(tiene(ciencias, "Higiene Bucodental"));

    const QStringList panelSalud = LineasTitulos(*e, 12);
    EXPECT_TRUE(tiene(panelSalud, "Enfermería"));
    EXPECT_FALSE(tiene(panelSalud, "Higiene Bucodental"));
    const QStringList panelTecnico = LineasTitulos(*e, 13);
    EXPECT_TRUE(tiene(panelTecnico, "Automoción"));
    EXPECT_TRUE(tiene(panelTecnico, "Laboratorio de Análisis"));
}

}  // namespace
