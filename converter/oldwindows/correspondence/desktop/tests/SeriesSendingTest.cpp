// Series sending in the old mail window, reached as an adviser reaches it: the old program's start
// and log-in, the main window's "Correspondencia", the new-message page and its "Envíos en Serie"
// button. A sending group on TXEMP stored when the buttons take the focus (read back with
// python3-dbf) and loaded again by its number; a condition that is no logical expression (1334)
// and one that no company meets (1335) stop the send with the focus on the condition; a series
// of a stored document handed over with "CIERTO" leaves the condition empty.

#include "OldProgramSteps.h"
#include "ProcesPython.h"
#include "MailWindowSteps.h"
#include "TxempSteps.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61ADJ.h"
#include "RichTextControl.h"

#include <QAction>
#include <QProcess>
#include <QTest>

namespace {

class SeriesSending : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        ASSERT_NO_FATAL_FAILURE(EscriuTXEMP("make_txemp.py", QStringLiteral("01")));
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        if (M61MAILEF)
            M61MAILEF->close();
        QCoreApplication::processEvents();
        OldProgramLogin::TearDown();
    }

    // User A logs in; "Correspondencia" from the main menu; the embedded mail window.
    TM61MAILTF* ObreCorreu()
    {
        return ObreCorreuEnviament(EntraUsuariA());
    }

    static void Enfoca(QWidget* parCamp)
    {
        parCamp->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    static void Escriu(TM61Edit* parCamp, const QString& parText)
    {
        Enfoca(parCamp);
        parCamp->setText(parText);
    }
    // Series on with the button, as the adviser presses it from the number.
    static void ActivaSerie(TM61MAILTF* parFinestra)
    {
        Enfoca(parFinestra->Numero);
        ASSERT_TRUE(parFinestra->EnviosSerie->isEnabled());
        parFinestra->EnviosSerie->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(parFinestra->Serie);
    }

    // The sending groups of the groups file, as python3-dbf reads them: user|group|file|condition.
    static QStringList GrupsFitxer()
    {
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import dbf,sys\n"
                                     "t=dbf.Table(sys.argv[1]); t.open()\n"
                                     "for r in t:\n"
                                     "  print('|'.join(str(r[c]).strip() for c in ('g_usuario','g_grupo','g_fichero','g_nombre','g_condic')))\n"),
                      LocalVeltr(QStringLiteral("TXGEF.DBF"))});
        python.waitForFinished();
        return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(SeriesSending, GroupThreeOnTheCompaniesIsStoredAndLoadedAgain)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    ActivaSerie(finestra);
    EXPECT_TRUE(finestra->NumGrup->isVisible());
    EXPECT_FALSE(finestra->Numero->isVisible());
    Escriu(finestra->NumGrup, QStringLiteral("3"));
    Escriu(finestra->NomGrup, QStringLiteral("Clientes de Girona"));
    Escriu(finestra->EditCondicion, QStringLiteral("E_LOCALID = 'Girona'"));
    Escriu(finestra->Asunto, QStringLiteral("Cierre del ejercicio"));
    CapturaFinestra(M61MAILEF, QStringLiteral("EnviosSerie"));
    // FIN takes the adviser to the buttons: the group is stored.
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->CodiFocus, 21);
    EXPECT_EQ(GrupsFitxer(), QStringList{QStringLiteral("A|3|EMP|Clientes de Girona|E_LOCALID = 'Girona'")});

    // A new message: the group comes back by its number and Enter.
    finestra->NomGrup->clear();
    finestra->EditCondicion->clear();
    Escriu(finestra->NumGrup, QStringLiteral("3"));
    QTest::keyClick(finestra->NumGrup, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->NomGrup->text().trimmed(), QStringLiteral("Clientes de Girona"));
    EXPECT_EQ(finestra->EditCondicion->text().trimmed(), QStringLiteral("E_LOCALID = 'Girona'"));
    EXPECT_EQ(finestra->FontDestinataris, 1);
    // Group 4 is nobody's: name and condition are cleared.
    Escriu(finestra->NumGrup, QStringLiteral("4"));
    QTest::keyClick(finestra->NumGrup, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(finestra->NomGrup->text().trimmed().isEmpty());
    EXPECT_TRUE(finestra->EditCondicion->text().trimmed().isEmpty());
}

TEST_F(SeriesSending, AConditionThatIsNoLogicalExpressionOrThatNobodyMeetsStopsTheSend)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    ActivaSerie(finestra);
    Escriu(finestra->Asunto, QStringLiteral("Cierre del ejercicio"));
    Enfoca(finestra->RTFEdit);
    finestra->RTFEdit->insertPlainText(QStringLiteral("Les recordamos el cierre."));
    struct Cas {
        QString Condicio;
        int Text;
    };
    for (const Cas& cas : {Cas{QStringLiteral("E_NOMBRE"), 1334}, Cas{QStringLiteral("E_NUMERO > 99"), 1335}}) {
        Escriu(finestra->EditCondicion, cas.Condicio);
        fMissatges.clear();
        RespostaMissatge(cas.Text == 1334 ? QStringLiteral("SerieCondicioNoLogica") : QString());
        // FIN's first press lands on the buttons, the second sends.
        finestra->BotoFIN->click();
        QCoreApplication::processEvents();
        finestra->BotoFIN->click();
        QCoreApplication::processEvents();
        OblidaRespostesModals();
        ASSERT_EQ(fMissatges.size(), 1) << cas.Condicio.toStdString();
        EXPECT_EQ(fMissatges.first().trimmed(), M61GLOB->Texte(cas.Text).trimmed()) << cas.Condicio.toStdString();
        EXPECT_EQ(finestra->window()->focusWidget(), finestra->EditCondicion) << cas.Condicio.toStdString();
    }
}

TEST_F(SeriesSending, AStoredDocumentsSeriesWithCiertoLeavesTheConditionEmpty)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    // As the merge engine hands a stored document's series over.
    ObreFinestraCorreuFaxSerie(QStringLiteral("TXLRU"), QString(), QStringLiteral("Aviso de vencimiento"), 0, {},
                               QStringLiteral("TXEMP01"), QStringLiteral("CIERTO"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(finestra->Serie);
    EXPECT_TRUE(finestra->EditCondicion->text().trimmed().isEmpty());
    EXPECT_EQ(finestra->Asunto->text(), QStringLiteral("Aviso de vencimiento"));
    EXPECT_EQ(finestra->EditAdjunts->Elements().size(), 1);
    EXPECT_EQ(finestra->EditAdjunts->DonaNomAdjunt(0), QStringLiteral("Aviso de vencimiento"));
    EXPECT_EQ(finestra->TaulaDocumentSerie, QStringLiteral("TXLRU"));
    // A condition in the table filter's form comes with the window's connectives.
    ObreFinestraCorreuFaxSerie(QStringLiteral("TXLRU"), QString(), QStringLiteral("Aviso"), 0, {}, QStringLiteral("TXEMP01"),
                               QStringLiteral("E_NUMERO > 1 .AND. E_LOCALID = 'Vic'"));
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->EditCondicion->text().trimmed(), QStringLiteral("E_NUMERO > 1 Y E_LOCALID = 'Vic'"));
}

}  // namespace
