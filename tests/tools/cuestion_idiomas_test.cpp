// The itineraries questionnaire "cuestion" in the four language folders: each
// translation is the Castilian file item for item, with the same weight class
// and answer type in its first two columns, a text of its own, and every line
// within the 50 characters the program loads of it.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kDatos = QStringLiteral(VARMETA_FUENTE) + QStringLiteral("/data");

// Characters of a line that reach the program: the class, the type and 48 of text.
constexpr int kAnchoCuestion = 50;

QStringList Lineas(const QString& relativa) {
    QFile f(QDir(kDatos).filePath(relativa));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

QString Pos(const QString& nombre, int linea) { return nombre + QLatin1Char(':') + QString::number(linea); }

// Every line fits the loaded width, in Latin-1, and has a text after its two digits.
QStringList ErroresLineas(const QString& nombre, const QStringList& lineas) {
    QStringList e;
    for (int i = 0; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        const QString p = Pos(nombre, i + 1);
        if (l.size() > kAnchoCuestion) e << p + QStringLiteral(": %1 caracteres, caben %2").arg(l.size()).arg(kAnchoCuestion);
        if (l.size() < 2 || !l[0].isDigit() || !l[1].isDigit()) e << p + ": faltan la clase y el tipo";
        if (l.mid(2).trimmed().isEmpty()) e << p + ": sin texto";
        for (QChar c : l)
            if (c.unicode() > 255) {
                e << p + ": carácter fuera de Latin-1 " + QString(c);
                break;
            }
    }
    return e;
}

// A translation: the same items, class and type as the Castilian file, each with
// a text of its own.
QStringList ErroresTraduccion(const QString& nombre, const QStringList& cas, const QStringList& traducida) {
    QStringList e = ErroresLineas(nombre, traducida);
    if (traducida.size() != cas.size())
        e << QStringLiteral("%1: %2 líneas, el castellano tiene %3").arg(nombre).arg(traducida.size()).arg(cas.size());
    for (int i = 0; i < std::min(cas.size(), traducida.size()); ++i) {
        const QString p = Pos(nombre, i + 1);
        if (traducida[i].left(2) != cas[i].left(2))
            e << p + ": clase y tipo " + traducida[i].left(2) + ", en castellano " + cas[i].left(2);
        if (traducida[i].mid(2).trimmed() == cas[i].mid(2).trimmed()) e << p + ": sin traducir";
    }
    return e;
}

std::string Texto(const QStringList& e) { return e.join(QLatin1Char('\n')).toStdString(); }

TEST(CuestionIdiomas, ElCastellanoCabeEnSuAnchura) {
    const QStringList cas = Lineas(QStringLiteral("cas/cuestion"));
    ASSERT_GE(cas.size(), 35);
    EXPECT_TRUE(ErroresLineas(QStringLiteral("cas/cuestion"), cas).isEmpty()) << Texto(ErroresLineas("cas/cuestion", cas));
}

TEST(CuestionIdiomas, CadaIdiomaTraduceTodosLosElementos) {
    const QStringList cas = Lineas(QStringLiteral("cas/cuestion"));
    ASSERT_GE(cas.size(), 35);
    for (const char* idioma : {"catVal", "galego", "euskera"}) {
        const QString nombre = QString::fromLatin1(idioma) + QStringLiteral("/cuestion");
        const QStringList t = Lineas(nombre);
        ASSERT_FALSE(t.isEmpty()) << nombre.toStdString() << " is missing";
        const QStringList e = ErroresTraduccion(nombre, cas, t);
        EXPECT_TRUE(e.isEmpty()) << Texto(e);
    }
}

// The rules catch what they are there for.
TEST(CuestionIdiomas, LasReglasVenCadaFallo) {
    const QStringList cas = {"54Estudio todos los días.", "22¿Tienes un sitio fijo para estudiar?"};
    EXPECT_TRUE(ErroresTraduccion("t", cas, {"54Estudio cada dia.", "22Tens un lloc fix per estudiar?"}).isEmpty());
    struct Caso {
        const char* nombre;
        QStringList traducida;
        const char* error;
    };
    const Caso casos[] = {
        {"otra clase", {"44Estudio cada dia.", "22Tens un lloc fix per estudiar?"}, "t:1: clase y tipo 44, en castellano 54"},
        {"sin traducir", {"54Estudio cada dia.", "22¿Tienes un sitio fijo para estudiar?"}, "t:2: sin traducir"},
        {"una línea de menos", {"54Estudio cada dia."}, "t: 1 líneas, el castellano tiene 2"},
        {"demasiado larga", {"54Estudio cada dia.", "22" + QString(49, QLatin1Char('x'))}, "t:2: 51 caracteres, caben 50"},
        {"sin texto", {"54   ", "22Tens un lloc fix per estudiar?"}, "t:1: sin texto"},
        {"sin clase", {"Estudio cada dia.", "22Tens un lloc fix per estudiar?"}, "t:1: faltan la clase y el tipo"},
        {"fuera de Latin-1", {"54Estudio cada dia €.", "22Tens un lloc fix per estudiar?"},
         "t:1: carácter fuera de Latin-1 €"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QStringList e = ErroresTraduccion("t", cas, c.traducida);
        EXPECT_TRUE(e.contains(QString::fromUtf8(c.error))) << Texto(e);
    }
}

}  // namespace
