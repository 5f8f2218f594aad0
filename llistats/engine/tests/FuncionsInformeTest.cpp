/*
 * Checks the functions that RegistraFuncionsInforme adds to the formula parser: rounding, text,
 * dates and current values. The fixtures set process-wide settings, register the functions and put
 * the settings back, while the tests compile formulas and compare results or error messages.
 * Rounding gets the closest look, being compared bit for bit with expected doubles and with
 * ArrodoneixDecimalPerText. A second fixture repeats the checks that depend on settings under
 * three locales, to show that the program's own format decides and not the locale.
 */
#include "Llistats.Motor.FuncionsInforme.h"

#include "XprTestSupport.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Regional.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

// Test names and failures show a locale by its name.
inline void PrintTo(const QLocale& parLocale, std::ostream* parOut)
{
    *parOut << parLocale.name().toStdString();
}

namespace {

// A report evaluator's table under Spanish number and date settings.
class FuncionsInformeTest : public XprParserFixture {
protected:
    // The current default locale is copied into FLocale before the body replaces it. The default
    // belongs to the whole process, so without the destructor's restore it would leak into later
    // tests.
    FuncionsInformeTest() : FLocale(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        RegistraFuncionsInforme(Parser.Functions());
    }
    ~FuncionsInformeTest() override { QLocale::setDefault(FLocale); }

    static double day(int parYear, int parMonth, int parDay)
    {
        // Dates are numbers of days from 30 December 1899, which is day 0; 1 January 1900 is
        // therefore 2.
        return double(QDate(1899, 12, 30).daysTo(QDate(parYear, parMonth, parDay)));
    }

private:
    QLocale FLocale;
};

TEST_F(FuncionsInformeTest, AddsThirtyThreeFunctionsOnce)
{
    // The parser starts with 27 functions of its own, and registration adds 33 to that table.
    EXPECT_EQ(Parser.Functions().Count(), 27 + 33);
    TFunctionClass* str = Parser.Functions().GetFunctionClass(Parser.Functions().IndexOf("str"));
    EXPECT_EQ(str->Prototype(), "Text");
    EXPECT_EQ(str->OptionalArguments(), 1);
    EXPECT_FALSE(str->AllowConversionToConstant());
    try {
        // Registering twice on one table must fail at the first repeated name. FAIL() returns from
        // the test instead of throwing, so the catch below cannot hide it.
        RegistraFuncionsInforme(Parser.Functions());
        FAIL();
    } catch (const EXprParserError& error) {
        EXPECT_EQ(error.Missatge(), "Error: A function named Int already exists.");
    }
}

TEST_F(FuncionsInformeTest, RoundIsDecimalAndHalfAwayFromZero)
{
    // The double nearest to 2.675 lies slightly below it, so rounding its binary value would give
    // 2.67; the expected 2.68 follows the decimal digits as written. Negative decimals round to
    // the left of the point: 1250 to -2 is a tie between 1200 and 1300 and goes away from zero, to
    // 1300.
    const std::tuple<double, int, double> cases[] = {
        {2.675, 2, 2.68},  {1.005, 2, 1.01},  {2.5, 0, 3},     {-2.5, 0, -3},    {-2.4, 0, -2},
        {0.5, 0, 1},       {-0.4, 0, 0},      {9.995, 2, 10},  {1234.5, -2, 1200}, {1250, -2, 1300},
        {0.045, 1, 0.0},   {0.05, 1, 0.1},    {1.23, 5, 1.23}, {-1.125, 2, -1.13}, {123456.785, 2, 123456.79},
    };
    for (const auto& [value, decimals, expected] : cases) {
        EXPECT_EQ(ArrodoneixDecimal(value, decimals), expected) << value << " " << decimals;
    }
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so only the sign bit shows that -0.4 gives a plain
    // zero.
    EXPECT_FALSE(std::signbit(ArrodoneixDecimal(-0.4, 0)));
    X->SetValue(2.675);
    ExpectValue(*Evaluate("Round(X, 2)"), Real(2.68), "Round(X, 2)");
    EXPECT_EQ(ErrorOf("Round(1E300, 2)"), QString::fromUtf8("Operación de coma flotante no válida"));
}

// Awkward values, each through the function and through a formula's Round over variables, to
// the bit: binary neighbours of decimal halves, a tie beside the limit of the quick answer,
// signs of zero, the smallest doubles, decimals out of every range, and what is refused.
TEST_F(FuncionsInformeTest, RoundOfAwkwardValuesToTheBit)
{
    constexpr double kInfinit = std::numeric_limits<double>::infinity();
    constexpr double kNoNumero = std::numeric_limits<double>::quiet_NaN();
    constexpr qint32 kMaxim = std::numeric_limits<qint32>::max(), kMinim = std::numeric_limits<qint32>::min();
    const QString refusat = QString::fromUtf8("Operación de coma flotante no válida");
    struct TCas {
        double Valor;
        qint32 Decimals;
        double Esperat;  // NaN: refused
    };
    // Adding 0.5 and cutting would fail on some of these: 0.49999999999999994 would become 1, and
    // 4503599627370497 would become an even neighbour. Refusal depends on value and decimals
    // together: 1e-5 to 22 decimals comes back unchanged while 0.5 to 22 is refused, and zero is
    // accepted even with the largest count of decimals. Far negative counts give 0, as 123 to -400
    // does.
    const TCas cases[] = {
        {2.675, 2, 2.68},
        {-2.675, 2, -2.68},
        {1.005, 2, 1.01},
        {0.285, 2, 0.29},
        {1.115, 2, 1.12},
        {-0.125, 2, -0.13},
        {0.125, 2, 0.13},
        {-0.125, 1, -0.1},
        {2.5, 0, 3},
        {3.5, 0, 4},
        {-3.5, 0, -4},
        {0.49999999999999994, 0, 0},
        {1e15 + 0.5, 0, 1e15 + 1},
        {1e15 + 0.5, 1, 1e15 + 0.5},
        {-(1e15 + 0.5), 0, -(1e15 + 1)},
        {281474976710655.5, 0, 281474976710656.0},
        {28147497671065.55, 1, 28147497671065.6},
        {4503599627370497.0, 0, 4503599627370497.0},
        {1e300, -300, 1e300},
        {123.0, -400, 0},
        {123.0, kMinim, 0},
        {0.0, kMaxim, 0},
        {0.0, 2, 0},
        {-0.0, 2, 0},
        {-0.004, 2, 0},
        {5e-324, 2, 0},
        {-5e-324, 0, 0},
        {2.2250738585072014e-308, 22, 0},
        {1e-5, 22, 1e-5},
        {1.23456789e-4, 18, 1.23456789e-4},
        {1.23456789e-6, 23, 1.23456789e-6},
        {0.5, 22, kNoNumero},
        {2.675, 30, kNoNumero},
        {2.675, kMaxim, kNoNumero},
        {1e300, 2, kNoNumero},
        {kInfinit, 2, kNoNumero},
        {-kInfinit, -2, kNoNumero},
        {kNoNumero, 2, kNoNumero},
        {kNoNumero, 0, kNoNumero},
    };
    QString formula = QStringLiteral("Round(X, A)");
    // Compiled once and evaluated for each case. The tree reads X and A anew each time, so setting
    // the variables is enough.
    TExpression* tree = Parser.GetExpressions(Parser.Compile(formula));
    for (const TCas& cas : cases) {
        // Seventeen significant digits tell any two doubles apart, so a failure names the exact
        // value.
        const std::string context = QString::number(cas.Valor, 'g', 17).toStdString() + " to " +
                                    std::to_string(cas.Decimals);
        X->SetValue(cas.Valor);
        A->SetValue(cas.Decimals);
        if (std::isnan(cas.Esperat)) {
            // ADD_FAILURE neither throws nor returns, so a case that is wrongly accepted is
            // reported and the remaining ones still run.
            try {
                tree->Evaluate();
                ADD_FAILURE() << context << " was not refused";
            } catch (const EXprMathError& error) {
                EXPECT_EQ(error.Missatge(), refusat) << context;
            }
            EXPECT_THROW(ArrodoneixDecimal(cas.Valor, cas.Decimals), EXprMathError) << context;
            continue;
        }
        EXPECT_NO_THROW(tree->Evaluate()) << context;
        // Both routes, formula and direct call, must give the same bytes. memcmp also tells 0.0
        // from -0.0, which == would not.
        for (const double obtingut : {tree->DoubleResult(), ArrodoneixDecimal(cas.Valor, cas.Decimals)})
            EXPECT_EQ(std::memcmp(&obtingut, &cas.Esperat, sizeof obtingut), 0)
                << context << ": " << std::setprecision(17) << obtingut << " against " << cas.Esperat;
    }
}

// The quick answer away from a half agrees, to the bit, with the decimal text everywhere:
// ties, the doubles on either side of each tie, amounts of cents, and values of any size.
TEST_F(FuncionsInformeTest, RoundAgreesWithTheDecimalTextOnTiesAndNearTies)
{
    std::vector<std::pair<double, int>> casos;
    for (int decimals = -2; decimals <= 8; ++decimals)
        for (int k = -1200; k <= 1200; k += 7) {
            // A value halfway between two results: k = 200 with 2 decimals gives 200.5 / 100 =
            // 2.005, between 2.00 and 2.01. Division seldom hits such a tie exactly in binary, so
            // the neighbouring doubles are added too.
            const double empat = (k + 0.5) / std::pow(10.0, decimals);
            for (double valor : {empat, std::nextafter(empat, 0.0), std::nextafter(empat, 1e300),
                                 std::nextafter(std::nextafter(empat, 1e300), 1e300), k / 100.0, k * 1.01, k / 3.0})
                casos.emplace_back(valor, decimals);
        }
    // Invoice amounts: cents times a VAT rate, whose products fall on a half of a cent often.
    for (int centims = 0; centims <= 20000; centims += 13)
        for (double tipus : {4.0, 10.0, 21.0, 5.2, 1.4})
            casos.emplace_back(centims / 100.0 * (1 + tipus / 100), 2);
    // Halves and their neighbours on either side of 2^48 scaled, where the text takes over.
    for (int decimals = 0; decimals <= 6; ++decimals)
        for (double escalat : {std::ldexp(1.0, 47), std::ldexp(1.0, 48), std::ldexp(1.0, 49)})
            for (double desplacament : {-1.5, -0.5, 0.5, 1.5}) {
                const double empat = (escalat + desplacament) / std::pow(10.0, decimals);
                for (double valor : {empat, std::nextafter(empat, 0.0), std::nextafter(empat, 1e300), -empat})
                    casos.emplace_back(valor, decimals);
            }
    // The fixed seed makes the generator repeat the same sequence on each run, so a failure can be
    // reproduced.
    std::mt19937_64 atzar(11);
    for (int i = 0; i < 20000; ++i)
        casos.emplace_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(atzar),
                                      std::uniform_int_distribution<int>(-30, 40)(atzar)),
                           std::uniform_int_distribution<int>(0, 6)(atzar));
    int diferents = 0;
    for (const auto& [valor, decimals] : casos) {
        double rapid = 0, perText = 0;
        // The text version is the reference and runs first. Where it refuses a value, the quick
        // one has to refuse it as well.
        try {
            perText = ArrodoneixDecimalPerText(valor, decimals);
        } catch (...) {
            EXPECT_ANY_THROW(ArrodoneixDecimal(valor, decimals));
            continue;
        }
        // Called outside the try, so that an exception from the quick version alone fails the test
        // instead of passing as agreement.
        rapid = ArrodoneixDecimal(valor, decimals);
        // The counter grows only when the bits differ. Just the first five differences are
        // printed, but all are counted for the check after the loop.
        if (std::memcmp(&rapid, &perText, sizeof rapid) != 0 && ++diferents <= 5)
            ADD_FAILURE() << std::setprecision(17) << valor << " to " << decimals << ": " << rapid << " against "
                          << perText;
    }
    EXPECT_EQ(diferents, 0);
    // Guards against loops that stop producing cases. The ties alone give 11 * 343 * 7 = 26411,
    // and the random values another 20000.
    EXPECT_GT(casos.size(), 30000u);
}

// A function that is not folded keeps its constant arguments as they were written; their values
// are those of the formula without it at every evaluation, and an argument that fails fails at
// every evaluation, after the arguments before it.
TEST_F(FuncionsInformeTest, ConstantArgumentsOfFunctionsNotFoldedKeepTheirValuesAndErrors)
{
    QString formula = QStringLiteral("Round(X * (1 + 21 / 100), 2) + Round(2 * 3.5 - A, 0)");
    TExpression* tree = Parser.GetExpressions(Parser.Compile(formula));
    // Compile rewrites the string it is given, adding brackets to show how it was understood. 21 /
    // 100 is still there, so the constant part was not replaced by its value.
    EXPECT_EQ(formula, "Round((X * (1 + (21 / 100))), 2) + Round(((2 * 3.5) - A), 0)");
    for (const auto& [x, a] : {std::pair{12.35, 3}, {0.05, -4}, {-1234.5, 0}, {99.995, 8}}) {
        X->SetValue(x);
        A->SetValue(a);
        tree->Evaluate();
        // For x = 12.35 and a = 3: 12.35 * 1.21 = 14.9435 rounds to 14.94, and 7 - 3 adds 4,
        // giving 18.94.
        const double esperat = ArrodoneixDecimal(x * 1.21, 2) + ArrodoneixDecimal(7 - a, 0);
        const double obtingut = tree->DoubleResult();
        EXPECT_EQ(std::memcmp(&obtingut, &esperat, sizeof esperat), 0) << x << " " << a << ": " << obtingut;
    }

    // Both arguments can fail, each with a different message, so the message tells which was
    // evaluated first.
    QString failing = QStringLiteral("Round(X / Y, Trunc(1 / 0))");
    TExpression* wrong = Parser.GetExpressions(Parser.Compile(failing));
    const auto errorOf = [wrong]() -> QString {
        try {
            wrong->Evaluate();
        } catch (const EXprMathError& error) {
            return error.Missatge();
        }
        // Reached when nothing was thrown; the empty text matches neither expected message.
        return QString();
    };
    // 0 / 0 fails in the first argument, so its message comes out and not the one for 1 / 0 in the
    // second.
    X->SetValue(0);
    Y->SetValue(0);
    EXPECT_EQ(errorOf(), QString::fromUtf8("Operación de coma flotante no válida"));
    Y->SetValue(1);
    // With Y at 1 the first argument works and the second fails. The second pass shows that the
    // error is raised again and not only the first time.
    for (int vegada = 0; vegada < 2; ++vegada)
        EXPECT_EQ(errorOf(), QString::fromUtf8("División por cero")) << vegada;
}

TEST_F(FuncionsInformeTest, TextFunctions)
{
    // Positions count from 1 and 0 means not found, also when searching for an empty text. Lengths
    // are cut to whole numbers (2.9 takes two characters), and negative ones give an empty text.
    // Padding to less than the text's length keeps its left part, on either side. Upper drops
    // accents but keeps Ñ and Ç, whereas Lower keeps accents. StrTran does not search its own
    // replacements, so 'X' to 'XX' ends.
    const std::pair<const char*, XprExpected> cases[] = {
        {"Str(42)", Text("42")},
        {"Str(42, 5)", Text("   42")},
        {"Str(42, 1)", Text("4")},
        {"Str(42, 0)", Text("")},
        {"Str(-7, 3)", Text(" -7")},
        {"Pad('ab', 4)", Text("ab  ")},
        {"PadL('ab', 4)", Text("  ab")},
        {"PadL('abcdef', 3)", Text("abc")},
        {"Pad('abcdef', 3)", Text("abc")},
        {"PadL('ab', -1)", Text("")},
        {"Left('abc', 2.9)", Text("ab")},
        {"Left('abc', 7)", Text("abc")},
        {"Left('abc', -1)", Text("")},
        {"Right('abc', 5)", Text("abc")},
        {"Right('abc', 2)", Text("bc")},
        {"Right('abc', 0)", Text("")},
        {"SubStr('abc', 0, 2)", Text("ab")},
        {"SubStr('abc', 2, 9)", Text("bc")},
        {"SubStr('abc', 4, 1)", Text("")},
        {"At('b', 'abcb')", Int(2)},
        {"RAt('b', 'abcb')", Int(4)},
        {"RAt('x', 'abc')", Int(0)},
        {"At('', 'abc')", Int(0)},
        {"RAt('', 'abc')", Int(0)},
        {"RAt(Chr(0), 'wgiu')", Int(0)},
        {"RAt(Chr(0), 'a' + Chr(0) + 'b')", Int(2)},
        {"RAt('bc', 'abc')", Int(2)},
        {"RAt('abcd', 'abc')", Int(0)},
        {"RAt('a', 'a')", Int(1)},
        {"Empty(' ')", Bool(false)},
        {"Empty('')", Bool(true)},
        {"ord('')", Int(0)},
        {"ord('A')", Int(65)},
        {"Chr(65)", Text("A")},
        {"Len('camión')", Int(6)},
        {"Upper('camión')", Text("CAMION")},
        {"Upper('acción, canción')", Text("ACCION, CANCION")},
        {"Upper('niño pingüino façana')", Text("NIÑO PINGUINO FAÇANA")},
        {"Lower('ÁRBOL')", Text("árbol")},
        {"StrTran('aXbXc', 'X', 'XX')", Text("aXXbXXc")},
        {"StrTran('aXbXc', 'x', '-')", Text("aXbXc")},
        {"StrTran('abc', '', '-')", Text("abc")},
        {"Trim('  a b  ')", Text("a b")},
        {"AllTrim('  a b  ')", Text("a b")},
        {"LTrim('  a ')", Text("a ")},
        {"Val('1,5')", Real(1.5)},
        {"Val(' -2,25 ')", Real(-2.25)},
        {"Val('1.5')", Real(0)},
        {"Val('abc')", Real(0)},
        {"Val('')", Real(0)},
        {"Int(-2.7)", Int(-2)},
    };
    // The table is UTF-8 and is converted first, so Len('camión') counts six characters and not
    // seven bytes.
    for (const auto& [formula, expected] : cases)
        ExpectValue(*Evaluate(QString::fromUtf8(formula)), expected, QString::fromUtf8(formula));
}

TEST_F(FuncionsInformeTest, DateFunctions)
{
    // Monday is day 2, so the week starts on Sunday. A fraction of a day does not change the date.
    // Day 0 acts as the empty date: DtoC writes it as empty text and CToD reads blank dates as 0,
    // but DtoS still writes 18991230. Stod takes blanks in place of leading zeros, as in '2018 3
    // 5'.
    const std::pair<const char*, XprExpected> cases[] = {
        {"DayOfWeek(Stod('20180101'))", Int(2)},
        {"Dia_Semana(Stod('20180101'))", Text("Lunes")},
        {"Dia_Semana(Stod('20180106'))", Text(QString::fromUtf8("Sábado"))},
        {"Mes(Stod('20180915'))", Text("Setiembre")},
        {"Year(Stod('20180915'))", Int(2018)},
        {"Month(Stod('20180915'))", Int(9)},
        {"Day(Stod('20180915'))", Int(15)},
        {"Day(Stod('20180915') + 0.75)", Int(15)},
        {"DtoS(0)", Text("18991230")},
        {"DtoS(Stod('20240229'))", Text("20240229")},
        {"Stod('2018 3 5')", Real(day(2018, 3, 5))},
        {"DtoC(0)", Text("")},
        {"DtoC(Stod('20180305'))", Text("05/03/18")},
        {"CToD('/ /')", Real(0)},
        {"CToD(' / / ')", Real(0)},
        {"CToD('')", Real(0)},
        {"CToD('5/3/18')", Real(day(2018, 3, 5))},
        {"CToD('05/03/2018')", Real(day(2018, 3, 5))},
        {"CToD('1/2/81')", Real(day(1981, 2, 1))},
    };
    for (const auto& [formula, expected] : cases)
        ExpectValue(*Evaluate(QString::fromUtf8(formula)), expected, QString::fromUtf8(formula));

    // Stod fails on incomplete or impossible dates such as 30 February, unlike CToD, which answers
    // unreadable text with the current moment.
    EXPECT_EQ(ErrorOf("Stod('2018')"), QString::fromUtf8("'2018' no es una fecha válida"));
    EXPECT_EQ(ErrorOf("Stod('20180230')"), QString::fromUtf8("'20180230' no es una fecha válida"));
    EXPECT_EQ(ErrorOf("Year(1E7)"), QString::fromUtf8("'10000000' no es una fecha válida"));
}

TEST_F(FuncionsInformeTest, CurrentValuesAreReadAtEveryEvaluation)
{
    const double today = day(QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day());
    TExpression* hoy = Evaluate("Hoy");
    EXPECT_EQ(Normalised("Hoy()"), "Hoy");
    // The value must not be folded into a constant at compile time, or a tree kept for later would
    // go on giving an old date.
    EXPECT_TRUE(hoy->ShouldEvaluate());
    // Midnight may pass between reading the clock here and in the formula, hence the tolerance of
    // one day.
    EXPECT_NEAR(hoy->DoubleResult(), today, 1);

    // The time is a fraction of a day: 0 is midnight and 0.5 is noon.
    const double hora = Evaluate("Hora")->DoubleResult();
    EXPECT_GE(hora, 0);
    EXPECT_LT(hora, 1);

    // Unreadable text is the current date and time.
    const double now = Evaluate("CToD('32/13/2018')")->DoubleResult();
    EXPECT_GE(now, today);
    // Today plus a time stays below today + 1; the other day allows for midnight passing during
    // the test.
    EXPECT_LT(now, today + 2);
}

// Formulas that ask for more text than any report holds fail with the engine's own error.
TEST_F(FuncionsInformeTest, HugeTextsAreRefusedWithAMessage)
{
    // The limit is 1048576 characters for any resulting text, not just for padding: one character
    // joined to a full text exceeds it, and so does StrTran when it doubles each character.
    for (const char* formula : {"Str(1, 2147483647)", "Pad('a', 2147483647)", "PadL('a', 2147483647)",
                                "Pad('a', 1048577)", "Pad(S, 1048576) + 'x'",
                                "StrTran(Pad('a', 1048576), 'a', 'bb')"}) {
        SCOPED_TRACE(formula);
        EXPECT_THROW(
            {
                try {
                    Evaluate(QString::fromUtf8(formula));
                } catch (const EXprRangeError& error) {
                    EXPECT_TRUE(error.Missatge().contains(QStringLiteral("el máximo es 1048576")))
                        << error.Missatge().toStdString();
                    // Thrown again so that EXPECT_THROW, which checks the type, still sees the
                    // exception after its message has been checked.
                    throw;
                }
            },
            EXprRangeError);
    }
    // A text of exactly the maximum length is accepted, so the limit itself is included.
    EXPECT_EQ(Evaluate("Len(Pad('a', 1048576))")->IntegerResult(), 1048576);
    EXPECT_EQ(Evaluate("Len(StrTran(Pad('', 1000), ' ', 'ab'))")->IntegerResult(), 2000);
}

// The date and number functions follow the program's settings (decimal and date separators,
// two-digit-year pivot), whatever locale the process runs under.
class FuncionsInformeConfiguracioTest : public XprParserFixture, public ::testing::WithParamInterface<QLocale> {
protected:
    // The three settings are saved before the body changes the first two. The pivot is changed
    // only by a test, but it is saved here too so that the destructor can restore it however that
    // test ends.
    FuncionsInformeConfiguracioTest() : FLocale(QLocale()), FFormat(FormatRegionalActual()), FPivot(ConfiguracioPivotSegle())
    {
        QLocale::setDefault(GetParam());
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        RegistraFuncionsInforme(Parser.Functions());
    }
    ~FuncionsInformeConfiguracioTest() override
    {
        QLocale::setDefault(FLocale);
        PosaFormatRegionalActual(FFormat);
        PosaConfiguracioPivotSegle(FPivot);
    }

    static double day(int parYear, int parMonth, int parDay)
    {
        return double(QDate(1899, 12, 30).daysTo(QDate(parYear, parMonth, parDay)));
    }

private:
    QLocale FLocale;
    tM72FormatRegional FFormat;
    int FPivot;
};

TEST_P(FuncionsInformeConfiguracioTest, ReadAndWriteWithTheProgramsSettings)
{
    // Under the C and United States locales a point is the decimal sign, yet Val('1.5') must still
    // give 0, because the Spanish settings use a comma. With the pivot as found, year 80 reads as
    // 2080 and 81 as 1981.
    const std::pair<const char*, XprExpected> cases[] = {
        {"CToD('5/3/18')", Real(day(2018, 3, 5))},
        {"CToD('05/03/2018')", Real(day(2018, 3, 5))},
        {"CToD('1/2/81')", Real(day(1981, 2, 1))},
        {"CToD('1/2/80')", Real(day(2080, 2, 1))},
        {"DtoC(Stod('20180305'))", Text("05/03/18")},
        {"Val('1,5')", Real(1.5)},
        {"Val('-2,25')", Real(-2.25)},
        {"Val('1.5')", Real(0)},
    };
    for (const auto& [formula, expected] : cases)
        ExpectValue(*Evaluate(QString::fromUtf8(formula)), expected, QString::fromUtf8(formula));
}

TEST_P(FuncionsInformeConfiguracioTest, TwoDigitYearsFollowThePivot)
{
    // The pivot is the last two-digit year placed in the 2000s: with 25, year 25 is 2025 and 30 is
    // 1930.
    PosaConfiguracioPivotSegle(25);
    ExpectValue(*Evaluate("CToD('1/5/30')"), Real(day(1930, 5, 1)), "pivot 25, 30");
    ExpectValue(*Evaluate("CToD('1/5/25')"), Real(day(2025, 5, 1)), "pivot 25, 25");
}

TEST_P(FuncionsInformeConfiguracioTest, SeparatorsComeFromTheSettings)
{
    tM72FormatRegional format = FormatRegionalEspanyol();
    format.SeparadorDecimal = u'.';
    format.SeparadorMilers = u',';
    format.SeparadorData = u'-';
    format.FormatDataCurta = QStringLiteral("dd-MM-yyyy");
    // The edited format is a local copy and takes effect only here. The functions were registered
    // earlier, in the constructor, so they have to read the settings when evaluated and not when
    // registered.
    PosaFormatRegionalActual(format);
    // The separator follows the new format, but the year keeps two digits although the short date
    // format has four.
    ExpectValue(*Evaluate("DtoC(Stod('20180305'))"), Text("05-03-18"), "DtoC");
    ExpectValue(*Evaluate("CToD('05-03-2018')"), Real(day(2018, 3, 5)), "CToD");
    ExpectValue(*Evaluate("Val('1.5')"), Real(1.5), "Val 1.5");
    ExpectValue(*Evaluate("Val('1,5')"), Real(0), "Val 1,5");
}

INSTANTIATE_TEST_SUITE_P(Locales, FuncionsInformeConfiguracioTest,
                         ::testing::Values(QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                           QLocale(QLocale::Spanish, QLocale::Spain)),
                         [](const ::testing::TestParamInfo<QLocale>& parInfo) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names; taking out the underscore turns es_ES into esES.
                             return parInfo.param.name().replace(u'_', QString()).toStdString();
                         });

}  // namespace
