// The adviser's road from a new company to its returns, through the screen only: the program's own
// start-up, then menus, keys and clicks. Each step's test walks the steps before it itself, on a
// company of its own, so that it passes alone.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"
#include "PreviewExportSupport.h"

#include "DbConnection.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Finestres.Llista.h"
#include "M72.GLOB.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MaintenanceLogic.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "TX.Finestres.Empreses.h"
#include "TX.Processos.Declaracio303.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextEdit>
#include "MessageBox.h"

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// Each model with the column where it is marked: five quarterly and four yearly. The test of the
// empty returns expects the same split in their periods.
const QList<tModelMarcat> cModelsRoad{
    {QStringLiteral("303"), cColumnaTrimestral}, {QStringLiteral("111"), cColumnaTrimestral},
    {QStringLiteral("115"), cColumnaTrimestral}, {QStringLiteral("130"), cColumnaTrimestral},
    {QStringLiteral("349"), cColumnaTrimestral}, {QStringLiteral("390"), cColumnaAnual},
    {QStringLiteral("347"), cColumnaAnual},      {QStringLiteral("180"), cColumnaAnual},
    {QStringLiteral("190"), cColumnaAnual}};

class AdviserRoadTest : public PassesAssessor {
protected:
    TTXMantenimentDeclaracio303MF* Obre303(int parEmpresa, tPeriode parPeriode)
    {
        // The cast gives null both for no window and for a window of another class, so callers
        // need one check for either.
        return qobject_cast<TTXMantenimentDeclaracio303MF*>(ObreDeclaracio(QStringLiteral("303"), parEmpresa, parPeriode));
    }

    // The 1T 303 of a company that files it, its base at 21 % [07] typed (the quota is proposed
    // on leaving it) and saved with the bar's accept button; the window stays open.
    TTXMantenimentDeclaracio303MF* Escriu303(int parEmpresa, const QString& parBase)
    {
        EmpresaAmbFormularis(parEmpresa, cModelsRoad);
        // A fatal failure in a helper leaves only that helper. It is checked here so that the
        // typing below does not go on without a company.
        if (HasFatalFailure())
            return nullptr;
        TTXMantenimentDeclaracio303MF* finestra = Obre303(parEmpresa, peTrimestre1);
        // A window in any other state is not showing a stored return, and typing into it would
        // test something else.
        if (!finestra || finestra->Estat() != etMostra)
            return nullptr;
        // With "1000" typed, the quota proposed at 21 % is 210, which the tests read back from the
        // table after the accept button.
        EscriuA(finestra->Edit(QStringLiteral("D_007")), parBase);
        Prem(Qt::Key_Return);
        Prem(Qt::Key_Return);
        Clica(finestra->BotoFIN);
        return finestra;
    }
    // Reads one box of the stored first-quarter return. The column's name is put into the text
    // because an SQL parameter cannot stand for a column; the company goes in as the parameter.
    Money Casella303(int parEmpresa, const char* parCamp)
    {
        return Money::fromVariant(Valor(
            QStringLiteral("SELECT %1 FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'").arg(QLatin1String(parCamp)),
            parEmpresa));
    }
};

TEST_F(AdviserRoadTest, ACompanyOf2018IsCreatedFromTheStartUpsWindowAndFromTheMenu)
{
    // The first company, in the window the start-up offers.
    EXPECT_TRUE(arrencadaOferiaEmpresa);
    CreaEmpresaDesDelMenu(QStringLiteral("2018"), 2);
    // The second company gets the next number and is also the one left open.
    EXPECT_EQ(Glob().ThreadPrincipal->NumEmpresa(), QStringLiteral("0002"));
    // Escape closed the window the new company opened, not the program.
    EXPECT_TRUE(principal->isVisible());
    // Deferred deletions are not carried out by a plain processEvents, so they are sent by hand.
    // Windows already closed are then gone before the list is walked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QMdiSubWindow* finestra : principal->AreaMDI()->subWindowList())
        EXPECT_FALSE(finestra->isVisible()) << finestra->widget()->metaObject()->className();
}

TEST_F(AdviserRoadTest, TheCompanyTypedInTheCompaniesWindowIsThereOnReopening)
{
    EmpresaDe2018();
    TTXEMPMF* finestra = TeclejaEmpresa(21, cTallers);
    ASSERT_NE(finestra, nullptr);
    // The table is read before the window is reopened, so that a failed save can be told from a
    // failed display.
    EXPECT_EQ(Valor(QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=:E"), 21).toString().trimmed(), cTallers.Nom);
    finestra->close();
    QCoreApplication::processEvents();
    // Lets a window closed with a deferred deletion really go, so that the values read below are
    // not the ones left in its edits. The old pointer must not be used until it is assigned again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    finestra = ObreEmpreses();
    ASSERT_NE(finestra, nullptr);
    MostraEmpresa(finestra, 21);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Descrip->TextSenseFormat().trimmed(), cTallers.Nom);
    EXPECT_EQ(finestra->PERSONA->TextSenseFormat().trimmed(), cTallers.Persona);
    EXPECT_EQ(finestra->DOMICILIO->TextSenseFormat().trimmed(), cTallers.Domicili);
    EXPECT_EQ(finestra->TELEFONO->TextSenseFormat().trimmed(), cTallers.Telefon);
    EXPECT_EQ(finestra->NOMBREFISCAL->TextSenseFormat().trimmed(), cTallers.NomFiscal);
    EXPECT_EQ(finestra->NIF->TextSenseFormat().trimmed(), cTallers.Nif);
    EXPECT_EQ(finestra->IBAN_BCO->TextSenseFormat().trimmed(), cTallers.Iban);
    // The bank's name is only checked for being filled in, not for its text.
    EXPECT_FALSE(finestra->NomBanc->text().isEmpty());
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Camino_Empresa"));
}

TEST_F(AdviserRoadTest, TheModelsMarkedOnTheFormsTabGetTheirEmptyReturns)
{
    // Stops the test here if the company or its marks could not be made; the period checks below
    // would otherwise fail once per model.
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(22, cModelsRoad));
    const QStringList trimestres{"1T", "2T", "3T", "4T"};
    // Whole lists are compared, so a missing, repeated or misplaced quarter fails as well.
    for (const char* model : {"303", "111", "115", "130", "349"})
        EXPECT_EQ(Periodes(QLatin1String(model), 22), trimestres) << model;
    for (const char* model : {"390", "347", "180", "190"})
        EXPECT_EQ(Periodes(QLatin1String(model), 22), QStringList{"AN"}) << model;
    // Model 123 is not among those marked: returns are made for marked models only, not for every
    // model there is.
    EXPECT_TRUE(Periodes(QStringLiteral("123"), 22).isEmpty());
}

TEST_F(AdviserRoadTest, The303OfTheFirstQuarterTypedAndSavedIsThereOnReopening)
{
    TTXMantenimentDeclaracio303MF* finestra = Escriu303(23, QStringLiteral("1000"));
    ASSERT_NE(finestra, nullptr);
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Camino_303"));
    // 1000 at 21 % gives a quota of 210, and with no other box typed the result in D_071 is that
    // same quota.
    EXPECT_EQ(Casella303(23, "D_007"), Money(1000));
    EXPECT_EQ(Casella303(23, "D_009"), Money(210));
    EXPECT_EQ(Casella303(23, "D_071"), Money(210));
    finestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    finestra = Obre303(23, peTrimestre1);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // The text is turned back into an amount, so the check does not depend on how the box formats
    // it.
    EXPECT_EQ(TexteAMoneda(finestra->Edit(QStringLiteral("D_007"))->TextSenseFormat()), Money(1000));
    EXPECT_EQ(TexteAMoneda(finestra->Edit(QStringLiteral("D_009"))->TextSenseFormat()), Money(210));
    // Here the text itself matters: the panel must show the result exactly as the program's own
    // formatter writes 210.
    EXPECT_EQ(finestra->Panell(QStringLiteral("Resultat"))->Caption(), FormataImportMoneda(true, Money(210)));
}

TEST_F(AdviserRoadTest, The303DraftExportedFromThePreviewCarriesTheResult)
{
    TTXMantenimentDeclaracio303MF* finestra = Escriu303(24, QStringLiteral("2500"));
    ASSERT_NE(finestra, nullptr);
    // 2500 at 21 % is 525. It is checked in the table first, since finding 525,00 in the draft
    // means little if another result was saved.
    ASSERT_EQ(Casella303(24, "D_071"), Money(525));

    QTemporaryDir carpeta;
    bool mostrada = false;
    tExportacio exportacio;
    // Set up before the click that opens the options window, since it has to answer while that
    // window is up. It captures the locals above by reference, so they must be declared before it
    // and outlive it.
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
        PreviewIExporta(parOpcions, carpeta.path(), QStringLiteral("Taxora7_Camino_Borrador303"), exportacio, mostrada);
    });
    // A click on a disabled button does nothing, and the test would then fail further on for a
    // less clear reason.
    ASSERT_TRUE(finestra->BotoF4->isEnabled());
    QTest::mouseClick(finestra->BotoF4, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Both flags are checked before the export is looked at: if the window was never answered or
    // the preview never shown, exportacio holds nothing to judge.
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, cTallers.Nom.left(20));
    // The pages are joined so that the amount is found on whichever page it is printed, written
    // with a decimal comma.
    EXPECT_TRUE(exportacio.Planes.join(u'\n').contains(QStringLiteral("525,00"))) << exportacio.Planes.join(u'\n').toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
