// The correspondence window's "Estado" page over the spool written by python3-dbf: each row's
// state text, send time and colour, re-queueing and cancelling by their keys, the fax-number
// edit (saved on Enter only), End printing whatever FIN shows, and "Rectificar y Enviar"
// filling the mail window with the message's body and attachments.

#include "CorrespondenceWindowSteps.h"

#include "M61ADJ.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "RichTextControl.h"

#include "M72.Defs.Constants.Colors.h"

namespace {

// Drives the page as a user does and checks both what the widgets show and what the spool's fields
// hold. ObreEstat gives a test its own freshly written spool; VesAFila then selects an entry by
// its subject, Tecla sends a key, and Camp reads a field by name alone, so the row selected last
// decides which entry is read. For that reason the entry is looked for again after a key that may
// move the list or reload it. Answers to modal windows are set before the key or click that opens
// them, because that call does not return until the window closes.
class SpoolPage : public CorrespondenceWindowSteps {
protected:
    TM61MAILEF* ObreEstat(const QString& parUsuari)
    {
        // The user enters first, then the spool is written, and the page opens last so that it
        // finds the entries. The result can be null, and a gtest ASSERT cannot stand in a function
        // that returns a value, so each test checks the pointer itself.
        TM61MainF* principal = EntraUsuari(parUsuari);
        EscriuSpool(QStringLiteral("-"));
        return ObrePaginaEstat(principal);
    }
};

TEST_F(SpoolPage, EachRowShowsItsStateTimeAndColour)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    // The colours are written blue, green, red: 0xFFEAD5 is blue FF, green EA, red D5, a pale
    // blue, and 0xE1FFFF is a pale yellow. An entry without a state has an empty text and white,
    // yet still shows its send time.
    const struct {
        const char* Assumpte;
        const char* Estat;
        const char* DiaHora;
        quint32 Color;
    } casos[] = {
        {"Enviado leído", "Enviado y leído", "07/05-15:30", 0xD5FFD5},
        {"Pendiente de lectura", "Enviado, lectura pendiente", "06/05-10:00", 0xFFEAD5},
        {"Fax pendiente", "Pendiente", "Inmediato", 0xE1FFFF},
        {"Enviándose", "Enviándose", "07/05-12:00", 0xE1FFFF},
        {"Cancelado", "Cancelado", "01/05-12:00", 0xCAE4FF},
        {"Comunica", "Comunica", "02/05-12:00", 0xD5D5FF},
        {"Sin estado", "", "08/05-12:00", 0xFFFFFF},
    };
    for (const auto& c : casos) {
        // A missing row ends the test here, since the checks below read the active row and would
        // otherwise judge the previous entry.
        ASSERT_TRUE(VesAFila(finestra, QString::fromUtf8(c.Assumpte))) << c.Assumpte;
        EXPECT_EQ(finestra->TextEstatFilaSpool(), QString::fromUtf8(c.Estat)) << c.Assumpte;
        EXPECT_EQ(finestra->TextDiaHoraFilaSpool(), QString::fromUtf8(c.DiaHora)) << c.Assumpte;
        EXPECT_EQ(finestra->GridEstat->ColorFila(finestra->GridEstat->FilaActiva(), 2), ColorDeBGR(c.Color)) << c.Assumpte;
        // The subject's field takes the colour of the selected row, so it is compared with the
        // same value as the grid.
        EXPECT_EQ(finestra->DescAsunto->Color, ColorDeBGR(c.Color)) << c.Assumpte;
    }
    CapturaFinestra(finestra->window(), QStringLiteral("spool_page_all_users"));
}

TEST_F(SpoolPage, ReQueueingLeavesSendingEntriesAndAsksForTheReceiptAgain)
{
    // The mail and fax product of an installation that has it sends what is re-queued.
    M61FaxSpoolActiu = true;
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Enviándose")));
    EXPECT_FALSE(finestra->Reenviar->isEnabled());
    // The key is sent although its button is disabled: the key must refuse an entry being sent
    // too, and its state stays "@".
    Tecla(finestra, Qt::Key_R);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Enviándose")));
    EXPECT_EQ(Camp(finestra, "S_ESTADO"), QStringLiteral("@"));

    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Enviado leído")));
    EXPECT_TRUE(finestra->Reenviar->isEnabled());
    Tecla(finestra, Qt::Key_R);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Enviado leído")));
    EXPECT_EQ(Camp(finestra, "S_ESTADO"), QStringLiteral("A"));
    // Twelve zeros stand for no set time, which the page shows as "Inmediato"; other entries hold
    // year, month, day, hour and minute in the same twelve digits.
    EXPECT_EQ(Camp(finestra, "S_DIAHORA"), QStringLiteral("000000000000"));
    // The receipt is asked for again with "E", and S_EMAILD must be empty so that nothing of an
    // earlier receipt stays with the new sending.
    EXPECT_EQ(Camp(finestra, "S_EMAILC"), QStringLiteral("E"));
    EXPECT_EQ(Camp(finestra, "S_EMAILD"), QString());
    EXPECT_EQ(finestra->TextDiaHoraFilaSpool(), QStringLiteral("Inmediato"));
}

TEST_F(SpoolPage, CancellingMarksTheEntryAndKeepsTheListOnTheNextOne)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Comunica")));
    EXPECT_TRUE(finestra->Cancelar->isEnabled());
    const QString avui = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    Tecla(finestra, Qt::Key_C);
    // Cancelling moves the list on, so the entry is selected again before its fields are read.
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Comunica")));
    EXPECT_EQ(Camp(finestra, "S_ESTADO"), QStringLiteral("Z"));
    // The cancelling time replaces the send time. Only the date part is compared, as the hour and
    // minute depend on when the test runs.
    EXPECT_TRUE(Camp(finestra, "S_DIAHORA").startsWith(avui)) << Camp(finestra, "S_DIAHORA").toStdString();
    EXPECT_FALSE(finestra->Cancelar->isEnabled()) << "a cancelled entry cannot be cancelled again";
}

TEST_F(SpoolPage, TheFaxNumberEditSavesOnEnterOnly)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Fax pendiente")));
    finestra->GridEstat->setFocus();
    Tecla(finestra, Qt::Key_Insert);
    ASSERT_TRUE(finestra->EditFax->isVisible());
    EXPECT_TRUE(finestra->EditFax->hasFocus());
    EXPECT_EQ(finestra->EditFax->text(), QStringLiteral("934123456"));
    // While the number is edited the buttons have a mode of their own, with FIN off.
    EXPECT_EQ(finestra->ModeBotons, kModeBotonsFax);
    EXPECT_FALSE(finestra->BotoFIN->isEnabled());
    CapturaFinestra(finestra->window(), QStringLiteral("spool_page_fax_edit"));
    // Selecting everything makes the typed digits replace 934123456 instead of being added to it.
    finestra->EditFax->selectAll();
    QTest::keyClicks(finestra->EditFax, QStringLiteral("934000111"));
    QTest::keyClick(finestra->EditFax, Qt::Key_Return);
    // Pending events are run so that the edit has finished closing before its visibility and the
    // focus are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(finestra->EditFax->isVisible());
    EXPECT_TRUE(finestra->Aceptar->hasFocus());
    EXPECT_EQ(Camp(finestra, "S_TELFAX"), QStringLiteral("934000111"));

    // Another row clicked: the number typed is dropped.
    finestra->GridEstat->setFocus();
    Tecla(finestra, Qt::Key_Insert);
    ASSERT_TRUE(finestra->EditFax->isVisible());
    finestra->EditFax->selectAll();
    QTest::keyClicks(finestra->EditFax, QStringLiteral("111"));
    // Here the edit ends because the grid takes the focus, with no Enter pressed. The field must
    // therefore still hold 934000111 from the first edit, not 111.
    finestra->GridEstat->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(finestra->EditFax->isVisible());
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Fax pendiente")));
    EXPECT_EQ(Camp(finestra, "S_TELFAX"), QStringLiteral("934000111"));
}

TEST_F(SpoolPage, EndPrintsTheEntryEvenWhenFinIsOff)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Sin estado")));
    // The buttons are worked out for the selected row; with no state, both FIN and OK are off,
    // which sets up the case for the End key.
    finestra->ActivaBotonsPagina(kModeBotonsSpool);
    EXPECT_FALSE(finestra->BotoFIN->isEnabled());
    EXPECT_FALSE(finestra->Aceptar->isEnabled());
    // The message report's print of the entry answers, here, that no printer is there.
    RespostaMissatge();
    Tecla(finestra, Qt::Key_End);
    // The single message is the proof that End reached the printing; had the key been ignored with
    // its button, the list would be empty.
    ASSERT_EQ(fMissatges.size(), 1) << "End printed nothing";
    EXPECT_TRUE(fMissatges.first().contains(QStringLiteral("impresora"), Qt::CaseInsensitive)) << fMissatges.first().toStdString();

    // A click on the current row (the hand shows over it) views the entry as OK does.
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Comunica")));
    finestra->GridEstat->setFocus();
    // RectCella is given the active row plus one, while ColorFila above takes the active row as it
    // is: active row 0 is asked for here as 1.
    const QPoint cella = finestra->GridEstat->RectCella(3, finestra->GridEstat->FilaActiva() + 1).center();
    QTest::mouseMove(finestra->GridEstat->viewport(), cella);
    EXPECT_EQ(finestra->GridEstat->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // The entry's message in the report viewer (here its message report is not installed: the
    // viewer's run says so, or there is no printer for it).
    QStringList modals;
    // The handler notes the class of the window and rejects it if it is a dialog, so the click can
    // return. The test counts the windows without fixing which one appears.
    ResponModal([&modals](QWidget* parModal) {
        modals << QString::fromLatin1(parModal->metaObject()->className());
        if (auto* dialeg = qobject_cast<QDialog*>(parModal))
            dialeg->reject();
    });
    QTest::mouseClick(finestra->GridEstat->viewport(), Qt::LeftButton, Qt::NoModifier, cella);
    QCoreApplication::processEvents();
    EXPECT_EQ(modals.size(), 1) << "the click viewed nothing";
    EXPECT_EQ(Camp(finestra, "S_ASUNTO"), QStringLiteral("Comunica"));
}

TEST_F(SpoolPage, CorrectAndSendFillsTheMailWindowWithTheBodyAndTheAttachments)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("A"));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Enviado leído")));
    // This entry's message: an RTF body, the PDF of two report pages and one attachment.
    TM61Taula& taula = *finestra->TaulaSpooler;
    // The edit changes the record selected just above, so S_FICH is set on this entry only.
    // Selecting it again after Post makes the page work from the stored value.
    taula.Edit();
    taula.FieldByName(QStringLiteral("S_FICH")).SetAsString(QStringLiteral("FX_0C01.TMP"));
    taula.Post();
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Enviado leído")));
    EXPECT_TRUE(finestra->RectificaryEnviar->isEnabled());
    Tecla(finestra, Qt::Key_E);
    EXPECT_EQ(finestra->PaginaActiva(), TM61MAILEF::kPaginaEnvio);
    TM61MAILTF* correu = finestra->FinestraCorreu;
    EXPECT_EQ(correu->Asunto->text(), QStringLiteral("Enviado leído"));
    EXPECT_EQ(correu->Empresa->text(), QStringLiteral("CLIENTE UNO SL"));
    EXPECT_TRUE(correu->AddrEMail->text().contains(QStringLiteral("juan@example.com"))) << correu->AddrEMail->text().toStdString();
    EXPECT_TRUE(correu->RTFEdit->toPlainText().contains(QStringLiteral("Estimado cliente"))) << correu->RTFEdit->toPlainText().toStdString();
    // The count must be certain before elements 0 and 1 are read. The two report pages count as
    // one PDF, shown by its title, and the attachment keeps its file name, which makes two.
    ASSERT_EQ(correu->EditAdjunts->Elements().size(), 2) << correu->EditAdjunts->Elements().join('|').toStdString();
    EXPECT_EQ(correu->EditAdjunts->DonaNomAdjunt(0), QStringLiteral("Modelo 303"));
    EXPECT_EQ(correu->EditAdjunts->DonaNomAdjunt(1), QStringLiteral("Recibo Mayo.pdf"));
    CapturaFinestra(finestra->window(), QStringLiteral("correspondence_correct_and_send"));
}

}  // namespace

namespace {

TEST_F(SpoolPage, F3SearchesTheListsOwnColumnsFromTheUser)
{
    TM61MAILEF* finestra = ObreEstat(QStringLiteral("X"));
    ASSERT_NE(finestra, nullptr);
    QString classe;
    // No column is -1, so a search window that never opened shows up as a failed comparison.
    int columna = -1;
    ResponModal([&](QWidget* parModal) {
        classe = QString::fromLatin1(parModal->metaObject()->className());
        // The column is read while the search is open, because leaving it ends the search mode
        // checked below.
        columna = finestra->GridEstat->ColumnaCerca;
        CapturaFinestra(parModal, QStringLiteral("spool_page_column_search"));
        if (auto* dialeg = qobject_cast<QDialog*>(parModal))
            dialeg->reject();
    });
    Tecla(finestra, Qt::Key_F3);
    EXPECT_EQ(classe, QStringLiteral("TM61FinestraBusca"));
    EXPECT_EQ(columna, 2) << "the user's column, the first the table has";
    EXPECT_FALSE(finestra->ModeCerca) << "the search was left";
    EXPECT_EQ(finestra->ColumnaCercaSpool, 3);
}

}  // namespace
