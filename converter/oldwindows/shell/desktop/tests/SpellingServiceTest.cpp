// The old spelling service after the old program's start: the agenda's memo registers itself
// with the main window (once, however often it asks), Ctrl+O in it opens the spelling dialog on
// its wrong words, Change puts the suggestion into the memo and the end message follows; the
// dialog's Options open the configuration window, whose lists go to the user's dictionary file
// with OK and with Exit, whose OK writes the user's configuration file (and keeps checking while
// typing as it was); Catalan, repeated words, long lines and a configuration never written.

#include "OldProgramSteps.h"

#include "M61ACT.h"
#include "M61ACTF.h"

#include "M61AGE.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "MailSpool.h"
#include "RichTextControl.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61SPEL.h"
#include "M61SPELC.h"
#include "M61SPELV.h"
#include "M72.Defs.Missatges.h"
#include "SpellingLiveMarks.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {

// The result ends in a slash because SetUp appends the bare file name to it. OLDSHELL_DATA_DIR has
// to be a string literal defined at build time, since QStringLiteral accepts nothing else.
QString CarpetaDiccionarisAntics()
{
    return QDir(QStringLiteral(OLDSHELL_DATA_DIR)).absolutePath() + u'/';
}

// Windows here are modal, so an answer is registered with ResponModal before the click or key that
// opens the window, and the checks run inside that answer, often nested: agenda, then spelling
// dialog, then configuration. An ASSERT that fails inside such a lambda leaves that lambda alone
// and the test goes on after it, so values needed later are copied to locals of the test and
// compared at the end.
class SpellingService : public OldProgramLogin {
protected:
    void SetUp() override
    {
        // The dictionaries, the company and the user are put in place after the base set-up and
        // before a test calls Entra. If a copy fails, the ASSERT makes googletest skip the test
        // body while TearDown still runs.
        OldProgramLogin::SetUp();
        // The installation's main dictionaries in the program folder.
        for (const char* nom : {"M61SPEL1.ADM", "M61SPEL2.ADM"}) {
            // QFile::copy refuses to overwrite, so a dictionary already standing there has to go
            // first. The result is ignored because having no file to remove is just as good.
            QFile::remove(LocalVeltr(QString::fromLatin1(nom)));
            ASSERT_TRUE(QFile::copy(CarpetaDiccionarisAntics() + QString::fromLatin1(nom), LocalVeltr(QString::fromLatin1(nom))));
        }
        Empresa();
        Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    }
    void TearDown() override
    {
        // Answers not used by the test are dropped before the base closes things down. Many of
        // them hold references to locals of the test body, which no longer exist at this point, so
        // none may run from here on.
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    // The agenda opened from the main menu, parPas run on it while it shows; then it is left.
    void AmbAgenda(TM61MainF* parPrincipal, const std::function<void(TM61FAGE*)>& parPas)
    {
        // Set by the answer itself, so that the last check can tell an agenda that opened from a
        // menu item that did nothing.
        bool vista = false;
        // Registered before the trigger below, which returns after the answer has run. That is
        // also why capturing vista and parPas by reference holds.
        ResponModal("TM61FAGE", [&](QWidget* parModal) {
            vista = true;
            auto* agenda = static_cast<TM61FAGE*>(parModal);
            // Events still pending from the opening are handled before parPas starts, so a step
            // can count on the memo being registered with the corrector already.
            QCoreApplication::processEvents();
            parPas(agenda);
            // parPas may leave the agenda in the middle of an edit, with Cancelar disabled.
            // click() on a disabled button does nothing and the modal agenda would stay open, so
            // Finalitzar ends the edit first.
            if (!agenda->Cancelar->isEnabled())
                agenda->Finalitzar->click();
            agenda->Cancelar->click();
        });
        QAction* item = parPrincipal->ItemMenu(10199);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_TRUE(vista);
    }

    // The memo's text typed, then Ctrl+O; parDialeg answers the spelling dialog.
    void Corregeix(TM61Memo* parMemo, const QString& parText, const std::function<void(TM61SPELVF*)>& parDialeg)
    {
        // The memo's earlier text is replaced whole, so the check meets parText and nothing else.
        // A check that runs to its end also shows a message, so the caller has to call
        // RespostaMissatge before the step that ends it.
        parMemo->setFocus();
        parMemo->setPlainText(parText);
        ResponModal("TM61SPELVF", [parDialeg](QWidget* parModal) { parDialeg(static_cast<TM61SPELVF*>(parModal)); });
        QTest::keyClick(parMemo, Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    static QStringList Suggeriments(const TM61SPELVF* parDialeg)
    {
        // The texts keep the order of the list. Tests that care about the best suggestion read
        // value(0), which gives an empty string on an empty list and so fails the comparison
        // instead of stopping the program.
        QStringList llista;
        for (int i = 0; i < parDialeg->SuggestionsListbox->count(); ++i)
            llista << parDialeg->SuggestionsListbox->item(i)->text();
        return llista;
    }

    // In the agenda's memo Ctrl+O on "El impuestto", the dialog's Options accepted as they come
    // (which makes the Spanish user dictionary active) and the word added; the messages shown
    // are in fMissatges.
    void AfegeixDesDelDialeg(TM61MainF* parPrincipal)
    {
        // The order matters: Add is disabled until the configuration has been accepted, so Options
        // comes first. Once "impuestto" is added no wrong word is left in "El impuestto", the
        // check ends and its message is shown.
        AmbAgenda(parPrincipal, [&](TM61FAGE* parAgenda) {
            if (parAgenda->Rectificar->isEnabled())
                parAgenda->Rectificar->click();
            Corregeix(parAgenda->Texte, QStringLiteral("El impuestto"), [&](TM61SPELVF* parDialeg) {
                ResponModal("TM61SPELCF", [](QWidget* parModal) { static_cast<TM61SPELCF*>(parModal)->BotoAceptar->click(); });
                // Needed when the configuration file cannot be written, as in
                // FilesThatCannotBeWrittenAreNamed. In an ordinary run no message comes and this
                // answer stays unused.
                RespostaMissatge(QStringLiteral("spelling_configuration_not_written"));
                parDialeg->OptionsButton->click();
                // Drops the message answer that an ordinary run leaves waiting, so that the one
                // registered below is the only one when the end message appears.
                OblidaRespostesModals();
                ASSERT_TRUE(parDialeg->AddButton->isEnabled());
                RespostaMissatge();
                parDialeg->AddButton->click();
            });
        });
    }

    static void EscriuConfiguracio(const QByteArray& parText)
    {
        // Opened without the Text flag, so the bytes go to the file just as given, with the \r\n
        // of the caller. The file is closed and flushed when fitxer goes out of scope, that is,
        // before the caller starts the program.
        QFile fitxer(LocalVeltr(QStringLiteral("M61SPELA.CFG")));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parText);
    }
};

TEST_F(SpellingService, TheAgendaMemoRegistersOnceAndCtrlOChangesItsWrongWord)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QString final;
    QStringList missatges;
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        ASSERT_NE(CorrectorExistent(), nullptr);
        // The list is compared by widget address: it holds the agenda's memo and nothing else as
        // soon as the agenda shows.
        EXPECT_EQ(CorrectorExistent()->Controls(), QList<QWidget*> {parAgenda->Texte});
        // The memo asks again: still one entry.
        PostaMissatgePrincipalM61(1896, qintptr(parAgenda->Texte));
        // The message is posted, not sent, so it has no effect until the events are processed.
        // Counting before this would pass even if the memo were registered twice.
        QCoreApplication::processEvents();
        EXPECT_EQ(CorrectorExistent()->Controls().size(), 1);
        if (parAgenda->Rectificar->isEnabled())
            parAgenda->Rectificar->click();
        // Changing the one wrong word ends the check, and the end message follows while Corregeix
        // is still running, so its answer has to be waiting by now.
        RespostaMissatge(QStringLiteral("spelling_end_message"));
        Corregeix(parAgenda->Texte, QStringLiteral("Presentar la declaracion trimestral."), [&](TM61SPELVF* parDialeg) {
            CapturaFinestra(parDialeg, QStringLiteral("spelling_dialog_word"));
            EXPECT_EQ(parDialeg->windowTitle(), QStringLiteral(" Ortografía - Español"));
            EXPECT_EQ(parDialeg->NotFoundText->text(), QStringLiteral("No está en el diccionario:"));
            EXPECT_EQ(parDialeg->NotFoundRichEdit->toPlainText(), QStringLiteral("Presentar la declaracion trimestral."));
            EXPECT_EQ(Suggeriments(parDialeg).value(0), QStringLiteral("declaración"));
            // No user dictionary is active before the configuration is accepted: nothing to add to.
            EXPECT_FALSE(parDialeg->AddButton->isEnabled());
            EXPECT_TRUE(parDialeg->ChangeButton->isEnabled());
            // Change takes the first suggestion, "declaración", without a selection made here. The
            // other words of the line are accepted, so the dialog has nothing more to ask and
            // closes.
            parDialeg->ChangeButton->click();
        });
        // Read while the agenda is still open: the memo goes with it, so parAgenda must not be
        // used once AmbAgenda has returned. The messages are copied here too, before leaving the
        // agenda could add others.
        final = parAgenda->Texte->toPlainText();
        missatges = fMissatges;
    });
    EXPECT_EQ(final, QStringLiteral("Presentar la declaración trimestral."));
    EXPECT_EQ(missatges, QStringList {QStringLiteral("La revisión ortográfica ha terminado.")});
    // Ctrl+O switched checking while typing on; the memo went with the agenda.
    ASSERT_NE(CorrectorExistent(), nullptr);
    EXPECT_TRUE(CorrectorExistent()->CorreccioViva);
    EXPECT_TRUE(CorrectorExistent()->Controls().isEmpty());
}

// EstatEdicio follows the line in the dialog: 0 as first shown, 1 when the questioned word alone
// differs, 2 when text around it differs as well. The test walks 0, 1, 2, back to 0 and again to 2
// before pressing Change.
TEST_F(SpellingService, EditingTheLineChangesTheWordOrTheWholeLine)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QString final;
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        if (parAgenda->Rectificar->isEnabled())
            parAgenda->Rectificar->click();
        RespostaMissatge();
        Corregeix(parAgenda->Texte, QStringLiteral("El impuestto del trimestre"), [&](TM61SPELVF* parDialeg) {
            // Only the word edited: Change All and Auto-Correct take the edited word.
            QTextCursor cursor(parDialeg->NotFoundRichEdit->document());
            // "El " takes 3 characters and "impuestto" 9, so positions 3 to 12 select exactly the
            // word. insertText then replaces the selection, which the dialog sees as an edit of
            // that word alone.
            cursor.setPosition(3);
            cursor.setPosition(12, QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral("tributo"));
            EXPECT_EQ(parDialeg->EstatEdicio, 1);
            EXPECT_EQ(parDialeg->TextEditat, QStringLiteral("tributo"));
            // Any edit takes the dialog out of word mode: the replacement now comes from the
            // edited text, so the suggestions are disabled along with it.
            EXPECT_FALSE(parDialeg->ModeParaula);
            EXPECT_EQ(parDialeg->NotFoundText->text(), QStringLiteral("Texto modificado:"));
            EXPECT_TRUE(parDialeg->ChangeAllButton->isEnabled());
            EXPECT_FALSE(parDialeg->SuggestionsListbox->isEnabled());
            // Editing around it too: Change All goes off and Change replaces the whole line.
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QStringLiteral(" pasado"));
            EXPECT_EQ(parDialeg->EstatEdicio, 2);
            EXPECT_FALSE(parDialeg->ChangeAllButton->isEnabled());
            // Back to the line as first shown: word mode and the suggestions again.
            parDialeg->NotFoundRichEdit->setPlainText(QStringLiteral("El impuestto del trimestre"));
            // The state comes from comparing the text with the line first shown, not from counting
            // edits, so restoring the text by any means brings back word mode.
            EXPECT_EQ(parDialeg->EstatEdicio, 0);
            EXPECT_TRUE(parDialeg->ModeParaula);
            EXPECT_TRUE(parDialeg->SuggestionsListbox->isEnabled());
            EXPECT_EQ(parDialeg->NotFoundText->text(), QStringLiteral("No está en el diccionario:"));
            // A fresh cursor, since setPlainText has replaced the text in which the old one stood.
            cursor = QTextCursor(parDialeg->NotFoundRichEdit->document());
            cursor.setPosition(3);
            cursor.setPosition(12, QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral("tributo"));
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QStringLiteral(" pasado"));
            CapturaFinestra(parDialeg, QStringLiteral("spelling_dialog_line_edited"));
            // In state 2 the whole line goes to the memo: "El impuestto del trimestre" becomes "El
            // tributo del trimestre pasado", with both the new word and the text added at the end.
            parDialeg->ChangeButton->click();
        });
        final = parAgenda->Texte->toPlainText();
    });
    EXPECT_EQ(final, QStringLiteral("El tributo del trimestre pasado"));
}

TEST_F(SpellingService, RepeatedWordsLongLinesAndAConfigurationNeverWritten)
{
    // Written by hand, without "_FirstRun": nothing of it is read.
    EscriuConfiguracio("[M61SPEL_V1.0]\r\n_Main_count=1\r\n_Main_0=M61SPEL2.ADM\r\n_soRepeated=+\r\n");
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QString titol;
    QString llarga;
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        if (parAgenda->Rectificar->isEnabled())
            parAgenda->Rectificar->click();
        RespostaMissatge();
        // The 195 letters make 39 groups of five, each replaced by the five characters of "casa ",
        // so the length stays 195. The 9 letters of "impuestto" bring it to 204, which the
        // assertion below confirms before the line is used.
        const QString linia = QString(195, u'a').replace(QRegularExpression(QStringLiteral("a{5}")), QStringLiteral("casa ")) +
                              QStringLiteral("impuestto");
        ASSERT_EQ(linia.size(), 204);
        Corregeix(parAgenda->Texte, linia, [&](TM61SPELVF* parDialeg) {
            titol = parDialeg->windowTitle();
            llarga = parDialeg->NotFoundRichEdit->toPlainText();
            parDialeg->CancelButton->click();
        });
    });
    // The file written by hand names M61SPEL2.ADM, the Catalan dictionary. The Spanish title shows
    // that the defaults were used instead.
    EXPECT_EQ(titol, QStringLiteral(" Ortografía - Español"));
    // A line this long is not shown whole: the dialog gives the questioned word by itself.
    EXPECT_EQ(llarga, QStringLiteral("impuestto"));
    const QStringList carpetes = CorrectorExistent()->Configuracio.Carpetes;
    EXPECT_TRUE(carpetes.contains(QStringLiteral("C:\\VELTR\\"), Qt::CaseInsensitive)) << carpetes.join(u';').toStdString();
    EXPECT_TRUE(carpetes.contains(QStringLiteral("G:\\VELTR\\"))) << carpetes.join(u';').toStdString();
    // kSpelRepetides is a bit number and not a mask, hence the shift. The bit is off although the
    // file says _soRepeated=+, which again shows that the file was not read.
    EXPECT_FALSE(CorrectorExistent()->Configuracio.Opcions & (1u << kSpelRepetides));

    // Written by the program with repeated words on: "de de" offers "de" and Change deletes one.
    tM61ConfiguracioSpel configuracio;
    // Going through GravaConfiguracioSpel gives a file that the program accepts as its own, unlike
    // the handwritten one above.
    configuracio.Principals = {QStringLiteral("M61SPEL1.ADM")};
    configuracio.Opcions = kOpcionsSpelDefecte | (1u << kSpelRepetides);
    ASSERT_TRUE(GravaConfiguracioSpel(LocalVeltr(QStringLiteral("M61SPELA.CFG")), configuracio));
    // The corrector still holds the engine set up with the defaults by the first check. Releasing
    // it makes the next check set up a new one from the file just written; otherwise repeated
    // words would still go unnoticed.
    CorrectorExistent()->AlliberaMotor();
    QString final;
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        if (parAgenda->Rectificar->isEnabled())
            parAgenda->Rectificar->click();
        RespostaMissatge();
        Corregeix(parAgenda->Texte, QStringLiteral("la base de de cotización"), [&](TM61SPELVF* parDialeg) {
            CapturaFinestra(parDialeg, QStringLiteral("spelling_dialog_repeated"));
            EXPECT_EQ(parDialeg->NotFoundText->text(), QStringLiteral("Palabra repetida:"));
            EXPECT_EQ(Suggeriments(parDialeg), QStringList {QStringLiteral("de")});
            // On a repeated word the line cannot be edited and Ignore All is off. The single
            // suggestion is the word itself, and Change takes out one of the two together with a
            // space, leaving "la base de cotización".
            EXPECT_FALSE(parDialeg->NotFoundRichEdit->isEnabled());
            EXPECT_FALSE(parDialeg->IgnoreAllButton->isEnabled());
            parDialeg->ChangeButton->click();
        });
        final = parAgenda->Texte->toPlainText();
    });
    EXPECT_EQ(final, QStringLiteral("la base de cotización"));
}

TEST_F(SpellingService, TheConfigurationWindowKeepsTheListsAndTheLanguage)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QStringList sugerenciesCatalanes;
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        if (parAgenda->Rectificar->isEnabled())
            parAgenda->Rectificar->click();
        RespostaMissatge();
        Corregeix(parAgenda->Texte, QStringLiteral("Les retencions de la declaracio"), [&](TM61SPELVF* parDialeg) {
            // Options: Catalan, an excluded word, a repeated-words stop; Exit first keeps the lists.
            ResponModal("TM61SPELCF", [&](QWidget* parModal) {
                auto* config = static_cast<TM61SPELCF*>(parModal);
                CapturaFinestra(config, QStringLiteral("spelling_configuration_options"));
                // The two entries follow the order of the main dictionaries: index 0 is Español,
                // with M61SPEL1.ADM, and index 1 is Català, with M61SPEL2.ADM.
                ASSERT_EQ(config->ComboIdiomas->count(), 2);
                EXPECT_EQ(config->ComboIdiomas->currentText(), QStringLiteral("Español"));
                config->Pagecontrol->setCurrentWidget(config->TabSheetPalExcluidas);
                config->EditPalExcluidas->setFocus();
                QTest::keyClicks(config->EditPalExcluidas, QStringLiteral("renda"));
                EXPECT_TRUE(config->BotoPalExcluidasAnadir->isEnabled());
                // Return in the edit box does the work of the Add button, which typing the word
                // had enabled.
                QTest::keyClick(config->EditPalExcluidas, Qt::Key_Return);
                EXPECT_EQ(config->LVPalExcluidas->item(0, 0)->text(), QStringLiteral("renda"));
                EXPECT_TRUE(config->BotoPalExcluidasBorrar->isEnabled());
                // The excluded word typed among the added words: neither Add nor Delete there.
                config->Pagecontrol->setCurrentWidget(config->TabSheetPalAnadidas);
                config->EditPalAnadidas->setText(QStringLiteral("renda"));
                // A word cannot stand among the added and the excluded ones at once. Add is
                // refused because "renda" is excluded, and Delete because it is not in the list of
                // this sheet.
                EXPECT_FALSE(config->BotoPalAnadidasAnadir->isEnabled());
                EXPECT_FALSE(config->BotoPalAnadidasBorrar->isEnabled());
                CapturaFinestra(config, QStringLiteral("spelling_configuration_added_words"));
                config->BotoSalir->click();
            });
            parDialeg->OptionsButton->click();
            // The answer above has served for the first opening, so the second opening of the
            // configuration needs its own.
            ResponModal("TM61SPELCF", [&](QWidget* parModal) {
                auto* config = static_cast<TM61SPELCF*>(parModal);
                config->ComboIdiomas->setCurrentIndex(1);
                EXPECT_EQ(config->ComboIdiomas->currentText(), QStringLiteral("Català"));
                config->CheckPalRepe->SetChecked(true);
                config->CheckEscribe->SetChecked(true);
                config->BotoAceptar->click();
            });
            ASSERT_TRUE(parDialeg->OptionsButton->isEnabled());
            parDialeg->OptionsButton->click();
            EXPECT_EQ(parDialeg->windowTitle(), QStringLiteral(" Ortografía - Català"));
            // The word shown is asked again; in Catalan the check then stops on the next one.
            EXPECT_EQ(parDialeg->ParaulaDubtosa, QStringLiteral("retencions"));
            parDialeg->IgnoreButton->click();
            EXPECT_EQ(parDialeg->ParaulaDubtosa, QStringLiteral("declaracio"));
            // Only the questioned word is coloured.
            QTextCursor lletra(parDialeg->NotFoundRichEdit->document());
            // charFormat() gives the format of the character before the cursor, so position 2
            // reads the "e" of "Les".
            lletra.setPosition(2);
            EXPECT_NE(lletra.charFormat().foreground().color(), QColor(Qt::red));
            // "Les retencions de la d" has 22 characters, so the cursor stands just after the
            // first letter of "declaracio" and the format read is that of its "d".
            lletra.setPosition(int(QStringLiteral("Les retencions de la d").size()));
            EXPECT_EQ(lletra.charFormat().foreground().color(), QColor(Qt::red));
            sugerenciesCatalanes = Suggeriments(parDialeg);
            CapturaFinestra(parDialeg, QStringLiteral("spelling_dialog_catalan"));
            // Accepting the configuration made the Catalan user dictionary active, so there is now
            // somewhere to add a word, unlike in a dialog where Options has not been used.
            EXPECT_TRUE(parDialeg->AddButton->isEnabled());
            parDialeg->CancelButton->click();
        });
    });
    EXPECT_EQ(sugerenciesCatalanes.value(0), QStringLiteral("declaració"));
    // Exit saved the excluded word into the Spanish dictionary's file.
    auto espanyol = NouDiccionariUsuariSpel(1, LocalVeltr(QStringLiteral("M61SPELA1.ADU")));
    // A new object loaded from disk, so the check sees what was written to the file and not what
    // the running corrector holds in memory.
    espanyol->Carrega();
    EXPECT_TRUE(espanyol->EsExclosa(QStringLiteral("renda")));
    // OK wrote the language and options; checking while typing stays as it was (on by default).
    tM61ConfiguracioSpel llegida;
    ASSERT_TRUE(LlegeixConfiguracioSpel(LocalVeltr(QStringLiteral("M61SPELA.CFG")), llegida));
    // The language is not stored by name: choosing Català shows as its main dictionary,
    // M61SPEL2.ADM, and the matching user dictionary, M61SPELA2.ADU, as the active one.
    EXPECT_EQ(llegida.Principals, QStringList {QStringLiteral("M61SPEL2.ADM")});
    EXPECT_EQ(llegida.PersonalActiu, QStringLiteral("M61SPELA2.ADU"));
    // Three separate bits. Repeated words and correcting while typing were ticked in the window;
    // kSpelCorreccioViva was not touched there and has to survive the saving.
    EXPECT_TRUE(llegida.Opcions & (1u << kSpelRepetides));
    EXPECT_TRUE(llegida.Opcions & (1u << kSpelCorregeixEscrivint));
    EXPECT_TRUE(llegida.Opcions & (1u << kSpelCorreccioViva));
}

TEST_F(SpellingService, CheckingWhileTypingMarksTheRegisteredMemo)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    // Every starting value is the opposite of the one expected, so the test fails if the steps
    // inside the agenda do not run.
    bool marcadaAbans = true, marcada = false, correctaMarcada = true;
    qintptr resposta = -1;
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        parAgenda->Texte->setPlainText(QStringLiteral("El impuestto del trimestre"));
        marcadaAbans = TeMarcaOrtografica(parAgenda->Texte, QStringLiteral("impuestto"));
        // Sent directly to the main window and not posted, so the message can live on the stack
        // and its result can be read right after sendEvent returns.
        tM72Missatge activa(1894, 1, 0);
        QCoreApplication::sendEvent(principal, &activa);
        resposta = activa.Resultat();
        QCoreApplication::processEvents();
        marcada = TeMarcaOrtografica(parAgenda->Texte, QStringLiteral("impuestto"));
        // The counterpart of the check above: a correctly spelled word of the same line must stay
        // unmarked, so marking the whole line would not pass.
        correctaMarcada = TeMarcaOrtografica(parAgenda->Texte, QStringLiteral("trimestre"));
        CapturaFinestra(parAgenda, QStringLiteral("agenda_checked_while_typing"));
    });
    EXPECT_FALSE(marcadaAbans);
    EXPECT_EQ(resposta, 1);
    EXPECT_TRUE(marcada);
    EXPECT_FALSE(correctaMarcada);
}

// The underlined ranges of a memo: block, start, length.
QList<QList<int>> MarquesMemo(QPlainTextEdit* parMemo)
{
    // The marks are extra formats of each block's layout, not character formats of the document,
    // so they have to be read from layout()->formats(). The starts count from the beginning of the
    // block, and the result runs from the first block to the last.
    QList<QList<int>> marques;
    for (QTextBlock b = parMemo->document()->begin(); b.isValid(); b = b.next())
        if (b.layout())
            for (const QTextLayout::FormatRange& r : b.layout()->formats())
                if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                    marques << QList<int>{b.blockNumber(), r.start, r.length};
    return marques;
}

// Ignore All from a marked word's menu marks the whole memo again: that word's marks go, every
// other stays where it was, and the words asked again answer as before.
TEST_F(SpellingService, IgnoreAllFromTheMenuMarksTheMemoAgain)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QList<QList<int>> abans, despres;
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        TM61Memo* memo = parAgenda->Texte;
        memo->setPlainText(QStringLiteral("El impuestto del trimestre\nla declaracion y el impuestto\nsin errores aquí\notra declaracion"));
        tM72Missatge activa(1894, 1, 0);
        QCoreApplication::sendEvent(principal, &activa);
        QCoreApplication::processEvents();
        abans = MarquesMemo(memo);
        // The menu entry is found by its text, taken from the corrector itself, so the test does
        // not depend on the language in which the menu is written.
        const QString ignora = DonaCorrector()->DonaTexteMotor(tW23CorrectorOrtografic::tmMenuIgnoraTotes);
        // Set before the menu is asked for, because the menu runs its own event loop and the
        // sendEvent below does not return until it closes. The timer fires inside that loop, and
        // close() is called even if no entry matched, so the test cannot hang there.
        QTimer::singleShot(0, [ignora] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    if (a->text() == ignora)
                        a->trigger();
                menu->close();
            }
        });
        QTextCursor sobre(memo->document());
        // The first "impuestto" starts at 3, so the cursor goes to 6, well inside the word and
        // away from its edges. The centre of its rectangle is the point on which the context menu
        // is opened.
        sobre.setPosition(int(memo->toPlainText().indexOf(QStringLiteral("impuestto"))) + 3);
        const QPoint lloc = memo->cursorRect(sobre).center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, lloc, memo->viewport()->mapToGlobal(lloc));
        QCoreApplication::sendEvent(memo->viewport(), &menu);
        // Read without processing events first: the memo has to be marked again by the time the
        // menu has closed.
        despres = MarquesMemo(memo);
    });
    // In the second line "la " puts "declaracion" at 3 with 11 letters, and " y el " moves
    // "impuestto" to 3 + 11 + 6 = 20. The third line has no wrong word and so no entry.
    EXPECT_EQ(abans, (QList<QList<int>>{{0, 3, 9}, {1, 3, 11}, {1, 20, 9}, {3, 5, 11}}));
    // The menu was opened on the first line, yet the mark at 20 in the second line goes too. Both
    // marks of "declaracion" keep their place.
    EXPECT_EQ(despres, (QList<QList<int>>{{1, 3, 11}, {3, 5, 11}}));
}

TEST_F(SpellingService, CtrlOInTheCorrespondenceWindowsTextChecksIt)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(ObreTaulaSpool(QStringLiteral("C:\\VELTR\\"), false, false));
    // This window is not answered through ResponModal like the agenda: trigger() returns with it
    // open, the test works on it through M61MAILEF and closes it at the end.
    principal->ItemMenu(10232)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(M61MAILEF, nullptr);
    M61MAILEF->MostraPagina(TM61MAILEF::kPaginaEnvio);
    QCoreApplication::processEvents();
    TM61WPRichText* text = M61MAILEF->FinestraCorreu->RTFEdit;
    ASSERT_NE(CorrectorExistent(), nullptr);
    EXPECT_TRUE(CorrectorExistent()->Controls().contains(text));
    text->setFocus();
    QCoreApplication::processEvents();
    // Typed key by key, so the text enters the rich text control as a user's typing would, not
    // through a call that replaces the document.
    QTest::keyClicks(text, QStringLiteral("Adjuntamos la declaracion del trimestre."));
    RespostaMissatge();
    QString linia;
    ResponModal("TM61SPELVF", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61SPELVF*>(parModal);
        linia = dialeg->NotFoundRichEdit->toPlainText();
        dialeg->ChangeButton->click();
    });
    QTest::keyClick(text, Qt::Key_O, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(linia, QStringLiteral("Adjuntamos la declaracion del trimestre."));
    EXPECT_EQ(text->toPlainText().trimmed(), QStringLiteral("Adjuntamos la declaración del trimestre."));
    M61MAILEF->close();
    QCoreApplication::processEvents();
}

TEST_F(SpellingService, TheConfigurationWindowsKeysAndLists)
{
    // Two languages' dictionaries: a word twice in the Spanish file's excluded list.
    {
        // Written before the program starts, so that the configuration window finds the list ready
        // when it first opens the Spanish dictionary.
        auto espanyol = NouDiccionariUsuariSpel(1, LocalVeltr(QStringLiteral("M61SPELA1.ADU")));
        espanyol->Excloses = {QStringLiteral("renda"), QStringLiteral("renda"), QStringLiteral("Ajuste")};
        ASSERT_TRUE(GravaDiccionariUsuariSpel(*espanyol, LocalVeltr(QStringLiteral("M61SPELA1.ADU"))));
    }
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        if (parAgenda->Rectificar->isEnabled())
            parAgenda->Rectificar->click();
        RespostaMissatge();
        Corregeix(parAgenda->Texte, QStringLiteral("El impuestto"), [&](TM61SPELVF* parDialeg) {
            ResponModal("TM61SPELCF", [&](QWidget* parModal) {
                auto* config = static_cast<TM61SPELCF*>(parModal);
                // Ctrl+Page Down walks the sheets from any control.
                config->ComboIdiomas->setFocus();
                QTest::keyClick(config->ComboIdiomas, Qt::Key_PageDown, Qt::ControlModifier);
                EXPECT_EQ(config->Pagecontrol->currentWidget(), config->TabSheetPalAnadidas);
                // An empty list shows one empty row.
                EXPECT_EQ(config->LVPalAnadidas->rowCount(), 1);
                // An empty list still has one row, so rowCount() alone cannot tell it from a list
                // of one word; the missing item is what shows that it is empty.
                EXPECT_EQ(config->LVPalAnadidas->item(0, 0), nullptr);
                config->Pagecontrol->setCurrentWidget(config->TabSheetPalExcluidas);
                // Sorted without regard to case; the word standing twice goes whole with Delete.
                ASSERT_EQ(config->LVPalExcluidas->rowCount(), 3);
                EXPECT_EQ(config->LVPalExcluidas->item(0, 0)->text(), QStringLiteral("Ajuste"));
                config->EditPalExcluidas->setFocus();
                config->EditPalExcluidas->setText(QStringLiteral("renda"));
                EXPECT_TRUE(config->BotoPalExcluidasBorrar->isEnabled());
                // With a listed word in the box, the Delete key does what the Delete button does
                // and removes the word from the list, here both of its rows: from three rows to
                // one.
                QTest::keyClick(config->EditPalExcluidas, Qt::Key_Delete);
                EXPECT_EQ(config->LVPalExcluidas->rowCount(), 1);
                CapturaFinestra(config, QStringLiteral("spelling_configuration_excluded_words"));
                // Catalan and back: the Spanish dictionary opened first is the one shown again.
                config->ComboIdiomas->setCurrentIndex(1);
                // One row without an item: the Catalan dictionary has no excluded words, so the
                // Spanish list has not been carried over.
                EXPECT_EQ(config->LVPalExcluidas->rowCount(), 1);
                EXPECT_EQ(config->LVPalExcluidas->item(0, 0), nullptr);
                config->ComboIdiomas->setCurrentIndex(0);
                EXPECT_EQ(config->LVPalExcluidas->item(0, 0)->text(), QStringLiteral("Ajuste"));
                config->BotoAceptar->click();
            });
            parDialeg->OptionsButton->click();
            parDialeg->CancelButton->click();
        });
    });
    auto espanyol = NouDiccionariUsuariSpel(1, LocalVeltr(QStringLiteral("M61SPELA1.ADU")));
    espanyol->Carrega();
    // The file held three words before. Finding just "Ajuste" shows that the deletion outlived the
    // change to Catalan and back, was saved by OK, and was not undone by the Cancel of the
    // spelling dialog.
    EXPECT_EQ(espanyol->Excloses, QStringList {QStringLiteral("Ajuste")});
}

TEST_F(SpellingService, UndoPutsBackTheLastChangeAndAsksItsWordAgain)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QString final;
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        if (parAgenda->Rectificar->isEnabled())
            parAgenda->Rectificar->click();
        // No message answer is registered here, because the check is left with Cancel before it
        // reaches its end.
        Corregeix(parAgenda->Texte, QStringLiteral("La declaracion del impuestto"), [&](TM61SPELVF* parDialeg) {
            EXPECT_FALSE(parDialeg->UndoButton->isEnabled());
            parDialeg->ChangeButton->click();
            // After the change the check has moved on to the next wrong word, so Undo has to go
            // back in the text as well as restore it.
            EXPECT_EQ(parDialeg->ParaulaDubtosa, QStringLiteral("impuestto"));
            EXPECT_TRUE(parDialeg->UndoButton->isEnabled());
            parDialeg->UndoButton->click();
            EXPECT_EQ(parDialeg->ParaulaDubtosa, QStringLiteral("declaracion"));
            EXPECT_EQ(parDialeg->NotFoundRichEdit->toPlainText(), QStringLiteral("La declaracion del impuestto"));
            parDialeg->CancelButton->click();
        });
        final = parAgenda->Texte->toPlainText();
    });
    // The memo itself is back to what was typed, not just the line shown in the dialog.
    EXPECT_EQ(final, QStringLiteral("La declaracion del impuestto"));
}

TEST_F(SpellingService, AWordAddedInTheDialogIsWrittenToTheUsersDictionaryWhenTheProgramCloses)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    AfegeixDesDelDialeg(principal);
    // The end message is the only one, so the configuration file was written without complaint.
    EXPECT_EQ(fMissatges, QStringList {QStringLiteral("La revisión ortográfica ha terminado.")});
    principal->TancamentForcat = true;
    principal->close();
    QCoreApplication::processEvents();
    auto espanyol = NouDiccionariUsuariSpel(1, LocalVeltr(QStringLiteral("M61SPELA1.ADU")));
    espanyol->Carrega();
    EXPECT_TRUE(espanyol->EsAfegida(QStringLiteral("impuestto")));
    // Folder and name joined here with no separator of their own. No file may stand at that path:
    // the dictionary belongs where LocalVeltr puts the whole name.
    EXPECT_FALSE(QFileInfo::exists(LocalVeltr(QString()) + QStringLiteral("M61SPELA1.ADU")));
}

TEST_F(SpellingService, FilesThatCannotBeWrittenAreNamed)
{
    // The names of the user's configuration file and of his Spanish dictionary are taken by folders.
    ASSERT_TRUE(QDir().mkpath(LocalVeltr(QStringLiteral("M61SPELA.CFG"))));
    // A folder under the file's name makes opening it for writing fail whatever the rights of the
    // user running the tests, which a read-only file would not do.
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    AfegeixDesDelDialeg(principal);
    // OK of the configuration window named the configuration file.
    ASSERT_EQ(fMissatges.size(), 2);
    // The first of the two messages; the other is the end of the check, so a failed save does not
    // stop the dialog from adding the word. The path is given as the old program knows it, on
    // drive C:, and not as the local path.
    EXPECT_EQ(fMissatges.value(0), QStringLiteral("No se ha podido grabar la configuración\ndel corrector ortográfico C:\\VELTR\\M61SPELA.CFG"));
    // The failed save must not have removed or replaced what stood in its way.
    EXPECT_TRUE(QFileInfo(LocalVeltr(QStringLiteral("M61SPELA.CFG"))).isDir());
    // Closing the program names the dictionary the added word could not be written to.
    ASSERT_TRUE(QDir().mkpath(LocalVeltr(QStringLiteral("M61SPELA1.ADU"))));
    // Emptied so that the count below covers the closing alone, without the two messages already
    // checked.
    fMissatges.clear();
    RespostaMissatge(QStringLiteral("spelling_dictionary_not_written"));
    principal->TancamentForcat = true;
    principal->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.value(0), QStringLiteral("No se ha podido grabar el diccionario del usuario\nM61SPELA1.ADU"));
}

// Without the dictionaries the add-on module window offers them each time the engine is asked
// for; declined, it leaves the module-test marker and nothing is checked.
TEST_F(SpellingService, WithoutTheDictionariesRegisteringOnlyRecordsAndNothingIsChecked)
{
    for (const char* nom : {"M61SPEL1.ADM", "M61SPEL2.ADM"})
        ASSERT_TRUE(QFile::remove(LocalVeltr(QString::fromLatin1(nom))));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    // Removed after the login, so that finding the marker at the end proves that declining the
    // modules window left it.
    QFile::remove(CamiLocal(NomMarcaModuls()));
    bool dialeg = false;
    QStringList modulsOferts;
    // The function has to name itself in order to register again, so it lives in a shared object
    // that the lambda can capture before its body is assigned.
    auto declina = std::make_shared<std::function<void(QWidget*)>>();
    *declina = [&modulsOferts, declina](QWidget* parModal) {
        auto* finestra = static_cast<TM61ACTF*>(parModal);
        modulsOferts << finestra->RichEd->toPlainText();
        if (modulsOferts.size() == 1)
            CapturaFinestra(finestra, QStringLiteral("spelling_dictionaries_module"));
        finestra->BotoESC->click();
        // An answer serves for one window, and the modules window comes back whenever the engine
        // is asked for, so each answer registers the next.
        ResponModal("TM61ACTF", *declina);
    };
    ResponModal("TM61ACTF", *declina);
    AmbAgenda(principal, [&](TM61FAGE* parAgenda) {
        tM72Missatge activa(1894, 1, 0);
        QCoreApplication::sendEvent(principal, &activa);
        // Switching on is accepted even though no engine can be had. The checks below show that
        // the memo is still recorded, while Motor() stays null and nothing is marked.
        EXPECT_EQ(activa.Resultat(), 1);
        ASSERT_NE(CorrectorExistent(), nullptr);
        EXPECT_EQ(CorrectorExistent()->Controls(), QList<QWidget*> {parAgenda->Texte});
        EXPECT_EQ(CorrectorExistent()->Motor(), nullptr);
        EXPECT_FALSE(TeMarquesOrtografiques(parAgenda->Texte));
        // This answer is expected not to run. Should the dialog appear after all, it is recorded
        // and cancelled, so the test fails instead of waiting in a modal window.
        ResponModal("TM61SPELVF", [&](QWidget* parModal) {
            dialeg = true;
            static_cast<TM61SPELVF*>(parModal)->CancelButton->click();
        });
        parAgenda->Texte->setFocus();
        parAgenda->Texte->setPlainText(QStringLiteral("El impuestto"));
        QTest::keyClick(parAgenda->Texte, Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();
    });
    // Both the unused answer for the spelling dialog and the last one for the modules window are
    // still waiting, and they refer to locals of this test.
    OblidaRespostesModals();
    EXPECT_FALSE(dialeg);
    // Without this the loop below would pass on an empty list, having checked nothing.
    ASSERT_FALSE(modulsOferts.isEmpty());
    for (const QString& text : modulsOferts)
        EXPECT_TRUE(text.contains(QStringLiteral("LINQO7 - Diccionarios Verificación Ortográfica"))
                    && text.contains(QStringLiteral("Verificación Ortográfica es necesario")))
            << text.toStdString();
    EXPECT_TRUE(QFile::exists(CamiLocal(NomMarcaModuls())));
}

}  // namespace
