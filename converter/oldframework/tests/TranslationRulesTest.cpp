// The rules by which the old windows' controls take their language texts.

#include "TranslationRules.h"

#include <gtest/gtest.h>

namespace {

// Number mode answers every text with its number, so each rule shows which number it reads.
class TranslationRules : public ::testing::Test {
protected:
    void SetUp() override { idioma_.Mode = 2; }
    TM61Idioma idioma_;
};

TEST_F(TranslationRules, RadioItemsAndColumnTitlesByNumber)
{
    EXPECT_EQ(ItemsRadioGroup(idioma_, 400, 3), (QStringList{"401", "402", "403"}));
    EXPECT_EQ(ItemsRadioGroup(idioma_, -400, 1), (QStringList{"401"}));
    EXPECT_EQ(TitolsColumnes(idioma_, 700, 3), (QStringList{"700", "701", "702"}));
    EXPECT_EQ(TitolRadioGroup(QStringLiteral("Periodo"), true), QStringLiteral("Periodo"));
    EXPECT_EQ(TitolRadioGroup(QStringLiteral("Periodo"), false), QString());
    EXPECT_EQ(TitolPestanya(QStringLiteral("Datos"), true), QString());
    EXPECT_EQ(TitolPestanya(QStringLiteral("Datos"), false), QStringLiteral("Datos"));
}

TEST_F(TranslationRules, MenuTagsAndTwoLineButtons)
{
    EXPECT_EQ(TitolMenu(idioma_, 9608, QStringLiteral("17")), std::optional<QString>(QStringLiteral("96082018")));
    EXPECT_EQ(TitolMenu(idioma_, 500, QStringLiteral("17")), std::optional<QString>(QStringLiteral("500")));
    for (int tag : {10240, 10245, 10249})
        EXPECT_FALSE(TitolMenu(idioma_, tag, QStringLiteral("17")).has_value()) << tag;
    EXPECT_TRUE(TitolMenu(idioma_, 10250, QString()).has_value());
    const TTextsBoto2Lin numeros = TextsBoto2Lin(idioma_, 1234);
    EXPECT_TRUE(numeros.BuidaCaption);
    EXPECT_EQ(numeros.Caption2Lin, QStringLiteral("1234"));
    idioma_.Mode = 1;  // no library: empty texts, the caption left alone
    const TTextsBoto2Lin textos = TextsBoto2Lin(idioma_, 1234);
    EXPECT_FALSE(textos.BuidaCaption);
    EXPECT_EQ(textos.Caption2Lin, QString());
}

TEST_F(TranslationRules, NumberedComboItems)
{
    EXPECT_EQ(ItemsDCombo(QStringLiteral("Mensual|Trimestral|Anual"), false),
              (QStringList{"0. Mensual", "1. Trimestral", "2. Anual"}));
    EXPECT_EQ(ItemsDCombo(QStringLiteral("Ninguno|Mensual|Anual"), true),
              (QStringList{" . Ninguno", "0. Mensual", "1. Anual"}));
    EXPECT_EQ(ItemsDCombo(QStringLiteral("A.Alta|Baja| .Nada"), false), (QStringList{"A.Alta", "1. Baja", "  Nada"}));
}

TEST_F(TranslationRules, AllInSearchQuestions)
{
    struct {
        const char* valor;
        const char* segon;
        int text;
    } casos[] = {{"", "TODOS", 254}, {" ", "tots", 254}, {"", "Todas", 261}, {"", "TOTES", 261},
                 {"12", "TODOS", 0}, {"", "TODO", 0},    {"", "", 0}};
    for (const auto& cas : casos)
        EXPECT_EQ(TextTotsPregunta(QString::fromLatin1(cas.valor), QString::fromLatin1(cas.segon)), cas.text)
            << cas.valor << "/" << cas.segon;
}

TEST_F(TranslationRules, PrintBarHintsComeFromEachButtonsTag)
{
    EXPECT_EQ(HintsBotonsImprimir(idioma_, {10, 11}), (QStringList{"", ""}));
}

}  // namespace
