// A fixed report over TXEMP run to the printer: the run hands it to the print queue, whose
// worker prints it on a copy of the run's printer; the PDF printer's file is read back.

#include "DocumentStorage.h"
#include "EmpresaTXFixture.h"
#include "FakePrinterService.h"
#include "M72.Defs.CuaImpressio.h"
#include "M72.Defs.Impressores.h"
#include "M72.FinestresDef.Llista.h"
#include "ReportRender.h"
#include "ReportTestDocuments.h"
#include "TextItems.h"

#include <QCoreApplication>
#include <QPdfDocument>
#include <QTemporaryDir>

namespace {


// Prints a small company report through the print queue and checks the PDF that comes out. The
// test makes sure the company rows exist, then replaces the global report hooks with ones that
// supply a local queue and the report document. The run leaves its job in that queue, and the
// event loop is pumped until the queue is empty. Only then are the earlier hooks put back and the
// file's page and text read.
class ReportQueuePrintTest : public EmpresaTXTest {};

TEST_P(ReportQueuePrintTest, APrintedReportGoesThroughTheQueueAndTheRunKeepsNothing)
{
    RegistraExportacionsRender();
    if (Compta(QStringLiteral("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO >= 4201")) == 0) {
        CreaEmpresa(4201, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Fusteria O'Neil SL")}}));
        CreaEmpresa(4202, DbParams({{QStringLiteral("E_NOMBRE"), QStringLiteral("Assessors Ana SA")}}));
    }
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("cola.pdf"));
    tM72Printer impressora(std::make_shared<ServeiFals>());
    impressora.PosaFitxerPDF(pdf);
    const tM72HooksLlista abans = HooksLlista();
    {
        tM72CuaImpressio cua(nullptr, {});
        cua.Hooks.CopiaImpressora = CopiaImpressoraFalsa;
        tM72HooksLlista hooks;
        // The hook holds a reference to the local queue, so it must not be called once this block
        // has ended; the saved hooks go back right after it.
        hooks.Cua = [&cua] { return &cua; };
        hooks.DonaLlistatMaster = [](const QString& parNom) {
            return parNom == QLatin1String("LISEMPRESAS01") ? DocumentEmpreses(QStringLiteral("E_NUMERO >= 4201"), QStringLiteral("Listado de empresas"))
                                                           : QByteArray();
        };
        PosaHooksLlista(hooks);
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("LISEMPRESAS01"));
        opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), QStringLiteral("Listado de empresas"));
        opcions.fPosaValorOpcio(QStringLiteral("{copiasmanual}"), 0);
        tM72DestiLlista desti = tM72DestiLlistaImpressora;
        tM72LISRDef().ExecutaDocument(desti, opcions, &impressora);
        EXPECT_TRUE(opcions.ExisteixOpcio(QStringLiteral("{copiasmanual}")));
        // The file is complete only after its job has left the queue, and the queue must outlive
        // its jobs, so this wait stays inside the block.
        while (cua.Count() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    PosaHooksLlista(abans);
    QPdfDocument lector;
    ASSERT_EQ(lector.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(lector.pageCount(), 1);
    // A4 is 210 mm wide: 210 / 25.4 * 72 gives about 595.3 points, with one point allowed for
    // rounding.
    EXPECT_NEAR(lector.pagePointSize(0).width(), 595.3, 1);
    const QString text = lector.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Listado de empresas"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fusteria O'Neil SL")));
    EXPECT_TRUE(text.contains(QStringLiteral("Assessors Ana SA")));
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportQueuePrintTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
