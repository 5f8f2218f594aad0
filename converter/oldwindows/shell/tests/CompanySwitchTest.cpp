// The company list's and the duplicate reminder's rules without a window: a typed number, the
// recent folders and their file of 52-byte records, a company's name and year read straight from
// its settings table, and whether a duplicate is older than the last change of the company.

#include "OldDataFixture.h"

#include "CompanyListReader.h"
#include "DataServer.h"
#include "M61CSDP.Regles.h"
#include "M61FEMPL.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs the rules behind the company list and the duplicate reminder against files made under the
// data folder. SetUp points the shared M61GLOB at that folder and at module TX before each test.
// The helpers then make folders and one-row tables and set file dates, and the tests compare what
// the rules read back. Paths are kept in Windows form, and go through CamiLocal wherever the tests
// hand them to Qt's file classes.
class CompanySwitchRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // NomFitxerCarpetesRecents receives just a letter yet answers with a full path in the data
        // folder, so the root has to be set beforehand.
        M61GLOB->PosaCarpetaArrel(OldDataFixture::Carpeta());
        M61GLOB->PosaModul(QStringLiteral("TX"));
    }
    // A folder under the data folder, made on disk; its Windows name ends in a backslash.
    QString Carpeta(const QString& parNom) const
    {
        // parNom is joined straight on, because the data folder's own name already ends in a
        // backslash.
        const QString carpeta = OldDataFixture::Carpeta() + parNom + u'\\';
        QDir().mkpath(CamiLocal(carpeta));
        return carpeta;
    }
    // Values go to fields by position, so parValors may be shorter than parCamps but not longer:
    // at(i) would run past the end of the field list.
    void Taula(const QString& parCarpeta, const QString& parNom, const QList<M61EstrucCamp>& parCamps, const QStringList& parValors)
    {
        TM61Taula taula;
        taula.SetSubdir(parCarpeta);
        taula.SetTableName(parNom);
        taula.CreaTaula(parCamps);
        taula.Append();
        for (int i = 0; i < parValors.size(); ++i)
            taula.FieldByName(parCamps.at(i).Nom).SetAsString(parValors.at(i));
        taula.Post();
        taula.Close();
    }
    // Call it after the file's last write, since a later write would move the date again.
    static void PosaDia(const QString& parFitxer, const QDate& parDia)
    {
        QFile fitxer(CamiLocal(parFitxer));
        ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
        // setFileTime works on an open file, hence the open above. Noon keeps the day well away
        // from midnight.
        ASSERT_TRUE(fitxer.setFileTime(QDateTime(parDia, QTime(12, 0)), QFileDevice::FileModificationTime));
    }

    OldDataFixture fFixture;
};

TEST_F(CompanySwitchRules, ATypedNumberIsNormalisedToAtLeastTwoDigits)
{
    // Blank text stays empty and does not become "00", while "x" counts as zero. "7" gains a zero
    // and "007" loses one, so both end as "07".
    const QList<QPair<QString, QString>> casos = {
        {QStringLiteral(""), QString()},       {QStringLiteral("   "), QString()}, {QStringLiteral("7"), QStringLiteral("07")},
        {QStringLiteral("07"), QStringLiteral("07")}, {QStringLiteral("123"), QStringLiteral("123")},
        {QStringLiteral("007"), QStringLiteral("07")}, {QStringLiteral("x"), QStringLiteral("00")}};
    for (const auto& [text, esperat] : casos)
        EXPECT_EQ(DonaEmpresaCorrecta(text), esperat) << text.toStdString();
}

TEST_F(CompanySwitchRules, AChosenFolderGoesToTheTopUpperCasedAndTheEleventhDropsTheOldest)
{
    QStringList carpetes;
    // The list runs from DADES10 down to DADES1. The first entry is the most recent, so DADES1 is
    // the one to go when an eleventh arrives.
    for (int i = 10; i >= 1; --i)
        carpetes << QStringLiteral("C:\\DADES%1\\").arg(i);
    const QStringList ambOnze = AfegeixCarpetaRecent(carpetes, QStringLiteral("c:\\nova\\"));
    ASSERT_EQ(ambOnze.size(), kMaximCarpetesRecents);
    EXPECT_EQ(ambOnze.first(), QStringLiteral("C:\\NOVA\\"));
    // DADES1 has dropped out, which leaves DADES2 at the end of the ten.
    EXPECT_EQ(ambOnze.last(), QStringLiteral("C:\\DADES2\\"));
    // A folder already there moves up; nothing is dropped.
    const QStringList mogut = AfegeixCarpetaRecent(carpetes, QStringLiteral("c:\\dades3\\"));
    ASSERT_EQ(mogut.size(), kMaximCarpetesRecents);
    EXPECT_EQ(mogut.first(), QStringLiteral("C:\\DADES3\\"));
    // The lower-case text matched the upper-case entry. Without that match the folder would stand
    // in the list twice and push another one out.
    EXPECT_EQ(mogut.count(QStringLiteral("C:\\DADES3\\")), 1);
    EXPECT_EQ(mogut.at(1), QStringLiteral("C:\\DADES10\\"));
    // A blank choice returns the list exactly as it was.
    EXPECT_EQ(AfegeixCarpetaRecent(carpetes, QStringLiteral("  ")), carpetes);
}

TEST_F(CompanySwitchRules, TheRecentFoldersFileHoldsFixedRecordsRelativeToTheDrive)
{
    const QString a = Carpeta(QStringLiteral("DATOS"));
    const QString b = Carpeta(QStringLiteral("EMPRESAS 2009"));
    // The third folder is never made on disk. It still gets a record when the file is written, so
    // the skipping happens on reading.
    ASSERT_TRUE(GravaFitxerCarpetesRecents(u'A', {a, b, QStringLiteral("C:\\VELTR\\JA NO HI ES\\")}));
    QFile fitxer(CamiLocal(NomFitxerCarpetesRecents(u'A')));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    // The bytes are kept for the last check too, where 72 of them (one record of 52 and 20 of the
    // next) must give a single folder.
    const QByteArray bytes = fitxer.readAll();
    ASSERT_EQ(bytes.size(), 3 * kMidaRegistreCarpeta);
    // The drive "C:" is left out of the record. The path is filled with spaces to 50 bytes, and
    // the line end makes 52.
    EXPECT_EQ(bytes.left(kMidaRegistreCarpeta), QByteArray("\\VELTR\\DATOS\\").leftJustified(50, ' ') + "\r\n");
    EXPECT_EQ(NomFitxerCarpetesRecents(u'A'), QStringLiteral("C:\\VELTR\\M61_CARA.TXT"));
    // Read back absolute; a folder that is gone is skipped.
    EXPECT_EQ(LlegeixFitxerCarpetesRecents(u'A'), (QStringList{a, b}));
    // A torn last record is not read.
    EXPECT_EQ(CarpetesDeRegistres(bytes.left(kMidaRegistreCarpeta + 20)), QStringList{a});
}

TEST_F(CompanySwitchRules, TheOlderRecentFoldersFileIsCopiedOnceToTheNewName)
{
    const QString a = Carpeta(QStringLiteral("ANTIGA"));
    QFile antic(CamiLocal(NomFitxerCarpetesRecentsAntic(u' ')));
    ASSERT_TRUE(antic.open(QIODevice::WriteOnly));
    // The older file holds the same records as the new one, so the same function can build its
    // contents.
    antic.write(RegistresCarpetesRecents({a}));
    // Closing flushes the buffered bytes to disk before the file is read under its name.
    antic.close();
    // Reading is what makes the copy, so this line has to come before the check that the new file
    // exists.
    EXPECT_EQ(LlegeixFitxerCarpetesRecents(u' '), QStringList{a});
    EXPECT_TRUE(QFile::exists(CamiLocal(NomFitxerCarpetesRecents(u' '))));
}

TEST_F(CompanySwitchRules, ACompanysNameAndYearAreReadFromItsSettingsTable)
{
    const QString carpeta = Carpeta(QStringLiteral("DATOS"));
    // Six characters of year are stored to show that the first four are taken: "2009XX" gives
    // "2009".
    Taula(carpeta, QStringLiteral("TXINI01.DBF"), {{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 6, 0}},
          {QStringLiteral("TALLERES PÉREZ"), QStringLiteral("2009XX")});
    // This table has no year field and the next one has a blank year; both must read as a dash.
    Taula(carpeta, QStringLiteral("TXINI02.DBF"), {{QStringLiteral("I_EMPRESA"), 1, 40, 0}}, {QStringLiteral("SIN AÑO")});
    Taula(carpeta, QStringLiteral("TXINI03.DBF"), {{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 4, 0}},
          {QStringLiteral("AÑO EN BLANCO"), QString()});
    const TM61DadesEmpresaFitxer u = LlegeixDadesEmpresaFitxer(carpeta, QStringLiteral("TXINI01"));
    EXPECT_TRUE(u.Oberta);
    // The comparison trims the name, so the test does not depend on whether the field's padding is
    // kept.
    EXPECT_EQ(u.Nom.trimmed(), QStringLiteral("TALLERES PÉREZ"));
    EXPECT_EQ(u.Any, QStringLiteral("2009"));
    EXPECT_EQ(LlegeixDadesEmpresaFitxer(carpeta, QStringLiteral("TXINI02")).Any, QStringLiteral("-"));
    EXPECT_EQ(LlegeixDadesEmpresaFitxer(carpeta, QStringLiteral("TXINI03")).Any, QStringLiteral("-"));
    // A table that is not there reads as one space and a dash, and leaves the engine without an
    // error for the next company.
    const TM61DadesEmpresaFitxer falta = LlegeixDadesEmpresaFitxer(carpeta, QStringLiteral("TXINI09"));
    EXPECT_FALSE(falta.Oberta);
    EXPECT_EQ(falta.Nom, QStringLiteral(" "));
    EXPECT_EQ(falta.Any, QStringLiteral("-"));
    // Reading a good table straight after the failed one shows that the failure left nothing
    // behind.
    EXPECT_EQ(LlegeixDadesEmpresaFitxer(carpeta, QStringLiteral("TXINI01")).Any, QStringLiteral("2009"));
}

TEST_F(CompanySwitchRules, TheSettingsTablesDateNeverMakesTheDuplicateLate)
{
    const QString carpeta = Carpeta(QStringLiteral("DATOS"));
    const QString duplicats = Carpeta(QStringLiteral("DUP"));
    // Taken once, so the dates set and the dates expected agree even if midnight passes during the
    // test.
    const QDate avui = QDate::currentDate();
    // This table keeps the date of its writing, which is newer than the invoice table's. If it
    // counted, the last change would not be three days ago.
    Taula(carpeta, QStringLiteral("TXINI01.DBF"), {{QStringLiteral("I_EMPRESA"), 1, 40, 0}}, {QStringLiteral("A")});
    Taula(carpeta, QStringLiteral("TXFAC01.DBF"), {{QStringLiteral("F_NUM"), 1, 4, 0}}, {QStringLiteral("1")});
    Taula(carpeta, QStringLiteral("TXFAC02.DBF"), {{QStringLiteral("F_NUM"), 1, 4, 0}}, {QStringLiteral("1")});
    PosaDia(carpeta + QStringLiteral("TXFAC01.DBF"), avui.addDays(-3));
    // Company 02's table is dated today, so a search that mixed up company numbers would return
    // today.
    PosaDia(carpeta + QStringLiteral("TXFAC02.DBF"), avui);
    EXPECT_EQ(DataDarrerCanviEmpresa(carpeta, QStringLiteral("TX"), QStringLiteral("01")), avui.addDays(-3));
    // Without a header file the date is an invalid QDate, the value that stands for no duplicate
    // in the cases below.
    EXPECT_FALSE(DataDuplicatEmpresa(duplicats, QStringLiteral("TX"), QStringLiteral("01")).isValid());
    // The header can be empty, because it is the file's date that is read here.
    QFile capcalera(CamiLocal(duplicats + QStringLiteral("TXDUP01.DIR")));
    ASSERT_TRUE(capcalera.open(QIODevice::WriteOnly));
    capcalera.close();
    PosaDia(duplicats + QStringLiteral("TXDUP01.DIR"), avui.addDays(-4));
    EXPECT_EQ(DataDuplicatEmpresa(duplicats, QStringLiteral("TX"), QStringLiteral("01")), avui.addDays(-4));

    struct Cas { QDate Canvi; QDate Duplicat; bool Endarrerit; };
    // A duplicate of the same day is not late and one a day older is. A change with no duplicate
    // is late, but with no known change nothing is late, even without a duplicate.
    const QList<Cas> casos = {{avui, avui, false},           {avui, avui.addDays(-1), true},
                              {avui, QDate(), true},          {QDate(), QDate(), false},
                              {avui.addDays(-2), avui, false}};
    for (const Cas& cas : casos)
        EXPECT_EQ(DuplicatEndarrerit(cas.Canvi, cas.Duplicat), cas.Endarrerit)
            << cas.Canvi.toString().toStdString() << " / " << cas.Duplicat.toString().toStdString();
}

}  // namespace
