// The correspondence window through Taxora7's own start-up (offscreen), on embedded Firebird or,
// with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: the "Correspondencia" item opens
// the one window (again: the same one), refused to a level without it; with the companies window
// on a company it writes to that company; a message handed to the window (an address only, with
// Shift held over the attachments already there); failed messages shown on opening; the page keys
// and the medium. The three pages are grabbed.

#include "AdviserSteps.h"
#include "CorrespondenceSteps.h"
#include "ProgramTestSupport.h"

#include "DBGrid.h"
#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Correspondencia.Detall.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.Estat.h"
#include "M72.Operacions.Correspondencia.Textos.h"
#include "M72.Operacions.Correspondencia.h"
#include "PassiveControls.h"
#include "RichTextEditor.h"
#include "Spooler.h"
#include "TX.Finestres.Empreses.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr qint64 cPrimera = 9401, cDarrera = 9499;
const QString cEsborra = QStringLiteral("DELETE FROM SPOOLER WHERE S_ID BETWEEN 9401 AND 9499");

class CorrespondenceWindowProgramTest : public PassesCorrespondencia {
protected:
    void SetUp() override
    {
        PassesCorrespondencia::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Correu().ExecSQL(cEsborra);
    }
    void TearDown() override
    {
        PassesCorrespondencia::TearDown();
        Correu().ExecSQL(cEsborra);
        TornaSupervisor();
    }

    // A failed message of the supervisor's: single (S_SERIE "N") or of a serial mailing ("S").
    static void MissatgeFallit(qint64 parID, const QString& parEstat, const QString& parSerie)
    {
        Correu().ExecSQL(QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA, S_DIAHORAO, S_SERIE, S_REINT, "
                                        "S_CODUSU, S_DEMPRESA, S_DTIPO, S_DADDR, S_ASUNTO) VALUES (:I, :E, "
                                        "'20180314093000', :O, :R, 1, :U, 'ACME SA', 'E', 'cliente@acme.es', "
                                        "'Modelo 303')"),
                         DbParams({{"I", parID},
                                   {"E", parEstat},
                                   {"O", tM72CorrespondenciaProcessadorSpooler::CalculaValorS_DIAHORAO(
                                             QStringLiteral("20180314093000"), parEstat)},
                                   {"R", parSerie},
                                   {"U", Glob().LUsuari()}}));
    }

    QList<QMdiSubWindow*> FinestresCorrespondencia() const
    {
        QList<QMdiSubWindow*> subs;
        for (QMdiSubWindow* sub : principal->AreaMDI()->subWindowList())
            if (qobject_cast<TM72Correspondencia*>(sub->widget()))
                subs << sub;
        return subs;
    }

    // "Correspondencia" from the menu: the window it opened or brought forward.
    TM72Correspondencia* ObreDesDelMenu()
    {
        TornaActivacio();
        QAction* item = principal->AccioMenu(TM72Correspondencia::cOperacio);
        EXPECT_TRUE(item && item->isVisible() && item->isEnabled()) << "the item is off";
        if (!item)
            return nullptr;
        item->trigger();
        QCoreApplication::processEvents();
        return TM72Correspondencia::Instancia();
    }
    // The window closed with its bar's exit, as the user leaves it.
    void Tanca()
    {
        if (TM72Correspondencia* finestra = TM72Correspondencia::Instancia()) {
            finestra->close();
            QCoreApplication::processEvents();
        }
    }
    // A file to attach, in the test's folder.
    QString Fitxer(const QString& parNom)
    {
        const QString cami = carpeta.filePath(parNom);
        EscriuFitxer(cami, "%PDF-1.4\n%%EOF\n");
        return cami;
    }
    // An entry of one file; a temporary one is the list's own copy, deleted when the list empties.
    static tM72Adjunt Adjunt(const QString& parNom, const QString& parCami, bool parTemporal = false)
    {
        tM72Adjunt adjunt;
        adjunt.Nom = parNom;
        adjunt.FitxersAdjunts = {tM72FitxerAdjunt{parCami, parTemporal, parNom}};
        return adjunt;
    }
    static QStringList NomsAdjunts(TM72Correspondencia& parFinestra)
    {
        QStringList noms;
        tM72EditAdjunts& adjunts = parFinestra.PaginaEnvios()->Adjunts();
        for (int i = 0; i < adjunts.Count(); ++i)
            noms << adjunts.GetAdjunt(i).Nom;
        return noms;
    }

    QTemporaryDir carpeta;
};

TEST_F(CorrespondenceWindowProgramTest, TheItemOpensTheOneWindowAndBringsItBack)
{
    TM72Correspondencia* finestra = ObreDesDelMenu();
    ASSERT_NE(finestra, nullptr) << "the item opened no correspondence window";
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEnvios);
    EXPECT_FALSE(finestra->EnvioEnSerie());
    EXPECT_EQ(finestra->CorrespondenciaTipusEnviament(), teEMail);
    EXPECT_EQ(finestra->TipusEnviamentAdjunts, teaNormal);
    EXPECT_EQ(finestra->PageControl->count(), 3);
    EXPECT_EQ(finestra->windowTitle(), TextPrograma(900));
    EXPECT_EQ(finestra->PageControl->tabText(0), TextPrograma(901));
    EXPECT_EQ(finestra->PageControl->tabText(1), TextPrograma(902));
    EXPECT_EQ(finestra->PageControl->tabText(2), TextPrograma(903));
    // The printer set-up beside the configuration button and the letterhead as the user has it.
    EXPECT_TRUE(finestra->BotoConfigImpressora->isVisible());
    EXPECT_EQ(finestra->BotoConfigImpressora->y(), finestra->BotoConfig->y());
    EXPECT_GT(finestra->BotoConfigImpressora->x(), finestra->BotoConfig->x());
    EXPECT_TRUE(finestra->InfoImpre->isVisible());
    EXPECT_FALSE(finestra->BotoANTERIOR->isVisible());
    EXPECT_FALSE(finestra->BotoSEGUENT->isVisible());
    const bool membrete =
        Glob().ThreadPrincipal->ValorUSU(QStringLiteral("U_I_MEMBR")).toString().trimmed().toUpper() == "S";
    EXPECT_EQ(finestra->MembreteActivat, membrete);
    EXPECT_EQ(finestra->BotoMembrete->TipusImatge(), membrete ? tBoto_Membret : tBoto_MembretBlanc);
    finestra->BotoMembrete->click();
    EXPECT_EQ(finestra->MembreteActivat, !membrete);
    EXPECT_EQ(finestra->BotoMembrete->TipusImatge(), membrete ? tBoto_MembretBlanc : tBoto_Membret);
    ASSERT_EQ(FinestresCorrespondencia().size(), 1);

    // Again from the menu with another window in front: the same window comes forward.
    ObreEmpreses();
    ASSERT_NE(principal->AreaMDI()->activeSubWindow()->widget(), finestra);
    EXPECT_EQ(ObreDesDelMenu(), finestra);
    EXPECT_EQ(FinestresCorrespondencia().size(), 1);
    EXPECT_EQ(principal->AreaMDI()->activeSubWindow(), FinestresCorrespondencia().value(0));

    // Closed, the item makes a new one.
    Tanca();
    EXPECT_EQ(TM72Correspondencia::Instancia(), nullptr);
    EXPECT_TRUE(FinestresCorrespondencia().isEmpty());
    EXPECT_NE(ObreDesDelMenu(), nullptr);
}

TEST_F(CorrespondenceWindowProgramTest, ALevelWithoutCorrespondenceIsRefused)
{
    DefineixNivell(QStringLiteral("Sin correo"), {{TM72Correspondencia::cOperacio, AcNingun}});
    ASSERT_NO_FATAL_FAILURE(EntraComUsuari(QStringLiteral("PEPE"), QStringLiteral("pepe1"), QStringLiteral("Sin correo")));
    ASSERT_EQ(Glob().DretsAcces->QuinAccesHiHa(TM72Correspondencia::cOperacio, true), AcNingun);
    QAction* item = principal->AccioMenu(TM72Correspondencia::cOperacio);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible() && item->isEnabled());
    principal->ExecutaComandaMenu(TM72Correspondencia::cOperacio, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FinestresCorrespondencia().isEmpty());

    // A caller handing it a message gets no window either, and nothing is filled.
    TM72Correspondencia::Envia(-1, -1, QStringLiteral("ana@x.es"), QStringLiteral("Modelo 303"), QString(), {},
                               teaNormal);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FinestresCorrespondencia().isEmpty(); }, 2000));
}

TEST_F(CorrespondenceWindowProgramTest, WithTheCompaniesWindowOnACompanyItWritesToIt)
{
    // The client company 1 of the adviser's register, with its e-mail.
    TreuClientsProva(1, 2);
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_PERSONA, E_E_MAIL) "
                                      "VALUES (1, 'ACME SA', 'Juan Pérez', 'admin@acme.es')"));
    struct tTreu {
        std::function<void()> Fes;
        ~tTreu() { Fes(); }
    } treu{[this] { TreuClientsProva(1, 2); }};
    TTXEMPMF* empreses = ObreEmpreses();
    ASSERT_NE(empreses, nullptr);
    MostraEmpresa(empreses, 1);
    ASSERT_EQ(empreses->EmpresaActual(), 1);

    QAction* item = principal->AccioMenu(TM72Correspondencia::cOperacio);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    QCoreApplication::processEvents();
    TM72Correspondencia* finestra = TM72Correspondencia::Instancia();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEnvios);
    EXPECT_FALSE(finestra->EnvioEnSerie());
    TM72CorrespondenciaEnvios& envios = *finestra->PaginaEnvios();
    EXPECT_EQ(envios.TaulaDestinatari().left(5), QStringLiteral("TXEMP"));
    ASSERT_NE(envios.ENumero(), nullptr);
    EXPECT_EQ(envios.ENumero()->text().trimmed(), QStringLiteral("1"));
    ASSERT_NE(envios.EEmpresa(), nullptr);
    EXPECT_EQ(envios.EEmpresa()->text().trimmed(), QStringLiteral("ACME SA"));
    EXPECT_EQ(envios.EPersona()->text().trimmed(), QStringLiteral("Juan Pérez"));
    EXPECT_EQ(envios.EEmail()->text().trimmed(), QStringLiteral("admin@acme.es"));
    EXPECT_EQ(finestra->CorrespondenciaTipusEnviament(), teEMail);
    EXPECT_EQ(QApplication::focusWidget(), envios.EAsunto()) << "the recipient is known: the subject is next";
    CapturaFinestra(finestra, QStringLiteral("Ventana_Correspondencia_EnvioEmpresa"));

    // With the form holding something, the item only brings the window forward.
    envios.EAsunto()->setText(QStringLiteral("Borrador"));
    principal->AreaMDI()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(empreses->parentWidget()));
    MostraEmpresa(empreses, 1);
    item->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(TM72Correspondencia::Instancia(), finestra);
    EXPECT_EQ(envios.EAsunto()->text(), QStringLiteral("Borrador"));
}

TEST_F(CorrespondenceWindowProgramTest, AMessageToAnAddressOnlyIsAnEMailFocusedOnTheNumber)
{
    const QString factura = Fitxer(QStringLiteral("factura.pdf"));
    TM72Correspondencia::Envia(-1, -1, QStringLiteral("ana@x.es"), QStringLiteral("Modelo 303 del 1T"), QString(),
                               {Adjunt(QStringLiteral("factura.pdf"), factura)}, teaNormal);
    QCoreApplication::processEvents();
    TM72Correspondencia* finestra = TM72Correspondencia::Instancia();
    ASSERT_NE(finestra, nullptr);
    TM72CorrespondenciaEnvios& envios = *finestra->PaginaEnvios();
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEnvios);
    EXPECT_FALSE(finestra->EnvioEnSerie());
    EXPECT_EQ(finestra->CorrespondenciaTipusEnviament(), teEMail);
    ASSERT_NE(envios.EEmail(), nullptr);
    EXPECT_EQ(envios.EEmail()->text(), QStringLiteral("ana@x.es"));
    EXPECT_EQ(envios.EAsunto()->text(), QStringLiteral("Modelo 303 del 1T"));
    EXPECT_EQ(NomsAdjunts(*finestra), QStringList{QStringLiteral("factura.pdf")});
    EXPECT_EQ(QApplication::focusWidget(), envios.ENumero());
    EXPECT_TRUE(envios.EAsunto()->isEnabled());
    // An edit of the form focused is position 1, the accept button 40.
    EXPECT_EQ(finestra->Posicio(), poMRCodi1);
    finestra->BotoINT->setFocus();
    EXPECT_EQ(finestra->Posicio(), poMRBotons);
    envios.EAsunto()->setFocus();
    EXPECT_EQ(finestra->Posicio(), poMRCodi1);

    // A message with its text: it lands in the editor; a fax asked for gives a letter.
    TM72Correspondencia::Envia(-1, -1, QStringLiteral("ana@x.es"), QStringLiteral("Recordatorio"),
                               QStringLiteral("{\\rtf1\\ansi Le recordamos la cita.\\par}"), {}, teaNormal);
    QCoreApplication::processEvents();
    EXPECT_EQ(TM72Correspondencia::Instancia(), finestra);
    EXPECT_TRUE(envios.EditorMissatge().toPlainText().contains(QStringLiteral("Le recordamos la cita.")));
    EXPECT_TRUE(NomsAdjunts(*finestra).isEmpty()) << "without Shift the attachments go";
    finestra->SetCorrespondenciaTipusEnviament(teFax);
    EXPECT_EQ(finestra->CorrespondenciaTipusEnviament(), teCarta);
    CapturaFinestra(finestra, QStringLiteral("Ventana_Correspondencia_Envios"));
}

TEST_F(CorrespondenceWindowProgramTest, ShiftHeldKeepsTheAttachmentsAlreadyInTheForm)
{
    const QString primer = Fitxer(QStringLiteral("modelo303.pdf"));
    const QString segon = Fitxer(QStringLiteral("modelo111.pdf"));
    TM72Correspondencia::Envia(-1, -1, QStringLiteral("ana@x.es"), QString(), QString(),
                               {Adjunt(QStringLiteral("modelo303.pdf"), primer, true)}, teaNormal);
    QCoreApplication::processEvents();
    TM72Correspondencia* finestra = TM72Correspondencia::Instancia();
    ASSERT_NE(finestra, nullptr);

    QTest::keyPress(finestra, Qt::Key_Shift, Qt::ShiftModifier);
    ASSERT_TRUE(QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
    TM72Correspondencia::Envia(-1, -1, QStringLiteral("ana@x.es"), QString(), QString(),
                               {Adjunt(QStringLiteral("modelo111.pdf"), segon)}, teaNormal);
    QTest::keyRelease(finestra, Qt::Key_Shift);
    EXPECT_EQ(NomsAdjunts(*finestra), (QStringList{QStringLiteral("modelo303.pdf"), QStringLiteral("modelo111.pdf")}));
    EXPECT_TRUE(QFile::exists(primer)) << "the kept entry's temporary copy survives the emptied form";
    EXPECT_TRUE(finestra->PaginaEnvios()->Adjunts().GetAdjunt(0).FitxersAdjunts.value(0).NomDiscEsTemporal);

    // Without Shift the form starts again: the temporary copy goes with its entry.
    TM72Correspondencia::Envia(-1, -1, QStringLiteral("ana@x.es"), QString(), QString(), {}, teaNormal);
    EXPECT_TRUE(NomsAdjunts(*finestra).isEmpty());
    EXPECT_FALSE(QFile::exists(primer));
    EXPECT_TRUE(QFile::exists(segon));
}

TEST_F(CorrespondenceWindowProgramTest, FailedMessagesOnOpeningShowTheStatePageSingleOnesFirst)
{
    MissatgeFallit(cPrimera, QStringLiteral("O"), QStringLiteral("S"));
    MissatgeFallit(cPrimera + 1, QStringLiteral("N"), QStringLiteral("N"));
    TM72Correspondencia* finestra = ObreDesDelMenu();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEstat);
    EXPECT_FALSE(finestra->EnvioEnSerie()) << "single messages sort before serial ones";

    // The detail pane shown: its zoom buttons follow on the bar, and "+" and "-" press them.
    TornaActivacio();
    EXPECT_FALSE(finestra->BotoZoomGran->isVisible());
    if (!finestra->PaginaEstat()->DetallMostrat())
        finestra->Boto2LinDetall->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(finestra->PaginaEstat()->DetallMostrat());
    EXPECT_TRUE(finestra->BotoZoomPetit->isVisible() && finestra->BotoZoomGran->isVisible());
    EXPECT_GT(finestra->BotoZoomPetit->x(), finestra->Boto2LinDetall->x());
    const double zoom = finestra->FrameDetalleCorrespondencia->Zoom();
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : finestra;
    QTest::keyClick(focus, Qt::Key_Plus);
    EXPECT_GT(finestra->FrameDetalleCorrespondencia->Zoom(), zoom);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : finestra, Qt::Key_Minus);
    EXPECT_EQ(finestra->FrameDetalleCorrespondencia->Zoom(), zoom);
    CapturaFinestra(finestra, QStringLiteral("Ventana_Correspondencia_Estado_Fallidos"));
    Tanca();

    // Only a serial mailing failed: its messages are shown.
    Correu().ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID=:I"), DbParams({{"I", cPrimera + 1}}));
    finestra = ObreDesDelMenu();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEstat);
    EXPECT_TRUE(finestra->EnvioEnSerie());
    Tanca();

    // A caller's message never leaves the sending page.
    TM72Correspondencia::Envia(-1, -1, QStringLiteral("ana@x.es"), QString(), QString(), {}, teaNormal);
    QCoreApplication::processEvents();
    ASSERT_NE(TM72Correspondencia::Instancia(), nullptr);
    EXPECT_EQ(TM72Correspondencia::Instancia()->PaginaActiva(), TM72Correspondencia::pgEnvios);
    Tanca();

    // Sent and cancelled ones need nothing.
    Correu().ExecSQL(cEsborra);
    MissatgeFallit(cPrimera + 2, QStringLiteral("S"), QStringLiteral("N"));
    MissatgeFallit(cPrimera + 3, QStringLiteral("Z"), QStringLiteral("N"));
    finestra = ObreDesDelMenu();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEnvios);
}

TEST_F(CorrespondenceWindowProgramTest, PageKeysAndTheThreePages)
{
    TM72Correspondencia* finestra = ObreDesDelMenu();
    ASSERT_NE(finestra, nullptr);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra->parentWidget()))
        sub->showMaximized();
    QCoreApplication::processEvents();
    TornaActivacio();
    ASSERT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEnvios);
    TM72CorrespondenciaEnvios& envios = *finestra->PaginaEnvios();

    // Page Up inside the message editor stays; with Ctrl it goes to the texts.
    envios.EditorMissatge().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &envios.EditorMissatge());
    QTest::keyClick(&envios.EditorMissatge(), Qt::Key_PageUp);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEnvios);
    QTest::keyClick(&envios.EditorMissatge(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgTextos);
    QCoreApplication::processEvents();
    EXPECT_FALSE(finestra->Boto2LinA->isVisible());
    EXPECT_TRUE(finestra->BotoMembrete->isVisible());
    CapturaFinestra(finestra, QStringLiteral("Ventana_Correspondencia_Textos"));

    // Page Down twice: sending, then state; Page Up without Ctrl stays on the state page.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : finestra, Qt::Key_PageDown);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEnvios);
    EXPECT_FALSE(finestra->EnvioEnSerie());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : finestra, Qt::Key_PageDown);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEstat);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : finestra, Qt::Key_PageUp);
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEstat);
    // The printer set-up in the configuration button's place, no letterhead, no printer panel.
    EXPECT_TRUE(finestra->BotoConfigImpressora->isVisible());
    EXPECT_FALSE(finestra->BotoConfig->isVisible());
    EXPECT_FALSE(finestra->BotoMembrete->isVisible());
    EXPECT_FALSE(finestra->InfoImpre->isVisible());
    CapturaFinestra(finestra, QStringLiteral("Ventana_Correspondencia_Estado"));

    // A message the sending thread changed: its message to the main window reloads the state grid.
    tM72DBGrid* reixa = finestra->PaginaEstat()->ReixaEstado;
    ASSERT_NE(reixa, nullptr);
    reixa->Model().CompletaCompte();
    const int files = reixa->Model().RowCount();
    MissatgeFallit(cPrimera + 10, QStringLiteral("O"), QStringLiteral("N"));
    tM72Missatge refresca(M72MSG_RefrescaCorrespondencia, 0, 0);
    QCoreApplication::sendEvent(principal, &refresca);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            reixa->Model().CompletaCompte();
            return reixa->Model().RowCount() == files + 1;
        },
        5000));
    EXPECT_EQ(finestra->PaginaActiva(), TM72Correspondencia::pgEstat);

    // Backspace on the accept button of the sending page goes back into the message.
    finestra->ActivaPagina(TM72Correspondencia::pgEnvios);
    finestra->BotoINT->setFocus();
    QTest::keyClick(finestra->BotoINT, Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), &envios.EditorMissatge());
    EXPECT_EQ(envios.EditorMissatge().textCursor().position(), 0);
    CapturaFinestra(finestra, QStringLiteral("Ventana_Correspondencia_Envios_Mensaje"));
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
