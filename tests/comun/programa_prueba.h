// The whole program started in process on a copy of the sample data folder, over
// the recording platform layers, for the end-to-end tests and the sweep over the
// windows. The copy keeps the build's sample folder as it is whatever a test
// writes. Every window is shown at its designed size, so what a test clicks is
// found on the screen as a pupil finds it.
#pragma once

#include "comun/capas_prueba.h"

#include "app/arranque.h"
#include "core/ventana_base.h"
#include "core/ventanas.h"
#include "platform/aplicacion.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ProgramaMuestra : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(Copiar(QStringLiteral(VARMETA_MUESTRA), dir_.path() + QStringLiteral("/varmeta24_25")))
            << "the sample folder " << VARMETA_MUESTRA << " could not be copied (is it built?)";
        auto& app = *static_cast<QApplication*>(QCoreApplication::instance());
        ASSERT_EQ(Arrancar(app, dir_.path(), false).fin, FinArranque::Preparada)
            << capas.mensajes.textos.join(QStringLiteral(" | ")).toStdString();
    }
    void TearDown() override {
        CerrarPrograma();
        Aplicacion::ReiniciarTerminacion();
    }

    template <typename T>
    static T& V(IdVentana id) {
        T* v = ventanas().Ventana<T>(id);
        if (!v) ADD_FAILURE() << "no window " << NombreVentana(id).toStdString();
        return *v;
    }

    static bool Copiar(const QString& origen, const QString& destino) {
        if (!QFileInfo(origen).isDir()) return false;
        QDirIterator it(origen, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString d = destino + f.mid(origen.size());
            QDir().mkpath(QFileInfo(d).absolutePath());
            if (!QFile::copy(f, d)) return false;
        }
        return true;
    }

    CapasGrabadas capas;

private:
    QTemporaryDir dir_;
};
