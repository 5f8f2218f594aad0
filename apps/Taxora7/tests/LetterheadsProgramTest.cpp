// The letterhead of letters and the footer of e-mails through Taxora7's own start-up (offscreen),
// on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: each
// item of "Membretes y Piés" opens the designer in its mode with the spooler's fields to merge,
// stores the office's own design into the company's initial data, and the letter printed and the
// e-mail queued afterwards carry it.

#include "CorrespondenceSteps.h"

#include "DbConnection.h"
#include "DesignerModes.h"
#include "Llistats.Generador.Principal.h"
#include "M72.BD.h"
#include "M72.Defs.Impressores.h"
#include "M72.GLOB.h"
#include "MessagePackage.h"
#include "ReportRunHooks.h"
#include "RichTextEditor.h"
#include "Rtf.h"
#include "Spooler.h"
#include "TypedEdit.h"
#include "M72.Controls.EditAdjunts.h"

#include <QAction>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

// Menu command number that Dissenya hands to AccioMenu and also puts in the name of the captured
// image.
constexpr int cMembreteCarta = 1037;
constexpr int cPieEMail = 1038;
// The letter test narrows its mailing to this client with "E_NUMERO = 9311", so exactly one letter
// is due.
constexpr int cClient = 9311;
// FilesSpooler finds this suite's rows by this domain. Buida's DELETE spells the same domain out
// in its LIKE pattern, so the two must change together.
const QString cDomini = QStringLiteral("membrete-prueba.es");

// What the designer showed while the letterhead was edited.
struct tVistGenerador {
    // Stays false when no designer opened; the tests assert it before trusting the other fields,
    // whose -1 means "never read".
    bool Obert = false;
    int Mode = -1;
    // The caption base of the SPOOLER table as read with the designer open: 5539 there, 5639 again
    // once it has closed.
    int TitolSpooler = -1;
    bool AmbReferencia = false;
};

class LetterheadsProgramTest : public PassesCorrespondencia {
protected:
    void SetUp() override
    {
        PassesCorrespondencia::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the cleaning would go on after a failed start-up.
        if (HasFatalFailure())
            return;
        Buida();
        ASSERT_NO_FATAL_FAILURE(CompteSortidaSenseServidor());
    }
    void TearDown() override
    {
        // Runs ahead of the base's TearDown because Buida still needs the connections and the main
        // thread's context.
        Buida();
        PassesCorrespondencia::TearDown();
    }

    // Called before and after each test, so rows left by an interrupted run can't upset the counts
    // of spooler rows.
    void Buida()
    {
        Correu().ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_DADDR LIKE '%membrete-prueba.es%'"));
        // Both designs go back to NULL, so a non-empty value found later can only come from the
        // designer run of that test.
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_MEMBRCAR=NULL, I_PIEEMAIL=NULL"));
        // The UPDATE goes straight to the database; the main thread's INI values are refreshed
        // after it so that ValorINI doesn't answer with an earlier design.
        Glob().ThreadPrincipal->RefrescaValorsTaulaINI();
        TreuClientsProva(cClient, cClient + 1);
    }

    // Looks the table up on each call and returns a pointer into the context's own Taules, which
    // the caller doesn't own; null when the table isn't found.
    static tM72DefTaula* Spooler()
    {
        tM72DadesDeThread* context = Glob().ThreadPrincipal.get();
        const int index = context->QuinaTaulaEs(QStringLiteral("SPOOLER"));
        return index < 0 ? nullptr : &context->Taules[index];
    }

    // The item from the menu; in its designer parText is typed at the end of the text, then OK.
    tVistGenerador Dissenya(int parComanda, const QString& parText)
    {
        tVistGenerador vist;
        QAction* accio = principal->AccioMenu(parComanda);
        EXPECT_NE(accio, nullptr);
        // ASSERT macros can't be used in a function that returns a value, hence the explicit
        // return with Obert still false.
        if (!accio)
            return vist;
        EXPECT_TRUE(accio->isVisible() && accio->isEnabled()) << parComanda;
        // Set up before the trigger, because the designer is modal: this handler is what reads it,
        // types in it and closes it. It fills vist by reference.
        RespostaModal<tLLGeneradorF> generador([&](tLLGeneradorF* parGenerador) {
            vist.Obert = true;
            vist.Mode = parGenerador->EditantMembrete();
            // Has to be read in here, since the spooler's definition differs only while the
            // designer is open.
            if (tM72DefTaula* spooler = Spooler()) {
                vist.TitolSpooler = spooler->TitolFitxeriCamps;
                vist.AmbReferencia = spooler->DefCamps->IndexOf(QStringLiteral("S_REFERENCIA")) >= 0;
            }
            CapturaFinestra(parGenerador, QStringLiteral("Taxora7_Membrete_%1").arg(parComanda));
            tM72EditorRTF* editor = parGenerador->EditorRTF;
            if (!editor) {
                ADD_FAILURE() << "the designer shows no text";
                // Closes the designer even on failure; otherwise the modal window would stay open
                // and hold up the test.
                parGenerador->BotoINT->click();
                return;
            }
            QTextCursor fi = editor->textCursor();
            fi.movePosition(QTextCursor::End);
            // A line of its own, not the end of the master's last merge field.
            fi.insertBlock(QTextBlockFormat(), QTextCharFormat());
            fi.insertText(parText, QTextCharFormat());
            // textCursor() gives a copy: the insertions already changed the document, and this
            // moves the editor's own cursor to match.
            editor->setTextCursor(fi);
            parGenerador->BotoINT->click();
        });
        accio->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(generador.Respost()) << parComanda << " opened no designer";
        return vist;
    }

    // Dereferences the instance unchecked, so ObreEnvios must have succeeded first.
    static TM72Correspondencia& Finestra() { return *TM72Correspondencia::Instancia(); }

    // The form's letterhead button on, as an office that prints its letterhead has it.
    static void AmbMembrete()
    {
        // The button toggles, so it is clicked only when the letterhead is off.
        if (!Finestra().MembreteActivat)
            Finestra().BotoMembrete->click();
        ASSERT_TRUE(Finestra().MembreteActivat);
    }

    void PremFiDosCops()
    {
        // Lives through both clicks to collect the text of message boxes; a single one fails the
        // test.
        Caixes caixes;
        Clica(Finestra().BotoFIN);
        Clica(Finestra().BotoFIN);
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
};

TEST_F(LetterheadsProgramTest, TheLetterheadOfLettersIsStoredAndTheNextLetterCarriesIt)
{
    const QString propi = QStringLiteral("DESPACHO CARTAS PROPIAS");
    const tVistGenerador vist = Dissenya(cMembreteCarta, propi);
    ASSERT_TRUE(vist.Obert);
    EXPECT_EQ(vist.Mode, tLLem_MembreteCartes);
    EXPECT_EQ(vist.TitolSpooler, 5539) << "the spooler's fields are offered while it is edited";
    EXPECT_TRUE(vist.AmbReferencia);
    ASSERT_NE(Spooler(), nullptr);
    EXPECT_EQ(Spooler()->TitolFitxeriCamps, 5639) << "the spooler's own definition is back";
    EXPECT_LT(Spooler()->DefCamps->IndexOf(QStringLiteral("S_REFERENCIA")), 0);
    const QString desat = Glob().ThreadPrincipal->ValorINI(QStringLiteral("I_MEMBRCAR")).toString();
    ASSERT_FALSE(desat.trimmed().isEmpty()) << "nothing stored";

    PassesCorrespondencia::Clients({{cClient, QStringLiteral("CLIENTE CARTA SL"),
                                     QStringLiteral("carta@membrete-prueba.es"), QStringLiteral("Calle Mayor 9")}});
    ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(AmbMembrete());
    if (!Finestra().EnvioEnSerie())
        Clica(Finestra().Boto2LinD);
    Clica(Finestra().Boto2LinA);
    ASSERT_EQ(Finestra().CorrespondenciaTipusEnviament(), teCarta);
    EscriuA(pagina->ECondicions(), QStringLiteral("E_NUMERO = %1").arg(cClient));
    EscriuA(pagina->EAsunto(), QStringLiteral("Carta con membrete"));
    // The merge field must come out as the client's name, which is looked for in the PDF below.
    ASSERT_TRUE(pagina->EditorMissatge().CarregaRTF("{\\rtf1\\ansi Estimado cliente " + CampFusio("0040E_NOMBRE")
                                                    + ":\\par}"));
    QTemporaryDir carpeta;
    QStringList pdfs;
    const tM72HooksLlista abans = HooksLlista();
    tM72HooksLlista hooks = abans;
    hooks.CreaImpressora = [&](const tM72ImpressoraUsuari& parImpressora) {
        // Calls the saved hook, not the installed one, which would call itself without end.
        std::unique_ptr<tLLImpressora> impressora = abans.CreaImpressora(parImpressora);
        // Other kinds of printer pass through unchanged. The first tM72Printer gets carta1.pdf,
        // from a list size of 0 plus 1.
        if (auto* pdf = dynamic_cast<tM72Printer*>(impressora.get())) {
            pdfs << carpeta.filePath(QStringLiteral("carta%1.pdf").arg(pdfs.size() + 1));
            pdf->PosaFitxerPDF(pdfs.last());
        }
        return impressora;
    };
    PosaHooksLlista(hooks);
    PremFiDosCops();
    // Restored at once: the lambda holds references to this test's locals and must not outlive
    // them.
    PosaHooksLlista(abans);

    ASSERT_EQ(pdfs.size(), 1);
    QPdfDocument lector;
    // Loading is retried for up to 10 seconds, in case the PDF isn't complete yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lector.load(pdfs.first()) == QPdfDocument::Error::None; }, 10000));
    QString text;
    for (int p = 0; p < lector.pageCount(); ++p)
        text += lector.getAllText(p).text();
    EXPECT_TRUE(text.contains(propi)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CLIENTE CARTA SL"))) << text.toStdString();
}

TEST_F(LetterheadsProgramTest, TheFooterOfEMailsIsStoredAndTheNextEMailCarriesIt)
{
    const QString propi = QStringLiteral("PIE PROPIO DEL DESPACHO");
    const tVistGenerador vist = Dissenya(cPieEMail, propi);
    ASSERT_TRUE(vist.Obert);
    EXPECT_EQ(vist.Mode, tLLem_PeuEmail);
    EXPECT_EQ(vist.TitolSpooler, 5539);
    EXPECT_EQ(Spooler()->TitolFitxeriCamps, 5639);
    ASSERT_FALSE(Glob().ThreadPrincipal->ValorINI(QStringLiteral("I_PIEEMAIL")).toString().trimmed().isEmpty());

    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(AmbMembrete());
    if (Finestra().EnvioEnSerie())
        Clica(Finestra().Boto2LinD);
    EscriuA(pagina->EEmpresa(), QStringLiteral("CLIENTE CORREO SL"));
    // The address carries cDomini, which is how the queued row is found and later deleted.
    EscriuA(pagina->EEmail(), QStringLiteral("pie@membrete-prueba.es"));
    EscriuA(pagina->EAsunto(), QStringLiteral("Aviso"));
    ASSERT_TRUE(pagina->EditorMissatge().CarregaRTF("{\\rtf1\\ansi Estimado cliente\\par}"));
    if (Finestra().CorrespondenciaTipusEnviament() != teEMail)
        Clica(Finestra().Boto2LinA);
    ASSERT_EQ(Finestra().CorrespondenciaTipusEnviament(), teEMail);
    PremFiDosCops();

    const QList<tM72FilaSpooler> files = FilesSpooler(cDomini);
    ASSERT_EQ(files.size(), 1);
    QByteArray cos;
    DesempaquetaMissatge(files.first().S_MENSAJE, nullptr, cos);
    rtf::RichText text;
    ASSERT_TRUE(rtf::ReadRich(cos, text));
    EXPECT_TRUE(text.Body->toPlainText().contains(QStringLiteral("Estimado cliente")));
    // The footer is kept apart from Body in the parsed RTF, so the office's text is looked for
    // here.
    const rtf::HeaderFooter* peu = text.First(rtf::HeaderFooterKind::Footer);
    ASSERT_NE(peu, nullptr) << "the e-mail has no footer";
    const QString pla = peu->Text->toPlainText();
    EXPECT_TRUE(pla.contains(propi)) << pla.toStdString();
    // The sending thread's last writing of the row ends before the row is removed.
    QList<tM72FilaSpooler> ara;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            ara = FilesSpooler(cDomini);
            // The size test comes first so that first() is never called on an empty list; the wait
            // ends when the state is no longer "@".
            return ara.size() == 1 && ara.first().S_ESTADO != QLatin1String("@");
        },
        30000));
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
