// The mail reader as the restore of a copy sent by e-mail opens it (10306, the "E-MAIL" source
// unit, OK): the logged-in user's mailbox on the tests' POP3 and IMAP stand-ins, the messages of
// the old programs listed, the first OK downloading the chosen one with its text and attachment,
// and ANT leaving the message on the server and nothing of it on disk; a click on the downloaded
// text previewing it with the send key as the level in force allows.

#include "CompanyUtilitySteps.h"
#include "MailAccountSteps.h"

#include "AccessLevels.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61CSDP.h"
#include "M61MAILR.h"
#include "M61RTFPW.h"
#include "M61SGRID.h"
#include "TM61FDLG.h"
#include "RichTextControl.h"
#include "ServidorCorreuProva.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextEdit>
#include <QLabel>

namespace {

QByteArray MissatgeFinestra(const QByteArray& parAssumpte, bool parAmbAdjunt)
{
    QByteArray m = "From: Oficina <oficina@example.com>\r\nTo: ana@example.com\r\nDate: Mon, 05 Mar 2018 10:21:05 +0100\r\n"
                   "Subject: " + parAssumpte + "\r\nMIME-Version: 1.0\r\n";
    if (!parAmbAdjunt)
        return m + "Content-Type: text/plain; charset=utf-8\r\n\r\nAviso para todas las oficinas.\r\n";
    return m + "Content-Type: multipart/mixed; boundary=\"B\"\r\n\r\nThis is a multi-part message in MIME format\r\n"
               "--B\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nCopia de seguridad de la empresa 001.\r\n"
               "--B\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"TX4F101.DIR\"\r\n"
               "Content-Transfer-Encoding: base64\r\n\r\n" + QByteArray("Empresa    001").toBase64() + "\r\n--B--\r\n";
}

class MailReaderSteps : public CompanyUtility {
protected:
    void SetUp() override
    {
        CertificatServidorCorreuProva::Instancia();
        CompanyUtility::SetUp();
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        CompanyUtility::TearDown();
    }
    // The restore window's "E-MAIL" unit chosen and accepted.
    static void UnitatCorreu(TM61CSDPF* parFinestra)
    {
        TRmvDskComboDlg* unitats = parFinestra->DiscOrg;
        int index = -1;
        for (int i = 0; i < unitats->count(); ++i)
            if (unitats->TextItem(i).startsWith(QLatin1String("9999;")))
                index = i;
        ASSERT_GE(index, 0);
        unitats->setCurrentIndex(index);
        parFinestra->BtInicRecCop->click();
    }
    // Events processed until the reader has listed the mailbox.
    static void EsperaLlista(TM61MAILRF* parLector)
    {
        for (int i = 0; i < 1000 && parLector->Lector() && parLector->Lector()->Estat != elcLlista; ++i)
            QCoreApplication::processEvents();
    }
};

class MailReaderWindow : public MailReaderSteps, public ::testing::WithParamInterface<int> {};

TEST_P(MailReaderWindow, TheRestoresMailUnitListsTheMailboxAndAntKeepsTheMessage)
{
    ServidorCorreuProva servidor(GetParam(), {MissatgeFinestra("@@@TAXORA7 TAXORA7 001 ASESORES GARCIA SL", true),
                                              MissatgeFinestra("@I@Aviso de la oficina central", false),
                                              MissatgeFinestra("@C@TAXORA7 Otra copia", false),
                                              MissatgeFinestra("Factura 2018/12", false)});
    CompteCorreuUsuari(servidor, QStringLiteral("X"));
    TM61MainF* principal = Entra();
    const QString sufix = GetParam() == ServidorCorreuProva::Imap ? QStringLiteral("_imap") : QString();
    bool llegit = false;
    QStringList adjunts;
    ResponModal("TM61MAILRF", [&](QWidget* parModal) {
        auto* lector = static_cast<TM61MAILRF*>(parModal);
        EsperaLlista(lector);
        EXPECT_NE(lector->Lector(), nullptr);
        EXPECT_EQ(lector->Mode, mlcOrdinaris);
        EXPECT_EQ(lector->width(), 814);
        // The backup and the notice; neither the "@C@" copy nor an ordinary mail.
        QStringList files;
        for (int fila = 1; fila < lector->Missatges->RowCount(); ++fila)
            files << lector->Missatges->Cells(3, fila);
        EXPECT_EQ(files, (QStringList {QStringLiteral("TAXORA7 001 ASESORES GARCIA SL"), QStringLiteral("Aviso de la oficina central")}));
        if (lector->Missatges->RowCount() != 3 || !lector->Lector()) {
            lector->Sortir->click();
            return;
        }
        EXPECT_EQ(lector->Missatges->Cells(0, 1), QStringLiteral("05/03/18"));
        EXPECT_EQ(lector->Missatges->Cells(2, 1), QStringLiteral("oficina@example.com"));
        EXPECT_EQ(lector->Missatges->Cells(3, 1), QStringLiteral("TAXORA7 001 ASESORES GARCIA SL"));
        EXPECT_EQ(lector->Missatges->Cells(3, 2), QStringLiteral("Aviso de la oficina central"));
        EXPECT_EQ(lector->Missatges->Cells(0, 0), QStringLiteral("Fecha"));
        EXPECT_TRUE(lector->Aceptar->isEnabled());
        EXPECT_TRUE(lector->BotoDEL->isEnabled());
        CapturaFinestra(lector, QStringLiteral("mail_reader_list") + sufix);
        // First OK: downloaded, its text shown and its attachment saved; the grid is off.
        lector->Aceptar->click();
        EXPECT_EQ(lector->Lector()->Estat, elcMissatge);
        EXPECT_TRUE(lector->MTexte->toPlainText().contains(QStringLiteral("Copia de seguridad de la empresa 001.")));
        EXPECT_FALSE(lector->MTexte->toPlainText().contains(QStringLiteral("multi-part message")));
        EXPECT_FALSE(lector->Missatges->isEnabled());
        EXPECT_FALSE(lector->BotoDEL->isEnabled());
        EXPECT_EQ(lector->LStatus->text(), TexteSenseHintM61(1422));
        adjunts = lector->FitxersAdjunts();
        EXPECT_EQ(adjunts.size(), 1);
        EXPECT_EQ(QFileInfo(lector->PrimerFitxerAdjunt()).fileName(), QStringLiteral("TX4F101.DIR"));
        CapturaFinestra(lector, QStringLiteral("mail_reader_message") + sufix);
        llegit = true;
        lector->Sortir->click();
    });
    ObreMenu<TM61CSDPF>(principal, 10306, "TM61CSDPF", [&](TM61CSDPF* parFinestra) {
        UnitatCorreu(parFinestra);
        // Back from the reader without OK: the restore window stays on its source unit.
        EXPECT_EQ(parFinestra->PanellActual, 2);
        parFinestra->M61BotoSalir1->click();
    });
    ASSERT_TRUE(llegit);
    ASSERT_FALSE(adjunts.isEmpty());
    EXPECT_FALSE(QFile::exists(adjunts.first()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(adjunts.first()).absolutePath()));
    EXPECT_EQ(servidor.Missatges().size(), 4);
    EXPECT_EQ(servidor.ClausEnClar, 0);
}

// The grid's keys: Delete asks (text 716 outside the backup mode) and deletes the current row's
// message on the server; Enter goes to OK, Backspace on OK back to the grid.
TEST_P(MailReaderWindow, DeleteInTheGridRemovesTheRowsMessageAfterTheQuestion)
{
    ServidorCorreuProva servidor(GetParam(), {MissatgeFinestra("@I@Primer aviso", false), MissatgeFinestra("@I@Segundo aviso", false)});
    CompteCorreuUsuari(servidor, QStringLiteral("X"));
    TM61MainF* principal = Entra();
    QStringList preguntes;
    bool llegit = false;
    ResponModal("TM61MAILRF", [&](QWidget* parModal) {
        auto* lector = static_cast<TM61MAILRF*>(parModal);
        EsperaLlista(lector);
        llegit = true;
        if (lector->Missatges->RowCount() != 3) {
            ADD_FAILURE() << "rows " << lector->Missatges->RowCount();
            lector->Sortir->click();
            return;
        }
        lector->Missatges->setFocus();
        lector->Missatges->VesACella(0, 2);
        ResponModal("TM61FDLG", [&preguntes](QWidget* parPregunta) {
            auto* dialeg = static_cast<TM61FDLG*>(parPregunta);
            preguntes << dialeg->Texto->toPlainText();
            dialeg->Yes->click();
        });
        QTest::keyClick(lector->Missatges, Qt::Key_Delete);
        EXPECT_EQ(lector->Missatges->RowCount(), 2);
        EXPECT_EQ(lector->Missatges->Cells(3, 1), QStringLiteral("Primer aviso"));
        lector->Missatges->setFocus();
        QTest::keyClick(lector->Missatges, Qt::Key_Return);
        EXPECT_EQ(lector->focusWidget(), lector->Aceptar);
        QTest::keyClick(lector->Aceptar, Qt::Key_Backspace);
        EXPECT_EQ(lector->focusWidget(), lector->Missatges);
        lector->Sortir->click();
    });
    ObreMenu<TM61CSDPF>(principal, 10306, "TM61CSDPF", [&](TM61CSDPF* parFinestra) {
        UnitatCorreu(parFinestra);
        parFinestra->M61BotoSalir1->click();
    });
    EXPECT_TRUE(llegit);
    EXPECT_EQ(preguntes, QStringList {TexteSenseHintM61(716)});
    ASSERT_EQ(servidor.Missatges().size(), 1);
    EXPECT_TRUE(servidor.Missatges()[0].contains("Primer aviso"));
}

// A message of another company ("@O@" list) asks first, with the message's number and the open
// company's each in its place, even when the subject holds "%s"; Cancel keeps the list.
TEST_P(MailReaderWindow, AMessageOfAnotherCompanyNamesBothCompaniesBeforeTheDownload)
{
    ServidorCorreuProva servidor(GetParam(), {MissatgeFinestra("@O@LEDGA7 %s1 Pedido", false)});
    CompteCorreuUsuari(servidor, QStringLiteral("X"));
    TM61MainF* principal = Entra();
    ASSERT_NE(principal, nullptr);
    TM61MAILRF lector(principal);
    lector.Mode = mlcMarcaO;
    QStringList preguntes;
    ResponModal("TM61MAILRF", [&](QWidget*) {
        EsperaLlista(&lector);
        ResponModal("TM61FDLG", [&preguntes](QWidget* parPregunta) {
            auto* dialeg = static_cast<TM61FDLG*>(parPregunta);
            preguntes << dialeg->Texto->toPlainText();
            dialeg->Cancel->click();
        });
        lector.Aceptar->click();
        EXPECT_EQ(lector.Lector()->Estat, elcLlista);
        lector.Sortir->click();
    });
    EXPECT_EQ(lector.exec(), int(QDialog::Rejected));
    ASSERT_EQ(preguntes.size(), 1);
    EXPECT_TRUE(preguntes[0].contains(QStringLiteral("empresa %s1 y la empresa abierta es la 01."))) << preguntes[0].toStdString();
    EXPECT_EQ(servidor.Missatges().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pop3AndImap, MailReaderWindow, ::testing::Values(ServidorCorreuProva::Pop3, ServidorCorreuProva::Imap),
                         [](const ::testing::TestParamInfo<int>& parInfo) {
                             return parInfo.param == ServidorCorreuProva::Imap ? std::string("Imap") : std::string("Pop3");
                         });

// A click on a downloaded message's text previews it; the preview's send key F2 follows the
// correspondence's right (10232), which the restore (10306) does not need. The restore holds the
// company closed while its window is open, so the level in force there is the one without a
// company ("Predeterminado"), not the user's own level in company 01: each case gives the two
// levels opposite rights on 10232.
struct DretCorrespondencia {
    const char* Nom;
    QChar CodiNivellPropi;   // user A's own level in company 01: '0' no access, '2' full
    QChar CodiSenseEmpresa;  // "Predeterminado"
    int NivellSenseEmpresa;
    bool EnviaActiu;
};

class MailReaderPreviewRights : public MailReaderSteps, public ::testing::WithParamInterface<DretCorrespondencia> {};

TEST_P(MailReaderPreviewRights, AClickOnTheMessagesTextPreviewsItWithSendingAsTheLevelInForceGives)
{
    const DretCorrespondencia cas = GetParam();
    ServidorCorreuProva servidor(ServidorCorreuProva::Pop3, {MissatgeFinestra("@I@Aviso de la oficina central", false)});
    CompteCorreuUsuari(servidor, QStringLiteral("A"));
    NivellAcces(QStringLiteral("Correo"), QStringLiteral("3062232") + cas.CodiNivellPropi);
    NivellAcces(QStringLiteral("Predeterminado"), QStringLiteral("232") + cas.CodiSenseEmpresa);
    NivellUsuariA(QStringLiteral("Correo"));
    TM61MainF* principal = Entra(QStringLiteral("a"));
    ASSERT_NE(principal, nullptr);
    ASSERT_FALSE(EsUsuariSupervisor());
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Correo"));
    EXPECT_EQ(DonaNivellAccesOperacio(10306), 3);
    EXPECT_EQ(DonaNivellAccesOperacio(10232), NivellDeCodiAcces(cas.CodiNivellPropi));
    QString nivellLector;
    int dretLector = -1;
    bool previsualitzat = false;
    bool enviaActiu = !cas.EnviaActiu;
    QString texte;
    ResponModal("TM61MAILRF", [&](QWidget* parModal) {
        auto* lector = static_cast<TM61MAILRF*>(parModal);
        EsperaLlista(lector);
        if (!lector->Lector() || lector->Missatges->RowCount() != 2) {
            ADD_FAILURE() << "rows " << lector->Missatges->RowCount();
            lector->Sortir->click();
            return;
        }
        nivellLector = M61GLOB->NivellUsuari;
        dretLector = DonaNivellAccesOperacio(10232);
        lector->Aceptar->click();
        if (lector->Lector()->Estat != elcMissatge) {
            ADD_FAILURE() << "the message was not downloaded";
            lector->Sortir->click();
            return;
        }
        ResponModal("TM61RTFPWF", [&](QWidget* parPreview) {
            auto* preview = static_cast<TM61RTFPWF*>(parPreview);
            previsualitzat = true;
            enviaActiu = preview->M61BotoF2->isEnabled();
            texte = preview->WPPreview->TextPagina(0);
            CapturaFinestra(preview, QStringLiteral("mail_reader_preview_") + QLatin1String(cas.Nom));
            preview->Cancelar->click();
        });
        QTest::mouseClick(lector->MTexte->viewport(), Qt::LeftButton);
        OblidaRespostesModals();
        lector->Sortir->click();
    });
    ObreMenu<TM61CSDPF>(principal, 10306, "TM61CSDPF", [&](TM61CSDPF* parFinestra) {
        UnitatCorreu(parFinestra);
        parFinestra->M61BotoSalir1->click();
    });
    EXPECT_EQ(nivellLector, QStringLiteral("Predeterminado"));
    EXPECT_EQ(dretLector, cas.NivellSenseEmpresa);
    ASSERT_TRUE(previsualitzat) << "the preview did not open";
    EXPECT_TRUE(texte.contains(QStringLiteral("Aviso para todas las oficinas."))) << texte.toStdString();
    EXPECT_EQ(enviaActiu, cas.EnviaActiu);
    // Back in the company, the user's own level again.
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Correo"));
}

INSTANTIATE_TEST_SUITE_P(CorrespondenceRight, MailReaderPreviewRights,
                         ::testing::Values(DretCorrespondencia {"Forbidden", u'2', u'0', 0, false},
                                           DretCorrespondencia {"Full", u'0', u'2', 3, true}),
                         [](const ::testing::TestParamInfo<DretCorrespondencia>& parInfo) { return std::string(parInfo.param.Nom); });

}  // namespace
