#include "MainWindowHook.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

struct Registre {
    int Anullacions = 0;
    int HintsAmagats = 0;
    QList<Qt::Key> Tecles;
};

tM72ServeisHook serveis(Registre& parRegistre, bool parHintVisible, bool parTileF10)
{
    tM72ServeisHook s;
    s.AnullaPuntersRegistrats = [&parRegistre] { ++parRegistre.Anullacions; };
    s.HintAjudaVisible = [parHintVisible] { return parHintVisible; };
    s.AmagaHintAjuda = [&parRegistre] { ++parRegistre.HintsAmagats; };
    s.TileF10TeclesProgramades = [parTileF10] { return parTileF10; };
    s.TeclaFuncio = [&parRegistre](Qt::Key parTecla) { parRegistre.Tecles << parTecla; };
    return s;
}

using Hook = tM72EventHook;

TEST(MainWindowHook, EscClearsTheReferencesAndStopsOnlyToHideAHelpHint)
{
    tM72HookMissatges hook;
    Registre r;
    EXPECT_FALSE(hook.Processa(Hook::TeclaEsc, serveis(r, false, false)));
    EXPECT_EQ(r.Anullacions, 1);
    EXPECT_EQ(r.HintsAmagats, 0);
    EXPECT_TRUE(hook.Processa(Hook::TeclaEsc, serveis(r, true, false)));
    EXPECT_EQ(r.Anullacions, 2);
    EXPECT_EQ(r.HintsAmagats, 1);
}

TEST(MainWindowHook, SequencesOfEvents)
{
    struct Cas {
        const char* nom;
        QList<Hook> events;
        QList<bool> aturats;
        bool tileF10 = false;
    };
    const QList<Cas> casos = {
        {"Alt alone reaches the menu bar", {Hook::TeclaSistemaAmunt}, {false}},
        {"Alt after the wheel is stopped, once", {Hook::RodaAmbAlt, Hook::TeclaSistemaAmunt, Hook::TeclaSistemaAmunt},
         {false, true, false}},
        {"Ctrl+F6 runs on the release", {Hook::CtrlF6Avall, Hook::CtrlF6Amunt}, {true, true}},
        {"F10 with programmed keys", {Hook::F10Sistema}, {true}, true},
        {"F10 otherwise", {Hook::F10Sistema}, {false}, false},
        {"other events", {Hook::Altre}, {false}},
    };
    for (const Cas& cas : casos) {
        tM72HookMissatges hook;
        Registre r;
        QList<bool> aturats;
        for (Hook event : cas.events)
            aturats << hook.Processa(event, serveis(r, false, cas.tileF10));
        EXPECT_EQ(aturats, cas.aturats) << cas.nom;
        EXPECT_FALSE(hook.RodaAmbAlt()) << cas.nom;
    }
    tM72HookMissatges hook;
    Registre r;
    hook.Processa(Hook::CtrlF6Avall, serveis(r, false, false));
    EXPECT_TRUE(r.Tecles.isEmpty());
    hook.Processa(Hook::CtrlF6Amunt, serveis(r, false, false));
    EXPECT_EQ(r.Tecles, QList<Qt::Key>{Qt::Key_F6});
}

}  // namespace
