// Message 1133: the main window checks the bank account of the active typed edit, asking
// through its own message boxes.

#include "M72.Finestres.Main.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.GLOB.h"
#include "MainWindowMessages.h"
#include "MessageBox.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Fixture with a main window and, in its MDI area, a form of two typed edits: one set to verify an
// IBAN, the other a place for the focus to go. The expected texts come from the same language
// library the window uses, so opening it is a precondition.
class MainWindowAccount : public ::testing::Test {
protected:
    void SetUp() override
    {
        glob.PosaPrograma(QStringLiteral("TAXORA7"));
        glob.DataCompilacioPrograma = QStringLiteral("03/01/19");
        ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        InstallaMissatgesPrincipal();
        finestra = std::make_unique<TM72MainF>();
        finestra->PosaAccioComanda(1016, [](QObject*) {});
        finestra->PosaAccioComanda(1017, [](QObject*) {});
        glob.PosaFormulariPrincipal(finestra.get());

        auto* fitxa = new QWidget;
        auto* disposicio = new QVBoxLayout(fitxa);
        edit = new tM72Edit(fitxa);
        edit->PosaTipusBoto(TbVerificarIBAN);
        altre = new tM72Edit(fitxa);
        disposicio->addWidget(edit);
        disposicio->addWidget(altre);
        finestra->AreaMDI()->addSubWindow(fitxa)->show();
        finestra->resize(1280, 900);
        finestra->show();
        // Focus checks through QApplication need an active window, not merely an exposed one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    }
    void TearDown() override
    {
        // The pointer held by glob is cleared before the window it points to is destroyed.
        glob.PosaFormulariPrincipal(nullptr);
        finestra.reset();
        // These callbacks are not members of the fixture and would outlive it.
        OnEnviaMissatgePrincipal = nullptr;
        OnTextMissatge = nullptr;
    }

    // Sends 1133 with the edit holding parValor and active. The box it opens is answered with
    // parBoto once the window's focus has been moved to the other field, so that only the
    // handler can give it back. Returns the box's text and caption.
    QStringList valida(const QString& parValor, tM72BotoLlarg* TM72DLGF::*parBoto, const QString& parCaptura)
    {
        edit->setText(parValor);
        edit->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), edit);
        QStringList caixa;
        // The answer is armed before the message is sent, because the box opens while sendEvent is
        // still running. parBoto is a pointer to member, so a test names the button that closes
        // its box.
        ResponModal([&](QWidget* parModal) {
            auto* dlg = qobject_cast<TM72DLGF*>(parModal);
            ASSERT_NE(dlg, nullptr);
            caixa << dlg->Texto->toPlainText() << dlg->windowTitle();
            CapturaFinestra(parModal, parCaptura);
            altre->setFocus();
            (dlg->*parBoto)->click();
        });
        tM72Missatge missatge(M72MSG_ValidaCompteBancari);
        QCoreApplication::sendEvent(finestra.get(), &missatge);
        // Lets focus changes still in the queue happen before the caller checks them.
        QCoreApplication::processEvents();
        return caixa;
    }

    QString text(int parNum) { return glob.Idioma->LlegeixSenseHint(parNum); }

    tM72GLOB glob{QStringList{}};
    std::unique_ptr<TM72MainF> finestra;
    tM72Edit* edit = nullptr;
    tM72Edit* altre = nullptr;
};

TEST_F(MainWindowAccount, WrongAccountInsideTheIbanIsAskedAndKeepsTheFocus)
{
    // In ES91 2100 0418 99 0200051332 the account's own check digits are 99 where 45 would be
    // right, so the fault lies inside the account and the text stays as typed.
    const QString iban = QStringLiteral("ES9121000418990200051332");
    const QStringList caixa = valida(iban, &TM72DLGF::Si, QStringLiteral("MainF_1133_CCC"));
    EXPECT_EQ(caixa, QStringList({text(6032) + text(6016), text(100)}));
    EXPECT_EQ(edit->text(), iban);
    // The window's own focusWidget() is asked, which answers even if the window is not active
    // after the box.
    EXPECT_EQ(finestra->focusWidget(), edit);
}

TEST_F(MainWindowAccount, WrongCheckDigitsAreWrittenBackAndKeepTheFocus)
{
    const QStringList caixa = valida(QStringLiteral("es9921000418450200051332"), &TM72DLGF::Si,
                                     QStringLiteral("MainF_1133_IBAN"));
    // The right prefix stands between the two texts: for es99 the box proposes ES91, and Yes
    // writes it into the edit, with the country in capitals.
    EXPECT_EQ(caixa, QStringList({text(6030) + QStringLiteral("ES91") + text(6016), text(100)}));
    EXPECT_EQ(edit->text(), QStringLiteral("ES9121000418450200051332"));
    EXPECT_EQ(finestra->focusWidget(), edit);
}

TEST_F(MainWindowAccount, RightIbanIsReportedAndLetsTheFocusGo)
{
    // The number is right but in small letters: it is still rewritten in capitals. The focus stays
    // on the field where the helper put it.
    const QStringList caixa = valida(QStringLiteral("es9121000418450200051332"), &TM72DLGF::Aceptar,
                                     QStringLiteral("MainF_1133_Correcte"));
    EXPECT_EQ(caixa, QStringList({text(6029), text(100)}));
    EXPECT_EQ(edit->text(), QStringLiteral("ES9121000418450200051332"));
    EXPECT_EQ(finestra->focusWidget(), altre);
}

}  // namespace
