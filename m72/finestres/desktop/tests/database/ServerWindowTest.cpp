#include "M72.Operacions.SeleccioServidor.h"

#include "../../../../users/tests/LoginFixture.h"
#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.IDUSF.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "TypedEdit.h"
#include "UserLogin.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

class ServerWindow : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallaDialegsIdentificacio();
        AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
        ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
    }

    // What a test saw of the window before answering it.
    struct Vista {
        int Alcada = 0;
        bool UsuariVisible = false;
        QStringList Servidors;
        QString Text;
    };

    static Vista Mira(QWidget* parModal)
    {
        auto* finestra = qobject_cast<TM72BD_cfgServidorF*>(parModal);
        Vista vista;
        if (!finestra)
            return vista;
        vista.Alcada = finestra->height();
        vista.UsuariVisible = finestra->EUsuari->isVisible() && finestra->EClau->isVisible();
        for (int i = 0; i < finestra->ComboBoxServidor->count(); ++i)
            vista.Servidors.append(finestra->ComboBoxServidor->itemText(i));
        vista.Text = finestra->ComboBoxServidor->currentText();
        return vista;
    }

    // Answers the next message box, keeping its text.
    static void ResponMissatge(QStringList& parMissatges)
    {
        ResponModal("TM72DLGF", [&parMissatges](QWidget* parModal) {
            auto* caixa = qobject_cast<TM72DLGF*>(parModal);
            ASSERT_NE(caixa, nullptr) << parModal->metaObject()->className();
            parMissatges.append(caixa->Texto->toPlainText());
            caixa->Aceptar->click();
        });
    }
};

using ServerWindowFirebird = ServerWindow;

TEST_P(ServerWindowFirebird, TheSqlUserAndPasswordShowWhenAsked)
{
    for (bool demana : {false, true}) {
        Vista vista;
        ResponModal([&](QWidget* parModal) {
            vista = Mira(parModal);
            CapturaFinestra(parModal, demana ? QStringLiteral("SeleccioServidorAmbUsuari") : QStringLiteral("SeleccioServidor"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parModal, Qt::Key_Escape);
        });
        EXPECT_FALSE(ObreSeleccioServidor(demana));
        EXPECT_EQ(vista.Alcada, demana ? TM72BD_cfgServidorF::AlcadaAmbUsuari : TM72BD_cfgServidorF::AlcadaSenseUsuari);
        EXPECT_EQ(vista.UsuariVisible, demana);
        EXPECT_EQ(vista.Text, context->IPServidor.section(QChar(1), 0, 0));
    }
}

TEST_P(ServerWindowFirebird, AListedServerBringsItsCredentials)
{
    const QString actual = context->IPServidor.section(QChar(1), 0, 0);
    EscriuConfiguracioServidor({actual, te_FireBird, QString(), QString()},
                               {{QStringLiteral("servidor2"), te_MySql, QStringLiteral("sqlu"), QStringLiteral("sqlp")}});
    QStringList credencials;
    Vista vista;
    ResponModal([&](QWidget* parModal) {
        auto* finestra = qobject_cast<TM72BD_cfgServidorF*>(parModal);
        ASSERT_NE(finestra, nullptr);
        vista = Mira(parModal);
        finestra->ComboBoxServidor->setCurrentIndex(1);
        credencials << finestra->EUsuari->text() << finestra->EClau->text();
        finestra->ComboBoxServidor->setEditText(QStringLiteral(" SERVIDOR2 "));
        credencials << finestra->EUsuari->text();
        finestra->ComboBoxServidor->setEditText(QStringLiteral("otro"));
        credencials << finestra->EUsuari->text() << finestra->EClau->text();
        // The server in use, connected: OK changes nothing.
        finestra->ComboBoxServidor->setEditText(actual);
        finestra->BotoINT->click();
    });
    EXPECT_TRUE(ObreSeleccioServidor(false));
    EXPECT_EQ(vista.Servidors, (QStringList{actual, QStringLiteral("servidor2")}));
    EXPECT_EQ(credencials, (QStringList{QStringLiteral("sqlu"), QStringLiteral("sqlp"), QStringLiteral("sqlu"), QString(), QString()}));
    EXPECT_EQ(context->IPServidor.section(QChar(1), 0, 0), actual);
}

// Each answer comes from its own turn of the event loop, as a user's would: after the message
// the window is back and takes input, and the main context is where it was.
TEST_P(ServerWindowFirebird, AnUnreachableServerIsToldAndTheWindowComesBack)
{
    const QString actual = context->IPServidor;
    const QString inabastable = QStringLiteral("127.0.0.1/1");
    QStringList missatges;
    bool operacioTreta = false;
    bool tornada = false;
    ResponModal("TM72BD_cfgServidorF", [&](QWidget* parModal) {
        auto* finestra = qobject_cast<TM72BD_cfgServidorF*>(parModal);
        finestra->ComboBoxServidor->setEditText(inabastable);
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            missatges << qobject_cast<TM72DLGF*>(parCaixa)->Texto->toPlainText();
            operacioTreta = OperacioEnProcesActual() == nullptr;
            qobject_cast<TM72DLGF*>(parCaixa)->Aceptar->click();
            ResponModal("TM72BD_cfgServidorF", [&](QWidget* parDeNou) {
                tornada = parDeNou->isVisible() && parDeNou->isEnabled();
                CapturaFinestra(parDeNou, QStringLiteral("SeleccioServidorTornada"));
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parDeNou, Qt::Key_Escape);
            });
        });
        QTest::mouseClick(finestra->BotoINT, Qt::LeftButton);
    });
    EXPECT_FALSE(ObreSeleccioServidor(false));
    EXPECT_EQ(missatges, QStringList{QStringLiteral("No se puede acceder al servidor de datos %1.").arg(inabastable)});
    EXPECT_TRUE(operacioTreta);
    EXPECT_TRUE(tornada);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(context->IPServidor, actual);
    EXPECT_TRUE(context->ConnexioComu().Connected());
}

INSTANTIATE_TEST_SUITE_P(Firebird, ServerWindowFirebird, ::testing::Values(te_FireBird));

// The other server is a second prefix of the private MariaDB server, where ANA has a password
// of her own.
class ServerWindowMariaDb : public ServerWindow {
protected:
    void SetUp() override
    {
        ServerWindow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        PreparaSegonServidorMariaDb(altre, actual, nou);
    }

    MariaDbCaseDatabases altre;
    tM72ConfiguracioServidor actual;
    tM72ConfiguracioServidor nou;
};

TEST_P(ServerWindowMariaDb, RefusedAndUnreachableServersAreToldThenTheSwitchAsksThePassword)
{
    QStringList missatges;
    Vista despresRefus;
    QString demanaClau;
    ResponModal([&](QWidget* parModal) {
        auto* finestra = qobject_cast<TM72BD_cfgServidorF*>(parModal);
        ASSERT_NE(finestra, nullptr);
        // A wrong SQL password: the server refuses it; the user and password fields show.
        finestra->ComboBoxServidor->setEditText(nou.Servidor);
        finestra->EUsuari->setText(nou.Usuari);
        finestra->EClau->setText(nou.Clau + QStringLiteral("x"));
        ResponMissatge(missatges);
        finestra->BotoINT->click();
        despresRefus = Mira(finestra);
        despresRefus.UsuariVisible = finestra->isVisible() && !finestra->EUsuari->isHidden();
        CapturaFinestra(finestra, QStringLiteral("SeleccioServidorRefusat"));
        // No server there.
        finestra->ComboBoxServidor->setEditText(altre.Prefix() + QStringLiteral("#127.0.0.1:1"));
        ResponMissatge(missatges);
        finestra->BotoINT->click();
        // The right one: ANA's password there is asked.
        finestra->ComboBoxServidor->setEditText(nou.Servidor);
        finestra->EUsuari->setText(nou.Usuari);
        finestra->EClau->setText(nou.Clau);
        ResponModal("TM72ClauUsuariF", [&](QWidget* parDialeg) {
            auto* dialeg = qobject_cast<TM72ClauUsuariF*>(parDialeg);
            ASSERT_NE(dialeg, nullptr);
            demanaClau = dialeg->Missatge->text();
            QTest::keyClicks(dialeg->EClave, QStringLiteral("b"));
            QTest::keyClick(dialeg->EClave, Qt::Key_Return);
        });
        finestra->BotoINT->click();
    });
    EXPECT_TRUE(ObreSeleccioServidor(false));
    ASSERT_EQ(missatges.size(), 2);
    EXPECT_EQ(missatges.at(0), QStringLiteral("El servidor %1 no acepta el usuario o la contraseña de SQL indicados.").arg(nou.Servidor));
    EXPECT_EQ(missatges.at(1), QStringLiteral("No se puede acceder al servidor de datos %1.").arg(altre.Prefix() + QStringLiteral("#127.0.0.1:1")));
    EXPECT_TRUE(despresRefus.UsuariVisible);
    EXPECT_EQ(despresRefus.Alcada, TM72BD_cfgServidorF::AlcadaAmbUsuari);
    EXPECT_EQ(demanaClau, QStringLiteral("Escriba de nuevo la contraseña del usuario ANA para trabajar en el nuevo servidor."));

    // On the new server, logged in; the file names it first and keeps the old one.
    EXPECT_EQ(context->IPServidor, altre.ServerString());
    EXPECT_EQ(glob->LUsuari(), QStringLiteral("ANA"));
    QList<tM72ConfiguracioServidor> altres;
    EXPECT_EQ(LlegeixConfiguracioServidor({}, &altres), nou);
    EXPECT_EQ(altres, QList<tM72ConfiguracioServidor>{actual});
    EXPECT_EQ(QFile::permissions(RutaConfiguracioServidor())
                  & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::Permissions());
}

INSTANTIATE_TEST_SUITE_P(MariaDb, ServerWindowMariaDb, ::testing::Values(te_MySql));

}  // namespace
