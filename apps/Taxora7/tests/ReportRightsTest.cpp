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
#include "TypedEdit.h"
#include "UserLogin.h"
#include "PasswordHash.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cGrup303 = 10167;
constexpr int cFilaFitxer303 = 10068;  // "tTXT303", the single filing file
constexpr int cFilaLots303 = 10069;    // "tTXL303", the batch
constexpr int cFinestra303 = 10147;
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

// A level copied from "Sólo Lectura" with only the single 303 file refused: the batch row, still
// read-only, writes the company's return into the batch folder but leaves the return unmarked,
// since marking it presented is a change the level may not make; the supervisor's same run marks it.
TEST_F(ReportRightsTest, AReadOnlyLevelFilesTheBatchWithoutMarkingTheReturnPresented)
{
    constexpr int cEmpresa = 46;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("303"), cColumnaTrimestral}}));
    TTXMantenimentDeclaracioAbs* declaracio = ObreDeclaracio(QStringLiteral("303"), cEmpresa, peTrimestre1);
    ASSERT_NE(declaracio, nullptr);
    ASSERT_EQ(declaracio->Estat(), etMostra);
    for (const auto& [camp, text] : {std::pair{"D_007", "1000"}, std::pair{"D_FECHA", "200418"}}) {
        tM72Edit* edit = EditDeCamp(declaracio, QString::fromLatin1(camp));
        ASSERT_NE(edit, nullptr) << camp;
        EscriuA(edit, QString::fromLatin1(text));
        Prem(Qt::Key_Return);
    }
    if (declaracio->Estat() == etModificant)
        Clica(declaracio->BotoFIN);
    declaracio->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(Valor(QStringLiteral("SELECT D_FECHA FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'"), cEmpresa).isNull());
    // The company's filing data complete, and the return paid by direct debit, as the batch in its
    // default form files.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_NIF_REP='12345678Z', E_REPNOMBR='IBAÑEZ GIL, ANGEL', "
                                      "E_DOM_FIS='AVDA ARAGON 12', E_LOC_FIS='50001 ZARAGOZA' WHERE E_NUMERO=:E"),
                       DbParams({{"E", cEmpresa}}));
    Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET D_PAG='C', D_IBAN='ES9121000418450200051332', D_IND_PRE=NULL "
                                      "WHERE D_EMPRESA=:E AND D_PERIODO='1T'"),
                       DbParams({{"E", cEmpresa}}));
    auto presentada = [&] {
        return Valor(QStringLiteral("SELECT D_IND_PRE FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='1T'"), cEmpresa)
            .toString()
            .trimmed();
    };

    tM72DretsAcces nivell;
    if (Glob().OnDefineixDretsAccesFramework)
        Glob().OnDefineixDretsAccesFramework(nivell);
    nivell.CarregaConfiguracio(QStringLiteral("Sólo Lectura"), false);
    nivell.NomGrupAcces = QStringLiteral("Lectura sin fichero 303");
    nivell.ModificaAcces(cFilaFitxer303, AcNingun);
    nivell.GuardaConfiguracio();

    // The drive as a fresh installation has it: no folder of the agency yet, nor the drive's own.
    QDir(winpaths::driveFolder(u'C')).removeRecursively();
    const QString carpetaLots = winpaths::toLocal(QStringLiteral("C:\\Aeat\\Lotes\\Enviar"));
    // The company's batch files on the drive, whatever the run's folder.
    auto fitxersLots = [] {
        QStringList fitxers;
        QDirIterator it(winpaths::toLocal(QStringLiteral("C:\\")), {QStringLiteral("3030046.TXT")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            fitxers << it.next();
        return fitxers;
    };
    // The batch row run as the user of a level, from the 303 group's "Informes" item: the files it
    // wrote, and the boxes it showed.
    QStringList missatges;
    auto lots = [&]() -> QStringList {
        for (const QString& anterior : fitxersLots())
            QFile::remove(anterior);
        QAction* accio = principal->AccioMenu(cGrup303);
        EXPECT_TRUE(accio && accio->isEnabled());
        if (!accio || !accio->isEnabled())
            return {};
        accio->trigger();
        QCoreApplication::processEvents();
        TM72LLISTF* finestra = FinestraLlistats();
        EXPECT_NE(finestra, nullptr);
        if (!finestra)
            return {};
        finestra->activateWindow();
        QCoreApplication::processEvents();
        EXPECT_TRUE(TriaFilaGrup(finestra, QStringLiteral("tTXL303")));
        EXPECT_EQ(ClasseCarregada(finestra), QStringLiteral("tTXL303"));
        RespostaLlistat(finestra, QStringLiteral("Periodo"), QStringLiteral("1T"));
        RespostaLlistat(finestra, QStringLiteral("Fecha"), QStringLiteral("200418"));
        Caixes caixes;
        GravaLlistat(finestra);
        missatges = caixes.Textos;
        finestra->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return fitxersLots();
    };

    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(cUsuari, cClau, QStringLiteral("Lectura sin fichero 303")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cFilaLots303, true), AcLectura);
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cFilaFitxer303, true), AcNingun);
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(cFinestra303, true), AcLectura);
    const QStringList delLector = lots();
    ASSERT_EQ(delLector.size(), 1) << delLector.join(u' ').toStdString() << missatges.join(u'\n').toStdString();
    // On a fresh drive too, the batch's dated folder lies in the agency's batch folder.
    EXPECT_EQ(QFileInfo(QFileInfo(delLector.first()).absolutePath()).absolutePath().toStdString(),
              carpetaLots.toStdString());
    QFile escrit(delLector.first());
    ASSERT_TRUE(escrit.open(QIODevice::ReadOnly));
    EXPECT_TRUE(escrit.readAll().startsWith("<T303020181T0000>"));
    EXPECT_EQ(presentada(), QString());

    TornaSupervisor();
    const QStringList delSupervisor = lots();
    ASSERT_EQ(delSupervisor.size(), 1);
    EXPECT_EQ(QFileInfo(QFileInfo(delSupervisor.first()).absolutePath()).absolutePath().toStdString(),
              carpetaLots.toStdString());
    EXPECT_EQ(presentada(), QStringLiteral("S"));
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
