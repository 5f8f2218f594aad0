// The pages a run draws through the formulas' prepared print against the pages of the plain
// print: every drawn text, place, font, fill and flag the same, over a report with groups, page
// breaks, labels, fields of every kind, expressions, totals, conditions and every format kind.

#include "support/ReportRunFixture.h"

namespace {

// Builds one report that uses as many printing features as possible, so that the test below can
// run it twice, with the prepared print off and on, and compare the recorded pages.
class ReportRunCompiledTest : public ReportRunFixture {
protected:
    // Writes the table first, then adds the group, and only then reads the section indexes,
    // because the added group moves them. The returned report belongs to the fixture.
    TInforme& InformeComplet()
    {
        QStringList files;
        for (int i = 1; i <= 150; ++i) {
            // Forty records to a group: 1 to 40 are A, 41 to 80 B, 81 to 120 C and 121 to 150 D,
            // so the last group is shorter.
            const QString grup = QString(QChar(u'A' + (i - 1) / 40));
            // Gives repeatable amounts of both signs: record 1 has (7919 - 1000000) / 100 =
            // -9920.81, and the sign changes between record 126 with -22.06 and record 127 with
            // 57.13.
            const double import = ((i * 7919) % 2000003 - 1000000) / 100.0;
            // Each ninth quantity is exactly zero, which the formula with ImpNuls off needs. The
            // others have four decimals: record 1 gives 0.4738 - 3.5 = -3.0262.
            const double quantitat = i % 9 == 0 ? 0.0 : ((i * 104729) % 99991) / 10000.0 - 3.5;
            // Each record is a Python tuple in text form. Code, name and note are blank or zero at
            // different steps (11, 13 and 5), so empty values meet in changing combinations. Days
            // stay within 1 to 28 and so exist in each month. The doubled backslashes leave the
            // line break escaped in the text, to become a real one when the tuple is read.
            files.append(QStringLiteral("(%1, '%2', %3, '%4', datetime.date(2024, %5, %6), %7, '%8', %9)")
                             .arg(i % 11 == 0 ? 0 : i)
                             .arg(i % 13 == 0 ? QString() : QStringLiteral("CLIENTE %1").arg(i))
                             .arg(import, 0, 'f', 2)
                             .arg(grup)
                             .arg(1 + i % 12)
                             .arg(1 + i % 28)
                             .arg(i % 2 ? QStringLiteral("True") : QStringLiteral("False"))
                             .arg(i % 5 == 0 ? QString() : QStringLiteral("Nota %1\\r\\nsegunda linea").arg(i))
                             .arg(quantitat, 0, 'f', 4));
        }
        EscriuTaula(QStringLiteral("COMPLETO.DBF"),
                    QStringLiteral("CODIGO N(6,0); NOMBRE C(20); IMPORTE N(12,2); GRUPO C(1); FECHA D; "
                                   "ACTIVO L; NOTAS M; CANTIDAD N(14,4)"),
                    files);
        TInforme& informe = NouInforme();
        informe.AfegeixGrup();
        // The detail section is 700 tall because its formulas stand in four rows, at 0, -200, -400
        // and -600. The width of 11000 is also the step between records printed side by side,
        // which the test checks.
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 11000, i == informe.Detall ? -700 : -240);
        Alias(QStringLiteral("P"), QStringLiteral("COMPLETO.DBF"));
        informe.DecimalsImport = 2;
        informe.DecimalsQuantitat = 3;

        // The group's header and footer lie directly around the detail section, so both indexes
        // follow from it.
        const int cap = informe.Detall - 1;
        const int peu = informe.Detall + 1;
        // A change of this expression starts a new group. As the records are already in group
        // order, that happens three times after the first one.
        informe.Plana(cap)->Formula = QStringList{QStringLiteral("P.GRUPO")};
        // The page break sits on the group's footer, so each group's total is printed before the
        // page ends.
        informe.Plana(peu)->SaltPlana = true;
        Formula(cap, QStringLiteral("'Grupo '+P.GRUPO"));
        Etiqueta(cap, QStringLiteral("Importe"), 3000);
        TFormula& total = Formula(peu, QStringLiteral("P.IMPORTE"), 3000);
        total.TipusAcum = TTipusAcum::AcumGrup;
        // The total finds its group by the header's caption, so it is copied from there; a fixed
        // text would lose the link if the caption changed.
        total.Grupo = informe.Plana(cap)->Caption;
        total.SetFormato(QStringLiteral("%14.2n"));
        TFormula& general = Formula(informe.PeuInforme, QStringLiteral("P.IMPORTE"), 3000);
        general.TipusAcum = TTipusAcum::AcumInforme;
        general.SetFormato(QStringLiteral("%16.2n"));
        Formula(informe.PeuPlana, QStringLiteral("Pagina"), 8000).SetFormato(QStringLiteral("%3d"));
        Formula(informe.CapPlana, QStringLiteral("FECHA"), 0);

        const int d = informe.Detall;
        // One row for each formula: expression, format and place in twips, with y negative
        // downwards. The same field comes back under different formats, since the format and the
        // kind of value together choose the path taken.
        const struct {
            const char* Text;
            const char* Format;
            qint32 X, Y;
        } formules[] = {
            {"P.CODIGO", "%6d", 0, 0},           {"P.CODIGO", "%-8d", 800, 0},
            {"P.CODIGO", "%8.4d", 1600, 0},      {"P.CODIGO", "%n", 2400, 0},
            {"P.CODIGO", "%6f", 3200, 0},        {"P.CODIGO", "%s", 4000, 0},
            {"P.NOMBRE", "", 4800, 0},           {"P.NOMBRE", "%-14s", 6400, 0},
            {"P.NOMBRE", "%5.3s", 8000, 0},      {"P.NOMBRE", "%14s", 8800, 0},
            {"P.NOMBRE", "%d", 10000, 0},        {"P.IMPORTE", "%12.2n", 0, -200},
            {"P.IMPORTE", "%12.2f", 1400, -200}, {"P.IMPORTE", "%d", 2800, -200},
            {"P.IMPORTE", "%s", 3600, -200},     {"P.IMPORTE", "%12.in", 4400, -200},
            {"P.IMPORTE", "%12.2M", 5800, -200}, {"P.IMPORTE", "%-12n", 7200, -200},
            {"P.IMPORTE", "%e", 8600, -200},     {"P.CANTIDAD", "%14.4n", 0, -400},
            {"P.CANTIDAD", "%10.qn", 1600, -400}, {"P.CANTIDAD", "%x", 3000, -400},
            {"P.FECHA", "", 3800, -400},         {"P.FECHA", "%s", 5000, -400},
            {"P.ACTIVO", "", 6200, -400},        {"P.IMPORTE * 2", "%12.2n", 7000, -400},
            {"STR(P.CODIGO, 4)", "", 8600, -400}, {"P.NOMBRE", "Total %s", 9400, -400},
        };
        for (const auto& f : formules)
            Formula(d, QString::fromLatin1(f.Text), f.X, f.Y, 1400).SetFormato(QString::fromLatin1(f.Format));

        // A picture, a memo over several lines, a condition, suppressions, an opaque right-aligned
        // italic box, a number too wide for its box and a label.
        TFormula& picture = Formula(d, QStringLiteral("P.IMPORTE"), 0, -600, 1400);
        picture.SetFormato(QStringLiteral("#,##0.00"));
        // Manual goes with the picture format: it marks the format as a pattern of digit places
        // and not as a percent format.
        picture.Manual = true;
        TFormula& memo = Formula(d, QStringLiteral("P.NOTAS"), 1400, -600, 2400);
        memo.SetMultilinea(true);
        TFormula& condicio = Formula(d, QStringLiteral("P.NOMBRE"), 3800, -600, 1400);
        // Fails for records 1 to 3 and also for each eleventh record, whose code is 0, so the
        // condition changes its answer in the middle of a page too.
        condicio.Condicion = QStringList{QStringLiteral("P.CODIGO > 3")};
        TFormula& repetit = Formula(d, QStringLiteral("P.GRUPO"), 5200, -600, 400);
        repetit.ImpREpetits = false;
        TFormula& nul = Formula(d, QStringLiteral("P.CANTIDAD"), 5600, -600, 1400);
        nul.ImpNuls = false;
        nul.SetFormato(QStringLiteral("%10.2n"));
        TFormula& dreta = Formula(d, QStringLiteral("P.IMPORTE"), 7000, -600, 1600);
        dreta.SetFormato(QStringLiteral("%12.2n"));
        dreta.Alineacio = TNouAlignment::taRightJustify;
        dreta.Font.Italic = true;
        // This box must stay opaque for its fill colour to be drawn and compared, which is why the
        // loop below leaves it out.
        dreta.TransParent = false;
        dreta.Color = 0xC0FFC0;
        TFormula& ample = Formula(d, QStringLiteral("P.IMPORTE * 100000"), 8600, -600, 300);
        ample.SetFormato(QStringLiteral("%12.2n"));
        // Runs once the formulas exist, so it also reaches those in the headers and footers.
        // Labels fail the cast and are skipped.
        for (TComponentInforme* c : informe.Components())
            if (auto* f = dynamic_cast<TFormula*>(c); f && f != &dreta)
                f->TransParent = true;
        Etiqueta(d, QStringLiteral("fin"), 9000, -600, 800);
        return informe;
    }
};

// The plain print is the reference and the prepared one must equal it record by record, on the
// preview, on the printer and with three records across. A few fixed texts are checked as well, as
// two equally empty runs would also match.
TEST_F(ReportRunCompiledTest, ThePreparedPrintDrawsThePagesOfThePlainPrint)
{
    TInforme& informe = InformeComplet();
    const struct {
        TTipusCanvasInforme Tipus;
        qint32 Columnes;  // records across
    } casos[] = {{TTipusCanvasInforme::tciPreview, 1}, {TTipusCanvasInforme::tciImpressora, 1},
                 {TTipusCanvasInforme::tciPreview, 3}};
    for (const auto& [tipus, columnes] : casos) {
        informe.RegHoritzontals = columnes;
        // The same report object is used for both runs and only this switch changes between them,
        // so a difference in the pages can come only from the way of printing.
        informe.Impressio.ExecucioCompilada = false;
        const QList<tLLPaginaGravada> plana = Pagines(tipus);
        informe.Impressio.ExecucioCompilada = true;
        const QList<tLLPaginaGravada> compilada = Pagines(tipus);
        // The groups break their pages and the records fill several pages of their own.
        ASSERT_GE(plana.size(), columnes == 1 ? 6 : 4);
        // Page and record counts are asserted because the loops index both lists together; a
        // shorter list would be read past its end.
        ASSERT_EQ(compilada.size(), plana.size());
        for (qsizetype p = 0; p < plana.size(); ++p) {
            ASSERT_EQ(compilada.at(p).size(), plana.at(p).size()) << "page " << p + 1;
            for (size_t r = 0; r < plana.at(p).size(); ++r)
                EXPECT_TRUE(compilada.at(p).at(r) == plana.at(p).at(r))
                    << "page " << p + 1 << " record " << r << ": " << compilada.at(p).at(r).Texte.toStdString()
                    << " / " << plana.at(p).at(r).Texte.toStdString();
        }
        // "Grupo B" proves that the second group was reached. The text ending in 0012 is code 12
        // under "%8.4d": four digits by the precision, then four spaces to fill the width of 8.
        const QStringList textos = TotsElsTextos(compilada);
        EXPECT_TRUE(textos.contains(QStringLiteral("Grupo B")));
        EXPECT_TRUE(textos.contains(QString(38, u'*')));
        EXPECT_TRUE(textos.contains(QStringLiteral("    0012")));
        // Across, the second record prints a column to the right of the first.
        const int salt = LlocText(compilada.at(0), QStringLiteral("CLIENTE 2")).left()
                         - LlocText(compilada.at(0), QStringLiteral("CLIENTE 1")).left();
        // With one column both names share the same left edge. With three, record 2 stands one
        // section width, 11000 twips, further right.
        EXPECT_EQ(salt, columnes == 1 ? 0 : 11000);
    }
}

}  // namespace

#include "FormulaCompilada.h"

namespace {

// The prepared formatter's fixed-point numbers against the locale's own, for locales that group
// by threes, by two after three, from five digits, with other signs, and without grouping.
TEST(ReportRunCompiledNumbers, FixedPointNumbersAreTheLocalesOwnTexts)
{
    // The same language with its separators switched off shows that the option is respected and
    // that grouping is not decided by the language alone.
    QLocale senseMilers(QLocale::English, QLocale::UnitedStates);
    senseMilers.setNumberOptions(QLocale::OmitGroupSeparator);
    const QLocale locales[] = {QLocale::c(),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Spanish, QLocale::Spain),
                               QLocale(QLocale::Catalan, QLocale::Spain),
                               QLocale(QLocale::German, QLocale::Switzerland),
                               QLocale(QLocale::French, QLocale::France),
                               QLocale(QLocale::Hindi, QLocale::India),
                               senseMilers};
    // Chosen for their edges: negative zero and -0.004, where the sign may outlive the digits;
    // 999.995, which grows to 1000 at one decimal and so gains a separator; and sizes from below a
    // millionth to above 1e15.
    const double valors[] = {0,         -0.0,       0.004,        -0.004,      1,           -1.5,
                             999.995,   1234.5,     -12345.678,   123456.7,    1234567.891, -98765432.1,
                             1e15 + 3,  2.5e-7,     1234567890123.45};
    for (const QLocale& locale : locales) {
        // The locale's signs and grouping are taken once and then used for all the numbers, so
        // nothing may be left over from one number to the next.
        const TNumerosLocals numeros = TNumerosLocals::De(locale);
        ASSERT_TRUE(numeros.Usable()) << locale.name().toStdString();
        // The expected text comes from the locale itself, so the test needs no table of its own: 8
        // locales, 15 values and 4 decimal counts make 480 comparisons.
        for (const double v : valors)
            for (const int decimals : {0, 1, 2, 4})
                EXPECT_EQ(numeros.Fixe(v, decimals), locale.toString(v, 'f', decimals))
                    << locale.name().toStdString() << " " << v << " " << decimals;
    }
    // Digits other than 0 to 9 are left to the locale.
    EXPECT_FALSE(TNumerosLocals::De(QLocale(QLocale::Arabic, QLocale::Egypt)).Usable());
}

}  // namespace

namespace {

// The prepared formatter against the plain formatter, format by value kind.
TEST(ReportRunCompiledNumbers, ThePreparedFormatWritesThePlainFormatsTexts)
{
    // Integer, decimal and text letters meet each kind of value below, including pairs that do not
    // suit each other, such as "%6d" with a text. There too the two formatters must agree.
    const char* formats[] = {"%6d",    "%-8d",  "%8.4d",   "%d",     "%.0n",  "%6.0f", "%12.2n",
                             "%12.2f", "%-12n", "%s",      "%-14s",  "%5.3s", "%14s",  "%3.1n"};
    // The values lie around the limits of the integer kinds: 3000000000 fits only without a sign,
    // and 2147483648 is one more than a signed 32-bit number holds. The text of one zero character
    // is not empty, unlike the one before it.
    const TValorAval valors[] = {TValorAval::Enter(0),
                                 TValorAval::Enter(-42),
                                 TValorAval::Enter(1234567),
                                 TValorAval::DeEnter(TTipusVariant::Byte, 7),
                                 TValorAval::DeEnter(TTipusVariant::LongWord, 3000000000LL),
                                 TValorAval::DeEnter(TTipusVariant::Int64, 5),
                                 TValorAval::Real(1234.5),
                                 TValorAval::Real(-0.004),
                                 TValorAval::Real(7.0),
                                 TValorAval::Real(2147483648.0),
                                 TValorAval::Real(-98765432.125),
                                 TValorAval::Moneda(123456789),
                                 TValorAval::Text(QString()),
                                 TValorAval::Text(QString(QChar(0))),
                                 TValorAval::Text(QStringLiteral("CLIENTE 12"))};
    for (const char* f : formats) {
        const QString format = QString::fromLatin1(f);
        // Compiled once for each format and then applied to all the values, as in a print run, so
        // a value must not change the prepared format for the next.
        TFormatCompilat compilat;
        // The second argument tells whether the format is a picture. These are percent formats, so
        // it is false, and the plain formatter gets the same answer below.
        ASSERT_TRUE(compilat.Compila(format, false)) << f;
        for (const TValorAval& valor : valors) {
            QString text;
            // Aplica can refuse a value, and the text is meaningful only when it returns true, so
            // this is checked before the comparison.
            ASSERT_TRUE(compilat.Aplica(valor, text)) << f;
            EXPECT_EQ(text, FormataValorSegur(format, valor, false)) << f << " " << int(valor.Tipus());
        }
    }
    // Pictures, literal text, other letters and value kinds stay with the plain formatter.
    for (const char* f : {"#,##0.00", "Total %s", "%x", "%e", "%12.2M", "%1:6d", "%%"})
        EXPECT_FALSE(TFormatCompilat().Compila(QString::fromLatin1(f), QString::fromLatin1(f).startsWith(u'#'))) << f;
    TFormatCompilat compilat;
    // Compiling does not promise that each value will be taken: "%s" is accepted, yet a date is
    // refused when applied. The caller therefore needs the plain formatter at both points.
    ASSERT_TRUE(compilat.Compila(QStringLiteral("%s"), false));
    QString text;
    EXPECT_FALSE(compilat.Aplica(TValorAval::Data(45000), text));
}

}  // namespace
