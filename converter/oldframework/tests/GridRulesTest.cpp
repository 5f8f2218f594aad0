// The old string grid's rules: the editor's opening text, dates with their century, sort keys
// and sorting, and how a cell's value is shown.

#include "M61SGRID.Regles.h"
#include "PatternMatch.h"
#include "M72.Defs.Regional.h"

#include <gtest/gtest.h>

using namespace m61sgrid;
using T = TM61TipusEdit;

namespace {

class GridRules : public ::testing::Test {
protected:
    void SetUp() override { PosaFormatRegionalActual(FormatRegionalEspanyol()); }
};

TSTipusCella Cella(T parTipus, quint16 parLongitud, quint16 parDecimals = 0)
{
    TSTipusCella tipus;
    tipus.Tipus = parTipus;
    tipus.Longitud = parLongitud;
    tipus.Decimals = parDecimals;
    return tipus;
}

TEST_F(GridRules, EditorOpensAtThePlaceholder)
{
    struct {
        const char* cella;
        bool noTreu;
        const char* text;
        int cursor;
        bool sobreescriure;
    } casos[] = {
        {"12_45", false, "12 45", 2, true},
        {"12_", false, "12", 2, false},
        {"_   ", false, "", 0, true},
        {"1_2_", false, "1 2_", 1, true},
        {"12_45", true, "12_45", 5, false},
        {"1245", false, "1245", 4, false},
    };
    for (const auto& cas : casos) {
        const TObertura obertura = TextEnObrirEditor(QString::fromLatin1(cas.cella), cas.noTreu);
        EXPECT_EQ(obertura.Text, QString::fromLatin1(cas.text)) << cas.cella;
        EXPECT_EQ(obertura.Cursor, cas.cursor) << cas.cella;
        EXPECT_EQ(obertura.Sobreescriure, cas.sobreescriure) << cas.cella;
    }
}

TEST_F(GridRules, TwoDigitYearsTakeTheirCenturyFromThePivot)
{
    for (const auto& [entrada, sortida] : {std::pair{"05/06/80", "05/06/2080"}, {"05/06/81", "05/06/1981"},
                                           {"31/12/00", "31/12/2000"}, {"05/06/2018", "05/06/2018"}, {"05/06", "05/06"}})
        EXPECT_EQ(AmbSegle(QString::fromLatin1(entrada)), QString::fromLatin1(sortida)) << entrada;
}

TEST_F(GridRules, CellTextsAndLengthCodes)
{
    EXPECT_EQ(DonaLiniaCel(QStringLiteral("a\rb"), 2), QStringLiteral("b"));
    EXPECT_EQ(DonaLiniaCel(QStringLiteral("a"), 2), QString());
    EXPECT_EQ(LongitudSenseCodis(3010), 10);
    EXPECT_EQ(LongitudSenseCodis(1000), 1000);
    EXPECT_EQ(AjustaDecimalsMoneda(T::tMoneda, 2, false, 0), 0);
    EXPECT_EQ(AjustaDecimalsMoneda(T::tMoneda, 2, true, 0), 2);
    EXPECT_EQ(AjustaDecimalsMoneda(T::tNumeric, 2, false, 0), 2);
    EXPECT_TRUE(EsTipusPositiu(T::tMonedaPositiu));
    EXPECT_FALSE(EsTipusPositiu(T::tMoneda));
}

TEST_F(GridRules, CellsShowTheirValueByType)
{
    struct {
        TSTipusCella tipus;
        const char* cella;
        const char* mostrat;
        bool negatiu;
    } casos[] = {
        {Cella(T::tMoneda, 12, 2), "1234,565", "1.234,57", false},
        {Cella(T::tMoneda, 12, 2), "-1234,565", "-1.234,57", true},
        {Cella(T::tMoneda, 12, 2), "2,345", "2,35", false},
        {Cella(T::tMoneda, 12, 2), "-2,345", "-2,35", true},
        {Cella(T::tMoneda, 12, 2), "0", "0,00", false},
        {Cella(T::tMoneda, 12, 2), "-0,001", "0,00", false},
        {Cella(T::tMoneda, 12, 2), "-0,5", "-0,50", true},
        {Cella(T::tNumeric, 3012, 2), "7", "7", false},
        {Cella(T::tNumeric, 3012, 2), "7,5", "7,50", false},
        {Cella(T::tNumeric, 3012, 2), "0", "  ", false},
        {Cella(T::tNumeric, 1012, 2), "0", "  ", false},
        {Cella(T::tNumeric, 1012, 2), "3", "3,00", false},
        {Cella(T::tNumeric, 4000, 2), "3", "  ", false},
        {Cella(T::tMoneda, 12, 2), "_", "_", false},
        {Cella(T::tMoneda, 12, 2), "  12@", "12@", false},
        {Cella(T::tMoneda, 12, 2), "", "  ", false},
        {Cella(T::tData, 10), "05/06/2018", "05/06/18", false},
        {Cella(T::tData, 5), "05/06/2018", "05/06", false},
        {Cella(T::tData, 8), "05/06/18", "05/06/18", false},
        {Cella(T::tCaracter, 10), "  Nom", "  Nom", false},
    };
    for (const auto& cas : casos) {
        const TTextCella cella = TextACella(cas.tipus, QString::fromLatin1(cas.cella));
        EXPECT_EQ(cella.Text, QString::fromLatin1(cas.mostrat)) << cas.cella << " " << cas.tipus.Longitud;
        EXPECT_EQ(cella.Negatiu, cas.negatiu) << cas.cella;
        EXPECT_EQ(cella.Dreta, EsTipusNumeric(cas.tipus.Tipus)) << cas.cella;
    }
    EXPECT_TRUE(TextACella(Cella(T::tCaracter, 2010), QStringLiteral("x")).LletraPetita);
}

TEST_F(GridRules, NegativeAmountsAreRedExceptInTheFocusedSelectedCell)
{
    // grid colour highlighted, empty state, exactly selected, writable, focused -> red
    struct {
        bool ressaltat, buit, seleccionat, escritura, enfocat, vermell;
    } casos[] = {
        {false, true, false, true, true, true},    {false, false, true, true, true, false},
        {false, false, true, true, false, true},   {true, true, false, true, true, true},
        {true, false, true, false, true, true},    {true, false, true, true, true, false},
        {true, false, false, true, false, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PintaVermell(c.ressaltat, c.buit, c.seleccionat, c.escritura, c.enfocat), c.vermell)
            << c.ressaltat << c.buit << c.seleccionat << c.escritura << c.enfocat;
}

TEST_F(GridRules, SortKeys)
{
    EXPECT_EQ(ClauOrdenacio(Cella(T::tNumeric, 6), QStringLiteral(" 42 ")), QStringLiteral("    42"));
    EXPECT_EQ(ClauOrdenacio(Cella(T::tMoneda, 1010, 2), QStringLiteral("1234,5")), QStringLiteral("  1.234,50"));
    EXPECT_EQ(ClauOrdenacio(Cella(T::tData, 10), QStringLiteral("05/06/2018")), QStringLiteral("20180605"));
    EXPECT_EQ(ClauOrdenacio(Cella(T::tData, 10), QStringLiteral("  ")), QString(8, u' '));
    EXPECT_EQ(ClauOrdenacio(Cella(T::tCaracter, 8), QString::fromUtf8("Àngel")), QStringLiteral("ANGEL   "));
    EXPECT_EQ(ClauOrdenacio(Cella(T::tCaracter, 3), QStringLiteral("abcdef")), QStringLiteral("ABC"));
}

QStringList Ordenades(const TSTipusCella& parTipus, const QStringList& parCelles)
{
    QStringList linies;
    for (const QString& cella : parCelles)
        linies << LiniaOrdenacio(ClauOrdenacio(parTipus, cella), {cella, QStringLiteral("x")});
    OrdenaLinies(linies);
    QStringList resultat;
    for (const QString& linia : linies)
        resultat << CellesDeLinia(linia).first();
    return resultat;
}

TEST_F(GridRules, NumbersSortAsRightAlignedTextAndBlankDatesFirst)
{
    EXPECT_EQ(Ordenades(Cella(T::tNumeric, 6), {"100", "9", "10", "1000"}), (QStringList{"9", "10", "100", "1000"}));
    EXPECT_EQ(Ordenades(Cella(T::tMoneda, 12, 2), {"1500", "20,5", "300"}), (QStringList{"20,5", "300", "1500"}));
    EXPECT_EQ(Ordenades(Cella(T::tData, 10), {"05/06/2018", "", "01/01/1999", "31/12/2017"}),
              (QStringList{"", "01/01/1999", "31/12/2017", "05/06/2018"}));
    EXPECT_EQ(Ordenades(Cella(T::tCaracter, 10), {"pérez", "Abad", "olmo"}), (QStringList{"Abad", "olmo", "pérez"}));
    EXPECT_EQ(CellesDeLinia(LiniaOrdenacio(QStringLiteral("K"), {"a", "", "c"})), (QStringList{"a", "", "c"}));
}

}  // namespace

namespace {

TEST(PatternMatch, SearchPatternsAndTheHighlightedPart)
{
    struct {
        const char* patro;
        const char* valor;
        bool coincideix;
    } casos[] = {
        {"*rez", "Asesoría Pérez", true}, {"*xyz", "Asesoría Pérez", false}, {"_", "   ", true},
        {"_", "a", false},                {"B5?1", "B5012", true},          {"B5?1", "B502", false},
        {"B5??9", "B50", false},          {"cons", "Construcciones", true}, {"Construcciones ", "Construcciones", true},
        {"*", "*abc", true},              {"*", "abc", false},              {"ebro", "Construcciones Ebro", false},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(CoincideixPatro(QString::fromUtf8(cas.patro), QString::fromUtf8(cas.valor)), cas.coincideix)
            << cas.patro << " / " << cas.valor;
    const TTrosCoincident estrella = TrosCoincident(QStringLiteral("*rez"), QString::fromUtf8("Asesoría Pérez"));
    EXPECT_EQ(estrella.Prefix, QString::fromUtf8("Asesoría Pé"));
    EXPECT_EQ(estrella.Tros, QStringLiteral("rez"));
    const TTrosCoincident interrogant = TrosCoincident(QStringLiteral("B5?1"), QStringLiteral("B5012"));
    EXPECT_EQ(interrogant.Prefix, QString());
    EXPECT_EQ(interrogant.Tros, QStringLiteral("B501"));
    EXPECT_EQ(TrosCoincident(QStringLiteral("Cons"), QStringLiteral("Construcciones")).Tros, QStringLiteral("Cons"));
}

}  // namespace
