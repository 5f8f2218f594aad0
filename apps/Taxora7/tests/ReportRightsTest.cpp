// The report groups' rights as a user whose access level forbids them meets them: from the program's
// own start-up, logged in as that user through the log-in routine, with the company open again so
// that his level in it applies, then through the menus, the mouse and the keys.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "DeclarationWindow.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "StringGrid.h"
#include "TaxMainWindow.h"
#include "UserLogin.h"
#include "PasswordHash.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cGrup303 = 10167;
constexpr int cFilaFitxer303 = 10068;  // "tTXT303", the single filing file
const QString cUsuari = QStringLiteral("ROSA");
const QString cClau = QStringLiteral("rosa1");

class ReportRightsTest : public PassesAssessor {
protected:
    void TearDown() override
    {
        PassesAssessor::TearDown();
        // The supervisor back, as the next test expects him.
        TornaSupervisor();
    }

    int FilaDeClasse(TM72LLISTF* parFinestra, const QString& parClasse)
    {
        const tM72ArrayDefLlistesFixes fixes = parFinestra->Grup()->DefineixArrayLlistesFixes();
        for (int fila = 0; fila < fixes.size(); ++fila)
            if (fixes[fila].NomClasse == parClasse)
                return fila;
        return -1;
    }
    QString ClasseCarregada(TM72LLISTF* parFinestra)
    {
        return parFinestra->DefinicioFinestraActual() ? parFinestra->DefinicioFinestraActual()->NomClasse() : QString();
    }
};

// A level that forbids the 303 filing file: the row shows disabled, neither a click nor its hot key
// loads it, and FIN writes no file; the draft beside it still runs.
TEST_F(ReportRightsTest, ALevelWithoutTheFilingRowSeesItRefused)
{
    DefineixNivell(QStringLiteral("Sin fichero 303"), {{cFilaFitxer303, AcNingun}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Sin fichero 303")));
    EXPECT_EQ(Glob().DretsAcces->QuinAccesHiHa(cFilaFitxer303, true), AcNingun);
    const QString fitxer = winpaths::toLocal(QStringLiteral("C:\\AEAT\\3030001.TXT"));
    QFile::remove(fitxer);

    QAction* accio = principal->AccioMenu(cGrup303);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* finestra = FinestraLlistats();
    ASSERT_NE(finestra, nullptr);
    finestra->activateWindow();
    QCoreApplication::processEvents();
    const int fila = FilaDeClasse(finestra, QStringLiteral("tTXT303"));
    ASSERT_GE(fila, 0);
    EXPECT_TRUE(finestra->ReixaFixes->isEnabled());
    EXPECT_EQ(ClasseCarregada(finestra), QStringLiteral("tTXB303F"));
    // The refused row reads in another colour than the rows the user may run.
    const tM72GridPropietatsCelda refusada = finestra->ReixaFixes->ObtePropietatsCelda(0, fila);
    const tM72GridPropietatsCelda permesa = finestra->ReixaFixes->ObtePropietatsCelda(0, fila + 1);
    EXPECT_FALSE(refusada.Enabled);
    EXPECT_TRUE(permesa.Enabled);
    EXPECT_NE(refusada.FontColor, permesa.FontColor);
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Grupo303_SinFichero"));

    // The mouse on the row, then its hot key.
    ASSERT_NE(TriaFilaLlistats(QStringLiteral("tTXT303")), nullptr);
    EXPECT_NE(ClasseCarregada(finestra), QStringLiteral("tTXT303"));
    finestra->ReixaFixes->Site()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(finestra->ReixaFixes->Site(), char('1' + fila));
    QCoreApplication::processEvents();
    EXPECT_NE(ClasseCarregada(finestra), QStringLiteral("tTXT303"));
    if (finestra->BotoFIN->isEnabled())
        Clica(finestra->BotoFIN);
    EXPECT_FALSE(QFile::exists(fitxer));

    // The printed form, whose right the level keeps, loads.
    ASSERT_NE(TriaFilaLlistats(QStringLiteral("tTXI303")), nullptr);
    EXPECT_EQ(ClasseCarregada(finestra), QStringLiteral("tTXI303"));
}

// A level without the 303 reports at all: the "Informes" item is off, and so is F4 of the empty
// 303 window, which would open them; the return window itself still opens.
TEST_F(ReportRightsTest, ALevelWithoutTheGroupHasNeitherItsItemNorTheWindowsF4)
{
    DefineixNivell(QStringLiteral("Sin listados 303"), {{cGrup303, AcNingun}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Sin listados 303")));
    QAction* informes = principal->AccioMenu(cGrup303);
    ASSERT_NE(informes, nullptr);
    EXPECT_FALSE(informes->isEnabled());
    QAction* finestra303 = principal->AccioMenu(10147);
    ASSERT_TRUE(finestra303 && finestra303->isEnabled());
    finestra303->trigger();
    QCoreApplication::processEvents();
    QMdiSubWindow* activa = principal->AreaMDI()->activeSubWindow();
    auto* finestra = activa ? qobject_cast<TTXMantenimentDeclaracioAbs*>(activa->widget()) : nullptr;
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_FALSE(finestra->BotoF4->isEnabled());
    // Nor does the key reach the group.
    Prem(Qt::Key_F4);
    EXPECT_EQ(FinestraLlistats(), nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
