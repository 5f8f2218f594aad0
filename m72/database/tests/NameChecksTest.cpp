#include "DbConnection.h"
#include "DbMetadata.h"
#include "FirebirdServerFunctions.h"
#include "M72.BD.Driver.MySQL.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

bool accepta(const std::function<QString()>& parNom)
{
    try {
        parNom();
        return true;
    } catch (const DbEngineError&) {
        return false;
    }
}

struct CasNom {
    const char* nom;
    std::function<bool(const QString&)> comprova;
    const char* bo;
};

// Names from a server field, a program code or a file listing go into statements and paths:
// a value that fits the pattern but for a final line break is no name, and is refused like any
// other outside character (a "$" in the pattern would have let it through).
TEST(NameChecks, ATrailingLineBreakIsRefusedWhereTheBareNameIsTaken)
{
    const CasNom casos[] = {
        {"first prefix", [](const QString& v) { return accepta([&] { return DonaNomBDComuMySQL(v + "#srv", "TX"); }); },
         "EMP_1"},
        {"second prefix",
         [](const QString& v) { return accepta([&] { return DonaNomBDComuMySQL(v + "%srv", "TX"); }); }, "B2"},
        {"program code (common)", [](const QString& v) { return accepta([&] { return DonaNomBDComuMySQL("srv", v); }); },
         "TX"},
        {"program code (company)",
         [](const QString& v) { return accepta([&] { return DonaNomBDEmpresaMySQL("srv", v, "2018", "1"); }); },
         "TXTMP"},
        {"installer year",
         [](const QString& v) { return accepta([&] { return DonaNomBDInstaladorMySQL("srv", "TX", v); }); }, "2018"},
        {"table identifier", [](const QString& v) { return DbIsIdentifier(v); }, "EMPRESES"},
        {"file program code", [](const QString& v) { return IsProgramCode(v); }, "TXANT"},
        {"company database file", [](const QString& v) { return IsCompanyDatabaseName(v); }, "TX_2018_0001.GDB"},
        {"duplicate file", [](const QString& v) { return IsDuplicateFileName(v); },
         "TX_2018_0001#1F#20181231235959.dup"},
        {"data folder", [](const QString& v) { return IsDataFolder(v); }, "C:\\ZLINE72\\DATOS\\"},
        {"server folder", [](const QString& v) { return IsServerFolder(v); }, "D:\\ZLINE72\\DATOS"},
    };
    for (const CasNom& cas : casos) {
        SCOPED_TRACE(cas.nom);
        const QString bo = QString::fromLatin1(cas.bo);
        EXPECT_TRUE(cas.comprova(bo));
        EXPECT_FALSE(cas.comprova(bo + u'\n'));
        EXPECT_FALSE(cas.comprova(bo + QStringLiteral("\r\n")));
    }
}

}  // namespace
