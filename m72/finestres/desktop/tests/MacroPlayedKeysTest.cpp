// What the macro players send for a stored key: the program's key, the text typed on the Spanish
// layout and the modifiers, after the keys played before it (Shift, Control and Alt held, AltGr,
// a dead key's accent waiting for the next printable character, the pad's keys).

#include "M72.Macros.Motor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct tCasTeclaReproduida {
    const char* Nom;
    // The keys played in order (virtual key, pressed); the last one is checked.
    std::vector<std::pair<int, bool>> Tecles;
    bool DonaTecla;
    int Tecla;
    QString Text;
    Qt::KeyboardModifiers Modificadors;
    int AccentDespres;
};

TEST(MacroPlayedKeys, TheLastKeyGivesTheProgramsKeyTextAndModifiers)
{
    const std::vector<tCasTeclaReproduida> casos{
        {"a plain letter", {{'A', true}}, true, Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, 0},
        {"Shift held makes a capital", {{16, true}, {'A', true}}, true, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier, 0},
        {"the acute waits and goes to the vowel", {{222, true}, {222, false}, {'A', true}}, true, 0xC1,
         QStringLiteral("á"), Qt::NoModifier, 0},
        {"Shift on the acute key is the diaeresis",
         {{16, true}, {222, true}, {222, false}, {16, false}, {16, true}, {'U', true}},
         true, 0xDC, QStringLiteral("Ü"), Qt::ShiftModifier, 0},
        {"a dead key gives nothing and leaves its accent", {{186, true}}, false, 0, QString(), Qt::NoModifier, 1},
        {"Tab after the acute is Tab and the accent still waits", {{222, true}, {222, false}, {9, true}}, true,
         Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, 2},
        {"Control and Alt are AltGr: 2 is the at sign", {{17, true}, {18, true}, {'2', true}}, true, '@',
         QStringLiteral("@"), Qt::NoModifier, 0},
        {"AltGr on the acute key is a brace, not a dead key", {{17, true}, {18, true}, {222, true}}, true, '{',
         QStringLiteral("{"), Qt::NoModifier, 0},
        {"Control alone is kept", {{17, true}, {'C', true}}, true, Qt::Key_C, QStringLiteral("c"), Qt::ControlModifier, 0},
        {"released Control is no longer held", {{17, true}, {17, false}, {'C', true}}, true, Qt::Key_C,
         QStringLiteral("c"), Qt::NoModifier, 0},
        {"a pad digit types its digit as the pad's", {{103, true}}, true, Qt::Key_7, QStringLiteral("7"),
         Qt::KeypadModifier, 0},
        {"the pad's divide key", {{111, true}}, true, Qt::Key_Slash, QStringLiteral("/"), Qt::KeypadModifier, 0},
        {"a function key types nothing", {{116, true}}, true, Qt::Key_F5, QString(), Qt::NoModifier, 0},
        {"a key the program has none for", {{255, true}}, false, 0, QString(), Qt::NoModifier, 0},
    };
    for (const tCasTeclaReproduida& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        tM72TeclatReproductor teclat;
        std::optional<tM72TeclaReproduida> tecla;
        for (const auto& [vk, premuda] : cas.Tecles)
            tecla = TeclaReproduida(vk, premuda, teclat);
        ASSERT_EQ(tecla.has_value(), cas.DonaTecla);
        EXPECT_EQ(teclat.Accent, cas.AccentDespres);
        if (!tecla)
            continue;
        EXPECT_EQ(tecla->Tecla, cas.Tecla);
        EXPECT_EQ(tecla->Text, cas.Text);
        EXPECT_EQ(tecla->Modificadors, cas.Modificadors);
    }
}

}  // namespace
