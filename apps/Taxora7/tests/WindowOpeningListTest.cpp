// Record windows opened from a field and the global-edit grid's list, from the program's own
// start-up, on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB
// server: F2 on a return's company field opens the companies window on that company, a printed
// company's link opens it on its code, and F4 on the users' global-edit tab lists the grid.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DBGrid.h"
#include "DeclarationWindow.h"
#include "DeclarationWindowRegistry.h"
#include "M72.BD.h"
#include "M72.Defs.HintAPreview.h"
#include "M72.Finestres.Llista.h"
#include "M72.GLOB.h"
#include "M72.MantUsuari.h"
#include "PosicionsiNomsTaulesTX.h"
#include "PreviewFieldHints.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cEmpresa = 741;
const QString cNomEmpresa = QStringLiteral("TALLERES OBERTURA SL");

class WindowOpeningListTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        EmpresaDe2018();
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(cEmpresa));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_111) VALUES (%1, '%2', "
                                          "'B12345674', 'S')")
                               .arg(cEmpresa)
                               .arg(cNomEmpresa));
        Tanca(TXEMPMF.data());
    }
    void TearDown() override
    {
        Tanca(TXEMPMF.data());
        Tanca(M72MantUsuariMFF.data());
        PassesAssessor::TearDown();
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(cEmpresa));
    }
    static void Tanca(QWidget* parFinestra)
    {
        if (!parFinestra)
            return;
        parFinestra->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString NomEmpresaMostrada() const
    {
        tM72Edit* nom = TXEMPMF ? EditDeCamp(TXEMPMF.data(), QStringLiteral("E_NOMBRE")) : nullptr;
        return nom ? nom->text().trimmed() : QString();
    }
};

// The return's company field with a number typed: F2 opens the companies window on that company,
// and the window remembers the return's window as the one it was opened from.
TEST_F(WindowOpeningListTest, F2OnAReturnsCompanyFieldOpensTheCompaniesWindowOnThatCompany)
{
    PosaPeriodePrincipal(peTrimestre1);
    QAction* accio = principal->AccioMenu(OperacioFinestraDeclaracio(QStringLiteral("111")));
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    QMdiSubWindow* activa = principal->AreaMDI()->activeSubWindow();
    auto* declaracio = activa ? qobject_cast<TTXMantenimentDeclaracioAbs*>(activa->widget()) : nullptr;
    ASSERT_NE(declaracio, nullptr);
    EscriuA(declaracio->EditEmpresa, QString::number(cEmpresa));
    ASSERT_TRUE(declaracio->BotoF2->isEnabled()) << "F2 links the company field to the companies window";
    Prem(Qt::Key_F2);
    QCoreApplication::processEvents();

    ASSERT_FALSE(TXEMPMF.isNull());
    EXPECT_EQ(TXEMPMF->Estat(), etMostra);
    EXPECT_EQ(TXEMPMF->Codi->TextSenseFormat().trimmed(), QString::number(cEmpresa));
    EXPECT_EQ(NomEmpresaMostrada(), cNomEmpresa);
    EXPECT_EQ(TXEMPMF->NomFormMDIOrigen, declaracio->objectName());
    EXPECT_TRUE(principal->CodiForcarPerEnllacF2.isEmpty());
    CapturaFinestra(principal, QStringLiteral("Taxora7_F2EmpresaDesDe111"));

    // Already open, the window only comes to the front: what it shows stays.
    declaracio->activateWindow();
    QCoreApplication::processEvents();
    EscriuA(declaracio->EditEmpresa, QStringLiteral("1"));
    Prem(Qt::Key_F2);
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXEMPMF.isNull());
    EXPECT_EQ(principal->AreaMDI()->activeSubWindow()->widget(), TXEMPMF.data());
    EXPECT_EQ(TXEMPMF->Codi->TextSenseFormat().trimmed(), QString::number(cEmpresa));
    EXPECT_EQ(NomEmpresaMostrada(), cNomEmpresa);
    declaracio->close();
    QCoreApplication::processEvents();
}

// A printed company's link opens a closed companies window on its code (the code the link
// forces); the next window opened from the menu takes no code.
TEST_F(WindowOpeningListTest, ALinksForcedCodeShowsItsCompanyOnceOnly)
{
    ASSERT_TRUE(OnHintAPreviewObreRegistre);
    OnHintAPreviewObreRegistre(IndexTaulaTXEMP, QStringLiteral("0741"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXEMPMF.isNull());
    EXPECT_EQ(TXEMPMF->Estat(), etMostra);
    EXPECT_EQ(TXEMPMF->Codi->TextSenseFormat().trimmed(), QString::number(cEmpresa));
    EXPECT_EQ(NomEmpresaMostrada(), cNomEmpresa);
    EXPECT_TRUE(TXEMPMF->NomFormMDIOrigen.isEmpty());
    EXPECT_TRUE(principal->CodiForcarPerEnllacF2.isEmpty());
    CapturaFinestra(principal, QStringLiteral("Taxora7_EnlaceEmpresaForzada"));

    QAction* usuaris = principal->AccioMenu(1011);
    ASSERT_TRUE(usuaris && usuaris->isEnabled());
    usuaris->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(M72MantUsuariMFF.isNull());
    EXPECT_EQ(M72MantUsuariMFF->Estat(), etBuit);
    EXPECT_TRUE(M72MantUsuariMFF->Codi->text().trimmed().isEmpty());
}

// F4 on the users' global-edit tab prints the grid: the preview and its PDF hold the grid's
// column titles and the supervisor's row, read on the common database the users live in.
TEST_F(WindowOpeningListTest, F4OnTheGlobalEditTabListsTheGridsColumnsAndRows)
{
    Glob().ThreadPrincipal->ConnexioComu().ExecSQL(
        QStringLiteral("UPDATE USUARIOS SET U_NOMBRE='Supervisor' WHERE U_CODIGO='X'"));
    QAction* accio = principal->AccioMenu(1011);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(M72MantUsuariMFF.isNull());
    TM72MantUsuariMFF* usuaris = M72MantUsuariMFF.data();
    QTabBar* barra = usuaris->PageControl->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->tabRect(usuaris->PageControl->indexOf(usuaris->EdGlo)).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(usuaris->PageControl->currentWidget(), usuaris->EdGlo);
    ASSERT_TRUE(usuaris->BotoF4->isEnabled()) << "F4 lists the grid";
    const QStringList camps = usuaris->LListaFieldNamesEdGlo();
    ASSERT_FALSE(camps.isEmpty());
    const QString titolCodi = usuaris->DBGrid->TitolColumna(0);
    ASSERT_FALSE(titolCodi.isEmpty());

    QTemporaryDir carpeta;
    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
        CapturaFinestra(parOpcions, QStringLiteral("Taxora7_EdicionGlobal_ListaOpciones"));
        PreviewIExporta(parOpcions, carpeta.path(), QStringLiteral("Taxora7_EdicionGlobal_Lista"), exportacio, mostrada);
    });
    usuaris->DBGrid->setFocus();
    Prem(Qt::Key_F4);
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("Supervisor"));
    const QString text = exportacio.Planes.join(u'\n');
    EXPECT_TRUE(text.contains(titolCodi)) << text.toStdString();
    const tM72DefTaula& def = Glob().ThreadPrincipal->Taules.at(Glob().ThreadPrincipal->QuinaTaulaEs(QStringLiteral("USUARIOS")));
    EXPECT_TRUE(text.contains(TextPrograma(def.TitolFitxeriCamps))) << "the table's title heads the list";
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
