// The correspondence window reached from the old main window's "Correspondencia": the page it
// opens on (the user's failed entries, single or group mailings), the mail window embedded on
// "Envío", the page keys, and the bottom row each page offers.

#include "CorrespondenceWindowSteps.h"

#include "M61BOTO.h"
#include "M61Descr.h"

#include "M72.Defs.Constants.Colors.h"

namespace {

// Opens the correspondence window through the main menu item and checks its pages, keys, buttons
// and spool list. A test logs in first, because the spool folder belongs to the logged-in user,
// and writes the spool before opening the window, since the entries found there decide the opening
// page. The first argument of EscriuSpool steers that: a user letter gives that user an error
// entry, "-" gives nobody one. The window is shared through the global M61MAILEF, which goes back
// to null once a closed window is really deleted; the inherited TearDown closes and deletes one
// left open.
class CorrespondenceWindow : public CorrespondenceWindowSteps {};

TEST_F(CorrespondenceWindow, TheMenuOpensTheStatePageOnTheUsersFailedEntries)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    // The error entry goes to A in the default group "0", a single mailing, so the window must
    // open on "Estado" in the single view rather than the group one.
    EscriuSpool(QStringLiteral("A"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEstado);
    EXPECT_FALSE(finestra->EnviamentsEnSerie);
    // A user who is not the supervisor sees his own entries only.
    EXPECT_FALSE(finestra->TotsUsuaris);
    // The spool also holds B's entries and A's "Envío en serie"; neither may appear here, the
    // first because of the user filter, the second because this is the single view.
    EXPECT_EQ(Files(finestra), QStringList({"A:Fax pendiente", "A:Con error", "A:Enviado leído", "A:Pendiente de lectura"}));
    EXPECT_EQ(finestra->property("HelpContext").toInt(), 16700);
    EXPECT_TRUE(finestra->Reenviar->isVisible());
    EXPECT_FALSE(finestra->Reenviar->isEnabled()) << "no fax product: nothing re-queues";
    EXPECT_TRUE(finestra->RectificaryEnviar->isEnabled());
    EXPECT_FALSE(finestra->TotsMissatges->isVisible());
    EXPECT_FALSE(finestra->BotoPRG->isVisible());
    EXPECT_EQ(finestra->GridEstat->Columns()[0].Title.Caption, QStringLiteral("Estado"));
    EXPECT_EQ(finestra->GridEstat->Columns()[4].Title.Caption, QStringLiteral("Fax / Correo electrónico"));
    // Files leaves the table on its first row, "Fax pendiente", so the row has to be chosen before
    // the description labels are compared.
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Con error")));
    EXPECT_EQ(finestra->DescAsunto->Caption(), QStringLiteral("Con error"));
    EXPECT_EQ(finestra->DescPersona->Caption(), QStringLiteral("JUAN PÉREZ"));
    CapturaFinestra(finestra->window(), QStringLiteral("correspondence_state_page"));

    // The menu again brings the same window forward.
    EXPECT_EQ(ObreCorrespondencia(principal), finestra);
}

TEST_F(CorrespondenceWindow, FailedGroupMailingsOpenTheGroupView)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    // Group "1" moves A's error entry out of the single mailings, and that alone makes the window
    // open in the group view. "Con error" is therefore listed beside "Envío en serie" below, where
    // the spool with group "0" gives "Envío en serie" alone.
    EscriuSpool(QStringLiteral("A"), QStringLiteral("1"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEstado);
    EXPECT_TRUE(finestra->EnviamentsEnSerie);
    // The first letter of the large caption is the key that switches to the other view: "I" while
    // the group view is on, "S" while the single one is.
    EXPECT_EQ(finestra->EnviosSerie->CaptionLlGran().left(1), QStringLiteral("I"));
    EXPECT_EQ(Files(finestra), QStringList({"A:Envío en serie", "A:Con error"}));
}

TEST_F(CorrespondenceWindow, WithoutFailedEntriesTheSendingPageShowsTheMailWindow)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    EscriuSpool(QStringLiteral("-"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
    ASSERT_NE(finestra->FinestraCorreu, nullptr);
    EXPECT_TRUE(finestra->FinestraCorreu->EsIncrustada());
    EXPECT_TRUE(finestra->FinestraCorreu->isVisible());
    EXPECT_EQ(finestra->FinestraCorreu->parentWidget(), finestra->TabEnvio);
    // Its own bottom row stays out of sight; its FIN stands where the window's is.
    EXPECT_GE(finestra->FinestraCorreu->Aceptar->y(), 10000);
    // The mail window's button has to be a child of the outer window: geometry() is relative to
    // the parent, so the equal rectangles checked next say little unless the parent is known.
    EXPECT_EQ(finestra->FinestraCorreu->BotoFIN->parentWidget(), finestra);
    EXPECT_EQ(finestra->FinestraCorreu->BotoFIN->geometry(), finestra->BotoFIN->geometry());
    EXPECT_TRUE(finestra->FinestraCorreu->BotoFIN->isVisible());
    EXPECT_FALSE(finestra->Reenviar->isVisible());
    EXPECT_FALSE(finestra->Detalle->isVisible());
    EXPECT_FALSE(finestra->BotoF4->isVisible());
    EXPECT_EQ(finestra->property("HelpContext").toInt(), 16600);
    CapturaFinestra(finestra->window(), QStringLiteral("correspondence_sending_page"));
}

TEST_F(CorrespondenceWindow, PageKeysMoveBetweenTheSendingAndStatePages)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    EscriuSpool(QStringLiteral("-"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
    // Tecla sends the key to the focused control, or to the window itself when the focus lies
    // elsewhere, so the page change is tested from wherever opening the window left the focus.
    Tecla(finestra, Qt::Key_PageDown);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEstado) << "PageDown alone on the sending page";
    // Alone on "Estado" PageDown is the list's.
    Tecla(finestra, Qt::Key_PageDown);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEstado);
    Tecla(finestra, Qt::Key_PageUp);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEstado);
    // With Ctrl the key changes page even from the list, which keeps the plain PageUp and PageDown
    // for itself.
    Tecla(finestra, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
    Tecla(finestra, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEstado);
}

TEST_F(CorrespondenceWindow, WithoutASpoolFolderTheStatePageIsOffAndCtrlPageDownStays)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    // The user's settings name no spool folder.
    M61GLOB->CarpetaSpooler.clear();
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    EXPECT_FALSE(finestra->EstatDisponible());
    EXPECT_FALSE(finestra->M61Pagecontrol->isTabEnabled(TM61MAILEF::kPaginaEstado));
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
    // The refresh timer runs only where there is a spool to read again; with a spool folder the
    // same timer is expected to be active.
    EXPECT_FALSE(finestra->Timer1->isActive());
    Tecla(finestra, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
    Tecla(finestra, Qt::Key_PageDown);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
}

TEST_F(CorrespondenceWindow, SOrIOnTheStatePageOnlyAsTheButtonShows)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    EscriuSpool(QStringLiteral("A"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEstado);
    finestra->GridEstat->setFocus();
    // The single view is already on, so "I" must change nothing; only the letter on the button
    // acts.
    Tecla(finestra, Qt::Key_I);
    EXPECT_FALSE(finestra->EnviamentsEnSerie) << "the button shows S";
    Tecla(finestra, Qt::Key_S);
    EXPECT_TRUE(finestra->EnviamentsEnSerie);
    EXPECT_EQ(finestra->EnviosSerie->CaptionLlGran().left(1), QStringLiteral("I"));
    EXPECT_EQ(Files(finestra), QStringList({"A:Envío en serie"}));
    Tecla(finestra, Qt::Key_S);
    EXPECT_TRUE(finestra->EnviamentsEnSerie) << "the button shows I";
    Tecla(finestra, Qt::Key_I);
    EXPECT_FALSE(finestra->EnviamentsEnSerie);
    // T does nothing for this program: its button is hidden.
    Tecla(finestra, Qt::Key_T);
    EXPECT_FALSE(finestra->TotsUsuaris);
}

TEST_F(CorrespondenceWindow, TheSupervisorSeesEveryUsersEntriesAndTheOthersOnlyTheirOwnInEveryOrder)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    EscriuSpool(QStringLiteral("-"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    finestra->MostraPagina(TM61MAILEF::kPaginaEstado);
    // Column 0 comes twice at the end on purpose: the first click arrives from column 4 and sorts
    // by it, the second finds it in use and reverses the order, which the Descendent check after
    // the loop relies on.
    for (int columna : {1, 2, 3, 4, 0, 0}) {
        ClicTitol(finestra, columna);
        EXPECT_EQ(finestra->ColumnaOrdreSpool, columna);
        const QStringList files = Files(finestra);
        // Three rows are A's four single entries less "Con error", which was not written. A new
        // order must not let B's rows in, so the count and the user letter are checked after each
        // click.
        EXPECT_EQ(files.size(), 3) << columna;
        for (const QString& fila : files)
            EXPECT_TRUE(fila.startsWith(QLatin1String("A:"))) << columna << fila.toStdString();
    }
    EXPECT_TRUE(finestra->TaulaSpooler->Descendent()) << "the column in use again reverses its order";
    finestra->close();
    // Closing only posts the deletion, and processEvents does not deliver DeferredDelete events
    // outside a running event loop, so they are sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(M61MAILEF, nullptr) << "closing frees the window and its variable";
}

TEST_F(CorrespondenceWindow, TheSupervisorListsAllUsers)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("X"));
    ASSERT_TRUE(EsUsuariSupervisor());
    EscriuSpool(QStringLiteral("-"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    finestra->MostraPagina(TM61MAILEF::kPaginaEstado);
    EXPECT_TRUE(finestra->TotsUsuaris);
    // Seven rows against the three A gets from the same spool show that the user filter is off for
    // the supervisor.
    EXPECT_EQ(Files(finestra).size(), 7);
    ClicTitol(finestra, 3);
    EXPECT_EQ(Files(finestra).first(), QStringLiteral("A:Pendiente de lectura"));
}

}  // namespace

namespace {

TEST_F(CorrespondenceWindow, ItDoesNotCloseWhileAnotherWindowFillsItsMailWindowAndEscClosesTheStatePage)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    EscriuSpool(QStringLiteral("A"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEstado);
    // Omplint is static, so it outlives the window: while it is set close() is refused, and it
    // must be cleared again before Escape can close the window.
    TM61MAILEF::Omplint = true;
    EXPECT_FALSE(finestra->close());
    // Any deletion posted by the refused close would happen here, so the pointer check that
    // follows proves that none was pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(M61MAILEF, finestra);
    EXPECT_TRUE(finestra->isVisible());
    TM61MAILEF::Omplint = false;
    finestra->GridEstat->setFocus();
    Tecla(finestra, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(M61MAILEF, nullptr);
}

TEST_F(CorrespondenceWindow, TheRefreshShowsWhatTheSpoolsOtherWritersChanged)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    EscriuSpool(QStringLiteral("A"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->Timer1->isActive());
    EXPECT_EQ(finestra->Timer1->interval(), 10000);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Fax pendiente")));
    // The mail and fax product (or another workstation) sends the fax meanwhile.
    {
        // A second table object over the same DBF changes the record behind the window's back; the
        // window can learn of it only by reading the file again.
        TM61Taula altre;
        altre.SetSubdir(NormalitzaCarpetaSpool(M61GLOB->CarpetaSpooler));
        altre.SetTableName(QStringLiteral("PSSPOOL2.DBF"));
        altre.Obre();
        for (altre.First(); !altre.Eof(); altre.Next())
            if (altre.FieldByName(QStringLiteral("S_ASUNTO")).AsString() == QLatin1String("Fax pendiente")) {
                altre.Edit();
                altre.FieldByName(QStringLiteral("S_ESTADO")).SetAsString(QStringLiteral("M"));
                altre.Post();
            }
        altre.Close();
    }
    // Restarting with interval 0 makes the timer due at the next processEvents instead of after 10
    // seconds. It is stopped afterwards so that it does not go on firing at that rate.
    finestra->Timer1->start(0);
    QCoreApplication::processEvents();
    finestra->Timer1->stop();
    // The current row, read again, takes the busy line's colour and text.
    EXPECT_EQ(Camp(finestra, "S_ASUNTO"), QStringLiteral("Fax pendiente"));
    // The number is in blue-green-red order: 0xD5D5FF is blue D5, green D5, red FF, a light red.
    EXPECT_EQ(finestra->DescAsunto->Color, ColorDeBGR(0xD5D5FF));
    EXPECT_EQ(finestra->TextEstatFilaSpool(), QStringLiteral("Comunica"));
}

}  // namespace

namespace {

TEST_F(CorrespondenceWindow, TheLetterheadButtonSwitchesTheMailWindowsLetterhead)
{
    TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
    EscriuSpool(QStringLiteral("-"));
    TM61MAILEF* finestra = ObreCorrespondencia(principal);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
    ASSERT_TRUE(finestra->BotoMBR->isVisible()) << "e-mail and letter carry a letterhead";
    // The starting value is read rather than assumed: the first click must invert it and the
    // second bring it back, whichever it was.
    const bool abans = finestra->FinestraCorreu->ConfiguracioImpressora.Definicio.Membret;
    finestra->BotoMBR->click();
    EXPECT_EQ(finestra->FinestraCorreu->ConfiguracioImpressora.Definicio.Membret, !abans);
    EXPECT_EQ(finestra->BotoMBR->isChecked(), !abans);
    finestra->BotoMBR->click();
    EXPECT_EQ(finestra->FinestraCorreu->ConfiguracioImpressora.Definicio.Membret, abans);
}

}  // namespace
