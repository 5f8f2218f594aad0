#include "CercaIcu.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace {

constexpr const char* cNomsIcu[] = {"libicuuc.so.", "libicui18n.so."};

std::atomic<std::size_t> gNomsRefusats{0};

bool EsNomIcu(const char* parNom)
{
    if (std::strchr(parNom, '/'))
        return false;
    for (const char* prefix : cNomsIcu)
        if (std::strncmp(parNom, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

bool Existeix(const std::string& parCami)
{
    return access(parCami.c_str(), F_OK) == 0;
}

// The folder of the ICU common library among those loaded, empty when there is none.
std::string CercaDirectoriIcu()
{
    std::string directori;
    dl_iterate_phdr(
        [](dl_phdr_info* parInfo, std::size_t, void* parDirectori) {
            const char* cami = parInfo->dlpi_name;
            const char* barra = cami ? std::strrchr(cami, '/') : nullptr;
            if (!barra || std::strncmp(barra + 1, cNomsIcu[0], std::strlen(cNomsIcu[0])) != 0)
                return 0;
            static_cast<std::string*>(parDirectori)->assign(cami, std::size_t(barra - cami));
            return 1;
        },
        &directori);
    return directori;
}

// Found at the first call: the program's libraries bring ICU in before main().
const std::string& DirectoriIcu()
{
    static const std::string directori = CercaDirectoriIcu();
    return directori;
}

using tDlopen = void* (*)(const char*, int);

tDlopen DlopenReal()
{
    static const auto real = reinterpret_cast<tDlopen>(dlsym(RTLD_NEXT, "dlopen"));
    return real;
}

}  // namespace

namespace cercaicu {

bool EsIcuInexistent(const char* parNom, const std::string& parDirectoriIcu, const char* parCamiLlibreries,
                     bool (*parExisteix)(const std::string& parCami))
{
    if (!parNom || parDirectoriIcu.empty() || (parCamiLlibreries && *parCamiLlibreries) || !EsNomIcu(parNom))
        return false;
    return !parExisteix(parDirectoriIcu + '/' + parNom);
}

std::size_t NomsRefusats()
{
    return gNomsRefusats.load();
}

}  // namespace cercaicu

extern "C" void* dlopen(const char* parNom, int parMode) noexcept
{
    if (!cercaicu::EsIcuInexistent(parNom, DirectoriIcu(), std::getenv("LD_LIBRARY_PATH"), Existeix))
        return DlopenReal()(parNom, parMode);
    ++gNomsRefusats;
    // A path that cannot be opened (/dev/null is no folder) fails without a search, and leaves
    // the loader's usual message naming the library for dlerror.
    return DlopenReal()((std::string("/dev/null/") + parNom).c_str(), parMode);
}
