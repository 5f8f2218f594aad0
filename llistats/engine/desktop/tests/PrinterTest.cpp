// The printer object over a stand-in printer service: finding printers by inexact names,
// bins, colour and papers for a size; and a two-page report printed through the queue to a
// PDF file read back with QtPdf.

#include "M72.Defs.CuaImpressio.h"
#include "M72.Defs.Impressores.h"
#include "DbConnection.h"
#include "FirebirdFixture.h"
#include "M72.BD.h"
#include "TextItems.h"
#include "FakePrinterService.h"

#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>

namespace {

// Runs tM72Printer on a fake printer service, so that names, bins, papers and forms are known
// beforehand, and then prints to real PDF files. The settings tests read results back from the
// device mode and from the fake's counters. The document tests call ComencaDocument and then end
// with AcabaDocument or AbandonaDocument, which decides whether the file stays. The last test adds
// a Firebird database: a report is handed to the print queue, events are processed until the queue
// is empty, and the PDF is opened to find the expected text on its two pages.
TEST(PrinterTest, PrintersAreFoundByPrefixEitherWayOrByTenEqualLeadingCharacters)
{
    auto service = std::make_shared<ServeiFals>();
    tM72Printer printer(service);
    // Each name is paired with its index in the fake's list, or -1 for no match. "HP LaserJXX" has
    // only "HP LaserJ" in common with the HP printer, nine characters, one short of a match.
    const std::pair<const char*, int> cases[] = {
        {"Oficina laser", 0},
        {"Etiquetas", 2},                   // the printer's name has a port suffix
        {"Oficina laser:LPT1", 0},          // the name asked has one
        {"HP LaserJet 4100 PCL", 1},        // 10 equal leading characters
        {"HP LaserJXX", -1},                // 9
        {"", -1},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(printer.BuscaPrinterIndexImpressora(QString::fromLatin1(name)), index) << name;
    // A name that matches nothing throws no error and does not leave the printer without a name.
    printer.ActivaImpressora(QStringLiteral("Nowhere"));
    EXPECT_EQ(printer.NomImpressora(), QStringLiteral("Oficina laser"));  // the default
}

TEST(PrinterTest, BinsOutsideTheListGiveSourceZeroAndColourStaysOffOnAMonoPrinter)
{
    auto service = std::make_shared<ServeiFals>();
    tM72Printer printer(service);
    printer.SelectPaperBin(2);
    EXPECT_EQ(printer.ModeDispositiu()->dmDefaultSource, 4);
    EXPECT_EQ(printer.GetPaperBinNumeroPosicio(), 2);
    // The fake has two bins and positions start at 1, so 3 is just past the end, and 0 and -1 lie
    // before the start.
    for (int position : {0, 3, -1}) {
        printer.SelectPaperBin(position);
        EXPECT_EQ(printer.ModeDispositiu()->dmDefaultSource, 0) << position;
        // The field bit stays set, so the 0 is a value the device mode states and not a field it
        // leaves out.
        EXPECT_TRUE(printer.ModeDispositiu()->dmFields & DM_DEFAULTSOURCE);
    }
    const tM72ModeDispositiu before = *printer.ModeDispositiu();
    printer.ActivaColor(true);
    EXPECT_FALSE(printer.EstaColorActivat());
    EXPECT_EQ(printer.ModeDispositiu()->dmColor, before.dmColor);
    // Nobody asks for colour again after the request refused above; changing to the colour printer
    // is enough to find it on.
    printer.ActivaImpressora(QStringLiteral("Color planta 2"));
    EXPECT_TRUE(printer.EstaColorActivat());
    printer.ActivaColor(false);
    EXPECT_FALSE(printer.EstaColorActivat());
    // In the Windows device mode 1 stands for monochrome.
    EXPECT_EQ(printer.ModeDispositiu()->dmColor, 1);
}

TEST(PrinterTest, ASizeWithoutAPaperAddsOneNamedFormOnce)
{
    auto service = std::make_shared<ServeiFals>();
    tM72Printer printer(service);
    // Sizes are in tenths of a millimetre. 1200 and 2100 match none of the three common papers, so
    // a form is added; its name gives the second figure first, 210 x 120 mm.
    printer.BuscaPaperFormat(cPaperDefUsuari, 1200, 2100, false);
    ASSERT_EQ(service->FormularisAfegits, 1);
    EXPECT_EQ(service->Formularis.value("Oficina laser").value(0).Nom, QStringLiteral("Veltr 210 x 120 mm"));
    // The fake numbers its forms 300 plus the count added so far, so the first one is 301.
    EXPECT_EQ(printer.GetPaperID(), 301);
    EXPECT_EQ(printer.GetPaperFormatTxt(printer.GetPaperID()), QStringLiteral("Veltr 210 x 120 mm"));
    // The fake now lists the new form among the printer's papers, so the same size is found there.
    // Otherwise every print of this size would add one more form.
    printer.BuscaPaperFormat(cPaperDefUsuari, 1200, 2100, false);
    EXPECT_EQ(service->FormularisAfegits, 1);
    EXPECT_EQ(printer.GetPaperID(), 301);
    // A4 asked in landscape matches no rotated A4 exactly: the nearest, turned.
    printer.BuscaPaperFormat(cPaperDefUsuari, 2970, 2100, true);
    EXPECT_EQ(printer.ModeDispositiu()->dmOrientation, 2);
    // Continuous paper is named by its height in inches: 2794 / 254 = 11 and 1016 / 254 = 4, the
    // single digit padded with a space. The width does not appear in the name.
    EXPECT_EQ(NomFormulariPaper(0, 2794, 2159), QString::fromUtf8("Contínuo 11\""));
    EXPECT_EQ(NomFormulariPaper(0, 1016, 2100), QString::fromUtf8("Contínuo  4\""));
}

TEST(PrinterTest, CopyingSettingsTakesThePrinterAndItsDeviceMode)
{
    auto service = std::make_shared<ServeiFals>();
    tM72Printer origin(service);
    origin.ActivaImpressora(QStringLiteral("Color planta 2"));
    origin.SelectPaperBin(2);
    origin.PosaApaisada(true);
    tM72Printer copy(service);
    // CopiaImpressoraFalsa builds the queue's printer with this same call, so a setting lost here
    // would be missing from queued jobs too.
    copy.CopiaCaracteristiques(origin);
    EXPECT_EQ(copy.NomImpressora(), QStringLiteral("Color planta 2"));
    EXPECT_EQ(copy.GetPaperBinNumeroPosicio(), 2);
    EXPECT_TRUE(copy.Apaisada());
}

TEST(PrinterTest, APrinterThatCannotStartTheDocumentSaysWhy)
{
    QTemporaryDir folder;
    struct Cas {
        QString Fitxer;  // print to this file; the fake service's default printer otherwise
        QString Motiu;
    };
    // The first case passes the fake service, which does list "Oficina laser", and fails on the
    // real system. The second fails because the folder no/existe was never created.
    const Cas cases[] = {
        // A printer the system does not know (no CUPS queue of that name).
        {QString(), QStringLiteral("la impresora Oficina laser no está disponible en este equipo")},
        {folder.filePath(QStringLiteral("no/existe/cola.pdf")),
         QStringLiteral("no se puede crear el fichero ") + folder.filePath(QStringLiteral("no/existe/cola.pdf"))},
    };
    for (const Cas& c : cases) {
        tM72Printer printer(std::make_shared<ServeiFals>());
        printer.PosaFitxerPDF(c.Fitxer);
        try {
            printer.ComencaDocument(QStringLiteral("Taxora7 - Modelo 303"));
            // Reached only if no exception came; without it a document that did start would go
            // unnoticed here.
            ADD_FAILURE() << "started: " << c.Motiu.toStdString();
        } catch (const ELLError& error) {
            EXPECT_EQ(error.Missatge(), QStringLiteral("No se ha podido empezar a imprimir: ") + c.Motiu + u'.');
        }
        // A failed start leaves nothing half open: the printer is not printing and offers no
        // canvas to draw on.
        EXPECT_FALSE(printer.Imprimint());
        EXPECT_EQ(printer.Canvas(), nullptr);
    }
}

TEST(PrinterTest, AnAbandonedPrintToAFileLeavesNoFile)
{
    QTemporaryDir folder;
    const QString fitxer = folder.filePath(QStringLiteral("abandonat.pdf"));
    tM72Printer printer(std::make_shared<ServeiFals>());
    printer.PosaFitxerPDF(fitxer);
    printer.ComencaDocument(QStringLiteral("Taxora7 - Modelo 303"));
    // Makes sure a document was really under way; if not, the missing file checked below would
    // prove nothing.
    ASSERT_TRUE(printer.Imprimint());
    printer.NovaPlana();
    printer.AbandonaDocument();
    EXPECT_FALSE(printer.Imprimint());
    EXPECT_FALSE(QFile::exists(fitxer));

    // A document ended as usual stays.
    printer.ComencaDocument(QStringLiteral("Taxora7 - Modelo 303"));
    // The file name was not set again, so it outlives the abandoned document, and the same printer
    // object can start a new one.
    printer.AcabaDocument();
    EXPECT_TRUE(QFile::exists(fitxer));
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share one suite name.
class PrinterQueueTest : public FirebirdTest {};

TEST_F(PrinterQueueTest, ATwoPageReportPrintedThroughTheQueueReadsBackFromItsPdf)
{
    const QStringList params = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("P.GDB"),
                                QStringLiteral("User_Name=SYSDBA")};
    {
        // Lives only in this block, so the set-up connection is gone before the queue opens its
        // own to the same database.
        DbConnection setup;
        setup.Params() = params;
        setup.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("P.GDB")
                            + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n"
                                             "CREATE TABLE CLI (C_NUM INTEGER, C_NOMBRE VARCHAR(40));\r\n"));
        setup.ExecuteScript(QStringLiteral("INSERT INTO CLI VALUES (1, 'Fusteria Ana');\r\n"
                                           "INSERT INTO CLI VALUES (2, 'Luis Gestor');\r\n"));
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath("cola.pdf");
    tM72Printer sender(std::make_shared<ServeiFals>());
    sender.PosaFitxerPDF(pdf);
    // Declared outside the queue's block so that it outlives the queue, whose job reaches it
    // through ThreadM72Ptr.
    tM72DadesDeThread context;
    {
        tM72CuaImpressio cua(nullptr, {});
        // The queue works on a copy that it frees itself, so the sender can stay a local variable
        // of the test.
        cua.Hooks.CopiaImpressora = CopiaImpressoraFalsa;
        cua.Hooks.ObreEmpresa = [&](tM72DadesDeThread& parContext) {
            parContext.GetConnexioEmpresa().Params() = params;
            parContext.GetConnexioEmpresa().Connect();
        };
        cua.Hooks.TancaEmpresa = [](tM72DadesDeThread& parContext) { parContext.GetConnexioEmpresa().Disconnect(); };
        auto* document = new tLLDocument;
        auto* informe = new tLLInforme(document);
        informe->SQL = QStringLiteral("SELECT C_NUM, C_NOMBRE FROM CLI ORDER BY C_NUM");
        informe->Papel.Tipo = tLLTP_DINA4;
        tLLBanda* band = informe->Bandas()->fGetBanda(0);
        // An A4 page is 29.7 cm high and two bands of 20 cm need 40, so each of the two rows gets
        // a page of its own.
        band->HeightCm = 20;
        auto* name = new tLLFormula(band);
        name->Formula = QStringLiteral("C_NOMBRE");
        name->WidthCm = 6;
        document->ThreadM72Ptr = &context;
        cua.Imprimeix(document, &sender);
        // The job needs the event loop to finish; waiting for events avoids a busy loop until the
        // count drops to zero.
        while (cua.Count() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QPdfDocument reader;
    ASSERT_EQ(reader.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(reader.pageCount(), 2);
    // A4 is 210 mm wide: 210 / 25.4 * 72 = 595.3 points.
    EXPECT_NEAR(reader.pagePointSize(0).width(), 595.3, 1);
    EXPECT_TRUE(reader.getAllText(0).text().contains(QStringLiteral("Fusteria Ana")));
    EXPECT_TRUE(reader.getAllText(1).text().contains(QStringLiteral("Luis Gestor")));
}

}  // namespace
