// What the items of a running old report print: money shown in pesetas or euros, numbers too
// wide for their box, repeated values on a canvas and in text mode, totals, questions of a
// previewed report, ruled-paper shading, text-mode lines on a direct device, and the run's
// failures (a section taller than any page, a total without formula, Esc).

#include "support/ReportRunFixture.h"

#include "Avaluador.h"

#include <QLocale>

namespace {

// A line printer that keeps what it is sent: texts as they come, codes as "<n>".
class DispositiuGravat : public TDispositiuDirecte {
public:
    void EnviaTexte(const QString& parText) override { Sortida += parText; }
    void EnviaCodi(int parCodi) override { Sortida += QStringLiteral("<%1>").arg(parCodi); }
    QString Sortida;
};

class ReportRunItemsTest : public ReportRunFixture {
protected:
    TInforme& InformeDeValors(const QStringList& parValors)
    {
        QStringList files;
        for (const QString& v : parValors)
            files.append(QStringLiteral("('%1', 1234.5)").arg(v));
        EscriuTaula(QStringLiteral("VALORES.DBF"), QStringLiteral("TEXTO C(10); IMPORTE N(12,2)"), files);
        TInforme& informe = NouInforme();
        Alias(QStringLiteral("V"), QStringLiteral("VALORES.DBF"));
        return informe;
    }
    QStringList Detalls() { return TotsElsTextos(Pagines()); }
};

TEST_F(ReportRunItemsTest, MoneyShowsInEurosOrInPesetasAt166386)
{
    TInforme& informe = InformeDeValors({"X"});
    TFormula& import = Formula(informe.Detall, QStringLiteral("V.IMPORTE"));
    import.SetFormato(QStringLiteral("%12.2M"));
    ASSERT_TRUE(import.EsMoneda());
    informe.PosaOpcioImpressioA(true);  // stored in euros
    informe.PosaOpcioImpressioB(true);  // shown in euros
    const QLocale locale;
    EXPECT_EQ(Detalls().value(0).trimmed(), locale.toString(1234.5, 'f', 2));
    informe.PosaOpcioImpressioB(false);
    EXPECT_EQ(Detalls().value(0).trimmed(), locale.toString(205403.52, 'f', 2));
    // Always in pesetas, whatever the report shows.
    import.TipusMonedaAMostrar = TTipusMonedaAMostar::tmmPts;
    informe.PosaOpcioImpressioB(true);
    EXPECT_EQ(Detalls().value(0).trimmed(), locale.toString(205403.52, 'f', 2));
}

TEST_F(ReportRunItemsTest, AFormulaPublishesItsValueAndACrossReferenceEmptiesTheInnerOne)
{
    TInforme& informe = InformeDeValors({"X"});
    TFormula& doble = Formula(informe.Detall, QStringLiteral("V.IMPORTE * 2"), 0);
    doble.SetIdentificador(QStringLiteral("Doble"));
    Formula(informe.Detall, QStringLiteral("STR(DOBLE + 1, 6)"), 2000);
    TFormula& x = Formula(informe.Detall, QStringLiteral("'x'+YY"), 4000);
    x.SetIdentificador(QStringLiteral("XX"));
    TFormula& y = Formula(informe.Detall, QStringLiteral("'y'+XX"), 6000);
    y.SetIdentificador(QStringLiteral("YY"));
    // XX needs YY, which needs XX again: the inner one fails and is empty, the outer one goes on.
    EXPECT_EQ(Detalls(), (QStringList{TextDeValor(TValorAval::Real(2469)), "  2470", "x", ""}));
    // A name the evaluator already knows is not taken, and a detached formula leaves its name.
    TFormula& altra = Formula(informe.Detall, QStringLiteral("1"), 8000);
    altra.SetIdentificador(QStringLiteral("Doble"));
    EXPECT_EQ(informe.AvaluadorPropi().BuscaIdentificador(QStringLiteral("DOBLE")),
              informe.AvaluadorPropi().Identificadors().Busca(QStringLiteral("M.DOBLE")));
    doble.SetAvaluador(nullptr);
    EXPECT_EQ(informe.AvaluadorPropi().Identificadors().Busca(QStringLiteral("M.DOBLE")), nullptr);
}

TEST_F(ReportRunItemsTest, MonthNamesComeInTheReportsLanguage)
{
    TInforme& informe = InformeDeValors({"X"});
    Formula(informe.Detall, QStringLiteral("Mes(CTOD('01/09/24'))"));
    // Without the language's names the system's would say "September".
    EXPECT_EQ(Detalls(), QStringList{QStringLiteral("septiembre")});
}

TEST_F(ReportRunItemsTest, ANumberTooWideForItsClippedBoxPrints38Asterisks)
{
    TInforme& informe = InformeDeValors({"X"});
    TFormula& import = Formula(informe.Detall, QStringLiteral("V.IMPORTE * 100000"), 0, 0, 300);
    import.SetFormato(QStringLiteral("%12.2n"));
    EXPECT_EQ(Detalls().value(0), QString(38, u'*'));
    import.ClipTExt = false;
    EXPECT_EQ(Detalls().value(0).trimmed(), QLocale().toString(123450000.0, 'f', 2));
}

TEST_F(ReportRunItemsTest, ARepeatedValueIsSuppressedByItsPrefixInTextModeOnly)
{
    TInforme& informe = InformeDeValors({"AB", "ABC", "ABC", "D"});
    TFormula& text = Formula(informe.Detall, QStringLiteral("TRIM(V.TEXTO)"));
    text.ImpREpetits = false;
    EXPECT_EQ(Detalls(), (QStringList{"AB", "ABC", "D"}));

    // On the line printer the suppressed records leave their lines blank.
    informe.SetCapiPeuPlana(false);
    informe.SetCapiPeuInforme(false);
    DispositiuGravat impressora;
    informe.Impressio.ImpressioDirecta = true;
    informe.Impressio.DispositiuDirecte = &impressora;
    informe.ImprimeixPagina(nullptr, 1);
    EXPECT_EQ(impressora.Sortida, QStringLiteral("AB\r\n\r\n\r\nD\r\n"));
}

TEST_F(ReportRunItemsTest, AGroupTotalRestartsAtItsOwnGroupOnly)
{
    EscriuTaula(QStringLiteral("LINEAS.DBF"), QStringLiteral("GRUPO C(1); SUB C(1); IMPORTE N(6,0)"),
                {QStringLiteral("('A', '1', 1)"), QStringLiteral("('A', '2', 2)"), QStringLiteral("('B', '2', 4)")});
    TInforme& informe = NouInforme();
    informe.AfegeixGrup();
    informe.AfegeixGrup();
    for (int i = 0; i < informe.count(); ++i)
        informe.Plana(i)->SetTBounds(0, 0, 9000, -240);
    Alias(QStringLiteral("L"), QStringLiteral("LINEAS.DBF"));
    informe.Plana(informe.Detall - 2)->Formula = QStringList{QStringLiteral("L.GRUPO")};
    informe.Plana(informe.Detall - 1)->Formula = QStringList{QStringLiteral("L.SUB")};
    const QString grupExterior = informe.Plana(informe.Detall - 2)->Caption;
    TFormula& total = Formula(informe.Detall + 2, QStringLiteral("L.IMPORTE"));
    total.TipusAcum = TTipusAcum::AcumGrup;
    total.Grupo = grupExterior;
    total.SetFormato(QStringLiteral("%d"));
    TFormula& general = Formula(informe.PeuInforme, QStringLiteral("L.IMPORTE"));
    general.TipusAcum = TTipusAcum::AcumInforme;
    general.SetFormato(QStringLiteral("%d"));
    // The outer footer sums its group across the inner group's change; the report total all.
    EXPECT_EQ(Detalls(), (QStringList{"3", "4", "7"}));

    // A total without a formula stops the run at its start.
    general.Text.clear();
    try {
        informe.ImprimeixPagina(nullptr, 1);
        FAIL();
    } catch (const EInformeAturat& e) {
        EXPECT_EQ(e.Causa(), TextInforme(&fTexts, 45015));
    }
}

TEST_F(ReportRunItemsTest, APreviewedQuestionPrintsItsMarkerAndThePrinterItsAnswer)
{
    TInforme& informe = InformeDeValors({"X", "Y"});
    TFormula& pregunta = Formula(informe.Detall, QStringLiteral("V.TEXTO"));
    pregunta.TipusPreguntaUsuari = tTipusPreguntaUsuari::ttpu_Registre;
    informe.PreguntesUsuari.append(&pregunta);
    EXPECT_EQ(Detalls(), (QStringList{"XIDENTIFXQUENTAROXPREGX0", "XIDENTIFXQUENTAROXPREGX1"}));
    EXPECT_EQ(informe.NomsPreguntes, (QStringList{"1", "1"}));
    EXPECT_EQ(informe.BuscaControlPerNom(informe.NomsPreguntes.at(1)), &pregunta);
    informe.RespostesPreguntes = QStringList{QStringLiteral("primera"), QStringLiteral("segunda")};
    EXPECT_EQ(TotsElsTextos(Pagines(TTipusCanvasInforme::tciImpressora)), (QStringList{"primera", "segunda"}));
}

TEST_F(ReportRunItemsTest, RuledPaperShadesEverySecondSectionFrom56To255TwipsHigh)
{
    const auto grisos = [&](qint32 parAlcada) {
        TInforme& informe = InformeDeValors({"1", "2", "3"});
        informe.Plana(informe.Detall)->SetTHeight(-parAlcada);
        informe.SetModePautat(1);
        int n = 0;
        for (const tLLDrawRecord& r : Pagines().value(0))
            n += r.Type == tLLDrawRecord::Fill && r.Color == 0xD0D0D0;
        return n;
    };
    struct Cas {
        qint32 Alcada;
        int Ombrejades;
    };
    for (const Cas& c : {Cas{55, 0}, Cas{56, 2}, Cas{240, 2}, Cas{255, 2}, Cas{256, 0}})
        EXPECT_EQ(grisos(c.Alcada), c.Ombrejades) << c.Alcada;
}

TEST_F(ReportRunItemsTest, ShapesDrawInTheirFramesOncePerPageWhenTallerThanTheirSection)
{
    TInforme& informe = InformeDeValors({"1", "2"});
    TPlanaDisseny& detall = *informe.Plana(informe.Detall);
    const auto forma = [&](TMyShapeType parTipus, qint32 parAmple, qint32 parAlt) -> TNouShape& {
        auto* shape = new TNouShape(&informe);
        shape->SetShape(parTipus);
        shape->SetPare(&detall);
        shape->SetTBounds(0, 0, parAmple, parAlt);
        shape->SetAvaluador(detall.Avaluador());
        return *shape;
    };
    // Both taller than their 240-twip section: printed on the first record of the page only.
    forma(TMyShapeType::mstCircle, 2000, -1000);
    forma(TMyShapeType::mstRectangle, 3000, -500);
    const tLLPaginaGravada pagina = Pagines().value(0);
    QList<QRect> cercles;
    int costats = 0;
    for (const tLLDrawRecord& r : pagina) {
        if (r.Type == tLLDrawRecord::Shape && r.Forma == tllFormaEllipse)
            cercles.append(r.Rect);
        costats += r.Type == tLLDrawRecord::Line;
    }
    // A circle of diameter 1000 centred across the 2000-twip frame.
    ASSERT_EQ(cercles.size(), 1);
    EXPECT_EQ(cercles[0].left(), 500);
    EXPECT_EQ(cercles[0].width(), 1000);
    EXPECT_EQ(costats, 4);

    // With the printer's own fonts only horizontal lines up to 15 cm print.
    for (TComponentInforme* c : detall.Controls())
        delete c;
    forma(TMyShapeType::mstHorzLine, 8503, -50);
    forma(TMyShapeType::mstHorzLine, 8504, -50);
    forma(TMyShapeType::mstRectangle, 1000, -100);
    informe.FuenteAlternativa = true;
    informe.Impressio.FontsImpressora.append(TFontImpresora{TFontText{QStringLiteral("Draft 10cpi"), 10}, TPasFont::cpi10});
    QList<int> amples;
    for (const tLLDrawRecord& r : Pagines(TTipusCanvasInforme::tciPreview).value(0))
        if (r.Type == tLLDrawRecord::Line)
            amples.append(r.Rect.width());
    EXPECT_EQ(amples, (QList<int>{8504, 8504}));  // a QRect's width counts both corners
}

TEST_F(ReportRunItemsTest, TextModeWritesLinesBreaksAndMarkerCodesToTheDevice)
{
    TInforme& informe = InformeDeValors({"X"});
    informe.SetCapiPeuPlana(false);
    informe.SetCapiPeuInforme(false);
    informe.Plana(informe.Detall)->SetTHeight(-1000);
    // Three labels on one line at 0, 1 and 2 inches (10 characters per inch).
    Etiqueta(informe.Detall, QStringLiteral("A"), 0, 0, 1440);
    Etiqueta(informe.Detall, QStringLiteral("B"), 1440, 0, 1440);
    Etiqueta(informe.Detall, QStringLiteral("C"), 2880, 0, 1440);
    // One line lower (240 twips), then a marker followed by the digit 1.
    Etiqueta(informe.Detall, QStringLiteral("A\u00AC1B"), 0, -240, 1440);
    informe.Plana(informe.Detall)->OrdenaItemsPerPosicio();
    DispositiuGravat impressora;
    informe.Impressio.ImpressioDirecta = true;
    informe.Impressio.DispositiuDirecte = &impressora;
    EXPECT_FALSE(informe.ImprimeixPagina(nullptr, 1));
    EXPECT_EQ(impressora.Sortida, QStringLiteral("A         B         C\r\nA<11> B\r\n"));
}

// The old engine's ordering of a section's items, one send to the back a pass: the reference.
QList<TComponentInforme*> OrdreAntic(QList<TComponentInforme*> parControls)
{
    const qsizetype n = parControls.size();
    for (qsizetype i = 0; i < n; ++i) {
        TControlInforme* major = nullptr;
        for (qsizetype j = i; j < n; ++j) {
            auto* c = dynamic_cast<TControlInforme*>(parControls[j]);
            if (c && (!major || c->Top() > major->Top() || (c->Top() == major->Top() && c->Left() > major->Left())))
                major = c;
        }
        if (major) {
            parControls.removeOne(major);
            parControls.prepend(major);
        }
    }
    return parControls;
}

TEST_F(ReportRunItemsTest, ItemsAreOrderedByPlaceAsTheOldEngineOrderedThem)
{
    TInforme& informe = InformeDeValors({"X"});
    // Places repeated on purpose (same line, same place twice), given out of order.
    const QPoint llocs[] = {{2880, 0}, {0, -240}, {1440, 0}, {0, 0}, {1440, 0}, {0, -240}, {2880, -480}, {0, 0},
                            {1440, -240}, {0, -480}, {2880, 0}, {1440, 0}};
    for (int i = 0; i < int(std::size(llocs)); ++i)
        Etiqueta(informe.Detall, QString::number(i), llocs[i].x(), llocs[i].y(), 1440);
    TPlanaDisseny& plana = *informe.Plana(informe.Detall);
    const QList<TComponentInforme*> esperat = OrdreAntic(plana.Controls());
    plana.OrdenaItemsPerPosicio();
    QStringList ordre, ordreAntic;
    for (TComponentInforme* c : plana.Controls())
        ordre << static_cast<TETiqueta*>(c)->Text;
    for (TComponentInforme* c : esperat)
        ordreAntic << static_cast<TETiqueta*>(c)->Text;
    EXPECT_EQ(ordre, ordreAntic);
    EXPECT_EQ(ordre.first(), QStringLiteral("7"));
}

TEST_F(ReportRunItemsTest, WithThePrintersFontsAPortraitPrinterPageGetsLinesOfText)
{
    TInforme& informe = InformeDeValors({"X"});
    informe.SetCapiPeuPlana(false);
    informe.SetCapiPeuInforme(false);
    Etiqueta(informe.Detall, QStringLiteral("A"), 0, 0, 1440);
    Etiqueta(informe.Detall, QStringLiteral("B"), 1440, 0, 1440);
    informe.FuenteAlternativa = true;
    informe.Impressio.FontsImpressora.append(TFontImpresora{TFontText{QStringLiteral("Draft 10cpi"), 10}, TPasFont::cpi10});
    const tLLPaginaGravada impresa = Pagines(TTipusCanvasInforme::tciImpressora).value(0);
    // One line, each item at its column of 10 characters an inch, from the left print edge.
    const QStringList linies = Textos(impresa);
    ASSERT_EQ(linies.size(), 1);
    EXPECT_EQ(linies[0].trimmed(), QStringLiteral("A         B"));
    EXPECT_EQ(LlocText(impresa, linies[0]), QRect(0, 0, 1, 1));
    EXPECT_EQ(impresa.front().Font.Name, QStringLiteral("Draft 10cpi"));
    // The preview keeps drawing each item in its own font and place.
    EXPECT_EQ(Textos(Pagines(TTipusCanvasInforme::tciPreview).value(0)), (QStringList{"A", "B"}));
}

TEST_F(ReportRunItemsTest, ASectionTallerThanAnEmptyPageStopsBeforePageOne)
{
    TInforme& informe = InformeDeValors({"X"});
    informe.Plana(informe.Detall)->SetTHeight(-20000);
    const auto causa = [&] {
        try {
            informe.ImprimeixPagina(nullptr, 1);
        } catch (const EInformeAturat& e) {
            return e.Causa();
        }
        return QString();
    };
    const QString esperat = TextInforme(&fTexts, 45031) + QStringLiteral(" (Detalle)");
    EXPECT_EQ(causa(), esperat);
    EXPECT_EQ(informe.ComptadorPagines(), 0);
    // With a condition it is found on the page where it would go, before a second page.
    informe.Plana(informe.Detall)->Condicion = QStringList{QStringLiteral("1 = 1")};
    EXPECT_EQ(causa(), esperat);
    EXPECT_LE(informe.ComptadorPagines(), 1);
}

TEST_F(ReportRunItemsTest, EscDuringTheRunEndsItWithText42004)
{
    TInforme& informe = InformeDeValors({"X", "Y"});
    informe.Plana(informe.Detall)->SaltPlana = true;
    Formula(informe.Detall, QStringLiteral("V.TEXTO"));
    EXPECT_TRUE(informe.ImprimeixPagina(nullptr, 1));
    informe.PremEscape();
    try {
        informe.ImprimeixPagina(nullptr, 2);
        FAIL();
    } catch (const EInformeAturat& e) {
        EXPECT_TRUE(e.Cancellat());
        EXPECT_EQ(e.Missatge(), TextInforme(&fTexts, 42004));
    }
    EXPECT_FALSE(informe.Executant());
    // Printing settles its copies from one again every run.
    informe.Impressio.NumCopiesImpressio = 4;
    informe.IniciaImpressio();
    EXPECT_EQ(informe.Impressio.NumCopiesImpressio, 1);
    EXPECT_EQ(informe.Impressio.PaginaFins, INT_MAX);
}

}  // namespace

namespace {

// Every record of a run over several pages, each formula through its format, on the page its
// place gives: the hand-made texts of the same records, page by page.
class ReportRunPagesTest : public ReportRunFixture {};

TEST_F(ReportRunPagesTest, FormattedFormulasOverSeveralPagesPrintEveryRecordInOrder)
{
    constexpr int kRegistres = 200;
    QStringList files;
    for (int i = 1; i <= kRegistres; ++i)
        files.append(QStringLiteral("(%1, 'CLIENTE %1', %2)").arg(i).arg(((i * 123457) % 10000000) / 100.0, 0, 'f', 2));
    EscriuTaula(QStringLiteral("PAGINES.DBF"), QStringLiteral("CODIGO N(6,0); NOMBRE C(30); IMPORTE N(12,2)"), files);
    TInforme& informe = NouInforme();
    Alias(QStringLiteral("P"), QStringLiteral("PAGINES.DBF"));
    Formula(informe.Detall, QStringLiteral("P.CODIGO"), 0).SetFormato(QStringLiteral("%6d"));
    Formula(informe.Detall, QStringLiteral("P.NOMBRE"), 1000);
    Formula(informe.Detall, QStringLiteral("P.IMPORTE"), 3500).SetFormato(QStringLiteral("%12.2n"));
    Formula(informe.Detall, QStringLiteral("P.NOMBRE"), 6000).SetFormato(QStringLiteral("%14s"));

    const QList<tLLPaginaGravada> pagines = Pagines();
    // A4 is 16838 twips high and every section 240: 67 records under the report's and the
    // page's headers, 68 on the next page, the rest with the report's footer.
    ASSERT_EQ(pagines.size(), 3);
    const int perPagina[] = {67, 68, kRegistres - 67 - 68};
    const QLocale locale;
    int registre = 1;
    for (int p = 0; p < 3; ++p) {
        QStringList esperats;
        for (int n = 0; n < perPagina[p]; ++n, ++registre) {
            const QString nom = QStringLiteral("CLIENTE %1").arg(registre);
            esperats << QString::number(registre).rightJustified(6) << nom
                     << locale.toString(((registre * 123457) % 10000000) / 100.0, 'f', 2).rightJustified(12)
                     << nom.rightJustified(14);
        }
        EXPECT_EQ(Textos(pagines.at(p)), esperats) << "page " << p + 1;
    }
    EXPECT_EQ(Textos(pagines.at(0)).mid(0, 4),
              (QStringList{"     1", "CLIENTE 1", "    1,234.57", "     CLIENTE 1"}));
}

}  // namespace
