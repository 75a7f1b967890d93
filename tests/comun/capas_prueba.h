// The recording platform layers a whole-program test runs on: installed when the
// object is made, removed when it goes. A fixture that starts the program keeps one
// as a member, so the layers outlive the program it closes in TearDown.
#pragma once

#include "platform/abrir.h"
#include "platform/dialogos.h"
#include "platform/mensajes.h"
#include "platform/pagina.h"
#include "platform/reloj.h"

struct CapasGrabadas {
    CapasGrabadas() {
        plataforma::instalarMensajes(&mensajes);
        plataforma::instalarReloj(&reloj);
        plataforma::instalarDialogos(&dialogos);
        plataforma::instalarAbridor(&abridor);
        plataforma::instalarPagina(&pagina);
    }
    ~CapasGrabadas() {
        plataforma::instalarPagina(nullptr);
        plataforma::instalarAbridor(nullptr);
        plataforma::instalarDialogos(nullptr);
        plataforma::instalarReloj(nullptr);
        plataforma::instalarMensajes(nullptr);
    }
    CapasGrabadas(const CapasGrabadas&) = delete;
    CapasGrabadas& operator=(const CapasGrabadas&) = delete;

    plataforma::MensajesGrabados mensajes;
    plataforma::RelojGrabado reloj;
    plataforma::DialogosGrabados dialogos;
    plataforma::AbridorGrabado abridor;
    plataforma::PaginaGrabada pagina;
};
