// The chooser of a toolbar button's operation, reached by a right click on a button of the
// user configuration window ("Terminal Usuario" of the old main window): one row per enabled
// menu command that an icon of the table runs (two icons of one command both; a disabled
// command or a nameless icon none), with the icon in the first column; 30 operations on a screen 768 pixels high show 24
// rows; Enter chooses the row for the button.

#include "OldProgramSteps.h"

#include "FakePrinterService.h"
#include "LanguageTexts.h"
#include "M61CUSMF.h"
#include "M61LISIC.h"
#include "M61MANTB.h"
#include "PrintQueuePrinters.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Texts of the converter's library whose hint part names an operation.
constexpr int kTextsAmbNom[] = {1941, 1943, 1945, 1948, 1966, 1967, 104, 105, 132, 151, 157, 159, 160, 161, 162,
                                163,  164,  165,  166,  169,  1153, 1154, 1155, 1156, 1157, 144, 155, 167, 331, 344};

class OperationChooser : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        fCreaImpressoraAnterior = CreaImpressoraLlistat();
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
        for (TM61BotoOperacio& icona : M61GLOB->BotonsOperacio)
            fIconesAnteriors.push_back({icona.Operacio, icona.TextHint, icona.Amagada});
    }
    void TearDown() override
    {
        OblidaRespostesModals();
        for (size_t i = 0; i < fIconesAnteriors.size(); ++i) {
            M61GLOB->BotonsOperacio[i].Operacio = fIconesAnteriors[i].Operacio;
            M61GLOB->BotonsOperacio[i].TextHint = fIconesAnteriors[i].TextHint;
            M61GLOB->BotonsOperacio[i].Amagada = fIconesAnteriors[i].Amagada;
        }
        CreaImpressoraLlistat() = fCreaImpressoraAnterior;
        OldProgramLogin::TearDown();
    }

    // The main menu's commands as the chooser reads them: enabled ones with an operation, and
    // the disabled ones with an operation.
    static void CommandesMenu(TM61MainF* parPrincipal, QList<int>& parActives, QList<int>& parInactives)
    {
        for (QAction* superior : parPrincipal->menuBar()->actions())
            if (QMenu* submenu = superior->menu())
                for (QAction* item : submenu->actions())
                    if (const int tag = item->property("Tag").toInt(); tag != 0 && tag != -1)
                        (item->isEnabled() ? parActives : parInactives).append(tag);
    }

    struct tIconaAnterior {
        qint32 Operacio;
        qint32 TextHint;
        bool Amagada;
    };
    std::vector<tIconaAnterior> fIconesAnteriors;
    TCreaImpressoraLlistat fCreaImpressoraAnterior;
};

TEST_F(OperationChooser, OffersTheEnabledCommandsOfTheIconsAndChoosesOneForTheButton)
{
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"));
    ClauUsuari(QStringLiteral("X"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("X"));
    ASSERT_NE(principal, nullptr);
    QList<int> totes, inactives;
    CommandesMenu(principal, totes, inactives);
    // The commands that stand once in the menu, enabled.
    QList<int> actives;
    for (int tag : totes)
        if (totes.count(tag) == 1 && !inactives.contains(tag))
            actives << tag;
    ASSERT_GE(actives.size(), 16);
    ASSERT_FALSE(inactives.isEmpty());
    // Icons 1 to 30 run 15 enabled commands, two icons each (icon n and icon n + 15); icon 31 a
    // disabled command; icon 32 an enabled one but its name is blank; the rest nothing.
    for (int n = 1; n <= kNombreBotonsOperacio; ++n) {
        TM61BotoOperacio& icona = M61GLOB->BotonsOperacio[size_t(n - 1)];
        icona.Amagada = false;
        icona.Operacio = n <= 30 ? actives[(n - 1) % 15] : n == 31 ? inactives.first() : n == 32 ? actives[15] : 0;
        icona.TextHint = n <= 30 ? kTextsAmbNom[n - 1] : n == 31 ? 344 : n == 32 ? 999999 : 0;
    }

    QAction* item = principal->ItemMenu(9613);
    ASSERT_NE(item, nullptr);
    item->trigger();
    QCoreApplication::processEvents();
    TM61CUSMFF* finestra = FinestraConfiguracioUsuari;
    ASSERT_NE(finestra, nullptr);
    int files = 0, visibles = 0, amplada = 0, icona = 0;
    QString nom;
    bool nomAmple = false;
    ResponModal("TM61LISICF", [&](QWidget* parModal) {
        auto* selector = static_cast<TM61LISICF*>(parModal);
        CapturaFinestra(selector, QStringLiteral("operation_chooser"));
        files = int(selector->Files().size());
        visibles = selector->MatriuIcons->height() / 22;
        amplada = selector->width();
        nomAmple = selector->MatriuIcons->columnWidth(1) >= 220;
        nom = selector->MatriuIcons->item(2, 1)->text();
        // Enter on a row closes with OK.
        selector->MatriuIcons->setFocus();
        selector->MatriuIcons->setCurrentCell(2, 1);
        QTest::keyClick(selector->MatriuIcons, Qt::Key_Return);
        icona = selector->result() == QDialog::Accepted ? selector->IconaEscollida() : 0;
        if (selector->isVisible())
            selector->reject();
    });
    QTest::mousePress(finestra->SpeedButtons[1], Qt::RightButton);
    EXPECT_EQ(files, 30);
    const int alcada = QGuiApplication::primaryScreen()->geometry().height();
    EXPECT_EQ(visibles, alcada <= 768 ? 24 : 30);
    EXPECT_TRUE(amplada == 334 || amplada == 326) << amplada;
    // In menu order: the first command's icons 1 and 16, then the second's icons 2 and 17.
    EXPECT_EQ(nom, M61GLOB->Idioma->LlegeixHint(kTextsAmbNom[1]));
    EXPECT_TRUE(nomAmple);
    EXPECT_EQ(icona, 2);
    EXPECT_EQ(finestra->SpeedButtons[1]->property("Tag").toInt(), kTextsAmbNom[1]);
}

}  // namespace
