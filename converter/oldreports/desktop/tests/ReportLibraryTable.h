#pragma once

// Window tests of the old reports: the report library "TXLRU.DBF" in C:\VELTR\ written with one
// row a report (NOMBRE, tag TAG1, and the INFORME memo holding the compressed definition) and
// opened as the runner reads it.

#include "InformeStreaming.h"
#include "M61VGLOB.h"
#include "M61TAULA.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <gtest/gtest.h>

inline void EscriuLlibreriaInformes(TM61Taula& parLlibreria, const QList<QPair<QString, QByteArray>>& parInformes)
{
    {
        TM61Taula taula;
        taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        taula.SetTableName(QStringLiteral("TXLRU.DBF"));
        taula.CreaTaula({{QStringLiteral("NOMBRE"), 1, 20, 0}, {QStringLiteral("INFORME"), 16, 10, 0}});
        for (const auto& [nom, definicio] : parInformes) {
            taula.Append();
            taula.FieldByName(QStringLiteral("NOMBRE")).SetAsString(nom);
            taula.FieldByName(QStringLiteral("INFORME")).SetAsBytes(ComprimeixZlib(definicio));
            taula.Post();
        }
        taula.Close();
    }
    M61DefFitx definicio;
    definicio.Claus = QStringLiteral("NOMBRE");
    ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXLRU.DBF"), true, definicio, QStringLiteral("C:\\VELTR\\"), false));
    parLlibreria.SetSubdir(QStringLiteral("C:\\VELTR\\"));
    parLlibreria.SetTableName(QStringLiteral("TXLRU.DBF"));
    parLlibreria.Obre();
}
