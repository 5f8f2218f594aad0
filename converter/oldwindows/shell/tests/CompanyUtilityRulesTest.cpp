// Rules of the company utilities, the user list and the window macros without a window: a
// duplicate's description, per-year folders and the walk of the transformation, the macro names
// and buttons, the user list's marks and arrows, and when a change of user asks the password.

#include "OldDataFixture.h"

#include "CompanyDeletion.h"
#include "M61MACF.Regles.h"
#include "M61TREM.Regles.h"
#include "M61USLIS.Regles.h"
#include "M61VGLOB.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Checks rules that work on plain values (descriptions, paths, macro names, marks, passwords) and
// two jobs that go through a company's files: the deletion and the transformation. SetUp sets the
// root folder, the module and the settings table's name in the shared M61GLOB. The deletion works
// on tables copied into the data folder, and the transformation receives its work as callbacks, so
// the test chooses which companies fail.
class CompanyUtilityRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        M61GLOB->PosaCarpetaArrel(OldDataFixture::Carpeta());
        M61GLOB->PosaModul(QStringLiteral("TX"));
        // Slot 17 holds the settings table's base name. The deletion test empties the slots after
        // it and keeps this one.
        M61GLOB->Fitxers[17].Nom = QStringLiteral("TXINI");
    }
    OldDataFixture fFixture;
};

TEST_F(CompanyUtilityRules, ADuplicatesDescriptionIsReadUpToItsFileList)
{
    // \xC9 is the single Latin-1 byte for É; the escape ends there because R is not a hex digit.
    // The "FICHEROS" line closes the header, so the 1999 after it must not replace 2009.
    const QByteArray text = "EMPRESA TALLERES P\xC9REZ, S.A.\r\nFICHERO OTRO\r\nEJERCICIO 2009\r\nFICHEROS 3\r\nEJERCICIO 1999\r\n";
    const TM61DescripcioDuplicat descripcio = LlegeixDescripcioDuplicat(text, false);
    // "FICHERO OTRO" neither ends the reading nor changes the company while the second argument is
    // false.
    EXPECT_EQ(descripcio.Empresa, QStringLiteral("TALLERES PÉREZ, S.A."));
    EXPECT_EQ(descripcio.Exercici, QStringLiteral("2009"));
    // For QUELDA7 the "FICHERO" line names the company too.
    EXPECT_EQ(LlegeixDescripcioDuplicat(text, true).Empresa, QStringLiteral("OTRO"));
    // The texts are trimmed and the number filled to three digits: "  7 " becomes "007".
    EXPECT_EQ(LiniesRegistreEsborrat(QStringLiteral("  7 "), QStringLiteral(" TALLERES "), QStringLiteral(" C:\\D\\ ")),
              (QStringList {QStringLiteral("Empresa: 007 - TALLERES"), QStringLiteral("Carpeta: C:\\D\\")}));
}

TEST_F(CompanyUtilityRules, ACompanyStillInTheOldFormIsCheckedAndDeletedAsAnyOther)
{
    // A settings table with its Clipper memo (".DBT", no ".FPT").
    fFixture.Copia(QStringLiteral("CLPBOR.DBF"), QStringLiteral("TXINI09.DBF"));
    fFixture.Copia(QStringLiteral("CLPBOR.DBT"), QStringLiteral("TXINI09.DBT"));
    fFixture.Copia(QStringLiteral("CLPBOR.NT1"), QStringLiteral("TXINI09.NT1"));
    // M61GLOB is shared, so names in these slots are cleared to keep other tables out of the
    // deletion.
    for (int i = 18; i < kNombreFitxers; ++i)
        M61GLOB->Fitxers[i].Nom.clear();
    TM61EsborraEmpresa esborra;
    esborra.Carpeta = OldDataFixture::Carpeta();
    esborra.Empresa = QStringLiteral("09");
    {
        // Held by another workstation: nothing goes.
        TM61Taula altre;
        // Set before Obre, so that the table is opened as exclusive and the deletion finds it in
        // use.
        altre.Exclusive = true;
        altre.SetSubdir(OldDataFixture::Carpeta());
        altre.SetTableName(QStringLiteral("TXINI09.DBF"));
        altre.Obre();
        EXPECT_TRUE(EsborraFitxersEmpresaCarpeta(esborra).EnUs);
        // The memo's survival shows that a held table stops the whole deletion, not just the
        // removal of that table.
        EXPECT_TRUE(QFileInfo::exists(fFixture.Local(QStringLiteral("TXINI09.DBT"))));
    }
    // The block above has ended and destroyed altre, so the table is free and the same request can
    // now succeed.
    const TM61ResultatEsborra resultat = EsborraFitxersEmpresaCarpeta(esborra);
    EXPECT_TRUE(resultat.Fet()) << resultat.FitxersRestants.join(u',').toStdString();
    // The memo and the index file must go along with the table.
    for (const char* nom : {"TXINI09.DBF", "TXINI09.DBT", "TXINI09.NT1"})
        EXPECT_FALSE(QFileInfo::exists(fFixture.Local(QLatin1String(nom)))) << nom;
}

TEST_F(CompanyUtilityRules, PerYearFoldersAndTheExplanationsYearSuffix)
{
    EXPECT_EQ(AnyCarpetaExercici(QStringLiteral("C:\\DATOS\\2017\\")), 2017);
    // The last folder's name must be a year and nothing else: "X2017" gives 0, as does a folder
    // without a year.
    EXPECT_EQ(AnyCarpetaExercici(QStringLiteral("C:\\DATOS\\X2017\\")), 0);
    EXPECT_EQ(AnyCarpetaExercici(QStringLiteral("C:\\DATOS\\")), 0);
    // The year folder is replaced by its neighbour, not added below it.
    EXPECT_EQ(CarpetaAltreExercici(QStringLiteral("C:\\DATOS\\2017\\"), 2016), QStringLiteral("C:\\DATOS\\2016\\"));
    // Year 0 means no particular year: the version's "17" becomes 2017, and the given text follows
    // it inside the brackets.
    EXPECT_EQ(SufixExercicisTransformacio(QStringLiteral("TAXORA7"), 0, QStringLiteral("17.A100"), QStringLiteral("y posteriores")),
              QStringLiteral(" (2017 y posteriores)"));
    // A year that is given wins over the version and is written without brackets.
    EXPECT_EQ(SufixExercicisTransformacio(QStringLiteral("TAXORA7"), 2016, QStringLiteral("17.A100"), QString()), QStringLiteral(" 2016"));
    // For SALARO7 the suffix is empty, with the same year and version.
    EXPECT_EQ(SufixExercicisTransformacio(QStringLiteral("SALARO7"), 0, QStringLiteral("17.A100"), QString()), QString());
}

TEST_F(CompanyUtilityRules, TheTransformationWorksEachLineAsItsTwoDigitCompanyAndReportsTheFailures)
{
    // The reader's lines: number (3), name (30), 8 more characters, year (4).
    const auto linia = [](const char* parNumero, const char* parNom, const char* parAny) {
        // The name is filled to 38 characters, 30 for itself and 8 for the date column, so the
        // year starts at position 41.
        return QString::fromLatin1(parNumero).rightJustified(3) + QString::fromLatin1(parNom).leftJustified(38) + QLatin1String(parAny);
    };
    const QStringList linies {linia("5", "EMPRESA CINCO", "2017"), linia("12", "EMPRESA DOCE", "2016"), linia("123", "EMPRESA CIENTO", "2015")};
    QStringList treballades;
    TM61TransformaEmpreses treball;
    treball.Carpeta = OldDataFixture::Carpeta();
    treball.Linies = linies;
    treball.AmbAny = true;
    // Records each company it is asked for and fails for 12, which lets the test see both the
    // order and whether the walk goes on.
    treball.Transforma = [&](const QString& parEmpresa) {
        treballades << parEmpresa;
        return parEmpresa != QLatin1String("12");
    };
    // Company 123 passes the transformation and fails here, so a failure in either step has to be
    // reported.
    treball.ActualitzaEmpresa = [](const QString& parEmpresa) { return parEmpresa != QLatin1String("123"); };
    // The report takes the number, name and year from the line, with the year in brackets because
    // AmbAny is set.
    EXPECT_EQ(TransformaEmpresesLlista(treball),
              (QStringList {QStringLiteral("12 EMPRESA DOCE (2016)"), QStringLiteral("123 EMPRESA CIENTO (2015)")}));
    // "5" was passed on as "05", and 123 was still worked after 12 had failed.
    EXPECT_EQ(treballades, (QStringList {QStringLiteral("05"), QStringLiteral("12"), QStringLiteral("123")}));
    // In an earlier year's folder only the companies whose settings table is there are worked.
    treball.NomesExistents = true;
    // The callback keeps adding to this list, so the first run's entries must go before the
    // second.
    treballades.clear();
    // The data folder has no settings tables here, so all three are passed over, and a company
    // passed over is not a failure.
    EXPECT_TRUE(TransformaEmpresesLlista(treball).isEmpty());
    EXPECT_TRUE(treballades.isEmpty());
}

TEST_F(CompanyUtilityRules, MacroNamesAndTheListsButtons)
{
    // The file name is the module, "MV", the macro's name and ".MCR"; NomMacroDeFitxer takes the
    // same pieces off again and keeps inner spaces.
    EXPECT_EQ(NomFitxerMacroFinestra(QStringLiteral("C:\\VELTR\\"), QStringLiteral("TX"), QStringLiteral("ALTA")),
              QStringLiteral("C:\\VELTR\\TXMVALTA.MCR"));
    EXPECT_EQ(NomMacroDeFitxer(QStringLiteral("TXMVALTA CLIENTE.MCR")), QStringLiteral("ALTA CLIENTE"));
    // The name becomes part of a file name, so wildcards, separators and ".." are refused, while a
    // single dot is allowed.
    const QList<QPair<QString, TM61NomMacro>> noms {
        {QStringLiteral("ALTA"), TM61NomMacro::Valid},       {QStringLiteral("  "), TM61NomMacro::Invalid},
        {QStringLiteral("A:B"), TM61NomMacro::Invalid},       {QStringLiteral("A*"), TM61NomMacro::Invalid},
        {QStringLiteral("A?"), TM61NomMacro::Invalid},        {QStringLiteral("A|B"), TM61NomMacro::Invalid},
        {QStringLiteral("<A>"), TM61NomMacro::Invalid},       {QStringLiteral("A\\B"), TM61NomMacro::Invalid},
        {QStringLiteral("../A"), TM61NomMacro::Invalid},      {QStringLiteral("A/B"), TM61NomMacro::Invalid},
        {QStringLiteral("A..B"), TM61NomMacro::Invalid},      {QStringLiteral("A.B"), TM61NomMacro::Valid}};
    for (const auto& [nom, esperat] : noms)
        EXPECT_EQ(ValidaNomMacro(nom, false), esperat) << nom.toStdString();
    // The second argument says that the name is taken; a name that is otherwise good then gives
    // Existent.
    EXPECT_EQ(ValidaNomMacro(QStringLiteral("ALTA"), true), TM61NomMacro::Existent);
    // With the first argument true, Fi is the one button of the four left on.
    const TM61BotonsMacros gravant = BotonsMacros(true, 3, 2);
    EXPECT_TRUE(gravant.Fi && !gravant.Ok && !gravant.Nova && !gravant.Esborra);
    const TM61BotonsMacros lectura = BotonsMacros(false, 1, 2);
    EXPECT_TRUE(!lectura.Fi && lectura.Ok && !lectura.Nova && !lectura.Esborra);
    // With 0 as the last argument there is nothing to delete, so Esborra is off while Nova stays
    // on.
    const TM61BotonsMacros buida = BotonsMacros(false, 3, 0);
    EXPECT_TRUE(buida.Nova && !buida.Esborra);
}

TEST_F(CompanyUtilityRules, TheUserListsMarksArrowsAndPasswordQuestion)
{
    // A capital mark becomes small and an empty one a dash. Marks already in that form stay as
    // they are, so applying the rule twice changes nothing.
    EXPECT_EQ(MarcaAbansTest(QStringLiteral("A"), true), QStringLiteral("a"));
    EXPECT_EQ(MarcaAbansTest(QStringLiteral("a"), true), QStringLiteral("a"));
    EXPECT_EQ(MarcaAbansTest(QString(), true), QStringLiteral("-"));
    EXPECT_EQ(MarcaAbansTest(QStringLiteral("-"), true), QStringLiteral("-"));
    EXPECT_EQ(MarcaAbansTest(QStringLiteral("A"), false), QString());
    // Index 0 is the title. Rows 1, 3 and 4 are marked, which leaves 2 and 5 as the rows the
    // arrows may stop on.
    const QStringList marques {QString(), QStringLiteral("A"), QString(), QStringLiteral("a"), QStringLiteral("-"), QString()};
    // Going down from 2 passes over 3 and 4. When no free row is left in a direction, the current
    // row is returned.
    EXPECT_EQ(FilaSeguentSenseMarca(marques, 2, false), 5);
    EXPECT_EQ(FilaSeguentSenseMarca(marques, 5, true), 2);
    EXPECT_EQ(FilaSeguentSenseMarca(marques, 2, true), 2);  // row 1 is marked, the title row is not a row
    EXPECT_EQ(FilaSeguentSenseMarca(marques, 5, false), 5);
    // The question is skipped when the first and third arguments are true and the second is blank
    // or equals the fourth, trailing spaces aside. A different text, or false in either place,
    // asks.
    EXPECT_TRUE(DemanaClauCanviUsuari(false, QString(), true, QStringLiteral("CLAU")));
    EXPECT_FALSE(DemanaClauCanviUsuari(true, QStringLiteral("  "), true, QStringLiteral("CLAU")));
    EXPECT_FALSE(DemanaClauCanviUsuari(true, QStringLiteral("CLAU "), true, QStringLiteral("CLAU")));
    EXPECT_TRUE(DemanaClauCanviUsuari(true, QStringLiteral("OTRA"), true, QStringLiteral("CLAU")));
    EXPECT_TRUE(DemanaClauCanviUsuari(true, QStringLiteral("CLAU"), false, QString()));
}

}  // namespace
