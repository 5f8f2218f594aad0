#pragma once

// The old framework started as the converter starts it (module code "TX", company "01" in the old
// data folder "C:\VELTR\"), the tax dictionary registered, and old company tables written with
// python3-dbf and indexed on the tags their slot declares. The key hook is given back afterwards.

#include "WriteOldTables.h"
#include "OldDataFixture.h"
#include "TXVAR.h"

#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// One field of an old table: name, python3-dbf type (C, N, D, M), width, decimals.
struct tCampAntic {
    const char* Nom;
    const char* Tipus;
    int Longitud;
    int Decimals = 0;
};

class TaxTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fClauAnterior = OnObteClauIndex;
        fModul = std::make_unique<TTXFVAR>();
    }
    void TearDown() override { OnObteClauIndex = fClauAnterior; }

    // The company table of the slot ("<name>01.DBF"), with its rows, indexed on the slot's tags.
    void EscriuTaula(int parSlot, const QList<tCampAntic>& parCamps, const QList<QStringList>& parFiles)
    {
        const QString fitxer = M61GLOB->Fitxers[size_t(parSlot)].Nom + QStringLiteral("01.DBF");
        QJsonArray camps;
        for (const tCampAntic& camp : parCamps)
            camps.append(QJsonArray{QLatin1String(camp.Nom), QLatin1String(camp.Tipus), camp.Longitud, camp.Decimals});
        QJsonArray files;
        for (const QStringList& fila : parFiles)
            files.append(QJsonArray::fromStringList(fila));
        const QJsonArray taules{QJsonObject{{QStringLiteral("path"), fDades.Local(fitxer)},
                                            {QStringLiteral("fields"), camps},
                                            {QStringLiteral("rows"), files}}};
        ASSERT_NO_FATAL_FAILURE(EscriuTaulesAntigues(taules));
        ASSERT_TRUE(RegeneraIndexs(fitxer, true, M61GLOB->Fitxers[size_t(parSlot)], OldDataFixture::Carpeta(), false));
    }

    // Opens a table written by EscriuTaula on its first tag.
    void Obre(TM61Taula& parTaula, int parSlot)
    {
        parTaula.SetSubdir(OldDataFixture::Carpeta());
        parTaula.SetTableName(M61GLOB->Fitxers[size_t(parSlot)].Nom + QStringLiteral("01.DBF"));
        parTaula.Obre();
        parTaula.SetIndexName(QStringLiteral("TAG1"));
        parTaula.First();
    }

    OldDataFixture fDades;
    std::unique_ptr<TTXFVAR> fModul;

private:
    TObteClauIndex fClauAnterior;
};
