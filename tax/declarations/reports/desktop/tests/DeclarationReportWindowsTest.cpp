// The observations window and the declaration-kind question offscreen, each answered inside
// its real exec() with the program's Spanish texts loaded.

#include "ButtonBarWindow.h"
#include "CapturaFinestres.h"
#include "DeclarationKindDialog.h"
#include "DeclarationReportCommands.h"
#include "M72.TrarF.h"
#include "Memo.h"
#include "ObservationsWindow.h"
#include "ProgramaTXDeProva.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Registered during static initialization, so that GoogleTest sets the program up before the first
// test runs; GoogleTest owns the object.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// A user who may only read the returns.
class ObservacionsLectura : public TTXDeclaracionsObs {
public:
    using TTXDeclaracionsObs::TTXDeclaracionsObs;

protected:
    // Replaces the level the window would take from DonaAccesFinestra(), so both its button set-up
    // and BotoINIClick see a read-only user.
    tM72Acces Acces() const override { return AcLectura; }
};

TTXDeclaracionsObs* Obs(QWidget* parModal)
{
    // The cast also accepts ObservacionsLectura, which derives from the window without a Q_OBJECT
    // of its own.
    auto* finestra = qobject_cast<TTXDeclaracionsObs*>(parModal);
    EXPECT_NE(finestra, nullptr);
    return finestra;
}

TEST(ObservacionsFinestra, OkHandsBackTheTextAndCancelKeepsIt)
{
    QString text = QStringLiteral("Primera línea");
    QString caption;
    // The answer is prepared before the window opens, because EditaObservacions does not return
    // until the modal window closes.
    ResponModal("TTXDeclaracionsObs", [&](QWidget* parModal) {
        TTXDeclaracionsObs* f = Obs(parModal);
        caption = f->windowTitle();
        EXPECT_EQ(f->Memo->toPlainText(), "Primera línea");
        // The window starts in the memo: FIN can move forward to the accept button, and INI has
        // nowhere to go back to.
        EXPECT_TRUE(f->BotoFIN->isEnabled());
        EXPECT_FALSE(f->BotoINI->isEnabled());
        EXPECT_FALSE(f->BotoSUP->isVisible());
        f->Memo->setPlainText(QStringLiteral("Presentada fuera de plazo"));
        CapturaFinestra(f, QStringLiteral("observaciones"));
        f->BotoINT->click();
    });
    EXPECT_TRUE(EditaObservacions(QStringLiteral("303"), text, 0xEA7500, 0));
    EXPECT_EQ(text, "Presentada fuera de plazo");
    EXPECT_EQ(caption, "Declaración 303");

    ResponModal("TTXDeclaracionsObs", [&](QWidget* parModal) {
        TTXDeclaracionsObs* f = Obs(parModal);
        f->Memo->setPlainText(QStringLiteral("borrado"));
        f->BotoESC->click();
    });
    // The text accepted in the first half must survive, which shows that "borrado" was dropped on
    // cancel.
    EXPECT_FALSE(EditaObservacions(QStringLiteral("303"), text, 0xEA7500, 0));
    EXPECT_EQ(text, "Presentada fuera de plazo");
}

TEST(ObservacionsFinestra, FinLeavesTheMemoAndBackspaceReturnsOnlyForUsersWhoMayChange)
{
    // Both rounds take the same steps and differ in the access level alone: INI and Backspace lead
    // back to the memo in the first and do nothing in the second.
    for (bool lectura : {false, true}) {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio("declaracion", "111");
        opcions.fPosaValorOpcio("observacion", "Texto");
        opcions.fPosaValorOpcio("titulo", "Módulos");
        bool memoTorna = false;
        bool iniActiu = false;
        QString caption;
        ResponModal("TTXDeclaracionsObs", [&](QWidget* parModal) {
            TTXDeclaracionsObs* f = Obs(parModal);
            caption = f->windowTitle();
            f->BotoFIN->click();
            EXPECT_TRUE(f->BotoINT->hasFocus());
            EXPECT_FALSE(f->BotoFIN->isEnabled());
            iniActiu = f->BotoINI->isEnabled();
            if (lectura)
                CapturaFinestra(f, QStringLiteral("observaciones_lectura"));
            QTest::keyClick(f->BotoINT, Qt::Key_Backspace);
            // Focus alone would not prove the return through BotoINIClick, which also selects the
            // whole text. The value is stored here because the window is closed on the next step.
            memoTorna = f->Memo->hasFocus() && f->Memo->textCursor().selectedText() == "Texto";
            f->BotoESC->click();
        });
        if (lectura)
            ObreFinestraModal<ObservacionsLectura>(0, opcions);
        else
            ObreFinestraModal<TTXDeclaracionsObs>(0, opcions);
        // A "titulo" option takes the place of the caption built from the model, which would
        // otherwise follow the pattern "Declaración 303" of the test above.
        EXPECT_EQ(caption, "Módulos");
        EXPECT_EQ(iniActiu, !lectura);
        EXPECT_EQ(memoTorna, !lectura);
    }
}

TEST(TipusDeclaracioFinestra, AcceptingAnswersSubstitutiveAndCancellingNothing)
{
    ResponModal("TM72TRARF", [](QWidget* parModal) {
        CapturaFinestra(parModal, QStringLiteral("tipo_declaracion"));
        static_cast<TM72TRARF*>(parModal)->BotoINT->click();
    });
    // Nothing is chosen before the accept button is clicked, so "S" is what the question answers
    // when left as it opens.
    EXPECT_EQ(DemanaTipusDeclaracio(0), "S");
    ResponModal("TM72TRARF", [](QWidget* parModal) { static_cast<TM72TRARF*>(parModal)->BotoESC->click(); });
    EXPECT_EQ(DemanaTipusDeclaracio(0), "");
}

}  // namespace
