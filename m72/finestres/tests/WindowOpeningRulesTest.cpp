#include "WindowOpeningRules.h"

#include "M72.GLOB.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

TEST(WindowOpeningRules, HelpLinkParts)
{
    struct Cas {
        QString Enllac;
        int Parts[5];
    };
    const Cas casos[] = {
        {QStringLiteral("#?tagmenu=12&tagfinestra=345&tagsheet=2&tagfocus=7\""), {12, 345, 2, 7, 0}},
        {QStringLiteral("#?tagmenu=12&tagfinestra=345&tagfocus=7\""), {12, 345, 0, 7, 0}},
        {QStringLiteral("#?tagmenu=12&tagfinestra=345&tagclick=9\""), {12, 345, 0, 0, 9}},
        {QStringLiteral("#?tagmenu=12&tagfinestra=345&tagsheet=2&tagclick=9\""), {12, 345, 2, 0, 9}},
        {QStringLiteral("#?tagmenu=5&tagclick=8\""), {5, 0, 0, 0, 8}},
        {QStringLiteral("#?tagmenu=40\""), {40, 0, 0, 0, 0}},
        {QString(), {0, 0, 0, 0, 0}},
    };
    for (const Cas& cas : casos)
        for (int part = 0; part < 5; ++part)
            EXPECT_EQ(DonaTagEnllac(cas.Enllac, part), cas.Parts[part]) << cas.Enllac.toStdString() << " " << part;
    EXPECT_EQ(DonaTagEnllac(casos[0].Enllac, 5), 0);
    EXPECT_EQ(DonaTagEnllac(casos[0].Enllac, -1), 0);
}

TEST(WindowOpeningRules, AddOnPlacementFromTheCommandLine)
{
    const tM72PosicioComplement posicio = LlegeixPosicioComplement(
        {QStringLiteral("/left:  120xyz"), QStringLiteral("/TOP:10050"), QStringLiteral("/ClientWidth:800"),
         QStringLiteral("/EMPRESA:3"), QStringLiteral("/helpdocked")});
    EXPECT_TRUE(posicio.TePosicio());
    EXPECT_EQ(posicio.Left, 120);
    EXPECT_EQ(posicio.Top, 50);
    EXPECT_EQ(posicio.ClientWidth, 800);
    EXPECT_FALSE(posicio.ClientHeight.has_value());
    EXPECT_TRUE(posicio.AjudaAcoblada);
    const tM72PosicioComplement cap = LlegeixPosicioComplement({QStringLiteral("/EMPRESA:3")});
    EXPECT_FALSE(cap.TePosicio());
    EXPECT_FALSE(cap.AjudaAcoblada);
}

TEST(WindowOpeningRules, RegisteredVariablesAreClearedLastFirst)
{
    QObject a, b;
    QPointer<QObject> varA(&a), varB(&b);
    QList<int> ordre;
    RegistraPunterAAnullar(&varA);
    RegistraAnullacio([&ordre] { ordre.append(1); });
    RegistraPunterAAnullar(&varB);
    RegistraAnullacio([&ordre] { ordre.append(2); });
    EXPECT_EQ(NombrePuntersRegistrats(), 4);
    AnullaPuntersRegistrats();
    EXPECT_TRUE(varA.isNull());
    EXPECT_TRUE(varB.isNull());
    EXPECT_EQ(ordre, (QList<int>{2, 1}));
    EXPECT_EQ(NombrePuntersRegistrats(), 0);
    AnullaPuntersRegistrats();
    EXPECT_EQ(ordre.size(), 2);
}

TEST(WindowOpeningRules, OpeningFlagIsClearedWhenAnExceptionLeaves)
{
    tM72GLOB glob{QStringList{}};
    try {
        tM72SemaforObrintFinestra semafor;
        EXPECT_TRUE(glob.SemaforObrintFinestra);
        throw EM72Error(QStringLiteral("constructor"));
    } catch (const EM72Error&) {
    }
    EXPECT_FALSE(glob.SemaforObrintFinestra);
}

}  // namespace
