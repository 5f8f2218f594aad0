// What one entry of an old backup copies: the files found for each kind of entry, the company
// name and year an archive describes, the first file held locked while it is copied, the check
// that the files a restore replaces are free, and the duplicate folder kept in the user's record.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "BackupArchiveReader.h"
#include "BackupDestinations.h"
#include "BackupState.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "UsersFieldDefinitions.h"
#include "UsersFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Checks what is prepared for one backup entry and how files in use are treated, on real files
// laid out under Windows paths. DUPDades points at fEstat, so the functions under test take their
// entries, mode and folders from it and leave their results there: source folder, tables, files,
// abort flag and held files. Questions to the user go through OnMostraMissatge, which the fixture
// replaces to record text and buttons and to answer with fResposta. A test therefore sets fEstat
// first, then calls the function, then reads fEstat and the recorded messages.
class BackupEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        OldDataFixture::CarregaTextsConvertidor(1);
        M61GLOB->CarpetaDadesComunes = QStringLiteral("C:\\VELTR\\COMUN\\");
        DUPDades = &fEstat;
        // The earlier handler is saved before it is replaced, because the new one captures this
        // fixture and must not outlive it.
        fMissatgeAnterior = OnMostraMissatge;
        OnMostraMissatge = [this](const QString& parText, int, int parBotons, int, const QString&) {
            fMissatges << parText;
            fBotons << parBotons;
            // Cancel is the default answer, so a question that a test did not foresee ends the
            // retry instead of repeating it.
            return fResposta ? fResposta() : m61r::Cancel;
        };
    }
    void TearDown() override
    {
        OnMostraMissatge = fMissatgeAnterior;
        DUPDades = nullptr;
    }
    // ASSERT_TRUE leaves this helper but not the test that called it, so a file that cannot be
    // made also shows up later as a missing name. The QFile closes at the end of the scope, which
    // puts the bytes on disk before the code under test looks.
    static void Fitxer(const QString& parCamiWindows, const QByteArray& parContingut = "x")
    {
        const QString local = CamiLocal(parCamiWindows);
        QDir().mkpath(QFileInfo(local).absolutePath());
        QFile fitxer(local);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parContingut);
    }
    // The two years differ on purpose: I_INI_EJER says 2017 and I_EJERCIC says 2016. Without the
    // I_EJERCIC column the start date is the one place a year can come from, so a test can tell
    // which field was read.
    static void TaulaEmpresa(const QString& parNom, bool parAmbExercici)
    {
        TM61Taula ini;
        ini.SetSubdir(OldDataFixture::Carpeta());
        ini.SetTableName(parNom + QStringLiteral(".DBF"));
        QList<M61EstrucCamp> camps {{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_INI_EJER"), 9, 8, 0}};
        if (parAmbExercici)
            camps.append({QStringLiteral("I_EJERCIC"), 1, 4, 0});
        ini.CreaTaula(camps);
        ini.Append();
        ini.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(QStringLiteral("Empresa ") + parNom);
        ini.FieldByName(QStringLiteral("I_INI_EJER")).SetAsDate(QDate(2017, 1, 1));
        if (parAmbExercici)
            ini.FieldByName(QStringLiteral("I_EJERCIC")).SetAsString(QStringLiteral("2016"));
        ini.Post();
        ini.Close();
    }

    OldDataFixture fFixture;
    TM61DUPDades fEstat;
    QStringList fMissatges;
    QList<int> fBotons;
    std::function<int()> fResposta;
    decltype(OnMostraMissatge) fMissatgeAnterior;
};

TEST_F(BackupEntries, ADataEntryTakesEveryTableOfItsCompanyWithItsMemoAndIndexWhenAsked)
{
    TaulaEmpresa(QStringLiteral("TXINI01"), true);
    // TXEMP02 belongs to another company and KVART01 has another prefix, so neither may appear in
    // the lists. The two CDX files wait for the second half of the test.
    for (const char* nom : {"TXEMP01.DBF", "TXEMP01.FPT", "TXEMP01.CDX", "TXFAC01.DBF", "TXINI01.CDX", "TXEMP02.DBF", "KVART01.DBF"})
        Fitxer(OldDataFixture::Carpeta() + QString::fromLatin1(nom));
    // A data entry is named by its settings table: TXINI01 stands for prefix TX and company 01.
    fEstat.Entrades = {QStringLiteral("TXINI01")};
    PreparaFitxersEntrada(0);
    EXPECT_EQ(fEstat.CarpetaOrigen, OldDataFixture::Carpeta());
    // The settings table leads the list, ahead of TXEMP01, although it would sort after it.
    EXPECT_EQ(fEstat.Taules, (QStringList {QStringLiteral("TXINI01"), QStringLiteral("TXEMP01"), QStringLiteral("TXFAC01")}));
    EXPECT_EQ(fEstat.Fitxers, (QStringList {QStringLiteral("TXINI01.DBF"), QStringLiteral("TXEMP01.DBF"), QStringLiteral("TXEMP01.FPT"),
                                            QStringLiteral("TXFAC01.DBF")}));

    class AmbIndexs : public tM61FinestraCopia {
        bool IndexsDemanats() const override { return true; }
    } finestra;
    fEstat.FinestraCopia = &finestra;
    // Preparing the same entry again rebuilds the list instead of adding to it: six names come
    // out, not the earlier four plus six.
    PreparaFitxersEntrada(0);
    EXPECT_EQ(fEstat.Fitxers, (QStringList {QStringLiteral("TXINI01.DBF"), QStringLiteral("TXINI01.CDX"), QStringLiteral("TXEMP01.DBF"),
                                            QStringLiteral("TXEMP01.FPT"), QStringLiteral("TXEMP01.CDX"), QStringLiteral("TXFAC01.DBF")}));
}

TEST_F(BackupEntries, ImagesOfAllCompaniesLeaveOutEachCompanysOwnAndTheReverse)
{
    const QString imatges = OldDataFixture::Carpeta() + QStringLiteral("IMG\\");
    // The company of an image is the three digits in its $Z...$$ tag. TXEMPK1.PDF and TXLOGO.BMP
    // have no tag and go with the images of all companies; TXIMG.DBF and the KVART image go with
    // neither entry.
    for (const char* nom : {"TXEMP$Z001$$K1.JPG", "TXEMP$Z007$$K1.JPG", "TXEMP$Z007$$K2.PDF", "TXEMPK1.PDF", "TXLOGO.BMP", "TXIMG.DBF",
                            "KVART$Z007$$A.JPG"})
        Fitxer(imatges + QString::fromLatin1(nom));
    // The company is given as "7" and still finds the files tagged Z007, so the code is padded to
    // three digits before it is compared.
    fEstat.Entrades = {EntradaEspecial(QStringLiteral("IMG"), QStringLiteral("TX")),
                       EntradaEspecial(QStringLiteral("IME"), QStringLiteral("TX"), QStringLiteral("7"))};
    PreparaFitxersEntrada(0);
    EXPECT_EQ(fEstat.CarpetaOrigen, imatges);
    EXPECT_EQ(fEstat.Fitxers, (QStringList {QStringLiteral("TXEMPK1.PDF"), QStringLiteral("TXLOGO.BMP")}));
    PreparaFitxersEntrada(1);
    EXPECT_EQ(fEstat.Fitxers, (QStringList {QStringLiteral("TXEMP$Z007$$K1.JPG"), QStringLiteral("TXEMP$Z007$$K2.PDF")}));
}

TEST_F(BackupEntries, DocumentListsAreCopiedOnlyWholeAndTheOtherKindsNameTheirFiles)
{
    const QString comu = M61GLOB->CarpetaDadesComunes;
    // A list counts as whole when its DBF, FPT and CDX are all there. TXLRU comes out before
    // TXLFD, so the result is not sorted by name.
    for (const char* nom : {"TXLRU.DBF", "TXLRU.FPT", "TXLRU.CDX", "TXLRD.DBF", "TXLRD.FPT", "TXLFD.DBF", "TXLFD.FPT", "TXLFD.CDX"})
        Fitxer(comu + QString::fromLatin1(nom));
    fEstat.Entrades = {EntradaEspecial(QStringLiteral("DOC"), QStringLiteral("TX")), EntradaEspecial(QStringLiteral("ICP"), QStringLiteral("VQ"))};
    PreparaFitxersEntrada(0);
    EXPECT_EQ(fEstat.CarpetaOrigen, comu);
    // TXLRD has no index file: that list is left out.
    EXPECT_EQ(fEstat.Fitxers, (QStringList {QStringLiteral("TXLRU.DBF"), QStringLiteral("TXLRU.FPT"), QStringLiteral("TXLRU.CDX"),
                                            QStringLiteral("TXLFD.DBF"), QStringLiteral("TXLFD.FPT"), QStringLiteral("TXLFD.CDX")}));
    // No VQICP file was created, yet three names are returned: for this kind the names follow from
    // the entry and not from a search of the folder. Here the index comes before the memo file,
    // the reverse of the document lists.
    PreparaFitxersEntrada(1);
    EXPECT_EQ(fEstat.Fitxers, (QStringList {QStringLiteral("VQICP.DBF"), QStringLiteral("VQICP.CDX"), QStringLiteral("VQICP.FPT")}));
}

TEST_F(BackupEntries, AnArchiveNamesTheCompanyAndYearItHolds)
{
    TaulaEmpresa(QStringLiteral("TXINI01"), true);
    TaulaEmpresa(QStringLiteral("TXINI07"), false);
    // The name splits into prefix TX, series 4F1 and company 01, which leads to TXINI01. Argument
    // 0 asks for the company name and 1 for the year.
    fEstat.NomArxiu = QStringLiteral("TX4F101");
    EXPECT_EQ(LlegeixDadaEmpresaArxiu(0), QStringLiteral("Empresa TXINI01"));
    EXPECT_EQ(LlegeixDadaEmpresaArxiu(1), QStringLiteral("2016"));
    // Images of company 007: the settings table of company 07, whose year comes from its start date.
    fEstat.NomArxiu = QStringLiteral("TX4F1IE007");
    EXPECT_EQ(LlegeixDadaEmpresaArxiu(0), QStringLiteral("Empresa TXINI07"));
    EXPECT_EQ(LlegeixDadaEmpresaArxiu(1), QStringLiteral("2017"));
    // There is no TXINI09, and the answer is an empty string rather than an exception.
    fEstat.NomArxiu = QStringLiteral("TX4F109");
    EXPECT_EQ(LlegeixDadaEmpresaArxiu(0), QString());
    // The archive name still points at company 09, so the name found here can come only from
    // CodiEmpresa.
    M61GLOB->CodiEmpresa = QStringLiteral("07");
    EXPECT_EQ(LlegeixDadaEmpresaActiva(0), QStringLiteral("Empresa TXINI07"));
}

TEST_F(BackupEntries, TheFirstFileIsHeldWhileItIsCopiedAndATableInUseAsksRetry)
{
    TaulaEmpresa(QStringLiteral("TXINI01"), true);
    const QString cami = OldDataFixture::Carpeta() + QStringLiteral("TXINI01.DBF");
    {
        // The table stays open until the end of this block; the successful open further down
        // depends on it having been closed there.
        TM61Taula oberta;
        oberta.SetSubdir(OldDataFixture::Carpeta());
        oberta.SetTableName(QStringLiteral("TXINI01.DBF"));
        oberta.Obre();
        // Somebody has the company open: Retry once (still open), then Cancel.
        int preguntes = 0;
        // The first question gets Retry, which meets the same open table, and the second gets
        // Cancel: two messages in all.
        fResposta = [&preguntes] { return ++preguntes == 1 ? m61r::Reintentar : m61r::Cancel; };
        // The return value is 0 after a cancel and also after the successful open below, so it
        // does not tell the two apart. Avortat does.
        EXPECT_EQ(ObreFitxerOrigen(true, cami), 0);
        EXPECT_EQ(fEstat.Avortat, 1);
        ASSERT_EQ(fMissatges.size(), 2);
        EXPECT_EQ(fMissatges.at(0), M61GLOB->Texte(550));
        EXPECT_EQ(fBotons.at(0), m61b::Reintentar | m61b::Cancel);
        EXPECT_FALSE(fEstat.StreamObert);
    }
    fEstat.Avortat = 0;
    fMissatges.clear();
    ASSERT_EQ(ObreFitxerOrigen(true, cami), 0);
    EXPECT_TRUE(fMissatges.isEmpty());
    // This moves the file just opened into Origens, where the entry keeps it held. Clearing
    // Origens is what lets others open the table again.
    GuardaOrigenObert();
    ASSERT_EQ(fEstat.Origens.size(), 1u);
    ASSERT_TRUE(fEstat.Origens.front().Fitxer);
    // While the copy holds it nobody opens the table.
    TM61Taula altra;
    // With SenseReintents set, the refused open comes out as an EM72Error that the test can catch.
    altra.SenseReintents = true;
    altra.SetSubdir(OldDataFixture::Carpeta());
    altra.SetTableName(QStringLiteral("TXINI01.DBF"));
    EXPECT_THROW(altra.Obre(), EM72Error);
    fEstat.Origens.clear();
    EXPECT_NO_THROW(altra.Obre());
    altra.Close();
    // A missing file is no question to retry.
    EXPECT_THROW(ObreFitxerOrigen(true, OldDataFixture::Carpeta() + QStringLiteral("TXNOHI01.DBF")), EM72Error);
}

TEST_F(BackupEntries, ARestoreRefusesToReplaceAFileInUseButNotTheSettingsTable)
{
    TaulaEmpresa(QStringLiteral("TXINI05"), true);
    TaulaEmpresa(QStringLiteral("TXEMP05"), false);
    class Recuperacio : public tM61FinestraCopia {
        QString EmpresaDesti() const override { return QStringLiteral("5"); }
    } finestra;
    fEstat.FinestraCopia = &finestra;
    fEstat.Mode = kModeRecuperaCopia;
    fEstat.NomArxiu = QStringLiteral("TX4F101");
    fEstat.CarpetaDesti = OldDataFixture::Carpeta();
    // The list carries the names in the archive, of company 01, while the check looks at the
    // destination, company 05: TXEMP01.DBF stands for TXEMP05.DBF. TXFAC05.DBF does not exist and
    // does not count as in use.
    fEstat.Fitxers = {QStringLiteral("TXINI01.DBF"), QStringLiteral("TXEMP01.DBF"), QStringLiteral("TXFAC01.DBF")};
    TM61Taula ini;
    ini.SetSubdir(OldDataFixture::Carpeta());
    ini.SetTableName(QStringLiteral("TXINI05.DBF"));
    ini.Obre();
    // TXINI05 is open at this point and the answer is still yes. Opening TXEMP05 as well turns it
    // to no.
    EXPECT_TRUE(ComprovaFitxersDestiLliures());
    TM61Taula emp;
    emp.SetSubdir(OldDataFixture::Carpeta());
    emp.SetTableName(QStringLiteral("TXEMP05.DBF"));
    emp.Obre();
    EXPECT_FALSE(ComprovaFitxersDestiLliures());
    emp.Close();
    ini.Close();
}

TEST_F(BackupEntries, TheDuplicateFolderIsKeptInTheUsersRecordRelativeToTheDrive)
{
    M61GLOB->NomPrograma = QStringLiteral("TAXORA7");
    // The definition of the users file is filled in by hand and must be complete, with names, keys
    // and fields, before CreaFitxerUsuaris uses it. The two keys share one string, parted by a
    // null character.
    M61DefFitx& usuaris = M61GLOB->Fitxers[0];
    usuaris.Nom = QStringLiteral("M61US");
    usuaris.Claus = QStringLiteral("U_CODIGO") + QChar(0) + QStringLiteral("U_NOMBRE");
    usuaris.Camps = std::make_unique<TCampoDefs>();
    DefineixCampsUsuaris(*usuaris.Camps);
    usuaris.NombreCamps = usuaris.Camps->Nombre();
    CreaFitxerUsuaris();
    M61GLOB->LletraUsuari = QLatin1Char('X');
    M61GLOB->CarpetaDuplicats = QStringLiteral("C:\\VELTR\\DUPLICADOS\\");
    GravaCarpetaDuplicatsUsuari();

    ProcesPython proces;
    // The table is read by a separate Python script, so the check does not lean on the table code
    // that wrote it. The file carries the name set in NomPrograma, not M61US.
    proces.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-W"), QStringLiteral("ignore"), QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")),
                  fFixture.Local(QStringLiteral("TAXORA7.DBF"))});
    ASSERT_TRUE(proces.waitForFinished(60000));
    const QJsonArray registres = QJsonDocument::fromJson(proces.readAllStandardOutput()).object().value(QStringLiteral("records")).toArray();
    // One record means that the folder was written into the user's existing record and not
    // appended as a new one.
    ASSERT_EQ(registres.size(), 1);
    // The drive "C:" is dropped before the folder is stored. The text is trimmed because character
    // fields of a DBF are filled up with blanks.
    EXPECT_EQ(registres.at(0).toObject().value(QStringLiteral("fields")).toObject().value(QStringLiteral("u_subdup")).toString().trimmed(), QStringLiteral("\\VELTR\\DUPLICADOS\\"));

    // (python3-dbf names the fields in lower case.) A letter with no record writes nothing and raises nothing.
    M61GLOB->LletraUsuari = QLatin1Char('Q');
    EXPECT_NO_THROW(GravaCarpetaDuplicatsUsuari());
}

}  // namespace
