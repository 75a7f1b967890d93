// The dialogs shown to the user with Qt: the notice window run modally in a local
// event loop, QPrintDialog and QFileDialog.
#pragma once

#include "platform/dialogos.h"

namespace plataforma {

class DialogosQt : public Dialogos {
public:
    int PreguntarAviso(QWidget* aviso) override;
    bool ConfirmarImpresion(QPrinter* impresora) override;
    QString RutaGuardar(const QString& nombrePropuesto, const QString& extension,
                        const QString& filtro) override;
};

}  // namespace plataforma
