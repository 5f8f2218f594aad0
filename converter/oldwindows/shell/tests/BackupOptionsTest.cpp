// The old backup options remembered per user and the copy sets built from them: the options file
// byte by byte (never the password, whatever an old program left there), files that leave the
// defaults, the restore unit, and the sets of a scope over a folder of companies, sorted by the
// archives they give.

#include "BackupOptions.h"

#include "BackupState.h"
#include "DataServer.h"
#include "OldDataFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(BackupOptionsFile, TheOptionsAreWrittenByPositionWithoutThePassword)
{
    tM61OpcionsCopia o;
    o.Abast = 1;
    o.Dades = true;
    o.Index = true;
    o.ImatgesTotes = false;
    o.DissenyDocuments = true;
    o.Terminals = false;
    o.Unitat = u'E';
    o.BorrarPreviament = false;
    o.Incidencies = true;
    o.ImatgesEmpresa = true;
    EXPECT_EQ(TexteOpcionsCopia(o), QByteArray("Ver 1.0\r\n" "1" "11010" "E" "0" "\r\n" "11"));
    tM61OpcionsCopia llegides;
    ASSERT_TRUE(LlegeixOpcionsCopia(TexteOpcionsCopia(o), llegides));
    EXPECT_EQ(llegides.Abast, 1);
    EXPECT_TRUE(llegides.Index);
    EXPECT_TRUE(llegides.DissenyDocuments);
    EXPECT_FALSE(llegides.Terminals);
    EXPECT_EQ(llegides.Unitat, QChar(u'E'));
    EXPECT_FALSE(llegides.BorrarPreviament);
    EXPECT_TRUE(llegides.Incidencies);
    EXPECT_TRUE(llegides.ImatgesEmpresa);
}

TEST(BackupOptionsFile, AnOldFileWithAPasswordKeepsTheFlagsAfterItButNotThePassword)
{
    // As the old program wrote it: the checksum and the scrambled characters after "$".
    const QByteArray antic("Ver 1.0\r\n" "3" "10100" "@" "1" "\r\n$4F1A2B3C\r\n" "01");
    tM61OpcionsCopia o;
    ASSERT_TRUE(LlegeixOpcionsCopia(antic, o));
    EXPECT_EQ(o.Abast, 3);
    EXPECT_EQ(o.Unitat, QChar(u'@'));
    EXPECT_TRUE(o.ImatgesTotes);
    EXPECT_FALSE(o.Incidencies);
    EXPECT_TRUE(o.ImatgesEmpresa);
    // Written back, the password line is gone.
    EXPECT_FALSE(TexteOpcionsCopia(o).contains('$'));
}

TEST(BackupOptionsFile, AFileThatIsNotOneLeavesTheDefaults)
{
    for (const QByteArray& text : {QByteArray(), QByteArray("Ver 2.0\r\n011000C1\r\n00"), QByteArray("Ver 1.0\r\n411000C1\r\n00"),
                                   QByteArray("Ver 1.0\r\n")}) {
        tM61OpcionsCopia o;
        o.Abast = 2;
        EXPECT_FALSE(LlegeixOpcionsCopia(text, o)) << text.constData();
        EXPECT_EQ(o.Abast, 2);
        EXPECT_TRUE(o.Dades);
        EXPECT_TRUE(o.BorrarPreviament);
    }
}

TEST(BackupOptionsFile, TheRestoreUnitIsOneCharacterAfterTheVersion)
{
    EXPECT_EQ(TexteUnitatRecuperacio(u'0'), QByteArray("Ver 1.0\r\n0"));
    EXPECT_EQ(LlegeixUnitatRecuperacio("Ver 1.0\r\nA"), QChar(u'A'));
    EXPECT_EQ(LlegeixUnitatRecuperacio("Ver 1.0\r\n2"), QChar(u'2'));
    EXPECT_TRUE(LlegeixUnitatRecuperacio("Ver 1.0\r\n@").isNull());
    EXPECT_TRUE(LlegeixUnitatRecuperacio("Ver 1.1\r\nA").isNull());
    EXPECT_EQ(FitxerOpcionsCopia(u'X'), QStringLiteral("M61_CSCX.TXT"));
    EXPECT_EQ(FitxerUnitatRecuperacio(u'A'), QStringLiteral("M61_CSRA.TXT"));
}

class BackupSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        fDades.NomArxiu = QStringLiteral("TX4F1");
        DUPDades = &fDades;
        QDir().mkpath(Local(QStringLiteral("IMG")));
    }
    void TearDown() override
    {
        DUPDades = nullptr;
    }
    QString Local(const QString& parNom) const { return CamiLocal(Carpeta() + parNom); }
    QString Carpeta() const { return QStringLiteral("C:\\VELTR\\"); }
    void Fitxer(const QString& parNom)
    {
        QFile fitxer(Local(parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    }
    tM61OrigenConjunts Origen(quint8 parMode, int parAbast)
    {
        tM61OrigenConjunts o;
        o.Mode = parMode;
        o.Opcions.Abast = parAbast;
        o.CodiModul = QStringLiteral("TX");
        o.CodiModulFitxers = QStringLiteral("TX");
        o.Empresa = QStringLiteral("03");
        o.CarpetaEmpresa = Carpeta();
        o.CarpetaArrel = Carpeta();
        return o;
    }
    static QStringList Arxius(const QStringList& parEntrades)
    {
        QStringList noms;
        for (const QString& entrada : parEntrades)
            noms << DonaNomArxiu(entrada);
        return noms;
    }
    OldDataFixture fFixture;
    TM61DUPDades fDades;
};

TEST_F(BackupSets, EachScopeTakesItsCompaniesSortedByTheirArchives)
{
    for (const char* nom : {"TXINI07.DBF", "TXINI03.DBF", "TXINI01.DBF", "PYINI03.DBF", "KRINI03.DBF", "TXINIAB.DBF", "TXEMP03.DBF"})
        Fitxer(QLatin1String(nom));
    struct Cas {
        quint8 Mode;
        int Abast;
        QStringList Arxius;
    };
    const QList<Cas> casos {
        {kModeCopia, 0, {QStringLiteral("TX4F103")}},
        {kModeCopia, 1, {QStringLiteral("TX4F101"), QStringLiteral("TX4F103"), QStringLiteral("TX4F107")}},
        // Other programs' companies too, but never those of KR and KW.
        {kModeCopia, 2, {QStringLiteral("PY4F103"), QStringLiteral("TX4F103")}},
        {kModeCopia, 3, {QStringLiteral("PY4F103"), QStringLiteral("TX4F101"), QStringLiteral("TX4F103"), QStringLiteral("TX4F107")}},
        // A duplicate is the open company whatever the scope.
        {kModeDuplicat, 3, {QStringLiteral("TX4F103")}},
    };
    for (const Cas& cas : casos) {
        const QStringList entrades = OmpleConjuntsCopia(Origen(cas.Mode, cas.Abast));
        EXPECT_EQ(Arxius(entrades), cas.Arxius) << "scope " << cas.Abast << " mode " << int(cas.Mode);
    }
}

TEST_F(BackupSets, TheCompanyImagesAndTheProgramsSetsComeWithTheirBoxes)
{
    Fitxer(QStringLiteral("TXINI03.DBF"));
    Fitxer(QStringLiteral("IMG\\TXEMP$Z003$$K1.JPG"));
    Fitxer(QStringLiteral("IMG\\PYCON$Z001$$K1.JPG"));
    tM61OrigenConjunts o = Origen(kModeCopia, 0);
    o.Opcions.ImatgesEmpresa = true;
    o.Opcions.ImatgesTotes = true;
    o.Opcions.DissenyDocuments = true;
    o.Opcions.Terminals = true;
    QStringList esperats {QStringLiteral("TX4F103"), QStringLiteral("TX4F1IE003"), QStringLiteral("TX4F1II"), QStringLiteral("TX4F1LL"),
                          QStringLiteral("TX4F1TT")};
    EXPECT_EQ(Arxius(OmpleConjuntsCopia(o)), esperats);
    // Without data files ticked, the company's images alone.
    o.Opcions.Dades = false;
    esperats.removeFirst();
    EXPECT_EQ(Arxius(OmpleConjuntsCopia(o)), esperats);
    // All programs: the images of every module whose prefix has pictures, no document designs
    // or terminals of modules without their tables.
    o.Opcions.Abast = 3;
    o.Opcions.ImatgesEmpresa = false;
    EXPECT_EQ(Arxius(OmpleConjuntsCopia(o)), (QStringList {QStringLiteral("PY4F1II"), QStringLiteral("TX4F1II")}));
}

}  // namespace
