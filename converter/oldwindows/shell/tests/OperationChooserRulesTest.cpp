// The operation chooser's rows: enabled menu commands with an operation, the icons that run
// them (not hidden, with a name), icon 45 without a command, and the rows a screen shows.

#include "M61LISIC.Regles.h"
#include "M61VGLOB.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(OperationChooserRules, OnlyEnabledCommandsWithNamedVisibleIcons)
{
    std::array<TM61BotoOperacio, 45> icones {};
    const auto icona = [&](int parNumero, int parOperacio, int parText, bool parAmagada = false) {
        icones[size_t(parNumero - 1)].Operacio = parOperacio;
        icones[size_t(parNumero - 1)].TextHint = parText;
        icones[size_t(parNumero - 1)].Amagada = parAmagada;
    };
    icona(1, 9613, 1);
    icona(2, 9701, 2);   // its command is disabled
    icona(3, 9904, 3);   // blank name
    icona(4, 9613, 4);   // the same operation as icon 1
    icona(5, 0, 5);      // a command with Tag 0 has no icon
    icona(6, 10305, 6, true);
    icona(45, -1, 45);
    const QList<QList<TM61ItemMenuOperacio>> menu {{{9613, true}, {9701, false}, {0, true}}, {{9904, true}, {10305, true}}};
    const auto nom = [](int parText) { return parText == 3 ? QStringLiteral("   ") : QStringLiteral("Operación %1").arg(parText); };
    const QList<TM61FilaOperacioBoto> files = FilesOperacionsBoto(menu, icones.data(), 45, nom);
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files[0].Icona, 1);
    EXPECT_EQ(files[1].Icona, 4);
    EXPECT_EQ(files[2].Icona, 45);
    EXPECT_EQ(files[0].Nom, QStringLiteral("Operación 1"));
    icones[44].Amagada = true;
    EXPECT_EQ(FilesOperacionsBoto(menu, icones.data(), 45, nom).size(), 2);
}

TEST(OperationChooserRules, TheScreenLimitsTheRowsShown)
{
    EXPECT_EQ(FilesVisiblesOperacionsBoto(30, 768), 24);
    EXPECT_EQ(FilesVisiblesOperacionsBoto(30, 720), 22);
    EXPECT_EQ(FilesVisiblesOperacionsBoto(30, 1024), 30);
    EXPECT_EQ(FilesVisiblesOperacionsBoto(0, 768), 1);
    EXPECT_EQ(AlcadaClientOperacionsBoto(24), 24 * 22 + 84);
}

}  // namespace
