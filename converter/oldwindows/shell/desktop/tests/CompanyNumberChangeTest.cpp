// The old main window's "Cambiar Número de Empresa" (10204) and "Transformar Ficheros Empresas"
// (9901): a company given another number with its pictures and the log entry, the open one
// followed to its new number, one in use left as it was; every company of the folder brought to
// the current format, and the earlier years' folders offered for a per-year folder.

#include "CompanyUtilitySteps.h"

#include "CompanyOpening.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61TREM.h"
#include "M61UTCN.h"
#include "M61VGLOB.h"

#include <QLabel>

namespace {

// The fixture renumbers companies in the root folder, where 01 is open and 07 is a closed copy
// with a picture. The window's outcome is kept in fNom and fObertaDespres, because a successful
// change closes the window before the test can look at it.
class CompanyNumberChange : public CompanyUtility {
protected:
    void SetUp() override
    {
        CompanyUtility::SetUp();
        Empresa07AmbImatges();
    }
    // Types both numbers and accepts. Answers to expected messages must be registered before the
    // call, since Aceptar runs the change and its dialogs to the end.
    void CanviaNumero(TM61MainF* parPrincipal, const QString& parActual, const QString& parNou, const QString& parCaptura = QString())
    {
        // The company's mail settings are one of its tables too.
        M61GLOB->Fitxers[20].Nom = QStringLiteral("TXINC");
        ObreMenu<TM61UTCNF>(parPrincipal, 10204, "TM61UTCNF", [&](TM61UTCNF* parFinestra) {
            parFinestra->Actual->setFocus();
            QTest::keyClicks(parFinestra->Actual, parActual);
            // Moving the focus ends the entry of the current number, and the pending events are
            // run before the new one is typed, so the two entries do not overlap.
            parFinestra->Nou->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClicks(parFinestra->Nou, parNou);
            // The name is read before accepting, while the window still shows the company of the
            // current number.
            fNom = parFinestra->NomEmp->text();
            if (!parCaptura.isEmpty())
                CapturaFinestra(parFinestra, parCaptura);
            parFinestra->Aceptar->click();
            // A change that succeeds closes the window; a refused one leaves it open, and it then
            // has to be cancelled or the modal loop would not end.
            fObertaDespres = parFinestra->isVisible();
            if (fObertaDespres)
                parFinestra->Cancelar->click();
        });
    }
    QString fNom;
    bool fObertaDespres = false;
};

TEST_F(CompanyNumberChange, Company07BecomesCompany05WithItsPicturesAndTheChangeIsLogged)
{
    TM61MainF* principal = Entra();
    // No message is expected in a successful change, so a dialog of any text fails the test
    // instead of blocking it.
    SenseMissatges();
    CanviaNumero(principal, QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("company_number_change"));
    EXPECT_EQ(fNom, QStringLiteral("TALLERES PÉREZ, S.A."));
    EXPECT_TRUE(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")).isEmpty());
    // Company 07 was copied file by file from 01, so 05 must end with as many files as 01.
    // Comparing the counts avoids a fixed number that would change with the set of tables.
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TX???05.*")).size(), Fitxers(kArrelEmpreses, QStringLiteral("TX???01.*")).size());
    EXPECT_EQ(CampPython(kArrelEmpreses + QStringLiteral("TXINI05.DBF"), QStringLiteral("I_EMPRESA")), QStringList {QStringLiteral("TALLERES PÉREZ, S.A.")});
    // The listing is sorted by name, so the order is fixed. The key in the picture name has three
    // digits: Z007 turns into Z005, while Z001 of the other company stays.
    EXPECT_EQ(Fitxers(kArrelEmpreses + QStringLiteral("IMG\\"), QStringLiteral("*")),
              (QStringList {QStringLiteral("TXEMP$Z001$$K1.JPG"), QStringLiteral("TXEMP$Z005$$K1.JPG")}));
    const QString registre = LlegeixFitxer(kArrelEmpreses + QStringLiteral("TXZEVU.TXT"));
    // The expected pieces stop before the accented letters, so they match whatever encoding the
    // log uses for them. Both folders are the same because the change gives a new number, not a
    // new place.
    for (const char* linia : {"###CAMBIAR N", "Empresa Inicial: 007 - TALLERES P", "Carpeta Inicial: C:\\VELTR\\",
                              "Empresa Final: 005 - TALLERES P", "Carpeta Final: C:\\VELTR\\"})
        EXPECT_TRUE(registre.contains(QLatin1String(linia))) << linia << "\n" << registre.toStdString();
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
}

TEST_F(CompanyNumberChange, TheOpenCompanyIsFollowedToItsNewNumber)
{
    TM61MainF* principal = Entra();
    SenseMissatges();
    CanviaNumero(principal, QStringLiteral("1"), QStringLiteral("3"));
    // The typed 3 becomes the two-digit code 03, and the company is open again under it: renaming
    // its files means that they cannot stay open throughout.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("03"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
    EXPECT_TRUE(Fitxers(kArrelEmpreses, QStringLiteral("TX???01.*")).isEmpty());
    EXPECT_EQ(Fitxers(kArrelEmpreses + QStringLiteral("IMG\\"), QStringLiteral("TXEMP$Z003$$*")).size(), 1);
}

TEST_F(CompanyNumberChange, ACompanyInUseIsNotRenumbered)
{
    TM61MainF* principal = Entra();
    // A second table object stands for another user. It holds the settings table exclusively, and
    // Exclusive must be set before Obre to take effect.
    TM61Taula altre;
    altre.Exclusive = true;
    altre.SetSubdir(kArrelEmpreses);
    altre.SetTableName(QStringLiteral("TXINI07.DBF"));
    altre.Obre();
    const QStringList abans = Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*"));
    // Registered first, because the message appears while Aceptar is being clicked inside
    // CanviaNumero.
    RespostaBoto(m61r::Ok, QStringLiteral("company_number_in_use"));
    CanviaNumero(principal, QStringLiteral("7"), QStringLiteral("5"));
    altre.Close();
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0), QStringLiteral("Ficheros en uso por otro usuario"));
    EXPECT_TRUE(fObertaDespres);
    EXPECT_EQ(Fitxers(kArrelEmpreses, QStringLiteral("TX???07.*")), abans);
    // No file may carry the new number: a change that stopped halfway would leave the company
    // split between 07 and 05.
    EXPECT_TRUE(Fitxers(kArrelEmpreses, QStringLiteral("TX???05.*")).isEmpty());
    EXPECT_EQ(Fitxers(kArrelEmpreses + QStringLiteral("IMG\\"), QStringLiteral("TXEMP$Z007$$*")).size(), 1);
}

TEST_F(CompanyNumberChange, TheTransformationWalksTheFolderAndTheEarlierYearsItOffers)
{
    // The open company lives in the folder of its year, 2009; 2008 has a company, 2007 is empty,
    // 2006 does not exist.
    const QString any2009 = Carpeta(QStringLiteral("2009"));
    const QString any2008 = Carpeta(QStringLiteral("2008"));
    Carpeta(QStringLiteral("2007"));
    CopiaEmpresa(QStringLiteral("01"), QStringLiteral("ASESORÍA LÓPEZ, S.L."), any2009);
    CopiaEmpresa(QStringLiteral("05"), QStringLiteral("EL AÑO ANTERIOR, S.L."), any2008);
    // The supervisor's data folder is changed before Entra, as the log-in reads it to decide where
    // company 01 is opened. BuscaRegistre leaves the table on the record of X, which Edit then
    // changes.
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("X")}));
    usuaris.Edit();
    usuaris.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(any2009);
    usuaris.Post();
    usuaris.Close();
    TM61MainF* principal = Entra();
    M61GLOB->CarpetaEmpresa = any2009;
    // The folder is set first, so that the company put through these two calls ends up open in
    // 2009. The second call is skipped if the first fails.
    ASSERT_TRUE(ObreTancaEmpresa(1) && ObreTancaEmpresa(0));
    ObreMenu<TM61FTREM>(principal, 9901, "TM61FTREM", [this](TM61FTREM* parFinestra) {
        EXPECT_EQ(parFinestra->ExerciciActual, 2009);
        EXPECT_TRUE(parFinestra->CBExercicisAnt->isVisible());
        EXPECT_EQ(parFinestra->GridEmp->Cells(1, 1).trimmed(), QStringLiteral("ASESORÍA LÓPEZ, S.L."));
        EXPECT_TRUE(parFinestra->Texte->text().contains(QStringLiteral("(2009 y posteriores)"))) << parFinestra->Texte->text().toStdString();
        CapturaFinestra(parFinestra, QStringLiteral("company_transform"));
        // The box has to be ticked before accepting, or the 2008 folder would be left out of the
        // process.
        parFinestra->CBExercicisAnt->SetChecked(true);
        RespostaBoto(m61r::Ok);
        // Two messages are expected, and the second one is the notice that the process has
        // finished.
        RespostaBoto(m61r::Ok);
        parFinestra->Aceptar->click();
    });
    ASSERT_EQ(fMissatges.size(), 2);
    EXPECT_EQ(fMissatges.at(1), QStringLiteral("El proceso de transformación ha terminado satisfactoriamente"));
    // The process goes through the 2008 folder too, so these checks make sure that the user's own
    // folder and company are put back afterwards.
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, any2009);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
}

}  // namespace
