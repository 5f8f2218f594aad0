// Window translation after the converter's start-up: the rules that depend on a control's class.

#include "StartedFramework.h"

#include "FormTranslation.h"
#include "M61Controls.h"

#include <gtest/gtest.h>

namespace {

class Translation : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
};

}  // namespace

namespace {

TEST_F(Translation, ARadioGroupTakesItsItemsFromTheNumbersAfterItsTag)
{
    QWidget finestra;
    auto* amb = new TM61RadioGroup(&finestra);
    auto* sense = new TM61RadioGroup(&finestra);
    for (TM61RadioGroup* grup : {amb, sense}) {
        // With tag 400 and three items, the numbers run 401, 402, 403; the letters only fix how
        // many items there are to replace.
        grup->setProperty("Tag", 400);
        grup->PosaItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    }
    // Same tag as the other group, yet its title must end up empty instead of "400".
    sense->MostraTitol = false;
    TM61Idioma& idioma = *M61GLOB->Idioma;
    // In mode 2 the checks below expect each text to be its own number, so they depend on no
    // wording.
    idioma.Mode = 2;
    PosaIdioma(idioma, &finestra);
    // The reference reaches the object shared through M61GLOB, so mode 2 would otherwise outlast
    // this translation.
    idioma.Mode = 1;
    EXPECT_EQ(amb->Items(), (QStringList{"401", "402", "403"}));
    EXPECT_EQ(amb->title(), QStringLiteral("400"));
    EXPECT_EQ(sense->title(), QString());
}

}  // namespace
