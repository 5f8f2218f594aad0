/*
 * Checks the conversion between a list of days or months and its seven-digit code, and the dialog
 * in which such a list is edited. The first two tests call the converters directly in both
 * directions and take an empty result as a refusal. The third asks the dialog for its questions
 * and then validates an edit on the same instance, so the mode given with the questions decides
 * how the text is read and which message goes with a refusal.
 */
#include "M72.AssistentCobro.h"

#include "DialegDefTestSupport.h"
#include "DialogControlState.h"

#include <gtest/gtest.h>

namespace {

struct CasCobro {
    const char* llista;
    const char* codi;  // empty: refused
};

TEST(AssistentCobro, DaysListsAndCodesBothWays)
{
    // The codes read as two digits for the count, three for the first day and two for the
    // interval: 30,60,90 gives 03 030 30. An interval of 90 days is written as 3 months, so
    // 90,180,270 gives 03 090 03. Uneven, falling or repeated days are refused. The list 1 is a
    // case apart, with 000 as its first day.
    const CasCobro casos[] = {
        {"30,60,90", "0303030"}, {"30, 60", "0203030"},   {"90,180,270", "0309003"}, {"45", "0104500"},
        {"1", "0100000"},        {"0", "0000000"},        {"30,60,100", ""},          {"1000", ""},
        {"10,20,30", ""},        {"30,420", ""},          {"60,30", ""},              {"30,30", ""},
        {"1,2,3,4,5,6,7,8,9,10,11", ""}, {"abc", ""},
        {"40,80,120,160,200,240,280,320,360,400", "1004040"},
    };
    for (const CasCobro& c : casos) {
        SCOPED_TRACE(c.llista);
        EXPECT_EQ(ConverteixCobroDies(QString::fromUtf8(c.llista), scLlistaACodi), QString::fromLatin1(c.codi));
    }
    EXPECT_EQ(ConverteixCobroDies(QStringLiteral("0303030"), scCodiALlista), QStringLiteral("30,60,90"));
    EXPECT_EQ(ConverteixCobroDies(QStringLiteral("0309003"), scCodiALlista), QStringLiteral("90,180,270"));
    EXPECT_EQ(ConverteixCobroDies(QStringLiteral(" 0104500 "), scCodiALlista), QStringLiteral("45"));
    // An interval of 12 or less is months of 30 days: the list 10,20,30 cannot be written.
    EXPECT_EQ(ConverteixCobroDies(QStringLiteral("0301010"), scCodiALlista), QStringLiteral("10,310,610"));
    EXPECT_EQ(ConverteixCobroDies(QStringLiteral("0000000"), scCodiALlista), QStringLiteral("0"));
    EXPECT_EQ(ConverteixCobroDies(QString(), scLlistaACodi), QString());
}

TEST(AssistentCobro, MonthsListsAndCodesBothWays)
{
    // A first month m is held as (m-1)*30 days, so 6,12 gives 02 150 06.
    const CasCobro casos[] = {
        {"1,4,7,10", "0400003"}, {"3", "0106001"}, {"13", ""}, {"0", "0000000"}, {"1", "0100000"},
        {"6,12", "0215006"},     {"2,5,9", ""},    {"1,2,3,4,5,6,7,8,9,10,11,12", "1200001"},
    };
    for (const CasCobro& c : casos) {
        SCOPED_TRACE(c.llista);
        const QString codi = ConverteixCobroMesos(QString::fromLatin1(c.llista), scLlistaACodi);
        EXPECT_EQ(codi, QString::fromLatin1(c.codi));
        // A refused list has no code to convert back.
        if (!codi.isEmpty()) {
            EXPECT_EQ(ConverteixCobroMesos(codi, scCodiALlista), QString::fromLatin1(c.llista));
        }
    }
    // Later months past December, or a first month past it, read as nothing.
    EXPECT_EQ(ConverteixCobroMesos(QStringLiteral("0330006"), scCodiALlista), QString());
    // 360/30+1 is month 13, too late even for a single term.
    EXPECT_EQ(ConverteixCobroMesos(QStringLiteral("0136000"), scCodiALlista), QString());
}

TEST(AssistentCobro, TheEditGivesTheHiddenResultOrTheMessageOfItsMode)
{
    GlobDeProva();
    const struct {
        int tipus;
        const char* text;
        bool valid;
        const char* resultat;
        int missatge;
    } casos[] = {
        {0, "30,60,90", true, "0303030", 0}, {1, " ", true, "0000000", 0}, {0, "30,60,100", false, "", 5170},
        {2, "1,4,7,10", true, "0400003", 0}, {2, "13", false, "", 5171},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.text);
        TM72AssistentCobro assistent;
        tM72Opcions constants;
        constants.fPosaValorOpcio(cOpcioTipusCobro, c.tipus);
        constants.fPosaValorOpcio(cOpcioCodiCobro, QStringLiteral("0203030"));
        const auto objectes = assistent.DefineixPreguntes(nullptr, constants);
        ASSERT_EQ(objectes.size(), 8);
        // 0203030 means 30 and 60 in days. Read as months it would be 2 and 32, so the edit starts
        // blank.
        EXPECT_EQ(objectes.at(2).ValorPredefinit.toString(),
                  c.tipus == 2 ? QString() : QStringLiteral("30,60"));
        EXPECT_EQ(objectes.at(7).FormulaVisible, QStringLiteral("(1=2)"));

        tM72EstatControl editor;
        editor.Nom = cNomEditorDies;
        editor.Classe = tM72ClasseControl::Edit;
        editor.Text = QString::fromLatin1(c.text);
        tM72Opcions resposta;
        QString missatge;
        // The options passed here are empty, so the mode has to be remembered from the
        // DefineixPreguntes call above.
        EXPECT_EQ(assistent.ValidaCanviControl(editor, nullptr, {}, resposta, missatge), c.valid);
        EXPECT_EQ(resposta.fBuscaValorOpcio(cNomResultatCobro).toString(), QString::fromLatin1(c.resultat));
        EXPECT_EQ(missatge, c.missatge ? GlobDeProva().Idioma->LlegeixText(c.missatge) : QString());
        // Without this, a message number with no text would pass the comparison above.
        EXPECT_FALSE(missatge.isEmpty() && !c.valid);
    }
}

}  // namespace
