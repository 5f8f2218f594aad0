// The conversion of an old company's tables when it is opened: Clipper-layout tables become
// FoxPro ones, tables already converted are left as they are, the "INW" tables go.

#include "OldDataFixture.h"

#include "M61VGLOB.h"
#include "NtxConversion.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray ContingutTaula(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

class CompanyTables : public ::testing::Test {
protected:
    void TearDown() override { FinalitzaConversioNTX(); }

    void Copia(const QString& parBase, const QString& parNom)
    {
        for (const char* extensio : {".DBF", ".DBT", ".FPT", ".CDX", ".NT1", ".NT2"}) {
            const QString origen = QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(parBase + QLatin1String(extensio));
            if (QFile::exists(origen))
                fixture_.Copia(parBase + QLatin1String(extensio), parNom + QLatin1String(extensio));
        }
    }
    bool Existeix(const QString& parNom) const { return QFile::exists(fixture_.Local(parNom)); }

    OldDataFixture fixture_;
};

TEST_F(CompanyTables, ClipperTablesAreConvertedOnceAndTheSecondHeaderTableGoes)
{
    Copia(QStringLiteral("CLPNTX"), QStringLiteral("TXCLP01"));
    Copia(QStringLiteral("FOXCLI"), QStringLiteral("TXFOX01"));
    Copia(QStringLiteral("FOXCLI"), QStringLiteral("TXINW01"));
    // Another company's table in the same folder is not this company's.
    Copia(QStringLiteral("CLPNTX"), QStringLiteral("TXCLP02"));
    const QByteArray convertida = ContingutTaula(fixture_.Local(QStringLiteral("TXFOX01.DBF")));

    ConverteixTaulesEmpresa();

    EXPECT_TRUE(Existeix(QStringLiteral("TXCLP01.DBF")));
    EXPECT_TRUE(Existeix(QStringLiteral("TXCLP01.FPT")));
    EXPECT_FALSE(Existeix(QStringLiteral("TXCLP01.DBT")));
    EXPECT_FALSE(Existeix(QStringLiteral("TXCLP01.NT1")));
    EXPECT_FALSE(Existeix(QStringLiteral("TXCLP01.NT2")));
    EXPECT_EQ(ContingutTaula(fixture_.Local(QStringLiteral("TXFOX01.DBF"))), convertida);
    EXPECT_FALSE(Existeix(QStringLiteral("TXINW01.DBF")));
    EXPECT_TRUE(Existeix(QStringLiteral("TXCLP02.NT1")));

    // Opening the company again finds nothing left to convert: its texts are not read as DOS
    // ones a second time.
    const QByteArray unCop = ContingutTaula(fixture_.Local(QStringLiteral("TXCLP01.DBF")));
    const QByteArray memo = ContingutTaula(fixture_.Local(QStringLiteral("TXCLP01.FPT")));
    ConverteixTaulesEmpresa();
    EXPECT_EQ(ContingutTaula(fixture_.Local(QStringLiteral("TXCLP01.DBF"))), unCop);
    EXPECT_EQ(ContingutTaula(fixture_.Local(QStringLiteral("TXCLP01.FPT"))), memo);
}

}  // namespace
