#include "platform/traduccion_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace plataforma {
namespace {

std::unique_ptr<QTranslator> g_traduccion;
QString g_codigo;  // of the translation installed

}  // namespace

QString CodigoTraduccionQt(int idioma) { return idioma == 1 ? QStringLiteral("ca") : QStringLiteral("es"); }

QString InstalarTraduccionQt(int idioma) {
    const QString codigo = CodigoTraduccionQt(idioma);
    if (g_traduccion && g_codigo == codigo) return codigo;  // already there
    if (g_traduccion) {
        QCoreApplication::removeTranslator(g_traduccion.get());
        g_traduccion.reset();
        g_codigo.clear();
    }
    auto traduccion = std::make_unique<QTranslator>();
    if (!traduccion->load(QStringLiteral("qtbase_") + codigo, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    QCoreApplication::installTranslator(traduccion.get());
    g_traduccion = std::move(traduccion);
    g_codigo = codigo;
    return codigo;
}

}  // namespace plataforma
