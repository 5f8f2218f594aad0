// The options window of a fixed report over TXEMP on each engine: F4 exports through the
// export dialog (answered from a zero timer inside the window's own exec) and FIN prints
// through the print queue to a PDF printer; both files read back with QtPdf.

#include "CapturaFinestres.h"
#include "DocumentStorage.h"
#include "EmpresaTXFixture.h"
#include "FakePrinterService.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.Defs.CuaImpressio.h"
#include "M72.Finestres.Llista.h"
#include "ReportRender.h"
#include "ReportTestDocuments.h"
#include "TextItems.h"

#include <QApplication>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A fixed report whose document is the companies' list.
class tLlistatEmpresesProva : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tLlistatEmpresesProva>(); }
    // The title is plain text; the second object carries the document's name, which has to match
    // the one the DonaLlistatMaster hook answers to below.
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread*) override
    {
        tM72DialegDefObjecteFormulari titol;
        titol.Tipus = tM72DialegDefTipusObjecteTitol;
        titol.TexteLabelSenseTag = QStringLiteral("Listado de empresas");
        tM72DialegDefObjecteFormulari document;
        document.Tipus = tM72DialegDefTipusObjecteCalculNomLlistat;
        document.CalculNomInforme = QStringLiteral("LISEMPRESAS01");
        return {titol, document};
    }
};


// A file that does not load gives an empty text and leaves parPlanes as the caller set it. Only
// the first page's text is returned.
QString TextPdf(const QString& parFitxer, int& parPlanes)
{
    QPdfDocument pdf;
    if (pdf.load(parFitxer) != QPdfDocument::Error::None)
        return {};
    parPlanes = pdf.pageCount();
    // A4 is 210 mm wide: 210 / 25.4 * 72 = 595.28 points, checked to within one point.
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 595.3, 1);
    return pdf.getAllText(0).text();
}

class ReportOptionsWindowTest : public EmpresaTXTest {};

TEST_P(ReportOptionsWindowTest, F4ExportsAndFinPrintsThroughTheQueue)
{
    RegistraExportacionsRender();
    // The rows are added only when neither number exists, so a database that already holds them
    // gets no duplicates.
    if (Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO BETWEEN 4401 AND 4402")) == 0) {
        CreaEmpresa(4401, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Fusteria O'Neil SL")}}));
        CreaEmpresa(4402, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Assessors Ana SA")}}));
    }
    QTemporaryDir carpeta;
    const QString exportat = carpeta.filePath(QStringLiteral("exportat.pdf"));
    const QString imprès = carpeta.filePath(QStringLiteral("impres.pdf"));
    tLLDialegsExportacio dialegs;
    int dialegsMostrats = 0;
    // Stands in for the export dialog: it accepts at once with the test's path and counts its
    // calls. It refers to locals of this test, so the dialogs are reset before the test ends.
    dialegs.TriaFitxer = [&](const QString&, const QString&, const QStringList&, bool) {
        ++dialegsMostrats;
        tLLRespostaDialegExportacio resposta;
        resposta.Acceptat = true;
        resposta.NomFitxer = exportat;
        return resposta;
    };
    dialegs.ConfirmaSubstituir = [](const QString&) { return true; };
    PosaDialegsExportacio(dialegs);
    const tM72HooksLlista abans = HooksLlista();
    {
        tM72CuaImpressio cua(nullptr, {});
        cua.Hooks.CopiaImpressora = CopiaImpressoraFalsa;
        // Starts from an empty set, unlike the installer, so that only the queue and the master
        // document are connected here.
        tM72HooksLlista hooks;
        hooks.Cua = [&cua] { return &cua; };
        // Any other name gets an empty document. The condition keeps the report to the two
        // companies, which fit on the single page expected below.
        hooks.DonaLlistatMaster = [](const QString& parNom) {
            return parNom == QLatin1String("LISEMPRESAS01") ? DocumentEmpreses(QStringLiteral("E_NUMERO BETWEEN 4401 AND 4402")) : QByteArray();
        };
        PosaHooksLlista(hooks);
        QString error;
        // Queued before the window opens, because the call that opens it blocks in its own event
        // loop; the timer fires there and finds the window as the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* finestra = qobject_cast<TM72LISRF*>(QApplication::activeModalWidget());
            if (!finestra) {
                error = QStringLiteral("no options window");
                return;
            }
            CapturaFinestra(finestra, QStringLiteral("opciones_listado"));
            // The output file has to be set before FIN is clicked, as the print takes its printer
            // from this panel.
            finestra->InfoImpre->Impressora().PosaFitxerPDF(imprès);
            // A wrong state is only recorded. The clicks go on regardless, so that ESC still
            // closes the window and the blocked call can return.
            if (!finestra->BotoF4->isEnabled() || finestra->BotoFIN->TipusImatge() != tBoto_FIN_Impres)
                error = QStringLiteral("F4 or FIN not ready");
            finestra->BotoF4->click();
            finestra->BotoFIN->click();
            finestra->BotoESC->click();
        });
        ObreDefinicioLlista(tLlistatEmpresesProva(), 0, 0);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // Printing goes on through events after the window has closed. The queue is a local that
        // the hook points to, so it is emptied before the block destroys it; each wait lasts at
        // most 100 ms.
        while (cua.Count() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    PosaHooksLlista(abans);
    PosaDialegsExportacio({});
    // One dialog for two outputs: F4 asks for a file name, FIN does not.
    EXPECT_EQ(dialegsMostrats, 1);
    for (const QString& fitxer : {exportat, imprès}) {
        // Reset for each file, so that one that cannot be read fails with 0 pages instead of
        // passing on the previous file's count.
        int planes = 0;
        const QString text = TextPdf(fitxer, planes);
        EXPECT_EQ(planes, 1) << fitxer.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Fusteria O'Neil SL"))) << fitxer.toStdString() << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Assessors Ana SA")));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportOptionsWindowTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
