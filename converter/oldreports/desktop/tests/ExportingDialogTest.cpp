// Exporting an old report after the converter's start-up, as the preview drives it: the save
// dialog with its formats, the overwrite question, the last format kept in "VECL1", workbooks of
// 70,000 rows (read back with xlrd), protected PDF pages (pdftotext, pdfinfo) and the numbered
// page files for fax.

#include "CapturaFinestres.h"
#include "ConfigurationDocuments.h"
#include "DiaExporting.h"
#include "M61EXPDL.h"
#include "M61Edit.h"
#include "M61Controls.h"
#include "M61TAULA.h"
#include "OldDataFixture.h"
#include "ReportRunStandIn.h"
#include "StartedFramework.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Runs a program to its end and returns its standard output as text. It returns a value, so it can
// use only the non-fatal EXPECT checks: a program that is absent, takes over 60 seconds or ends
// with another code than 0 marks the test as failed, yet the caller still goes on with whatever
// output there was.
QString Executa(const QString& parPrograma, const QStringList& parArguments)
{
    QProcess proces;
    proces.start(parPrograma, parArguments);
    EXPECT_TRUE(proces.waitForFinished(60000)) << parPrograma.toStdString();
    EXPECT_EQ(proces.exitCode(), 0) << QString::fromUtf8(proces.readAllStandardError()).toStdString();
    return QString::fromUtf8(proces.readAllStandardOutput());
}

// Each test gets a fresh object of this class, and so its own empty folder and its own texts;
// files with the same name in two tests don't meet.
class ExportingDialogTest : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
    }

    TExportacioDInforme Exportacio(ReportRunStandIn& parExecucio)
    {
        parExecucio.Texts = &textos_;
        TExportacioDInforme exportacio;
        exportacio.Execucio = &parExecucio;
        exportacio.Informe = &parExecucio.Informe();
        return exportacio;
    }

    // Answers the next save dialog: the file type of that filter index and the name.
    static void ResponDesa(int parIndexFiltre, const QString& parNom, QString* parFiltreInicial = nullptr,
                           const QString& parCaptura = {})
    {
        // Only registers the answer; it runs later, while the export is blocked in the dialog. The
        // captures are copies because this method has returned by then, so the variable behind
        // parFiltreInicial must still exist when the dialog opens.
        ResponModal("QFileDialog", [=](QWidget* parModal) {
            auto* parDialeg = static_cast<QFileDialog*>(parModal);
            // Read before another filter is selected below, since this is the format the dialog
            // opened on.
            if (parFiltreInicial)
                *parFiltreInicial = parDialeg->selectedNameFilter();
            if (!parCaptura.isEmpty())
                CapturaFinestra(parDialeg, parCaptura);
            // Filter indexes count from 1, which leaves 0 free to mean Cancel. Index 2 therefore
            // selects nameFilters().at(1).
            if (parIndexFiltre == 0) {
                parDialeg->reject();
                return;
            }
            parDialeg->selectNameFilter(parDialeg->nameFilters().at(parIndexFiltre - 1));
            // Typed into the name box, as the user does.
            parDialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(parNom);
            // QFileDialog makes accept() protected while it is public in QDialog; the call through
            // the base is virtual and still runs the file dialog's own checks.
            static_cast<QDialog*>(parDialeg)->accept();
        });
    }

    // A file that is missing or can't be opened gives an empty array, so comparing with a
    // non-empty text also fails when nothing was written.
    static QByteArray Bytes(const QString& parFitxer)
    {
        QFile fitxer(parFitxer);
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }

    // The folder is deleted with all its files when the fixture object is destroyed, after each
    // test.
    QTemporaryDir dir_;
    TFitxerDLL textos_;
};

TEST_F(ExportingDialogTest, DelimitedTextTypedWithoutExtensionEndsInCsv)
{
    // Two pages of two rows each: the rows are numbered on across the pages, C1 to C4.
    ReportRunStandIn execucio(2, 2);
    QString textDialeg;
    // Called before each page is drawn. At page 2 the progress dialog is the active modal window
    // and has counted the two rows of page 1, hence the "línea 2" expected below. A failed ASSERT
    // here leaves just the lambda; the empty textDialeg then fails the later comparison.
    execucio.AbansDePlana = [&](int parPagina) {
        if (parPagina != 2)
            return;
        auto* dialeg = qobject_cast<TDiaExporting*>(QApplication::activeModalWidget());
        ASSERT_NE(dialeg, nullptr);
        textDialeg = dialeg->Texto->toPlainText();
        CapturaFinestra(dialeg, QStringLiteral("TDiaExporting"));
    };
    TExportacioDInforme exportacio = Exportacio(execucio);
    ResponDesa(2, dir_.filePath(QStringLiteral("EXPORT")), nullptr, QStringLiteral("TM61ExportDialog"));
    ExportaPagines(exportacio, true, 1, 2);
    // The typed name had no extension, so .CSV comes from the chosen filter. Texts are quoted,
    // numbers are not, and every row ends in CR LF, the last one too.
    EXPECT_EQ(Bytes(dir_.filePath(QStringLiteral("EXPORT.CSV"))),
              QByteArray("\"C1\",1\r\n\"C2\",2\r\n\"C3\",3\r\n\"C4\",4\r\n"));
    EXPECT_EQ(textDialeg, QStringLiteral("Exportando línea 2"));
    EXPECT_FALSE(execucio.Estat().Cancellat);
    // The run's state must be back to normal once the export is over, or the run would still count
    // as exporting to a file.
    EXPECT_FALSE(execucio.Estat().ExportantAFitxer);
    EXPECT_EQ(CarpetaDarreraExportacio(), dir_.path());
}

TEST_F(ExportingDialogTest, AnExistingFileIsReplacedOnlyAfterQuestion45029)
{
    ReportRunStandIn execucio(1);
    TExportacioDInforme exportacio = Exportacio(execucio);
    const QString fitxer = dir_.filePath(QStringLiteral("LLISTAT.TXT"));
    // The old content differs from any exported row, so the bytes tell whether the file was kept
    // or replaced.
    QFile antic(fitxer);
    ASSERT_TRUE(antic.open(QIODevice::WriteOnly));
    antic.write("anterior");
    antic.close();

    // Cancel the question: back to the save dialog, which is then cancelled.
    QStringList preguntes;
    ResponDesa(1, fitxer);
    // The answer to the second save dialog is registered from inside the question's answer,
    // because that dialog opens only after the question has closed with 2. Registering both at the
    // start would leave two answers waiting for the same window class.
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        preguntes << static_cast<TM61FDLG*>(parModal)->Texto->toPlainText();
        static_cast<TM61FDLG*>(parModal)->done(2);
        ResponDesa(0, QString());
    });
    ExportaPagines(exportacio, false, -1, 1);
    EXPECT_EQ(preguntes, QStringList{QStringLiteral("El fichero ya existe. ¿Desea sustituirlo?")});
    EXPECT_EQ(Bytes(fitxer), QByteArray("anterior"));
    EXPECT_TRUE(execucio.Estat().Cancellat);

    // Accepted: the file is replaced.
    execucio.Estat().Cancellat = false;
    // The same run is used again, which is why its Cancellat flag, left true by the first attempt,
    // was cleared just before.
    ResponDesa(1, fitxer);
    ResponModal("TM61FDLG", [](QWidget* parModal) { static_cast<TM61FDLG*>(parModal)->done(1); });
    ExportaPagines(exportacio, false, -1, 1);
    // One row of fixed-width text: "C1", 16 blanks, "1" and CR LF, 21 bytes in all. Nothing of
    // "anterior" may remain.
    EXPECT_EQ(Bytes(fitxer), QByteArray("C1") + QByteArray(9 + 7, ' ') + QByteArray("1\r\n"));
}

TEST_F(ExportingDialogTest, TheLastFormatIsKeptInVecl1WithTheInvoiceFormats)
{
    // The company's configuration table, where the settings documents are kept.
    M61GLOB->CodiEmpresa = QStringLiteral("01");
    M61GLOB->CarpetaEmpresa = OldDataFixture::Carpeta();
    const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXCNF"};
    // Puts the names in slots 17 to 20, so TXCNF lands in 20.
    for (int i = 0; i < 4; ++i)
        M61GLOB->Fitxers[size_t(17 + i)].Nom = QString::fromLatin1(noms[i]);
    {
        // The table object lives in this inner block, closed and destroyed before any export looks
        // for the settings.
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCNF01.DBF"));
        taula.CreaTaula({{QStringLiteral("C_IDENT"), 1, 20, 0}, {QStringLiteral("C_USUARIO"), 1, 1, 0},
                         {QStringLiteral("C_DATOS"), 16, 10, 0}});
        taula.Close();
        // The index on C_IDENT is built after the table is closed, from a definition that names
        // the file without the company number, while the table itself is TXCNF01.
        M61DefFitx definicio;
        definicio.Nom = QStringLiteral("TXCNF");
        definicio.Claus = QStringLiteral("C_IDENT");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCNF01"), true, definicio, OldDataFixture::Carpeta(), false));
    }
    ReportRunStandIn execucio(1);
    TExportacioDInforme exportacio = Exportacio(execucio);
    exportacio.FormatsFactura = true;
    QString filtreInicial;
    ResponDesa(1, dir_.filePath(QStringLiteral("A")), &filtreInicial);
    ExportaPagines(exportacio, false, -1, 1);
    // Nothing is stored yet, so this is the default for the invoice formats. It isn't the first
    // filter of the list: option 1, chosen here, turns out to be text when the dialog opens again
    // below.
    EXPECT_EQ(filtreInicial, QStringLiteral("Documento PDF (*.pdf)"));
    EXPECT_EQ(CarregaOpcioExportacio(), 1);
    QDomDocument document;
    ASSERT_TRUE(CarregaDocumentXML(QStringLiteral("VECL1"), document));
    EXPECT_EQ(document.documentElement().firstChildElement(QStringLiteral("VERSION")).text(), QStringLiteral("000001"));

    // The second dialog must open on the option kept by the first export (1, text), and choosing 2
    // then overwrites it.
    ResponDesa(2, dir_.filePath(QStringLiteral("B")), &filtreInicial);
    ExportaPagines(exportacio, false, -1, 1);
    EXPECT_EQ(filtreInicial, QStringLiteral("Texto (*.txt)"));
    EXPECT_EQ(CarregaOpcioExportacio(), 2);
}

TEST_F(ExportingDialogTest, SeventyThousandRowsFillASecondSheetNamedAfterTheTitle)
{
    // Seven pages of 10,000 rows give the 70,000 rows.
    ReportRunStandIn execucio(7, 10000);
    execucio.TitolRun = QStringLiteral("Ventas por cliente");
    TExportacioDInforme exportacio = Exportacio(execucio);
    const QString fitxer = dir_.filePath(QStringLiteral("VENTAS"));
    ASSERT_TRUE(ExportaANomFitxer(exportacio, true, teExcel, true, fitxer));
    // For each sheet the script prints its name, row and column counts, the first cell, and the
    // second cell of the last row, which shows where the numbering stops.
    const QString llegit = Executa(QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral("-c"),
                                    QStringLiteral("import sys, xlrd\n"
                                                   "b = xlrd.open_workbook(sys.argv[1])\n"
                                                   "for s in b.sheets():\n"
                                                   "    print(s.name, s.nrows, s.ncols, s.cell_value(0, 0), s.cell_value(s.nrows - 1, 1))\n"),
                                    fitxer + QStringLiteral(".XLS")});
    // The first sheet takes 65,535 rows and the second the other 4,465, starting at C65536 with no
    // row lost or repeated between them. The second sheet's name is the title plus " 2". xlrd
    // returns numbers as floating point, hence the ".0".
    EXPECT_EQ(llegit, QStringLiteral("Ventas por cliente 65535 2 C1 65535.0\nVentas por cliente 2 4465 2 C65536 70000.0\n"));
}

TEST_F(ExportingDialogTest, ProtectedPdfPagesOfTheRange)
{
    ReportRunStandIn execucio(3);
    TExportacioDInforme exportacio = Exportacio(execucio);
    // Must be set before the export: it is what turns the permission to change the document off.
    exportacio.PDFModificable = false;
    const QString fitxer = dir_.filePath(QStringLiteral("LLISTAT.PDF"));
    ASSERT_TRUE(ExportaANomFitxer(exportacio, true, tePDF, true, fitxer));
    const QString text = Executa(QStringLiteral("pdftotext"), {fitxer, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so counting them counts the pages.
    EXPECT_EQ(text.count(u'\f'), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 3 copia 0")));
    const QString info = Executa(QStringLiteral("pdfinfo"), {fitxer});
    // Printing and copying stay allowed; changing alone is refused among these three.
    EXPECT_TRUE(info.contains(QStringLiteral("print:yes copy:yes change:no"))) << info.toStdString();
    EXPECT_EQ(execucio.Canvas.first(), TTipusCanvasInforme::tciPdf);
}

TEST_F(ExportingDialogTest, CollectedPdfExportsMakeOneDocumentWrittenWhenTheModeEnds)
{
    ReportRunStandIn primer(2), segon(3);
    TExportacioDInforme exportacio1 = Exportacio(primer), exportacio2 = Exportacio(segon);
    const QString fitxer = dir_.filePath(QStringLiteral("RECOGIDA.PDF"));
    const QString altre = dir_.filePath(QStringLiteral("OTRO.PDF"));
    // From here until AcabaRecollidaPDF the PDF exports add their pages to one document. The first
    // export's name is the one kept; the second one's is ignored and no file is made for it.
    ComencaRecollidaPDF();
    ASSERT_TRUE(ExportaANomFitxer(exportacio1, true, tePDF, true, fitxer));
    ASSERT_TRUE(ExportaANomFitxer(exportacio2, true, tePDF, true, altre));
    EXPECT_EQ(FitxerRecollidaPDF(), fitxer);
    // Both exports have returned true, yet nothing is on disk until the mode ends.
    EXPECT_FALSE(QFile::exists(fitxer));
    AcabaRecollidaPDF();
    EXPECT_FALSE(RecollintPDF());
    const QString text = Executa(QStringLiteral("pdftotext"), {fitxer, QStringLiteral("-")});
    // Two pages of the first report plus three of the second. "Pagina 3" can come only from the
    // second, as the first has two pages.
    EXPECT_EQ(text.count(u'\f'), 5);
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 3 copia 0")));
    EXPECT_FALSE(QFile::exists(altre));
}

TEST_F(ExportingDialogTest, ACollectedExportThatMayNotBeChangedProtectsTheSharedDocument)
{
    ReportRunStandIn primer(1), segon(1);
    TExportacioDInforme exportacio1 = Exportacio(primer), exportacio2 = Exportacio(segon);
    // Only the second export is protected, while the first, which names the file, is not. One
    // protected export is enough to protect the whole document.
    exportacio2.PDFModificable = false;
    const QString fitxer = dir_.filePath(QStringLiteral("PROTEGIDA.PDF"));
    ComencaRecollidaPDF();
    ASSERT_TRUE(ExportaANomFitxer(exportacio1, true, tePDF, true, fitxer));
    ASSERT_TRUE(ExportaANomFitxer(exportacio2, true, tePDF, true, dir_.filePath(QStringLiteral("OTRO.PDF"))));
    AcabaRecollidaPDF();
    const QString info = Executa(QStringLiteral("pdfinfo"), {fitxer});
    EXPECT_TRUE(info.contains(QStringLiteral("print:yes copy:yes change:no"))) << info.toStdString();
    EXPECT_EQ(Executa(QStringLiteral("pdftotext"), {fitxer, QStringLiteral("-")}).count(u'\f'), 2);
}

TEST_F(ExportingDialogTest, FaxPagesGoToNumberedFiles)
{
    ReportRunStandIn execucio(3);
    TExportacioDInforme exportacio = Exportacio(execucio);
    const QString base = dir_.filePath(QStringLiteral("FAX"));
    ASSERT_TRUE(ExportaFitxer(exportacio, true, -1, true, base, 3));
    for (int pagina = 1; pagina <= 3; ++pagina) {
        // The page number is the extension, .001 to .003; this pattern holds for single-digit
        // pages only.
        QFile fitxer(base + QStringLiteral(".00%1").arg(pagina));
        ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly)) << pagina;
        QDataStream stream(&fitxer);
        // Prepares the stream before the first read, ahead of LlegeixPaginaBytes.
        PreparaStreamPagina(stream);
        tLLPaginaGravada registres;
        double dpi = 0;
        ASSERT_TRUE(LlegeixPaginaBytes(stream, registres, dpi));
        // Fatal on purpose: front() on an empty list is undefined.
        ASSERT_EQ(registres.size(), 1u);
        EXPECT_EQ(registres.front().Texte, QStringLiteral("Pagina %1 copia 0").arg(pagina));
    }
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".004")));
}

TEST_F(ExportingDialogTest, AnInvoiceIsWrittenByTheQueuedJobWithoutPages)
{
    ReportRunStandIn execucio(2);
    TExportacioDInforme exportacio = Exportacio(execucio);
    exportacio.FormatsFactura = true;
    QStringList factures;
    QString textDialeg;
    // Invoices go through this callback instead of the page drawing. It gets the final name, with
    // .XSIG added, while the progress dialog is still open and showing that name. The list
    // comparison below also proves it is called exactly once.
    exportacio.OnExportaFactura = [&](const QString& parFitxer) {
        factures << parFitxer;
        textDialeg = qobject_cast<TDiaExporting*>(QApplication::activeModalWidget())->Texto->toPlainText();
    };
    const QString fitxer = dir_.filePath(QStringLiteral("FACTURA"));
    ASSERT_TRUE(ExportaANomFitxer(exportacio, true, teFacturaeSignada, true, fitxer));
    EXPECT_EQ(factures, QStringList{fitxer + QStringLiteral(".XSIG")});
    EXPECT_EQ(textDialeg, fitxer + QStringLiteral(".XSIG"));
    EXPECT_EQ(execucio.PlanesGenerades(), 0);
}

TEST_F(ExportingDialogTest, FaxPagesOfTheIntervalAskedFirst)
{
    ReportRunStandIn execucio(3);
    TExportacioDInforme exportacio = Exportacio(execucio);
    const QString base = dir_.filePath(QStringLiteral("FAX"));
    // A global flag that makes the next export ask for its pages. The export clears it whether the
    // window is accepted or cancelled; left set, it would make a later export ask again.
    DemanaInterval = true;
    QWidget* focusAmbQuatre = nullptr;
    QWidget* primeraPagina = nullptr;
    ResponModal("TM61EXPDLF", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61EXPDLF*>(parModal);
        CapturaFinestra(finestra, QStringLiteral("TM61EXPDLF"));
        finestra->Intervalo->PosaItemIndex(1);
        // A first page past the last one keeps the window open, the focus on it.
        finestra->PaginaInicial->setText(QStringLiteral("4"));
        finestra->PaginaFinal->setText(QStringLiteral("4"));
        finestra->Aceptar->click();
        // Taken right after the refused click, since page 4 is past the three of the report; the
        // next valid click closes the window.
        focusAmbQuatre = QApplication::focusWidget();
        primeraPagina = finestra->PaginaInicial;
        finestra->PaginaInicial->setText(QStringLiteral("2"));
        finestra->PaginaFinal->setText(QStringLiteral("3"));
        finestra->Aceptar->click();
    });
    ASSERT_TRUE(ExportaFitxer(exportacio, true, 2, true, base, 3));
    EXPECT_FALSE(DemanaInterval);
    // Stays null if the window never opened, in which case the focus comparison would prove
    // nothing. The pointers are compared as addresses and not used, because the window is gone.
    ASSERT_NE(primeraPagina, nullptr);
    EXPECT_EQ(focusAmbQuatre, primeraPagina);
    // Only the interval's pages are drawn.
    EXPECT_EQ(execucio.Canvas.size(), 2);
    // The files keep the report's page numbers: pages 2 and 3 go to .002 and .003, not to .001 and
    // .002.
    EXPECT_GT(QFileInfo(base + QStringLiteral(".002")).size(), 0);
    EXPECT_GT(QFileInfo(base + QStringLiteral(".003")).size(), 0);
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".004")));

    // Cancelled: nothing is exported.
    DemanaInterval = true;
    ResponModal("TM61EXPDLF", [](QWidget* parModal) { static_cast<TM61EXPDLF*>(parModal)->Cancelar->click(); });
    EXPECT_FALSE(ExportaFitxer(exportacio, true, -1, true, dir_.filePath(QStringLiteral("NADA")), 3));
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("NADA.001"))));
    EXPECT_FALSE(DemanaInterval);
}

TEST_F(ExportingDialogTest, APdfOfThePagesChosenInTheSaveDialog)
{
    ReportRunStandIn execucio(6);
    TExportacioDInforme exportacio = Exportacio(execucio);
    const QString fitxer = dir_.filePath(QStringLiteral("PAGINAS.PDF"));
    bool tancatAmbSis = true;
    ResponModal("QFileDialog", [&](QWidget* parModal) {
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        // Here the format constant itself is the zero-based filter position, unlike the index from
        // 1 that ResponDesa takes.
        dialeg->selectNameFilter(dialeg->nameFilters().at(tePDF));
        dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fitxer);
        dialeg->findChild<QRadioButton*>(QStringLiteral("FRadioPag"))->setChecked(true);
        dialeg->findChild<QLineEdit*>(QStringLiteral("FEditPagIni"))->setText(QStringLiteral("2"));
        // Past the report's last page: the dialog stays.
        dialeg->findChild<QLineEdit*>(QStringLiteral("FEditPagFin"))->setText(QStringLiteral("7"));
        static_cast<QDialog*>(dialeg)->accept();
        // Starts as true and becomes false only if the dialog is still visible after the refused
        // 7, so a dialog that never opened fails the test too.
        tancatAmbSis = !dialeg->isVisible();
        dialeg->findChild<QLineEdit*>(QStringLiteral("FEditPagFin"))->setText(QStringLiteral("5"));
        static_cast<QDialog*>(dialeg)->accept();
    });
    ExportaPagines(exportacio, true, 1, 6);
    EXPECT_FALSE(tancatAmbSis);
    const QString text = Executa(QStringLiteral("pdftotext"), {fitxer, QStringLiteral("-")});
    // Pages 2 to 5 are four pages. The range typed in the dialog wins over the 1 to 6 passed to
    // ExportaPagines.
    EXPECT_EQ(text.count(u'\f'), 4);
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 2 copia 0")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 5 copia 0")));
    EXPECT_FALSE(text.contains(QStringLiteral("Pagina 6 copia 0")));
}

TEST_F(ExportingDialogTest, AnExportThatFailsLeavesNoHalfWrittenFile)
{
    // One format to break: the name given to the export, and the file that must not exist
    // afterwards.
    struct Cas {
        int Tipus;
        const char* Nom;
        const char* Fitxer;
    };
    const Cas casos[] = {{teTexte, "FALLA", "FALLA.TXT"},       {teTexteDelimitat, "FALLA", "FALLA.CSV"},
                         {teExcel, "FALLA", "FALLA.XLS"},       {tePDF, "FALLA", "FALLA.PDF"},
                         {teMetafitxers, "FAX", "FAX.002"}};
    for (const Cas& cas : casos) {
        // Four pages, with the failure before the third: two pages have already been handled when
        // it comes, so there is output to clean up in each format.
        ReportRunStandIn execucio(4, 2);
        execucio.AbansDePlana = [](int parPagina) {
            if (parPagina == 3)
                throw EM72Error(QStringLiteral("Sin espacio en el disco"));
        };
        TExportacioDInforme exportacio = Exportacio(execucio);
        // The error must reach the caller after the clean-up, not be swallowed.
        EXPECT_THROW(ExportaANomFitxer(exportacio, true, cas.Tipus, true, dir_.filePath(QString::fromLatin1(cas.Nom))),
                     EM72Error)
            << cas.Fitxer;
        EXPECT_FALSE(QFile::exists(dir_.filePath(QString::fromLatin1(cas.Fitxer)))) << cas.Fitxer;
        // The run must be closed on the failing path as well.
        EXPECT_FALSE(execucio.Obert()) << cas.Fitxer;
    }
    // The fax format has one file per page, so the pages finished before the failure must go too:
    // .002 is checked in the loop and .001 here.
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("FAX.001"))));
}

TEST_F(ExportingDialogTest, AWorkbookThatCannotBeWrittenIsAFailure)
{
    ReportRunStandIn execucio(2, 2);
    TExportacioDInforme exportacio = Exportacio(execucio);
    // The workbook's file is on a full disk.
    const QString fitxer = dir_.filePath(QStringLiteral("LLENO.XLS"));
    // /dev/full can be opened but every write to it fails for lack of space, so the failure comes
    // while writing and not while creating the file. The name already carries its extension, so
    // the export reaches the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), fitxer));
    EXPECT_THROW(ExportaANomFitxer(exportacio, true, teExcel, true, fitxer), EM72Error);
}

TEST_F(ExportingDialogTest, AFileThatCannotBeMadeIsToldWith45028)
{
    ReportRunStandIn execucio(1);
    TExportacioDInforme exportacio = Exportacio(execucio);
    QString missatge;
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        missatge = static_cast<TM61FDLG*>(parModal)->Texto->toPlainText();
        static_cast<TM61FDLG*>(parModal)->done(1);
    });
    // The folders no/hay don't exist, so the file can't be created. Unlike a failure while
    // writing, which throws EM72Error, this one shows a message and returns false.
    EXPECT_FALSE(ExportaANomFitxer(exportacio, true, teTexte, true, dir_.filePath(QStringLiteral("no/hay/X"))));
    EXPECT_EQ(missatge, QStringLiteral("No se ha podido exportar el fichero."));
}

}  // namespace
