// The common databases (program and family) on both engines: a creation that fails half-way
// leaves no database behind, and an existing database that lacks tables gets them.

#include "DbConnection.h"
#include "DriverTestComu.h"
#include "FirebirdFixture.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.Driver.MySQL.h"
#include "MariaDbFixture.h"
#include "WinPaths.h"

#include <QFileInfo>

#include <functional>

namespace {

// The engine's driver, with the DDL of one table broken: its creation fails.
template <class tDriver>
class DriverQueFallaAmb : public tDriver {
public:
    explicit DriverQueFallaAmb(const QString& parTaula) : fTaula(parTaula) {}

    QString Driver_DonaDDLCrearTaula(const tM72DefTaula& parDefTaula,
                                     tM72DriverElementDefs parElementsAIncloure) override
    {
        if (parDefTaula.Nom == fTaula)
            return QStringLiteral("CREATE TABLE ") + fTaula + QStringLiteral(" (NOT VALID SQL)");
        return tDriver::Driver_DonaDDLCrearTaula(parDefTaula, parElementsAIncloure);
    }

private:
    QString fTaula;
};

class CommonOnFirebird : public DriverOnEngineTest<FirebirdTest, tM72BD_DriverFireBird> {
public:
    using Driver = tM72BD_DriverFireBird;

protected:
    QString Ip() const override { return EmbeddedServer(); }
    QString IniColumns() const override { return "I_ID INTEGER, I_EMPRESA CHAR(40)"; }

    // parFitxer: the database's file name in the installation folder.
    bool Existeix(const QString& parFitxer, const QString& /*parNomMySQL*/) const
    {
        return QFileInfo::exists(winpaths::toLocal("C:\\ZLINE72\\" + parFitxer));
    }
};

class CommonOnMySQL : public DriverOnEngineTest<MariaDbTest, tM72BD_DriverMySQL> {
public:
    using Driver = tM72BD_DriverMySQL;

protected:
    QString Ip() const override { return databases.ServerString(); }
    QString IniColumns() const override { return "I_ID INT, I_EMPRESA VARCHAR(40)"; }

    // parNomMySQL: the database's name after the case's prefix.
    bool Existeix(const QString& /*parFitxer*/, const QString& parNomMySQL) const
    {
        return databases.Databases().contains(databases.Prefix() + parNomMySQL);
    }
};

template <class tFixture>
class CommonDatabases : public tFixture {
protected:

    struct Cas {
        const char* nom;
        const char* taulaQueFalla;
        const char* fitxer;
        const char* nomMySQL;
        std::function<void(tM72BD_Driver&, const QString&, DbConnection&)> obre;
    };

    static std::vector<Cas> Casos()
    {
        return {{"program", "DOCUMENTOS", "TX.GDB", "M72_TX",
                 [](tM72BD_Driver& parDriver, const QString& parIp, DbConnection& parConnexio) {
                     bool usuariiPswOk = true;
                     parDriver.Driver_ObraBDComu(parIp, "TX", parConnexio, usuariiPswOk, true);
                 }},
                {"installer", "INSTAL", "TXINSTAL2018.GDB", "M72TXINSTAL2018",
                 [](tM72BD_Driver& parDriver, const QString& parIp, DbConnection& parConnexio) {
                     parDriver.Driver_ObraBDInstalador(parIp, "TX", "2018", parConnexio);
                 }},
                {"texts", "ANEXOS", "M72.GDB", "M72_M72",
                 [](tM72BD_Driver& parDriver, const QString& parIp, DbConnection& parConnexio) {
                     parDriver.Driver_ObraBDTextesiAnnexes(parIp, parConnexio);
                 }}};
    }
};

using Engines = ::testing::Types<CommonOnFirebird, CommonOnMySQL>;
TYPED_TEST_SUITE(CommonDatabases, Engines);

TYPED_TEST(CommonDatabases, AFailedCreationLeavesNoDatabaseBehind)
{
    for (const auto& cas : this->Casos()) {
        SCOPED_TRACE(cas.nom);
        DriverQueFallaAmb<typename TestFixture::Driver> fallat(cas.taulaQueFalla);
        DbConnection connexio;
        EXPECT_THROW(cas.obre(fallat, this->Ip(), connexio), DbEngineError);
        EXPECT_FALSE(connexio.Connected());
        EXPECT_FALSE(this->Existeix(cas.fitxer, cas.nomMySQL));

        // The next opening creates it whole.
        DbConnection despres;
        cas.obre(this->driver, this->Ip(), despres);
        ASSERT_TRUE(despres.Connected());
        EXPECT_EQ(FirstValue(despres, QStringLiteral("SELECT COUNT(*) FROM ") + cas.taulaQueFalla).toInt(), 0);
    }
}

TYPED_TEST(CommonDatabases, AnExistingDatabaseGetsTheTablesItLacks)
{
    for (const auto& cas : this->Casos()) {
        SCOPED_TRACE(cas.nom);
        {
            DbConnection connexio;
            cas.obre(this->driver, this->Ip(), connexio);
            ASSERT_TRUE(connexio.Connected());
            connexio.ExecuteScript(QStringLiteral("DROP TABLE ") + cas.taulaQueFalla);
        }
        DbConnection connexio;
        cas.obre(this->driver, this->Ip(), connexio);
        ASSERT_TRUE(connexio.Connected());
        EXPECT_EQ(FirstValue(connexio, QStringLiteral("SELECT COUNT(*) FROM ") + cas.taulaQueFalla).toInt(), 0);
    }
    // Users and locks work on the program's database again.
    DbConnection comu;
    this->OpenCommon(comu);
    comu.ExecuteScript(QStringLiteral("DROP TABLE BLQ"));
    comu.Disconnect();
    this->OpenCommon(comu);
    EXPECT_EQ(FirstValue(comu, QStringLiteral("SELECT COUNT(*) FROM BLQ")).toInt(), 0);
    EXPECT_EQ(FirstValue(comu, QStringLiteral("SELECT U_NOMBRE FROM USUARIOS")).toString().trimmed(),
              QStringLiteral("Supervisor"));
}

// A table that cannot be made is said to the caller, never taken for a complete database.
TYPED_TEST(CommonDatabases, ALackingTableThatCannotBeMadeIsReported)
{
    DbConnection comu;
    this->OpenCommon(comu);
    comu.ExecuteScript(QStringLiteral("DROP TABLE DOCUMENTOS"));
    comu.Disconnect();
    DriverQueFallaAmb<typename TestFixture::Driver> fallat(QStringLiteral("DOCUMENTOS"));
    DbConnection connexio;
    bool usuariiPswOk = true;
    try {
        fallat.Driver_ObraBDComu(this->Ip(), "TX", connexio, usuariiPswOk, true);
        ADD_FAILURE() << "the incomplete database was opened";
    } catch (const DbEngineError& error) {
        EXPECT_TRUE(error.Missatge().startsWith(QStringLiteral("Faltan tablas en la base de datos")))
            << error.Missatge().toStdString();
    }
    EXPECT_FALSE(connexio.Connected());
}

}  // namespace
