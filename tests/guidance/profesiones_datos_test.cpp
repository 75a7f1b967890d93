// The professions questionnaire's logic on small fixtures: the fixed columns of
// its files, the long-phrase steps, the derivation and dealing of the short
// phrases, the ticks of a page, the scoring and the result lists, the studies of
// a profession and the printed report.
#include "comun/carpeta_prueba.h"

#include "core/enlace.h"
#include "core/dibujos_compartidos.h"
#include "guidance/profesiones_datos.h"
#include "platform/mensajes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<QByteArray> Bytes(const QStringList& lineas) {
    std::vector<QByteArray> r;
    for (const QString& l : lineas) r.push_back(l.toLatin1());
    return r;
}

// A profession line of "profesio": two codes, the 40-character name, two phrase fields.
QString LineaProfesion(const QString& c1, const QString& c2, const QString& nombre, const QString& frases) {
    return c1.leftJustified(4) + QLatin1Char(' ') + c2.leftJustified(4) + QLatin1Char(' ') + nombre.leftJustified(40) +
           frases;
}
QString LineaCorta(const QString& a, const QString& b, const QString& texto) {
    return a.leftJustified(4) + QLatin1Char(' ') + b.leftJustified(4) + QLatin1Char(' ') + texto;
}
QString LineaLarga(const QString& texto, const QStringList& codigos) {
    return texto.leftJustified(115) + codigos.join(QLatin1Char(' '));
}

class Profesiones : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::instalarMensajes(&mensajes);
        anterior_ = Enlace::hayActual() ? &Enlace::actual() : nullptr;
        e = std::make_unique<Enlace>();
        Enlace::establecer(e.get());
        e->Inicializar(c.programa(), 800);
        ASSERT_FALSE(e->ErrorArranque);
        mensajes.textos.clear();
    }
    void TearDown() override {
        Enlace::establecer(anterior_);
        plataforma::instalarMensajes(nullptr);
    }
    void Actividades(const QStringList& codigos) {
        QStringList l;
        for (const QString& c : codigos) l << c + QStringLiteral(" Actividad ") + c;
        LeerActividades(*e, QStringLiteral("activida"), Bytes(l), d);
    }
    void Cortas(const QStringList& l) { LeerFrasesCortas(*e, QStringLiteral("fracortas"), Bytes(l), d); }
    void Largas(const QStringList& l) { LeerFrasesLargas(*e, QStringLiteral("fralargas"), Bytes(l), d); }
    void Profes(const QStringList& l) { LeerProfesiones(*e, QStringLiteral("profesio"), Bytes(l), d); }
    // m professions of code A001, profession k naming short phrase k.
    void Derivables(int m) {
        QStringList p, s;
        for (int k = 1; k <= m; ++k) {
            p << LineaProfesion(QStringLiteral("A001"), QString(), QStringLiteral("Profesión %1").arg(k),
                                QStringLiteral("%1  0").arg(k, 3));
            s << LineaCorta(QStringLiteral("A001"), QString(), QStringLiteral("Frase %1").arg(k));
        }
        Profes(p);
        Cortas(s.mid(0, std::min(m, kMaxFrasesCortas)));
        Largas({LineaLarga(QStringLiteral("Investigar"), {QStringLiteral("A001")})});
    }

    CarpetaPrueba c;
    plataforma::MensajesGrabados mensajes;
    std::unique_ptr<Enlace> e;
    DatosProfesiones d;

private:
    Enlace* anterior_ = nullptr;
};

}  // namespace

TEST_F(Profesiones, LasColumnasFijasDeCadaFichero) {
    Cortas({LineaCorta("A001", "", "Me gusta investigar"), LineaCorta("A002", "A001", QString::fromUtf8("Enseñar"))});
    ASSERT_EQ(d.NumFrasesCortas, 2);
    EXPECT_EQ(d.FrasesCortas[1].CodigoA, QStringLiteral("A001"));
    EXPECT_EQ(d.FrasesCortas[1].CodigoB, QStringLiteral("    "));
    EXPECT_EQ(d.FrasesCortas[1].Texto, QStringLiteral("Me gusta investigar"));
    EXPECT_EQ(d.FrasesCortas[2].CodigoB, QStringLiteral("A001"));
    EXPECT_EQ(d.FrasesCortas[2].Texto, QString::fromUtf8("Enseñar"));

    Largas({LineaLarga("Frase larga", {"A001", "    ", "A003", "A004"}), QStringLiteral("Sin códigos")});
    ASSERT_EQ(d.NumFrasesLargas, 2);
    EXPECT_EQ(d.FrasesLargas[1].Texto, QStringLiteral("Frase larga"));
    EXPECT_EQ(d.FrasesLargas[1].Codigo(0), QStringLiteral("A001"));
    EXPECT_EQ(d.FrasesLargas[1].Codigo(1), QStringLiteral("    "));
    EXPECT_EQ(d.FrasesLargas[1].Codigo(3), QStringLiteral("A004"));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.FrasesLargas[2].Codigo(k), QStringLiteral("    ")) << k;

    // The phrase numbers of columns 51-56: blank, not a number or negative read as 0.
    Profes({LineaProfesion("A001", "", "Historiador", " 12  3"), LineaProfesion("A002", "A001", "Profesor", "      "),
            LineaProfesion("A003", "", "Guía", " x1 -4"), LineaProfesion("A004", "", "Corta", QString())});
    ASSERT_EQ(d.NumProfesiones, 4);
    EXPECT_EQ(d.Profesiones[1].Frase1, 12);
    EXPECT_EQ(d.Profesiones[1].Frase2, 3);
    EXPECT_EQ(d.Profesiones[1].Nombre, QStringLiteral("Historiador"));
    EXPECT_EQ(d.Profesiones[2].Codigo2, QStringLiteral("A001"));
    EXPECT_EQ(d.Profesiones[2].Frase1, 0);
    EXPECT_EQ(d.Profesiones[3].Frase1, 0);
    EXPECT_EQ(d.Profesiones[3].Frase2, 0);
    EXPECT_EQ(d.Profesiones[4].Frase1, 0);
    EXPECT_TRUE(mensajes.textos.isEmpty());
    EXPECT_FALSE(e->ErrorArranque);
}

TEST_F(Profesiones, UnFicheroDemasiadoLargoEsUnErrorYNoSeEscribeMasAllaDeLaCapacidad) {
    QStringList largas, profes;
    for (int i = 1; i <= 25; ++i) largas << LineaLarga(QStringLiteral("Frase %1").arg(i), {"A001"});
    for (int i = 1; i <= 260; ++i) profes << LineaProfesion("A001", "", QStringLiteral("P%1").arg(i), "  1  0");
    Largas(largas);
    Profes(profes);
    EXPECT_EQ(d.NumFrasesLargas, kMaxFrasesLargas);
    EXPECT_EQ(d.NumProfesiones, kMaxProfesionesProfe);
    EXPECT_EQ(d.Profesiones[250].Nombre, QStringLiteral("P250"));
    EXPECT_TRUE(e->ErrorArranque);
    ASSERT_EQ(mensajes.textos.size(), 2);
    EXPECT_TRUE(mensajes.textos[0].contains(QStringLiteral("fralargas"))) << mensajes.textos[0].toStdString();
    EXPECT_TRUE(mensajes.textos[1].contains(QStringLiteral("251"))) << mensajes.textos[1].toStdString();
}

TEST_F(Profesiones, UnFicheroQueFaltaSeDiceConSuRuta) {
    c.quitar(c.enIdioma(QStringLiteral("fracortas")));
    CargarDatosProfesiones(*e, d);
    EXPECT_TRUE(e->ErrorArranque);
    ASSERT_FALSE(mensajes.textos.isEmpty());
    EXPECT_EQ(mensajes.textos[0], c.mensajeFalta(c.enIdioma(QStringLiteral("fracortas"))));
    // The other files are still read.
    EXPECT_GE(d.NumFrasesLargas, 1);
    EXPECT_GE(d.NumProfesiones, 1);
}

TEST_F(Profesiones, LosPasosDeLasFrasesLargas) {
    struct Caso {
        int i;
        bool si;
        int kept;
        VistaFrase vista;
        int fila, marcar, titulo;
        QList<int> cuerpo;
        bool conNo;
    };
    const Caso casos[] = {
        {-1, true, 0, VistaFrase::Introduccion, -1, -1, 631, {632, 635, 633}, false},
        {0, true, 0, VistaFrase::Frase, 0, -1, 626, {}, true},   // the yes that starts keeps nothing
        {1, true, 1, VistaFrase::Frase, 1, 0, 626, {}, true},
        {2, false, 1, VistaFrase::Frase, 2, -1, 626, {}, true},  // a no keeps nothing
        {3, true, 3, VistaFrase::Resumen, -1, 2, 639, {637, 636}, false},
        {3, false, 4, VistaFrase::Resumen, -1, -1, 639, {634, 635, 636}, false},
        {4, true, 2, VistaFrase::Cerrada, -1, -1, 0, {}, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.i);
        const PasoDeFrase p = PasoFrase(k.i, 3, k.si, k.kept);
        EXPECT_EQ(p.vista, k.vista);
        EXPECT_EQ(p.fila, k.fila);
        EXPECT_EQ(p.marcar, k.marcar);
        EXPECT_EQ(p.titulo, k.titulo);
        EXPECT_EQ(p.cuerpo, k.cuerpo);
        EXPECT_EQ(p.conNo, k.conNo);
    }
}

TEST_F(Profesiones, LasFrasesDerivadasSeRepartenEnPaginas) {
    struct Caso {
        int m, paginas, porPagina;
        std::vector<int> pagina1, pagina2, ultima;
        bool recortada;
    };
    const Caso casos[] = {
        {9, 3, 4, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, false},
        {20, 4, 5, {1, 5, 9, 13, 17}, {2, 6, 10, 14, 18}, {4, 8, 12, 16, 20}, false},
        {4, 1, 4, {1, 2, 3, 4}, {}, {1, 2, 3, 4}, false},
        {44, 4, 11, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41}, {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42},
         {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}, false},
        // More than the four pages hold: cut at eleven a page, nothing written past it.
        {60, 4, 11, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41}, {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42},
         {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.m);
        d = DatosProfesiones{};
        Derivables(k.m);
        const Paginacion p = PrepararFrasesCortas(d, {0});
        EXPECT_EQ(static_cast<int>(p.derivadas.size()), k.m);
        EXPECT_EQ(p.numPaginas, k.paginas);
        EXPECT_EQ(p.frasesPorPagina, k.porPagina);
        EXPECT_EQ(p.Frases(1), k.pagina1);
        EXPECT_EQ(p.Frases(2), k.pagina2);
        EXPECT_EQ(p.Frases(k.paginas), k.ultima);
        EXPECT_EQ(p.recortada, k.recortada);
        EXPECT_TRUE(p.Frases(5).empty());
    }
}

TEST_F(Profesiones, SinFrasesDerivadasNoHayPaginas) {
    Derivables(5);
    // A kept phrase whose code no profession has, and no phrase kept at all.
    Largas({LineaLarga("Otra cosa", {"Z999"})});
    for (const QList<int>& filas : {QList<int>{0}, QList<int>{}, QList<int>{7}}) {
        const Paginacion p = PrepararFrasesCortas(d, filas);
        EXPECT_TRUE(p.derivadas.empty());
        EXPECT_EQ(p.numPaginas, 0);
        EXPECT_TRUE(p.Frases(1).empty());
    }
}

TEST_F(Profesiones, CodigosYFrasesRepetidosCuentanUnaVezEnElOrdenDeLasCuatroPasadas) {
    Actividades({"A001", "A002", "A003"});
    Largas({LineaLarga("Uno", {"A002", "A001", "A002"}), LineaLarga("Dos", {"A001", "A003"})});
    Profes({LineaProfesion("A001", "A002", "P1", "  5  6"), LineaProfesion("A002", "", "P2", "  7  5"),
            LineaProfesion("A003", "A001", "P3", "  8  9"), LineaProfesion("Z999", "A003", "P4", " 10  0")});
    const Paginacion p = PrepararFrasesCortas(d, {0, 1});
    EXPECT_EQ(p.codigos, (QStringList{"A002", "A001", "A003"}));
    // Pass 1 (first code, phrase 1): P1 5, P2 7, P3 8; pass 2 (first code, phrase
    // 2): P1 6, P3 9 (P2's 5 is there); passes 3 and 4 (second code): P4 10.
    EXPECT_EQ(p.derivadas, (std::vector<int>{5, 7, 8, 6, 9, 10}));
}

TEST_F(Profesiones, UnaPaginaGuardaComoMuchoDosMarcas) {
    struct Caso {
        QList<int> antes;
        int fila;
        bool favorita;
        QList<int> despues;
    };
    const Caso casos[] = {
        {{}, 2, false, {2}},
        {{2}, 0, false, {0, 2}},
        {{0, 2}, 3, false, {2, 3}},   // the third tick unticks the topmost
        {{2, 3}, 0, false, {2, 3}},   // even when the new one is the topmost
        {{0, 2}, 2, false, {0}},      // a second click unticks
        {{0, 2}, 1, true, {1}},       // the favourite: the clicked row alone
    };
    for (const Caso& k : casos) EXPECT_EQ(MarcarFila(k.antes, k.fila, k.favorita), k.despues) << k.fila;
}

TEST_F(Profesiones, LaListaDeRevisionVaPorPaginasYMarcas) {
    Derivables(9);
    const Paginacion p = PrepararFrasesCortas(d, {0});
    QList<int> marcas[kMaxPaginasFrases + 1];
    marcas[1] = {2, 0};
    marcas[3] = {1};
    marcas[4] = {0};  // a page that does not exist
    EXPECT_EQ(FrasesRevision(p, marcas), (std::vector<int>{1, 7, 6}));
}

TEST_F(Profesiones, LaPuntuacionConYSinFavorita) {
    Actividades({"A001", "A002", "A003", "A004"});
    Cortas({LineaCorta("A001", "", "uno"), LineaCorta("A002", "A001", "dos"), LineaCorta("A003", "A002", "tres"),
            LineaCorta("A001", "A003", "cuatro")});
    struct Caso {
        std::vector<int> revision;
        int favorita;
        std::vector<std::pair<int, double>> ranking;
    };
    const Caso casos[] = {
        // Without a favourite: 1.0 for the first code, 0.5 for the second.
        {{1, 2, 3}, -1, {{1, 1.5}, {2, 1.5}, {3, 1.0}}},
        // The favourite adds 1.5 and 0.75: 2.5 and 1.25; equal scores keep activity order.
        {{1, 2}, 1, {{2, 2.5}, {1, 2.25}}},
        // Favourite and another phrase with the same first code: 3.5.
        {{1, 4}, 1, {{1, 3.5}, {3, 1.25}}},
        {{}, -1, {}},
    };
    for (const Caso& k : casos) {
        const std::vector<Puntuacion> r = PuntuarActividades(d, k.revision, k.favorita);
        ASSERT_EQ(r.size(), k.ranking.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].actividad, k.ranking[i].first) << i;
            EXPECT_DOUBLE_EQ(r[i].puntos, k.ranking[i].second) << i;
        }
    }
}

TEST_F(Profesiones, LasListasDeResultadosEmpiezanDeCero) {
    Actividades({"A001", "A002", "A003"});
    Cortas({LineaCorta("A001", "", "uno"), LineaCorta("A002", "", "dos"), LineaCorta("A003", "", "tres")});
    Profes({LineaProfesion("A001", "", "Historiador", "  1  0"), LineaProfesion("A002", "", "Profesor", "  2  1"),
            LineaProfesion("A001", "A003", "Historiador", "  1  0"), LineaProfesion("A003", "", "Guía", "  3  0")});
    const ResultadoProfesiones r = CalcularResultados(*e, d, {1, 2, 3}, 0);
    // Three scored; only two ranks are listed.
    EXPECT_EQ(r.ranking.size(), 3u);
    EXPECT_EQ(r.actividades,
              (QStringList{QStringLiteral("         T625"), "1. Actividad A001", "2. Actividad A002"}));
    EXPECT_EQ(r.actividadFila, (std::vector<int>{0, 1, 2}));
    // The favourite's professions, a name met twice listed once.
    EXPECT_TRUE(r.conProfesiones);
    EXPECT_EQ(r.profesiones, (QStringList{QString(), "- Historiador", "- Profesor"}));
    EXPECT_EQ(r.profesionFila, (std::vector<int>{0, 1, 2}));

    // A later pupil without a favourite sees no professions of the one before.
    const ResultadoProfesiones otro = CalcularResultados(*e, d, {3}, -1);
    EXPECT_FALSE(otro.conProfesiones);
    EXPECT_TRUE(otro.profesiones.isEmpty());
    EXPECT_EQ(otro.actividades, (QStringList{QStringLiteral("         T625"), "1. Actividad A003"}));
    // A favourite no profession names.
    Cortas({LineaCorta("A001", "", "uno"), LineaCorta("A002", "", "dos"), LineaCorta("A003", "", "tres"),
            LineaCorta("A003", "", "cuatro")});
    EXPECT_FALSE(CalcularResultados(*e, d, {4}, 0).conProfesiones);
}

TEST_F(Profesiones, LosEstudiosDeUnaProfesion) {
    Profes({LineaProfesion("A001", "", "P1", "  0  0")});
    QStringList p;
    for (int k = 1; k <= 53; ++k) p << LineaProfesion("A001", "", QStringLiteral("P%1").arg(k), "  0  0");
    Profes(p);
    e->TablaCarreran.poner(1, QStringLiteral("Grado en Historia"));
    e->TablaCarreran.poner(2, QStringLiteral("Grado en Química"));
    e->NumCarreran = 2;
    e->DatGrados[1][5] = 1;
    e->DatGrados[1][7] = 1;  // named twice: listed twice
    e->DatGrados[2][6] = 1;
    e->DatGrados[2][8] = 999;  // outside 1..250: nothing
    e->TablaFP.poner(1, QStringLiteral("Desarrollo de aplicaciones web"));
    e->NumFP = 1;
    e->DatFPS[1][20] = 52;
    e->TablaFP2.poner(1, QStringLiteral("Sistemas microinformáticos y redes"));
    e->NumFP2 = 1;
    e->DatFPM[1][2] = 1;
    e->TablaOtros.poner(5, QStringLiteral(" - Policía Nacional"));
    e->TablaOtros.poner(8, QStringLiteral(" - Policía Local"));
    IndiceEstudiosProfesion(*e, d);

    EXPECT_EQ(EstudiosDeProfesion(*e, d, 1),
              (QStringList{"      T627:", "Grado en Historia", "Grado en Historia", "Grado en Química", "      T113:",
                           QString::fromUtf8("Sistemas microinformáticos y redes")}));
    EXPECT_EQ(EstudiosDeProfesion(*e, d, 52),
              (QStringList{"      T47:", "Desarrollo de aplicaciones web", "      T628:", "T609"}));
    EXPECT_EQ(EstudiosDeProfesion(*e, d, 53), (QStringList{"      T628:", "T610"}));
    EXPECT_EQ(EstudiosDeProfesion(*e, d, 35),
              (QStringList{"      T628:", QString::fromUtf8(" - Policía Nacional"), QString::fromUtf8(" - Policía Local")}));
    EXPECT_TRUE(EstudiosDeProfesion(*e, d, 2).isEmpty());
    EXPECT_TRUE(EstudiosDeProfesion(*e, d, 0).isEmpty());
    EXPECT_TRUE(EstudiosDeProfesion(*e, d, 300).isEmpty());
}

TEST_F(Profesiones, LasListasDeEstudiosTienenSuTope) {
    Profes({LineaProfesion("A001", "", "P1", "  0  0")});
    // 60 degrees name the profession: the list keeps 50, the view 30 lines.
    e->NumCarreran = 60;
    for (int g = 1; g <= 60; ++g) {
        e->TablaCarreran.poner(g, QStringLiteral("Grado %1").arg(g));
        e->DatGrados[g][5] = 1;
    }
    IndiceEstudiosProfesion(*e, d);
    EXPECT_EQ(d.Estudios[1].Carreras.size(), static_cast<std::size_t>(kMaxEstudiosLista));
    const QStringList l = EstudiosDeProfesion(*e, d, 1);
    EXPECT_EQ(l.size(), kMaxLineasEstudios);
    EXPECT_EQ(l.last(), QStringLiteral("Grado 29"));
}

TEST_F(Profesiones, LasProfesionesDeUnaActividad) {
    Actividades({"A001", "A002"});
    Profes({LineaProfesion("A001", "", "Historiador", "  0  0"), LineaProfesion("A002", "A001", "Profesor", "  0  0"),
            LineaProfesion("A002", "", "Guía", "  0  0"), LineaProfesion("A001", "", "Historiador", "  0  0")});
    EXPECT_EQ(ProfesionesDeActividad(*e, d, 1, 1),
              (QStringList{"     T624 1.", "- Historiador", "- Profesor", "- Historiador"}));
    EXPECT_EQ(ProfesionesDeActividad(*e, d, 2, 2), (QStringList{"     T624 2.", "- Profesor", QString::fromUtf8("- Guía")}));
    EXPECT_EQ(ProfesionesDeActividad(*e, d, 0, 2), QStringList{"     T624 2."});
}

TEST_F(Profesiones, ElInformeImpresoYSusNegritas) {
    Actividades({"A001", "A002"});
    Cortas({LineaCorta("A001", "A002", "uno")});
    Profes({LineaProfesion("A001", "", "Historiador", "  1  0"), LineaProfesion("A002", "", "Profesor", "  0  0")});
    e->TablaCarreran.poner(1, QStringLiteral("Grado en Historia"));
    e->NumCarreran = 1;
    e->DatGrados[1][5] = 1;
    IndiceEstudiosProfesion(*e, d);
    const ResultadoProfesiones r = CalcularResultados(*e, d, {1}, 0);
    const InformeProfesiones inf = LineasInformeProfesiones(*e, d, r, "Resultados", "Profesiones", "Estudios");
    EXPECT_EQ(inf.lineas, (QStringList{"Resultados", "", "T124", "Profesiones", "      - Estudios", "- Historiador",
                                       "          T627:", "    - Grado en Historia", "", "T642", "         T625",
                                       "1. Actividad A001", "2. Actividad A002", "", "     T624 1.:",
                                       " - Historiador"}));
    EXPECT_EQ(inf.negritas, (QList<int>{1, 4, 6, 10}));
}

// Every long phrase shows a picture of its own on a coloured background, never the
// grey placeholder of the places nobody uses.
TEST(IconosDeFrases, CadaFraseLargaTieneUnDibujo) {
    const QList<QImage> iconos = dibujos::IconosFamilias();
    for (int fila = 0; fila < 20; ++fila) {
        SCOPED_TRACE(::testing::Message() << "row " << fila << ", icon " << IconoFrase(fila));
        ASSERT_GE(IconoFrase(fila), 0);
        ASSERT_LT(IconoFrase(fila), iconos.size());
        const QImage& im = iconos[IconoFrase(fila)];
        const QColor fondo = im.pixelColor(1, 15);
        EXPECT_GE(fondo.hsvSaturation(), 60) << fondo.name().toStdString();
        int blanco = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) blanco += im.pixelColor(x, y).lightness() > 230 ? 1 : 0;
        EXPECT_GE(blanco, 40) << "too little drawn on it";
    }
    // The fifteen phrases of the table each have a different picture.
    for (int a = 0; a < 15; ++a)
        for (int b = a + 1; b < 15; ++b) EXPECT_NE(iconos[IconoFrase(a)], iconos[IconoFrase(b)]) << a << " " << b;
}
