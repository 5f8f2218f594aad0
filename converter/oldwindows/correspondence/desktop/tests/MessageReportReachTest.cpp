// The message report as an adviser reaches it: the old program started and logged in,
// "Correspondencia" (10232) of its main window, the "Estado" page; Enter on an entry shows its
// message in the report viewer and End prints it, through "M61MAILI" of the report library.

#include "CorrespondenceWindowSteps.h"
#include "MessageReportSteps.h"

namespace {

class MessageReportReach : public CorrespondenceWindowSteps, protected InformesMissatgeProva, protected ImpressoresPdfProva {
protected:
    void SetUp() override
    {
        CorrespondenceWindowSteps::SetUp();
        InstallaImpressoresPdf();
    }
    void TearDown() override
    {
        OblidaMidesPaginaMissatge();
        TreuImpressoresPdf();
        CorrespondenceWindowSteps::TearDown();
    }
    // User A's "Estado" page, the report library holding the message reports.
    TM61MAILEF* ObreEstat()
    {
        TM61MainF* principal = EntraUsuari(QStringLiteral("A"));
        EscriuSpool(QStringLiteral("-"));
        EscriuLlibreria();
        EXPECT_TRUE(ObreTaulaSpool(QStringLiteral("C:\\VELTR\\"), false, false));
        return ObrePaginaEstat(principal);
    }
};

TEST_F(MessageReportReach, EnterShowsTheEntrysMessageAndEndPrintsIt)
{
    TM61MAILEF* finestra = ObreEstat();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(VesAFila(finestra, QStringLiteral("Enviado leído")));

    QString titol;
    bool ambBotoEnviar = true;
    ResponModal("TFPreview", [&](QWidget* parModal) {
        auto* preview = static_cast<TFPreview*>(parModal);
        titol = preview->windowTitle();
        ambBotoEnviar = preview->ImprimirEsAcceptar;
        CapturaFinestra(preview, QStringLiteral("MessageReport_spool_entry"));
        preview->close();
    });
    Tecla(finestra, Qt::Key_Return);
    EXPECT_FALSE(titol.isEmpty()) << "Enter showed no message";
    // Viewing an entry offers no send button.
    EXPECT_FALSE(ambBotoEnviar);

    Tecla(finestra, Qt::Key_End);
    const QStringList paginas = PaginesImpreses();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Para: juan@example.com CLIENTE UNO SL"))) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Asunto: Enviado leído")));
    // A sent entry says when on its first page.
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Enviado el 07/05/26 a las 15:30"))) << paginas[0].toStdString();
    // The entry's RTF body, laid out on its page.
    EXPECT_GE(paginas[0].count(QStringLiteral("Enviado leído")), 2);
}

}  // namespace
