// The old RTF merge questions window, reached by merging a letter of the "Archivos" page to the
// screen: the question fields open to typing with their boxes of 105 twips a character, Enter from
// field to field and to OK after the last, the answers stored in the merge's answer list, and a
// cancelled request that frees the window.

#include "RtfEditorSteps.h"

#include "M61BOTO.h"
#include "M61MERGE.Regles.h"
#include "M61RTFPR.h"
#include "MessageReportSteps.h"
#include "M72.Correspondencia.Preguntes.h"

#include <QPushButton>

namespace {

class RtfQuestionsWindow : public RtfEditorSteps, protected ImpressoresPdfProva {
protected:
    // The preview lays the merged letter out on the run's printer: a PDF one.
    void SetUp() override
    {
        RtfEditorSteps::SetUp();
        InstallaImpressoresPdf();
    }
    void TearDown() override
    {
        TreuImpressoresPdf();
        RtfEditorSteps::TearDown();
    }
    TM61MAILEF* ObreCartaPreguntes()
    {
        return ObreCartes(QStringLiteral("A"), [] {
            Carta(QStringLiteral("CITACION.RTF"),
                  "Le citamos el d\\'eda {\\field{\\*\\fldinst MERGEFIELD 0010FECHA?}{\\fldrslt FECHA XXX?}} a las "
                  "{\\field{\\*\\fldinst MERGEFIELD 0005HORA?}{\\fldrslt HORA?}} para revisar el modelo 303.");
        });
    }
    // "OK" of the page on the letter: the merge to the screen.
    void FusionaCarta(TM61MAILEF* parFinestra)
    {
        TM61PaginaDocuments* pagina = PaginaCartes(parFinestra);
        pagina->VesAFila(pagina->BuscaFilaDocument(QStringLiteral("CITACION")));
        pagina->LListaArxius->setFocus();
        QCoreApplication::processEvents();
        // The preview the merge ends in is closed as it opens.
        ResponModal("TM61RTFPWF", [](QWidget* parModal) { parModal->close(); });
        parFinestra->Aceptar->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(RtfQuestionsWindow, QuestionsAreTypedInPlaceAndStoredAsTheMergesAnswers)
{
    TM61MAILEF* finestra = ObreCartaPreguntes();
    ASSERT_NE(finestra, nullptr);
    int amplada = 0;
    int preguntes = 0;
    bool acceptarEnfocat = false;
    QStringList respostes;
    ResponModal("TM61RTFPRF", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61RTFPRF*>(parModal);
        preguntes = int(dialeg->EditorRTF->Preguntes().size());
        amplada = dialeg->EditorRTF->CaixaPregunta(0).width();
        CapturaFinestra(dialeg, QStringLiteral("TM61RTFPRF"));
        QTest::keyClicks(dialeg->EditorRTF, QStringLiteral("15/01/2027"));
        QTest::keyClick(dialeg->EditorRTF, Qt::Key_Return);
        QTest::keyClicks(dialeg->EditorRTF, QStringLiteral("10:30"));
        QTest::keyClick(dialeg->EditorRTF, Qt::Key_Return);
        acceptarEnfocat = dialeg->BotoAceptar->hasFocus();
        // The merge's first pass leaves each question one blank, after which the answer is typed.
        for (const QString& resposta : dialeg->TextosPreguntes())
            respostes << resposta.trimmed();
        dialeg->BotoAceptar->click();
    });
    FusionaCarta(finestra);
    EXPECT_EQ(preguntes, 2);
    EXPECT_GE(amplada, 1050) << "a question of width 10";
    EXPECT_LT(amplada, 1300);
    EXPECT_TRUE(acceptarEnfocat) << "Enter in the last question goes to OK";
    EXPECT_EQ(respostes, QStringList({"15/01/2027", "10:30"}));
    ASSERT_GE(RespostesFusio.size(), 2);
    EXPECT_EQ(RespostesFusio[0].mid(1).trimmed(), QStringLiteral("15/01/2027"));
    EXPECT_EQ(RespostesFusio[1].mid(1).trimmed(), QStringLiteral("10:30"));
}

TEST_F(RtfQuestionsWindow, LeavingTheQuestionsFreesTheWindow)
{
    TM61MAILEF* finestra = ObreCartaPreguntes();
    ASSERT_NE(finestra, nullptr);
    bool vista = false;
    ResponModal("TM61RTFPRF", [&](QWidget* parModal) {
        vista = true;
        QTest::keyClick(static_cast<TM61RTFPRF*>(parModal)->EditorRTF, Qt::Key_Escape);
    });
    FusionaCarta(finestra);
    OblidaRespostesModals();
    EXPECT_TRUE(vista);
    EXPECT_EQ(M61RTFPRF, nullptr);
}

}  // namespace
