#pragma once

// Window tests of the old listings: the program's general report library (module code + "LRM"
// in the data folder) written with one row a report (NOMBRE, tag TAG1, and the INFORME memo
// holding the compressed definition), as the listing run reads it.

#include "DataServer.h"
#include "InformeStreaming.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QPair>
#include <QString>

#include <gtest/gtest.h>

inline void EscriuLlibreriaLlistats(const QList<QPair<QString, QByteArray>>& parInformes)
{
    TM61GLOB& glob = *M61GLOB;
    const QString carpeta = glob.DonaCarpetaDades();
    const QString nom = glob.CodiModulFitxers + QStringLiteral("LRM.DBF");
    QDir().mkpath(CamiLocal(carpeta));
    {
        TM61Taula taula;
        taula.SetSubdir(carpeta);
        taula.SetTableName(nom);
        taula.CreaTaula({{QStringLiteral("NOMBRE"), 1, 20, 0}, {QStringLiteral("INFORME"), 16, 10, 0}});
        for (const auto& [informe, definicio] : parInformes) {
            taula.Append();
            taula.FieldByName(QStringLiteral("NOMBRE")).SetAsString(informe);
            taula.FieldByName(QStringLiteral("INFORME")).SetAsBytes(ComprimeixZlib(definicio));
            taula.Post();
        }
        taula.Close();
    }
    M61DefFitx definicio;
    definicio.Claus = QStringLiteral("NOMBRE");
    ASSERT_TRUE(RegeneraIndexs(nom, true, definicio, carpeta, false));
}
