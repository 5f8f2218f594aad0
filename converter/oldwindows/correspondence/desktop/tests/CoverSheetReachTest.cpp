// A letter as an adviser sends it: the old program started and logged in, "Correspondencia"
// (10232), the mail window on letter; FIN prints the letter's cover sheet "M61CARCS" with its body
// and then the letters through "M61MAILC" on the printer.

#include "MailWindowSteps.h"
#include "../../../shell/desktop/tests/OldProgramSteps.h"

#include "MessageReportSteps.h"

#include "M61MAILE.h"
#include "M61MAILT.h"
#include "RichTextControl.h"

namespace {

// Sends a letter through the old program's own windows and reads back the text of what was
// printed. ObreCorreu logs in, writes the report library and opens the mail window; the test then
// switches it to letter, types the fields and presses FIN. The PDF printers installed in SetUp
// collect the pages that PaginesImpreses returns, so they must be in place before FIN and are
// removed only after the window is closed.
class CoverSheetReach : public OldProgramLogin, protected InformesMissatgeProva, protected ImpressoresPdfProva {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        Empresa();
        InstallaImpressoresPdf();
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        if (M61MAILEF)
            M61MAILEF->close();
        QCoreApplication::processEvents();
        EsborraTemporalsCua();
        OblidaMidesPaginaMissatge();
        TreuImpressoresPdf();
        OldProgramLogin::TearDown();
    }

    // User A logged in, the report library, the correspondence window from its menu item and its
    // mail window.
    TM61MAILTF* ObreCorreu()
    {
        Usuari(QStringLiteral("A"), QStringLiteral("ANA"), QStringLiteral("CLAU"),
               {{QStringLiteral("U_E_MAIL"), QStringLiteral("asesoria@taxora.es")},
                {QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
        TM61MainF* principal = Entra(QStringLiteral("A"));
        if (!principal)
            return nullptr;
        EscriuLlibreria();
        // The message report is laid out over a spool in the root folder, so that table is opened
        // before the mail window can print.
        EXPECT_TRUE(ObreTaulaSpool(QStringLiteral("C:\\VELTR\\"), false, false));
        return ObreCorreuEnviament(principal);
    }
    static void Escriu(QWidget* parCamp, const QString& parText)
    {
        // The field gets the focus and its events run before the keys are sent, so the text
        // arrives as typed input and not as a value set from code.
        parCamp->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(parCamp, parText);
    }
};

TEST_F(CoverSheetReach, FinPrintsTheLetterThroughItsCoverSheet)
{
    TM61MAILTF* finestra = ObreCorreu();
    ASSERT_NE(finestra, nullptr);
    finestra->CorreuFaxClick();
    ASSERT_EQ(finestra->Medi, kMitjaCarta);
    Escriu(finestra->RTFEdit, QStringLiteral("Muy senores nuestros: les remitimos el modelo."));
    Escriu(finestra->Asunto, QStringLiteral("Modelo 303"));
    Escriu(finestra->Empresa, QStringLiteral("Ferreteria Sol SL"));
    Escriu(finestra->Domicilio, QStringLiteral("C/ Mayor 1"));
    Escriu(finestra->Localidad, QStringLiteral("Lleida"));
    QStringList missatges;
    // A FIN click may end in a message instead of a printout, so it is tried up to three times,
    // stopping once a page exists. The texts gathered explain a failure.
    for (int intent = 0; intent < 3 && PaginesImpreses().isEmpty(); ++intent) {
        // Answering only this class name is what makes the static_cast below valid.
        ResponModal("TM61FDLG", [&missatges](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            missatges << dialeg->Texto->toPlainText();
            dialeg->Ok->click();
        });
        finestra->BotoFIN->click();
        QCoreApplication::processEvents();
        OblidaRespostesModals();
    }
    const QStringList paginas = PaginesImpreses();
    // This has to be an ASSERT, as the lines below index the first page.
    ASSERT_EQ(paginas.size(), 1) << missatges.join(u'\n').toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Carta para"))) << paginas[0].toStdString();
    // Company, street and town were typed into three fields and must follow one another in the
    // page's text.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Ferreteria Sol SL C/ Mayor 1 Lleida")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Muy senores nuestros: les remitimos el modelo.")));
}

}  // namespace
