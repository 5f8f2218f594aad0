#pragma once

// Cases of the filing writers and the filing run on the shared tax company database of each
// engine (tax year 2018). Each case keeps to company numbers of its own.

#include "EmpresaTXFixture.h"
#include "FilingBase.h"
#include "FilingKinds.h"
#include "FilingRecordHelpers.h"
#include "Printers.h"
#include "ProgramaTXDeProva.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

class FilingBDTest : public EmpresaTXTest {
protected:
    void TearDown() override { EntornTelematic() = tTXEntornTelematic(); }

    // A row of a table from field and value pairs.
    void Insereix(const QString& parTaula, const tM72Opcions& parCamps)
    {
        QStringList camps;
        QStringList valors;
        for (const tM72Opcio& camp : parCamps.fOpcions) {
            camps << camp.Clau;
            valors << u':' + camp.Clau;
        }
        Connexio().ExecSQL(QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + camps.join(u',')
                               + QStringLiteral(") VALUES (") + valors.join(u',') + u')',
                           parCamps);
    }

    // A declaration of the model: key fields, then the given boxes (amounts as texts with ".").
    void Declaracio(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec,
                    const QList<std::pair<QString, QVariant>>& parCamps)
    {
        tM72Opcions camps;
        camps.fPosaValorOpcio(QStringLiteral("D_EMPRESA"), parEmpresa);
        camps.fPosaValorOpcio(QStringLiteral("D_PERIODO"), parPeriode);
        camps.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), parNumDec);
        for (const auto& [camp, valor] : parCamps)
            camps.fPosaValorOpcio(camp, valor);
        Insereix(QStringLiteral("TX") + parModel, camps);
    }

    void Empresa(int parNumero, const QList<std::pair<QString, QVariant>>& parCamps)
    {
        tM72Opcions camps;
        for (const auto& [camp, valor] : parCamps)
            camps.fPosaValorOpcio(camp, valor);
        CreaEmpresa(parNumero, camps);
    }

    // The writer's output for one declaration; empty and false when it wrote nothing.
    QByteArray Escriu(const QString& parClasse, const QString& parPeriode, int parEmpresa, bool parComplementaria = false,
                      int parNumDec = 0, bool parPredeclaracio = false, bool* parOk = nullptr, QString* parMotiu = nullptr)
    {
        const auto escriptor = DonaClasseTelematic(parClasse);
        EXPECT_NE(escriptor, nullptr) << parClasse.toStdString();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const bool ok = escriptor->GravaTelematic(parPeriode, parComplementaria, parNumDec, parPredeclaracio, parEmpresa,
                                                  buffer, parMotiu);
        if (parOk)
            *parOk = ok;
        return buffer.data();
    }

    static QByteArray Golden(const QString& parNom)
    {
        QFile fitxer(QStringLiteral(TAXORA_GOLDEN_DIR "/") + parNom);
        EXPECT_TRUE(fitxer.open(QIODevice::ReadOnly)) << parNom.toStdString();
        return fitxer.readAll();
    }

    // Byte by byte; on a difference, the first position and what stands around it.
    static void IgualQueGolden(const QByteArray& parEscrit, const QString& parNom)
    {
        const QByteArray esperat = Golden(parNom);
        if (parEscrit == esperat)
            return;
        qsizetype i = 0;
        while (i < parEscrit.size() && i < esperat.size() && parEscrit[i] == esperat[i])
            ++i;
        ADD_FAILURE() << parNom.toStdString() << ": " << parEscrit.size() << " bytes written, " << esperat.size()
                      << " expected; first difference at byte " << i + 1 << "\n  written:  ["
                      << parEscrit.mid(std::max<qsizetype>(0, i - 20), 60).toStdString() << "]\n  expected: ["
                      << esperat.mid(std::max<qsizetype>(0, i - 20), 60).toStdString() << "]";
    }

};

// An amount for a box.
inline QVariant Imp(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText)).toVariant();
}
