// The printing of an old report: the page loop's copies and collation on a printer, its failures
// (no page, cancellation, a failing page), the settling of copies, the printer fonts and wide
// paper with their way back, and the continuous-form paper codes.

#include "Formula.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "M61VGLOB.h"
#include "NouShape.h"
#include "support/ConverterTextsSuite.h"

#include "Llistats.Motor.Item.h"

#include <gtest/gtest.h>

namespace {

// A printer that writes down what the loop asks of it.
class ImpressoraGravada : public tLLImpressora {
public:
    // Journal of document calls in the order they arrive. The tests compare the whole list, so a
    // missing sheet change, an extra one or a wrong ending fails.
    QStringList Fets;
    // Starts at 0, a count the tests never expect, so a 1 or a 2 found here proves that the loop
    // called PosaCopies.
    int CopiesPosades = 0;
    tLLCanvasGravador Gravador{600};

    bool Apaisada() const override { return false; }
    void PosaApaisada(bool) override {}
    bool SeleccionaPaper(int, bool, int, int) override { return true; }
    // A4 in twips (1440 to the inch): 11906 / 1440 * 25.4 gives 210 mm and 16838 gives 297 mm. The
    // printable size is the same and its origin is zero, so no margin enters the metrics checked
    // below.
    QSize MidaFisicaTwips() const override { return {11906, 16838}; }
    QSize MidaImprimibleTwips() const override { return {11906, 16838}; }
    QPoint OrigenImprimibleTwips() const override { return {}; }
    int Copies() const override { return CopiesPosades; }
    void PosaCopies(int parCopies) override { CopiesPosades = parCopies; }
    bool Imprimint() const override { return fImprimint; }
    void ComencaDocument(const QString& parTitol) override
    {
        Fets << QStringLiteral("inici ") + parTitol;
        fImprimint = true;
    }
    // Separates two pages. The first page goes on the sheet that ComencaDocument opened, so a run
    // of n pages records n - 1 of these.
    void NovaPlana() override { Fets << QStringLiteral("nova"); }
    void AcabaDocument() override
    {
        Fets << QStringLiteral("fi");
        fImprimint = false;
    }
    // The other way to end a document. Both endings clear fImprimint, but they leave different
    // words in Fets, which is how the tests tell a finished run from an aborted one.
    void AbandonaDocument() override
    {
        Fets << QStringLiteral("abandona");
        fImprimint = false;
    }
    // Lends the address of a member: the canvas belongs to the printer and lives as long as it
    // does, and its recorded texts can still be read after the run.
    tLLCanvas* Canvas() override { return &Gravador; }
    bool Color() const override { return false; }

private:
    bool fImprimint = false;
};

// A run of a given number of pages; each page generated writes "P<n>/<copy>".
class ExecucioDePlanes : public TExecucioInforme {
public:
    explicit ExecucioDePlanes(int parPlanes) : fPlanes(parPlanes) {}
    QStringList Generades;
    // Optional hook with which a test cancels or throws at a chosen page. It runs before the page
    // is recorded, so a page whose hook throws never appears in Generades.
    std::function<void(int)> AbansDePlana;

    // Hands out a reference, so a test can set Cancellat or ModeFil before or during the run and
    // read the metrics the loop left there afterwards.
    TEstatImpressio& Estat() override { return fEstat; }
    void ObreExecucio() override {}
    void BuidaRegistresAvancats() override {}
    // The result tells the loop whether another page follows. With 3 pages, pages 1 and 2 return
    // true and page 3 returns false.
    bool ImprimeixPagina(TCanvasInforme* parCanvas, int parPagina) override
    {
        // Calling an empty std::function throws std::bad_function_call, and most tests set no
        // hook.
        if (AbansDePlana)
            AbansDePlana(parPagina);
        // Past the end nothing is recorded and the counter stays as it was. In a report of 0
        // pages, page 1 leaves by this way and PlanesGenerades remains 0, which sets an empty
        // report apart from one that ended on its last page.
        if (parPagina > fPlanes)
            return false;
        // Holds the number of the last page generated, not a count: a run over pages 2 to 3 ends
        // with 3 here.
        fComptador = parPagina;
        // The copy is whatever PosaNumCopia set last. If the loop failed to set it before a page,
        // the entry would end in "/0".
        Generades << QStringLiteral("P%1/%2").arg(parPagina).arg(fCopia);
        if (parCanvas)
            parCanvas->Dispositiu().DrawText(QRect(0, 0, 100, 20), Generades.last(), tLLFont(), 0);
        return parPagina < fPlanes;
    }
    int PlanesGenerades() const override { return fComptador; }
    bool EsUltimPeu() const override { return fComptador == fPlanes; }
    void Atura() override {}
    void PosaNumCopia(int parCopia) override { fCopia = parCopia; }
    QString Titol() const override { return QStringLiteral("Clientes"); }
    const TFitxerDLL* FitxerIdioma() const override { return Texts; }
    // Null unless a test sets it. The tests that expect a message with the dialog point it at
    // sTexts, where the wording is looked up.
    const TFitxerDLL* Texts = nullptr;

private:
    int fPlanes;
    int fComptador = 0;
    int fCopia = 0;
    TEstatImpressio fEstat;
};

// The printing dialog as the loop drives it.
class DialegGravat : public TProgresImpressio {
public:
    QList<int> Pagines;
    // Checked after failed and cancelled runs as well, since the loop has to close the dialog on
    // those ways out too.
    bool Tancat = false;
    void MostraPagina(int parPagina) override { Pagines << parPagina; }
    void ProcessaMissatges() override {}
    void Tanca() override { Tancat = true; }
};

class ReportExportPrintLoop : public ConverterTextsSuite {
protected:
    void SetUp() override { CreaM61GLOB(); }
    void TearDown() override { AlliberaM61GLOB(); }
    // The values fill TPeticioImpressio by position, so their order must match its fields: first
    // page, last page, copies, collated.
    TPeticioImpressio Peticio(int parDesde, int parFins, int parCopies, bool parIntercalades)
    {
        return {parDesde, parFins, parCopies, parIntercalades};
    }
};

TEST_F(ReportExportPrintLoop, TwoCollatedCopiesPrintTheRangeTwiceWithPagesBetween)
{
    ExecucioDePlanes execucio(3);
    ImpressoraGravada impressora;
    DialegGravat dialeg;
    TCapacitatsImpressora capacitats;
    capacitats.FaCopies = true;  // collated runs make their copies themselves
    // 2147483647 is the largest int and serves as "to the end": the run stops because the
    // generator returns false on page 3, not because the range is used up.
    ImprimeixRang(execucio, &impressora, &dialeg, Peticio(1, 2147483647, 2, true), capacitats);
    EXPECT_EQ(execucio.Generades, (QStringList{"P1/1", "P2/1", "P3/1", "P1/2", "P2/2", "P3/2"}));
    EXPECT_EQ(impressora.Fets,
              (QStringList{"inici Clientes", "nova", "nova", "nova", "nova", "nova", "fi"}));
    // The printer is asked for a single copy because the loop already runs through the pages
    // twice; asking for 2 as well would give four sets.
    EXPECT_EQ(impressora.CopiesPosades, 1);
    EXPECT_EQ(impressora.Gravador.Textos(), (QStringList{"P1/1", "P2/1", "P3/1", "P1/2", "P2/2", "P3/2"}));
    EXPECT_EQ(dialeg.Pagines, (QList<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_TRUE(dialeg.Tancat);
    // The generator lays the pages out on the printer's sheet, in its canvas's pixels.
    const m61::TMetriquesDispositiu& metriques = execucio.Estat().MetriquesImpressora;
    // The resolution comes from the recording canvas, created with 600. The width is then 11906 *
    // 600 / 1440 = 4960.8, rounded to 4961 pixels, and the height 7015.8, rounded to 7016.
    EXPECT_EQ(metriques.PixelsPerPolzadaX, 600);
    EXPECT_EQ(metriques.AmpleFisic, qRound(11906 * 600 / 1440.0));
    EXPECT_EQ(metriques.AltImprimible, qRound(16838 * 600 / 1440.0));
    EXPECT_EQ(metriques.AmpleMm, 210);
    EXPECT_EQ(metriques.AltMm, 297);
}

TEST_F(ReportExportPrintLoop, NotCollatedOnAPrinterThatMakesCopies)
{
    ExecucioDePlanes execucio(3);
    ImpressoraGravada impressora;
    TCapacitatsImpressora capacitats;
    capacitats.FaCopies = true;
    // The dialog may be null. Here the copies are left to the printer: each page is generated
    // once, as copy 1, and PosaCopies receives the 2.
    ImprimeixRang(execucio, &impressora, nullptr, Peticio(1, 2147483647, 2, false), capacitats);
    EXPECT_EQ(execucio.Generades, (QStringList{"P1/1", "P2/1", "P3/1"}));
    EXPECT_EQ(impressora.CopiesPosades, 2);
    EXPECT_EQ(impressora.Fets, (QStringList{"inici Clientes", "nova", "nova", "fi"}));
}

TEST_F(ReportExportPrintLoop, NotCollatedWithoutPrinterCopiesRepeatsEachPage)
{
    ExecucioDePlanes execucio(2);
    ImpressoraGravada impressora;
    // Default capabilities leave the copies to the loop. Uncollated, it repeats a page before
    // moving on to the next: 2 pages by 2 copies make 4 sheets with 3 changes between them.
    ImprimeixRang(execucio, &impressora, nullptr, Peticio(1, 2147483647, 2, false), TCapacitatsImpressora());
    EXPECT_EQ(execucio.Generades, (QStringList{"P1/1", "P1/2", "P2/1", "P2/2"}));
    EXPECT_EQ(impressora.Fets, (QStringList{"inici Clientes", "nova", "nova", "nova", "fi"}));
}

TEST_F(ReportExportPrintLoop, RangeStopsAtItsLastPage)
{
    ExecucioDePlanes execucio(5);
    ImpressoraGravada impressora;
    // Page 1 is never asked for, and the loop has to stop by itself after page 3, for which the
    // generator still returns true (3 < 5).
    ImprimeixRang(execucio, &impressora, nullptr, Peticio(2, 3, 1, true), TCapacitatsImpressora());
    EXPECT_EQ(execucio.Generades, (QStringList{"P2/1", "P3/1"}));
    EXPECT_EQ(impressora.Fets, (QStringList{"inici Clientes", "nova", "fi"}));
}

TEST_F(ReportExportPrintLoop, NoPageWithTheDialogFailsWith45019AndAbortsTheDocument)
{
    ExecucioDePlanes execucio(0);
    execucio.Texts = sTexts;
    ImpressoraGravada impressora;
    DialegGravat dialeg;
    try {
        ImprimeixRang(execucio, &impressora, &dialeg, Peticio(1, 2147483647, 1, true), TCapacitatsImpressora());
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message has to be compared too.
        FAIL() << "an empty report printed";
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("\nNo hay ningún registro que imprimir"));
    }
    // The document is already open when the lack of pages is found out, so it has to be abandoned,
    // not finished.
    EXPECT_EQ(impressora.Fets, (QStringList{"inici Clientes", "abandona"}));
    EXPECT_TRUE(dialeg.Tancat);
}

TEST_F(ReportExportPrintLoop, NoPageWithoutTheDialogAbortsQuietly)
{
    ExecucioDePlanes execucio(0);
    ImpressoraGravada impressora;
    // The same empty report with no dialog raises nothing; an exception here would fail the test.
    // The journal is the only trace of the abort.
    ImprimeixRang(execucio, &impressora, nullptr, Peticio(1, 2147483647, 1, true), TCapacitatsImpressora());
    EXPECT_EQ(impressora.Fets, (QStringList{"inici Clientes", "abandona"}));
}

TEST_F(ReportExportPrintLoop, CancelBetweenPagesFailsWith42004WithTheDialog)
{
    ExecucioDePlanes execucio(3);
    execucio.Texts = sTexts;
    ImpressoraGravada impressora;
    DialegGravat dialeg;
    // The flag is raised while page 2 is being generated, without throwing. That page is therefore
    // completed and recorded, and the loop stops before asking for page 3.
    execucio.AbansDePlana = [&](int parPagina) {
        if (parPagina == 2)
            execucio.Estat().Cancellat = true;  // Cancel pressed while page 2 prints
    };
    // Set to true beforehand so that the last check of this test proves that the cancelled run
    // clears it.
    PeticioObrirDespresExportar = true;
    try {
        ImprimeixRang(execucio, &impressora, &dialeg, Peticio(1, 2147483647, 1, true), TCapacitatsImpressora());
        FAIL() << "a cancelled run ended as printed";
    } catch (const EAvortInforme& error) {
        // Without this check, a text missing from the file could make both sides of the next
        // comparison empty and equal.
        EXPECT_FALSE(error.Missatge().isEmpty());
        EXPECT_EQ(error.Missatge(), TextInforme(sTexts, 42004));
    }
    EXPECT_EQ(execucio.Generades, (QStringList{"P1/1", "P2/1"}));
    EXPECT_EQ(impressora.Fets.last(), QStringLiteral("abandona"));
    EXPECT_FALSE(PeticioObrirDespresExportar);
}

TEST_F(ReportExportPrintLoop, CancelInsideThePrintThreadEndsQuietly)
{
    ExecucioDePlanes execucio(3);
    // In thread mode the cancellation arrives as an EAvortInforme thrown from inside the page. The
    // loop must swallow it and still abandon the document.
    execucio.Estat().ModeFil = true;
    ImpressoraGravada impressora;
    execucio.AbansDePlana = [&](int parPagina) {
        if (parPagina == 2) {
            execucio.Estat().Cancellat = true;
            throw EAvortInforme(QStringLiteral("Q9_STOP_THREAD"));
        }
    };
    EXPECT_NO_THROW(
        ImprimeixRang(execucio, &impressora, nullptr, Peticio(1, 2147483647, 1, true), TCapacitatsImpressora()));
    EXPECT_EQ(impressora.Fets.last(), QStringLiteral("abandona"));
}

TEST_F(ReportExportPrintLoop, AFailingPageAbortsTheDocumentAndReachesTheCaller)
{
    ExecucioDePlanes execucio(3);
    ImpressoraGravada impressora;
    // Pages 1 and 2 are already printed when this is thrown. Unlike a cancellation in the thread,
    // the error must leave the loop as an EM72Error after the document has been abandoned.
    execucio.AbansDePlana = [](int parPagina) {
        if (parPagina == 3)
            throw EM72Error(QStringLiteral("Error Alias CLIENTS no assignat"));
    };
    EXPECT_THROW(
        ImprimeixRang(execucio, &impressora, nullptr, Peticio(1, 2147483647, 1, true), TCapacitatsImpressora()),
        EM72Error);
    EXPECT_EQ(impressora.Fets.last(), QStringLiteral("abandona"));
}

TEST_F(ReportExportPrintLoop, AlreadyCancelledRequestPrintsNothing)
{
    ExecucioDePlanes execucio(3);
    // Cancelled before the call: the journal stays empty, so not even ComencaDocument may run.
    // Nothing is thrown although there is a dialog, which is closed all the same.
    execucio.Estat().Cancellat = true;
    ImpressoraGravada impressora;
    DialegGravat dialeg;
    ImprimeixRang(execucio, &impressora, &dialeg, Peticio(1, 2147483647, 1, true), TCapacitatsImpressora());
    EXPECT_TRUE(impressora.Fets.isEmpty());
    EXPECT_TRUE(dialeg.Tancat);
}

TEST(ReportExportCopies, SettledFromTheReportThenTheSettingsOrThePrinter)
{
    struct Cas {
        bool Forcar;
        int NumCopias;
        bool Temes;
        int Configuracio, Impressora, Esperat;
    };
    // In order: a count of 3 in the report beats both other sources; Forcar keeps the report's 1;
    // Temes takes 5 from the settings; without it the printer's 7 is used; and when everything
    // else is 0 the result is still 1.
    const Cas casos[] = {{false, 3, false, 5, 7, 3}, {true, 1, false, 5, 7, 1}, {false, 1, true, 5, 7, 5},
                         {false, 1, false, 5, 7, 7}, {false, 1, false, 0, 0, 1}};
    for (const Cas& c : casos)
        EXPECT_EQ(CopiesImpressio(c.Forcar, c.NumCopias, c.Temes, c.Configuracio, c.Impressora), c.Esperat)
            << c.NumCopias << " " << c.Configuracio << " " << c.Impressora;
}

TEST(ReportExportCopies, ContinuousPaperCodes)
{
    // Each row holds the three arguments and the expected code. Widths 2100 and 2159 share code 3,
    // the length 2970 matches no form and gives 0, and a first argument of 1 turns the size that
    // gave 2 into 0.
    const int casos[][4] = {{0, 3048, 2100, 2}, {0, 2794, 2100, 3}, {0, 2794, 2159, 3}, {0, 2286, 2100, 4},
                            {0, 2032, 2100, 5}, {0, 1016, 2100, 6}, {0, 762, 2100, 7},  {0, 2970, 2100, 0},
                            {1, 3048, 2100, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(DonaCodiPaperContinu(c[0], c[1], c[2]), c[3]) << c[1] << "x" << c[2];
}

// A report with one detail page holding the items given.
class ReportExportWidePaper : public ConverterTextsSuite {
protected:
    void SetUp() override
    {
        CreaM61GLOB();
        informe_.SetFitxerIdioma(sTexts);
        informe_.InicialitzaDisseny();
        plana_ = informe_.Plana(informe_.Detall);
        // Heights are negative because vertical coordinates decrease down the page: an item at top
        // -500 lies below one at -100.
        plana_->SetTBounds(0, 0, 11000, -1000);
    }
    void TearDown() override { AlliberaM61GLOB(); }
    TFormula* Formula(const QString& parFont, int parMida, qint32 parLeft, qint32 parTop, qint32 parWidth)
    {
        auto* formula = new TFormula(&informe_);
        formula->SetPare(plana_);
        formula->Font.Name = parFont;
        formula->Font.SetSize(parMida);
        formula->SetTBounds(parLeft, parTop, parWidth, -240);
        return formula;
    }
    TInforme informe_;
    // Borrowed from informe_, which holds the page; set again in each SetUp.
    TPlanaDisseny* plana_ = nullptr;
    static constexpr qint32 kOnzePolzades = 11 * 1440;
};

TEST_F(ReportExportWidePaper, AbadiMtOnElevenInchesBecomesArial9At17TwelfthsThenBack)
{
    TFormula* formula = Formula(QStringLiteral("AbadiMT"), 10, 1200, -100, 2400);
    EXPECT_TRUE(PreparaPlanes(informe_, kOnzePolzades));
    EXPECT_EQ(formula->Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(formula->Font.Size(), 9);
    // 1200 * 17 / 12 = 1700, and the width goes from 2400 to 3400. Position and width take the
    // same factor, so neighbouring columns keep their proportions.
    EXPECT_EQ(formula->TLeft(), 1200 * 17 / 12);
    EXPECT_EQ(formula->TWidth(), 2400 * 17 / 12);
    EXPECT_EQ(formula->Pas, TPasFont::cpi12);
    // Preparing again starts from what the item had: no second widening.
    PreparaPlanes(informe_, kOnzePolzades);
    // A second widening on top of the first would give 1700 * 17 / 12 = 2408.
    EXPECT_EQ(formula->TLeft(), 1200 * 17 / 12);
    PreparaPlanesSimple(informe_);
    EXPECT_EQ(formula->Font.Name, QStringLiteral("AbadiMT"));
    EXPECT_EQ(formula->Font.Size(), 10);
    EXPECT_EQ(formula->TLeft(), 1200);
    EXPECT_EQ(formula->TWidth(), 2400);
    EXPECT_EQ(formula->Pas, TPasFont::cpi10);
}

TEST_F(ReportExportWidePaper, NarrowArialAndTheShapesAboveWiden)
{
    TFormula* estreta = Formula(QStringLiteral("Arial Narrow"), 7, 1700, -500, 1700);
    auto* forma = new TNouShape(&informe_);
    forma->SetPare(plana_);
    forma->SetTBounds(170, -100, 3400, -20);
    auto* sota = new TNouShape(&informe_);
    sota->SetPare(plana_);
    sota->SetTBounds(170, -800, 3400, -20);
    EXPECT_TRUE(PreparaPlanes(informe_, kOnzePolzades));
    EXPECT_EQ(estreta->Font.Name, QStringLiteral("AbadiMT"));
    EXPECT_EQ(estreta->Font.Size(), 10);
    EXPECT_EQ(estreta->Pas, TPasFont::cpi17);
    // The narrow font widens by 20/17, not 17/12: 1700 becomes 2000, and the shape above goes from
    // 170 to 200 and from 3400 to 4000 wide.
    EXPECT_EQ(estreta->TLeft(), 2000);
    EXPECT_EQ(forma->TLeft(), 200);
    EXPECT_EQ(forma->TWidth(), 4000);
    EXPECT_EQ(sota->TWidth(), 3400);  // below the lowest widened text
    PreparaPlanesSimple(informe_);
    EXPECT_EQ(estreta->TLeft(), 1700);
    EXPECT_EQ(forma->TWidth(), 3400);
}

TEST_F(ReportExportWidePaper, NarrowPaperOrForcedOrientationWidensNothing)
{
    TFormula* formula = Formula(QStringLiteral("AbadiMT"), 10, 1200, -100, 2400);
    // Ten inches are not enough to widen, and false reports that. The second call below has the
    // full eleven inches, so there it is the forced orientation alone that prevents it.
    EXPECT_FALSE(PreparaPlanes(informe_, 10 * 1440));
    EXPECT_EQ(formula->Font.Name, QStringLiteral("AbadiMT"));
    informe_.Orientacion = TOrientacion::toForzarApaisada;
    EXPECT_FALSE(PreparaPlanes(informe_, kOnzePolzades));
    EXPECT_EQ(formula->TLeft(), 1200);
}

TEST_F(ReportExportWidePaper, ThePrinterFontsReplaceArial9)
{
    M61GLOB->FontInformeNormal = TM61Font{QStringLiteral("Courier New"), 0, 10};
    TFormula* formula = Formula(QStringLiteral("Arial"), 9, 1000, -100, 2000);
    // On 8 inches nothing is widened, which shows that the change of font does not depend on wide
    // paper. The size changes from 9 to 10 because it comes from the setting along with the name.
    PreparaPlanes(informe_, 8 * 1440);
    EXPECT_EQ(formula->Font.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(formula->Font.Size(), 10);
    PreparaPlanesSimple(informe_);
    EXPECT_EQ(formula->Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(formula->Font.Size(), 9);
}

TEST_F(ReportExportWidePaper, RightAnchoredItemsKeepTheirDistanceToTheRightEdge)
{
    TFormula* formula = Formula(QStringLiteral("Arial"), 8, 9000, -100, 1500);
    formula->Anclatge = TAnclatge::taRight;
    informe_.SetMarDe(500);
    PreparaPlanes(informe_, 16000);
    // 16000 + 9000 - 500 - 11000 = 13500. The item ends at 15000, which leaves the 500 it had to
    // the edge of the design page plus the 500 set with SetMarDe. Arial 8 takes no widening
    // factor, so the anchor alone moves it.
    EXPECT_EQ(formula->TLeft(), 16000 + 9000 - 500 - plana_->TWidth());
    PreparaPlanesSimple(informe_);
    EXPECT_EQ(formula->TLeft(), 9000);
}

}  // namespace
