// The program-update settings file, the installation copies and the add-on module lists.

#include "OldDataFixture.h"

#include "DataServer.h"
#include "M61ACT.h"
#include "M61VGLOB.h"
#include "M72.Defs.Entorn.h"
#include "OldMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using m61::DataADies;

namespace {

// The tests name files by their Windows paths, which CamiLocal maps into the fixture's folder.
// JAVA_HOME is saved and put back around each test because it belongs to the whole process.
class ModuleUpdate : public ::testing::Test {
protected:
    // The value alone cannot tell an unset variable from an empty one, so a second field remembers
    // whether it was set.
    void SetUp() override { fJavaHome = qgetenv("JAVA_HOME"); fTeniaJava = qEnvironmentVariableIsSet("JAVA_HOME"); }
    // Google Test also calls this after a failed ASSERT, so a test stopped halfway does not leave
    // its JAVA_HOME to the next one.
    void TearDown() override
    {
        if (fTeniaJava)
            PosaVariableEntorn("JAVA_HOME", fJavaHome);
        else
            TreuVariableEntorn("JAVA_HOME");
    }

    // Writes a file under the old data root, dated parData when valid.
    void Escriu(const QString& parCamiWindows, const QByteArray& parContingut, const QDate& parData = QDate())
    {
        const QString local = CamiLocal(parCamiWindows);
        QDir().mkpath(QFileInfo(local).path());
        QFile fitxer(local);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate)) << local.toStdString();
        fitxer.write(parContingut);
        // The bytes must reach the file before its date is set. Written later, when the file
        // closes, they would replace that date with the current time.
        fitxer.flush();
        // setFileTime needs the file open. Noon keeps the day the same even if the time is read
        // back an hour off.
        if (parData.isValid())
            fitxer.setFileTime(QDateTime(parData, QTime(12, 0)), QFileDevice::FileModificationTime);
    }
    // The text "<missing>" tells a file that cannot be opened from one that is empty.
    QByteArray Llegeix(const QString& parCamiWindows)
    {
        QFile fitxer(CamiLocal(parCamiWindows));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("<missing>");
    }

    OldDataFixture fixture_;
    QByteArray fJavaHome;
    bool fTeniaJava = false;
};

TEST_F(ModuleUpdate, DefaultSettingsFileIsTwentyNineBytes)
{
    GravaConfigActualitzacio(ConfigActualitzacioDefecte());
    // The layout is the version line (9 bytes), one digit for the automatic search, three for the
    // days and two dates of eight characters, blank when unset: 9 + 1 + 3 + 8 + 8 = 29. Here
    // "1007" means searching, with 7 days.
    EXPECT_EQ(Llegeix(QStringLiteral("C:\\VELTR\\TXACTPR3.CNF")), QByteArray("Ver 1.0\r\n1007") + QByteArray(16, ' '));

    M61GLOB->CodiModulFitxers = QStringLiteral("RJ");
    // With the module code "RJ" the default turns the automatic search off.
    EXPECT_FALSE(ConfigActualitzacioDefecte().CercaAutomatica);
}

TEST_F(ModuleUpdate, SettingsFileIsReadAsTheOldProgramWroteIt)
{
    struct Cas {
        QByteArray Contingut;
        bool Cerca;
        int Dies;
        bool DataValida;
        QDate Data, Segona;
    };
    // In order: 0 days are raised to 1; spaces after the version are accepted and a second date of
    // seven digits is ignored; both dates are read; an unreadable first date does not stop the
    // second. Another version, or a first date cut short, gives the defaults: searching, 7 days,
    // no dates.
    const Cas casos[] = {
        {QByteArray("Ver 1.0\r\n1000") + QByteArray(16, ' '), true, 1, false, {}, {}},
        {QByteArray("Ver 1.0   \r\n0030202612012025010"), false, 30, true, QDate(2026, 12, 1), {}},
        {QByteArray("Ver 1.0\r\n00152026120120250107"), false, 15, true, QDate(2026, 12, 1), QDate(2025, 1, 7)},
        {QByteArray("Ver 1.0\r\n1015XXXXXXXX20250107"), true, 15, false, {}, QDate(2025, 1, 7)},
        {QByteArray("Ver 2.0\r\n00152026120120250107"), true, 7, false, {}, {}},
        {QByteArray("Ver 1.0\r\n0015202612"), true, 7, false, {}, {}},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Contingut.toStdString());
        Escriu(QStringLiteral("C:\\VELTR\\TXACTPR3.CNF"), cas.Contingut);
        M61ConfigActualitzacio config;
        // No case expects 99, so a reader that left the field untouched would fail.
        config.DiesCerca = 99;
        LlegeixConfigActualitzacio(config);
        EXPECT_EQ(config.CercaAutomatica, cas.Cerca);
        EXPECT_EQ(config.DiesCerca, cas.Dies);
        EXPECT_EQ(config.DataUltimaCercaValida, cas.DataValida);
        // A missing date is held as 0, not as the day number of an invalid QDate.
        EXPECT_EQ(config.DataUltimaCerca, cas.Data.isValid() ? DataADies(cas.Data) : 0);
        EXPECT_EQ(config.SegonaData, cas.Segona.isValid() ? DataADies(cas.Segona) : 0);
    }
    // Without the file the days come out as 7, as in the defaults.
    QFile::remove(CamiLocal(QStringLiteral("C:\\VELTR\\TXACTPR3.CNF")));
    M61ConfigActualitzacio config;
    config.DiesCerca = 99;
    LlegeixConfigActualitzacio(config);
    EXPECT_EQ(config.DiesCerca, 7);
}

TEST_F(ModuleUpdate, MarkingTheSearchKeepsTheSecondDate)
{
    // The search is off, the days are 30, the first date is blank and the second is 20250107.
    Escriu(QStringLiteral("C:\\VELTR\\TXACTPR3.CNF"), QByteArray("Ver 1.0\r\n0030        20250107"));
    MarcaCercaActualitzacio();
    // The mark fills the first date with today's and leaves the other fields as they were.
    EXPECT_EQ(Llegeix(QStringLiteral("C:\\VELTR\\TXACTPR3.CNF")),
              QByteArray("Ver 1.0\r\n0030") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1() + "20250107");
}

TEST(ModuleUpdateTitles, ReturnTitlesAndUpdatableYears)
{
    // The second argument chooses the language: 1 gives the Spanish title and 2 the Catalan one.
    // In these cases the year 2009 alone speaks for the earlier years too.
    EXPECT_EQ(DonaTitolDeclaracions(2009, 1), QStringLiteral("Declaraciones 2009 (y anteriores)"));
    EXPECT_EQ(DonaTitolDeclaracions(2009, 2), QStringLiteral("Declaracions 2009 (i anteriors)"));
    EXPECT_EQ(DonaTitolDeclaracions(2010, 1), QStringLiteral("Declaraciones 2010"));
    EXPECT_EQ(DonaTitolDeclaracions(2011, 2), QStringLiteral("Declaracions 2011"));
    struct Cas {
        bool Historic;
        int Any;
        bool Actualitzable;
    };
    // With Historic false even 2001 can be updated. With it true and 2026 as the current year,
    // 2026 and 2024 are accepted, while 2023 and the coming 2027 are refused.
    for (const Cas& cas : {Cas {false, 2001, true}, Cas {true, 2026, true}, Cas {true, 2024, true}, Cas {true, 2023, false},
                           Cas {true, 2027, false}})
        EXPECT_EQ(EsAnyActualitzable(cas.Historic, cas.Any, 2026), cas.Actualitzable) << cas.Any;
}

TEST_F(ModuleUpdate, InstallationCopiesCompareCopyAndClearTwoLevels)
{
    // Both folders end in a backslash because the file names are appended directly.
    const QString local = QStringLiteral("C:\\VELTR\\LOCAL\\INSTAL_TAXORA7\\");
    const QString servidor = QStringLiteral("C:\\VELTR\\SERVIDOR\\INSTAL_TAXORA7\\");
    Escriu(local + QStringLiteral("SETUP.EXE"), "exe", QDate(2026, 11, 2));
    Escriu(local + QStringLiteral("DADES.DBF"), "dbf", QDate(2026, 11, 2));
    Escriu(local + QStringLiteral("DISK1\\_SETUP.1"), "one", QDate(2026, 11, 3));
    // This file lies two folders below the root, one deeper than the copy reaches.
    Escriu(local + QStringLiteral("DISK1\\MES\\FONS.TXT"), "deep", QDate(2026, 11, 3));

    // The last argument chooses the operation. Operation 0 compares and is true here because the
    // server folder does not have the files yet.
    EXPECT_TRUE(OperaCopiaEntreCarpetes(local, servidor, false, 0));
    // Operation 2 copies the root and its direct subfolders, and the copied file keeps its date
    // instead of taking today's.
    OperaCopiaEntreCarpetes(local, servidor, false, 2);
    EXPECT_EQ(Llegeix(servidor + QStringLiteral("DISK1\\_SETUP.1")), QByteArray("one"));
    EXPECT_EQ(QFileInfo(CamiLocal(servidor + QStringLiteral("SETUP.EXE"))).lastModified().date(), QDate(2026, 11, 2));
    EXPECT_FALSE(QFileInfo::exists(CamiLocal(servidor + QStringLiteral("DISK1\\MES\\FONS.TXT"))));
    // Straight after the copy neither comparison finds anything to do.
    EXPECT_FALSE(OperaCopiaEntreCarpetes(local, servidor, false, 0));
    EXPECT_FALSE(OperaCopiaEntreCarpetes(local, servidor, false, 1));

    // The new contents are three bytes long like the old ones, so the size cannot reveal the
    // change.
    Escriu(local + QStringLiteral("SETUP.EXE"), "new", QDate(2026, 12, 1));
    EXPECT_TRUE(OperaCopiaEntreCarpetes(local, servidor, false, 0));
    // Operation 1 stays false although operation 0 sees the newer local file, so the two are not
    // interchangeable.
    EXPECT_FALSE(OperaCopiaEntreCarpetes(local, servidor, false, 1));

    // Operation 4 clears the folder given second: SETUP.EXE and DISK1 go, DADES.DBF stays, and the
    // first folder is not touched.
    OperaCopiaEntreCarpetes(local, servidor, false, 4);
    EXPECT_EQ(QDir(CamiLocal(servidor)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {QStringLiteral("DADES.DBF")});
    EXPECT_EQ(Llegeix(local + QStringLiteral("SETUP.EXE")), QByteArray("new"));
}

TEST_F(ModuleUpdate, WithoutADataServerCopiesStayAndNoServerCopyIsNewer)
{
    Escriu(QStringLiteral("C:\\VELTR\\INSTAL_MD01\\SETUP.EXE"), "exe", QDate(2026, 11, 2));
    Escriu(QStringLiteral("C:\\VELTR\\INSTAL_MD01\\_SETUP.1"), "one", QDate(2026, 11, 2));
    // With no data server, publishing and fetching must both leave the local copy readable, the
    // server copy must not count as newer, and the data drive is C.
    PublicaCopiaInstalacio(QStringLiteral("MD01"));
    PortaCopiaInstalacio(QStringLiteral("MD01"));
    EXPECT_EQ(Llegeix(QStringLiteral("C:\\VELTR\\INSTAL_MD01\\SETUP.EXE")), QByteArray("exe"));
    EXPECT_FALSE(CopiaServidorMesNova(QStringLiteral("MD01"), 0));
    EXPECT_EQ(DonaUnitatDades(), QStringLiteral("C"));
}

TEST_F(ModuleUpdate, ModuleMarkerIsCreatedAndDeleted)
{
    ASSERT_EQ(NomMarcaModuls(), QStringLiteral("C:\\VELTR\\TXMODTST.TXT"));
    // False creates the marker as an empty file and true deletes it, so the first reading expects
    // no bytes rather than "<missing>".
    PosaMarcaModuls(false);
    EXPECT_EQ(Llegeix(NomMarcaModuls()), QByteArray());
    PosaMarcaModuls(true);
    EXPECT_FALSE(QFileInfo::exists(CamiLocal(NomMarcaModuls())));
}

TEST_F(ModuleUpdate, JavaRuntimeComesFromJavaHome)
{
    struct Cas {
        const char* Carpeta;
        const char* Versio;
        bool Installat;
    };
    // The version is what follows "jre" or "j2re" in the folder's name. 1.6.0_07 and 7 are enough,
    // while 1.5.0 and 1.4.2 are not. A folder named another way gives "Z", which counts as
    // installed.
    const Cas casos[] = {
        {"/opt/java/jre1.6.0_07", "1.6.0_07", true},
        {"/opt/java/jre1.5.0/", "1.5.0", false},
        {"/opt/java/jre7", "7", true},
        {"/opt/java/j2re1.4.2", "1.4.2", false},
        {"/usr/lib/jvm/java-17-openjdk-amd64", "Z", true},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Carpeta);
        PosaVariableEntorn("JAVA_HOME", cas.Carpeta);
        QString carpeta, versio;
        DonaVersioJava(carpeta, versio);
        EXPECT_EQ(versio, QString::fromLatin1(cas.Versio));
        // A closing slash is dropped from the folder: "/opt/java/jre1.5.0/" comes back without it.
        EXPECT_EQ(carpeta, QString::fromLatin1(cas.Carpeta).chopped(QByteArray(cas.Carpeta).endsWith('/') ? 1 : 0));
        // MR00 is listed as asked for whatever Java is found. Only the list of missing codes
        // depends on the version.
        const TM61LlistesModuls llistes = LlistaModulsNecessaris(BitModul(1), 1);
        EXPECT_EQ(llistes.Demanats, QStringList {QStringLiteral("MR00")});
        EXPECT_EQ(llistes.CodisMancants.isEmpty(), cas.Installat);
    }
    TreuVariableEntorn("JAVA_HOME");
    // The variables start as "x" to prove that both are cleared when JAVA_HOME is unset.
    QString carpeta = QStringLiteral("x"), versio = QStringLiteral("x");
    DonaVersioJava(carpeta, versio);
    EXPECT_TRUE(carpeta.isEmpty() && versio.isEmpty());
    EXPECT_EQ(LlistaModulsNecessaris(BitModul(1), 2).TitolsMancants, QStringList {QStringLiteral("JAVA_1_6 - Interpret de JAVA Versió 6")});
}

TEST_F(ModuleUpdate, ModulesAreMissingWhenAbsentOrOlderThanTheirDate)
{
    // The module MD04 needs a file dated 20110104 or later, so this one of 26 December 2010 counts
    // as missing.
    Escriu(QStringLiteral("C:\\VELTR\\IVAMI10.JAR"), "jar", QDate(2010, 12, 26));
    // The lower-case name is still found, and its date is recent enough for MD06 not to be
    // missing.
    Escriu(QStringLiteral("C:\\VELTR\\ivami11.jar"), "jar", QDate(2011, 12, 13));
    const TM61LlistesModuls llistes = LlistaModulsNecessaris(BitModul(2) | BitModul(3) | BitModul(4), 1);
    EXPECT_EQ(llistes.Demanats, (QStringList {"MD01", "MD04", "MD06"}));
    // The lists of missing codes, dates and titles run in parallel: position 1 is MD04 in the
    // first, its date 20110104 in the second and its title in the third.
    EXPECT_EQ(llistes.CodisMancants, (QStringList {"MD01", "MD04"}));
    EXPECT_EQ(llistes.DatesMancants, (QStringList {"20091222", "20110104"}));
    ASSERT_EQ(llistes.TitolsMancants.size(), 2);
    EXPECT_EQ(llistes.TitolsMancants.at(1), QStringLiteral("390_2010 - Módulo Impresión modelo 390 ejercicio 2010"));

    // Two modules are asked for together, but a single one is reported missing, with its Catalan
    // title.
    const TM61LlistesModuls informatives = LlistaModulsNecessaris(BitModul(6) | BitModul(7), 2);
    EXPECT_EQ(informatives.TitolsMancants, QStringList {QStringLiteral("INF_2010 - Declaracions Informatives 2010")});
    EXPECT_EQ(informatives.DatesMancants, QStringList {QStringLiteral("20101221")});
}

TEST_F(ModuleUpdate, AYearRequestIsLookedAtAloneAndTheOtherExclusivesInOrder)
{
    // When two years are asked for, 2009 is taken before 2011. Without a year bit the answer is 0.
    EXPECT_EQ(DonaAnyModuls(BitAny(2011) | BitAny(2009) | BitModul(12)), 2009);
    EXPECT_EQ(DonaAnyModuls(BitModul(12)), 0);
    // The year is treated alone: module 12, asked for in the same value, does not appear in the
    // list. The missing code "TXO2009" is not the name in Demanats, so the two lists cannot be
    // compared directly.
    TM61LlistesModuls any = LlistaModulsNecessaris(BitAny(2009) | BitModul(12), 1);
    EXPECT_EQ(any.Demanats, QStringList {QStringLiteral("TAXORA72009")});
    EXPECT_EQ(any.TitolsMancants, QStringList {QStringLiteral("TAXORA72009 - Declaraciones 2009 (y anteriores)")});
    EXPECT_EQ(any.CodisMancants, QStringList {QStringLiteral("TXO2009")});
    // Once the year's program file is in the folder, nothing is missing for that request.
    Escriu(QStringLiteral("C:\\VELTR\\TAXORA72009.EXE"), "exe");
    EXPECT_TRUE(LlistaModulsNecessaris(BitAny(2009) | BitModul(12), 1).CodisMancants.isEmpty());

    // Three exclusive modules are asked for but a single one is answered, MD04. Module 14 alone
    // gives MD07, so here it gave way to another of the three.
    const TM61LlistesModuls exclusius = LlistaModulsNecessaris(BitModul(13) | BitModul(14) | BitModul(15), 1);
    EXPECT_EQ(exclusius.Demanats, QStringList {QStringLiteral("MD04")});
    const TM61LlistesModuls percepcions = LlistaModulsNecessaris(BitModul(14), 1);
    EXPECT_EQ(percepcions.Demanats, QStringList {QStringLiteral("MD07")});
    EXPECT_EQ(percepcions.CodisMancants, QStringList {QStringLiteral("LGPY")});
}

}  // namespace

namespace {

// Covers the check of the program's date against the first line of the workstation's log. A
// handler in place of the message window keeps each message as "title|text", so the tests can
// count and read them.
class WorkstationVersion : public ::testing::Test {
protected:
    void SetUp() override
    {
        M61GLOB->CodiComplement.clear();
        // This is the build date the tests compare with the log. It becomes the line "20261115".
        M61GLOB->VersionsPrograma[3] = QStringLiteral("15/11/26");
        OnMostraMissatge = [this](const QString& parText, int, int, int, const QString& parTitol) {
            missatges_ << parTitol + QStringLiteral("|") + parText;
            return 2;
        };
    }
    // The handler holds a pointer to this object, so it must be removed before the object is
    // destroyed.
    void TearDown() override { OnMostraMissatge = nullptr; }
    QString Registre() const { return fixture_.Local(QStringLiteral("TXZEVU.TXT")); }
    void EscriuRegistre(const QByteArray& parContingut)
    {
        QFile fitxer(Registre());
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fitxer.write(parContingut);
    }
    // As in the other fixture, "<missing>" tells an unreadable log from an empty one.
    QByteArray LlegeixRegistre()
    {
        QFile fitxer(Registre());
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("<missing>");
    }

    OldDataFixture fixture_;
    QStringList missatges_;
};

TEST(WorkstationVersionLine, BuildYearsAbove90AreTheLastCentury)
{
    // The line is the date turned to yyyymmdd plus a line end, ten bytes in all. The century
    // changes between 90 and 91: 90 gives 2090 and 91 gives 1991.
    EXPECT_EQ(LiniaDataPrograma(QStringLiteral("01/02/91")), QByteArray("19910201\r\n"));
    EXPECT_EQ(LiniaDataPrograma(QStringLiteral("01/02/90")), QByteArray("20900201\r\n"));
    EXPECT_EQ(LiniaDataPrograma(QStringLiteral("15/11/26")), QByteArray("20261115\r\n"));
}

TEST_F(WorkstationVersion, TheLogsFirstLineOnlyMovesForward)
{
    struct Cas {
        QByteArray Abans;
        bool Acaba;
        QByteArray Despres;
        int Missatges;
    };
    // An empty or cut log gets the program's line. An older date is replaced in its ten bytes and
    // the text after it stays. An equal date changes nothing. A newer one, 20261201 against
    // 20261115, is also kept, but the check returns true and shows one message.
    const Cas casos[] = {
        {QByteArray(), false, QByteArray("20261115\r\n"), 0},
        {QByteArray("2026"), false, QByteArray("20261115\r\n"), 0},
        {QByteArray("20250101\r\nOPERACIONES DE 2025\r\n"), false, QByteArray("20261115\r\nOPERACIONES DE 2025\r\n"), 0},
        {QByteArray("20261115\r\nIGUAL"), false, QByteArray("20261115\r\nIGUAL"), 0},
        {QByteArray("20261201\r\nNUEVO"), true, QByteArray("20261201\r\nNUEVO"), 1},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.Abans.toStdString());
        // Cleared at the start of each round, not at the end, so the last case's message is still
        // there to be read after the loop.
        missatges_.clear();
        EscriuRegistre(cas.Abans);
        // The module marker is created again for each case, so none depends on what the previous
        // check did with it.
        PosaMarcaModuls(false);
        EXPECT_EQ(ComprovaVersioEstacio(), cas.Acaba);
        EXPECT_EQ(LlegeixRegistre(), cas.Despres);
        EXPECT_EQ(missatges_.size(), cas.Missatges);
    }
    ASSERT_EQ(missatges_.size(), 1);
    EXPECT_TRUE(missatges_.first().contains(QStringLiteral("El programa DEBE actualizarse en este ordenador.")));
    EXPECT_TRUE(missatges_.first().startsWith(QStringLiteral(" Programa ")));

    // With an add-on code set, the same newer log neither stops the program nor is changed.
    M61GLOB->CodiComplement = QStringLiteral("TX");
    EscriuRegistre("20261201\r\n");
    EXPECT_FALSE(ComprovaVersioEstacio());
    EXPECT_EQ(LlegeixRegistre(), QByteArray("20261201\r\n"));
}

TEST_F(WorkstationVersion, ALogThatCannotBeWrittenStopsWithTheMessage)
{
    QFile::remove(Registre());
    // A folder with the log's name makes opening it for writing fail even for a user whose
    // permissions would allow it.
    ASSERT_TRUE(QDir().mkpath(Registre()));
    EXPECT_TRUE(ComprovaVersioEstacio());
    ASSERT_EQ(missatges_.size(), 1);
    // The bar comes from the test's handler, between title and text. The message names the file by
    // its Windows path, not the local one.
    EXPECT_TRUE(missatges_.first().endsWith(QStringLiteral("|El programa no puede escribir en el archivo : \rC:\\VELTR\\TXZEVU.TXT")))
        << missatges_.first().toStdString();
    QDir().rmdir(Registre());
}

}  // namespace
