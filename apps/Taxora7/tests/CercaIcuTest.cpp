// The program's own dlopen: names of ICU libraries that are not installed fail at once, with the
// loader's message naming them; every other name, the installed ICU's among them, reaches the
// loader as before.

#include "CercaIcu.h"

#include <gtest/gtest.h>

#include <unicode/uversion.h>

#include <set>
#include <string>

#include <dlfcn.h>

namespace {

std::set<std::string> gFitxers;

bool ExisteixAlJoc(const std::string& parCami)
{
    return gFitxers.count(parCami) > 0;
}

TEST(CercaIcuTest, OnlyBareIcuNamesMissingBesideTheLoadedIcuFail)
{
    gFitxers = {"/usr/lib/x/libicuuc.so.72", "/usr/lib/x/libicui18n.so.72", "/usr/lib/x/libicuuc.so.63"};
    struct Cas {
        const char* nom;
        std::string directori;
        const char* camiLlibreries;
        bool inexistent;
    };
    const Cas casos[] = {
        {"libicuuc.so.5", "/usr/lib/x", nullptr, true},
        {"libicui18n.so.7_2", "/usr/lib/x", nullptr, true},
        {"libicuuc.so.4", "/usr/lib/x", "", true},
        // Installed versions, the loaded one or another, are the loader's to open.
        {"libicuuc.so.72", "/usr/lib/x", nullptr, false},
        {"libicui18n.so.72", "/usr/lib/x", nullptr, false},
        {"libicuuc.so.63", "/usr/lib/x", nullptr, false},
        // A path, another library, no ICU loaded, a library path of the user's.
        {"/opt/icu/libicuuc.so.5", "/usr/lib/x", nullptr, false},
        {"libicudata.so.5", "/usr/lib/x", nullptr, false},
        {"libm.so.6", "/usr/lib/x", nullptr, false},
        {"libicuuc.so.5", "", nullptr, false},
        {"libicuuc.so.5", "/usr/lib/x", "/opt/icu", false},
        {nullptr, "/usr/lib/x", nullptr, false},
    };
    for (const Cas& cas : casos)
        EXPECT_EQ(cercaicu::EsIcuInexistent(cas.nom, cas.directori, cas.camiLlibreries, ExisteixAlJoc), cas.inexistent)
            << (cas.nom ? cas.nom : "(null)") << " in '" << cas.directori << "'";
}

TEST(CercaIcuTest, TheProcesssDlopenFailsMissingVersionsAndOpensTheInstalledOne)
{
    // The ICU this process uses, loaded by its own call.
    UVersionInfo versio;
    u_getVersion(versio);
    const std::string instal_lada = "libicuuc.so." + std::to_string(int(versio[0]));

    const std::size_t abans = cercaicu::NomsRefusats();
    dlerror();
    EXPECT_EQ(dlopen("libicuuc.so.4_2", RTLD_LAZY), nullptr);
    const char* error = dlerror();
    ASSERT_NE(error, nullptr);
    EXPECT_NE(std::string(error).find("libicuuc.so.4_2"), std::string::npos) << error;
    EXPECT_EQ(cercaicu::NomsRefusats(), abans + 1);

    void* icu = dlopen(instal_lada.c_str(), RTLD_LAZY);
    EXPECT_NE(icu, nullptr) << instal_lada << ": " << dlerror();
    void* m = dlopen("libm.so.6", RTLD_LAZY);
    EXPECT_NE(m, nullptr) << dlerror();
    EXPECT_EQ(cercaicu::NomsRefusats(), abans + 1);
    if (icu)
        dlclose(icu);
    if (m)
        dlclose(m);
}

}  // namespace
