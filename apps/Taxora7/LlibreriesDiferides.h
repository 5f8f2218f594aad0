#pragma once

// What the files of the libraries opened at their first use share (LlibreriesDiferides.cpp and
// its parts by group, LlibreriesDiferides.Bases.cpp, .Fitxers.cpp and .Imatges.cpp): the
// opening of a library by its SONAME, the lookup of a function in it, and the definition of a
// function of the library under its own name that goes on to the real one.

namespace diferides {

// The library is a dependency of the installed program: without it the program could not even
// start before, so a missing one ends it here, saying which.
void* Obre(const char* parBiblioteca);
void* Simbol(void* parBiblioteca, const char* parNom);

}  // namespace diferides

// Each library, opened at the first call of any of its functions.
#define TAXORA_BIBLIOTECA(NOM, FITXER)                            \
    void* NOM()                                                   \
    {                                                             \
        static void* const biblioteca = diferides::Obre(FITXER); \
        return biblioteca;                                        \
    }

// The real function of the same name, found once.
#define TAXORA_REAL(BIBLIOTECA, NOM) \
    static const auto real = reinterpret_cast<decltype(&NOM)>(diferides::Simbol(BIBLIOTECA(), #NOM))

#define TAXORA_DIFERIDA(BIBLIOTECA, RETORN, NOM, PARAMETRES, ARGUMENTS) \
    extern "C" RETORN NOM PARAMETRES                                    \
    {                                                                   \
        TAXORA_REAL(BIBLIOTECA, NOM);                                   \
        return real ARGUMENTS;                                          \
    }
