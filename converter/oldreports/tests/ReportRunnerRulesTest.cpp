// The report runner's rules: the preview's buttons by the runner's options and the module, the
// final button by its kind, the export hint's list, the paper a report forces on its printer and
// which rendered page the page caches take.

#include "INFORME3.Regles.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "M61PRNDL.Regles.h"

#include <gtest/gtest.h>

namespace {

struct CasBotons {
    // The text becomes the suffix of the generated test's name, so it must be unique in the list
    // and hold only letters, digits and underscores, which is all googletest takes there.
    const char* Nom;
    bool Configurar, Redefinir, Enviar, Exportar;
    int TipusBotoFi;
    const char* Prefix;
    TEstatBotonsPreview Esperat;
};

class RunnerPreviewButtons : public ::testing::TestWithParam<CasBotons> {};

TEST_P(RunnerPreviewButtons, FollowTheOptionsAndTheModule)
{
    const CasBotons& c = GetParam();
    const TEstatBotonsPreview e = EstatBotonsPreview(c.Configurar, c.Redefinir, c.Enviar, c.Exportar, c.TipusBotoFi,
                                                     QString::fromLatin1(c.Prefix));
    // The buttons are compared one by one, so that a failure names the button that differs.
    EXPECT_EQ(e.Config, c.Esperat.Config);
    EXPECT_EQ(e.DefinirLlistat, c.Esperat.DefinirLlistat);
    EXPECT_EQ(e.M61BotoF2, c.Esperat.M61BotoF2);
    EXPECT_EQ(e.M61BotoF4, c.Esperat.M61BotoF4);
}

// Rows work in pairs. The first two differ only in the prefix, so "TX" alone accounts for the two
// buttons going off. The third and fourth differ only in the final button's kind: with Configurar
// false, kind 1 still turns Config on and kind 2 does not.
INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerPreviewButtons,
    ::testing::Values(CasBotons{"AllAllowedNoModule", true, true, true, true, 0, "", {true, true, true, true}},
                      CasBotons{"TheConverterModuleKeepsDefineAndSendOff", true, true, true, true, 0, "TX",
                                {true, false, false, true}},
                      CasBotons{"PrintSeveralEnablesSetUpAnyway", false, true, true, true, 1, "", {true, true, true, true}},
                      CasBotons{"OtherKindsFollowTheOption", false, true, true, true, 2, "", {false, true, true, true}},
                      CasBotons{"NothingAllowed", false, false, false, false, 0, "", {false, false, false, false}}),
    [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

TEST(RunnerFinalButton, PictureAndHintByKind)
{
    // Each row is kind, picture, hint. Kinds 6 and -1 lie on either side of 0 to 5 and share
    // picture 28 with hint 246; kind 5 has the same picture but its own hint, 268.
    const QList<std::array<int, 3>> casos{{0, 27, 266}, {1, 21, 269}, {2, 22, 246}, {3, 29, 267},
                                          {4, 23, 246}, {5, 28, 268}, {6, 28, 246}, {-1, 28, 246}};
    for (const auto& [tipus, imatge, hint] : casos) {
        const TBotoFiPreview boto = BotoFiPerTipus(tipus);
        EXPECT_EQ(boto.Imatge, imatge) << tipus;
        EXPECT_EQ(boto.TextHint, hint) << tipus;
    }
}

TEST(RunnerExportHint, TheEngineFormatsInOrderTheInvoiceOnlyWhenAllowed)
{
    // Only the "xml" format waits for the report's leave; the signed one is always listed.
    EXPECT_EQ(LlistaFormatsExportacio(false).toStdString(),
              "Texto,   Texto Delimitado,   Excel,   Excel con Títulos,   Documento PDF,   Facturae v3.2 firmada");
    // With the invoice allowed the separators change too: a line break follows the PDF entry and
    // the next line starts with two spaces, not three. The comparison is exact, blanks included.
    EXPECT_EQ(LlistaFormatsExportacio(true).toStdString(),
              "Texto,   Texto Delimitado,   Excel,   Excel con Títulos,   Documento PDF, \r\n"
              "  Facturae v3.2,   Facturae v3.2 firmada");
}

TEST(RunnerIdentity, LibraryAndNameOrTheFile)
{
    EXPECT_EQ(LiniaIdentificacioPreview("TXLRM.DBF", "VENTAS", "C:\\X.IFR"), QStringLiteral("TXLRM.DBF - VENTAS"));
    // An empty library is enough to fall back to the file's path, even though a name is given.
    EXPECT_EQ(LiniaIdentificacioPreview({}, "VENTAS", "C:\\X.IFR"), QStringLiteral("C:\\X.IFR"));
}

TEST(RunnerPaper, WhatTheReportForcesAndWhatItLeavesToThePrinter)
{
    TInforme informe;
    // The fields are paper code, width and height in tenths of a millimetre, and orientation, 0
    // upright and 1 landscape.
    const TPaperImpressora vertical{9, 2100, 2970, 0};
    EXPECT_FALSE(InformeForcaPaper(informe));
    EXPECT_EQ(PaperPerInforme(informe, vertical), vertical);

    // Forcing only the orientation changes the last field alone: code and size stay the printer's
    // and are not swapped.
    informe.Orientacion = TOrientacion::toForzarApaisada;
    EXPECT_TRUE(InformeForcaPaper(informe));
    EXPECT_EQ(PaperPerInforme(informe, vertical), (TPaperImpressora{9, 2100, 2970, 1}));

    informe.Orientacion = TOrientacion::toNoForzarNinguna;
    // Code 0 stands for a custom size, taken from the two measures below. No orientation is forced
    // now, so the printer's own 1 comes through.
    informe.Papel = 0;
    informe.AnchoPapel = 2400;
    informe.AltoPapel = 1200;
    EXPECT_TRUE(InformeForcaPaper(informe));
    const TPaperImpressora propi = PaperPerInforme(informe, {9, 2100, 2970, 1});
    EXPECT_EQ(propi, (TPaperImpressora{0, 2400, 1200, 1}));

    // Into the framework's printer settings: a custom size as 256 with its length and width.
    EscriuPaperConfiguracio(propi);
    EXPECT_EQ(ConfiguracioImpressoraM61().Paper, 256);
    EXPECT_EQ(ConfiguracioImpressoraM61().LlargadaPaper, 1200);
    EXPECT_EQ(ConfiguracioImpressoraM61().AmpladaPaper, 2400);
    // The settings count orientation from 1, so the paper's 0 and 1 are written as 1 and 2.
    EXPECT_EQ(ConfiguracioImpressoraM61().Orientacio, 2);
    // Writing a standard paper over the custom one checks that neither the 256 nor the landscape
    // value lingers in the shared settings.
    EscriuPaperConfiguracio(vertical);
    EXPECT_EQ(ConfiguracioImpressoraM61().Paper, 9);
    EXPECT_EQ(ConfiguracioImpressoraM61().Orientacio, 1);
}

TEST(RunnerPageCache, TheNewestPageByLogicalPagesASheet)
{
    struct Cas {
        int PerFull, Produides, Pagina;
        bool Nova;
    };
    // A page is the newest when it equals the logical pages produced divided by those per sheet,
    // rounded up. With 3 per sheet, 6 produced fill 2 sheets, so page 3 is not there yet; the
    // seventh starts it. A count of 0 per sheet works as 1.
    for (const Cas& c : {Cas{1, 3, 3, true}, Cas{1, 4, 3, false}, Cas{0, 1, 1, true}, Cas{2, 2, 2, false},
                         Cas{2, 3, 2, true}, Cas{2, 4, 2, true}, Cas{3, 6, 3, false}, Cas{3, 7, 3, true}})
        EXPECT_EQ(EsPlanaMesNovaInforme(c.PerFull, c.Produides, c.Pagina), c.Nova)
            << c.PerFull << " " << c.Produides << " " << c.Pagina;
}

}  // namespace
