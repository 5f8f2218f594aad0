#pragma once

// The global object of the tax program for the whole test binary, with the program's Spanish
// texts loaded: the validators take their messages and captions from it.

#include "M72.GLOB.h"

#include <gtest/gtest.h>

#include <memory>

class ProgramaTXDeProva : public ::testing::Environment {
public:
    void SetUp() override
    {
        fGlob = std::make_unique<tM72GLOB>();
        fGlob->PosaPrograma(QStringLiteral("TAXORA7"));
        CarregaIdioma(1);
    }
    void TearDown() override { fGlob.reset(); }

    // Loads the program texts of language parNumIdioma (1 Spanish, 2 Catalan).
    static void CarregaIdioma(int parNumIdioma)
    {
        ASSERT_TRUE(GLOB()->Idioma->ObraLlibreria(QStringLiteral("TX"), false, parNumIdioma,
                                                  QStringLiteral(TAXORA_TEXTS_DIR)));
    }

private:
    std::unique_ptr<tM72GLOB> fGlob;
};
