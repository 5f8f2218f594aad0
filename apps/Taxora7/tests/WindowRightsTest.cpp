// The record windows' rights as a user whose access level limits them meets them: from the
// program's own start-up, logged in through the log-in routine with the company open again so
// that his level applies, then through the menus, the mouse and the keys. What reaches the
// database is read back from it.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.GLOB.h"
#include "ButtonKinds.h"
#include "M72.MantUsuari.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio2.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "M72.TrarF.h"
#include "WinPaths.h"
#include "MaintenanceLogic.h"
#include "MaintenanceWindow.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cOperacioEmpreses = 10102;
constexpr int cMenuUsuaris = 1011;
const QString cNifOriginal = QStringLiteral("B12345674");
const QString cNifNou = QStringLiteral("A58818501");

class WindowRightsTest : public PassesAssessor {
protected:
    void TearDown() override
    {
        PassesAssessor::TearDown();
        // The supervisor back, as the next test expects him.
        TornaSupervisor();
    }

    // The company parNumero typed by the supervisor with a known NIF; the window closed again.
    void EmpresaDelSupervisor(int parNumero)
    {
        ASSERT_NO_FATAL_FAILURE(EmpresaDe2018());
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(parNumero));
        tEmpresaTeclejada empresa = cTallers;
        empresa.Nif = cNifOriginal;
        TTXEMPMF* finestra = TeclejaEmpresa(parNumero, empresa);
        ASSERT_NE(finestra, nullptr);
        Tanca(finestra);
        ASSERT_EQ(Nif(parNumero), cNifOriginal);
    }
    QString Nif(int parNumero)
    {
        return Valor(QStringLiteral("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=:E"), parNumero).toString().trimmed();
    }
    bool HiHaEmpresa(int parNumero)
    {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:E"), parNumero).toInt() == 1;
    }
    void Tanca(QWidget* parFinestra)
    {
        Caixes caixes({mr::Yes});
        parFinestra->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The company's record window, opened from its menu and showing parNumero.
    TTXEMPMF* MostraEmpresaDesDelMenu(int parNumero)
    {
        QAction* accio = principal->AccioMenu(cOperacioEmpreses);
        EXPECT_TRUE(accio && accio->isEnabled());
        if (!accio || !accio->isEnabled())
            return nullptr;
        TTXEMPMF* finestra = ObreEmpreses();
        EXPECT_NE(finestra, nullptr);
        if (!finestra)
            return nullptr;
        MostraEmpresa(finestra, parNumero);
        EXPECT_EQ(finestra->Estat(), etMostra);
        // The window asks its own operation, and its logic half asks the window.
        EXPECT_EQ(finestra->TagDretAccesFinestra, cOperacioEmpreses);
        EXPECT_EQ(finestra->BackEnd()->parent(), finestra);
        return finestra;
    }
    QList<tM72Edit*> CampsDeLaFitxa(TTXEMPMF* parFinestra)
    {
        return {parFinestra->Descrip, parFinestra->PERSONA, parFinestra->DOMICILIO, parFinestra->TELEFONO,
                parFinestra->NOMBREFISCAL, parFinestra->NIF};
    }
};

// Read only: the record shows with every field off and neither INS nor SUP; typing, FIN and
// closing the window leave the row as it was, even with a value put into the field behind the
// user's back.
TEST_F(WindowRightsTest, AReadOnlyUserSeesTheCompanyWithItsFieldsOffAndChangesNoRow)
{
    constexpr int cEmpresa = 41;
    ASSERT_NO_FATAL_FAILURE(EmpresaDelSupervisor(cEmpresa));
    DefineixNivell(QStringLiteral("Empresas solo lectura"), {{cOperacioEmpreses, AcLectura}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("LUCIA"), QStringLiteral("lucia1"),
                                           QStringLiteral("Empresas solo lectura")));
    EXPECT_EQ(Glob().DretsAcces->QuinAccesHiHa(cOperacioEmpreses, false), AcLectura);

    TTXEMPMF* finestra = MostraEmpresaDesDelMenu(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    EXPECT_FALSE(finestra->TeDretModificar());
    EXPECT_FALSE(finestra->TeDretAlta());
    for (tM72Edit* camp : CampsDeLaFitxa(finestra)) {
        EXPECT_FALSE(camp->isEnabled()) << camp->objectName().toStdString();
        EXPECT_FALSE(camp->TextSenseFormat().trimmed().isEmpty()) << camp->objectName().toStdString();
    }
    EXPECT_EQ(finestra->NIF->TextSenseFormat().trimmed(), cNifOriginal);
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Empresas_SoloLectura"));

    EscriuA(finestra->NIF, cNifNou);
    EXPECT_EQ(finestra->NIF->TextSenseFormat().trimmed(), cNifOriginal);
    {
        // FIN on a record only read prints its sheet; this machine has no printer, so the sheet
        // is shown in the preview instead.
        Caixes caixes;
        caixes.TornaActivacio = true;
        bool preview = false;
        ResponModal("TLLPreviewF", [&preview](QWidget* parPreview) {
            preview = true;
            parPreview->close();
        });
        finestra->BotoINT->setFocus();
        Prem(Qt::Key_End);
        QCoreApplication::processEvents();
        EXPECT_TRUE(preview) << caixes.Textos.join(u'|').toStdString();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Nif(cEmpresa), cNifOriginal);
    // Neither right: a save, even a forced one, does nothing.
    finestra->NIF->setText(cNifNou);
    EXPECT_EQ(finestra->GravaSiCal(false, true), 6);
    Tanca(finestra);
    EXPECT_EQ(Nif(cEmpresa), cNifOriginal);
}

// The companies operation admits no access, read only and full, not "only adding": a level
// stored with it at only adding ("S") loads as the lowest it admits, no access, so the user
// gets no companies window at all and no row can change.
TEST_F(WindowRightsTest, AnInsertOnlyLevelOnTheCompaniesOperationLoadsAsNoAccess)
{
    constexpr int cEmpresa = 42;
    ASSERT_NO_FATAL_FAILURE(EmpresaDelSupervisor(cEmpresa));
    EXPECT_EQ(Glob().DretsAcces->BuscaAccessosPossibles(cOperacioEmpreses),
              (tM72ConjuntAccessos{AcNingun, AcLectura, AcTotal}));
    DefineixNivell(QStringLiteral("Empresas solo altas"), {{cOperacioEmpreses, AcNomesAlta}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("PACO"), QStringLiteral("paco1"),
                                           QStringLiteral("Empresas solo altas")));
    EXPECT_EQ(Glob().DretsAcces->QuinAccesHiHa(cOperacioEmpreses, false), AcNingun);
    QAction* accio = principal->AccioMenu(cOperacioEmpreses);
    ASSERT_NE(accio, nullptr);
    EXPECT_FALSE(accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(TXEMPMF.isNull() || TXEMPMF->isHidden());
    EXPECT_EQ(Nif(cEmpresa), cNifOriginal);
}

// Full access: the fields are on, INS and SUP too; a changed NIF is saved with FIN and a new
// company is added.
TEST_F(WindowRightsTest, AUserWithFullAccessChangesACompanyAndAddsAnother)
{
    constexpr int cEmpresa = 43;
    constexpr int cNova = 44;
    ASSERT_NO_FATAL_FAILURE(EmpresaDelSupervisor(cEmpresa));
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(cNova));
    DefineixNivell(QStringLiteral("Empresas total"), {{cOperacioEmpreses, AcTotal}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("MARTA"), QStringLiteral("marta1"),
                                           QStringLiteral("Empresas total")));
    EXPECT_EQ(Glob().DretsAcces->QuinAccesHiHa(cOperacioEmpreses, false), AcTotal);

    TTXEMPMF* finestra = MostraEmpresaDesDelMenu(cEmpresa);
    ASSERT_NE(finestra, nullptr);
    for (tM72Edit* camp : CampsDeLaFitxa(finestra))
        EXPECT_TRUE(camp->isEnabled()) << camp->objectName().toStdString();
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    EscriuA(finestra->NIF, cNifNou);
    Prem(Qt::Key_Return);
    Clica(finestra->BotoFIN);
    EXPECT_EQ(Nif(cEmpresa), cNifNou);
    Tanca(finestra);

    tEmpresaTeclejada nova = cTallers;
    nova.Nif = cNifOriginal;
    ASSERT_NE(TeclejaEmpresa(cNova, nova), nullptr);
    EXPECT_TRUE(HiHaEmpresa(cNova));
    EXPECT_EQ(Nif(cNova), cNifOriginal);
}

// The users window is the supervisors' (its menu entry admits only them; the window's own
// operation is no access node, so whoever opens it has full access): a user of the read-only or
// the default level finds the entry off; one of the level "Supervisor" finds the fields and INS
// and SUP on, changes a user's name and adds a user.
TEST_F(WindowRightsTest, TheUsersWindowIsTheSupervisorsWithFullAccess)
{
    for (const char* nivell : {"Sólo Lectura", "Predeterminado"}) {
        ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("LUCIA"), QStringLiteral("lucia1"),
                                               QString::fromUtf8(nivell)));
        EXPECT_FALSE(Glob().EsSupervisor());
        QAction* accio = principal->AccioMenu(cMenuUsuaris);
        ASSERT_NE(accio, nullptr);
        EXPECT_FALSE(accio->isEnabled()) << nivell;
        TornaSupervisor();
    }
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("JEFA"), QStringLiteral("jefa1"), QStringLiteral("Supervisor")));
    EXPECT_TRUE(Glob().EsSupervisor());

    DbConnection& comu = Glob().ThreadPrincipal->ConnexioComu();
    const auto nom = [&](const QString& parCodi) {
        auto q = comu.Open(QStringLiteral("SELECT U_NOMBRE FROM USUARIOS WHERE U_CODIGO=:C"), DbParams({{"C", parCodi}}));
        return q->Next() ? q->Value(0).toString().trimmed() : QString();
    };
    UsuariAmbNivell(QStringLiteral("LUCIA"), QStringLiteral("lucia1"), QStringLiteral("Predeterminado"));
    ASSERT_EQ(nom(QStringLiteral("LUCIA")), QStringLiteral("Usuaria LUCIA"));
    comu.ExecSQL(QStringLiteral("DELETE FROM USUARIOS WHERE U_CODIGO='NURIA'"));
    QAction* accio = principal->AccioMenu(cMenuUsuaris);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(M72MantUsuariMFF.isNull());
    TM72MantUsuariMFF* finestra = M72MantUsuariMFF.data();
    EXPECT_EQ(finestra->BackEnd()->parent(), finestra);
    EXPECT_TRUE(finestra->TeDretModificar());
    EXPECT_TRUE(finestra->TeDretAlta());

    EscriuA(finestra->Codi, QStringLiteral("LUCIA"));
    Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->Descrip->isEnabled());
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    EscriuA(finestra->Descrip, QStringLiteral("Lucía Peña"));
    Prem(Qt::Key_Return);
    Clica(finestra->BotoFIN);
    EXPECT_EQ(nom(QStringLiteral("LUCIA")), QStringLiteral("Lucía Peña"));

    Tanca(finestra);
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(M72MantUsuariMFF.isNull());
    finestra = M72MantUsuariMFF.data();
    EscriuA(finestra->Codi, QStringLiteral("NURIA"));
    Prem(Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etAlta);
    EXPECT_TRUE(finestra->Descrip->isEnabled());
    EscriuA(finestra->Descrip, QStringLiteral("Núria Puig"));
    Prem(Qt::Key_Return);
    Clica(finestra->BotoFIN);
    EXPECT_EQ(nom(QStringLiteral("NURIA")), QStringLiteral("Núria Puig"));
    Tanca(finestra);
}


// Every record window of the built-in read-only level (companies, forms, initial data, terminal):
// its logic half is owned by the window, which answers by its own operation; the record it shows
// has every bound field off.
TEST_F(WindowRightsTest, EveryRecordWindowOfAReadOnlyUserShowsItsRecordWithTheFieldsOff)
{
    constexpr int cEmpresa = 45;
    ASSERT_NO_FATAL_FAILURE(EmpresaDelSupervisor(cEmpresa));
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("ROSA"), QStringLiteral("rosa1"), QStringLiteral("Sólo Lectura")));
    for (const int comanda : {10102, 10101, 1013, 1021}) {
        SCOPED_TRACE(comanda);
        QAction* accio = principal->AccioMenu(comanda);
        ASSERT_TRUE(accio && accio->isEnabled());
        accio->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* activa = principal->AreaMDI()->activeSubWindow();
        auto* finestra = activa ? qobject_cast<tM72MantMDIF*>(activa->widget()) : nullptr;
        ASSERT_NE(finestra, nullptr);
        EXPECT_EQ(finestra->BackEnd()->parent(), finestra);
        EXPECT_EQ(Glob().DretsAcces->QuinAccesHiHa(finestra->TagDretAccesFinestra, false), AcLectura);
        EXPECT_FALSE(finestra->TeDretModificar());
        EXPECT_FALSE(finestra->TeDretAlta());
        if (auto* empreses = qobject_cast<TTXEMPMF*>(finestra))
            MostraEmpresa(empreses, cEmpresa);
        EXPECT_NE(finestra->Estat(), etBuit);
        int camps = 0;
        for (tM72Edit* edit : finestra->findChildren<tM72Edit*>()) {
            if (edit->CampTaula.isEmpty() || !edit->isVisible())
                continue;
            ++camps;
            EXPECT_FALSE(edit->isEnabled()) << edit->CampTaula.toStdString();
        }
        // The forms window shows its records in a grid only.
        EXPECT_TRUE(camps > 0 || comanda == 10101);
        Tanca(finestra);
    }
}

// The open company's initial data name none and its row among the companies does: "Seleccionar
// Empresa" of a read-only user, and the restore's chooser over an archive the backup wrote, name
// it by that row.
TEST_F(WindowRightsTest, TheCompanyChoosersNameACompanyByItsRowWhenItsInitialDataNameNone)
{
    ASSERT_NO_FATAL_FAILURE(EmpresaDelSupervisor(1));
    ASSERT_EQ(Glob().ThreadPrincipal->NumEmpresa().toInt(), 1);
    Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_EMPRESA=''"));
    const QString esperat = QStringLiteral("0001 ") + cTallers.Nom;

    // The backup of the company from its menu item, into a folder of its own.
    const QString carpeta = winpaths::toLocal(QStringLiteral("C:\\COPIASNOM"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    for (const QString& arxiu : QDir(carpeta).entryList(QDir::Files))
        QFile::remove(QDir(carpeta).filePath(arxiu));
    const QString arbreCarpeta = QStringLiteral("DESKTOP\\DRIVES\\C:\\COPIASNOM\\");
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* opcions = static_cast<TM72TRARF*>(parModal);
        opcions->findChild<tM72TreeCarpetes*>(QStringLiteral("subdirdestino"))->FixaSubdirInicial(arbreCarpeta);
        opcions->BotoINT->click();
    });
    {
        Caixes caixes;
        QAction* copia = principal->AccioMenu(1041);
        ASSERT_TRUE(copia && copia->isEnabled());
        copia->trigger();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(QDir(carpeta).entryList({QStringLiteral("*.ZIP")}, QDir::Files).size(), 1);

    // The restore from its menu item: the folder as its source, the chooser's row looked at.
    QStringList descripcions;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* origen = static_cast<TM72TRARF*>(parModal);
        origen->findChild<tM72TreeCarpetes*>(QStringLiteral("CarpetaOrigen"))->FixaSubdirInicial(arbreCarpeta);
        ResponModal("TM72FinestraCopiaSeguretatRecuperacio2", [&](QWidget* parLlista) {
            auto* llista = static_cast<TM72FinestraCopiaSeguretatRecuperacio2*>(parLlista);
            for (const tM72FilaCopia& fila : llista->Files)
                descripcions << fila.Descripcio;
            CapturaFinestra(llista, QStringLiteral("Taxora7_Recuperacion_NombreDeSuFila"));
            llista->reject();
        });
        origen->BotoINT->click();
    });
    {
        Caixes caixes;
        principal->AccioMenu(1042)->trigger();
        QCoreApplication::processEvents();
    }
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->inherits("TM72TRARF") && ventana->isVisible())
            ventana->close();
    EXPECT_EQ(descripcions.join(u'|').toStdString(), esperat.toStdString());

    // "Seleccionar Empresa" of a user whose level only reads.
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("ROSA"), QStringLiteral("rosa1"), QStringLiteral("Sólo Lectura")));
    QString fila;
    RespostaModal<TM72EMPLF> seleccio([&](TM72EMPLF* parFinestra) {
        EXPECT_TRUE(QTest::qWaitFor([parFinestra] { return !parFinestra->PleVellOnIdle(); }, 10000));
        tM72StringGrid* reixa = parFinestra->ReixaEmpreses;
        for (int r = 0; r < reixa->RowCount(); ++r)
            if (reixa->Cells(tM72SeleccioEmpresa::cColNumero, r).toInt() == 1)
                fila = reixa->Cells(tM72SeleccioEmpresa::cColNumero, r).trimmed() + u' '
                       + reixa->Cells(tM72SeleccioEmpresa::cColNom, r).trimmed();
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_SeleccionarEmpresa_SoloLectura"));
        parFinestra->reject();
    });
    QAction* selecciona = principal->AccioMenu(1016);
    ASSERT_TRUE(selecciona && selecciona->isEnabled());
    selecciona->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(seleccio.Respost());
    EXPECT_EQ(fila.toStdString(), esperat.toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
