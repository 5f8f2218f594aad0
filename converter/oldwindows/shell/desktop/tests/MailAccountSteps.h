#pragma once

// The incoming mail account of a user of the users file on the tests' mail stand-in: the
// mailbox "ana" with the password "secreta" as the users file keeps it.

#include "M61TAULA.h"
#include "OldUtilities.h"
#include "ServidorCorreuProva.h"

#include <gtest/gtest.h>

inline void CompteCorreuUsuari(const ServidorCorreuProva& parServidor, const QString& parUsuari)
{
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {parUsuari}));
    usuaris.Edit();
    usuaris.FieldByName(QStringLiteral("U_S_POP3")).SetAsString(parServidor.Servidor());
    usuaris.FieldByName(QStringLiteral("U_U_POP3")).SetAsString(QStringLiteral("ana"));
    usuaris.FieldByName(QStringLiteral("U_CL_POP3")).SetAsString(m61::DesxifraClauServidor(QStringLiteral("secreta")));
    usuaris.Post();
    usuaris.Close();
}
