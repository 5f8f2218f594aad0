#pragma once

// A suite whose old reports read their texts from the converter's Spanish library, opened once
// for the suite.

#include "ResourceLibrary.h"

#include <gtest/gtest.h>

#include <QString>

class ConverterTextsSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        sTexts = new TFitxerDLL;
        sTexts->setFitxer(QStringLiteral("TRTXNG01.DLL"));
    }
    static void TearDownTestSuite()
    {
        delete sTexts;
        sTexts = nullptr;
    }
    static inline TFitxerDLL* sTexts = nullptr;
};
