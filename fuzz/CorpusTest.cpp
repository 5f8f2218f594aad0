// Every fuzz target's corpus (its seeds and the inputs its runs found faults with) read through
// the target's entry in the ordinary build, so that a finding mended stays mended.

#include "FuzzTargets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Pairs a folder name under the corpus root with the entry that reads its files. A new target
// needs a row here, or its corpus is not replayed.
struct Objectiu {
    const char* Corpus;
    int (*Entrada)(const uint8_t*, size_t);
};

const Objectiu cObjectius[] = {{"paquet", FuzzPaquetMissatge}, {"annex", FuzzAnnexZlib},   {"rtf", FuzzRtf},
                               {"xls", FuzzFullaXls},          {"xlsx", FuzzFullaXlsx},    {"dbf", FuzzTaulaDbf},
                               {"arguments", FuzzArgumentsInici}, {"ajuda", FuzzArxiuAjuda},
                               {"actualitzacions", FuzzActualitzacions}, {"complements", FuzzComplement},
                               {"informeantic", FuzzInformeAntic}, {"copiaantiga", FuzzCopiaAntiga},
                               {"document", FuzzDocumentInforme}, {"sii", FuzzRespostaSII},
                               {"inici", FuzzSwitchesInici}};

}  // namespace

TEST(CorpusFuzz, CadaEntradaDelCorpusEsLlegeixSenseFallar)
{
    for (const Objectiu& objectiu : cObjectius) {
        const QDir carpeta(QStringLiteral(TAXORA_FUZZ_CORPUS "/") + QLatin1String(objectiu.Corpus));
        const QStringList fitxers = carpeta.entryList(QDir::Files, QDir::Name);
        // A missing folder lists as empty too, so a mistyped name fails here instead of passing
        // with nothing read.
        EXPECT_FALSE(fitxers.isEmpty()) << objectiu.Corpus;
        for (const QString& nom : fitxers) {
            QFile fitxer(carpeta.filePath(nom));
            // ASSERT leaves the whole test at an unreadable file, so later targets are not run;
            // the EXPECT checks let the loop go on.
            ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly)) << nom.toStdString();
            const QByteArray dades = fitxer.readAll();
            // Adds folder and file name to a failure reported while this input is read, since the
            // return value alone would not tell which one it was.
            SCOPED_TRACE(std::string(objectiu.Corpus) + "/" + nom.toStdString());
            EXPECT_EQ(objectiu.Entrada(reinterpret_cast<const uint8_t*>(dades.constData()), size_t(dades.size())), 0);
        }
    }
}
