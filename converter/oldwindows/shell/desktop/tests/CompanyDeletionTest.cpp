// The company list's delete in the company-creation form ("Crear / Borrar Empresa", 10305): a
// company's tables, pictures and (when asked) its duplicate removed and the deletion logged; a
// company in use by anybody left whole; the duplicate offered only when its description names
// that company and year; the open company closed before it goes.

#include "CompanyUtilitySteps.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61EMPB.h"
#include "M61EMPC.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"

#include <QLabel>
#include <QProcess>
#include <QScopeGuard>

namespace {

// The fixture leaves two companies in the root folder, 01 open and 07 closed, so a test can delete
// a bystander or the active company. The deletion form lives only while its menu item runs, so
// what a test needs from its grid is copied into fFilesDespres before the form is cancelled.
class CompanyDeletion : public CompanyUtility {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: company 07 is a file-by-file copy of the company 01
        // that it creates.
        CompanyUtility::SetUp();
        Empresa07AmbImatges();
    }

    // The duplicate of company 07 in the list folder's "DUP\", described for parNom and parAny.
    void Duplicat(const QString& parNom, const QString& parAny)
    {
        // The description is written in Latin-1, one byte for the É of the name. Its fourth line
        // is a second "EMPRESA" entry with another name, so a reader that let the last such line
        // win would not recognise the company.
        const QString dup = Carpeta(QStringLiteral("DUP"));
        QFile descripcio(CamiLocal(dup + QStringLiteral("TXDUP07.DIR")));
        ASSERT_TRUE(descripcio.open(QIODevice::WriteOnly));
        descripcio.write(QStringLiteral("EMPRESA %1\r\nEJERCICIO %2\r\nFICHEROS 3\r\nEMPRESA OTRA\r\n").arg(parNom, parAny).toLatin1());
        descripcio.close();
        // The volume is an empty file, closed when the QFile goes out of scope. With the .DIR it
        // makes the two TXDUP07 files that the tests look for afterwards.
        QFile volum(CamiLocal(dup + QStringLiteral("TXDUP07.001")));
        ASSERT_TRUE(volum.open(QIODevice::WriteOnly));
    }

    // The form opened on the root folder, its names read, company parNumero typed and deleted.
    void EsborraEmpresa(TM61MainF* parPrincipal, const QString& parNumero, const std::function<void()>& parResposta)
    {
        // The company's mail settings are one of its tables too.
        M61GLOB->Fitxers[20].Nom = QStringLiteral("TXINC");
        // Capturing by reference is sound here because ObreMenu triggers the item and gets control
        // back after the modal form has been answered, while these locals still exist.
        ObreMenu<TM61FEMPC>(parPrincipal, 10305, "TM61FEMPC", [&](TM61FEMPC* parFinestra) {
            EXPECT_TRUE(QTest::qWaitFor([parFinestra] { return !parFinestra->CarregadorInstallat; }, 20000));
            parFinestra->NumeroEmpresa->setFocus();
            QTest::keyClicks(parFinestra->NumeroEmpresa, parNumero);
            // The answers have to be registered before Delete is pressed: the confirmation is
            // modal, so keyClick does not return until something has closed it.
            parResposta();
            QTest::keyClick(parFinestra->NumeroEmpresa, Qt::Key_Delete);
            // Row 0 of the grid holds the titles, hence the minus one: with 07 gone and 01 left,
            // RowCount is 2 and the result is 1.
            fFilesDespres = parFinestra->GridEmp->RowCount() - 1;
            parFinestra->Cancelar->click();
        });
    }
    int fFilesDespres = 0;
};

TEST_F(CompanyDeletion, ACompanysTablesAndPicturesGoAndTheDeletionIsLogged)
{
    TM61MainF* principal = Entra();
    EsborraEmpresa(principal, QStringLiteral("7"), [this] { RespostaBoto(m61r::Ok, QStringLiteral("company_delete_confirm")); });
    // An ASSERT rather than an EXPECT, since at(0) on an empty list would abort the program
    // instead of failing the test.
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_TRUE(fMissatges.at(0).startsWith(QStringLiteral("Se va a proceder a borrar el ejercicio nº 07"))) << fMissatges.at(0).toStdString();
    // The mask takes three characters between "TX" and the number, as in TXINI07.DBF. Joining the
    // names makes a failure show which files were left behind.
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")).join(u','), QString());
    EXPECT_EQ(Fitxers(kArrelEmpreses + QStringLiteral("IMG\\"), QStringLiteral("*")), QStringList {QStringLiteral("TXEMP$Z001$$K1.JPG")});
    EXPECT_EQ(fFilesDespres, 1);
    const QString registre = LlegeixFitxer(kArrelEmpreses + QStringLiteral("TXZEVU.TXT"));
    EXPECT_TRUE(registre.contains(QStringLiteral("###BORRADO EMPRESA: "))) << registre.toStdString();
    // The log pads the number to three digits, 07 becoming 007. The expected text stops before the
    // É, so the check does not depend on how the log encodes it.
    EXPECT_TRUE(registre.contains(QStringLiteral("Empresa: 007 - TALLERES P"))) << registre.toStdString();
    EXPECT_TRUE(registre.contains(QStringLiteral("Carpeta: C:\\VELTR\\"))) << registre.toStdString();
    // Company 01, open, is untouched.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    // The open company's table is read by a separate python process, so the check covers what is
    // on disk and not what the program holds in memory.
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI01.DBF"), QStringLiteral("I_EMPRESA")), QStringList {QStringLiteral("ASESORÍA LÓPEZ, S.L.")});
}

TEST_F(CompanyDeletion, AFileThatCannotBeDeletedIsNamedAndTheDeletionIsNotLogged)
{
    // The company's picture made immutable: not even the superuser deletes it.
    const QString imatge = CamiLocalExistent(kArrelEmpreses + QStringLiteral("IMG\\TXEMP$Z007$$K1.JPG"));
    // Returns true when chattr ran and exited with 0; a command that cannot be started gives
    // another value and counts as a failure too.
    const auto chattr = [&imatge](const char* parMode) {
        return QProcess::execute(QStringLiteral("chattr"), {QString::fromLatin1(parMode), imatge}) == 0;
    };
    if (!chattr("+i"))
        GTEST_SKIP() << "chattr +i is not available here";
    // The attribute is taken off on each way out of the test, a failed ASSERT included; otherwise
    // the picture would outlive the test and could not be removed with its folder.
    const auto treu = qScopeGuard([&chattr] { chattr("-i"); });
    TM61MainF* principal = Entra();
    EsborraEmpresa(principal, QStringLiteral("7"), [this] {
        RespostaBoto(m61r::Ok);
        // The second answer is for the notice that follows the confirmation; both come through the
        // same dialog class, so they are registered in the order in which the messages appear.
        RespostaBoto(m61r::Ok, QStringLiteral("company_delete_files_left"));
    });
    ASSERT_EQ(fMissatges.size(), 2);
    EXPECT_TRUE(fMissatges.at(1).startsWith(QStringLiteral("No se han podido borrar estos ficheros del ejercicio:")))
        << fMissatges.at(1).toStdString();
    EXPECT_TRUE(fMissatges.at(1).contains(QStringLiteral("TXEMP$Z007$$K1.JPG"))) << fMissatges.at(1).toStdString();
    // One stubborn picture does not stop the rest: the tables are gone even though the deletion
    // counts as incomplete and stays out of the log.
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")).join(u','), QString());
    EXPECT_FALSE(LlegeixFitxer(kArrelEmpreses + QStringLiteral("TXZEVU.TXT")).contains(QStringLiteral("BORRADO EMPRESA")));
}

TEST_F(CompanyDeletion, ACompanyInUseElsewhereDeletesNothingAndSays409)
{
    TM61MainF* principal = Entra();
    // Another workstation holds one of company 07's tables.
    TM61Taula altre;
    // Exclusive is set before Obre because it decides how the table is opened; set afterwards it
    // would not hold the file against the deletion.
    altre.Exclusive = true;
    altre.SetSubdir(kArrelEmpreses);
    altre.SetTableName(QStringLiteral("TXINW07.DBF"));
    altre.Obre();
    const QStringList abans = Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*"));
    EsborraEmpresa(principal, QStringLiteral("7"), [this] {
        RespostaBoto(m61r::Ok);
        RespostaBoto(m61r::Ok, QStringLiteral("company_delete_in_use"));
    });
    // The table is released before the first ASSERT, which may leave the test at once.
    altre.Close();
    ASSERT_EQ(fMissatges.size(), 2);
    EXPECT_EQ(fMissatges.at(1), QStringLiteral("No se ha podido borrar el ejercicio"));
    // One held table out of the whole set is enough to keep the full list of names as it was, so
    // the check for use has to precede the first removal.
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")), abans);
    EXPECT_EQ(Fitxers(kArrelEmpreses + QStringLiteral("IMG\\"), QStringLiteral("*")).size(), 2);
    EXPECT_FALSE(LlegeixFitxer(kArrelEmpreses + QStringLiteral("TXZEVU.TXT")).contains(QStringLiteral("BORRADO EMPRESA")));
}

TEST_F(CompanyDeletion, ADuplicateThatDescribesTheCompanyIsOfferedAndGoesWhenTicked)
{
    // Company 07 keeps the year of the company it was copied from, 2009, so this description
    // agrees with it in both name and year.
    Duplicat(QStringLiteral("TALLERES PÉREZ, S.A."), QStringLiteral("2009"));
    TM61MainF* principal = Entra();
    bool vist = false;
    EsborraEmpresa(principal, QStringLiteral("7"), [&] {
        // With a matching duplicate the confirmation is a TM61EMPBF, which has the BorrarDup box,
        // instead of the plain message dialog. The flag vist proves that this window really came
        // up.
        ResponModal("TM61EMPBF", [&vist](QWidget* parModal) {
            auto* confirmacio = static_cast<TM61EMPBF*>(parModal);
            vist = true;
            EXPECT_EQ(confirmacio->Texto->text(), QStringLiteral("Se va a proceder a borrar el ejercicio nº 07"));
            CapturaFinestra(confirmacio, QStringLiteral("company_delete_duplicate"));
            confirmacio->BorrarDup->SetChecked(true);
            confirmacio->Ok->click();
        });
    });
    EXPECT_TRUE(vist);
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")).join(u','), QString());
    EXPECT_EQ(Fitxers(kArrelEmpreses + QStringLiteral("DUP\\"), QStringLiteral("TXDUP07.*")), QStringList());
    // TXDUP01.DIR was made by Entra for the open company and must survive: the deletion goes by
    // number, not by emptying the folder.
    EXPECT_EQ(Fitxers(kArrelEmpreses + QStringLiteral("DUP\\"), QStringLiteral("TXDUP01.*")), QStringList {QStringLiteral("TXDUP01.DIR")});
}

TEST_F(CompanyDeletion, ADuplicateOfAnotherYearIsNotOfferedAndStays)
{
    Duplicat(QStringLiteral("TALLERES PÉREZ, S.A."), QStringLiteral("2008"));
    TM61MainF* principal = Entra();
    // The answer is registered for the plain message dialog, the form the confirmation takes when
    // there is no duplicate to offer.
    EsborraEmpresa(principal, QStringLiteral("7"), [this] { RespostaBoto(m61r::Ok); });
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")).join(u','), QString());
    EXPECT_EQ(Fitxers(kArrelEmpreses + QStringLiteral("DUP\\"), QStringLiteral("TXDUP07.*")).size(), 2);
}

TEST_F(CompanyDeletion, TheOpenCompanyIsClosedBeforeItIsDeleted)
{
    TM61MainF* principal = Entra();
    // Entra left an empty TXDUP01.DIR in the duplicates folder. It describes no company, so the
    // plain confirmation is expected here as well.
    EsborraEmpresa(principal, QStringLiteral("1"), [this] { RespostaBoto(m61r::Ok); });
    // Two blanks are the code that stands for no open company.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("  "));
    EXPECT_TRUE(Fitxers(kArrelEmpreses, QStringLiteral("TX???01.*")).isEmpty());
    EXPECT_EQ(fFilesDespres, 1);
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI07.DBF"), QStringLiteral("I_EMPRESA")), QStringList {QStringLiteral("TALLERES PÉREZ, S.A.")});
}

}  // namespace
