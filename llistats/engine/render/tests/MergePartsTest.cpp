// Mail-merge parts over the scratch clients: a letter per record, texts under conditions, the
// field rules (working date, failing fields, zero to blank), the correspondence preview's header
// merge, print-time questions through a preview and back into a printed run, and letterheads.

#include "Llistats.Motor.Rtf.h"
#include "M72.Defs.Funcions.h"
#include "ReportTestSupport.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <deque>

namespace {

// A page's texts as one line (the runs of a line are drawn one by one).
QString Junta(const tLLCanvasGravador& parCanvas)
{
    // Runs of blanks collapse to one space, so a field printed as blank leaves no double gap in
    // the line: "importe", a blank and "a" come out as "importe a".
    return parCanvas.Textos().join(u' ').simplified();
}

// A number as the merge prints it.
QString Xifra(const char* parText)
{
    // Expected values are written with a point and take the separator in force here, so "10.5"
    // matches a merge that prints 10,5 as well as one that prints 10.5.
    return QString::fromLatin1(parText).replace(u'.', SeparadorDecimal());
}

// Builds a MERGEFIELD with its name in full; the shown result drops the first four characters and
// stands between « and » (ab and bb in Windows-1252). Camp("0030C_NOMBRE") shows «C_NOMBRE», which
// is what a page holds when the field is left unmerged.
QByteArray Camp(const char* parNom)
{
    return QByteArray("{\\field{\\*\\fldinst MERGEFIELD \"") + parNom + "\"}{\\fldrslt \\'ab" + QByteArray(parNom).mid(4)
           + "\\'bb}}";
}

// Both arguments go into the RTF as they are, so they must already be valid RTF, with accents
// escaped. The sheet is A4 in twips with margins of 1134 twips, or 2 cm.
QByteArray Texte(const QByteArray& parCos, const QByteArray& parCapcalera = {})
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                     "\\margt1134\\margb1134\r\n";
    // Without a header text no header group is written at all, rather than an empty one.
    if (!parCapcalera.isEmpty())
        rtf += "{\\header \\pard\\f0\\fs20 " + parCapcalera + "\\par}";
    return rtf + "\\pard\\f0\\fs20 " + parCos + "\\par}";
}

// A recording printer: each sheet is a canvas of its own; new sheets are counted.
class ImpressoraGravadora : public tLLImpressora {
public:
    bool Apaisada() const override { return fApaisada; }
    void PosaApaisada(bool parApaisada) override { fApaisada = parApaisada; }
    // Accepts any paper and keeps the last request as code, width and height, in tenths of a
    // millimetre (A4 arrives as 2100 x 2970).
    bool SeleccionaPaper(int parCodi, bool, int parW, int parH) override
    {
        Paper = {parCodi, parW, parH};
        return true;
    }
    // The printable area equals the sheet and starts at 0,0, so no unprintable border shifts what
    // is drawn.
    QSize MidaFisicaTwips() const override { return QSize(11906, 16838); }
    QSize MidaImprimibleTwips() const override { return QSize(11906, 16838); }
    QPoint OrigenImprimibleTwips() const override { return {}; }
    int Copies() const override { return 1; }
    void PosaCopies(int) override {}
    bool Imprimint() const override { return fImprimint; }
    // The first sheet is created here and NovaPlana adds the later ones, so the sheet count equals
    // the pages printed.
    void ComencaDocument(const QString&) override
    {
        fImprimint = true;
        Fulls.emplace_back();
    }
    void NovaPlana() override { Fulls.emplace_back(); }
    // Ending a document leaves Fulls untouched, which lets a test read the sheets after
    // FinalitzaImprimir.
    void AcabaDocument() override { fImprimint = false; }
    void AbandonaDocument() override { fImprimint = false; }
    // Needs at least one sheet, so ComencaDocument must have run before a canvas is asked for.
    tLLCanvas* Canvas() override { return &Fulls.back(); }
    bool Color() const override { return false; }

    std::vector<int> Paper;
    // A deque keeps references to its elements valid when it grows at the end; a canvas pointer
    // handed out earlier survives the next NovaPlana, which a vector would not guarantee.
    std::deque<tLLCanvasGravador> Fulls;

private:
    bool fApaisada = false;
    bool fImprimint = false;
};

class MergePartsTest : public ReportFixture {
protected:
    // Adds a merge part to the document through the constructor argument. Parts print in the order
    // they are created, so the order of these calls fixes the page order.
    tLLFusionRTF* Fusio(tLLDocument& parDocument, const QString& parSQL)
    {
        auto* merge = new tLLFusionRTF(&parDocument);
        merge->SQL = parSQL;
        return merge;
    }
    // Adds a text to a merge part; several texts of one part print one after another for a record.
    // The pointer is returned so that a test can set the text's condition or page range, or read
    // its questions.
    static tLLRTF* Rtf(tLLFusionRTF* parFusio, const QByteArray& parRtf)
    {
        auto* text = new tLLRTF(parFusio);
        QString error;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A text that fails to load is still returned.
        EXPECT_TRUE(text->CarregaTexte(parRtf, &error)) << error.toStdString();
        return text;
    }
    // The texts of every page printed, blank pages included, in page order.
    std::vector<QString> Pagines(tLLDocument& parDocument, const tM72Opcions& parOpcions = {})
    {
        std::vector<QString> pages;
        // No printer is given: the null is typed as a printer pointer, and the pages go to the
        // canvas passed to ImprimirPlana.
        EXPECT_TRUE(parDocument.InicialitzaImprimir(&db, parOpcions, static_cast<tLLImpressora*>(nullptr),
                                                    tLLTDIPreview1SolaFulla));
        // The next number is requested before EstaTotImpres is tested, since that request can be
        // what finds that nothing is left; -1 ends the loop too.
        for (int n = parDocument.DonaSeguentPlanaaImprimir(); !parDocument.EstaTotImpres() && n != -1;
             n = parDocument.DonaSeguentPlanaaImprimir()) {
            tLLCanvasGravador canvas;
            parDocument.ImprimirPlana(n, &canvas);
            // A page counts if the document really reached number n; otherwise the canvas is
            // dropped. Page n goes to index n - 1 and skipped numbers stay as empty strings.
            // Numbers must not go back here, because resize would then cut off later pages.
            if (parDocument.NumPlanaDocument() >= n)
                pages.resize(n, QString()), pages[n - 1] = Junta(canvas);
        }
        parDocument.FinalitzaImprimir();
        return pages;
    }
};

TEST_F(MergePartsTest, ALetterPerRecordWithFieldsDateFormulasBlanksAndZeroToBlank)
{
    tLLDocument document;
    // A fixed working date makes FECHPROG predictable: 5 March 2026 prints as 05/03/26, whatever
    // day the test runs.
    document.DataUsuari = QDateTime(QDate(2026, 3, 5), QTime(9, 30));
    tLLFusionRTF* merge = Fusio(document, "SELECT * FROM CLI ORDER BY C_NUM");
    merge->fCanviar_Zero_per_Blanc_a_Currency = true;
    // After the four leading characters the name may be a column or a formula: "00041/0" holds
    // 1/0, which fails, and "0008'0.00'" holds a quoted text that looks like a zero but is not a
    // number.
    Rtf(merge, Texte("Estimado " + Camp("0030C_NOMBRE") + ": importe " + Camp("0010C_IMPORTE") + " a "
                     + Camp("0008FECHPROG") + " doble " + Camp("0010C_IMPORTE * 2") + " roto " + Camp("00041/0")
                     + " cero " + Camp("0008C_IMPORTE * 0") + " texto " + Camp("0008'0.00'") + " fin"));
    const std::vector<QString> pages = Pagines(document);
    // Fatal on purpose, as the loop below indexes five pages.
    ASSERT_EQ(pages.size(), 5u);
    const char* names[] = {"Ana", "Luis", "O'Neil", "Pep \"el\" Gran", "Zoe"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(pages[k].contains(QString::fromUtf8(names[k]))) << k << pages[k].toStdString();
        EXPECT_TRUE(pages[k].contains(QStringLiteral(" a 05/03/26 doble "))) << pages[k].toStdString();
        // A failing field prints one blank; a number 0 prints a blank, the text "0.00" stays.
        EXPECT_TRUE(pages[k].contains(QStringLiteral("roto cero texto 0.00 fin"))) << pages[k].toStdString();
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("importe %1 a").arg(Xifra("10.5")))) << pages[0].toStdString();
    // Ana's 10.5 doubled is 21, printed without decimals.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("doble 21 roto"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[4].contains(QStringLiteral("importe a"))) << "Zoe's 0 is blank: " << pages[4].toStdString();
}

// Each letter of a run is drawn as the same letter merged alone: the copy that the run keeps
// from one record to the next holds nothing of the record before (its values, where its lines
// broke), in the body or the header.
TEST_F(MergePartsTest, EachLetterOfARunIsDrawnAsThatLetterMergedAlone)
{
    // The body is longer than one line and repeats the name, so names and amounts of different
    // lengths move the line breaks from letter to letter. The header has fields as well, so that a
    // value left over there would show.
    const QByteArray letter =
        Texte("Estimado " + Camp("0030C_NOMBRE") + ", le escribimos por su importe de " + Camp("0010C_IMPORTE")
                  + " con fecha " + Camp("0010C_FECHA") + "; le rogamos que compruebe los datos de su ficha en "
                  "nuestro despacho antes de que acabe el mes, " + Camp("0030C_NOMBRE") + ". Atentamente.",
              "Ref. " + Camp("0010C_NUM") + " " + Camp("0030C_NOMBRE"));
    // Prints the letter for a query in a document of its own, so two calls share no merge state.
    // It returns the recorded drawing rather than the joined text, so a difference in position
    // counts as well.
    auto pagines = [&](const QString& parSQL) {
        tLLDocument document;
        Rtf(Fusio(document, parSQL), letter);
        std::vector<tLLPaginaGravada> pages;
        EXPECT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
        for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
             n = document.DonaSeguentPlanaaImprimir()) {
            tLLCanvasGravador canvas;
            document.ImprimirPlana(n, &canvas);
            pages.push_back(canvas.PrenRegistres());
        }
        document.FinalitzaImprimir();
        return pages;
    };
    const std::vector<tLLPaginaGravada> run = pagines(QStringLiteral("SELECT * FROM CLI ORDER BY C_NUM"));
    ASSERT_EQ(run.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Relies on the clients being numbered 1 to 5 in query order: index 2 of the run is
        // compared with the letter for C_NUM = 3.
        const std::vector<tLLPaginaGravada> alone = pagines(QStringLiteral("SELECT * FROM CLI WHERE C_NUM = %1").arg(k + 1));
        ASSERT_EQ(alone.size(), 1u);
        // Two blank pages would also compare equal, so the lone letter must have drawn something.
        EXPECT_FALSE(alone[0].empty());
        EXPECT_TRUE(run[k] == alone[0]);
        // Neighbouring letters must differ, otherwise a run that repeated one letter could hide
        // behind equal data.
        if (k > 0)
            EXPECT_FALSE(run[k] == run[k - 1]);
    }
}

TEST_F(MergePartsTest, NoSqlMergesOnceNoRowsNoPageAndConditionsDecideTextsAndParts)
{
    {
        tLLDocument document;
        // With an empty SQL there is no row to wait for, and the text prints exactly once.
        Rtf(Fusio(document, QString()), Texte("Circular sin datos"));
        const std::vector<QString> pages = Pagines(document);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0], QStringLiteral("Circular sin datos"));
    }
    {
        tLLDocument document;
        tLLFusionRTF* merge = Fusio(document, "SELECT * FROM CLI WHERE C_NUM > 100");
        Rtf(merge, Texte("Nadie " + Camp("0010C_NOMBRE")));
        // The state is checked before any page is requested: initialising alone must find that the
        // query is empty.
        ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
        EXPECT_TRUE(document.EstaTotImpres()) << "a merge whose query gives no row counts as printed";
        document.FinalitzaImprimir();
        // The same document is run a second time, which is possible because the first run was
        // closed with FinalitzaImprimir.
        EXPECT_TRUE(Pagines(document).empty());
        EXPECT_EQ(document.NumPlanaDocument(), 0);
    }
    {
        // Before a list, a merge without rows leaves it the first page: no blank page.
        tLLDocument document;
        Rtf(Fusio(document, "SELECT * FROM CLI WHERE C_NUM > 100"), Texte("Nadie"));
        tLLInforme* informe = Informe(document, "SELECT * FROM CLI WHERE C_NUM <= 2 ORDER BY C_NUM");
        Formula(informe->Bandas()->fGetBanda(0), "C_NOMBRE", 1);
        const std::vector<QString> pages = Pagines(document);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0], QStringLiteral("Ana Luis"));
    }
    {
        // The second text only for some records: each record's pages are its texts' one after
        // another, and a part whose condition is false adds none.
        tLLDocument document;
        tLLFusionRTF* merge = Fusio(document, "SELECT * FROM CLI WHERE C_NUM <= 3 ORDER BY C_NUM");
        Rtf(merge, Texte("Carta " + Camp("0030C_NOMBRE")));
        // The condition belongs to this text and is evaluated per record: Luis, number 2, gets his
        // letter without the annex, while Ana and O'Neil get both.
        Rtf(merge, Texte("Anexo " + Camp("0030C_NOMBRE")))->FormulaCondicionImpresion = "C_NUM <> 2";
        tLLFusionRTF* never = Fusio(document, "SELECT * FROM CLI");
        never->FormulaCondicionImpresion = "[Incluir] = 1";
        Rtf(never, Texte("No debe salir"));
        const std::vector<QString> pages = Pagines(document);
        // Three letters and two annexes make five pages, and the part with the false condition
        // adds none after them.
        EXPECT_EQ(pages, (std::vector<QString>{"Carta Ana", "Anexo Ana", "Carta Luis", "Carta O'Neil", "Anexo O'Neil"}));
        // Asked an earlier page again, the part goes back and on to it.
        ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview1SolaFulla));
        // Goes forward to 4, back to 2, jumps over 3 and 4 to 5, then back one page. Numbers are
        // passed straight to ImprimirPlana, without DonaSeguentPlanaaImprimir, so the part has to
        // find the record and text for each by itself.
        for (int n : {1, 2, 3, 4, 2, 5, 4}) {
            tLLCanvasGravador canvas;
            document.ImprimirPlana(n, &canvas);
            EXPECT_EQ(Junta(canvas), pages[n - 1]) << "page " << n;
        }
        document.FinalitzaImprimir();
    }
}

TEST_F(MergePartsTest, TheCorrespondencePreviewMergesTheHeaderOnlyWhenAsked)
{
    // The same letter is previewed without and with the header option; the body field stays
    // unmerged in both.
    for (bool onlyHeader : {false, true}) {
        tLLDocument document;
        tLLFusionRTF* merge = Fusio(document, "SELECT * FROM CLI WHERE C_NUM = 1");
        Rtf(merge, Texte("Cuerpo " + Camp("0030C_NOMBRE"), "Cabecera " + Camp("0030C_NOMBRE")));
        tM72Opcions options;
        // The document name is what marks this run as the correspondence preview; the other tests
        // leave it out and get their bodies merged.
        options.fPosaValorOpcio("NombreDocumento", "M72CorrespondenciaPreview");
        if (onlyHeader)
            options.fPosaValorOpcio("{RTF_SoloMergeCabecera}", "S");
        const std::vector<QString> pages = Pagines(document, options);
        ASSERT_EQ(pages.size(), 1u);
        // An unmerged field shows the result text that Camp gave it, «C_NOMBRE», instead of the
        // client's name.
        EXPECT_EQ(pages[0], onlyHeader ? QString::fromUtf8("Cabecera Ana Cuerpo «C_NOMBRE»")
                                       : QString::fromUtf8("Cabecera «C_NOMBRE» Cuerpo «C_NOMBRE»"))
            << onlyHeader;
    }
}

TEST_F(MergePartsTest, QuestionsOfAPreviewComeBackIntoTheRightLetters)
{
    tLLDocument document;
    tLLFusionRTF* merge = Fusio(document, "SELECT * FROM CLI WHERE C_NUM <= 3 ORDER BY C_NUM");
    // A formula ending in one question mark is asked for each record, and one ending in two is
    // asked once for the whole run.
    tLLRTF* text = Rtf(merge, Texte(Camp("0030C_NOMBRE") + " cuota " + Camp("0010C_IMPORTE?") + " plazo "
                                    + Camp("0010C_NUM?") + " nota " + Camp("0010'Aviso'??")));
    const std::vector<QString> preview = Pagines(document);
    ASSERT_EQ(preview.size(), 3u);
    // Two individual fields over three records: six entries, their markers in order; the global
    // field asked once.
    ASSERT_EQ(text->LlistaEditPreguntesINDIVIDUALS.size(), 6);
    ASSERT_EQ(text->LlistaEditPreguntesGLOBALS.size(), 1);
    // Entries are numbered record by record, two to each: k = 1 (Luis) owns 2 and 3. The global
    // marker has the same number on all three pages.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(preview[k].contains(MarcaPreguntaRTF(2 * k, 0, 0, false))) << preview[k].toStdString();
        EXPECT_TRUE(preview[k].contains(MarcaPreguntaRTF(2 * k + 1, 0, 0, false))) << preview[k].toStdString();
        EXPECT_TRUE(preview[k].contains(QStringLiteral("XIDENTIFXVELTRSETXPREGX0#0#0#G"))) << preview[k].toStdString();
    }
    // Each entry starts with the value the merge found, here Luis's amount and number, as the
    // proposal for the answer.
    EXPECT_EQ(text->LlistaEditPreguntesINDIVIDUALS[2].Valor, QStringLiteral("20"));
    EXPECT_EQ(text->LlistaEditPreguntesINDIVIDUALS[3].Valor, QStringLiteral("2"));
    EXPECT_EQ(text->LlistaEditPreguntesINDIVIDUALS[3].PREGF_IdFormula, QStringLiteral("2"));
    EXPECT_EQ(text->LlistaEditPreguntesGLOBALS[0].Valor, QStringLiteral("Aviso"));

    // The answers typed in the preview travel in the options and print in their letters.
    tM72Opcions options;
    tLLRespostesPreguntes individuals, globals;
    // The lists are edited after this call and the changes still reach the document through the
    // options, so both lists must stay alive while the options are in use.
    document.AfegeixPreguntes_a_Opcions(options, individuals, globals);
    ASSERT_EQ(individuals.Llista().size(), 6);
    individuals.Llista()[2].Valor = "99,90";
    individuals.Llista()[3].Valor = "30 días";
    globals.Llista()[0].Valor = "Pague antes del 20";
    // Hands the answers back to the document before the printed run starts; the merge then prints
    // them in place of the questions.
    document.ObtePreguntes_de_Opcions(options);
    ImpressoraGravadora printer;
    ASSERT_TRUE(document.InicialitzaImprimir(&db, options, &printer, tLLTDIImpressora));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();
    ASSERT_EQ(printer.Fulls.size(), 3u);
    // An answer left alone prints the record's own value, here 10.5 with the separator in force.
    // The typed "99,90" in the next letter is text and keeps its comma.
    EXPECT_EQ(Junta(printer.Fulls[0]), QStringLiteral("Ana cuota %1 plazo 1 nota Pague antes del 20").arg(Xifra("10.5")));
    EXPECT_EQ(Junta(printer.Fulls[1]),
              QString::fromUtf8("Luis cuota 99,90 plazo 30 días nota Pague antes del 20"));
    EXPECT_EQ(Junta(printer.Fulls[2]), QStringLiteral("O'Neil cuota %1 plazo 3 nota Pague antes del 20").arg(Xifra("1234.5")));
}

// The printer takes its paper from the first text: A4 and Letter by their sizes either way
// round, any other as a user paper of the text's exact size (not rounded to whole centimetres).
TEST_F(MergePartsTest, ThePrinterTakesTheFirstTextsPaperAtItsExactSize)
{
    // The text's size is in twips (1440 to the inch), the expected paper in tenths of a millimetre
    // (254 to the inch): 5760 twips are 4 inches, or 1016. A4 and Letter keep their upright size
    // when landscape, while a user paper keeps the width and height of the text.
    struct Case {
        int twipsW, twipsH;
        bool landscape;
        std::vector<int> paper;
    };
    const Case cases[] = {
        {11906, 16838, false, {9, 2100, 2970}},  // A4
        {16838, 11906, true, {9, 2100, 2970}},
        {12240, 15840, false, {1, 2159, 2794}},  // Letter
        {15840, 12240, true, {1, 2159, 2794}},
        {8391, 11906, false, {256, 1480, 2100}},  // A5: 14.8 x 21 cm
        {5760, 12960, false, {256, 1016, 2286}},  // an envelope of 4 x 9 inches
        {12960, 5760, true, {256, 2286, 1016}},
    };
    for (const Case& c : cases) {
        tLLDocument document;
        tLLFusionRTF* merge = Fusio(document, "SELECT * FROM CLI WHERE C_NUM = 1");
        Rtf(merge, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw" + QByteArray::number(c.twipsW) + "\\paperh"
                       + QByteArray::number(c.twipsH) + "\\margl567\\margr567\\margt567\\margb567 \\pard\\f0 Carta "
                       + Camp("0030C_NOMBRE") + "\\par}");
        // A report part after it does not decide.
        Informe(document)->Papel.Tipo = tLLTP_DINA5;
        ImpressoraGravadora printer;
        // The printer starts in the opposite orientation, so the check below passes only if the
        // run really set it.
        printer.PosaApaisada(!c.landscape);
        ASSERT_TRUE(document.InicialitzaImprimir(&db, {}, &printer, tLLTDIImpressora));
        document.ImprimirPlana(document.DonaSeguentPlanaaImprimir());
        document.FinalitzaImprimir();
        EXPECT_EQ(printer.Paper, c.paper) << c.twipsW << "x" << c.twipsH;
        EXPECT_EQ(printer.Apaisada(), c.landscape) << c.twipsW << "x" << c.twipsH;
        ASSERT_FALSE(printer.Fulls.empty());
        EXPECT_EQ(Junta(printer.Fulls.front()), QStringLiteral("Carta Ana"));
    }
}

// A report run's RTF destination merges the first row of the part's query as the part reads
// it: its option macros replaced, and only a single SELECT, so that a stored text can never
// change the data it reads.
TEST_F(MergePartsTest, TheRtfDestinationMergesTheFirstRowOfTheAdaptedReadOnlyQuery)
{
    const QByteArray content = Texte("Cliente " + Camp("0030C_NOMBRE") + " importe " + Camp("0010C_IMPORTE"));
    // Merges a content passed from outside with the part's query. The part's own text,
    // "Plantilla", must not appear in the result, which is read back from RTF to plain text.
    auto merged = [&](const QString& parSQL, const tM72Opcions& parOpcions) {
        tLLDocument document;
        tLLFusionRTF* merge = Fusio(document, parSQL);
        Rtf(merge, Texte("Plantilla"));
        rtf::RichText text;
        EXPECT_TRUE(rtf::ReadRich(merge->FusionaPrimerRegistre(content, &db, parOpcions), text));
        return text.Body->toPlainText().simplified();
    };
    tM72Opcions options;
    // [Desde] becomes 2, so the first row with C_NUM >= 2 is Luis, with 20.
    options.fPosaValorOpcio("Desde", 2);
    EXPECT_EQ(merged("SELECT * FROM CLI WHERE C_NUM >= [Desde] ORDER BY C_NUM", options),
              QStringLiteral("Cliente Luis importe 20"));
    EXPECT_EQ(merged("SELECT * FROM CLI WHERE C_NUM = 5", {}), QStringLiteral("Cliente Zoe importe"))
        << "a zero prints blank";
    // Covers a statement that is no SELECT and a SELECT followed by a second statement; both kinds
    // must throw instead of returning a text.
    for (const char* sql : {"DELETE FROM CLI", "SELECT * FROM CLI; DELETE FROM CLI", "UPDATE CLI SET C_NOMBRE = 'X'"}) {
        tLLDocument document;
        tLLFusionRTF* merge = Fusio(document, QString::fromLatin1(sql));
        Rtf(merge, Texte("Plantilla"));
        EXPECT_THROW(merge->FusionaPrimerRegistre(content, &db, {}), EM72Error) << sql;
    }
    // One count detects both kinds of change: a DELETE that ran would leave 0 rows, and so would
    // the UPDATE, as it names all clients X.
    auto rows = db.Open(QStringLiteral("SELECT COUNT(*) FROM CLI WHERE C_NOMBRE <> 'X'"));
    ASSERT_TRUE(rows->Next());
    EXPECT_EQ(rows->Value(0).toInt(), 5) << "no statement of a text changed the data";
}

TEST_F(MergePartsTest, ALetterheadOfTwoTextsHeadsTheFirstPageAndTheRestDifferently)
{
    tLLDocument letterhead;
    // A letterhead is a document with a merge part without a query; its two texts are told apart
    // by their page range, the first page or the second onwards.
    tLLFusionRTF* master = Fusio(letterhead, QString());
    Rtf(master, Texte("Despacho Central - primera"))->RangoPaginasMembrete = tLLRTFRPM_1;
    Rtf(master, Texte("Despacho Central - continuaci\\'f3n"))->RangoPaginasMembrete = tLLRTFRPM_2_N;
    const QByteArray stored = TexteDocumentDefinicio(letterhead);

    // 200 paragraphs fill at least three pages, so the continuation heading is seen on more than
    // one.
    QByteArray body;
    for (int i = 1; i <= 200; ++i)
        body += "Linea " + QByteArray::number(i) + "\\par ";
    tLLRTF letter;
    ASSERT_TRUE(letter.CarregaTexte(Texte(body)));
    // Set before the letterhead is applied, so that it differs from the 1134 twips of the text and
    // the heading's position shows which margin was used.
    letter.RTF.Page.MarginTop = 1701;  // 3 cm
    AplicaMembreteRTF(letter.RTF, stored);
    EXPECT_TRUE(tLLRTF::TeMembrete(letter.RTF));
    const rtf::PageLayout pages(letter.RTF);
    ASSERT_GE(pages.PageCount(), 3);
    for (int p = 0; p < pages.PageCount(); ++p) {
        tLLCanvasGravador canvas;
        // Keeps the texts and their rectangles in step, so an index found in one list is valid in
        // the other. Lines and pictures are ignored.
        struct Sink : rtf::PageSink {
            QStringList texts;
            QList<QRectF> rects;
            void Text(const QRectF& r, const QString& t, const QFont&, const QColor&) override
            {
                texts << t;
                rects << r;
            }
            void Line(const QPointF&, const QPointF&, qreal, const QColor&) override {}
            void Picture(const QRectF&, const QImage&) override {}
        } sink;
        pages.PaintPage(p, sink);
        ASSERT_FALSE(sink.texts.isEmpty());
        // Everything before the first body line is the heading; the body's own words start with
        // "Linea", so cutting there leaves just the letterhead text.
        EXPECT_EQ(sink.texts.join(u' ').section(QStringLiteral(" Linea"), 0, 0),
                  p == 0 ? QStringLiteral("Despacho Central - primera")
                         : QString::fromUtf8("Despacho Central - continuación"))
            << p;
        // From the letter's top margin (3 cm = 113.4 units), the body below it.
        EXPECT_NEAR(sink.rects[0].top(), 113.4, 0.5) << p;
        // The expression ends in .* because indexOf matches a whole string. If no body line were
        // found, value(-1) would give an empty rectangle with top 0 and the comparison would fail
        // rather than read out of range.
        EXPECT_GE(sink.rects.value(sink.texts.indexOf(QRegularExpression("Linea.*"))).top(), sink.rects[0].bottom() - 0.5);
    }
}

}  // namespace
