#pragma once

#include "TX.Valida.Comu.h"

#include <QList>

// Stands in for the message box: records every box asked for and gives one answer.
struct PreguntaGravada {
    int Resposta = mrTXNo;
    QList<tTXMissatgeValidacio> Missatges;

    tTXPreguntaValidacio callback()
    {
        return [this](const tTXMissatgeValidacio& m) {
            Missatges.append(m);
            return m.Botons == 3 ? Resposta : mrTXOk;
        };
    }
    // Text number of the single box shown; 0 when none, -1 when more than one.
    int numTexte() const
    {
        if (Missatges.isEmpty())
            return 0;
        return Missatges.size() == 1 ? Missatges[0].NumTexte : -1;
    }
};
