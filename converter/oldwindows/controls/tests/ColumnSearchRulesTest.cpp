// The column search and replace rules: quoted dates wrapped for the evaluator, percentages and
// plain texts as replacements, which values a field takes, and the patterns of a search.

#include "ColumnSearchRules.h"
#include "M61DBGrid.Regles.h"
#include "PatternMatch.h"

#include <gtest/gtest.h>

namespace {

// Checks the text rules behind a column search and replace by calling them directly, with no table
// or window. A typed condition gets its quoted dates wrapped in CTOD; a typed replacement may
// become a percentage formula or a quoted literal; a value is then matched against the kind of the
// field, and a search text against the field's content. Each rule is a function of its arguments,
// so the cases can run in any order.
struct TCasDatesCondicio {
    const char* Entrada;
    const char* Sortida;
};

class ConditionDates : public ::testing::TestWithParam<TCasDatesCondicio> {};

TEST_P(ConditionDates, QuotedValidDatesAreWrappedOnce)
{
    EXPECT_EQ(ConverteixDatesCondicio(QString::fromUtf8(GetParam().Entrada)), QString::fromUtf8(GetParam().Sortida));
}

// A date that already stands inside CTOD comes out unchanged, so converting a condition twice
// gives the same text. Both kinds of quotes are accepted and kept, but the opening and closing one
// must match, and the date must exist: 31/02/20 stays a plain text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionDates,
    ::testing::Values(TCasDatesCondicio{"FECHA>='01/01/20'", "FECHA>=CTOD('01/01/20')"},
                      TCasDatesCondicio{"FECHA>=CTOD('01/01/20')", "FECHA>=CTOD('01/01/20')"},
                      TCasDatesCondicio{"F=\"31/12/2030\" .AND. G<'05/06/81'", "F=CTOD(\"31/12/2030\") .AND. G<CTOD('05/06/81')"},
                      // Not a date, mismatched quotes, a date at the very start (scanning from the fourth character).
                      TCasDatesCondicio{"F='31/02/20'", "F='31/02/20'"}, TCasDatesCondicio{"F='01/01/20\"", "F='01/01/20\""},
                      TCasDatesCondicio{"'01/01/20'=F", "CTOD('01/01/20')=F"}, TCasDatesCondicio{"N='AB/CD/EF'", "N='AB/CD/EF'"},
                      TCasDatesCondicio{"", ""}));

TEST(ColumnReplacement, SignedPercentageOnAMoneyFieldBecomesAFormula)
{
    // The sign goes inside the inner brackets, so one formula serves rises and cuts: with +10% a
    // value of 100 becomes 110.
    EXPECT_EQ(FormulaPercentatge(QStringLiteral("F"), QStringLiteral("+10%")), QStringLiteral("(F* (1+(10)/100))"));
    // Blanks are dropped and the decimal comma becomes the point the formula needs; 200 would
    // become 195.
    EXPECT_EQ(FormulaPercentatge(QStringLiteral("IMPORTE"), QStringLiteral(" - 2,5 %")),
              QStringLiteral("(IMPORTE* (1+(-2.5)/100))"));
    // An empty result means that the text is no percentage. The sign, one number and a single
    // closing % are all required, so a bare 10% is refused too.
    for (const char* noEs : {"10%", "+10", "+1,2,3%", "+%", "+10%%", "+abc%", ""})
        EXPECT_TRUE(FormulaPercentatge(QStringLiteral("F"), QString::fromLatin1(noEs)).isEmpty()) << noEs;
}

TEST(ColumnReplacement, TextTheEvaluatorCannotReadIsTakenAsALiteral)
{
    EXPECT_EQ(LiteralSubstitucio(QStringLiteral("ABC")), QStringLiteral("'ABC'"));
    // The opening quote is already there, so only the closing one is added and the text does not
    // get a second pair.
    EXPECT_EQ(LiteralSubstitucio(QStringLiteral("'ABC")), QStringLiteral("'ABC'"));
    EXPECT_EQ(LiteralSubstitucio(QString()), QStringLiteral("''"));
}

TEST(ColumnReplacement, FieldsTakeTheValuesOfTheirKind)
{
    // The rule is not symmetric: a character field takes numbers, but a numeric field takes no
    // text. Kind M refuses even text, and Null does not pass for a number.
    EXPECT_TRUE(CompatibleTipusValor(u'N', TTipusVariant::Double));
    EXPECT_TRUE(CompatibleTipusValor(u'C', TTipusVariant::Integer));
    EXPECT_TRUE(CompatibleTipusValor(u'C', TTipusVariant::Text));
    EXPECT_FALSE(CompatibleTipusValor(u'N', TTipusVariant::Text));
    EXPECT_TRUE(CompatibleTipusValor(u'D', TTipusVariant::Date));
    EXPECT_FALSE(CompatibleTipusValor(u'D', TTipusVariant::Text));
    EXPECT_TRUE(CompatibleTipusValor(u'L', TTipusVariant::Boolean));
    EXPECT_FALSE(CompatibleTipusValor(u'C', TTipusVariant::Boolean));
    EXPECT_FALSE(CompatibleTipusValor(u'M', TTipusVariant::Text));
    EXPECT_FALSE(CompatibleTipusValor(u'N', TTipusVariant::Null));
    // Whether a field may be left empty goes by its edit type, apart from the check on the kind of
    // value.
    EXPECT_TRUE(TipusAdmetValorBuit(TM61TipusEdit::tMoneda_o_Null));
    EXPECT_FALSE(TipusAdmetValorBuit(TM61TipusEdit::tMoneda));
}

TEST(ColumnSearchPattern, StarUnderscoreQuestionMarkAndPrefix)
{
    // The star lets the text stand further on in the value, and case is ignored; without it the
    // pattern must match from the first character, as MAR does below.
    EXPECT_TRUE(CoincideixPatro(QStringLiteral("*ANA"), QStringLiteral("Mariana")));
    EXPECT_TRUE(CoincideixPatro(QStringLiteral("MAR"), QStringLiteral("María")));
    EXPECT_TRUE(CoincideixPatro(QStringLiteral("M?R"), QStringLiteral("Mar")));
    EXPECT_TRUE(CoincideixPatro(QStringLiteral("M?R"), QStringLiteral("Mir")));
    // The question mark takes exactly one character, and the R after it finds nothing left in
    // "Mo".
    EXPECT_FALSE(CoincideixPatro(QStringLiteral("M?R"), QStringLiteral("Mo")));
    // An underscore alone asks for a blank value, and a value of spaces counts as blank.
    EXPECT_TRUE(CoincideixPatro(QStringLiteral("_"), QStringLiteral("   ")));
    EXPECT_FALSE(CoincideixPatro(QStringLiteral("_"), QStringLiteral("Mar")));
    EXPECT_FALSE(CoincideixPatro(QStringLiteral("MARI"), QStringLiteral("Mar")));
}

}  // namespace
