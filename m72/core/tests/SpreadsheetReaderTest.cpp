/*
 * Writes small xlsx workbooks by hand and gives them to the reader of the first sheet, to fix its
 * limits on rows, columns, shared texts and part sizes. A helper zips the XML parts into a
 * temporary folder. A parameterized suite passes it content beyond one limit at a time or more,
 * with a fragment of the message expected, and demands a quick refusal; a last test reads
 * workbooks that sit exactly on the limits.
 */
#include <QFileInfo>
#include "SpreadsheetReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

namespace {

// The sheet is reached through rId1, which the relationships map to a target relative to xl/. The
// id here and the part name written by escriuXlsx must agree with that mapping.
const char* const cLlibre =
    "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char* const cRelacions =
    "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";

// A workbook of one sheet with those rows (the XML inside <sheetData>) and, when given, those
// shared strings (the XML inside <sst>), compressed as Excel does.
QString escriuXlsx(const QTemporaryDir& parDir, const std::string& parFiles, const std::string& parCadenes = {})
{
    const QString ruta = parDir.filePath(QStringLiteral("llibre.xlsx"));
    // The file name is fixed, so a second workbook in the same folder replaces the first instead
    // of adding to it.
    QFile::remove(ruta);
    int error = 0;
    zip_t* arxiu = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(arxiu, nullptr);
    std::vector<std::string> parts;
    // libzip does not copy these buffers and reads them only in zip_close, so the texts must stay
    // in place until then. Without the reserve, a growing vector could move its strings and leave
    // earlier sources pointing at freed memory; a fifth part would need a larger number.
    parts.reserve(4);
    auto afegeix = [&](const char* parNom, std::string parText) {
        parts.push_back(std::move(parText));
        // The final 0 leaves the buffer's ownership with the vector, so libzip does not free it.
        zip_source_t* font = zip_source_buffer(arxiu, parts.back().data(), parts.back().size(), 0);
        EXPECT_GE(zip_file_add(arxiu, parNom, font, ZIP_FL_OVERWRITE), 0);
    };
    afegeix("xl/workbook.xml", cLlibre);
    afegeix("xl/_rels/workbook.xml.rels", cRelacions);
    afegeix("xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + parFiles + "</sheetData></worksheet>");
    if (!parCadenes.empty())
        afegeix("xl/sharedStrings.xml", "<sst>" + parCadenes + "</sst>");
    EXPECT_EQ(zip_close(arxiu), 0);
    return ruta;
}

std::string repeteix(const std::string& parText, int parVegades)
{
    std::string text;
    text.reserve(parText.size() * size_t(parVegades));
    for (int i = 0; i < parVegades; ++i)
        text += parText;
    return text;
}

// One bad workbook: files goes inside <sheetData>, cadenes inside <sst>, and missatge is a
// fragment the error must contain. nom becomes part of the test name, so it has to be unique and
// free of blanks and punctuation.
struct CasFullaHostil {
    const char* nom;
    std::string files;
    std::string cadenes;
    const char* missatge;
};

// Prints just the name, since the XML of some cases runs to 17 million characters.
void PrintTo(const CasFullaHostil& parCas, std::ostream* parSortida)
{
    *parSortida << parCas.nom;
}

class FullesHostils : public ::testing::TestWithParam<CasFullaHostil> {};

const char* const cForaDeLimits = "fuera de las 1048576 filas y 16384 columnas que admite el formato";

// XFD is column 24 x 676 + 6 x 26 + 4 = 16384, so XFE is 16385. Rows and cells without a reference
// follow the previous one, so they can cross a limit without naming it. The oversized shared
// strings take 3400000 x 5 = 17000000 bytes, and must be refused for size although their count is
// also too high. The oversized sheet has 71 rows of 16000 cells, within the row and column limits,
// so only its 17 million bytes can be the reason.
INSTANTIATE_TEST_SUITE_P(
    Xlsx, FullesHostils,
    ::testing::Values(
        CasFullaHostil{"RowTwoBillion", "<row r=\"2000000000\"><c r=\"A2000000000\"><v>1</v></c></row>", {},
                       "la hoja usa la fila 2000000000 y la columna 1, fuera de las 1048576 filas"},
        CasFullaHostil{"RowIntMaxThenUnnumberedRows",
                       "<row r=\"2147483647\"/><row><c><v>1</v></c></row><row><c><v>2</v></c></row>", {},
                       cForaDeLimits},
        CasFullaHostil{"RowBeyondLimitByOne", "<row r=\"1048577\"><c><v>1</v></c></row>", {}, cForaDeLimits},
        CasFullaHostil{"UnnumberedRowAfterTheLast", "<row r=\"1048576\"/><row><c><v>1</v></c></row>", {},
                       "la fila 1048577"},
        CasFullaHostil{"CellReferenceRowBeyond", "<row><c r=\"B1048577\"><v>1</v></c></row>", {}, cForaDeLimits},
        CasFullaHostil{"CellReferenceEndlessRow", "<row><c r=\"A99999999999999999999999\"><v>1</v></c></row>", {},
                       cForaDeLimits},
        CasFullaHostil{"CellReferenceColumnXFE", "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>", {},
                       "la columna 16385,"},
        CasFullaHostil{"CellReferenceEndlessColumn", "<row r=\"1\"><c r=\"ZZZZZZZZZZZZ1\"><v>1</v></c></row>", {},
                       cForaDeLimits},
        CasFullaHostil{"UnreferencedCellsPastTheLastColumn",
                       "<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>", {}, "la columna 16385,"},
        CasFullaHostil{"MoreSharedStringsThanAllowed", "<row><c t=\"s\"><v>0</v></c></row>",
                       repeteix("<si/>", 1048577), "tiene más de 1048576 textos compartidos"},
        // Parts that a few kilobytes inflate to over 16 MB are refused before they are read.
        CasFullaHostil{"SharedStringsPartBeyondItsBound", "<row><c t=\"s\"><v>0</v></c></row>",
                       repeteix("<si/>", 3400000), "la parte xl/sharedStrings.xml es demasiado grande"},
        CasFullaHostil{"SheetPartBeyondItsBound", repeteix("<row>" + repeteix("<c><v>1</v></c>", 16000) + "</row>", 71),
                       {}, "la parte xl/worksheets/sheet1.xml es demasiado grande"}),
    [](const auto& parInfo) { return std::string(parInfo.param.nom); });

// Each file is a few hundred bytes (the large parts some KB compressed): refused at once with a
// message that says why, instead of a walk over billions of rows or gigabytes of texts.
TEST_P(FullesHostils, RefusedQuicklyWithTheReason)
{
    QTemporaryDir dir;
    const QString ruta = escriuXlsx(dir, GetParam().files, GetParam().cadenes);
    // Makes sure the large parts did compress to little, so the refusal is not owed to a big file
    // on disk.
    EXPECT_LT(QFileInfo(ruta).size(), 40000);
    QElapsedTimer temps;
    // The clock starts once the workbook is written, so building and compressing it does not count
    // towards the limit.
    temps.start();
    try {
        LlegeixPrimeraFulla(ruta);
        ADD_FAILURE() << "the sheet was read";
    } catch (const EM72Error& e) {
        EXPECT_TRUE(e.Missatge().startsWith(QStringLiteral("No se puede leer la hoja de cálculo ") + ruta))
            << e.Missatge().toStdString();
        EXPECT_TRUE(e.Missatge().contains(QString::fromUtf8(GetParam().missatge))) << e.Missatge().toStdString();
    }
    EXPECT_LT(temps.elapsed(), 5000);
}

TEST(FullesAlLimit, TheLastRowAndColumnOfTheFormatAndTheLastSharedTextAreRead)
{
    QTemporaryDir dir;
    // 1 + 1048574 + 1 makes exactly 1048576 texts. The empty ones must keep their places, or index
    // 1048575 would not reach the last.
    const std::string cadenes = "<si><t>x</t></si>" + repeteix("<si/>", 1048574) + "<si><t>últim</t></si>";
    const tM72FullaLlegida fulla = LlegeixPrimeraFulla(
        escriuXlsx(dir, "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
                        "<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>",
                   cadenes));
    EXPECT_EQ(fulla.Files(), 1048576);
    EXPECT_EQ(fulla.Columnes(), 16384);
    EXPECT_EQ(fulla.Cella(0, 0), QStringLiteral("x"));
    // Cella counts from zero, so XFD1048576 is row 1048575 and column 16383.
    EXPECT_EQ(fulla.Cella(1048575, 16383), QStringLiteral("7"));

    // This overwrites the workbook already read above. Its cell has no reference and so lands in
    // the first row and column.
    const tM72FullaLlegida ultima =
        LlegeixPrimeraFulla(escriuXlsx(dir, "<row><c t=\"s\"><v>1048575</v></c></row>", cadenes));
    EXPECT_EQ(ultima.Cella(0, 0), QStringLiteral("últim"));
}

}  // namespace
