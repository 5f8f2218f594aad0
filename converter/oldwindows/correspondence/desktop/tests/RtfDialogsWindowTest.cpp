// The old RTF editor's dialogs, reached by its buttons on a letter of the "Archivos" page: the
// page design (210 x 297 shown as A4, the initial values, the page-number footer, a paper of
// 6553.6 mm refused), the cell borders of a new table (dotted widths, one border colour or four)
// and the hyperlink.

#include "RtfEditorSteps.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61RTFED.Regles.h"
#include "M61RTFHY.h"
#include "M61RTFPG.h"
#include "M61WPBORD.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextTable>

namespace {

// Drives the editor's page, cell-border and hyperlink dialogs through their own buttons and checks
// what reaches the letter. Each test hands EnCarta a function that runs inside the open editor;
// there it registers the answer to a dialog first and then clicks the button that opens it,
// because the click does not return until the dialog has closed. Values needed after the editor
// has gone are copied into locals of the test. Tests on the saved letter let EnCarta accept it and
// then read the file; the others leave without saving.
class RtfDialogsWindow : public RtfEditorSteps {
protected:
    // The editor on a new letter; parResposta works in it, then it closes without saving.
    void EnCarta(const std::function<void(TM61RTFEDF*)>& parResposta, bool parGrava = false)
    {
        // The window is opened once per test and kept, since a test may call this several times,
        // as CellBordersOfANewTable does for its two cases. The letter is written at that first
        // opening, so a later call finds it as the earlier one left it.
        if (!fFinestra)
            fFinestra = ObreCartes(QStringLiteral("A"), [] {
                Carta(QStringLiteral("DISENO.RTF"), "Carta de prueba del dise\\'f1o.");
            });
        TM61MAILEF* finestra = fFinestra;
        ASSERT_NE(finestra, nullptr);
        EditaCarta(finestra, QStringLiteral("DISENO"), [&](TM61RTFEDF* parEditor) {
            parResposta(parEditor);
            if (parGrava) {
                parEditor->BotoACEPTAR->click();
                return;
            }
            // The answer has to be waiting before the click, as closing a changed letter asks
            // whether to save and blocks until it is answered.
            RespostaMissatgeAmb(QStringLiteral("No"));
            parEditor->BotoCANCELAR->click();
        });
    }
    TM61MAILEF* fFinestra = nullptr;
    static QStringList Marges(TM61RTFPGF* parDialeg)
    {
        return {parDialeg->EMargenIz->text(), parDialeg->EMargenDe->text(), parDialeg->EMargenSup->text(),
                parDialeg->EMargenInf->text()};
    }
};

TEST_F(RtfDialogsWindow, ThePageDialogShowsA4TakesTheInitialValuesAndAddsThePageNumber)
{
    int paper = -1;
    QStringList margesInicials;
    EnCarta(
        [&](TM61RTFEDF* parEditor) {
            ResponModal("TM61RTFPGF", [&](QWidget* parModal) {
                auto* dialeg = static_cast<TM61RTFPGF*>(parModal);
                paper = dialeg->ComboPapel->currentIndex();
                CapturaFinestra(dialeg, QStringLiteral("TM61RTFPGF"));
                // The letter already has a left margin of 397 twips, which is 7 mm; typing 30
                // first makes the 7 read back below proof that the button reset it.
                dialeg->EMargenIz->setText(QStringLiteral("30"));
                dialeg->ValoresIniciales->click();
                margesInicials = Marges(dialeg);
                dialeg->MostrarNumPag->SetChecked(true);
                dialeg->BAceptar->click();
            });
            parEditor->BotoPAGINA->click();
        },
        true);
    // Carta writes the paper as 11906 x 16838 twips, which is 210 x 297 mm at 1440 twips to 25.4
    // mm, so A4 has to be recognised from the size.
    EXPECT_EQ(paper, kPaperRTFA4) << "210 x 297 without a paper name";
    EXPECT_EQ(margesInicials, QStringList({"7", "7", "10", "15"}));
    rtf::RichText guardat;
    ASSERT_TRUE(rtf::ReadRich(LlegeixCarta(QStringLiteral("DISENO.RTF")), guardat));
    const rtf::HeaderFooter* peu = guardat.First(rtf::HeaderFooterKind::Footer);
    ASSERT_NE(peu, nullptr) << "no page-number footer";
    EXPECT_EQ(peu->Range, rtf::PageRange::AllPages);
    EXPECT_TRUE(peu->Text->toPlainText().trimmed().startsWith(QStringLiteral("- "))) << peu->Text->toPlainText().toStdString();
    EXPECT_TRUE(peu->Text->toPlainText().trimmed().endsWith(QStringLiteral(" -")));
    // The raw file is searched too, because the text between the dashes could as well be a fixed
    // digit instead of a page field.
    EXPECT_TRUE(LlegeixCarta(QStringLiteral("DISENO.RTF")).contains("PAGE"));
    // Margins are stored in twips: 7 mm is 7 * 1440 / 25.4 = 396.9, rounded to 397, and 15 mm is
    // 850.4, rounded to 850.
    EXPECT_EQ(guardat.Page.MarginLeft, 397);
    EXPECT_EQ(guardat.Page.MarginBottom, 850);
}

TEST_F(RtfDialogsWindow, APaperOf6553Point6MillimetresIsRefusedAndTheDialogStays)
{
    bool obertDespres = false;
    int ampleDespres = 0;
    EnCarta([&](TM61RTFEDF* parEditor) {
        ResponModal("TM61RTFPGF", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TM61RTFPGF*>(parModal);
            dialeg->ComboPapel->setCurrentIndex(kPaperRTFPersonalitzat);
            dialeg->ComboPapelChange();
            dialeg->EAlto->setText(QStringLiteral("7000"));
            RespostaMissatgeAmb(QStringLiteral("Ok"), QStringLiteral("TM61FDLG_4395"));
            dialeg->BAceptar->click();
            // Read once the refusal has been answered and the click has returned; a dialog that
            // had taken the 7000 mm would be hidden by now.
            obertDespres = dialeg->isVisible();
            // Sizes under the limit let the same dialog accept and close; while it stayed open,
            // the click on BotoPAGINA would not return.
            dialeg->EAlto->setText(QStringLiteral("300"));
            dialeg->EAncho->setText(QStringLiteral("200"));
            dialeg->BAceptar->click();
        });
        parEditor->BotoPAGINA->click();
        ampleDespres = parEditor->eDITORRTF->Pagina.PaperWidth;
    });
    EXPECT_TRUE(obertDespres);
    ASSERT_FALSE(fMissatges.isEmpty());
    EXPECT_EQ(fMissatges.first(), TexteSenseHintM61(4395));
    // 200 mm is 200 * 1440 / 25.4 = 11338.6 twips, rounded to 11339.
    EXPECT_EQ(ampleDespres, 11339);
}

TEST_F(RtfDialogsWindow, CellBordersOfANewTable)
{
    // Dotted halves a width of 40 to 20 but keeps 39. Four equal colours go to attribute 89 alone,
    // while different ones go to one attribute per side, of which 72 is the left; -1 stands for an
    // attribute the cell does not have.
    const struct {
        const char* Cas;
        int Amplada;
        std::array<int, 4> Colors;  // top, left, right, bottom
        int AmpladaGuardada;
        int Color89;
        int Color72;
    } casos[] = {
        {"dotted 40", 40, {3, 3, 3, 3}, 20, 3, -1},
        {"dotted 39", 39, {5, 1, 2, 4}, 39, -1, 1},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        QTextFormat cella;
        bool ampladaDesactivada = false;
        EnCarta([&](TM61RTFEDF* parEditor) {
            // One click on BotoTABLA opens the size dialog and then the border dialog, so both
            // answers are registered before it.
            ResponModal("TM61RTFTAULAF", [](QWidget* parModal) {
                parModal->findChild<QSpinBox*>(QStringLiteral("Files"))->setValue(2);
                parModal->findChild<QSpinBox*>(QStringLiteral("Columnes"))->setValue(3);
                static_cast<QDialog*>(parModal)->accept();
            });
            ResponModal("TM61WPParagraphBord", [&](QWidget* parModal) {
                auto* dialeg = static_cast<TM61WPParagraphBord*>(parModal);
                // The width is typed before Dotted is clicked, because that choice disables the
                // field.
                dialeg->vePenWidth->setText(QString::number(cas.Amplada));
                for (QToolButton* costat : {dialeg->btnTop, dialeg->btnLeft, dialeg->btnRight, dialeg->btnBottom})
                    costat->setChecked(true);
                QTest::mouseClick(dialeg->Dotted, Qt::LeftButton);
                ampladaDesactivada = !dialeg->vePenWidth->isEnabled();
                for (int c = 0; c < 4; ++c)
                    dialeg->TriaColor(c, cas.Colors[size_t(c)]);
                CapturaFinestra(dialeg, QStringLiteral("M61WPParagraphBord"));
                dialeg->BAceptar->click();
            });
            parEditor->BotoTABLA->click();
            QTextTable* taula = parEditor->eDITORRTF->textCursor().currentTable();
            ASSERT_NE(taula, nullptr);
            EXPECT_EQ(taula->rows(), 2);
            EXPECT_EQ(taula->columns(), 3);
            // A copy of the format, so it can still be read once the editor and its document are
            // gone.
            cella = taula->cellAt(0, 0).format();
        });
        EXPECT_TRUE(ampladaDesactivada);
        EXPECT_EQ(AtributWP(cella, 88, -1), cas.AmpladaGuardada);
        EXPECT_EQ(AtributWP(cella, 87, -1), 5);
        // The flags of the four sides are 1, 2, 4 and 8; the mask leaves out others kept in the
        // same attribute, such as the 512 of the box.
        EXPECT_EQ(AtributWP(cella, 90, 0) & 15, 15);
        EXPECT_EQ(AtributWP(cella, 89, -1), cas.Color89);
        EXPECT_EQ(AtributWP(cella, 72, -1), cas.Color72);
        EXPECT_EQ(cella.intProperty(rtf::CellBorderTypeProperty), rtf::CellBorderDotted);
    }
}

TEST_F(RtfDialogsWindow, TheHyperlinkDialogInsertsALinkAndChangesItsAddress)
{
    QString primera;
    QString segona;
    EnCarta(
        [&](TM61RTFEDF* parEditor) {
            parEditor->eDITORRTF->moveCursor(QTextCursor::End);
            ResponModal("TM61RTFHYF", [](QWidget* parModal) {
                auto* dialeg = static_cast<TM61RTFHYF*>(parModal);
                dialeg->Link->setText(QStringLiteral("https://sede.agenciatributaria.gob.es"));
                CapturaFinestra(dialeg, QStringLiteral("TM61RTFHYF"));
                dialeg->BotoAceptar->click();
            });
            parEditor->BotoLINK->click();
            QTextCursor cursor = parEditor->eDITORRTF->textCursor();
            // One step left puts the caret inside the new link, where its address can be read and
            // the second dialog opens on it.
            cursor.movePosition(QTextCursor::Left);
            parEditor->eDITORRTF->setTextCursor(cursor);
            primera = AdrecaHiperenllacCursor(*parEditor->eDITORRTF);
            ResponModal("TM61RTFHYF", [&](QWidget* parModal) {
                auto* dialeg = static_cast<TM61RTFHYF*>(parModal);
                segona = dialeg->Link->text();
                dialeg->Link->setText(QStringLiteral("mailto:consultas@asesoriagomez.es"));
                dialeg->BotoAceptar->click();
            });
            parEditor->BotoLINK->click();
        },
        true);
    EXPECT_EQ(primera, QStringLiteral("https://sede.agenciatributaria.gob.es"));
    EXPECT_EQ(segona, primera);
    const QByteArray rtf = LlegeixCarta(QStringLiteral("DISENO.RTF"));
    EXPECT_TRUE(rtf.contains("mailto:consultas@asesoriagomez.es")) << rtf.toStdString();
    // Exactly one link field shows that the second dialog changed the existing link and did not
    // add another beside it.
    EXPECT_EQ(rtf.count("HYPERLINK"), 1) << rtf.toStdString();
}

}  // namespace
