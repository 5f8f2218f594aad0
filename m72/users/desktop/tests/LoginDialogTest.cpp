#include "M72.IDUSF.h"

#include "../../tests/LoginFixture.h"
#include "Buttons.h"
#include "CapturaFinestres.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TypedEdit.h"
#include "UserLogin.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

class LoginDialog : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaDialegsIdentificacio();
        AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("Clau"));
    }

    // Types a code and a password and presses Enter in the password; parMissatges answers the
    // message boxes that follow, in order, keeping their texts and captions.
    static void Escriu(QWidget* parDialeg, const QString& parCodi, const QString& parClau)
    {
        auto* dialeg = qobject_cast<TM72IDUSF*>(parDialeg);
        ASSERT_NE(dialeg, nullptr);
        dialeg->ECodigo->clear();
        QTest::keyClicks(dialeg->ECodigo, parCodi);
        dialeg->EClave->clear();
        QTest::keyClicks(dialeg->EClave, parClau);
        dialeg->EClave->setFocus();
        QTest::keyClick(dialeg->EClave, Qt::Key_Return);
    }

    struct Missatge {
        QString Text;
        QString Titol;
    };
    // Answers the next message box, keeping what it said.
    static void ResponMissatge(QList<Missatge>& parMissatges)
    {
        ResponModal([&parMissatges](QWidget* parModal) {
            auto* caixa = qobject_cast<TM72DLGF*>(parModal);
            ASSERT_NE(caixa, nullptr) << parModal->metaObject()->className();
            parMissatges.append({caixa->Texto->toPlainText(), caixa->windowTitle()});
            caixa->Aceptar->click();
        });
    }
};

TEST_P(LoginDialog, CodeInCapitalsOfTenCharactersAndAHiddenPassword)
{
    TM72IDUSF dialeg(QStringLiteral("  ana "));
    dialeg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialeg));
    EXPECT_EQ(dialeg.ECodigo->text(), QStringLiteral("ANA"));
    EXPECT_EQ(QApplication::focusWidget(), dialeg.EClave);
    EXPECT_EQ(dialeg.windowTitle(), QStringLiteral("TAXORA7 - Identificación de usuario"));
    EXPECT_EQ(dialeg.LCodigo->text(), QStringLiteral("Código"));
    EXPECT_EQ(dialeg.LClave->text(), QStringLiteral("Contraseña"));
    EXPECT_EQ(dialeg.Programa->text(), QStringLiteral("TAXORA7"));
    dialeg.ECodigo->clear();
    QTest::keyClicks(dialeg.ECodigo, QStringLiteral("usuario12345"));
    // Ten characters at most (the typed edit overwrites the last one when it is full).
    EXPECT_EQ(dialeg.ECodigo->text().size(), 10);
    EXPECT_TRUE(dialeg.ECodigo->text().startsWith(QStringLiteral("USUARIO12"))) << dialeg.ECodigo->text().toStdString();
    EXPECT_EQ(dialeg.EClave->echoMode(), QLineEdit::Password);
    QTest::keyClicks(dialeg.EClave, QStringLiteral("secreta"));
    CapturaFinestra(&dialeg, QStringLiteral("Identificacio"));
    TM72IDUSF buit{QString()};
    buit.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&buit));
    EXPECT_EQ(QApplication::focusWidget(), buit.ECodigo);
}

TEST_P(LoginDialog, EnterInThePasswordLogsInAndEscapeCancels)
{
    ResponModal([](QWidget* parDialeg) { Escriu(parDialeg, QStringLiteral("ana"), QStringLiteral("Clau")); });
    EXPECT_TRUE(DemanaIdentificacio(QString(), QString(), true));
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("ANA"));

    ResponModal([](QWidget* parDialeg) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(DemanaIdentificacio(QString(), QString(), true));
}

TEST_P(LoginDialog, AFailureTellsWhyAndAsksAgainWithTheFocusWhereItBelongs)
{
    QList<Missatge> missatges;
    QString focus;
    bool visible = false;
    ResponModal([&](QWidget* parDialeg) {
        ResponMissatge(missatges);
        Escriu(parDialeg, QStringLiteral("ANA"), QStringLiteral("clau"));
        visible = parDialeg->isVisible();
        focus = parDialeg->focusWidget() ? parDialeg->focusWidget()->objectName() : QString();
        auto* dialeg = qobject_cast<TM72IDUSF*>(parDialeg);
        EXPECT_EQ(dialeg->EClave->selectedText(), QStringLiteral("clau"));
        EXPECT_EQ(dialeg->NumVegadesPreguntat(), 1);
        // An empty code: the focus goes to the code.
        ResponMissatge(missatges);
        Escriu(parDialeg, QString(), QStringLiteral("x"));
        EXPECT_EQ(parDialeg->focusWidget(), dialeg->ECodigo);
        Escriu(parDialeg, QStringLiteral("ANA"), QStringLiteral("Clau"));
    });
    EXPECT_TRUE(DemanaIdentificacio(QString(), QString(), true));
    EXPECT_TRUE(visible);
    EXPECT_EQ(focus, QStringLiteral("EClave"));
    ASSERT_EQ(missatges.size(), 2);
    EXPECT_EQ(missatges.at(0).Text, QStringLiteral("El código de usuario o la contraseña no son correctos."));
    EXPECT_EQ(missatges.at(0).Titol, QStringLiteral("TAXORA7 - Identificación de usuario"));
}

TEST_P(LoginDialog, TheThirdFailureCloses)
{
    QList<Missatge> missatges;
    ResponModal([&](QWidget* parDialeg) {
        for (int i = 0; i < 3; ++i) {
            ResponMissatge(missatges);
            Escriu(parDialeg, QStringLiteral("ANA"), QStringLiteral("mala"));
        }
    });
    EXPECT_FALSE(DemanaIdentificacio(QString(), QString(), true));
    EXPECT_EQ(missatges.size(), 3);
    EXPECT_TRUE(glob->LUsuari().isEmpty());
}

// Each attempt is answered from its own turn of the event loop, as a user types it: the dialog
// must still be running its loop when the message about the failure is gone.
TEST_P(LoginDialog, BetweenAttemptsTheDialogKeepsRunning)
{
    struct Cas {
        QStringList Claus;
        bool Identificat;
    };
    for (const Cas& cas : {Cas{{QStringLiteral("mala"), QStringLiteral("Clau")}, true},
                           Cas{{QStringLiteral("mala"), QStringLiteral("mala"), QStringLiteral("mala")}, false}}) {
        glob->PosaLUsuari(QString());
        QList<Missatge> missatges;
        QList<bool> visibles;
        // Attempt n types its password; a failure's message is answered, then attempt n + 1 comes.
        std::function<void(int)> intent = [&](int parN) {
            ResponModal("TM72IDUSF", [&, parN](QWidget* parDialeg) {
                visibles << (parDialeg->isVisible() && parDialeg->isEnabled());
                if (cas.Claus.at(parN) != QLatin1String("Clau"))
                    ResponModal("TM72DLGF", [&, parN](QWidget* parCaixa) {
                        auto* caixa = qobject_cast<TM72DLGF*>(parCaixa);
                        missatges.append({caixa->Texto->toPlainText(), caixa->windowTitle()});
                        caixa->Aceptar->click();
                        if (parN + 1 < cas.Claus.size())
                            intent(parN + 1);
                    });
                Escriu(parDialeg, QStringLiteral("ANA"), cas.Claus.at(parN));
            });
        };
        intent(0);
        // As at start-up: a code but no password.
        EXPECT_EQ(DemanaIdentificacio(QStringLiteral("ANA"), QString(), false), cas.Identificat);
        EXPECT_EQ(visibles.size(), cas.Claus.size());
        EXPECT_FALSE(visibles.contains(false));
        EXPECT_EQ(missatges.size(), cas.Identificat ? 1 : 3);
        EXPECT_EQ(glob->LUsuari(), cas.Identificat ? QStringLiteral("ANA") : QString());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_P(LoginDialog, AUserWithoutPasswordChoosesHisFirstOne)
{
    EsborraSupervisor();
    context->ConnexioComu().ExecSQL(QStringLiteral("DELETE FROM USUARIOS"));
    AfegeixUsuari(QStringLiteral("NOU"), QString());
    QList<Missatge> missatges;
    QString text;
    ResponModal([&](QWidget* parModal) {
        auto* dialeg = qobject_cast<TM72ClauUsuariF*>(parModal);
        ASSERT_NE(dialeg, nullptr);
        ASSERT_NE(dialeg->ERepeticio, nullptr);
        text = dialeg->Missatge->text();
        EXPECT_EQ(dialeg->EClave->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialeg->ERepeticio->echoMode(), QLineEdit::Password);
        QTest::keyClicks(dialeg->EClave, QStringLiteral("Nova 1"));
        QTest::keyClicks(dialeg->ERepeticio, QStringLiteral("Nova 2"));
        CapturaFinestra(dialeg, QStringLiteral("PrimeraClau"));
        ResponMissatge(missatges);
        dialeg->BotoAceptar->click();
        EXPECT_TRUE(dialeg->isVisible());
        dialeg->EClave->setText(QStringLiteral("Nova 1"));
        dialeg->ERepeticio->setText(QStringLiteral("Nova 1"));
        dialeg->BotoAceptar->click();
    });
    // The only user, with no password: the program starts after he chose one.
    EXPECT_TRUE(DemanaIdentificacio(QString(), QString(), false));
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("NOU"));
    EXPECT_EQ(text, QStringLiteral("El usuario NOU no tiene contraseña. Escriba la contraseña que usará a partir de ahora."));
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_EQ(missatges.at(0).Text, QStringLiteral("Las dos contraseñas no coinciden."));
    // From now on that password is his.
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("NOU"), QStringLiteral("Nova 1"), false), tidIdentificat);
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("NOU"), QString(), false), tidRefusat);
}

TEST_P(LoginDialog, ThePasswordIsAskedAgainForTheSameUser)
{
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("Clau"), false), tidIdentificat);
    ResponModal([](QWidget* parModal) {
        auto* dialeg = qobject_cast<TM72ClauUsuariF*>(parModal);
        ASSERT_NE(dialeg, nullptr);
        EXPECT_EQ(dialeg->ERepeticio, nullptr);
        CapturaFinestra(dialeg, QStringLiteral("ClauDeNou"));
        QTest::keyClicks(dialeg->EClave, QStringLiteral("Clau"));
        QTest::keyClick(dialeg->EClave, Qt::Key_Return);
    });
    EXPECT_TRUE(TornaAIdentificarUsuari(QStringLiteral("ANA")));
}

INSTANTIATE_TEST_SUITE_P(Firebird, LoginDialog, ::testing::Values(te_FireBird));

}  // namespace
