#include "ButtonBarRules.h"
#include "FieldRules.h"
#include "OperationProgressRules.h"
#include "ToolDialogLogic.h"

#include <gtest/gtest.h>

namespace {

std::array<tBotoBarra, NombreBotonsEstandard> botonsVisibles()
{
    std::array<tBotoBarra, NombreBotonsEstandard> botons{};
    for (tControlsAModificar doble : {tBoto2LinA, tBoto2LinB, tBoto2LinC, tBoto2LinD})
        botons[doble - tBotoConfig].Amplada = 102;
    return botons;
}

int left(const tPosicionsBarra& parPosicions, tControlsAModificar parControl)
{
    return parPosicions.Left[parControl - tBotoConfig];
}

TEST(ButtonBarRules, AllButtonsVisibleFromTheRightEdge)
{
    const int w = 1000;
    const tPosicionsBarra p = CalculaPosicionsBarra(w, 600, botonsVisibles(), QStringLiteral("ALGUNAF"));
    EXPECT_EQ(p.Top, 600 - 36);
    const std::pair<tControlsAModificar, int> esperats[] = {
        {tBotoESC, w - 36}, {tBotoINT, w - 70}, {tBotoFIN, w - 104}, {tBotoINI, w - 138}, {tBotoSUP, w - 172},
        {tBotoINS, w - 206}, {tBotoSIG, w - 256}, {tBotoANT, w - 290}, {tBotoF4, w - 340}, {tBotoF3, w - 374},
        {tBotoF2, w - 408}, {tBotoF1, w - 442}, {tBotoConfig, 2}, {tBoto2LinA, 52}, {tBoto2LinB, 154},
        {tBoto2LinC, 256}, {tBoto2LinD, 358}};
    for (auto [control, esperat] : esperats)
        EXPECT_EQ(left(p, control), esperat) << int(control);
}

TEST(ButtonBarRules, HiddenButtonsKeepTheirPlaceAndLeaveNoRoom)
{
    auto botons = botonsVisibles();
    botons[tBotoANT - tBotoConfig].Visible = false;
    botons[tBotoANT - tBotoConfig].Left = 123;
    botons[tBotoConfig - tBotoConfig].Visible = false;
    const tPosicionsBarra amagats = CalculaPosicionsBarra(1000, 600, botons, QString());
    const tPosicionsBarra visibles = CalculaPosicionsBarra(1000, 600, botonsVisibles(), QString());
    EXPECT_EQ(left(amagats, tBotoF4) - left(visibles, tBotoF4), 50);
    EXPECT_EQ(left(amagats, tBotoANT), 123);
    EXPECT_EQ(left(amagats, tBoto2LinA), 2);
    EXPECT_EQ(left(amagats, tBoto2LinB), 104);
}

TEST(ButtonBarRules, TwoWindowsLeaveRoomForTwoButtons)
{
    const tPosicionsBarra normal = CalculaPosicionsBarra(1000, 600, botonsVisibles(), QStringLiteral("X"));
    const tPosicionsBarra ample = CalculaPosicionsBarra(1000, 600, botonsVisibles(), QStringLiteral("pytramf"));
    EXPECT_EQ(left(normal, tBotoSIG), left(ample, tBotoSIG));
    EXPECT_EQ(left(normal, tBotoANT) - left(ample, tBotoANT), 68);
}

TEST(ButtonBarRules, DefaultsAndLinksDecideEnabling)
{
    tModificacionsAFerAControls m;
    m[tBotoF3].pVisible = false;
    m[tBotoF3].pTag = 99;
    PosaModificacionsPerDefecte(m);
    EXPECT_TRUE(m[tBotoF3].pVisible);
    EXPECT_EQ(m[tBotoF3].pTag, 0);
    EXPECT_EQ(m[tBotoF3].pEnllac, -1);
    EXPECT_EQ(m[tBotoF3].pTipusImatge, tCap);

    tModificacions r;
    for (int enllac : {-1, 0})
        for (bool acces : {false, true}) {
            r.pEnllac = enllac;
            EXPECT_TRUE(HabilitaSegonsModificacio(r, acces));
        }
    r.pEnllac = 4100;
    EXPECT_FALSE(HabilitaSegonsModificacio(r, false));
    EXPECT_TRUE(HabilitaSegonsModificacio(r, true));
    r.pEnabled = false;
    EXPECT_FALSE(HabilitaSegonsModificacio(r, true));
}

TEST(ToolDialogLogic, ShowsExactlyTenButtons)
{
    tModificacionsAFerAControls m;
    PosaModificacionsPerDefecte(m);
    PreparaBotonsDialegEina(m);
    int visibles = 0;
    for (int i = tBotoConfig; i <= tBotoESC; ++i)
        visibles += m[i].pVisible;
    EXPECT_EQ(visibles, 10);
    for (tControlsAModificar amagat : {tBotoConfig, tBoto2LinA, tBoto2LinD, tBotoANT, tBotoSIG})
        EXPECT_FALSE(m[amagat].pVisible);
}

TEST(FieldRules, RadioGroupSizesAndClamps)
{
    EXPECT_EQ(LimitaColumnesRadioGroup(0), 1);
    EXPECT_EQ(LimitaColumnesRadioGroup(20), 16);
    EXPECT_EQ(LimitaItemIndex(7, 3), 2);
    EXPECT_EQ(LimitaItemIndex(-5, 3), -1);
    EXPECT_EQ(FilesRadioGroup(5, 2), 3);

    struct Cas { tFormaRadioGroup Forma; int Alcada; };
    const Cas casos[] = {
        {{5, 2, true, false}, 115},  // 3 x 25 + 40
        {{5, 2, true, true}, 66},    // flat: 3 x 25 - 9
        {{5, 2, false, false}, 103}, // without title: -12
        {{0, 1, true, false}, 65},
        {{0, 1, false, false}, 53},
        {{0, 1, true, true}, 16},
        {{1, 1, true, false}, 65},   // at least t + 65
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(AlcadaRadioGroup(cas.Forma), cas.Alcada) << cas.Forma.NombreItems << cas.Forma.AmagaMarcs;
}

TEST(FieldRules, RadioButtonPlaces)
{
    const tFormaRadioGroup ambTitol{5, 2, true, false};
    // 232 wide: columns of 100; rows of 3.
    EXPECT_EQ(PosicioBotoRadio(ambTitol, 232, 0), QRect(16, 31, 100, 16));
    EXPECT_EQ(PosicioBotoRadio(ambTitol, 232, 2), QRect(17, 81, 100, 16));
    EXPECT_EQ(PosicioBotoRadio(ambTitol, 232, 3), QRect(117, 31, 100, 16));
    const tFormaRadioGroup pla{5, 2, true, true};
    EXPECT_EQ(PosicioBotoRadio(pla, 232, 0), QRect(0, 0, 100, 16));
    EXPECT_EQ(PosicioBotoRadio(pla, 232, 4), QRect(101, 25, 100, 16));
    EXPECT_EQ(DonaPosicioY_Fila({5, 2, false, false}, 1), 44);
}

TEST(FieldRules, StoredValues)
{
    const QStringList valors{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    EXPECT_EQ(ValorCampAFitxer(valors, 1, 3), QStringLiteral("B"));
    EXPECT_EQ(ValorCampAFitxer(valors, -1, 3), QString());
    EXPECT_EQ(ValorCampAFitxer(valors, 3, 3), QString());
    EXPECT_EQ(ValorCampAFitxer(valors, 2, 2), QString());  // past the items
    EXPECT_EQ(ItemIndexDeValor(valors, QStringLiteral("C")), 2);
    EXPECT_EQ(ItemIndexDeValor(valors, QStringLiteral("c")), -1);
}

TEST(FieldRules, ComboWheelSteps)
{
    EXPECT_EQ(ItemIndexDespresRoda(2, 3, true), 2);
    EXPECT_EQ(ItemIndexDespresRoda(2, 3, false), 1);
    EXPECT_EQ(ItemIndexDespresRoda(-1, 3, true), 0);
    EXPECT_EQ(ItemIndexDespresRoda(-1, 3, false), -1);
    EXPECT_EQ(ItemIndexDespresRoda(0, 3, false), 0);
    EXPECT_EQ(ItemIndexDespresRoda(-1, 0, true), -1);
}

TEST(FieldRules, MemoEndRule)
{
    const QString text = QStringLiteral("ab\ncd");
    EXPECT_TRUE(FiDeMemoPremBotoFIN(text, 5, 0));   // at the end
    EXPECT_TRUE(FiDeMemoPremBotoFIN(text, 2, 0));   // before the line break
    EXPECT_FALSE(FiDeMemoPremBotoFIN(text, 1, 0));
    EXPECT_FALSE(FiDeMemoPremBotoFIN(text, 2, 1));  // a selection before the break
    EXPECT_TRUE(FiDeMemoPremBotoFIN(text, 0, 5));   // everything selected
    EXPECT_TRUE(FiDeMemoPremBotoFIN(QString(), 0, 0));
}

TEST(OperationProgressRules, MessagesAtThe102ndCallThenEvery101st)
{
    int comptador = 0;
    QList<int> crides;
    for (int i = 1; i <= 400; ++i)
        if (TocaProcessarMissatges(comptador, 100))
            crides.append(i);
    EXPECT_EQ(crides, (QList<int>{102, 203, 304}));
}

TEST(OperationProgressRules, BeepAfterMoreThan15552Milliseconds)
{
    EXPECT_FALSE(HaPassatTempsBeep(1000, 1000 + 15000));
    EXPECT_FALSE(HaPassatTempsBeep(1000, 1000 + 15552));
    EXPECT_TRUE(HaPassatTempsBeep(1000, 1000 + 16000));
    // A monotonic clock knows no midnight: a start late in the day still counts.
    const qint64 abansMitjanit = 86'390'000;
    EXPECT_TRUE(HaPassatTempsBeep(abansMitjanit, abansMitjanit + 20000));

    qint64 ara = 5;
    PosaRellotgeOperacioEnProces([&ara] { return ara; });
    EXPECT_EQ(RellotgeOperacioEnProces()(), 5);
    PosaRellotgeOperacioEnProces({});
    EXPECT_GE(RellotgeOperacioEnProces()(), 0);
}

}  // namespace
