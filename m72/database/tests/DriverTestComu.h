#pragma once

// What both engine drivers' tests check alike: the tables of each program's common
// database, and the later column of USUARIOS that an older common database receives.

#include "DbConnection.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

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
