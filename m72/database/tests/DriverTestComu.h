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

// A correspondence database of the layout before the sending failure's reason, with a message
// in it, gets the column when opened, keeps the message, and is left alone on the next open.
inline void ExpectSpoolerGetsTheReasonColumnOnce(const std::function<void(DbConnection&)>& parOpenMail)
{
    const auto columns = [](DbConnection& parMail) {
        auto query = parMail.Open("SELECT * FROM SPOOLER WHERE 1=0");
        QStringList names;
        for (int i = 0; i < query->FieldCount(); ++i)
            names.append(query->FieldName(i).toUpper());
        return names;
    };
    QStringList original;
    {
        DbConnection mail;
        parOpenMail(mail);
        original = columns(mail);
        ASSERT_EQ(original.last(), "S_MOTIVO");
        mail.ExecuteScript("ALTER TABLE SPOOLER DROP S_MOTIVO");
        mail.ExecSQL("INSERT INTO SPOOLER (S_ESTADO, S_ASUNTO, S_ID_PS7) VALUES ('O', 'Modelo 303', 0)");
        if (mail.InTransaction())
            mail.Commit();
        ASSERT_FALSE(columns(mail).contains("S_MOTIVO"));
    }
    DbConnection mail;
    parOpenMail(mail);
    EXPECT_EQ(columns(mail), original);
    auto row = mail.Open("SELECT S_ASUNTO, S_MOTIVO FROM SPOOLER WHERE S_ESTADO='O'");
    ASSERT_TRUE(row->Next());
    EXPECT_EQ(row->Value(0).toString().trimmed(), "Modelo 303");
    EXPECT_TRUE(row->Value(1).toString().trimmed().isEmpty());
    row.reset();
    mail.ExecSQL("UPDATE SPOOLER SET S_MOTIVO='535 5.7.8 authentication failed' WHERE S_ESTADO='O'");
    if (mail.InTransaction())
        mail.Commit();
    DbConnection again;
    parOpenMail(again);
    EXPECT_EQ(columns(again), original);
    auto reason = again.Open("SELECT S_MOTIVO FROM SPOOLER WHERE S_ESTADO='O'");
    ASSERT_TRUE(reason->Next());
    EXPECT_EQ(reason->Value(0).toString().trimmed(), "535 5.7.8 authentication failed");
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
