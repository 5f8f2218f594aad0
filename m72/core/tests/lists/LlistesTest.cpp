/*
 * Checks the lists that the program reads from sheets and an archive in its installation folder,
 * and a few small routines on codes and contexts. Most tests write a small sheet with the report
 * engine's writers into a temporary installation root, then read it back by bare file name, so the
 * writer and the reader are exercised together. Others point the root at the data the build
 * produced. The root outlives a single call, so a test that moves it has to put it back.
 */
#include "M72.Defs.Funcions.Llistes.h"
#include "ReportRender.h"
#include "TempInstallRoot.h"
#include "WinPaths.h"

#include <QFile>
#include <QHash>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Separates the fields of a list entry: the character U+0001.
const QString S(QChar(1));

// Builds the expected entry: J({"28", "MADRID"}) is "28", U+0001, "MADRID". Empty fields keep
// their separator, so J({"A3", "B3", ""}) ends in one, which is how padded rows are compared.
QString J(std::initializer_list<const char*> parCamps)
{
    QStringList camps;
    for (const char* camp : parCamps)
        camps << QString::fromUtf8(camp);
    return camps.join(S);
}

// A cell: text, or a number when it starts with "#".
void escriuCella(tLLLlibreCalcul& parLlibre, int parFila, int parColumna, const char* parValor)
{
    // "#4.5" becomes the number 4.5. An empty value writes no cell at all, so the reader has to
    // fill that gap itself.
    const QString valor = QString::fromUtf8(parValor);
    if (valor.startsWith(QLatin1Char('#')))
        parLlibre.EscriuNumero(parFila, parColumna, valor.mid(1).toDouble());
    else if (!valor.isEmpty())
        parLlibre.EscriuTexte(parFila, parColumna, valor);
}

// Writes a first sheet with the report engine's writers (the format by the name's extension).
void escriuFulla(const QString& parRuta, const std::vector<std::vector<const char*>>& parFiles)
{
    const bool xlsx = parRuta.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
    auto llibre = xlsx ? CreaLlibreXLSX(QStringLiteral("Hoja1")) : CreaLlibreXLS97(QStringLiteral("Hoja1"));
    for (int fila = 0; fila < int(parFiles.size()); ++fila)
        for (int columna = 0; columna < int(parFiles[fila].size()); ++columna)
            escriuCella(*llibre, fila, columna, parFiles[fila][columna]);
    QFile fitxer(parRuta);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    llibre->Desa(fitxer);
}

// The parameter is the name of the sheet file, whose extension picks the format; each test gets a
// fresh installation root.
class LlistesFulles : public ::testing::TestWithParam<const char*> {
protected:
    TempInstallRoot arrel;
};

// Test names take no dot, so the 7 characters of "llista." are cut, leaving "xls" and "xlsx".
INSTANTIATE_TEST_SUITE_P(Formats, LlistesFulles, ::testing::Values("llista.xls", "llista.xlsx"),
                         [](const auto& parInfo) { return std::string(parInfo.param).substr(7); });

TEST_P(LlistesFulles, RowsWithBlankCodesAreSkippedAndTheFirstEqualCodeWins)
{
    const QString nom = QString::fromLatin1(GetParam());
    escriuFulla(arrel.file(nom), {{"  ", "només B"},
                                  {"28", "MADRID", "x", "", "extra"},
                                  {"28", "SEGONA"},
                                  {" 08", "BARCELONA"},
                                  {"", "res"},
                                  {"#46", "VALÈNCIA"},
                                  {"#4.5", "MIG"}});

    // The rows coded "  " and "" drop out, but both "28" rows stay: repeated codes matter only
    // when a single row is looked up. The leading blank of " 08" is kept, and numeric cells come
    // back in their shortest form, 46 as "46" and 4.5 as "4.5".
    EXPECT_EQ(LlegeixLlistaXLS(nom), QStringList({J({"28", "MADRID"}), J({"28", "SEGONA"}), J({" 08", "BARCELONA"}),
                                                  J({"46", "VALÈNCIA"}), J({"4.5", "MIG"})}));
    // The whole row up to the sheet's last used column, empty cells included.
    EXPECT_EQ(LlegeixFilaLlistaXLS(nom, "28"), QStringList({J({"28", "MADRID", "x", "", "extra"})}));
    // Leading blanks of the sheet's code are ignored in the lookup, though the entry returned
    // keeps them. The row has two cells and is padded to five, the width of the "MADRID" row.
    EXPECT_EQ(LlegeixFilaLlistaXLS(nom, "08"), QStringList({J({" 08", "BARCELONA", "", "", ""})}));
    EXPECT_EQ(LlegeixFilaLlistaXLS(nom, "46"), QStringList({J({"46", "VALÈNCIA", "", "", ""})}));
    // The code is compared as given: trailing blanks match nothing, nor does a blank code.
    EXPECT_TRUE(LlegeixFilaLlistaXLS(nom, "28 ").isEmpty());
    EXPECT_TRUE(LlegeixFilaLlistaXLS(nom, "").isEmpty());
    EXPECT_TRUE(LlegeixFilaLlistaXLS(nom, "99").isEmpty());
}

TEST(Llistes, MissingDamagedOrOutsideFilesGiveEmptyListsSilently)
{
    TempInstallRoot arrel;
    // Nothing has been written to the root yet, so these lists have no file behind them.
    EXPECT_TRUE(DonaLlistaProvincies().isEmpty());
    EXPECT_TRUE(DonaLlistaMunicipis().isEmpty());
    EXPECT_TRUE(DonaTextADH("08600").isEmpty());

    QFile danyat(arrel.file(QString::fromLatin1(cFitxerProvincies)));
    ASSERT_TRUE(danyat.open(QIODevice::WriteOnly));
    // Plain text under a sheet's name: the file exists and opens, but its content is no workbook.
    danyat.write("01\tARABA\n02\tALBACETE\n");
    danyat.close();
    EXPECT_TRUE(DonaLlistaProvincies().isEmpty());
    QFile xlsxDanyat(arrel.file(QString::fromLatin1(cFitxerMunicipis)));
    ASSERT_TRUE(xlsxDanyat.open(QIODevice::WriteOnly));
    // The zip signature alone must not be enough for the reader to accept the file.
    xlsxDanyat.write("PK\x03\x04 not really a workbook");
    xlsxDanyat.close();
    EXPECT_TRUE(DonaLlistaMunicipis().isEmpty());

    // A name from outside never reads a file beyond the installation folder.
    QTemporaryDir fora;
    escriuFulla(fora.filePath("fora.xls"), {{"1", "FORA"}});
    winpaths::setInstallRoot(arrel.file("sub"));
    EXPECT_TRUE(RutaFitxerInstallacio("../" + QDir(fora.path()).dirName() + "/fora.xls").isEmpty());
    // This relative path climbs out of the root and does reach the sheet written above, so the
    // empty list comes from refusing the name and not from a missing file.
    EXPECT_TRUE(LlegeixLlistaXLS(QDir(arrel.file("sub")).relativeFilePath(fora.filePath("fora.xls"))).isEmpty());
    winpaths::setInstallRoot(arrel.path());
}

TEST(Llistes, HeadingsByKindAndMunicipalitiesWithoutTitleRows)
{
    TempInstallRoot arrel;
    // The third column holds the kind. It is matched without its blanks, " 2 " as "2", and as text
    // or number alike, so "#1" counts as "1". The row without a code is left out.
    escriuFulla(arrel.file(QString::fromLatin1(cFitxerIAE)),
                {{"671", "Restaurantes", "1"}, {"751", "Abogados", " 2 "}, {"", "Sin epígrafe", "1"}, {"672", "Cafeterías", "#1"}});
    const QStringList tipus1 = {J({"671", "Restaurantes"}), J({"672", "Cafeterías"})};
    EXPECT_EQ(DonaEpigrafsIAE("1"), tipus1);
    // An empty or unknown kind falls back to kind 1, whereas "6" is a known kind and gives an
    // empty list when no row has it.
    EXPECT_EQ(DonaEpigrafsIAE(""), tipus1);
    EXPECT_EQ(DonaEpigrafsIAE("x"), tipus1);
    EXPECT_EQ(DonaEpigrafsIAE("2"), QStringList({J({"751", "Abogados"})}));
    EXPECT_TRUE(DonaEpigrafsIAE("6").isEmpty());

    // The code joins the second and third columns: "08" and "019" give "08019". The rows left out
    // start with text, such as "CODAUTO" or "Total", wherever they stand in the sheet; " 13" still
    // counts as a data row despite its blank.
    escriuFulla(arrel.file(QString::fromLatin1(cFitxerMunicipis)),
                {{"Relación de municipios", "", "", "", ""},
                 {"CODAUTO", "CPRO", "CMUN", "DC", "NOMBRE"},
                 {"09", "08", "019", "3", "Barcelona"},
                 {"Total", "99", "999", "9", "Fila de totales"},
                 {" 13", "28", "079", "6", "Madrid"}});
    EXPECT_EQ(DonaLlistaMunicipis(), QStringList({J({"08019", "Barcelona"}), J({"28079", "Madrid"})}));

    // This list keeps all three columns. The row with a blank code drops out, and the short row
    // gets an empty third field.
    escriuFulla(arrel.file(QString::fromLatin1(cFitxerLMEAT)), {{"A1", "B1", "C1"}, {" ", "B2", "C2"}, {"A3", "B3"}});
    EXPECT_EQ(DonaLlistaLMEAT(), QStringList({J({"A1", "B1", "C1"}), J({"A3", "B3", ""})}));

    escriuFulla(arrel.file(QString::fromLatin1(cFitxerADH)), {{"08600", "BARCELONA"}, {"28600", "MADRID"}});
    EXPECT_EQ(DonaTextADH("28600"), QStringLiteral("MADRID"));
    // The code asked for is not trimmed, so a leading blank is enough to match nothing.
    EXPECT_TRUE(DonaTextADH(" 28600").isEmpty());
    EXPECT_TRUE(DonaTextADH("  ").isEmpty());
}

TEST(Llistes, SheetsWrittenByTheBuild)
{
    winpaths::setInstallRoot(QStringLiteral(TAXORA_DATA_DIR));
    const QStringList provincies = DonaLlistaProvincies();
    ASSERT_EQ(provincies.size(), 52);
    // Codes run from "01" to "52" without gaps and in order, so the entry at index i belongs to
    // province i + 1; index 0 gives "01". The sheet's names must equal those of NomProvincia.
    for (int i = 0; i < provincies.size(); ++i)
        EXPECT_EQ(provincies[i], QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')) + S + NomProvincia(i + 1));

    const QStringList municipis = DonaLlistaMunicipis();
    EXPECT_EQ(municipis.size(), 8131);
    EXPECT_EQ(municipis.first(), J({"01001", "Alegría-Dulantzi"}));
    // The separator is written in octal because an octal escape ends after three digits; in
    // hexadecimal, the "Ba" of "Barcelona" would be read as part of the escape.
    for (const char* municipi : {"08019\001Barcelona", "28079\001Madrid", "46250\001València", "52001\001Melilla"})
        EXPECT_TRUE(municipis.contains(QString::fromUtf8(municipi))) << municipi;

    // Lists that no public source gave ship empty.
    EXPECT_TRUE(DonaLlistaCNAE().isEmpty());
    EXPECT_TRUE(DonaEpigrafsIAE("1").isEmpty());
    EXPECT_TRUE(DonaLlistaADH().isEmpty());
    EXPECT_TRUE(DonaLlistaCODRM().isEmpty());
    EXPECT_TRUE(DonaLlistaLMEAT().isEmpty());
    // The root would otherwise keep pointing at the build's data for the tests that run next in
    // this process.
    winpaths::resetInstallRoot();
}

// A list checks codes only with entries in it: absent, empty (as the build ships the lists no
// source gives) and title-only sheets cannot.
TEST(Llistes, AListIsAvailableOnlyWithEntries)
{
    TempInstallRoot arrel;
    const QString iae = QString::fromLatin1(cFitxerIAE);
    EXPECT_FALSE(LlistaInstallacioDisponible(iae)) << "absent";
    // The same file is rewritten step by step and the answer has to follow it: a result remembered
    // from the empty sheet would fail the check on the last one.
    escriuFulla(arrel.file(iae), {});
    EXPECT_FALSE(LlistaInstallacioDisponible(iae)) << "empty";
    escriuFulla(arrel.file(iae), {{" ", "Sin epígrafe", "1"}});
    EXPECT_FALSE(LlistaInstallacioDisponible(iae)) << "no code";
    escriuFulla(arrel.file(iae), {{"751", "Abogados", "2"}});
    EXPECT_TRUE(LlistaInstallacioDisponible(iae));
    // A name that leaves the installation folder counts as unavailable, like an absent file.
    EXPECT_FALSE(LlistaInstallacioDisponible(QStringLiteral("../fora.xls")));

    winpaths::setInstallRoot(QStringLiteral(TAXORA_DATA_DIR));
    for (const char* llista : {cFitxerProvincies, cFitxerMunicipis})
        EXPECT_TRUE(LlistaInstallacioDisponible(QString::fromLatin1(llista))) << llista;
    for (const char* llista : {cFitxerIAE, cFitxerCNAE, cFitxerADH, cFitxerCODRM, cFitxerLMEAT})
        EXPECT_FALSE(LlistaInstallacioDisponible(QString::fromLatin1(llista))) << llista;
    winpaths::setInstallRoot(arrel.path());
}

// Accepted are up to six digits in a row, or digits with one point that has digits on both sides:
// "659.4" passes, "659." and ".4" do not.
TEST(Llistes, TheFormOfAnIaeHeading)
{
    for (const char* bo : {"751", "659.4", "1", "6599", "659912", "1.1"})
        EXPECT_TRUE(EsFormaEpigrafIAE(QLatin1String(bo))) << bo;
    // The cases ending in a newline matter because a pattern closed with "$" also matches just
    // before a final newline.
    for (const char* dolent : {"", " 751", "751 ", "659.", ".4", "65.9.4", "6599123", "659A", "A", "6-59", "751\n", "65.4\n"})
        EXPECT_FALSE(EsFormaEpigrafIAE(QLatin1String(dolent))) << dolent;
}

TEST(Llistes, MasterReportsOfTheArchive)
{
    TempInstallRoot arrel;
    EXPECT_TRUE(DonaLlistaMestresTRCR().isEmpty());
    int error = 0;
    zip_t* arxiu = zip_open(QFile::encodeName(arrel.file(QString::fromLatin1(cFitxerMestresTRCR))).constData(),
                            ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(arxiu, nullptr);
    // The entry is what stands between "PYTRCR" and the extension, whose case does not matter:
    // "PYTRCRA2.DOCIFR" gives "A2". The names with FIN, 191 and LIQ stay out of the list, as do
    // files with another prefix.
    for (const char* nom : {"PYTRCR001.docifr", "pytrcrFIN.docifr", "PYTRCR191.docifr", "altres.txt", "PYTRCRA2.DOCIFR",
                            "PYTRCRLIQ.docifr", "PYLRM001.docifr"}) {
        // The last argument, 0, tells libzip not to free the buffer, which is a literal. A
        // successful zip_file_add takes over the source, so it is not freed here.
        zip_source_t* font = zip_source_buffer(arxiu, "x", 1, 0);
        ASSERT_GE(zip_file_add(arxiu, nom, font, 0), 0);
    }
    // libzip writes the archive on closing, so the list can be read only after this.
    ASSERT_EQ(zip_close(arxiu), 0);
    EXPECT_EQ(DonaLlistaMestresTRCR(), QStringList({"001", "A2"}));
}

// The argument picks the column used as code. Entries stay at their table position whatever the
// column, so a country without a code there leaves an empty string and the size remains 256. By
// prefix, 228 of them are empty and 28 carry a code.
TEST(Llistes, CountryTableByCodeColumn)
{
    const QStringList perPrefix = DonaLlistaPaisos(3);
    ASSERT_EQ(perPrefix.size(), 256);
    EXPECT_EQ(perPrefix.count(QString()), 228);
    EXPECT_EQ(perPrefix[98], QStringLiteral("EL") + S + QStringLiteral("GRECIA              "));

    const QStringList perCodi = DonaLlistaPaisos(0);
    ASSERT_EQ(perCodi.size(), 256);
    // In column 0 a blank code does not empty the entry: the first 12 keep three blanks and their
    // name.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(perCodi[i].startsWith(QStringLiteral("   ") + S)) << i;
    EXPECT_FALSE(perCodi[12].startsWith(QStringLiteral("   ")));
    EXPECT_EQ(perCodi[0], QStringLiteral("   ") + S + QStringLiteral("BANCO CENTR. EUROPEO"));
    EXPECT_EQ(perCodi[68], QStringLiteral("E  ") + S + QStringLiteral("ESPAÑA              "));

    const QStringList perNumero = DonaLlistaPaisos(4);
    EXPECT_EQ(perNumero.count(QString()), 12);
    EXPECT_EQ(perNumero[0], QString());
    EXPECT_EQ(perNumero[255], QStringLiteral("716") + S + QStringLiteral("ZIMBABWE            "));

    EXPECT_EQ(DonaLlistaPaisos(2)[0], QStringLiteral("XB") + S + QStringLiteral("BANCO CENTR. EUROPEO"));
    // Column 1 is the name itself, so it appears as both code and text.
    EXPECT_EQ(DonaLlistaPaisos(1)[12], QStringLiteral("AUSTRIA             ") + S + QStringLiteral("AUSTRIA             "));
    // A column outside the table gives 256 empty strings, not an empty list.
    EXPECT_EQ(DonaLlistaPaisos(7).count(QString()), 256);
}

// The initial data of a per-thread context.
struct ContextProva {
    QHash<QString, QVariant> Valors;
    // A field that was not set gives an invalid QVariant, which reads as an empty text or as 0;
    // the checks below on a fresh context rely on it.
    QVariant ValorINI(const QString& parCamp) const { return Valors.value(parCamp); }
};

TEST(Llistes, SmallRoutinesOfTheGroup)
{
    // The sign is the first character after the leading blanks. A trailing one, as in "12-", does
    // not count, and no sign gives a blank.
    const std::pair<const char*, const char*> signes[] = {{" -12", "-"}, {"+3", "+"}, {"12-", " "}, {"", " "}, {"  +", "+"}};
    for (const auto& [text, signe] : signes)
        EXPECT_EQ(DonaSigneTexte(text), QString::fromLatin1(signe)) << text;
    // Every character but the digits is dropped before converting, so "R-12/3" is 123 and its
    // hyphen is no minus. Without digits the result is 0.
    const std::pair<const char*, int> digits[] = {{"R-12/3", 123}, {"abc", 0}, {"", 0}, {" 0 7 ", 7}};
    for (const auto& [text, valor] : digits)
        EXPECT_EQ(TexteNomesDigitsAEnter(text), valor) << text;

    const QStringList tipus = DonaTipusActivitatIAE();
    ASSERT_EQ(tipus.size(), 6);
    EXPECT_EQ(tipus[0], J({"1", "Actividades Empresariales sujetas al I.A.E.", "Activitats Empresarials subjectes a l'I.A.E."}));
    EXPECT_EQ(tipus[5], J({"6", "Otras Actividades no sujetas al I.A.E", "Altres Activitats no subjectes a l'I.A.E."}));

    ContextProva context;
    // The language asked for counts only when I_IDIOMAS is "S"; unset or "N", the answer is "1".
    EXPECT_EQ(DonaNumIdiomaInforme(2, context), QStringLiteral("1"));
    context.Valors["I_IDIOMAS"] = QStringLiteral("N");
    EXPECT_EQ(DonaNumIdiomaInforme(2, context), QStringLiteral("1"));
    context.Valors["I_IDIOMAS"] = QStringLiteral("S");
    EXPECT_EQ(DonaNumIdiomaInforme(2, context), QStringLiteral("2"));

    // An initial number of 0 stands for the default, 1000. Client numbers start just above the
    // initial one, so 1000 is refused and 1001 accepted; 0 is accepted apart from that range.
    context.Valors["I_NCLI_INI"] = 0;
    EXPECT_EQ(DonaNumClientInicial(context), 1000);
    EXPECT_TRUE(EsNumeroClient(0, context));
    EXPECT_FALSE(EsNumeroClient(1, context));
    EXPECT_FALSE(EsNumeroClient(1000, context));
    EXPECT_TRUE(EsNumeroClient(1001, context));
    // The setting may also be a text: "500" moves the first client number to 501.
    context.Valors["I_NCLI_INI"] = QStringLiteral("500");
    EXPECT_FALSE(EsNumeroClient(500, context));
    EXPECT_TRUE(EsNumeroClient(501, context));
}

}  // namespace
