// The developer exports: the table list written as the current table-definition builders' source
// (its columns, the primary key, the type and access mappings, slots skipped and the end of the
// list; the text compiles against the current definitions), and the rows of "ZPFEF" as numbered
// lines with the characters the old check named.

#include "OldDataFixture.h"

#include "DataServer.h"
#include "FieldDictionary.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "TableExports.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Old field classes: 0 internal, 1 key, 2 data. Entry types: 0 text, 1 numeric, 10 money, 14 date.
void CampsEmpreses(TCampoDefs& parCamps)
{
    // The arguments are name, length, decimals, entry type and field class. The five fields cover
    // the three classes and five entry types, with one length above 99 and one money field whose
    // 98 decimals are no real count.
    parCamps.Afegeix(QStringLiteral("E_CODIGO"), 3, 0, 1, 1);
    parCamps.Afegeix(QStringLiteral("E_NOMBRE"), 254, 0, 0, 2);
    parCamps.Afegeix(QStringLiteral("E_CAPITAL"), 14, 98, 10, 2);
    parCamps.Afegeix(QStringLiteral("E_ALTA"), 8, 0, 14, 0);
    parCamps.Afegeix(QStringLiteral("E_NOTAS"), 10, 0, 16, 2);
}

TEST(TableExports, EachFieldIsOneAddCallWithItsColumns)
{
    TCampoDefs camps;
    CampsEmpreses(camps);
    // The field class gives the access: key 1 is d_Lectura, data 2 is d_Total and internal 0 is
    // d_No. The name with its quotes and comma fills 14 places and the type with its comma 12, so
    // the blanks are part of the expected text. The length follows two blanks and is right-aligned
    // in two places.
    EXPECT_EQ(LiniaCampExportacio(camps.DonaCampIndex(0)), QStringLiteral("    Add(\"E_CODIGO\",   tNumeric,   tcNormal,   3,0,d_Lectura);"));
    // A length above 99 takes five places; money with 98 decimals is written with 0.
    EXPECT_EQ(LiniaCampExportacio(camps.DonaCampIndex(1)), QStringLiteral("    Add(\"E_NOMBRE\",   tCaracter,  tcNormal,    254,0,d_Total);"));
    EXPECT_EQ(LiniaCampExportacio(camps.DonaCampIndex(2)), QStringLiteral("    Add(\"E_CAPITAL\",  tMoneda,    tcNormal,  14,0,d_Total);"));
    EXPECT_EQ(LiniaCampExportacio(camps.DonaCampIndex(3)), QStringLiteral("    Add(\"E_ALTA\",     tData,      tcNormal,   8,0,d_No);"));
    struct Cas {
        int tipus;
        const char* escrit;
    };
    // Types 9 and 12 show that money reaches to both sides of type 10. Type 17, just after the
    // memo type, is written as numeric.
    for (const Cas cas : {Cas{0, "tCaracter"}, Cas{5, "tNumeric"}, Cas{9, "tMoneda"}, Cas{12, "tMoneda"}, Cas{13, "tSubcompte"},
                          Cas{14, "tData"}, Cas{15, "tHora"}, Cas{16, "tMemorandum"}, Cas{17, "tNumeric"}})
        EXPECT_EQ(TipusDadaExportacio(cas.tipus), QLatin1String(cas.escrit)) << cas.tipus;
    // Class 3 is none of the three listed classes and gets full access.
    EXPECT_EQ(AccesExportacio(3), QStringLiteral("d_Total"));
}

// The table list as the old global module holds it: the first tables before slot 17 are not
// written, a slot without fields is skipped and the list ends at the first empty name.
std::array<M61DefFitx, kNombreFitxers> LlistaTaules()
{
    // Slot 18 has a name but no fields, slot 20 keeps its empty name, and slot 21 is complete but
    // lies behind that end. The array holds unique pointers, so it can be moved to the caller but
    // not copied.
    std::array<M61DefFitx, kNombreFitxers> fitxers;
    fitxers[0].Nom = QStringLiteral("M61US");
    fitxers[0].Camps = std::make_unique<TCampoDefs>();
    fitxers[0].Camps->Afegeix(QStringLiteral("U_CODIGO"), 1, 0, 0, 1);
    fitxers[17].Nom = QStringLiteral("TXEMP");
    fitxers[17].Camps = std::make_unique<TCampoDefs>();
    CampsEmpreses(*fitxers[17].Camps);
    fitxers[18].Nom = QStringLiteral("TXSIN");
    fitxers[19].Nom = QStringLiteral("TXCLI");
    fitxers[19].Camps = std::make_unique<TCampoDefs>();
    fitxers[19].Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 1, 1);
    fitxers[21].Nom = QStringLiteral("TXFIN");
    fitxers[21].Camps = std::make_unique<TCampoDefs>();
    fitxers[21].Camps->Afegeix(QStringLiteral("F_CODIGO"), 6, 0, 1, 1);
    return fitxers;
}

TEST(TableExports, TheStructureTextNumbersItsBlocksFromSlot17ToTheFirstEmptyName)
{
    const std::array<M61DefFitx, kNombreFitxers> fitxers = LlistaTaules();
    // The date is passed in, which keeps the second line of the text the same on any day.
    const QString text = TextStrucExportacio(fitxers.data(), kNombreFitxers, QDate(2026, 12, 31));
    const QStringList linies = text.split(QStringLiteral("\r\n"));
    // No line feed may follow anything but a carriage return, because the lines are split on the
    // pair.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
    ASSERT_GE(linies.size(), 4);
    // The heading has 43 characters and 37 dashes fill it to 80. The closing line is three
    // characters longer with "FI " and takes 34.
    EXPECT_EQ(linies[0], QStringLiteral("// GENERAT AMB M61MAIN, ExportaStrucClick()") + QString(37, u'-'));
    EXPECT_EQ(linies[0].size(), 80);
    EXPECT_EQ(linies[1], QStringLiteral("// Generat 31/12/26"));
    EXPECT_EQ(linies[2], QString());
    EXPECT_TRUE(linies.contains(QStringLiteral("  Taula.Nom = \"TXEMP\";")));
    EXPECT_TRUE(linies.contains(QStringLiteral("  tM72DefTaula& Taula = parTaules[0];")));
    // The added primary key takes its prefix from the table's fields: E_ID beside E_CODIGO, C_ID
    // beside C_CODIGO.
    EXPECT_TRUE(linies.contains(QStringLiteral("    Add(\"E_ID\", tNumeric,  tcPrimaryKeyGenerator,  16,0,d_No);")));
    EXPECT_TRUE(linies.contains(QStringLiteral("  Taula.Nom = \"TXCLI\";")));
    // The index counts the blocks written, not the slots: TXCLI is in slot 19 but gets 1, since
    // the skipped TXSIN uses no number.
    EXPECT_TRUE(linies.contains(QStringLiteral("  tM72DefTaula& Taula = parTaules[1];")));
    EXPECT_TRUE(linies.contains(QStringLiteral("    Add(\"C_ID\", tNumeric,  tcPrimaryKeyGenerator,  16,0,d_No);")));
    EXPECT_FALSE(text.contains(QStringLiteral("TXSIN")));
    EXPECT_FALSE(text.contains(QStringLiteral("TXFIN")));
    EXPECT_FALSE(text.contains(QStringLiteral("M61US")));
    // The closing line is third from the end because an empty line and the rest after the last
    // line break follow it.
    EXPECT_EQ(linies[linies.size() - 3], QStringLiteral("// FI GENERAT AMB M61MAIN, ExportaStrucClick()") + QString(34, u'-'));
    EXPECT_EQ(linies[linies.size() - 2], QString());
}

// The written source is accepted by the compiler as the body of a table-definition builder.
TEST(TableExports, TheWrittenBlocksCompileAsATableDefinitionBuilder)
{
    const std::array<M61DefFitx, kNombreFitxers> fitxers = LlistaTaules();
    QTemporaryDir carpeta;
    const QString font = QDir(carpeta.path()).filePath(QStringLiteral("struc.cpp"));
    QFile fitxer(font);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    // The exported text is only statements, so the includes and a function are put around it. The
    // parameter must be called parTaules, the name the text uses. Two blocks each declare Taula,
    // so the source compiles only if every block has its own scope.
    fitxer.write("#include \"M72.BD.Estruc.h\"\n#include <memory>\nvoid DefineixTaulesExportades(tM72DefTaules& parTaules)\n{\n");
    fitxer.write(TextStrucExportacio(fitxers.data(), kNombreFitxers, QDate(2026, 12, 31)).toUtf8());
    fitxer.write("}\n");
    fitxer.close();
    const QDir arrel(QStringLiteral(OLDFRAMEWORK_FIXTURES "/../../../.."));
    QProcess compilador;
    // Only the syntax is checked and no object file is written. The include folders lead to the
    // current definitions, so a change there that the exporter does not follow makes this test
    // fail.
    compilador.start(QStringLiteral("c++"),
                     {QStringLiteral("-std=c++20"), QStringLiteral("-fsyntax-only"), QStringLiteral("-fPIC"),
                      QStringLiteral("-I") + arrel.filePath(QStringLiteral("m72/database")),
                      QStringLiteral("-I") + arrel.filePath(QStringLiteral("m72/core")),
                      QStringLiteral("-I") + arrel.filePath(QStringLiteral("platform/errors")),
                      QStringLiteral("-isystem/usr/include/x86_64-linux-gnu/qt6"),
                      QStringLiteral("-isystem/usr/include/x86_64-linux-gnu/qt6/QtCore"), font});
    // This also fails when the compiler cannot be started, so a machine without c++ does not pass
    // by accident.
    ASSERT_TRUE(compilador.waitForFinished(120000));
    EXPECT_EQ(compilador.exitCode(), 0) << compilador.readAllStandardError().constData();
}

class TableExportFiles : public ::testing::Test {
protected:
    OldDataFixture fFixture;
};

TEST_F(TableExportFiles, TheStructureFileGoesToTheDriveMapsFolderAnew)
{
    // ExportaStruc takes no arguments and reads the global list, so the table is put in slot 17,
    // the first one that is written.
    M61GLOB->Fitxers[17].Nom = QStringLiteral("TXEMP");
    M61GLOB->Fitxers[17].Camps = std::make_unique<TCampoDefs>();
    CampsEmpreses(*M61GLOB->Fitxers[17].Camps);
    const QString fitxer = FitxerStrucExportacio();
    EXPECT_EQ(fitxer.toStdString(), CamiLocal(QStringLiteral("C:\\1\\struc.cpp")).toStdString());
    QDir().mkpath(QFileInfo(fitxer).absolutePath());
    QFile antic(fitxer);
    ASSERT_TRUE(antic.open(QIODevice::WriteOnly));
    // A longer old file is left in place first. If the export wrote over it without emptying it,
    // the end of the 5000 letters would remain.
    antic.write(QByteArray(5000, 'x'));
    antic.close();
    ExportaStruc();
    QFile escrit(fitxer);
    ASSERT_TRUE(escrit.open(QIODevice::ReadOnly));
    const QByteArray dades = escrit.readAll();
    EXPECT_TRUE(dades.startsWith("// GENERAT AMB M61MAIN, ExportaStrucClick()---"));
    // Eleven letters x in a row can only come from the old file.
    EXPECT_FALSE(dades.contains('x' + QByteArray(10, 'x')));
    EXPECT_TRUE(dades.contains("  Taula.Nom = \"TXEMP\";\r\n"));
}

TEST_F(TableExportFiles, TheContentsAreNumberedFrom53000AndOddCharactersAreTold)
{
    TM61Taula taula;
    taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
    taula.SetTableName(QStringLiteral("ZPFEF.DBF"));
    taula.CreaTaula({{QStringLiteral("Z_CODIGO"), 1, 4, 0}, {QStringLiteral("Z_TEXTO"), 1, 20, 0}});
    // The first row is plain, the second holds quotation marks and the third the bar that also
    // separates the fields in the exported line.
    for (const auto& [codi, texte] : {std::pair{"0001", "Alta"}, std::pair{"0002", "Dice \"si\""}, std::pair{"0003", "A|B"}}) {
        taula.Append();
        taula.FieldByName(QStringLiteral("Z_CODIGO")).SetAsString(QLatin1String(codi));
        taula.FieldByName(QStringLiteral("Z_TEXTO")).SetAsString(QLatin1String(texte));
        taula.Post();
    }
    // The rows are finished and the table is closed before the export opens it by itself.
    taula.Close();
    QStringList avisos;
    GeneraM72DBF([&avisos](const QString& parAvis) { avisos << parAvis; });
    // The two quotation marks of the second row give one notice, not two, and the notices come in
    // row order.
    EXPECT_EQ(avisos, (QStringList {QStringLiteral("caracter no valido \""), QStringLiteral("caracter no valido |")}));
    QFile fitxer(FitxerContingutExportacio());
    EXPECT_EQ(FitxerContingutExportacio().toStdString(), fFixture.Local(QStringLiteral("export.csv")).toStdString());
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return at the end of each line, which is why
    // a line must end in a quotation mark and "\r". Three rows and the empty rest after the last
    // break make four items.
    const QList<QByteArray> linies = fitxer.readAll().split('\n');
    ASSERT_EQ(linies.size(), 4);
    EXPECT_TRUE(linies[0].startsWith("53000,\"0001|Alta")) << linies[0].constData();
    EXPECT_TRUE(linies[0].endsWith("\"\r"));
    // The notice does not change the data: the quotation marks, and the bar in the next row, are
    // written as they are in the table.
    EXPECT_TRUE(linies[1].startsWith("53001,\"0002|Dice \"si\"")) << linies[1].constData();
    EXPECT_TRUE(linies[2].startsWith("53002,\"0003|A|B")) << linies[2].constData();
    EXPECT_EQ(linies[3], QByteArray());
}

}  // namespace
