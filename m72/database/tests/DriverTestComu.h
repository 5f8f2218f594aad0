#pragma once

// What both engine drivers' tests check alike: the tables of each program's common
// database, and the later column of USUARIOS that an older common database receives;
// the server strings they are given, and the fixture that opens and creates databases
// through a driver.

#include "DbConnection.h"
#include "M72.BD.Driver.h"
#include "M72.Defs.FuncionsSistema.h"
#include "TaulesProva.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

// A server string of a server field, a user and a password (stored scrambled).
inline QString ServerString(const QString& parServer, const QString& parUser, const QString& parPassword)
{
    const QString separator(QChar(1));
    return parServer + separator + parUser + separator + DesxifraClau(parPassword);
}

struct CommonDatabaseCase {
    const char* program;
    QStringList tables;
};

inline std::vector<CommonDatabaseCase> CommonDatabaseCases()
{
    const QStringList common{"ACCESOS", "BLQ", "CONFIG", "CORRESPGES", "DOCUMENTOS", "MACROS", "USUARIOS"};
    const auto with = [&common](const QStringList& parMore) {
        QStringList tables = common + parMore;
        tables.sort();
        return tables;
    };
    return {{"TX", common},
            {"LG", common},
            {"PY", common},
            {"KV", with({"CONFIGIMPORT"})},
            {"NX", with({"CONFIGIMPORT"})},
            {"DU", with({"CONFIGIMPORT", "CFGDSP"})},
            {"SV", with({"CONFIGIMPORT", "CFGDSP"})},
            {"LM", with({"CFGDSP"})}};
}

inline std::string CommonDatabaseCaseName(const ::testing::TestParamInfo<CommonDatabaseCase>& parInfo)
{
    return parInfo.param.program;
}

// U_A_ACTIVO, dropped from an existing common database, comes back right after U_IMAGEN
// when the database is opened again, and only once. parFirstRow reads one row of USUARIOS.
inline void ExpectUsersTableGetsTheLaterColumnOnce(const std::function<void(DbConnection&)>& parOpenCommon,
                                                   const QString& parFirstRow)
{
    {
        DbConnection common;
        parOpenCommon(common);
        common.ExecuteScript("ALTER TABLE USUARIOS DROP U_A_ACTIVO");
    }
    const auto columns = [&] {
        DbConnection common;
        parOpenCommon(common);
        auto query = common.Open(parFirstRow);
        QStringList names;
        for (int i = 0; i < query->FieldCount(); ++i)
            names.append(query->FieldName(i));
        return names;
    };
    const QStringList upgraded = columns();
    ASSERT_TRUE(upgraded.contains("U_A_ACTIVO"));
    EXPECT_EQ(upgraded.indexOf("U_A_ACTIVO"), upgraded.indexOf("U_IMAGEN") + 1);
    EXPECT_EQ(columns(), upgraded);
}

// The first value of a query's first row; invalid without rows.
inline QVariant FirstValue(DbConnection& parConnection, const QString& parSQL)
{
    auto query = parConnection.Open(parSQL);
    return query->Next() ? query->Value(0) : QVariant();
}

// A test of the engine's driver over the engine's fixture (tEngineTest): Ip() is the
// server string of the fixture's server, cIniColumns the engine's column types of a
// company's initial-data table (I_ID, I_EMPRESA).
template <class tEngineTest, class tDriver>
class DriverOnEngineTest : public tEngineTest {
protected:
    virtual QString Ip() const = 0;
    virtual QString IniColumns() const = 0;

    void OpenCommon(DbConnection& parConnection, const QString& parProgram = "TX")
    {
        bool ok = false;
        driver.Driver_ObraBDComu(Ip(), parProgram, parConnection, ok, true);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(parConnection.Connected());
    }

    // A company database (on drive C where the engine keeps files), created through the
    // driver, with its company name in its initial-data table when one is given.
    void CreateCompany(const QString& parProgram, const QString& parYear, const QString& parNumber,
                       const QString& parName = QString())
    {
        DbConnection company;
        ASSERT_TRUE(driver.Driver_CreaBDEmpresa(Ip(), parProgram, parYear, parNumber, "C", company));
        if (!parName.isEmpty()) {
            company.ExecuteScript("CREATE TABLE " + parProgram + "INI (" + IniColumns() + ")");
            company.ExecSQL("INSERT INTO " + parProgram + "INI VALUES (1, :NOM)", DbParams({{"NOM", parName}}));
        }
    }

    tDriver driver;
};
