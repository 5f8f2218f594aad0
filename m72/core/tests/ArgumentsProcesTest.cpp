// The command line a program reads keeps the password; the process's own argument vector, which
// the process list shows, no longer does.
#include "M72.Defs.ArgumentsProces.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

int LongitudClauMenysP(const char* parArgument)
{
    return std::strncmp(parArgument, "-p", 2) == 0 ? 2 : 0;
}

}  // namespace

TEST(ArgumentsProces, ThePasswordIsOverwrittenOnlyInTheProcessVector)
{
    std::vector<std::string> textos{"TransTXM61M72", "-uana", "-psecret", "-P", "-p", "-s host"};
    std::vector<char*> argv;
    for (std::string& text : textos)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    char** copia = CopiaArgumentsAmagantClau(int(textos.size()), argv.data(), LongitudClauMenysP);
    EXPECT_STREQ(copia[2], "-psecret");
    EXPECT_STREQ(copia[5], "-s host");
    EXPECT_EQ(copia[6], nullptr);
    EXPECT_EQ(textos[2], "-pxxxxxx");
    EXPECT_EQ(textos[1], "-uana");
    EXPECT_EQ(textos[3], "-P") << "the switch is exact";
    EXPECT_EQ(textos[4], "-p");
    EXPECT_EQ(textos[0], "TransTXM61M72") << "the program's name is never a switch";
}
