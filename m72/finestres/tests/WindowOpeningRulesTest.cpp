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

TEST(WindowOpeningRules, CodeARecordWindowTakesFromTheControlItWasOpenedFrom)
{
    using K = tM72CridadorObertura;
    struct Cas {
        const char* Nom;
        tM72CampCridador Cridador;
        tM72TipusDada TipusCodi;
        int Longitud;
        QString Forcat;
        std::optional<QString> Esperat;
    };
    const QString llarg = QStringLiteral("ABCDEFGH");
    const Cas casos[] = {
        {"edit numeric into positive code", {K::Edit, tNumeric, QStringLiteral("-12")}, tNumericPositiu, 4, {},
         QStringLiteral("12")},
        {"question numeric into positive code", {K::Pregunta, tNumeric, QStringLiteral("-7")}, tNumericPositiu, 4, {},
         QStringLiteral("7")},
        {"edit of the same type", {K::Edit, tNumericPositiu, QStringLiteral("3")}, tNumericPositiu, 4, {},
         QStringLiteral("3")},
        {"edit cut to the code length", {K::Edit, tCaracter, llarg}, tCaracter, 5, {}, QStringLiteral("ABCDE")},
        {"forced code cut for an edit", {K::Edit, tCaracter, QStringLiteral("X")}, tCaracter, 5, llarg,
         QStringLiteral("ABCDE")},
        {"forced code whole for a question", {K::Pregunta, tCaracter, QStringLiteral("X")}, tCaracter, 5, llarg, llarg},
        {"no length: nothing cut", {K::Edit, tCaracter, llarg}, tCaracter, 0, {}, llarg},
        {"any control into a character code", {K::Edit, tData, QStringLiteral("01/02/2020")}, tCaracter, 0, {},
         QStringLiteral("01/02/2020")},
        {"blank edit gives nothing", {K::Edit, tCaracter, QStringLiteral("   ")}, tCaracter, 5, {}, std::nullopt},
        {"other types change nothing", {K::Edit, tData, QStringLiteral("01/02/2020")}, tNumericPositiu, 4, {},
         std::nullopt},
        {"other types ignore a forced code", {K::Pregunta, tMoneda, QStringLiteral("5")}, tNumericPositiu, 4,
         QStringLiteral("9"), std::nullopt},
        {"positive edit into a numeric code", {K::Edit, tNumericPositiu, QStringLiteral("5")}, tNumeric, 4, {},
         std::nullopt},
        {"cell of any numeric type", {K::CellaReixa, tNumericPositiu, QStringLiteral("-5")}, tNumeric, 1, {},
         QStringLiteral("-5")},
        {"cell not cut", {K::CellaReixa, tCaracter, llarg}, tCaracter, 2, {}, llarg},
        {"cell with a forced code", {K::CellaReixa, tCaracter, llarg}, tCaracter, 2, QStringLiteral("Z"),
         QStringLiteral("Z")},
        {"blank cell", {K::CellaReixa, tCaracter, QStringLiteral(" ")}, tCaracter, 2, {}, std::nullopt},
        {"cell of another type", {K::CellaReixa, tData, QStringLiteral("01/02/2020")}, tNumeric, 2, {},
         std::nullopt},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(DonaCodiObertura(cas.Cridador, cas.TipusCodi, cas.Longitud, cas.Forcat), cas.Esperat) << cas.Nom;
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
