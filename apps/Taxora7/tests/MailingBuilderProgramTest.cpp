// The mailing builder through Taxora7's own start-up (offscreen), on embedded Firebird or, with
// TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server, from the "Correspondencia" item and
// its "Envíos" tab: a serial e-mail mailing whose text asks one question for the whole run (the
// questions window shows once, every message carries the answer and its own company's name, read
// back with unrtf); a preview over 50 companies (one message shown, described as text 988 and the
// count, nothing stored); serial letters printed one by one (each company's letter in its own PDF)
// and never stored; a single e-mail sent as soon as possible (empty send time, queued at once);
// the due-returns letter of each company as its own PDF; an RTF text attached, merged per company
// under the office's current text letterhead.

#include "AdviserSteps.h"
#include "CorrespondenceSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Preview.h"
#include "M72.BD.h"
#include "M72.Correspondencia.Preguntes.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Impressores.h"
#include "M72.GLOB.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.h"
#include "MergeQuestions.h"
#include "M72.Controls.EditAdjunts.h"
#include "PassiveControls.h"
#include "StoredValueCombo.h"
#include "MessagePackage.h"
#include "ReportRunHooks.h"
#include "RichTextEditor.h"
#include "Rtf.h"
#include "Spooler.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cPrimerClient = 9201;
constexpr int cDarrerClient = 9260;  // one past the last

// The text of an RTF as unrtf reads it (the reader the mail's recipients do not share with us).
QString TextUnrtf(const QByteArray& parRtf)
{
    QTemporaryDir carpeta;
    QFile fitxer(carpeta.filePath(QStringLiteral("MSG.RTF")));
    if (!fitxer.open(QIODevice::WriteOnly))
        return {};
    fitxer.write(parRtf);
    fitxer.close();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), fitxer.fileName()});
    if (!unrtf.waitForFinished(20000))
        return {};
    return QString::fromLatin1(unrtf.readAllStandardOutput());
}

class MailingBuilderProgramTest : public PassesCorrespondencia {
protected:
    void SetUp() override
    {
        PassesCorrespondencia::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Buida();
        ASSERT_NO_FATAL_FAILURE(CompteSortidaSenseServidor());
    }
    void TearDown() override
    {
        PassesCorrespondencia::TearDown();
        Buida();
    }

    // Client companies from cPrimerClient on, each with its e-mail and address.
    void Clients(int parQuants)
    {
        QList<tClientProva> clients;
        for (int i = 0; i < parQuants; ++i)
            clients << tClientProva{cPrimerClient + i, QStringLiteral("CLIENTE %1 SL").arg(cPrimerClient + i),
                                    QStringLiteral("c%1@constructor-prueba.es").arg(cPrimerClient + i),
                                    QStringLiteral("Calle Mayor %1").arg(i + 1)};
        PassesCorrespondencia::Clients(clients);
        ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
    }

    void Buida()
    {
        Correu().ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_DADDR LIKE '%constructor-prueba.es%' OR S_DEMPRESA LIKE "
                                        "'CLIENTE 92%'"));
        TreuClientsProva(cPrimerClient, cDarrerClient);
    }

    static int FilesDeProva()
    {
        auto q = Correu().Open(QStringLiteral("SELECT COUNT(*) FROM SPOOLER WHERE S_DADDR LIKE '%constructor-prueba.es%' "
                                              "OR S_DEMPRESA LIKE 'CLIENTE 92%'"));
        return q->Next() ? q->Value(0).toInt() : -1;
    }
    static QList<tM72FilaSpooler> Files() { return FilesSpooler(QStringLiteral("constructor-prueba.es")); }

    static TM72Correspondencia& Finestra() { return *TM72Correspondencia::Instancia(); }

    // Serial sending switched on with its button; the conditions, subject and message typed.
    void ComposaSerie(TM72CorrespondenciaEnvios* parPagina, const QString& parCondicions, const QByteArray& parCos)
    {
        if (!Finestra().EnvioEnSerie())
            Clica(Finestra().Boto2LinD);
        ASSERT_TRUE(Finestra().EnvioEnSerie());
        EscriuA(parPagina->ECondicions(), parCondicions);
        EscriuA(parPagina->EAsunto(), QStringLiteral("Modelo 303 del primer trimestre"));
        ASSERT_TRUE(parPagina->EditorMissatge().CarregaRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 " + parCos + "}"));
    }

    // The end button twice: to the accept button, then the sending; no message box on the way.
    void PremFiDosCops()
    {
        Caixes caixes;
        Clica(Finestra().BotoFIN);
        ASSERT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
        ASSERT_TRUE(Finestra().BotoINT->hasFocus()) << "the first press moves to the accept button";
        Clica(Finestra().BotoFIN);
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
};

TEST_F(MailingBuilderProgramTest, AQuestionForTheWholeRunIsAskedOnceAndEveryCompanyGetsItsOwnLetter)
{
    ASSERT_NO_FATAL_FAILURE(Clients(3));
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(ComposaSerie(pagina, QStringLiteral("E_NUMERO BETWEEN 9201 AND 9203"),
                                         "Estimado cliente " + CampFusio("0040E_NOMBRE") + ":\\par el importe es "
                                             + CampFusio("0012IMPORTE??") + " euros.\\par"));
    // The program's questions window, counted; a second showing is refused rather than awaited.
    ASSERT_TRUE(OnObraPreguntesRTF) << "the program installs the questions window";
    const tM72ObraPreguntesRTF programa = OnObraPreguntesRTF;
    int vegades = 0;
    OnObraPreguntesRTF = [&](QByteArray& parRtf, bool parGlobals) {
        return ++vegades == 1 && programa(parRtf, parGlobals);
    };
    RespostaModal<tM72FinestraEditorRTFPreguntes> resposta([](tM72FinestraEditorRTFPreguntes* parFinestra) {
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Envio_Pregunta"));
        QTest::keyClicks(parFinestra->Editor, QStringLiteral("125,50"));
        parFinestra->BotoINT->click();
    });
    PremFiDosCops();
    OnObraPreguntesRTF = programa;
    EXPECT_TRUE(resposta.Respost());
    EXPECT_EQ(vegades, 1);

    const QList<tM72FilaSpooler> files = Files();
    ASSERT_EQ(files.size(), 3);
    for (int i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files.at(i).S_SERIE, QStringLiteral("S"));
        EXPECT_EQ(files.at(i).S_ESTADO, QStringLiteral("A"));
        EXPECT_TRUE(files.at(i).S_SMTP_C.isEmpty()) << "the row keeps no password";
        QByteArray rtf;
        DesempaquetaMissatge(files.at(i).S_MENSAJE, nullptr, rtf);
        const QString text = TextUnrtf(rtf);
        EXPECT_TRUE(text.contains(QStringLiteral("Estimado cliente CLIENTE %1 SL:").arg(cPrimerClient + i)))
            << text.toStdString();
        // The answer as typed into the field (its blank stays after it), in every letter alike.
        EXPECT_TRUE(text.contains(QStringLiteral("el importe es 125,50"))) << text.toStdString();
        for (int altre = 0; altre < 3; ++altre)
            if (altre != i)
                EXPECT_FALSE(text.contains(QStringLiteral("CLIENTE %1 SL").arg(cPrimerClient + altre)));
    }
}

TEST_F(MailingBuilderProgramTest, TheDueReturnsLetterOfEachCompanyGoesAsItsOwnPdf)
{
    // Two companies with monthly and quarterly returns; the third has none due and gets no letter.
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO BETWEEN 9201 AND 9203"));
    for (int i = 0; i < 3; ++i)
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_E_MAIL, E_DOMICIL, E_303, E_303_PER, "
                                          "E_111, E_111_PER) VALUES (:N, :M, :E, 'Calle Mayor 1', :S, 'M', :S, 'T')"),
                           DbParams({{"N", cPrimerClient + i},
                                     {"M", QStringLiteral("CLIENTE %1 SL").arg(cPrimerClient + i)},
                                     {"E", QStringLiteral("c%1@constructor-prueba.es").arg(cPrimerClient + i)},
                                     {"S", i < 2 ? QStringLiteral("S") : QStringLiteral("N")}}));
    ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
    // The working day inside the filing window of April 2018.
    const QDateTime dataAbans = Glob().DonaDataUsuari();
    Glob().PosaDataUsuari(QDateTime(QDate(2018, 4, 10), QTime(9, 0)));
    struct tTornaData {
        QDateTime Data;
        ~tTornaData() { Glob().PosaDataUsuari(Data); }
    } tornaData{dataAbans};
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    if (!Finestra().EnvioEnSerie())
        Clica(Finestra().Boto2LinD);
    ASSERT_TRUE(Finestra().EnvioEnSerie());
    // The second recipient kind: the letter of the returns due, one per company.
    pagina->EDestinataris()->setFocus();
    QTest::keyClick(pagina->EDestinataris(), Qt::Key_Down);
    ASSERT_EQ(pagina->IndexTipusDestinatari(), 1);
    ASSERT_EQ(pagina->Adjunts().Count(), 1) << "the kind's report waits as the first attachment";
    const QString nomPdf = pagina->Adjunts().GetAdjunt(0).FitxersAdjunts.value(0).NomOutlook;
    EscriuA(pagina->ECondicions(), QStringLiteral("E_NUMERO BETWEEN 9201 AND 9203"));
    if (pagina->EAsunto()->isEnabled() && pagina->EAsunto()->text().isEmpty())
        EscriuA(pagina->EAsunto(), QStringLiteral("Declaraciones a presentar"));
    ASSERT_TRUE(pagina->EditorMissatge().CarregaRTF("{\\rtf1\\ansi Le adjuntamos las declaraciones a presentar.\\par}"));
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Envio_CartasResumen"));
    PremFiDosCops();

    const QList<tM72FilaSpooler> files = Files();
    ASSERT_EQ(files.size(), 2) << "the company with nothing due is skipped";
    QStringList pdfs;
    for (int i = 0; i < files.size(); ++i) {
        tM72LlistaAdjunts adjunts;
        QByteArray rtf;
        DesempaquetaMissatge(files.at(i).S_MENSAJE, &adjunts, rtf);
        ASSERT_EQ(adjunts.Count(), 1);
        const tM72FitxerAdjunt fitxer = adjunts.GetAdjunt(0).FitxersAdjunts.value(0);
        EXPECT_EQ(fitxer.NomOutlook, nomPdf);
        QPdfDocument lector;
        ASSERT_EQ(lector.load(fitxer.NomDisc), QPdfDocument::Error::None) << fitxer.NomDisc.toStdString();
        QString text;
        for (int p = 0; p < lector.pageCount(); ++p)
            text += lector.getAllText(p).text();
        EXPECT_TRUE(text.contains(QStringLiteral("CLIENTE %1 SL").arg(cPrimerClient + i))) << text.toStdString();
        pdfs << text;
    }
    EXPECT_NE(pdfs.value(0), pdfs.value(1)) << "each company its own letter";
}

TEST_F(MailingBuilderProgramTest, AnRtfTextAttachedIsMergedPerCompanyUnderTheOfficesLetterhead)
{
    ASSERT_NO_FATAL_FAILURE(Clients(2));
    // The office's name, which the master text letterhead prints.
    const QVariant nomAbans = Glob().ThreadPrincipal->ValorINI(QStringLiteral("I_NOM_PRES"));
    Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_NOM_PRES='DESPACHO PÉREZ ASESORES'"));
    Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
    struct tTornaNom {
        QVariant Nom;
        DbConnection& Connexio;
        ~tTornaNom()
        {
            Connexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_NOM_PRES=:N"), DbParams({{"N", Nom}}));
            Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
        }
    } tornaNom{nomAbans, Connexio()};

    QTemporaryDir carpeta;
    const QString carta = carpeta.filePath(QStringLiteral("Carta.rtf"));
    // A text saved with an old letterhead, which the office's current one replaces.
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(
        carta, "{\\rtf1\\ansi{\\header MEMBRETE ANTIGUO\\par}Muy se\\'f1ores de " + CampFusio("0040E_NOMBRE") + ":\\par}"));
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(ComposaSerie(pagina, QStringLiteral("E_NUMERO BETWEEN 9201 AND 9202"),
                                         "Le adjuntamos la carta.\\par"));
    pagina->Adjunts().Add(QStringLiteral("Carta"), {tM72FitxerAdjunt{carta, false, QStringLiteral("Carta.rtf")}});
    PremFiDosCops();

    const QList<tM72FilaSpooler> files = Files();
    ASSERT_EQ(files.size(), 2);
    for (int i = 0; i < files.size(); ++i) {
        tM72LlistaAdjunts adjunts;
        QByteArray cos;
        DesempaquetaMissatge(files.at(i).S_MENSAJE, &adjunts, cos);
        ASSERT_EQ(adjunts.Count(), 1);
        QFile adjunt(adjunts.GetAdjunt(0).FitxersAdjunts.value(0).NomDisc);
        ASSERT_TRUE(adjunt.open(QIODevice::ReadOnly));
        rtf::RichText text;
        ASSERT_TRUE(rtf::ReadRich(adjunt.readAll(), text));
        EXPECT_EQ(text.Body->toPlainText().trimmed(), QStringLiteral("Muy señores de CLIENTE %1 SL:").arg(cPrimerClient + i));
        const rtf::HeaderFooter* capcalera = text.First(rtf::HeaderFooterKind::Header);
        ASSERT_NE(capcalera, nullptr);
        const QString membrete = capcalera->Text->toPlainText();
        EXPECT_TRUE(membrete.contains(QStringLiteral("DESPACHO PÉREZ ASESORES"))) << membrete.toStdString();
        EXPECT_FALSE(membrete.contains(QStringLiteral("MEMBRETE ANTIGUO"))) << membrete.toStdString();
    }
    // The file attached stays as the user chose it.
    QFile fitxer(carta);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fitxer.readAll().contains("MEMBRETE ANTIGUO"));
}

TEST_F(MailingBuilderProgramTest, APreviewOfFiftyShowsTheFirstMessageAndStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(Clients(50));
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(ComposaSerie(pagina, QStringLiteral("E_NUMERO BETWEEN 9201 AND 9250"),
                                         "Estimado cliente " + CampFusio("0040E_NOMBRE") + ":\\par"));
    QString descripcio;
    int planes = -1;
    RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
        CapturaFinestra(parPreview, QStringLiteral("Taxora7_Envio_VistaPrevia50"));
        if (tLLDocument* document = parPreview->Document()) {
            descripcio = document->Opcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString();
            planes = document->NumPlanaDocument();
        }
        parPreview->Cancelar->click();
    });
    Clica(Finestra().BotoINT);
    QCoreApplication::processEvents();
    ASSERT_TRUE(preview.Respost()) << "the accept button shows the preview";
    EXPECT_EQ(descripcio, TextDe(QStringLiteral("TXLANG01"), 988) + QStringLiteral(" 50"));
    EXPECT_EQ(planes, 1) << "one message, the first company's";
    EXPECT_EQ(FilesDeProva(), 0);
}

TEST_F(MailingBuilderProgramTest, SerialLettersArePrintedAtOnceAndNeverStored)
{
    ASSERT_NO_FATAL_FAILURE(Clients(3));
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    Clica(Finestra().Boto2LinA);
    ASSERT_EQ(Finestra().CorrespondenciaTipusEnviament(), teCarta);
    ASSERT_NO_FATAL_FAILURE(ComposaSerie(pagina, QStringLiteral("E_NUMERO BETWEEN 9201 AND 9203"),
                                         "Estimado cliente " + CampFusio("0040E_NOMBRE") + ":\\par"));
    // The machine has no printer: each letter's printer writes its pages to a PDF of its own.
    QTemporaryDir carpeta;
    QStringList pdfs;
    const tM72HooksLlista abans = HooksLlista();
    tM72HooksLlista hooks = abans;
    hooks.CreaImpressora = [&](const tM72ImpressoraUsuari& parImpressora) {
        std::unique_ptr<tLLImpressora> impressora = abans.CreaImpressora(parImpressora);
        if (auto* pdf = dynamic_cast<tM72Printer*>(impressora.get())) {
            pdfs << carpeta.filePath(QStringLiteral("carta%1.pdf").arg(pdfs.size() + 1));
            pdf->PosaFitxerPDF(pdfs.last());
        }
        return impressora;
    };
    PosaHooksLlista(hooks);
    PremFiDosCops();
    PosaHooksLlista(abans);

    EXPECT_EQ(FilesDeProva(), 0) << "letters never reach SPOOLER";
    ASSERT_EQ(pdfs.size(), 3);
    for (int i = 0; i < pdfs.size(); ++i) {
        QPdfDocument lector;
        ASSERT_TRUE(QTest::qWaitFor([&] { return lector.load(pdfs.at(i)) == QPdfDocument::Error::None; }, 10000))
            << pdfs.at(i).toStdString();
        ASSERT_GE(lector.pageCount(), 1);
        const QString text = lector.getAllText(0).text();
        EXPECT_TRUE(text.contains(QStringLiteral("CLIENTE %1 SL").arg(cPrimerClient + i))) << text.toStdString();
    }
    // The form stays as it was after printing letters.
    EXPECT_EQ(pagina->EAsunto()->text(), QStringLiteral("Modelo 303 del primer trimestre"));
}

TEST_F(MailingBuilderProgramTest, ASingleEMailAsSoonAsPossibleIsQueuedAtOnce)
{
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_FALSE(Finestra().EnvioEnSerie());
    EscriuA(pagina->EEmpresa(), QStringLiteral("CLIENTE 9299 SL"));
    EscriuA(pagina->EEmail(), QStringLiteral("solo@constructor-prueba.es"));
    EscriuA(pagina->EAsunto(), QStringLiteral("Aviso"));
    ASSERT_TRUE(pagina->EditorMissatge().CarregaRTF("{\\rtf1\\ansi Estimado cliente\\par}"));
    // A form addressed by hand with an e-mail goes by e-mail.
    if (Finestra().CorrespondenciaTipusEnviament() != teEMail)
        Clica(Finestra().Boto2LinA);
    ASSERT_EQ(Finestra().CorrespondenciaTipusEnviament(), teEMail);
    PremFiDosCops();
    // Nothing listens at the account's server: the sender hears of it from the window.
    Caixes avisos;

    QList<tM72FilaSpooler> files = Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.first().S_SERIE, QStringLiteral("N"));
    EXPECT_EQ(files.first().S_DTIPO, QStringLiteral("E"));
    EXPECT_EQ(files.first().S_DADDR, QStringLiteral("solo@constructor-prueba.es"));
    EXPECT_EQ(files.first().S_DEMPRESA, QStringLiteral("CLIENTE 9299 SL"));
    if (files.first().S_ESTADO == QLatin1String("A")) {
        EXPECT_TRUE(files.first().S_DIAHORA.isEmpty());
        EXPECT_TRUE(files.first().S_DIAHORAO.isEmpty());
    }
    // The pending-mail check runs within its shortest delay and hands it to the sending thread.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            files = Files();
            return files.size() == 1 && files.first().S_ESTADO != QLatin1String("A");
        },
        5000))
        << "still pending";
    // The thread's last writing of the row ends before the test removes it ("@" while sending).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            files = Files();
            return files.size() == 1 && files.first().S_ESTADO != QLatin1String("@");
        },
        30000))
        << "still being sent";
    EXPECT_EQ(files.first().S_ESTADO, QStringLiteral("O"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !avisos.Textos.isEmpty(); }, 10000)) << "the sender was told nothing";
    EXPECT_EQ(avisos.Textos, QStringList{TextDe(QStringLiteral("TXLANG01"), 63489)
                                             .arg(QStringLiteral("Aviso"), QStringLiteral("solo@constructor-prueba.es"))
                                         + u'\n' + files.first().S_MOTIVO});
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
