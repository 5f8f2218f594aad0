// The master documents the installation ships (data/masters), read by the report engine's own
// loader: each part keeps a margin round its sheet, and what it prints fits between the
// margins, so that a printed or exported page neither starts at the paper's edge nor loses a
// column past it. Label sheets, whose labels fill the paper, keep none.

#include "DocumentStorage.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double cMargeMinimCm = 1.0;
constexpr double cTolerancia = 1e-6;

QStringList Documents()
{
    return QDir(QStringLiteral(TAXORA_MASTERS_DIR)).entryList({QStringLiteral("*.docifr")}, QDir::Files, QDir::Name);
}

// The labels of a band laid side by side across the sheet; 0 for an ordinary band.
double AmpladaEtiquetes(const tLLBanda& parBanda)
{
    return parBanda.NumeroEtiquetasLinea > 1 ? parBanda.NumeroEtiquetasLinea * parBanda.WidthCm : 0;
}

class DocumentMaster : public ::testing::TestWithParam<QString> {};

TEST_P(DocumentMaster, KeepsAMarginAndFitsBetweenItsMargins)
{
    QFile fitxer(QDir(QStringLiteral(TAXORA_MASTERS_DIR)).filePath(GetParam()));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    tLLDocument document;
    QString error;
    ASSERT_TRUE(CarregaDocumentDefinicio(document, fitxer.readAll(), nullptr, true, &error)) << error.toStdString();
    // Every master holds a part; the banded ones are measured here (a merge text is laid out on
    // its own paper).
    ASSERT_FALSE(document.PartsDocument().isEmpty());
    for (const tLLInforme* part : document.Parts()) {
        const tLLPapel& paper = part->Papel;
        const double amplada = paper.AnchoCm(nullptr) - paper.MargenIzquierdoCm - paper.MargenDerechoCm;
        const double alcada = paper.AltoCm(nullptr) - paper.MargenSuperiorCm - paper.MargenInferiorCm;
        double dreta = 0;
        double etiquetes = 0;
        for (const tLLBanda* banda : part->Bandas()->Llista()) {
            EXPECT_LE(banda->HeightCm, alcada + cTolerancia) << "a band taller than the sheet";
            etiquetes = std::max(etiquetes, AmpladaEtiquetes(*banda));
            for (const tLLfItem* item : banda->Items())
                dreta = std::max(dreta, item->LeftCm + item->WidthCm);
        }
        EXPECT_LE(std::max(dreta, etiquetes), amplada + cTolerancia)
            << "printed " << std::max(dreta, etiquetes) << " cm wide between margins " << amplada << " cm apart";
        if (etiquetes > 0 && etiquetes + cTolerancia >= paper.AnchoCm(nullptr))
            continue;  // a sheet of labels: they start at the paper's edge
        for (const double marge : {paper.MargenIzquierdoCm, paper.MargenSuperiorCm, paper.MargenDerechoCm,
                                   paper.MargenInferiorCm})
            EXPECT_GE(marge, cMargeMinimCm) << "the page starts at the paper's edge";
    }
}

// The draft row of each VAT model prints the model's own document: the installation ships every one.
TEST(DocumentsMaster, TheDraftOfEveryVatModelShips)
{
    for (const char* model : {"303", "340", "347", "349", "390"}) {
        QFile fitxer(QDir(QStringLiteral(TAXORA_MASTERS_DIR)).filePath(QStringLiteral("txb") + QLatin1String(model) + QStringLiteral("01.docifr")));
        ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly)) << model;
        tLLDocument document;
        QString error;
        EXPECT_TRUE(CarregaDocumentDefinicio(document, fitxer.readAll(), nullptr, true, &error)) << model << ": " << error.toStdString();
        EXPECT_FALSE(document.PartsDocument().isEmpty()) << model;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, DocumentMaster, ::testing::ValuesIn(Documents()), [](const auto& parInfo) {
    return QString(parInfo.param).remove(QStringLiteral(".docifr")).toStdString();
});

}  // namespace
