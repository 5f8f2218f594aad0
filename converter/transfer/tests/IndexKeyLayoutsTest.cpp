// The key-layout engine of the old data models' seek keys: how many parts the values that count
// reach, where the builders' tables do not show it.
#include "IndexKeyLayouts.h"

#include <gtest/gtest.h>

namespace {

using namespace keyparts;

struct KeyCase {
    const char* Name;
    KeyLayout Layout;
    QStringList Fields;
    QStringList Values;
    QString Key;
};

class ComposedKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ComposedKey, LaysOutThePartsTheCountedValuesReach)
{
    const KeyCase& cas = GetParam();
    EXPECT_EQ(ComposeKey(cas.Layout, KeyValues(cas.Fields, cas.Values)), cas.Key);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ComposedKey,
    ::testing::Values(
        KeyCase{"NoNamedFieldGivesNoPart", {{L(1, 3), R(2, 2)}}, {"", ""}, {"7", "A"}, ""},
        KeyCase{"FirstAlwaysLaysOutTheFirstPartWithoutNamedFields", {{L(1, 3), R(2, 2)}, -1, true}, {}, {"7", "A"}, "  7"},
        // The NIF is the last value that counts though a value follows it.
        KeyCase{"NifUnfilledAsTheLastCountedValue", {{L(1, 3), Nif(2), R(3, 2)}}, {"A", "B", ""}, {"7", "1234", "X"},
                "  71234"},
        KeyCase{"NifFilledBeforeACountedValue", {{L(1, 3), Nif(2), R(3, 2)}}, {"A", "B", "C"}, {"7", "1234", "X"},
                "  71234     X "}),
    [](const ::testing::TestParamInfo<KeyCase>& parInfo) { return std::string(parInfo.param.Name); });

}  // namespace
