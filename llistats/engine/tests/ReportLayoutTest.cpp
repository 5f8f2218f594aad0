/*
 * Prints small reports over the scratch client table and compares what comes out: text records on
 * a recording canvas for previews, and bytes for the CSV, TXT and serialised exports. A test
 * builds a document of one or more reports, adds formulas to their bands, and then runs it through
 * a helper or by hand. By hand the order is InicialitzaImprimir, ImprimirPlana for each page and
 * FinalitzaImprimir. Page numbers belong to the document, so they run on from one report to the
 * next. The last test covers the choice of the export file and its kind.
 */
#include "CodePages.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"
#include "ReportTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

class ReportLayoutTest : public ReportFixture {};

// Five clients on one page, checked to the pixel. The field is right-aligned inside its frame, so
// the frame stays the same whatever the length of the name.
TEST_F(ReportLayoutTest, DetailLinesHaveExactFramesOnTheRecordingCanvas)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document);
    tLLFormula* name = Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 1);
    name->WidthCm = 2;
    name->Alineacion = tLLaDerecha;
    // The null pointer is cast because the method has one overload for a printer and another for a
    // device; a bare nullptr would not tell them apart.
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
    tLLCanvasGravador canvas;
    // False means that no page follows this one. A page with others after it returns true.
    EXPECT_FALSE(document.ImprimirPlana(1, &canvas));
    document.FinalitzaImprimir();
    ASSERT_EQ(canvas.Registres().size(), 5u);
    // 1 cm = 567 twips = 38 pixels at 96 dpi; 2 cm wide; 0.5 cm (283 twips) a line.
    EXPECT_EQ(canvas.Registres()[0].Rect, QRect(38, 0, 75, 19));
    EXPECT_EQ(canvas.Registres()[1].Rect, QRect(38, 19, 75, 19));
    EXPECT_EQ(canvas.Registres()[0].Flags, tllTextRight | tllTextNoPrefix);
    EXPECT_EQ(canvas.Textos(), (QStringList{"Ana", "Luis", "O'Neil", "Pep \"el\" Gran", "Zoe"}));
    EXPECT_EQ(document.NumPlanaDocument(), 1);
}

// One record, amount 1234.5, printed once for each format. Without Decimales the number has
// neither fixed decimals nor a thousands separator; with 2 it has both, and MostrarSeparadorMiles
// takes the separator away again.
TEST_F(ReportLayoutTest, NumbersDatesAndTimesAreFormattedAndErrorsPrintNothing)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM = 3");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    Formula(band, "C_IMPORTE", 0, 0, tLLtcpNumerico);
    Formula(band, "C_IMPORTE", 0, 0, tLLtcpNumerico)->Decimales = 2;
    tLLFormula* plain = Formula(band, "C_IMPORTE", 0, 0, tLLtcpNumerico);
    plain->Decimales = 2;
    plain->MostrarSeparadorMiles = false;
    Formula(band, "-C_IMPORTE", 0, 0, tLLtcpMonedaPrograma);
    Formula(band, "C_FECHA", 0, 0, tLLtcpFecha);
    // A text in ISO form is accepted as a date and printed in the short format, just like a real
    // date field.
    Formula(band, "'2018-03-05'", 0, 0, tLLtcpFecha);
    // A time is a fraction of a day, so 0.5 is 12:00.
    Formula(band, "0.5", 0, 0, tLLtcpHora);
    // The failed division gives an empty text. The record is still there, so the fields after it
    // keep their places in the list.
    Formula(band, "1/0", 0, 0, tLLtcpNumerico);
    Formula(band, "Pagina", 0, 0, tLLtcpNumerico);
    const auto pages = Preview(document);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.at(1), (QStringList{"1234,5", "1.234,50", "1234,50", "-1.234,50", "07/03/18", "05/03/18", "12:00",
                                        "", "1"}));
}

TEST_F(ReportLayoutTest, NegativeAmountsAreRedAndLabelsFollowTheLanguage)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM = 4");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    Formula(band, "C_IMPORTE", 0, 0, tLLtcpMonedaPrograma);
    tLLEtiqueta* label = Etiqueta(band, "uno", 3);
    label->Textos << "dos" << "tres";
    tM72Opcions options;
    // Language numbers start at 1: number 2 picks the second text of the label, "dos".
    options.fPosaValorOpcio("{NumeroIdioma}", "2");
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview));
    tLLCanvasGravador canvas;
    document.ImprimirPlana(1, &canvas);
    document.FinalitzaImprimir();
    QList<tLLDrawRecord> texts;
    // The canvas can record more than texts, so the texts are picked out before they are counted.
    for (const tLLDrawRecord& record : canvas.Registres())
        if (record.Type == tLLDrawRecord::Text)
            texts << record;
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].Texte, "-1,25");
    // The red component is in the low byte, so 0x0000FF is red and not blue.
    EXPECT_EQ(texts[0].Font.Color, 0x0000FFu);
    EXPECT_EQ(texts[1].Texte, "dos");
    // Without a report in progress there is no active language and the first text is used.
    EXPECT_EQ(label->TexteSegonsIdiomaActiu(nullptr), "uno");
}

// The formula counts the copies printed besides the first one: 2 gives three lines and 0 gives
// one. The copies of a record come together, before the next record.
TEST_F(ReportLayoutTest, AReprintFormulaOfTwoPrintsEachRecordThreeTimes)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM <= 2 ORDER BY C_NUM");
    informe->Bandas()->fGetBanda(0)->FormulaNumeroReimpresiones = "2";
    Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 0);
    EXPECT_EQ(Preview(document).at(1), (QStringList{"Ana", "Ana", "Ana", "Luis", "Luis", "Luis"}));
    informe->Bandas()->fGetBanda(0)->FormulaNumeroReimpresiones = "0";
    EXPECT_EQ(Preview(document).at(1), (QStringList{"Ana", "Luis"}));
}

// Each group prints its header, its records and a footer with the group's own sum: A gives 10.50 +
// 20.00 = 30.50, and B gives 1234.50 - 1.25 = 1233.25. The sum must start from zero at each
// change, and group C shows it with 0.00.
TEST_F(ReportLayoutTest, GroupFootersShowTheirGroupsSumsAndLastRecord)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document);
    tLLGrupo* group = informe->AfegeixGrup();
    group->FormulaCambio = "C_GRUPO";
    // Bands are kept in printing order and not in the order they are added. The header goes to
    // position 0 and pushes the detail band to position 1, where the next formula looks for it.
    tLLBanda* header = informe->AfegeixBanda(tLLTB_CabeceraGrupo);
    header->HeightCm = 0.5;
    Formula(header, "'G ' + C_GRUPO", 0);
    Formula(informe->Bandas()->fGetBanda(1), "C_NOMBRE", 0);
    tLLBanda* footer = informe->AfegeixBanda(tLLTB_PieGrupo);
    footer->HeightCm = 0.5;
    tLLFormula* sum = Formula(footer, "C_IMPORTE", 0, 0, tLLtcpMonedaPrograma);
    sum->TipoSuma = tLLTipoSumaFormulaGRUPO;
    sum->GrupoSuma = 0;
    // In a footer a field shows the last record of the group that ends: Luis for group A, and not
    // O'Neil, who opens group B.
    Formula(footer, "C_NOMBRE", 5);
    // Counts the groups through the whole report, so the footers show 1, 2 and 3.
    Formula(footer, "NumeroCambiosGrupo", 8, 0, tLLtcpNumerico);
    ASSERT_EQ(informe->Bandas()->Count(), 3);
    EXPECT_EQ(informe->Bandas()->fGetBanda(0), header);
    EXPECT_EQ(informe->Bandas()->fGetBanda(2), footer);
    EXPECT_EQ(Preview(document).at(1),
              (QStringList{"G A", "Ana", "Luis", "30,50", "Luis", "1", "G B", "O'Neil", "Pep \"el\" Gran", "1.233,25",
                           "Pep \"el\" Gran", "2", "G C", "Zoe", "0,00", "Zoe", "3"}));
}

// Bands of 12 cm on a 29.7 cm page leave room for two records. The first report takes pages 1 to
// 3, the empty one takes none and the third takes pages 4 and 5, where Pagina prints the
// document's number and not the report's.
TEST_F(ReportLayoutTest, DocumentPagesRunAcrossPartsAndStartOverWhenAskedBack)
{
    tLLDocument document;
    tLLInforme* first = Informe(document);              // 5 records, 2 a page: 3 pages
    first->Bandas()->fGetBanda(0)->HeightCm = 12;
    Formula(first->Bandas()->fGetBanda(0), "'1:' + C_NOMBRE", 0);
    Informe(document, "SELECT * FROM CLI WHERE C_NUM > 99");  // no records: no page
    tLLInforme* third = Informe(document, "SELECT * FROM CLI WHERE C_NUM > 2 ORDER BY C_NUM");
    third->Bandas()->fGetBanda(0)->HeightCm = 12;
    Formula(third->Bandas()->fGetBanda(0), "'3:' + C_NOMBRE", 0);
    Formula(third->Bandas()->fGetBanda(0), "Pagina", 5, 0, tLLtcpNumerico);

    const auto pages = Preview(document);
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages.at(1), (QStringList{"1:Ana", "1:Luis"}));
    EXPECT_EQ(pages.at(3), (QStringList{"1:Zoe"}));
    EXPECT_EQ(pages.at(4), (QStringList{"3:O'Neil", "4", "3:Pep \"el\" Gran", "4"}));
    EXPECT_EQ(pages.at(5), (QStringList{"3:Zoe", "5"}));

    // Asking page 2 again starts the first part over; going on reaches page 5 again.
    ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
    for (int n = 1; n <= 5; ++n) {
        tLLCanvasGravador canvas;
        document.ImprimirPlana(n, &canvas);
    }
    tLLCanvasGravador again;
    // True, because page 3 is still to come.
    EXPECT_TRUE(document.ImprimirPlana(2, &again));
    EXPECT_EQ(again.Textos(), (QStringList{"1:O'Neil", "1:Pep \"el\" Gran"}));
    // Going back also resets the reports after the one that holds the page. Otherwise the third
    // would count as already printed and its pages would be missing below.
    EXPECT_EQ(document.Parts()[2]->EstatProcesImpressio, tLLepi_Pendent);
    QStringList forward;
    // The next page has to be asked for before EstaTotImpres is checked. The number is not simply
    // the last one plus one: page 4 is offered to the empty report first and, since that takes
    // none, again to the third.
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir()) {
        tLLCanvasGravador canvas;
        document.ImprimirPlana(n, &canvas);
        // The empty part is asked page 4 too and takes none.
        if (!canvas.Textos().isEmpty())
            forward << QString::number(n) + u'=' + canvas.Textos().join(u',');
    }
    EXPECT_EQ(forward, (QStringList{"3=1:Zoe", "4=3:O'Neil,4,3:Pep \"el\" Gran,4", "5=3:Zoe,5"}));
    document.FinalitzaImprimir();

    tM72Opcions range;
    range.fPosaValorOpcio("{ImprimirRangoPaginas}", "2-3");
    const auto ranged = Preview(document, range);
    // Only the pages in the range are kept, under their own document numbers, so the first key is
    // 2 and not 1.
    EXPECT_EQ(ranged.size(), 2u);
    EXPECT_EQ(ranged.at(2), (QStringList{"1:O'Neil", "1:Pep \"el\" Gran"}));
    EXPECT_EQ(ranged.at(3), (QStringList{"1:Zoe"}));
}

// A 40 cm band cannot fit even on an empty page, so moving it to the next page would never end.
// The report is closed as printed with no page at all, and the reason is left in the report's
// UltimError.
TEST_F(ReportLayoutTest, ABandTallerThanThePageEndsThePartInsteadOfLoopingForEver)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document);
    informe->Bandas()->fGetBanda(0)->HeightCm = 40;
    Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 0);
    EXPECT_TRUE(Preview(document).empty());
    EXPECT_TRUE(document.EstaTotImpres());
    EXPECT_TRUE(informe->UltimError.contains("no cabe"));
}

// A condition on a field hides just that field: clients 1 to 3 print only "x", while clients 4 and
// 5 also print their names.
TEST_F(ReportLayoutTest, PrintConditionsAndReportConditionDecide)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document);
    tLLFormula* name = Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 0);
    name->FormulaCondicionImpresion = "C_NUM > 3";
    // A broken condition prints.
    Formula(informe->Bandas()->fGetBanda(0), "'x'", 2)->FormulaCondicionImpresion = "1/0 > 1";
    EXPECT_EQ(Preview(document).at(1), (QStringList{"x", "x", "x", "Pep \"el\" Gran", "x", "Zoe", "x"}));
    // A report condition naming a field never prints the part.
    informe->FormulaCondicionImpresion = "C_NUM > 0";
    EXPECT_TRUE(Preview(document).empty());
}

// New groups take the next free "Grupo n". A band refers to its group by name, so a renaming has
// to change the bands too or they would be left without their group.
TEST_F(ReportLayoutTest, GroupsGetFreeNamesAndRenamingMovesTheirBands)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document);
    tLLGrupo* first = informe->AfegeixGrup();
    tLLGrupo* second = informe->AfegeixGrup();
    EXPECT_EQ(first->NombreGrupo, "Grupo 1");
    EXPECT_EQ(second->NombreGrupo, "Grupo 2");
    EXPECT_EQ(informe->AfegeixGrup()->NombreGrupo, "Grupo 3");
    // A new group band is attached to the last group.
    tLLBanda* footer = informe->AfegeixBanda(tLLTB_PieGrupo);
    EXPECT_EQ(footer->NombreGrupo, "Grupo 3");
    QString name = "Grupo 1";
    // The first group already has this name, so the change is refused and the second group keeps
    // its own.
    informe->CanviaNomGrup(second, name);
    EXPECT_EQ(second->NombreGrupo, "Grupo 2");
    QString free = "Clientes";
    tLLGrupo* third = informe->Grupos()->fGetGrupo(2);
    informe->CanviaNomGrup(third, free);
    EXPECT_EQ(footer->NombreGrupo, "Clientes");
    // Group names are compared without regard to case.
    EXPECT_EQ(informe->Grupos()->BuscaIdxGrup("CLIENTES"), 2);
}

// The printer overload accepts no export kind and the device overload accepts no preview. Both
// raise before anything is printed.
TEST_F(ReportLayoutTest, AWrongDestinationIsRefused)
{
    tLLDocument document;
    Informe(document);
    try {
        document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIExportCSV);
        FAIL();
    } catch (const ELLError& error) {
        EXPECT_EQ(error.Missatge(), "LL:InicialitzaImprimir con destino incorrecto");
    }
    EXPECT_THROW(document.InicialitzaImprimir(&db, {}, static_cast<QIODevice*>(nullptr), tLLTDIPreview), ELLError);
}

// --- Exports -------------------------------------------------------------------------------

TEST_F(ReportLayoutTest, CsvFieldsFollowTheExportOrderAndDoubleTheirQuotes)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM IN (3, 4) ORDER BY C_NUM");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    Formula(band, "C_IMPORTE", 5, 0.74, tLLtcpNumerico)->Decimales = 2;  // row 1
    Formula(band, "C_NOMBRE", 9, 0.2);                                    // row 0, after the next one
    Formula(band, "C_FECHA", 1, 0.2, tLLtcpFecha);                        // row 0
    // The last argument is the field's export width, and 0 leaves it out of the file.
    Formula(band, "'fuera'", 2, 0, tLLtcpCaracter, 0);                    // not exported
    Etiqueta(band, "nunca", 0);
    tM72Opcions options;
    options.fPosaValorOpcio("{CaracterSeparadorCSV}", ";");
    EXPECT_EQ(Export(document, tLLTDIExportCSV, options),
              "20180307;\"O'Neil\";1234.50\r\n;\"Pep \"\"el\"\" Gran\";-1.25\r\n");
    EXPECT_EQ(document.ExportNumLineaExportada, 2);
}

// A CSV date is the field's date, written "yyyymmdd", whatever the settings and the century
// pivot make of its printed "dd/MM/yy" text; an empty or null value gives an empty field.
TEST_F(ReportLayoutTest, CsvDatesAreTheFieldsDatesUnderAnySettings)
{
    // The regional format and the century pivot are global, so they are saved here and put back at
    // the end for the tests that follow.
    const tM72FormatRegional savedFormat = FormatRegionalActual();
    const int savedPivot = ConfiguracioPivotSegle();
    tM72FormatRegional monthFirst = FormatRegionalEspanyol();
    monthFirst.FormatDataCurta = QStringLiteral("MM/dd/yy");
    const struct {
        const char* name;
        tM72FormatRegional format;
        int pivot;
    } cases[] = {
        {"Spanish", FormatRegionalEspanyol(), 80},
        {"pivot 10", FormatRegionalEspanyol(), 10},
        {"month first", monthFirst, 80},
    };
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT '2018-03-05' AS A, '1985-06-15' AS B, '2000-02-29' AS C, "
                                            "'20181231' AS D, '2080-01-01' AS E, NULL AS F, '' AS G "
                                            "FROM CLI WHERE C_NUM = 1");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    // All the fields share one position, and fields in the same place are exported in the order
    // they were added.
    for (const char* column : {"A", "B", "C", "D", "E", "F", "G"})
        Formula(band, column, 0, 0, tLLtcpFecha);
    for (const auto& c : cases) {
        PosaFormatRegionalActual(c.format);
        PosaConfiguracioPivotSegle(c.pivot);
        // A failed EXPECT_EQ does not leave the function, so the settings are still restored after
        // the loop.
        EXPECT_EQ(Export(document, tLLTDIExportCSV), "20180305,19850615,20000229,20181231,20800101,,\r\n") << c.name;
    }
    PosaFormatRegionalActual(savedFormat);
    PosaConfiguracioPivotSegle(savedPivot);
}

// TXT fields have no separator; the width alone marks where one ends. "abcdefg" is cut to "abcde",
// "ab" is filled up to five with blanks, and a width of -5 counts as 5. In CP850 "Ñ" is the single
// byte A5.
TEST_F(ReportLayoutTest, TxtFieldsArePaddedOrCutToTheirWidthInTheOemPage)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT 'abcdefg' AS A, 'ab' AS B, 'Ñu' AS C FROM CLI WHERE C_NUM = 1");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    Formula(band, "A", 0, 0, tLLtcpCaracter, -5);
    Formula(band, "B", 1, 0, tLLtcpCaracter, -5);
    Formula(band, "C", 2, 0, tLLtcpCaracter, 3);
    EXPECT_EQ(Export(document, tLLTDIExportTXT), QByteArray("abcdeab   \xA5u \r\n"));
}

// A file of one code page: every field, with or without a character CP850 lacks, decodes
// with CP850 alone; "€" and the dash come out as their plain replacements.
TEST_F(ReportLayoutTest, CsvAndTxtFilesAreAllInTheOemPage)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT 'Coste 5 €' AS A, 'Muñoz' AS B, 'Enero – Marzo' AS C, "
                                            "'Año' AS D FROM CLI WHERE C_NUM <= 2 ORDER BY C_NUM");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    Formula(band, "A", 0, 0, tLLtcpCaracter, 12);
    Formula(band, "B", 1, 0, tLLtcpCaracter, 6);
    Formula(band, "C", 2, 0, tLLtcpCaracter, 14);
    Formula(band, "D", 3, 0, tLLtcpCaracter, 4);
    const QString csvLine = QStringLiteral("\"Coste 5 EUR\",\"Muñoz\",\"Enero - Marzo\",\"Año\"\r\n");
    const QString txtLine = QStringLiteral("Coste 5 EUR Muñoz Enero - Marzo Año \r\n");
    struct Case {
        tLLTipusDestiImpressio desti;
        QString line;
    };
    for (const Case& c : {Case{tLLTDIExportCSV, csvLine}, Case{tLLTDIExportTXT, txtLine}}) {
        // The same document is exported twice in a row, so an export must leave it ready to start
        // again from the first record.
        const QByteArray bytes = Export(document, c.desti);
        EXPECT_EQ(DescodificaCodePage(bytes, CodePage::Cp850), c.line + c.line) << bytes.toHex().toStdString();
        // "ñ" is byte A4 of CP850 (F1 in Windows-1252), nowhere a Windows-1252 byte.
        EXPECT_EQ(bytes.count('\xA4'), 4);
        EXPECT_FALSE(bytes.contains('\xF1'));
        // 80 and 96 are the Windows-1252 bytes of "€" and of the dash.
        EXPECT_FALSE(bytes.contains('\x80'));
        EXPECT_FALSE(bytes.contains('\x96'));
    }
}

// The objects and the commas between them each take a line of their own, so a line can be parsed
// without reading the whole file.
TEST_F(ReportLayoutTest, SerialisedPagesAreOneJsonObjectALine)
{
    tLLDocument document;
    tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM = 4");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    Etiqueta(band, "Dice \"hola\"", 1.5)->Fuente.Bold = true;
    Formula(band, "C_NOMBRE", 2);
    // Lines end in CR LF, so after the split each one keeps its "\r", which has to be trimmed
    // before parsing.
    const QList<QByteArray> lines = Export(document, tLLTDIExporSerialitzat).split('\n');
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "{\"llistat\":[\r");
    // Sizes are written as texts with a decimal comma and not as JSON numbers.
    EXPECT_EQ(lines[1], "{\"tipus\":\"pagina\",\"width\":\"21\",\"height\":\"29,7\"}\r");
    EXPECT_EQ(lines[2], ",\r");
    const QJsonObject label = QJsonDocument::fromJson(lines[3].trimmed()).object();
    EXPECT_EQ(label.value("tipus").toString(), "etiqueta");
    EXPECT_EQ(label.value("text").toString(), "Dice \"hola\"");
    EXPECT_EQ(label.value("left").toString(), "1,5");
    EXPECT_EQ(label.value("fontStyle").toString(), "B");
    EXPECT_EQ(label.value("fontc").toString(), "#000000");
    EXPECT_EQ(label.value("fonth").toString(), "-13");
    EXPECT_EQ(label.keys().size(), 12);
    EXPECT_EQ(QJsonDocument::fromJson(lines[5].trimmed()).object().value("text").toString(), "Pep \"el\" Gran");
    EXPECT_EQ(lines[6], "]}\r");
}

// The export file is created when the run is initialised, before it is known whether there are
// records. FinalitzaImprimir has to delete it again when no page was printed.
TEST_F(ReportLayoutTest, ExportsWithoutRecordsOrWithoutTheirFileLeaveNothing)
{
    QTemporaryDir folder;
    tLLDocument document;
    Formula(Informe(document, "SELECT * FROM CLI WHERE C_NUM > 99")->Bandas()->fGetBanda(0), "C_NOMBRE", 0);
    tM72Opcions options;
    const QString name = folder.filePath("vacio.csv");
    options.fPosaValorOpcio("{NombreFicheroExportacion}", name);
    // With a null device the output goes to the file named in the options.
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportCSV));
    EXPECT_TRUE(QFileInfo::exists(name));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();
    EXPECT_EQ(document.NumPlanaDocument(), 0);
    EXPECT_FALSE(QFileInfo::exists(name));

    options.fPosaValorOpcio("{NombreFicheroExportacion}", folder.filePath("no/existe/x.csv"));
    // A file that cannot be created gives false and a message in UltimError, while a wrong
    // destination raises.
    EXPECT_FALSE(document.InicialitzaImprimir(&db, options, static_cast<QIODevice*>(nullptr), tLLTDIExportCSV));
    EXPECT_TRUE(document.UltimError.startsWith("No se puede crear el fichero de exportación"));
}

// The typed extension wins over the chosen kind when it names another one: PDF with "a.csv"
// exports CSV. An unknown extension such as ".doc" changes nothing, and a name without one gets
// that of the chosen kind. The name is corrected in place, so the caller must go on with the
// changed one.
TEST(ExportDialogTest, TheChosenTypeAndTheTypedExtensionGiveTheKindAndTheRange)
{
    struct Case {
        tLLTipusDestiImpressio chosen;
        const char* typed;
        tLLTipusDestiImpressio kind;
        const char* name;
    };
    for (const Case& c : {Case{tLLTDIExportXLS97Titols, "a.xls", tLLTDIExportXLS97Titols, "a.xls"},
                          Case{tLLTDIExportXLS, "a.XLS", tLLTDIExportXLS97, "a.XLS"},
                          Case{tLLTDIExportXLSTitols, "a.xlsx", tLLTDIExportXLSTitols, "a.xlsx"},
                          Case{tLLTDIExportPDF, "a.csv", tLLTDIExportCSV, "a.csv"},
                          Case{tLLTDIExportTXT, "dir/a", tLLTDIExportTXT, "dir/a.txt"},
                          Case{tLLTDIExportPDF, "a.doc", tLLTDIExportPDF, "a.doc"}}) {
        QString name = QString::fromUtf8(c.typed);
        EXPECT_EQ(DestiSegonsNomFitxer(c.chosen, name, false), c.kind) << c.typed;
        EXPECT_EQ(name, QString::fromUtf8(c.name));
    }
    QString signedName = "/x/fac.tura.xsig";
    EXPECT_EQ(DestiSegonsNomFitxer(tLLTDIExportFacturae32, signedName, true), tLLTDIExportFacturae32sig);
    // The name is cut at its first dot, so "tura" goes as well, and the file becomes an ".xml"
    // while the kind turns into the signed one.
    EXPECT_EQ(signedName, "/x/fac.xml");

    // The dialog: PDF with a page range; an existing file answered "no" asks again.
    QTemporaryDir folder;
    const QString existing = folder.filePath("existe.pdf");
    // Leaves an empty file behind; the temporary QFile closes it at the end of the statement.
    QFile(existing).open(QIODevice::WriteOnly);
    QStringList shownFilters;
    int asked = 0;
    tLLDialegsExportacio dialogs;
    dialogs.TriaFitxer = [&](const QString& title, const QString& initial, const QStringList& filters, bool range) {
        EXPECT_EQ(title, "Exportar Informe");
        EXPECT_EQ(initial, "Export");
        EXPECT_TRUE(range);
        shownFilters = filters;
        tLLRespostaDialegExportacio answer;
        answer.Acceptat = true;
        // The first answer is the existing file, which the "no" below rejects. The second has no
        // extension and comes back as "nou.pdf".
        answer.NomFitxer = ++asked == 1 ? existing : folder.filePath("nou");
        // Filters are numbered from 1, and the first one is PDF.
        answer.IndexFiltre = 1;
        answer.PrimeraPlana = 2;
        answer.UltimaPlana = 3;
        return answer;
    };
    dialogs.ConfirmaSubstituir = [](const QString&) { return false; };
    PosaDialegsExportacio(dialogs);
    tLLDocument document;
    std::unique_ptr<QFile> stream;
    QString name, range;
    tLLTipusDestiImpressio kind = tLLTDIExportPDF;
    ASSERT_TRUE(document.TriaFitxerExportacio(stream, name, kind, false, TipusExportacioDialeg(false), range));
    // The dialogs stay registered after the call, and TriaFitxer refers to local variables of this
    // test, so they have to be removed before it ends.
    PosaDialegsExportacio({});
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(name, folder.filePath("nou.pdf"));
    EXPECT_EQ(kind, tLLTDIExportPDF);
    // The two page numbers come back in the same form that the {ImprimirRangoPaginas} option
    // takes.
    EXPECT_EQ(range, "2-3");
    EXPECT_TRUE(stream && stream->isOpen());
    EXPECT_EQ(shownFilters.first(), "Documento PDF (*.pdf)|*.pdf");
    EXPECT_EQ(shownFilters.size(), 7);
}

}  // namespace
