#include "M72.Defs.Entorn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

// A C library reading the environment on another thread while the program adds variables:
// unguarded, getenv walks a table that setenv has just freed and the process crashes within
// a few thousand additions.
TEST(Entorn, AddingVariablesWhileAnotherThreadReadsThemIsSafe)
{
    constexpr int cVariables = 20000;
    std::atomic<bool> acabat{false};
    std::atomic<long> lectures{0};
    std::thread lector([&] {
        while (!acabat) {
            const tLecturaEntorn lectura;
            for (int i = 0; i < 20; ++i)
                if (std::getenv("TAXORA_PROVA_ENTORN_0") != nullptr)
                    ++lectures;
        }
    });
    for (int i = 0; i < cVariables; ++i)
        PosaVariableEntorn(("TAXORA_PROVA_ENTORN_" + std::to_string(i)).c_str(), QByteArray::number(i));
    acabat = true;
    lector.join();

    EXPECT_STREQ(std::getenv("TAXORA_PROVA_ENTORN_19999"), "19999");
    EXPECT_GT(lectures.load(), 0);
    for (int i = 0; i < cVariables; ++i)
        TreuVariableEntorn(("TAXORA_PROVA_ENTORN_" + std::to_string(i)).c_str());
    EXPECT_EQ(std::getenv("TAXORA_PROVA_ENTORN_7"), nullptr);
}
