// The engine binding: every entry resolved by name in order, and the end of the process with
// the binding's message when a build or one of its names is missing.

#include "DataServer.h"
#include "EngineBinding.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Binding, ResolvesEveryEntryOfTheLocalBuildAndLeavesTheServerGroupEmpty)
{
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    TW14PtrCBDLL binding(false);
    // 265 entries of the families, 20 second slots, then the 21 of the client/server build.
    ASSERT_EQ(binding.NombreEntrades(), 265 + 20 + 21);
    for (int i = 0; i < 285; ++i)
        EXPECT_NE(binding.Entrada(i), nullptr) << i;
    for (int i = 285; i < 306; ++i)
        EXPECT_EQ(binding.Entrada(i), nullptr) << i;
    // A repeated name fills its second slot with the same function.
    EXPECT_EQ(binding.Entrada(88 + 41), binding.Entrada(88 + 42));  // d4recCountDo, twice
    // An entry the program does not use yet answers an error code.
    auto relacio = reinterpret_cast<int (*)()>(binding.Entrada(88 + 69 + 8 + 7 + 6 + 32 + 8));  // relate4bottom
    EXPECT_EQ(relacio(), e4notSupported);
    CODE4* context = binding.code4initP();
    EXPECT_EQ(binding.code4lockAttempts(context, 5), 1);
    EXPECT_EQ(binding.code4lockAttempts(context, 3), 5);
    binding.code4initUndo(context);
}

TEST(BindingDeathTest, AMissingBuildEndsTheProgramWithItsName)
{
    QTemporaryDir buida;
    PosaCarpetaLlibreriesCB(buida.path());
    EXPECT_EXIT(TW14PtrCBDLL(false), ::testing::ExitedWithCode(1), "CB : Error inicializando libreria : M61CB04.DLL");
    EXPECT_EXIT(TW14PtrCBDLL(true), ::testing::ExitedWithCode(1), "CB : Error inicializando libreria : M61CB05.DLL");
}

TEST(BindingDeathTest, AMissingEntryEndsTheProgramAtTheFirstSuchName)
{
    PosaCarpetaLlibreriesCB(QStringLiteral(INCOMPLETE_ENGINE_DIR));
    EXPECT_EXIT(TW14PtrCBDLL(false), ::testing::ExitedWithCode(1), "CB : Error al inicializar CB en función : code4codePage\n");
}

}  // namespace
