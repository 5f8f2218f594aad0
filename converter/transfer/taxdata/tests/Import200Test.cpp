// The model 200 import's rules that need no database: the current list codes and boxes of old
// rows, and the box lists file (its entries by list, the searches by prefix and by position, the
// lines it refuses, the empty file the installation ships).

#include "TX200.Importacio.h"
#include "TX200.Llistes.h"

#include "M72.Defs.Errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Import200Codes, OldListCodesBecomeTheCurrentOnes)
{
    // The shift depends on the list: P02_A codes go down by one, P15_A01048 by three and
    // P_RND01154 by four. "P02_A0051" gives the same as "P02_A005", so the extra digit is dropped,
    // whereas P02_B codes count four digits. "XP_CAID" shows that the code may stand after other
    // text. The last three cases come back unchanged.
    const std::pair<const char*, const char*> casos[] = {
        {"P02_A005", "P02_A004"},       {"P02_A100", "P02_A099"},       {"P02_A0051", "P02_A004"},
        {"P02_B1012", "P02_B1011"},     {"P02_B2001", "P02_B2000"},     {"P15_A01048", "P15_A01045"},
        {"P_RNR01144", "P_RNR01141"},   {"P_RND01154", "P_RND01150"},   {"P_DFPD01207", "P_DFPD01202"},
        {"P_PALB01217", "P_PALB00955"}, {"P_RCP01134", "P_RCP01131"},   {"P_CAID00981", "P_CAID01477"},
        {"XP_CAID", "P_CAID01477"},     {"P15_A01049", "P15_A01049"},   {"P16_01", "P16_01"},
        {"P02_AX12", "P02_AX12"},
    };
    for (const auto& [antic, actual] : casos)
        EXPECT_EQ(EquivalenciaContingut200(QLatin1String(antic)), QLatin1String(actual)) << antic;
}

TEST(Import200Codes, OldP16BoxesBecomeTheCurrentOnesInTableOrder)
{
    // The conversion is a single step: 00868 becomes 00194, although 00194 as an old box becomes
    // 00088. Running it twice on a row would therefore give a wrong box. Two old boxes may share a
    // result, as 00744 and 00779 do, and an unlisted or empty box comes back as it was.
    const std::pair<const char*, const char*> casos[] = {
        {"00868", "00194"},  {"00194", "00088"},  {"00744", "00761+"}, {"00779", "00761+"}, {"00761", "00758"},
        {"00037", "00200"},  {"00240", "00147"},  {"01058", "00240+"}, {"00986", "01066+"}, {"00993", "00246+"},
        {"00813", "00813"},  {"", ""},
    };
    for (const auto& [antiga, actual] : casos)
        EXPECT_EQ(EquivalenciaCasella200(QLatin1String(antiga)), QLatin1String(actual)) << antiga;
}

class BoxLists200 : public ::testing::Test {
protected:
    // Each call overwrites the same file. The QFile closes when the function returns, so the text
    // is on disk before the caller opens the path.
    QString Fitxer(const QByteArray& parText)
    {
        const QString nom = fCarpeta.filePath(QStringLiteral("listas_casillas.txt"));
        QFile fitxer(nom);
        EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parText);
        return nom;
    }
    QTemporaryDir fCarpeta;
};

TEST_F(BoxLists200, EntriesGoToTheirListInFileOrder)
{
    // Mixes a comment, an empty line, both kinds of line end and list 6 split around list 12; the
    // run of blanks inside the last entry has to survive.
    const tTX200LlistesCaselles llistes(Fitxer("# comment\n\n"
                                               "6\t00813 00814 00815\r\n"
                                               "12\t01200 01202 01203 01204 01205\n"
                                               "6\t00194 00195 00196\n"
                                               "20\t01300 A     B\n"));
    EXPECT_EQ(llistes.Llista(6), (QStringList{"00813 00814 00815", "00194 00195 00196"}));
    EXPECT_EQ(llistes.Llista(20), QStringList{"01300 A     B"});
    EXPECT_TRUE(llistes.Llista(1).isEmpty());
    // Numbers outside the lists, 0 and 21, answer with an empty list when asked for, though a file
    // line that uses them is refused.
    EXPECT_TRUE(llistes.Llista(0).isEmpty());
    EXPECT_TRUE(llistes.Llista(21).isEmpty());
    EXPECT_EQ(llistes.BuscaPrefixLlista(6, QStringLiteral("00194")), 1);
    // 00195 is in the second entry but does not begin it, so the prefix search fails.
    EXPECT_EQ(llistes.BuscaPrefixLlista(6, QStringLiteral("00195")), -1);
    // The next box of a P_DFPD row is looked for where the first key stands.
    EXPECT_EQ(llistes.BuscaTextEnPosicio(12, QStringLiteral("01202"), 6), QStringLiteral("01200 01202 01203 01204 01205"));
    // Positions count from zero: 01202 starts at 6 and 01203 at 12, so the same entry no longer
    // matches.
    EXPECT_EQ(llistes.BuscaTextEnPosicio(12, QStringLiteral("01203"), 6), QString());
}

TEST_F(BoxLists200, RefusesLinesWithoutAListNumber)
{
    // Two numbers just outside the range 1 to 20, a blank where the tab belongs, and a letter for
    // a number.
    for (const QByteArray& texte : {QByteArray("0\t00813\n"), QByteArray("21\t00813\n"), QByteArray("6 00813\n"),
                                   QByteArray("X\t00813\n")}) {
        SCOPED_TRACE(texte.toStdString());
        EXPECT_THROW(tTX200LlistesCaselles{Fitxer(texte)}, EM72Error);
    }
}

TEST_F(BoxLists200, TheShippedFileAndAMissingOneGiveEmptyLists)
{
    const tTX200LlistesCaselles installades(QStringLiteral(TAXORA_SOURCE_DIR "/data/model200/listas_casillas.txt"));
    const tTX200LlistesCaselles absents(fCarpeta.filePath(QStringLiteral("cap.txt")));
    for (int llista = 1; llista <= tTX200LlistesCaselles::kNombreLlistes; ++llista) {
        // Holds as long as the shipped file has no entries; adding boxes to it means changing this
        // test.
        EXPECT_TRUE(installades.Llista(llista).isEmpty()) << llista;
        EXPECT_TRUE(absents.Llista(llista).isEmpty()) << llista;
    }
}

TEST_F(BoxLists200, TheSettingNamesTheFileTheProgramReads)
{
    const QString nom = Fitxer("5\t01054 00001 00002 00003 00004\n");
    // The variable belongs to the whole process, so it is removed again below before the default
    // path is checked.
    qputenv("TAXORA_LISTAS_CASILLAS_200", nom.toLocal8Bit());
    EXPECT_EQ(FitxerLlistesCaselles200(), nom);
    EXPECT_EQ(tTX200LlistesCaselles().Llista(5), QStringList{"01054 00001 00002 00003 00004"});
    qunsetenv("TAXORA_LISTAS_CASILLAS_200");
    EXPECT_TRUE(FitxerLlistesCaselles200().endsWith(QLatin1String("/model200/listas_casillas.txt")));
}

}  // namespace
