// The copy of an old company to another data folder and the change of its number, without a
// window: every table, memo and index file of the company, its pictures, and what stays as it
// was when the work cannot be finished.

#include "OldDataFixture.h"

#include "CompanyFiles.h"
#include "DataServer.h"
#include "M61EMPC.Regles.h"
#include "M61TAULA.h"
#include "M61UTCN.Regles.h"
#include "M61VGLOB.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The tests build companies with Empresa, run one copy or one change of number, and compare
// folders before and after. The names of the tables come from the global M61GLOB, so SetUp decides
// which files belong to a company.
class CompanyFilesWork : public ::testing::Test {
protected:
    void SetUp() override
    {
        // M61GLOB outlives each test, so folder, module and table names are set again every time.
        M61GLOB->PosaCarpetaArrel(OldDataFixture::Carpeta());
        M61GLOB->PosaModul(QStringLiteral("TX"));
        M61GLOB->Fitxers[17].Nom = QStringLiteral("TXINI");
        M61GLOB->Fitxers[18].Nom = QStringLiteral("TXINW");
        M61GLOB->Fitxers[19].Nom = QStringLiteral("TXEMP");
        // Clears the remaining slots, so that names left there by something else do not add tables
        // to the company.
        for (int i = 20; i < kNombreFitxers; ++i)
            M61GLOB->Fitxers[i].Nom.clear();
    }
    // Makes the folder and returns its path with the final backslash, so callers can add a file
    // name directly.
    static QString Carpeta(const QString& parNom)
    {
        const QString carpeta = OldDataFixture::Carpeta() + parNom + u'\\';
        QDir().mkpath(CamiLocal(carpeta));
        return carpeta;
    }
    // Makes missing folders too, which is how the IMG folders of these tests come to be.
    static void Fitxer(const QString& parCami, const QByteArray& parContingut)
    {
        QDir().mkpath(QFileInfo(CamiLocal(parCami)).absolutePath());
        QFile fitxer(CamiLocal(parCami));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parContingut);
    }
    // "<cap>" marks a file that cannot be opened, so that it differs from an empty one.
    static QByteArray Contingut(const QString& parCami)
    {
        QFile fitxer(CamiLocalExistent(parCami));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("<cap>");
    }
    // Folders are left out, so the tests look for work folders and IMG with a separate listing.
    static QStringList Noms(const QString& parCarpeta)
    {
        return QDir(CamiLocal(parCarpeta)).entryList(QDir::Files, QDir::Name);
    }
    // Company parEmpresa of parCarpeta: its settings table, a customers-like table with two
    // records whose keys name pictures, the memo and index files as plain files.
    static void Empresa(const QString& parCarpeta, const QString& parEmpresa, const QByteArray& parMarca)
    {
        // A company is five files: TXINI and TXEMP as real tables, and TXINW as table, index and
        // memo. The counts of 5 in the tests rely on this.
        TM61Taula ini;
        ini.SetSubdir(parCarpeta);
        ini.SetTableName(QStringLiteral("TXINI") + parEmpresa + QStringLiteral(".DBF"));
        ini.CreaTaula({{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_IMAGENES"), 1, 1, 0}});
        ini.Append();
        ini.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(QString::fromLatin1(parMarca));
        ini.FieldByName(QStringLiteral("I_IMAGENES")).SetAsString(QStringLiteral("S"));
        ini.Post();
        // Both tables must be closed before the work begins, as a table held open can stop a copy.
        ini.Close();
        TM61Taula emp;
        emp.SetSubdir(parCarpeta);
        emp.SetTableName(QStringLiteral("TXEMP") + parEmpresa + QStringLiteral(".DBF"));
        emp.CreaTaula({{QStringLiteral("E_CODIGO"), 1, 6, 0}});
        // The slash of the second key cannot be part of a file name; its picture is stored as
        // TXEMPK$E2.JPG, with "$E" in its place.
        for (const char* clau : {"K1", "K/2"}) {
            emp.Append();
            emp.FieldByName(QStringLiteral("E_CODIGO")).SetAsString(QString::fromLatin1(clau));
            emp.Post();
        }
        emp.Close();
        // These three are plain bytes, not real tables. The mark in front, as in "NOVA CDX", tells
        // which company a file came from after it has been copied or renamed.
        Fitxer(parCarpeta + QStringLiteral("TXINW") + parEmpresa + QStringLiteral(".DBF"), parMarca + " INW");
        Fitxer(parCarpeta + QStringLiteral("TXINW") + parEmpresa + QStringLiteral(".CDX"), parMarca + " CDX");
        Fitxer(parCarpeta + QStringLiteral("TXINW") + parEmpresa + QStringLiteral(".FPT"), parMarca + " FPT");
    }

    OldDataFixture fFixture;
};

TEST_F(CompanyFilesWork, ACopyOntoTheSameNumberReplacesEveryFileAndBringsTheRecordsPictures)
{
    const QString origen = Carpeta(QStringLiteral("A2017"));
    const QString desti = Carpeta(QStringLiteral("B2017"));
    Empresa(origen, QStringLiteral("01"), "NOVA");
    Empresa(desti, QStringLiteral("01"), "VELLA");
    Fitxer(desti + QStringLiteral("TXINW01.NT1"), "index vell");  // only the old company had it
    // Pictures come in two forms: with the company as three digits between "$Z" and "$$", and with
    // the key straight after the table name. Both must be found from the keys in TXEMP.
    Fitxer(origen + QStringLiteral("IMG\\TXEMP$Z001$$K1_A.JPG"), "imatge K1");
    Fitxer(origen + QStringLiteral("IMG\\TXEMPK1.PDF"), "annex K1");
    Fitxer(origen + QStringLiteral("IMG\\TXEMPK$E2.JPG"), "imatge K/2");
    // Key K1 exists in company 01, but the name says company 002, so this picture must stay
    // behind.
    Fitxer(origen + QStringLiteral("IMG\\TXEMP$Z002$$K1.JPG"), "d'una altra empresa");
    Fitxer(desti + QStringLiteral("IMG\\TXEMP$Z001$$K1_A.JPG"), "imatge vella");
    // No record of the new company has key K9. The destination's pictures are added to and
    // replaced one by one, not cleared first.
    Fitxer(desti + QStringLiteral("IMG\\TXEMP$Z001$$K9.JPG"), "imatge que es queda");

    // The fourth value asks for the pictures as well.
    const TM61InformeCopia informe = CopiaFitxersEmpresa({origen, desti, QStringLiteral("01"), true, {}, {}});

    ASSERT_EQ(informe.Resultat, TM61ResultatCopia::Copiada) << informe.FitxerFallat.toStdString();
    // The old TXINW01.NT1 must be gone although the source has no file to replace it: it would be
    // an index over records that are no longer there.
    EXPECT_EQ(Noms(desti), (QStringList {QStringLiteral("TXEMP01.DBF"), QStringLiteral("TXINI01.DBF"), QStringLiteral("TXINW01.CDX"),
                                         QStringLiteral("TXINW01.DBF"), QStringLiteral("TXINW01.FPT")}));
    EXPECT_EQ(Contingut(desti + QStringLiteral("TXINW01.CDX")), QByteArray("NOVA CDX"));
    TM61Taula ini;
    ini.SetSubdir(desti);
    ini.SetTableName(QStringLiteral("TXINI01.DBF"));
    ini.Obre();
    ini.First();
    // The field is 40 wide and comes back padded, hence the trim.
    EXPECT_EQ(ini.FieldByName(QStringLiteral("I_EMPRESA")).AsString().trimmed(), QStringLiteral("NOVA"));
    ini.Close();
    // One picture replaced, one kept and two brought. "$" sorts before digits and letters, which
    // gives this order.
    EXPECT_EQ(Noms(desti + QStringLiteral("IMG\\")).join(u','),
              QStringLiteral("TXEMP$Z001$$K1_A.JPG,TXEMP$Z001$$K9.JPG,TXEMPK$E2.JPG,TXEMPK1.PDF"));
    EXPECT_EQ(Contingut(desti + QStringLiteral("IMG\\TXEMP$Z001$$K1_A.JPG")), QByteArray("imatge K1"));
    // No work folder is left behind, and the source is untouched.
    EXPECT_EQ(QDir(CamiLocal(desti)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList {QStringLiteral("IMG")});
    EXPECT_EQ(Noms(origen).size(), 5);
}

// The destination starts empty here, so this also covers a copy where there is no old company to
// set aside. The source does have a matching picture; without the request, not even an empty IMG
// may appear.
TEST_F(CompanyFilesWork, WithoutPicturesTheImageFolderIsNeverTouched)
{
    const QString origen = Carpeta(QStringLiteral("A2017"));
    const QString desti = Carpeta(QStringLiteral("B2017"));
    Empresa(origen, QStringLiteral("03"), "NOVA");
    Fitxer(origen + QStringLiteral("IMG\\TXEMP$Z003$$K1.JPG"), "imatge");
    ASSERT_EQ(CopiaFitxersEmpresa({origen, desti, QStringLiteral("03"), false, {}, {}}).Resultat, TM61ResultatCopia::Copiada);
    EXPECT_FALSE(QFileInfo::exists(CamiLocal(desti + QStringLiteral("IMG"))));
    EXPECT_EQ(Noms(desti).size(), 5);
}

TEST_F(CompanyFilesWork, ACopyThatCannotBePutInPlaceLeavesTheDestinationCompanyAsItWas)
{
    const QString origen = Carpeta(QStringLiteral("A2017"));
    const QString desti = Carpeta(QStringLiteral("B2017"));
    Empresa(origen, QStringLiteral("01"), "NOVA");
    Empresa(desti, QStringLiteral("01"), "VELLA");
    const QStringList abans = Noms(desti);
    // A folder where the copy's customers table must go: that file cannot be put in place.
    QFile::remove(CamiLocal(desti + QStringLiteral("TXEMP01.DBF")));
    // The folder has another inside, so it can be neither overwritten by a rename nor removed as
    // an empty one.
    QDir().mkpath(CamiLocal(desti + QStringLiteral("TXEMP01.DBF\\bloqueig")));
    // One file fewer than before, since the blocking folder is not listed as a file. This, and not
    // abans, is the state the failed copy must return to.
    const QStringList ambBloqueig = Noms(desti);

    const TM61InformeCopia informe = CopiaFitxersEmpresa({origen, desti, QStringLiteral("01"), false, {}, {}});

    EXPECT_EQ(informe.Resultat, TM61ResultatCopia::Fallada);
    EXPECT_TRUE(informe.FitxerFallat.endsWith(QStringLiteral("TXEMP01.DBF"))) << informe.FitxerFallat.toStdString();
    EXPECT_EQ(Noms(desti), ambBloqueig);
    // The old index is back with its own contents, not just a file of the same name.
    EXPECT_EQ(Contingut(desti + QStringLiteral("TXINW01.CDX")), QByteArray("VELLA CDX"));
    // The blocking folder is the only one left, so the work folder was removed after the failure
    // too.
    EXPECT_EQ(QDir(CamiLocal(desti)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList {QStringLiteral("TXEMP01.DBF")});
    EXPECT_EQ(abans.size(), ambBloqueig.size() + 1);
}

TEST_F(CompanyFilesWork, ACopyOntoACompanyInUseInTheDestinationCopiesNothing)
{
    const QString origen = Carpeta(QStringLiteral("A2017"));
    const QString desti = Carpeta(QStringLiteral("B2017"));
    Empresa(origen, QStringLiteral("01"), "NOVA");
    Empresa(desti, QStringLiteral("01"), "VELLA");
    const QStringList abans = Noms(desti);
    // Somebody has the destination's company open.
    TM61Taula altre;
    // Set before Obre, so the table is opened for this user alone and the copy cannot get hold of
    // it.
    altre.Exclusive = true;
    altre.SetSubdir(desti);
    altre.SetTableName(QStringLiteral("TXINI01.DBF"));
    altre.Obre();

    const TM61InformeCopia informe = CopiaFitxersEmpresa({origen, desti, QStringLiteral("01"), true, {}, {}});
    // Closed before the checks, so the open table does not interfere with reading the folder.
    altre.Close();

    EXPECT_EQ(informe.Resultat, TM61ResultatCopia::Fallada);
    EXPECT_TRUE(informe.FitxerFallat.endsWith(QStringLiteral("TXINI01.DBF"))) << informe.FitxerFallat.toStdString();
    EXPECT_EQ(Noms(desti), abans);
    EXPECT_EQ(Contingut(desti + QStringLiteral("TXINW01.CDX")), QByteArray("VELLA CDX"));
    // Pictures were asked for, yet there is no IMG: the refusal comes before anything is made in
    // the destination.
    EXPECT_TRUE(QDir(CamiLocal(desti)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(CompanyFilesWork, ANewNumberRenamesTablesMemosIndexesAndTheCompanysPictures)
{
    const QString carpeta = Carpeta(QStringLiteral("D"));
    Empresa(carpeta, QStringLiteral("01"), "UNA");
    Empresa(carpeta, QStringLiteral("02"), "ALTRA");
    // A stray file with the new number but no TXINI05 beside it. It does not stop the change and
    // must be replaced, as its contents show below.
    Fitxer(carpeta + QStringLiteral("TXINW05.DBF"), "d'una empresa esborrada");
    Fitxer(carpeta + QStringLiteral("IMG\\TXEMP$Z001$$K1.JPG"), "imatge 1");
    Fitxer(carpeta + QStringLiteral("IMG\\TXEMP$Z002$$K1.JPG"), "imatge 2");

    const TM61ResultatCanviNumero resultat = CanviaNumeroFitxersEmpresa({carpeta, QStringLiteral("01"), QStringLiteral("05"), {}});

    ASSERT_TRUE(resultat.Fet) << resultat.FitxerFallat.toStdString();
    QStringList noms = Noms(carpeta);
    // The dot ties the digits to the end of the base name, so a number elsewhere in a name does
    // not count.
    EXPECT_EQ(noms.filter(QStringLiteral("01.")), QStringList());
    EXPECT_EQ(noms.filter(QStringLiteral("05.")),
              (QStringList {QStringLiteral("TXEMP05.DBF"), QStringLiteral("TXINI05.DBF"), QStringLiteral("TXINW05.CDX"),
                            QStringLiteral("TXINW05.DBF"), QStringLiteral("TXINW05.FPT")}));
    EXPECT_EQ(Contingut(carpeta + QStringLiteral("TXINW05.DBF")), QByteArray("UNA INW"));
    EXPECT_EQ(noms.filter(QStringLiteral("02.")).size(), 5);
    // The company part of the name changes from 001 to 005 and the key stays. Company 02's picture
    // has the same key and keeps its name.
    EXPECT_EQ(Noms(carpeta + QStringLiteral("IMG\\")),
              (QStringList {QStringLiteral("TXEMP$Z002$$K1.JPG"), QStringLiteral("TXEMP$Z005$$K1.JPG")}));
    EXPECT_EQ(QDir(CamiLocal(carpeta)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList {QStringLiteral("IMG")});
    // The log shows numbers with three digits, so "01" becomes 001, and the company's name without
    // the blanks around it.
    EXPECT_EQ(LiniesRegistreCanviNumero(carpeta, QStringLiteral("01"), QStringLiteral("05"), QStringLiteral(" UNA ")),
              (QStringList {QStringLiteral("Empresa Inicial: 001 - UNA"), QStringLiteral("Carpeta Inicial: ") + carpeta,
                            QStringLiteral("Empresa Final: 005 - UNA"), QStringLiteral("Carpeta Final: ") + carpeta}));
}

TEST_F(CompanyFilesWork, AFailedPictureRenameUndoesTheWholeChangeAndNamesThePicture)
{
    const QString carpeta = Carpeta(QStringLiteral("D"));
    Empresa(carpeta, QStringLiteral("01"), "UNA");
    Fitxer(carpeta + QStringLiteral("IMG\\TXEMP$Z001$$K1.JPG"), "imatge 1");
    // A picture of the new number already there must go aside, and the aside folder cannot be made.
    Fitxer(carpeta + QStringLiteral("IMG\\TXEMP$Z005$$K1.JPG"), "imatge vella del 5");
    // A plain file takes the name the aside folder would need, so that folder cannot be created
    // and the picture of number 005 has nowhere to go.
    Fitxer(carpeta + QStringLiteral("CNTMP05"), "un fitxer on hauria d'anar la carpeta");
    // Six names: the company's five files and CNTMP05 itself, which must survive as well.
    const QStringList abans = Noms(carpeta);

    const TM61ResultatCanviNumero resultat = CanviaNumeroFitxersEmpresa({carpeta, QStringLiteral("01"), QStringLiteral("05"), {}});

    EXPECT_FALSE(resultat.Fet);
    // Names the picture that was to be renamed, not the old one standing in its way.
    EXPECT_TRUE(resultat.FitxerFallat.endsWith(QStringLiteral("TXEMP$Z001$$K1.JPG"))) << resultat.FitxerFallat.toStdString();
    // The tables must have their old number again: a company renamed without its pictures would no
    // longer find them.
    EXPECT_EQ(Noms(carpeta), abans);
    EXPECT_EQ(Contingut(carpeta + QStringLiteral("IMG\\TXEMP$Z005$$K1.JPG")), QByteArray("imatge vella del 5"));
    EXPECT_EQ(Contingut(carpeta + QStringLiteral("IMG\\TXEMP$Z001$$K1.JPG")), QByteArray("imatge 1"));
}

TEST_F(CompanyFilesWork, NamesOfAnotherNumber)
{
    // The old number is not passed in. Folder, table name and extension stay and what lies between
    // is replaced, so the number may grow from two digits to three.
    EXPECT_EQ(NomFitxerNouNumero(QStringLiteral("C:\\D\\TXINI01.DBF"), QStringLiteral("05")), QStringLiteral("C:\\D\\TXINI05.DBF"));
    EXPECT_EQ(NomFitxerNouNumero(QStringLiteral("C:\\D\\TXINW01.NT1"), QStringLiteral("123")), QStringLiteral("C:\\D\\TXINW123.NT1"));
    // The old number "1" is filled up to 001 before it is looked for, and the new one to 005. Both
    // places where the mark stands are changed, also the one inside the key.
    EXPECT_EQ(NomImatgeNouNumero(QStringLiteral("C:\\D\\IMG\\TXEMP$Z001$$A$Z001$$.JPG"), QStringLiteral("1"), QStringLiteral("05")),
              QStringLiteral("C:\\D\\IMG\\TXEMP$Z005$$A$Z005$$.JPG"));
}

}  // namespace
