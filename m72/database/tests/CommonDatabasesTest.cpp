// The common databases (program and family) on both engines: a creation that fails half-way
// leaves no database behind, and an existing database that lacks tables gets them.

#include "CommonDatabaseTables.h"
#include "DbConnection.h"
#include "DriverTestComu.h"
#include "FirebirdCatalogue.h"
#include "FirebirdFixture.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.Driver.MySQL.h"
#include "MariaDbFixture.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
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

// The engine's driver, calling parEnCrear as each table is created.
template <class tDriver>
class DriverQueObserva : public tDriver {
public:
    explicit DriverQueObserva(std::function<void(const QString&)> parEnCrear) : fEnCrear(std::move(parEnCrear)) {}

    QString Driver_DonaDDLCrearTaula(const tM72DefTaula& parDefTaula,
                                     tM72DriverElementDefs parElementsAIncloure) override
    {
        fEnCrear(parDefTaula.Nom);
        return tDriver::Driver_DonaDDLCrearTaula(parDefTaula, parElementsAIncloure);
    }

private:
    std::function<void(const QString&)> fEnCrear;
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
    // The databases of the installation folder, by name.
    QStringList BasesDades() const
    {
        return QDir(winpaths::toLocal("C:\\ZLINE72\\")).entryList({"*.GDB"}, QDir::Files, QDir::Name);
    }
    QStringList BasesEsperades() const { return {"TX.GDB"}; }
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
    QStringList BasesDades() const
    {
        QStringList noms = databases.Databases();
        noms.sort();
        return noms;
    }
    QStringList BasesEsperades() const { return {databases.Prefix() + "M72_TX"}; }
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

// A new common database stands under its own name only once it is whole: a start stopped
// half-way leaves nothing where the next one looks.
TYPED_TEST(CommonDatabases, ANewProgramDatabaseTakesItsNameOnlyWhole)
{
    int taules = 0;
    bool jaHiEra = false;
    DriverQueObserva<typename TestFixture::Driver> observat([&](const QString&) {
        ++taules;
        jaHiEra = jaHiEra || this->Existeix("TX.GDB", "M72_TX");
    });
    DbConnection connexio;
    bool usuariiPswOk = true;
    observat.Driver_ObraBDComu(this->Ip(), "TX", connexio, usuariiPswOk, true);
    ASSERT_TRUE(connexio.Connected());
    EXPECT_GT(taules, 5);
    EXPECT_FALSE(jaHiEra);
    EXPECT_EQ(this->BasesDades(), this->BasesEsperades());
    EXPECT_EQ(FirstValue(connexio, QStringLiteral("SELECT U_NOMBRE FROM USUARIOS")).toString().trimmed(),
              QStringLiteral("Supervisor"));
}

// Two first starts at once: the one that finishes second opens the other's database and keeps
// no copy of its own.
TYPED_TEST(CommonDatabases, TheSecondOfTwoFirstStartsOpensTheFirstOnesDatabase)
{
    bool fet = false;
    DriverQueObserva<typename TestFixture::Driver> segon([&](const QString& parTaula) {
        if (fet || parTaula != QLatin1String("MACROS"))
            return;
        fet = true;
        DbConnection primer;
        this->OpenCommon(primer);
        primer.ExecSQL(QStringLiteral("INSERT INTO MACROS (M_IDENT,M_USUARIO) VALUES ('FPrimer','')"));
    });
    DbConnection connexio;
    bool usuariiPswOk = true;
    segon.Driver_ObraBDComu(this->Ip(), "TX", connexio, usuariiPswOk, true);
    ASSERT_TRUE(fet);
    ASSERT_TRUE(connexio.Connected());
    EXPECT_EQ(FirstValue(connexio, QStringLiteral("SELECT M_IDENT FROM MACROS")).toString().trimmed(),
              QStringLiteral("FPrimer"));
    EXPECT_EQ(this->BasesDades(), this->BasesEsperades());
}

// The driver's own steps of a new common database, reached from the test.
class DriverFirebirdComplet : public tM72BD_DriverFireBird {
public:
    using tM72BD_DriverFireBird::CompletaBDComu;
    using tM72BD_DriverFireBird::CreaTaula;
};

// The common database's tables all go to the engine in one transaction and their first rows
// after it: the database is the one that each table with its row, in a transaction of its own,
// makes, every name, number and row the same.
TEST_F(CommonOnFirebird, OneTransactionForTheTablesMakesTheSameCatalogueAndRowsAsOneEach)
{
    DriverFirebirdComplet driver;
    DbConnection comuna;
    bool usuariiPswOk = true;
    driver.Driver_ObraBDComu(Ip(), "TX", comuna, usuariiPswOk, true);
    ASSERT_TRUE(comuna.Connected());

    DbConnection taulaATaula;
    CreaBDBuidaAlCostat(comuna, root.file(QStringLiteral("TAULA_A_TAULA.GDB")), taulaATaula);
    const QList<tTaulaBDComuna> taules = DonaTaulesBDComu(QStringLiteral("TX"));
    for (const tTaulaBDComuna& taula : taules) {
        driver.CreaTaula(taulaATaula, taula.Definicio);
        if (!taula.PrimeraFila.isEmpty())
            InsereixFilaBD(taulaATaula, taula.Definicio.Nom, taula.PrimeraFila);
    }
    driver.CompletaBDComu(taulaATaula);

    EXPECT_EQ(CatalegFireBird(comuna), CatalegFireBird(taulaATaula));
    int ambFila = 0;
    for (const tTaulaBDComuna& taula : taules) {
        SCOPED_TRACE(taula.Definicio.Nom.toStdString());
        EXPECT_EQ(FilesTaula(comuna, taula.Definicio.Nom), FilesTaula(taulaATaula, taula.Definicio.Nom));
        ambFila += taula.PrimeraFila.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(ambFila, 0);
    taulaATaula.ExecuteScript(QStringLiteral("DROP DATABASE"));
}

// What a first start stopped half-way may leave where the common database goes: a file the
// engine cannot open as a database. It is kept under another name, untouched, and a new
// common database is made.
TEST_F(CommonOnFirebird, AFileThatHoldsNoDatabaseIsSetAsideAndTheDatabaseMadeAgain)
{
    const QString fitxer = winpaths::toLocal("C:\\ZLINE72\\TX.GDB");
    QByteArray baseDades;
    {
        DbConnection comu;
        OpenCommon(comu);
        comu.Disconnect();
        QFile f(fitxer);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        baseDades = f.readAll();
    }
    ASSERT_GT(baseDades.size(), 118784);
    struct Cas {
        const char* nom;
        QByteArray bytes;
    };
    const Cas casos[] = {
        {"bytes that are no database", QByteArray("no es una base de datos ").repeated(2000)},
        {"a file grown but never written", QByteArray(118784, 0)},
        {"a database cut short", baseDades.left(118784) + QByteArray(200000, 0)},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.nom);
        for (const QString& nom : BasesDades())
            QFile::remove(QDir(QFileInfo(fitxer).path()).filePath(nom));
        {
            QFile f(fitxer);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(cas.bytes);
        }
        DbConnection connexio;
        bool usuariiPswOk = true;
        tM72BDComunaApartada apartada;
        driver.Driver_ObraBDComu(Ip(), "TX", connexio, usuariiPswOk, true, {}, &apartada);
        ASSERT_TRUE(connexio.Connected());
        EXPECT_EQ(FirstValue(connexio, QStringLiteral("SELECT U_NOMBRE FROM USUARIOS")).toString().trimmed(),
                  QStringLiteral("Supervisor"));
        connexio.Disconnect();
        EXPECT_EQ(apartada.Fitxer, fitxer);
        QFile guardat(apartada.Apartat);
        ASSERT_TRUE(guardat.open(QIODevice::ReadOnly)) << apartada.Apartat.toStdString();
        EXPECT_EQ(guardat.readAll(), cas.bytes);
        EXPECT_TRUE(QFileInfo(apartada.Apartat).fileName().startsWith(QStringLiteral("TX_NO_VALIDA_")));
        EXPECT_EQ(BasesDades().size(), 2) << BasesDades().join(u' ').toStdString();
    }
    // A database that opens is never set aside.
    DbConnection connexio;
    bool usuariiPswOk = true;
    tM72BDComunaApartada apartada;
    driver.Driver_ObraBDComu(Ip(), "TX", connexio, usuariiPswOk, true, {}, &apartada);
    EXPECT_TRUE(connexio.Connected());
    EXPECT_TRUE(apartada.Fitxer.isEmpty());
    EXPECT_EQ(BasesDades().size(), 2);
}

}  // namespace
