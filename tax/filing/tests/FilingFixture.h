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

// A return of every page: a refund, simplified-regime activities 1 and 3, pro-rata rows.
inline QList<std::pair<QString, QVariant>> Declaracio303Completa()
{
    return {{"D_REG_DEV", "N"}, {"D_REG_SIM", "N"}, {"D_CACR_SN", "N"}, {"D_IVA_CAJ", "S"}, {"D_SII_VOL", "S"},
            {"D_EX_VO", "S"}, {"D_EXO_390", "S"}, {"D_DA00", "S"}, {"D_COBRO", "D"}, {"D_PAG", "C"},
            {"D_IBAN", "ES9121000418450200051332"}, {"D_001", Imp("10000")}, {"D_002", Imp("4")}, {"D_003", Imp("400")},
            {"D_005", Imp("10")}, {"D_006", Imp("99")}, {"D_007", Imp("20000")}, {"D_008", Imp("21")},
            {"D_009", Imp("4200")}, {"D_014", Imp("-50")}, {"D_027", Imp("4550")}, {"D_028", Imp("5000")},
            {"D_029", Imp("1050")}, {"D_045", Imp("-300")}, {"D_046", Imp("3500")}, {"D_048", Imp("-5")},
            {"D_050", Imp("7")}, {"D_059", Imp("1")}, {"D_064", Imp("2000")}, {"D_065", Imp("100")},
            {"D_066", Imp("2000")}, {"D_069", Imp("-2000")}, {"D_071", Imp("-2000")}, {"D_080", Imp("3")},
            {"D_093", Imp("4")}, {"D_079", Imp("-6")}, {"D_099", Imp("9")},
            // Simplified regime: activity 1 and the epigraph of activity 3.
            {"D_1COD", 1}, {"D_1VI", Imp("12000")}, {"D_1IC", 0.12345}, {"D_1CD", Imp("1481.40")},
            {"D_1PIC", Imp("4")}, {"D_1IC_A", Imp("59.26")}, {"D_1CARS_B", Imp("-10.5")}, {"D_E1IAE", "722A"},
            {"D_M1U01", Imp("2.5")}, {"D_M1I01", Imp("1234.56")}, {"D_1C", Imp("100")}, {"D_1Z", Imp("1.1")},
            {"D_1E", Imp("4")}, {"D_1F", Imp("4")}, {"D_1H", Imp("0.9")}, {"D_1I", Imp("-20")},
            {"D_1J", Imp("21")}, {"D_E3IAE", "691.9"},
            // Activities declared, pro-rata and differentiated regimes.
            {"D_CL00", 1}, {"D_EP00", "722A"}, {"D_CL02", 2}, {"D_EP02", "691.9"}, {"D_500", "011"},
            {"D_501", Imp("100000")}, {"D_502", Imp("-5000")}, {"D_503", "G"}, {"D_504", Imp("87")},
            {"D_700", Imp("12.34")}, {"D_735", Imp("-1")}};
}
