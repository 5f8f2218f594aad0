// The SMTP sender's progress window, as the sender shows it after the framework's start-up: the
// outcome of a send (sent; refused with the account complete; refused without a password), the
// bar measuring the message that goes, the details behind their button, Enter on OK, a window
// that cannot be closed while the message goes, the window of a spooled entry closing by itself
// once sent, and the window an adviser sees when he sends an e-mail from the correspondence
// window ("Correspondencia" of the main window).

#include "../../../shell/desktop/tests/OldProgramSteps.h"

#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61SMTP.h"
#include "RichTextControl.h"
#include "ServidorCorreuProva.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTcpServer>
#include <QTimer>
#include <QTest>

#include <chrono>

namespace {

// Once the condition holds (looked at every 20 ms from a clock of the window, so that the window's
// own loop goes on meanwhile), the step runs.
void QuanSMTP(QWidget* parFinestra, std::function<bool()> parCondicio, std::function<void()> parPas)
{
    auto* rellotge = new QTimer(parFinestra);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    QObject::connect(rellotge, &QTimer::timeout, parFinestra, [rellotge, limit, parCondicio, parPas] {
        const bool fet = parCondicio();
        if (!fet && std::chrono::steady_clock::now() < limit)
            return;
        rellotge->stop();
        rellotge->deleteLater();
        EXPECT_TRUE(fet);
        parPas();
    });
    rellotge->start(20);
}

class SmtpWindow : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        CertificatServidorCorreuProva::Instancia();
        ASSERT_TRUE(MostraFinestraEnviament);
    }
    void TearDown() override
    {
        MostraFinestraEnviament = true;
        EnviamentDesDeCua = false;
        OblidaRespostesModals();
        if (M61MAILEF)
            M61MAILEF->close();
        QCoreApplication::processEvents();
        OldProgramLogin::TearDown();
    }

    quint8 Envia(const QString& parServidor, const QString& parClau = QStringLiteral("secreta"))
    {
        QString id;
        return EnviaCorreuSMTP(parServidor, true, QStringLiteral("ana"), parClau, false, id,
                               QStringLiteral("asesoria@taxora.es"), QStringLiteral("cliente@empresa.es"), QString(),
                               QStringLiteral("Modelo 303"), {}, {}, QStringLiteral("<p>Adjuntamos el modelo.</p>"));
    }
    static QString Texte(int parNumero) { return M61GLOB->Texte(parNumero).trimmed(); }

    // The shown window answered once its send has ended: its outcome, grabbed as parCaptura.
    void RespostaFinestra(const QString& parCaptura, QString& parResultat, bool parAmbDetalls = false)
    {
        ResponModal("TM61SMTPF", [&parResultat, parCaptura, parAmbDetalls](QWidget* parModal) {
            auto* finestra = static_cast<TM61SMTPF*>(parModal);
            QuanSMTP(finestra, [finestra] { return finestra->BtnFi->isEnabled(); },
                     [finestra, &parResultat, parCaptura, parAmbDetalls] {
                         parResultat = finestra->LblInfo->text();
                         EXPECT_FALSE(finestra->Detalls->isVisible());
                         CapturaFinestra(finestra, parCaptura);
                         if (parAmbDetalls) {
                             finestra->BtnDetalles->click();
                             EXPECT_TRUE(finestra->Detalls->isVisible());
                             EXPECT_EQ(finestra->height(), 314);
                             EXPECT_TRUE(finestra->Detalls->toPlainText().contains(QStringLiteral("250")))
                                 << finestra->Detalls->toPlainText().toStdString();
                             EXPECT_FALSE(finestra->Detalls->toPlainText().contains(QStringLiteral("secreta")));
                             CapturaFinestra(finestra, parCaptura + QStringLiteral("_detalles"));
                         }
                         QTest::keyClick(finestra, Qt::Key_Return);
                     });
        });
    }
};

TEST_F(SmtpWindow, ASentMessageSaysSoAndShowsTheExchangeOnRequest)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    QString resultat;
    RespostaFinestra(QStringLiteral("smtp_enviado"), resultat, true);
    EXPECT_EQ(Envia(servidor.Servidor()), 1);
    EXPECT_EQ(resultat, Texte(1454));
    EXPECT_EQ(servidor.Missatges().size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SmtpWindow, TheBarMeasuresTheMessageAsItGoes)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    qsizetype maxim = -1, valor = -1;
    ResponModal("TM61SMTPF", [&maxim, &valor](QWidget* parModal) {
        auto* finestra = static_cast<TM61SMTPF*>(parModal);
        QuanSMTP(finestra, [finestra] { return finestra->BtnFi->isEnabled(); }, [finestra, &maxim, &valor] {
            maxim = finestra->BarraProgres->maximum();
            valor = finestra->BarraProgres->value();
            QTest::keyClick(finestra, Qt::Key_Return);
        });
    });
    EXPECT_EQ(Envia(servidor.Servidor()), 1);
    const QList<QByteArray> rebuts = servidor.Missatges();
    ASSERT_EQ(rebuts.size(), 1);
    // The whole message as it went is the bar's length, and all of it was handed over.
    EXPECT_EQ(maxim, rebuts.first().size());
    EXPECT_EQ(valor, maxim);
}

TEST_F(SmtpWindow, ARefusedSendTellsWhetherTheAccountWasComplete)
{
    QTcpServer lliure;
    ASSERT_TRUE(lliure.listen(QHostAddress::LocalHost));
    const QString servidor = QStringLiteral("127.0.0.1:%1").arg(lliure.serverPort());
    lliure.close();
    QString resultat;
    RespostaFinestra(QStringLiteral("smtp_error"), resultat);
    EXPECT_EQ(Envia(servidor), 0);
    EXPECT_EQ(resultat, Texte(1453));
    // A shown window of a spooled entry that failed waits for its OK too.
    EnviamentDesDeCua = true;
    RespostaFinestra(QStringLiteral("smtp_error_sin_clave"), resultat);
    EXPECT_EQ(Envia(servidor, QString()), 0);
    EXPECT_EQ(resultat, Texte(1459));
}

TEST_F(SmtpWindow, TheWindowStaysWhileTheMessageGoes)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    servidor.Reten = true;
    bool tancadaAbans = true;
    ResponModal("TM61SMTPF", [&servidor, &tancadaAbans](QWidget* parModal) {
        auto* finestra = static_cast<TM61SMTPF*>(parModal);
        QuanSMTP(finestra, [&servidor] { return servidor.DadesComencades.load() > 0; }, [&servidor, &tancadaAbans, finestra] {
            EXPECT_FALSE(finestra->BtnFi->isEnabled());
            EXPECT_EQ(finestra->LblInfo->text(), M61GLOB->Texte(1452).trimmed());
            finestra->close();
            QTest::keyClick(finestra, Qt::Key_Escape);
            tancadaAbans = !finestra->isVisible();
            servidor.Reten = false;
            QuanSMTP(finestra, [finestra] { return finestra->BtnFi->isEnabled(); }, [finestra] { finestra->BtnFi->click(); });
        });
    });
    EXPECT_EQ(Envia(servidor.Servidor()), 1);
    EXPECT_FALSE(tancadaAbans);
}

TEST_F(SmtpWindow, TheWindowOfASpooledEntryClosesByItselfOnceSent)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    EnviamentDesDeCua = true;
    EXPECT_EQ(Envia(servidor.Servidor()), 1);
    EXPECT_EQ(servidor.Missatges().size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SmtpWindow, AnAdviserSendingFromTheCorrespondenceWindowSeesItWhileTheMessageGoes)
{
    ServidorCorreuProva servidor(ServidorCorreuProva::Smtp, {});
    Empresa();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"),
           {{QStringLiteral("U_E_MAIL"), QStringLiteral("asesoria@taxora.es")},
            {QStringLiteral("U_S_SMTP"), servidor.Servidor()},
            {QStringLiteral("U_U_SMTP"), QStringLiteral("ana")},
            {QStringLiteral("U_CL_SMTP"), m61::DesxifraClauServidor(QStringLiteral("secreta"))},
            {QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QAction* item = principal->ItemMenu(10232);
    ASSERT_NE(item, nullptr);
    item->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(M61MAILEF, nullptr);
    M61MAILEF->MostraPagina(TM61MAILEF::kPaginaEnvio);
    QCoreApplication::processEvents();
    TM61MAILTF* correu = M61MAILEF->FinestraCorreu;
    ASSERT_NE(correu, nullptr);
    const auto escriu = [](QWidget* parCamp, const QString& parText) {
        parCamp->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(parCamp, parText);
    };
    escriu(correu->RTFEdit, QStringLiteral("Le adjuntamos el modelo 303 del segundo trimestre."));
    escriu(correu->Asunto, QStringLiteral("Modelo 303"));
    escriu(correu->Empresa, QStringLiteral("Ferreteria Sol SL"));
    escriu(correu->AddrEMail, QStringLiteral("ana@x.es"));

    // The server holds the end of the message: the window is seen while it goes, then closes by
    // itself once the server took it.
    servidor.Reten = true;
    bool vista = false;
    ResponModal("TM61SMTPF", [&servidor, &vista](QWidget* parModal) {
        auto* finestra = static_cast<TM61SMTPF*>(parModal);
        QuanSMTP(finestra, [&servidor] { return servidor.DadesComencades.load() > 0; }, [&servidor, &vista, finestra] {
            vista = true;
            EXPECT_FALSE(finestra->BtnFi->isEnabled());
            CapturaFinestra(finestra, QStringLiteral("smtp_enviando_desde_correspondencia"));
            servidor.Reten = false;
        });
    });
    for (int pulsacio = 0; pulsacio < 2 && servidor.Missatges().isEmpty(); ++pulsacio) {
        correu->BotoFIN->click();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(vista);
    ASSERT_EQ(servidor.Missatges().size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(EnviamentDesDeCua);
}

}  // namespace
