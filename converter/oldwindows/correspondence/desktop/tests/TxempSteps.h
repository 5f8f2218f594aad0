#pragma once

// The tax program's companies table TXEMP of company 01, written by one of the fixtures'
// python3-dbf scripts and registered in the company's slot after the settings tables, indexed
// as the old tax program has it.

#include "OldProgramSteps.h"
#include "ProcesPython.h"

#include <QProcess>
#include <QStringList>

// parScript: "make_merge.py" (its argument the file name) or "make_txemp.py" (the company code).
// Call it under ASSERT_NO_FATAL_FAILURE.
inline void EscriuTXEMP(const char* parScript, const QString& parArgument)
{
    M61DefFitx& txemp = M61GLOB->Fitxers[20];
    txemp.Nom = QStringLiteral("TXEMP");
    txemp.Claus = QStringLiteral("E_NUMERO") + QChar(0) + QStringLiteral("UPPER(E_NOMBRE)");
    ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral(CORRESPONDENCE_FIXTURES "/") + QLatin1String(parScript),
                                 LocalVeltr(QString()), parArgument}),
              0);
    ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXEMP01.DBF"), true, txemp, M61GLOB->CarpetaEmpresa, false));
}
