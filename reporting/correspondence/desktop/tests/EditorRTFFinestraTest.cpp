// The text designer window without a company: the text loaded by its content (RTF, HTML, plain
// text), accepted as exactly the edited RTF, and the close box and cancel answering false with
// the caller's text untouched.

#include "CapturaFinestres.h"
#include "Llistats.Generador.Rtf.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Operacions.EditorRTF.h"
#include "RichTextEditor.h"

#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

bool Obre(QByteArray& parText, std::function<void(TM72FinestraEditorRTF*)> parPassos)
{
    ResponModal("TM72FinestraEditorRTF",
                [parPassos](QWidget* parModal) { parPassos(static_cast<TM72FinestraEditorRTF*>(parModal)); });
    return ObraDissenyTextesRTF(parText, QStringLiteral("Carta"));
}

}  // namespace

TEST(EditorRTFFinestra, TheTextIsRecognisedByItsContent)
{
    const struct {
        const char* Text;
        const char* Mostra;
    } casos[] = {{"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 Estimado \\b cliente\\b0\\par}", "Estimado cliente"},
                 {"<html><body><p>Estimado <b>cliente</b></p></body></html>", "Estimado cliente"},
                 {"Estimado cliente\nAtentamente", "Estimado cliente\nAtentamente"}};
    for (const auto& c : casos) {
        QByteArray text(c.Text);
        QString mostrat;
        EXPECT_TRUE(Obre(text, [&](TM72FinestraEditorRTF* f) {
            mostrat = f->EditorRTF->toPlainText().trimmed();
            f->BotoINT->click();
        }));
        EXPECT_EQ(mostrat, QString::fromUtf8(c.Mostra)) << c.Text;
        EXPECT_TRUE(text.startsWith("{\\rtf")) << c.Text;
        EXPECT_FALSE(text.contains("<html")) << c.Text;
    }
}

TEST(EditorRTFFinestra, AcceptWritesTheEditedTextAndTheCloseBoxAnswersFalse)
{
    const QByteArray guardat = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\header\\pard\\f0 DESPACHO ANTIGUO\\par}"
                               "\\pard\\f0 Estimado cliente:\\par}";
    QByteArray text = guardat;
    EXPECT_TRUE(Obre(text, [](TM72FinestraEditorRTF* f) {
        // Without a company there is no current letterhead: the old one is gone all the same.
        EXPECT_FALSE(tLLRTF::TeMembrete(f->EditorRTF->TextRic()));
        EXPECT_FALSE(f->Canviat);
        QTextCursor fi(f->EditorRTF->document());
        fi.movePosition(QTextCursor::End);
        f->EditorRTF->setTextCursor(fi);
        // Enter is a new paragraph of the letter, not the accept button.
        QTest::keyClick(f->EditorRTF, Qt::Key_Return);
        EXPECT_TRUE(f->isVisible());
        QTest::keyClicks(f->EditorRTF, QStringLiteral("Le saluda"));
        EXPECT_TRUE(f->Canviat);
        EXPECT_EQ(f->EditorRTF->document()->lastBlock().text(), QStringLiteral("Le saluda"));
        CapturaFinestra(f, QStringLiteral("DisenoTexto"));
        f->BotoINT->click();
    }));
    EXPECT_TRUE(text.contains("Le saluda"));
    EXPECT_FALSE(text.contains("ANTIGUO"));
    EXPECT_EQ(text.count("{\\rtf"), 1) << "the stream holds the edited text only";

    for (bool caixa : {true, false}) {
        QByteArray intacte = guardat;
        bool sortir = true;
        EXPECT_FALSE(Obre(intacte, [&](TM72FinestraEditorRTF* f) {
            QTest::keyClicks(f->EditorRTF, QStringLiteral("borrador"));
            if (caixa)
                f->close();
            else
                f->BotoESC->click();
            sortir = f->Sortir;
        })) << caixa;
        EXPECT_EQ(intacte, guardat);
        EXPECT_EQ(sortir, !caixa) << "only the buttons mark the way out";
    }
}
