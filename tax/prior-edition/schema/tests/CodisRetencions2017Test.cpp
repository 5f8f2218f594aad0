// The 2017 subkey check of model 190's perceptions: key L has 25 subkeys in 2017.

#include "LookupLists2017.h"

#include <gtest/gtest.h>

namespace {

TEST(CodisRetencions2017, SubkeysByKey)
{
    const struct {
        const char* Clau;
        const char* Subclau;
        bool Valida;
    } casos[] = {
        {"L", "25", true},  {"L", "01", true}, {"L", " 7 ", true}, {"L", "26", false}, {"L", "28", false},
        {"L", "0", false},  {"L", "", false},  {"L", "X", false},  {"B", "3", true},   {"B", "4", false},
        {"E", "4", true},   {"E", "5", false}, {"F", "2", true},   {"F", "3", false},  {"G", "3", true},
        {"H", "4", true},   {"I", "2", true},  {"I", "3", false},  {"K", "3", true},   {"K", "4", false},
        {"A", "", true},    {"A", "99", true}, {"A", "X", true},   {"C", "7", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ed2017::ValidaSubclau190(c.Clau, c.Subclau), c.Valida) << c.Clau << "/" << c.Subclau;
    // Zero and blank are refused for every key with subkeys.
    for (const char* clau : {"B", "E", "F", "G", "H", "I", "K", "L"})
        for (const char* subclau : {"0", "", "  "})
            EXPECT_FALSE(ed2017::ValidaSubclau190(clau, subclau)) << clau << "/'" << subclau << "'";
}

}  // namespace
