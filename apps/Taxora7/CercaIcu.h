#pragma once

// The embedded database engine looks for its ICU libraries at its first attach by trying every
// version name from 4.0 up to the installed one: some 230 names, each a dlopen that searches the
// library path and maps and unmaps the loader's cache. Every unmapping interrupts the process's
// other running threads to flush their address translations; with the attach running beside the
// building of the first windows, that slowed both by half. The program therefore defines dlopen
// itself (exported, so that the engine's calls reach it): a name of an ICU library that is not a
// file beside the ICU the process already uses fails at once, with the loader's own error, and
// every other call goes on to the real dlopen unchanged.

#include <cstddef>
#include <string>

namespace cercaicu {

// Whether parNom, as handed to dlopen, names an ICU library that the loader cannot find: a bare
// name "libicuuc.so.<version>" or "libicui18n.so.<version>" that is not a file in
// parDirectoriIcu, the folder of the ICU library the process has loaded. An empty folder (no ICU
// loaded) or a library path set by the user (parCamiLlibreries, LD_LIBRARY_PATH) leaves every
// name to the loader. parExisteix tells whether a path names a file.
bool EsIcuInexistent(const char* parNom, const std::string& parDirectoriIcu, const char* parCamiLlibreries,
                     bool (*parExisteix)(const std::string& parCami));

// How many names this process has failed at once so far.
std::size_t NomsRefusats();

}  // namespace cercaicu
