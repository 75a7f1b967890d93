// Times the full load of a data folder: the shared-data initialisation and every
// loader that the windows run while they are created, first on the sample folder
// beside the program, then on a generated folder with every table at its capacity.
//
//   build/bench_carga [carpeta-del-programa] [repeticiones]
//
// The program's folder is the one that holds varmeta24_25/ (default: this
// program's own folder). Prints the median and the best time of each load.
#include "core/enlace.h"
#include "degrees/busqueda_datos.h"
#include "degrees/ficha_datos.h"
#include "degrees/grados_datos.h"
#include "degrees/pasarelaFP_datos.h"
#include "degrees/universidades_datos.h"
#include "guidance/formconsejo_datos.h"
#include "guidance/itinerarios_datos.h"
#include "platform/mensajes.h"
#include "platform/pagina.h"
#include "platform/pagina_qt.h"
#include "vocational/catU_datos.h"
#include "vocational/certifiU_datos.h"
#include "vocational/informes_fp_datos.h"
#include "vocational/inipro_datos.h"
#include "vocational/lugares_datos.h"
#include "vocational/nivelfp_datos.h"
#include "vocational/superior_datos.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void CargarTodo(Enlace& e, const QString& carpeta) {
    e.Inicializar(carpeta, 1080);
    CargarDatosGrados(e);
    CargarDatosSuperior(e);
    CargarDatosConsejo(e);
    CargarDatosItinerarios(e);
    CargarDatosIniPro(e);
    CargarDatosCertifica(e);
    CargarDatosCatalogo(e);
}

struct Medida {
    double mediana = 0, mejor = 0;
    int mensajes = 0;
    QString primerMensaje;
};

Medida Medir(const QString& carpeta, int veces) {
    std::vector<double> ms;
    Medida r;
    for (int i = 0; i < veces; ++i) {
        plataforma::MensajesGrabados grabados;
        plataforma::instalarMensajes(&grabados);
        auto e = std::make_unique<Enlace>();
        QElapsedTimer t;
        t.start();
        CargarTodo(*e, carpeta);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        r.mensajes = static_cast<int>(grabados.textos.size());
        if (!grabados.textos.isEmpty()) r.primerMensaje = grabados.textos.mid(0, qEnvironmentVariableIsSet("BENCH_TODOS") ? 200 : 1).join(QStringLiteral("\n    "));
        plataforma::instalarMensajes(nullptr);
    }
    std::sort(ms.begin(), ms.end());
    r.mediana = ms[ms.size() / 2];
    r.mejor = ms.front();
    return r;
}

// The degree views built from a loaded folder, one timing per view: the
// where-to-study grid of every degree and the table of every place.
struct MedidaVistas {
    double medianaDonde = 0, maximoDonde = 0, medianaTabla = 0, maximoTabla = 0;
    int vistasDonde = 0, vistasTabla = 0;
    long filas = 0;  // rows built, so the work cannot be optimised away
};

MedidaVistas MedirVistas(const QString& carpeta) {
    plataforma::MensajesGrabados grabados;
    plataforma::instalarMensajes(&grabados);
    auto e = std::make_unique<Enlace>();
    CargarTodo(*e, carpeta);
    plataforma::instalarMensajes(nullptr);
    MedidaVistas r;
    auto resumen = [](std::vector<double>& ms, double& mediana, double& maximo) {
        if (ms.empty()) return;
        std::sort(ms.begin(), ms.end());
        mediana = ms[ms.size() / 2];
        maximo = ms.back();
    };
    std::vector<double> donde, tabla;
    for (int g = 1; g <= e->NumCarreran; ++g) {
        QElapsedTimer t;
        t.start();
        const VistaDonde v = ConstruirDondeEstudiar(*e, g);
        donde.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        r.filas += static_cast<long>(v.filas.size());
    }
    for (int p = 1; p <= e->NumLugar; ++p) {
        QElapsedTimer t;
        t.start();
        const TablaUniversidad u = ConstruirTablaUniversidad(*e, p);
        tabla.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        r.filas += static_cast<long>(u.filas.size());
    }
    r.vistasDonde = static_cast<int>(donde.size());
    r.vistasTabla = static_cast<int>(tabla.size());
    resumen(donde, r.medianaDonde, r.maximoDonde);
    resumen(tabla, r.medianaTabla, r.maximoTabla);
    return r;
}

void MostrarVistas(const MedidaVistas& m) {
    const double limite = 5.0;
    std::printf("%-34s mediana %8.3f ms   máximo %8.3f ms   (%d vistas)%s\n", "dónde estudiar, por grado",
                m.medianaDonde, m.maximoDonde, m.vistasDonde, m.maximoDonde < limite ? "" : "   ¡más de 5 ms!");
    std::printf("%-34s mediana %8.3f ms   máximo %8.3f ms   (%d vistas)%s\n", "tabla de universidad, por lugar",
                m.medianaTabla, m.maximoTabla, m.vistasTabla, m.maximoTabla < limite ? "" : "   ¡más de 5 ms!");
    std::printf("    filas construidas: %ld\n", m.filas);
}

// The title search over a loaded folder: every key of one to three small letters,
// the best of three timings per key.
void MedirBusqueda(const QString& carpeta) {
    plataforma::MensajesGrabados grabados;
    plataforma::instalarMensajes(&grabados);
    auto e = std::make_unique<Enlace>();
    CargarTodo(*e, carpeta);
    plataforma::instalarMensajes(nullptr);
    std::vector<QString> claves;
    for (char a = 'a'; a <= 'z'; ++a) {
        claves.push_back(QString(QLatin1Char(a)));
        for (char b = 'a'; b <= 'z'; ++b) {
            claves.push_back(QString(QLatin1Char(a)) + QLatin1Char(b));
            for (char c = 'a'; c <= 'z'; ++c) claves.push_back(QString(QLatin1Char(a)) + QLatin1Char(b) + QLatin1Char(c));
        }
    }
    std::vector<double> ms;
    long filas = 0;
    // Each key three times, its best time kept: on a loaded machine a single
    // timing mostly measures the scheduler.
    for (const QString& k : claves) {
        double mejor = 1e9;
        for (int vez = 0; vez < 3; ++vez) {
            QElapsedTimer t;
            t.start();
            filas += static_cast<long>(BuscarTitulos(*e, k).filas.size());
            mejor = std::min(mejor, static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        ms.push_back(mejor);
    }
    std::vector<std::size_t> orden(ms.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
    std::sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return ms[a] > ms[b]; });
    std::printf("    las más lentas:");
    for (std::size_t i = 0; i < 3 && i < orden.size(); ++i)
        std::printf(" \"%s\" %.3f ms", qPrintable(claves[orden[i]]), ms[orden[i]]);
    std::printf("\n");
    std::sort(ms.begin(), ms.end());
    const double maximo = ms.back();
    std::printf("%-34s mediana %8.3f ms   máximo %8.3f ms   (%zu claves)%s\n", "búsqueda de títulos",
                ms[ms.size() / 2], maximo, claves.size(), maximo < 5.0 ? "" : "   ¡más de 5 ms!");
    std::printf("    filas construidas: %ld\n", filas);

    // The cut-off list of the three thresholds.
    for (int umbral : {60, 80, 100}) {
        double mejor = 1e9;
        long cortes = 0;
        for (int vez = 0; vez < 3; ++vez) {
            QElapsedTimer t;
            t.start();
            cortes = static_cast<long>(ListarCortes(*e, umbral).size());
            mejor = std::min(mejor, static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        std::printf("%-28s %3d  %8.3f ms   (%ld grados)%s\n", "notas de corte, umbral", umbral, mejor, cortes,
                    mejor < 5.0 ? "" : "   ¡más de 5 ms!");
    }
}

// --- a folder with every table at its capacity ---------------------------------

void Escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) {
        std::fprintf(stderr, "no puedo escribir %s\n", qPrintable(ruta));
        std::exit(2);
    }
}

QByteArray Lineas(int n, const std::function<QByteArray(int)>& linea) {
    QByteArray b;
    b.reserve(n * 64);
    for (int i = 1; i <= n; ++i) b += linea(i) + "\r\n";
    return b;
}

QByteArray Texto(int i, int ancho) {
    // Latin-1 text with accents, as long as the widest line of the format.
    QByteArray t = "L\xEDnea " + QByteArray::number(i) + " de prueba con acentos \xE1\xE9\xED\xF3\xFA\xF1 ";
    while (t.size() < ancho) t += "x";
    return t.left(ancho);
}

QByteArray Enteros(int cuenta, int valor) {
    QByteArray b = QByteArray::number(cuenta);
    for (int k = 0; k < cuenta; ++k) b += ";" + QByteArray::number(valor);
    return b;
}

// A record of n fields, every one the value given (in every column's range).
QByteArray Registro(int campos, int valor) {
    QByteArray b = QByteArray::number(valor);
    for (int k = 1; k < campos; ++k) b += ";" + QByteArray::number(valor);
    return b;
}

void CarpetaLlena(const QString& programa) {
    const QString raiz = programa + "/" + QLatin1String(kNombreCarpetaDatos) + "/";
    const QString lang = raiz + "cas/";
    QDir().mkpath(lang);

    QByteArray clave(kTamRegistro, '\0');
    const QByteArray nombre = "IES de prueba a plena capacidad";
    clave.replace(0, nombre.size(), nombre);
    for (int i = nombre.size(); i < kPosIdioma; ++i) clave[i] = ' ';  // the name runs up to the language byte
    Escribir(raiz + QLatin1String(kNombreRegistroCentro), clave);

    auto bmp = [&](const QString& n, int w, int h) {
        QImage im(w, h, QImage::Format_RGB32);
        im.fill(Qt::white);
        im.save(raiz + n, "BMP");
    };
    bmp("chica.bmp", 100, 120);
    bmp("parte", 225, 305);
    bmp("heli.bmp", 80, 40);
    bmp("mapa", 281, 196);
    bmp("mapac", 281, 220);
    bmp("mapam", 281, 220);
    bmp("rotulon.bmp", 150, 100);
    QByteArray puntos(281 * 636 * 4, '\0');
    for (int i = 0; i < 281 * 636; ++i) puntos[i * 4] = static_cast<char>(i % 20);
    Escribir(raiz + "puntos3", puntos);

    auto texto = [&](const QString& n, int lineas, int ancho) {
        Escribir(n, Lineas(lineas, [ancho](int i) { return Texto(i, ancho); }));
    };
    texto(lang + "textos", 1100, 75);
    for (const char* n : {"informa_l", "materias_l"})
        Escribir(lang + n, Lineas(600, [](int i) { return QByteArray(i % 2 ? " 5" : "13") + Texto(i, 58); }));
    texto(lang + "carreran", 350, 60);
    texto(lang + "carrenue", 350, 60);
    // The degrees window refuses more than 30 activities and wants the family
    // groups of lines 30..38 as two-digit numbers.
    texto(lang + "activida", 30, 60);
    Escribir(lang + "familias", Lineas(48, [](int i) {
                 return (i >= 30 && i <= 38 ? QByteArray("010203") : QByteArray()) + Texto(i, 60);
             }));
    for (const char* n : {"carreranb", "otros", "reqfp", "cuestion", "cualidad", "interes"})
        texto(lang + n, 1100, 75);
    texto(lang + "itinerar", 59, 75);  // the most the itineraries window reads
    // Eleven interest areas, then the 100 statements, each led by its two area digits.
    Escribir(lang + "cuesgm", Lineas(111, [](int i) { return (i > 11 ? QByteArray("12") : QByteArray()) + Texto(i, 73); }));
    // The certificates: as many lines as their description table holds, one
    // description for each line. Lines 1..9 are the nine areas with their group
    // letters (and, in "certificah", the requirement legend); then groups of ten,
    // a heading "X-..." and nine certificates of letter X with their hours.
    const int certificados = TTablaCertificah::hasta;
    const auto letra = [](int i) { return static_cast<char>('A' + ((i - 10) / 10) % 26); };
    Escribir(lang + "certifica", Lineas(certificados, [&](int i) {
                 if (i <= 9) {
                     QByteArray codigos;
                     for (int k = 0; k < 3; ++k) {
                         const int n = 3 * (i - 1) + k;
                         if (n < 26) codigos += static_cast<char>('A' + n);
                     }
                     return codigos.leftJustified(8, ' ') + Texto(i, 60);
                 }
                 return QByteArray(1, letra(i)) + ((i - 10) % 10 == 0 ? "-" : "") + Texto(i, 60);
             }));
    Escribir(lang + "certificah", Lineas(certificados, [&](int i) {
                 if (i <= 9) return QByteArray(1, static_cast<char>('A' + i - 1)) + Texto(i, 60);
                 return QByteArray("ABC") + QByteArray::number(100 + i % 900).rightJustified(3, '0') + " " + Texto(i, 83);
             }));
    texto(lang + "materiasp", 100, 70);
    Escribir(lang + "profesio", Lineas(250, [](int i) { return "SANI CIEN " + Texto(i, 46); }));
    for (const char* n : {"fp", "fp2", "fpba"})
        Escribir(lang + n, Lineas(200, [](int i) { return (i % 10 == 1 ? "-" : "") + Texto(i, 60); }));
    for (const char* n : {"asignafp", "asignagm", "asignaba"}) texto(lang + n, 5000, 60);
    texto(lang + "asignaot", 2500, 60);

    texto(raiz + "comunida", 1100, 55);
    for (const char* n : {"lu1", "lu2", "lu3", "lu4"}) texto(raiz + n, 1100, 60);
    Escribir(raiz + "lugar", Lineas(1100, [](int i) {
                 return QByteArray::number(i % 19 + 1).rightJustified(2, ' ') + Texto(i, 35) +
                        QByteArray("universidad-de-prueba.es/").leftJustified(100, ' ');
             }));
    Escribir(raiz + "comuint", Lineas(1100, [](int) {
                 return QByteArray("Comunidad     ") + QByteArray("educacion.ejemplo.es/").leftJustified(100, ' ');
             }));
    for (const char* n : {"cuestioint", "cuestiocua", "cuestioeso"})
        Escribir(raiz + n, Lineas(20, [](int) { return Enteros(50, 7); }));
    Escribir(raiz + "datgradosphp", Lineas(350, [](int i) {
                 return "1;1;1;2;1;2;3;4;1;" + QByteArray::number(i) + ";1;2;3;50";
             }));
    Escribir(raiz + "datcarnphp", Lineas(3 * 350, [](int i) { return Enteros(125, i <= 700 ? 65 : 3); }));
    Escribir(raiz + "datfpsphp", Lineas(200, [](int) { return Registro(24, 1); }));
    Escribir(raiz + "datfpmphp", Lineas(200, [](int) { return Registro(7, 1); }));
    for (const char* n : {"datluggsphp", "datluggmphp", "datlugbasphp"})
        Escribir(raiz + n, Lineas(4400, [](int) { return Enteros(25, 2); }));
    QByteArray dobles;
    for (int g = 1; g <= 200; ++g) {
        dobles += QByteArray::number(g % 19 + 1).rightJustified(2, ' ') + Texto(g, 35) + "\r\n";
        for (int j = 1; j <= 50; ++j)
            dobles += "    " + QByteArray::number(j).rightJustified(3, ' ') +
                      QByteArray::number(j + 1).rightJustified(3, ' ') + " 9,5\r\n";
    }
    Escribir(raiz + "dobles", dobles);
    Escribir(raiz + "comarcas", Lineas(60, [](int i) {
                 QByteArray s = i <= 41 ? QByteArray::number(i).rightJustified(2, ' ') : QByteArray();
                 return "5" + QByteArray(1, static_cast<char>('!' + i)) + s + Texto(i, 30);
             }));
    Escribir(raiz + "comarcasm", Lineas(84, [](int i) {
                 return "8" + QByteArray(1, static_cast<char>('!' + i)) +
                        QByteArray::number((i - 1) / 3 + 1).rightJustified(2, ' ') + Texto(i, 25);
             }));
}

void Mostrar(const char* nombre, const Medida& m) {
    std::printf("%-34s mediana %8.2f ms   mejor %8.2f ms   mensajes %d\n", nombre, m.mediana, m.mejor, m.mensajes);
    if (m.mensajes) std::printf("    primer mensaje: %s\n", qPrintable(m.primerMensaje));
}

// A full report: 1500 lines in the "Courier New" layout, ten landscape pages,
// printed through the Qt page into a PDF file. Times the print run alone.
Medida MedirInforme(int veces) {
    Enlace e;
    e.NombreCentro = QStringLiteral("IES de prueba a plena capacidad");
    e.TablaTextos.poner(175, QStringLiteral("Orientador"));
    e.AsignarTextos();
    e.BitmapChica = QImage(100, 120, QImage::Format_RGB32);
    e.BitmapChica.fill(Qt::white);
    QTemporaryDir dir;
    std::vector<double> ms;
    Medida r;
    for (int i = 0; i < veces; ++i) {
        e.ListaImpresion.poner(0, QStringLiteral("Informe de prueba a plena capacidad"));
        for (int k = 1; k <= 1500; ++k) e.ListaImpresion.poner(k, AnsiAUtf8(Texto(k, 48)));
        for (int b = 1; b <= 200; ++b) e.LineasNegrita[b] = b * 7;
        e.NumNegrita = 200;
        plataforma::MensajesGrabados grabados;
        plataforma::instalarMensajes(&grabados);
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(dir.filePath(QStringLiteral("informe%1.pdf").arg(i)));
        impresora.setPageSize(QPageSize(QPageSize::A4));
        plataforma::PaginaQt pagina(&impresora);
        plataforma::instalarPagina(&pagina);
        QElapsedTimer t;
        t.start();
        e.ImprimirColumnas(e.ListaImpresion, 1500, true);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        plataforma::instalarPagina(nullptr);
        r.mensajes += static_cast<int>(grabados.textos.size());
        if (!grabados.textos.isEmpty()) r.primerMensaje = grabados.textos.first();
        plataforma::instalarMensajes(nullptr);
    }
    std::sort(ms.begin(), ms.end());
    r.mediana = ms[ms.size() / 2];
    r.mejor = ms.front();
    return r;
}

// The place side of the vocational screens on a loaded folder: the places of a
// title over the 19 regions, the place grid of every province (all levels), and
// the full title report's lines; the slowest of each.
void MedirLugares(const QString& carpeta) {
    plataforma::MensajesGrabados grabados;
    plataforma::instalarMensajes(&grabados);
    auto e = std::make_unique<Enlace>();
    CargarTodo(*e, carpeta);
    e->TablaCodigos();
    plataforma::instalarMensajes(nullptr);
    const NivelFP nivel = DatosNivel(*e, Nivel::Superior);
    const NivelLugares lugares{nivel.lugares, nivel.titulos, nivel.numTitulos};
    double regiones = 0, reja = 0, informe = 0;
    long filas = 0;
    for (int t = 1; t <= std::min(e->NumFP, 40); ++t) {
        QElapsedTimer c;
        c.start();
        for (int r = 1; r <= kNumRegiones; ++r) filas += static_cast<long>(FilasRegionTitulo(*e, lugares, ProvinciasDe(*e, r), t).filas.size());
        regiones = std::max(regiones, static_cast<double>(c.nsecsElapsed()) / 1e6);
    }
    for (int p = 1; p <= 64; ++p) {
        const QString codigo = e->TablaProvincias[p];
        ConsultaLugar q;
        q.fichero = FicheroDeCodigo(codigo);
        if (!q.fichero) continue;
        q.letra = codigo[1];
        q.tresNiveles = true;
        QElapsedTimer c;
        c.start();
        const std::vector<int> lineas = LineasLugar(*e, lugares, q);
        filas += static_cast<long>(FilasLugar(*e, lugares, q, lineas).filas.size());
        reja = std::max(reja, static_cast<double>(c.nsecsElapsed()) / 1e6);
    }
    std::vector<int> todas;
    for (int r = 1; r <= kNumRegiones; ++r) todas.push_back(r);
    for (int t = 1; t <= std::min(e->NumFP, 40); ++t) {
        QElapsedTimer c;
        c.start();
        filas += PrepararInformeTitulo(*e, nivel, t, todas).lineas;
        informe = std::max(informe, static_cast<double>(c.nsecsElapsed()) / 1e6);
    }
    const double limite = 5.0;
    auto linea = [&](const char* que, double ms) {
        std::printf("%-34s máximo %8.3f ms%s\n", que, ms, ms < limite ? "" : "   ¡más de 5 ms!");
    };
    linea("lugares de un título, 19 regiones", regiones);
    linea("reja de una provincia, 3 niveles", reja);
    linea("informe de un título, 19 regiones", informe);
    std::printf("    filas construidas: %ld\n", filas);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString programa = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    const int veces = argc > 2 ? std::max(1, atoi(argv[2])) : 15;

    std::printf("Carga completa de una carpeta de datos (%d repeticiones, un hilo)\n", veces);
    if (QFileInfo(programa + "/" + QLatin1String(kNombreCarpetaDatos) + "/" + QLatin1String(kNombreRegistroCentro)).isFile())
        Mostrar("carpeta de muestra", Medir(programa, veces));
    else
        std::printf("(no hay carpeta de muestra en %s)\n", qPrintable(programa));

    QTemporaryDir tmp;
    CarpetaLlena(tmp.path());
    Mostrar("carpeta a plena capacidad", Medir(tmp.path(), veces));
    std::printf("Vistas de grados en la carpeta a plena capacidad (una medida por vista)\n");
    MostrarVistas(MedirVistas(tmp.path()));
    MedirBusqueda(tmp.path());
    std::printf("Lugares de FP en la carpeta a plena capacidad (el caso más lento)\n");
    MedirLugares(tmp.path());
    Mostrar("informe de 1500 líneas a PDF", MedirInforme(veces));
    return 0;
}
