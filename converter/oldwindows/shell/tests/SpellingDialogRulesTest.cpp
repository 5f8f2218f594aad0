// The spelling dialog's rules: the line shown around the questioned word (found where the engine
// says, one place earlier, by its only occurrence, or the word alone), what an edit of that line
// has become, and the suggestion of a repeated word.

#include "M61SPELV.Regles.h"

#include <gtest/gtest.h>

namespace {

// Posicio counts from 0 and is the place the engine reports; PosicioMostrada is the word's place
// in the text shown.
struct tCasContext {
    const char* Nom;
    QString Linia;
    int Posicio;
    const char* Paraula;
    QString Mostrada;
    int PosicioMostrada;
};

class SpellingDialogContext : public ::testing::TestWithParam<tCasContext> {};

TEST_P(SpellingDialogContext, ShowsTheWordInItsLineOrAlone)
{
    const tCasContext& c = GetParam();
    const tM61ContextSpel context = ContextParaulaSpel(c.Linia, c.Posicio, QString::fromUtf8(c.Paraula));
    EXPECT_EQ(context.Linia, c.Mostrada);
    EXPECT_EQ(context.Posicio, c.PosicioMostrada);
    // Whatever text is shown, the parts before and after the word must rebuild it exactly, because
    // an edit is later judged against them.
    EXPECT_EQ(context.Abans + QString::fromUtf8(c.Paraula) + context.Despres, context.Linia);
}

// In "sr sr y sr" neither place 5 nor place 4 starts the word and it occurs three times, so it is
// shown alone at 0. The length limit is met exactly: 190 letters, a blank and the 9 letters of
// "impuestto" make 200, and one letter more drops the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpellingDialogContext,
    ::testing::Values(tCasContext{"AtItsPlace", "La declaracion anual  ", 3, "declaracion", "La declaracion anual", 3},
                      tCasContext{"OneEarlier", "La declaracion anual", 4, "declaracion", "La declaracion anual", 3},
                      tCasContext{"ItsOnlyOccurrence", "La declaracion anual", 12, "declaracion", "La declaracion anual", 3},
                      tCasContext{"NotThereAndOftenElsewhere", "sr sr y sr", 5, "sr", "sr", 0},
                      tCasContext{"Line200IsKept", QString(190, u'a') + " impuestto", 191, "impuestto",
                                  QString(190, u'a') + " impuestto", 191},
                      tCasContext{"Line201ShowsTheWord", QString(191, u'a') + " impuestto", 192, "impuestto", "impuestto", 0}),
    [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

TEST(SpellingDialogEdit, TheWordAloneTheWholeLineOrBackToTheStart)
{
    // The state is 0 for no change apart from trailing blanks, 1 when only the word differs, with
    // the new word in editat, and 2 for anything else, with the whole line. "La anual" gives 2
    // because "La " and " anual" need nine characters and it has eight, so the two parts would
    // share the blank.
    const tM61ContextSpel context = ContextParaulaSpel(QStringLiteral("La declaracion anual"), 3, QStringLiteral("declaracion"));
    QString editat;
    EXPECT_EQ(EstatEdicioSpel(QStringLiteral("La declaracion anual  "), context, editat), 0);
    EXPECT_EQ(EstatEdicioSpel(QStringLiteral("La declaración anual"), context, editat), 1);
    EXPECT_EQ(editat, QStringLiteral("declaración"));
    EXPECT_EQ(EstatEdicioSpel(QStringLiteral("Una declaración anual"), context, editat), 2);
    EXPECT_EQ(editat, QStringLiteral("Una declaración anual"));
    EXPECT_EQ(EstatEdicioSpel(QStringLiteral("La anual"), context, editat), 2);
    EXPECT_EQ(SuggerimentRepeticioSpel(QStringLiteral("de de")), QStringLiteral("de"));
}

}  // namespace
