// The print button bar at the foot of the grid listing window, opened from a maintenance
// window's global-edit sheet: F2 follows the user's level on operation 10232 whatever the window
// asks, the currency and language buttons cycle, the print button moves the focus out of the
// conditions first, and an output kind the bar does not know runs nothing.

#include "GridListingSteps.h"

#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61EGP.Finestra.h"
#include "M61PRNDL.Regles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>

#include "M72.Defs.DialegsWindows.h"

namespace {

// Drives the print bar inside the real grid listing window, opened from the clients window's
// global-edit button. AlBar prepares the answer to the modal listing, triggers it, runs the test's
// body while the listing is open and then leaves by the exit button. What a test sets globally,
// such as the operation level or the number of languages, therefore has to be set before AlBar is
// called. Windows that the body itself opens need their answers prepared inside the body.
class PrintBar : public GridListingFixture {
protected:
    // Opens the grid listing and runs parProva on its bar, then leaves.
    void AlBar(const std::function<void(TM61EGPF&)>& parProva)
    {
        TClientsLlistatF* finestra = ObreClients();
        // A fatal assertion leaves only the function it stands in: the test that called AlBar goes
        // on after it.
        ASSERT_NE(finestra, nullptr);
        bool obert = false;
        ResponModal("TM61EGPF", [&](QWidget* parModal) {
            obert = true;
            auto* llistat = static_cast<TM61EGPF*>(parModal);
            parProva(*llistat);
            // The listing is modal, so without this click the call below would not return. It is
            // also reached when a fatal assertion ends parProva early.
            llistat->Botons->BotoSortir->click();
        });
        finestra->M61MantBotons->LlistaGraellaEdicioGlobal();
        // Without this check, a listing that never opened would let the test pass with none of its
        // body run.
        EXPECT_TRUE(obert);
    }
};

TEST_F(PrintBar, FaxAndEMailNeedALevelOnOperation10232WhateverTheWindowAsks)
{
    struct Cas {
        int Nivell;
        bool Actiu;
    };
    for (const Cas& c : {Cas{0, false}, Cas{1, true}, Cas{3, true}}) {
        // Levels are set by the operation's number less 10000, so 10232 becomes 232. Level 0
        // denies F2; levels 1 and 3 both allow it.
        PosaNivellOperacio(10232 - 10000, c.Nivell);
        AlBar([&](TM61EGPF& parLlistat) {
            TM61BotonsImprimir& barra = *parLlistat.Botons;
            EXPECT_EQ(barra.M61BotoF2->isEnabled(), c.Actiu) << c.Nivell;
            // The window's request to enable the button must not override the user's level: at
            // level 0, F2 stays disabled.
            barra.PosaActivaBotoFaxEMail(true);
            EXPECT_EQ(barra.M61BotoF2->isEnabled(), c.Actiu) << c.Nivell;
            // Leaving the conditions puts F2 back by the same rule.
            parLlistat.PanellEnter();
            // While the focus is in the conditions F2 is disabled whatever the level.
            EXPECT_FALSE(barra.M61BotoF2->isEnabled());
            parLlistat.PanellExit();
            EXPECT_EQ(barra.M61BotoF2->isEnabled(), c.Actiu) << c.Nivell;
        });
        // The window is destroyed so that the next turn opens a new one under its own level.
        if (FinestraClientsEGP)
            delete FinestraClientsEGP.data();
    }
}

TEST_F(PrintBar, CurrencyAlternatesAndTheLanguageWrapsAfterTheLast)
{
    M61GLOB->NombreIdiomes = 3;
    AlBar([](TM61EGPF& parLlistat) {
        TM61BotonsImprimir& barra = *parLlistat.Botons;
        CapturaFinestra(&barra, QStringLiteral("TM61BotonsImprimir"));
        EXPECT_EQ(barra.Moneda(), 1);
        barra.PtsEuro->click();
        EXPECT_EQ(barra.Moneda(), 0);
        EXPECT_EQ(barra.PtsEuro->property("Glyph").toString(), QStringLiteral("BOTOPTS"));
        barra.PtsEuro->click();
        EXPECT_EQ(barra.Moneda(), 1);
        // The state for both currencies, 2, is reached only by this call; a click leaves it for 0,
        // after which the button alternates between 0 and 1.
        barra.PosaPtesEurosAmbdos(true);
        EXPECT_EQ(barra.Moneda(), 2);
        barra.PtsEuro->click();
        EXPECT_EQ(barra.Moneda(), 0);

        // From language 0, three clicks go to 1, 2 and back to 0, each with its own glyph. The
        // settings count from 1, so the bar's 0 is kept there as 1.
        barra.PosaIdiomaLlistat(0);
        QStringList glyphs;
        for (int i = 0; i < 3; ++i) {
            barra.BotoIdioma->click();
            glyphs << barra.BotoIdioma->property("Glyph").toString();
        }
        EXPECT_EQ(glyphs, (QStringList{QStringLiteral("BOTOCATALA"), QStringLiteral("BOTOIDIOMABLANC"), QStringLiteral("BOTOESPANYOL")}));
        EXPECT_EQ(barra.IdiomaLlistat(), 0);
        EXPECT_EQ(barra.ConfiguracioImpressora.Definicio.IdiomaLlistats, 1);
        // The letterhead and ruled-paper options toggle in the bar and in the program's settings.
        const bool membret = barra.ConfiguracioImpressora.Definicio.Membret;
        barra.BotoMembret->click();
        EXPECT_EQ(barra.ConfiguracioImpressora.Definicio.Membret, !membret);
        // The click has to reach the program's settings as well as the bar's own copy.
        EXPECT_EQ(ConfiguracioImpressoraM61().Definicio.Membret, !membret);
    });
}

TEST_F(PrintBar, AnOutputKindTheBarDoesNotKnowRunsNothing)
{
    AlBar([](TM61EGPF& parLlistat) {
        TM61BotonsImprimir& barra = *parLlistat.Botons;
        bool preparat = false;
        barra.TipusSortida = 9;
        // The callback stands for the preparation of the listing. With an unknown kind it must not
        // be called, nor may the bar stay marked as running or leave report conditions behind.
        barra.ImprimeixLlistat(QStringLiteral("M61EGP"), 236, {}, {}, {}, [&preparat](DadesTreball&) {
            preparat = true;
            return true;
        });
        EXPECT_FALSE(preparat);
        EXPECT_FALSE(barra.EnMarxa);
        EXPECT_TRUE(M61GLOB->CondicionsInforme.isEmpty());
    });
}

TEST_F(PrintBar, TheSetUpButtonChangesTheListingsPrinterAndTheFrameShowsIt)
{
    AlBar([](TM61EGPF& parLlistat) {
        TM61BotonsImprimir& barra = *parLlistat.Botons;
        EXPECT_EQ(parLlistat.LblPaper->text(), QStringLiteral("A4"));
        bool configurat = false;
        // The printer window opens on top of the listing, so its answer is prepared here, just
        // before the click that opens it.
        ResponModal("TM72ConfigImpressoraF", [&configurat](QWidget* parModal) {
            auto* finestra = static_cast<TM72ConfigImpressoraF*>(parModal);
            configurat = true;
            CapturaFinestra(finestra, QStringLiteral("TM61BotonsImprimir_configurar"));
            finestra->ComboPaper->setCurrentIndex(finestra->ComboPaper->findText(QStringLiteral("A5")));
            // The group's button 1 is the landscape one: the frame then shows "Horizontal" and the
            // stored orientation is 2.
            finestra->GrupOrientacio->button(1)->click();
            finestra->Botons->button(QDialogButtonBox::Ok)->click();
        });
        barra.Configurar->click();
        EXPECT_TRUE(configurat);
        EXPECT_EQ(parLlistat.LblPaper->text(), QStringLiteral("A5"));
        EXPECT_EQ(parLlistat.LblOrientacio->text(), QStringLiteral("Horizontal"));
        EXPECT_EQ(barra.ConfiguracioImpressora.Orientacio, 2);
    });
}

}  // namespace
