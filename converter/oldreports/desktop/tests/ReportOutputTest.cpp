// A report built over a customers table that python3-dbf writes, after the converter's start-up,
// printed and exported as the preview will drive it: its own run (pages, items, sections) through
// the print dialog onto a PDF printer, and its formula items written into text, delimited and
// workbook files.

#include "AliasDef.h"
#include "ProcesPython.h"
#include "CapturaFinestres.h"
#include "DiaExporting.h"
#include "Etiqueta.h"
#include "FakePrinterService.h"
#include "M61PRNDL.Regles.h"
#include "PdfPages.h"
#include "Formula.h"
#include "StartedFramework.h"

#include "M72.Defs.Impressores.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Each test writes CLIENTES.DBF with EscriuClients, builds the report over it with InformeClients,
// and wraps that report in a TExecucioDInforme which a print or export job then points to. The
// table has to be on disk before the job runs, since the run reads its rows from there. Results
// are judged from the files produced: the PDF's pages, the exported bytes, or the workbook as
// python3 reads it back. The language file, the printer and the report are fixture members, so
// they outlive the run and job objects local to a test.
class ReportOutputTest : public StartedFramework {
protected:
    void SetUp() override
    {
        // The base set-up comes first and the converter's start-up second; the language file is
        // named only after both.
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        impressora_.PosaFitxerPDF(pdf_);
    }

    // Each entry of parFiles is the source of a Python tuple in field order, pasted into its own
    // append call. An empty list still creates the table, with its three fields and no records.
    void EscriuClients(const QStringList& parFiles)
    {
        QString codi = QStringLiteral("import dbf,sys\n"
                                      "t=dbf.Table(sys.argv[1], 'CODIGO C(6); NOMBRE C(20); IMPORTE N(10,2)', "
                                      "dbf_type='db3', codepage='cp1252')\n"
                                      "t.open(dbf.READ_WRITE)\n");
        for (const QString& fila : parFiles)
            codi += QStringLiteral("t.append(%1)\n").arg(fila);
        codi += QStringLiteral("t.close()\n");
        // With -c, Python puts the first following argument in sys.argv[1], so the script receives
        // the table's local path there. A failed assertion leaves only this helper, not the test
        // that called it.
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\CLIENTES.DBF"))}),
                  0);
    }

    // Adds a formula item to band parPlana of the report held in informe_, which must exist
    // already. parX and parAmple place it on the page, while parExport is its column width in a
    // text export, independent of the drawn width.
    TFormula& Formula(int parPlana, const QString& parText, qint32 parX, qint32 parAmple, qint32 parExport)
    {
        auto* formula = new TFormula(informe_.get());
        formula->Text = parText;
        formula->CoordenadaExport = parExport;
        TPlanaDisseny& plana = *informe_->Plana(parPlana);
        formula->SetPare(&plana);
        // Vertical measures grow downwards as negative numbers, so -200 is a height of 200 below
        // the band's top.
        formula->SetTBounds(parX, 0, parAmple, -200);
        formula->SetAvaluador(plana.Avaluador());
        formula->SetFitxerIdioma(plana.FitxerIdioma());
        return *formula;
    }

    // The customers report: the page header a label, each record its code, name and amount, each
    // record on its own page.
    TInforme& InformeClients()
    {
        // Replaces the report of an earlier call, so a reference returned before is no longer
        // valid.
        informe_ = std::make_unique<TInforme>();
        TInforme& informe = *informe_;
        informe.SetFitxerIdioma(&textos_);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(false);
        // The bands are sized after the page header and footer are switched on and the report's
        // own are switched off, so the loop covers the final set.
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 9000, -240);
        // The workbook test finds this title again as the name of the exported sheet.
        informe.TitolInforme = QStringLiteral("Clientes");
        auto* taula = new NouTTableInforme(&informe);
        taula->Name = QStringLiteral("CLITaula");
        taula->Subdir = QStringLiteral("C:\\VELTR\\");
        taula->TableName = QStringLiteral("CLIENTES.DBF");
        // The alias ties the name CLI to the table; the formulas below and NomTaulaPrincipal refer
        // to the table by that alias, not by its file name.
        auto* alias = new TAliasDef(&informe);
        alias->Alias = QStringLiteral("CLI");
        alias->SetTaula(taula);
        informe.NomTaulaPrincipal = QStringLiteral("CLI");
        informe.ActualitzaLlistaAlias();
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->SetText(QStringLiteral("Listado de clientes"));
        etiqueta->SetPare(informe.Plana(informe.CapPlana));
        etiqueta->SetTBounds(0, 0, 4000, -200);
        Formula(informe.Detall, QStringLiteral("CLI.CODIGO"), 0, 1000, 10);
        Formula(informe.Detall, QStringLiteral("CLI.NOMBRE"), 1200, 3000, 12);
        Formula(informe.Detall, QStringLiteral("CLI.IMPORTE"), 4400, 1500, 9);
        // The page break on the detail is what makes three records give three pages.
        informe.Plana(informe.Detall)->SaltPlana = true;
        return informe;
    }

    // The leading :: is required: this member hides the free function of the same name, and an
    // unqualified call would find only the member, which takes no arguments.
    QStringList PlanesPDF() const { return ::PlanesPDF(pdf_, true); }

    // A file that cannot be opened gives an empty array, just as an empty file does.
    static QByteArray Bytes(const QString& parFitxer)
    {
        QFile fitxer(parFitxer);
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }

    // The order of declaration matters. pdf_ is initialised from dir_, so dir_ must come before
    // it, and informe_ comes last so that it is destroyed before the language file it points to.
    QTemporaryDir dir_;
    QString pdf_ = dir_.filePath(QStringLiteral("clientes.pdf"));
    TFitxerDLL textos_;
    tM72Printer impressora_{std::make_shared<ServeiFals>()};
    std::unique_ptr<TInforme> informe_;
};

// The rows cover a plain text, inner double quotes with an accent, and a negative amount between
// accented capitals and vowels.
const QStringList kTresClients{QStringLiteral("('000001', 'ABC', 12.5)"), QStringLiteral("('000002', 'Camión \"Rojo\"', 7)"),
                               QStringLiteral("('000003', 'Ñandú', -3.25)")};

TEST_F(ReportOutputTest, TwoCollatedCopiesOfTheReportThroughThePrintDialog)
{
    EscriuClients(kTresClients);
    TInforme& informe = InformeClients();
    informe.NumCopias = 2;
    TExecucioDInforme execucio(informe);
    TImpressioDInforme impressio;
    impressio.Execucio = &execucio;
    impressio.Informe = &informe;
    impressio.Impressora = &impressora_;
    // Collated copies come out as 1, 2, 3, 1, 2, 3; the list of codes checked below depends on
    // that order.
    ConfiguracioImpressoraM61().Intercalat = 1;
    // The answer is registered before PreparaImpressio, because the print dialog is modal and
    // nothing after that call would run until it closes.
    ResponModal("QPrintDialog", [](QWidget* parModal) { static_cast<QDialog*>(parModal)->accept(); });
    ASSERT_TRUE(PreparaImpressio(impressio, -1));
    ImprimeixTot(impressio, true);
    const QStringList planes = PlanesPDF();
    // Two copies of three one-record pages make six. This check is fatal because the loop below
    // indexes six entries.
    ASSERT_EQ(planes.size(), 6) << planes.join(u'|').toStdString();
    const QStringList codis{"000001", "000002", "000003", "000001", "000002", "000003"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(planes[i].startsWith(QStringLiteral("Listado de clientes"))) << planes[i].toStdString();
        EXPECT_TRUE(planes[i].contains(codis[i])) << i << planes[i].toStdString();
    }
    // Printing to the end closes the run by itself; the test never calls Atura.
    EXPECT_FALSE(informe.Executant());
}

TEST_F(ReportOutputTest, FormulaItemsWriteFixedAndDelimitedText)
{
    EscriuClients(kTresClients);
    TInforme& informe = InformeClients();
    TExecucioDInforme execucio(informe);
    TExportacioDInforme exportacio;
    exportacio.Execucio = &execucio;
    exportacio.Informe = &informe;
    // The name is given without an extension; the export type supplies it, here CSV and further
    // down TXT.
    ASSERT_TRUE(ExportaANomFitxer(exportacio, true, teTexteDelimitat, true, dir_.filePath(QStringLiteral("CLIENTES"))));
    const QByteArray csv = Bytes(dir_.filePath(QStringLiteral("CLIENTES.CSV")));
    // Splitting at the line feed leaves the carriage return at the end of each line, and an empty
    // last piece after the final line break, hence the checks on the first three only.
    const QList<QByteArray> linies = csv.split('\n');
    ASSERT_GE(linies.size(), 3) << csv.toStdString();
    EXPECT_TRUE(linies[0].startsWith("\"000001\",\"ABC\",")) << csv.toStdString();
    // Inner quotes as apostrophes, the text in the DOS code page (ó 0xA2, Ñ 0xA5, ú 0xA3).
    EXPECT_TRUE(linies[1].startsWith("\"000002\",\"Cami\xA2n 'Rojo'\",")) << csv.toStdString();
    // The literal is split after \xA5 because a hexadecimal escape takes every hex digit that
    // follows, and the "a" of "and" would be read as part of it.
    EXPECT_TRUE(linies[2].startsWith("\"000003\",\"\xA5" "and\xA3\",")) << csv.toStdString();
    for (const QByteArray& linia : linies.mid(0, 3)) {
        EXPECT_TRUE(linia.endsWith('\r'));
        // No separator follows the last field.
        EXPECT_FALSE(linia.endsWith(",\r"));
    }

    // The same run object serves a second export, so the first one must have left it able to start
    // again from the first record.
    ASSERT_TRUE(ExportaANomFitxer(exportacio, true, teTexte, true, dir_.filePath(QStringLiteral("CLIENTES"))));
    const QByteArray txt = Bytes(dir_.filePath(QStringLiteral("CLIENTES.TXT")));
    // "ABC" in a width of 12: the text and 10 spaces (width + 1).
    EXPECT_TRUE(txt.startsWith(QByteArray("000001") + QByteArray(5, ' ') + QByteArray("ABC") + QByteArray(10, ' ')))
        << txt.toStdString();
    // One line for each record: neither the page header's label nor the page breaks add lines of
    // their own.
    EXPECT_EQ(txt.count("\r\n"), 3);
}

TEST_F(ReportOutputTest, AWorkbookWithTitlesTakesThemFromTheNearestLabels)
{
    EscriuClients(kTresClients);
    TInforme& informe = InformeClients();
    const char* titols[] = {"Código", "Nombre", "Importe"};
    // These are the left edges of the three formulas in InformeClients and must change with them.
    // Each label sits 50 to the right and slightly higher: the one at 1250 is 50 from the name's
    // formula at 1200, but 1250 from the code's and 3150 from the amount's.
    const qint32 lefts[] = {0, 1200, 4400};
    for (int i = 0; i < 3; ++i) {
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->SetText(QString::fromUtf8(titols[i]));
        etiqueta->SetPare(informe.Plana(informe.Detall));
        etiqueta->SetTBounds(lefts[i] + 50, -20, 900, -200);
    }
    TExecucioDInforme execucio(informe);
    TExportacioDInforme exportacio;
    exportacio.Execucio = &execucio;
    exportacio.Informe = &informe;
    ASSERT_TRUE(ExportaANomFitxer(exportacio, true, teExcelTitols, true, dir_.filePath(QStringLiteral("TITULOS"))));
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, xlrd\n"
                                 "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                 "print(s.name)\n"
                                 "for r in range(s.nrows):\n"
                                 "    print('|'.join(str(v) for v in s.row_values(r)))\n"),
                  dir_.filePath(QStringLiteral("TITULOS.XLS"))});
    ASSERT_TRUE(python.waitForFinished(30000));
    // Codes stay text and keep their zeros, while amounts are numeric cells, which xlrd returns as
    // floats, so 7 prints as 7.0. Unlike in the delimited file, inner double quotes are kept.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()),
              QStringLiteral("Clientes\nCódigo|Nombre|Importe\n000001|ABC|12.5\n000002|Camión \"Rojo\"|7.0\n"
                             "000003|Ñandú|-3.25\n"))
        << python.readAllStandardError().toStdString();
}

TEST_F(ReportOutputTest, AnEmptyTableExportsAnEmptyFileAndPrintsNothing)
{
    EscriuClients({});
    TInforme& informe = InformeClients();
    TExecucioDInforme execucio(informe);
    TExportacioDInforme exportacio;
    exportacio.Execucio = &execucio;
    exportacio.Informe = &informe;
    // Having no records is not a failure for an export: it reports success.
    ASSERT_TRUE(ExportaANomFitxer(exportacio, true, teTexte, true, dir_.filePath(QStringLiteral("VACIO"))));
    EXPECT_EQ(Bytes(dir_.filePath(QStringLiteral("VACIO.TXT"))), QByteArray());

    TImpressioDInforme impressio;
    impressio.Execucio = &execucio;
    impressio.Informe = &informe;
    impressio.Impressora = &impressora_;
    // Without the dialog no modal answer has to be registered.
    impressio.MostraDialegImpressio = false;
    ASSERT_TRUE(PreparaImpressio(impressio, -1));
    try {
        // Preparing the job succeeds even with no records; the error comes only when the pages are
        // asked for.
        ImprimeixTot(impressio, true);
        FAIL() << "an empty report printed";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("\nNo hay ningún registro que imprimir"));
    }
}

}  // namespace
