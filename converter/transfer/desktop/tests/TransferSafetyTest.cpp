// What a transfer leaves of a company, from the converter's main block on both engines: a
// damaged old table ends the run with one message and no database; a company that is there but
// does not open stops the run untouched; what an earlier run stopped before its end left is
// redone; and a transfer killed with SIGKILL at spread moments leaves the company whole or
// absent, a rerun making it whole every time.
#include "TransferRunSteps.h"

#include "FirebirdRoot.h"
#include "KillChildProcess.h"
#include "WinPaths.h"

#include <QStandardPaths>


namespace {

// Each table of a company database and its rows ("TABLE=rows", sorted); empty when the
// database does not open.
QStringList Empremta(const Motor& parMotor, const QString& parPrograma, const QString& parEmpresa,
                     const QString& parAny = QStringLiteral("2018"))
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, parPrograma, parAny, parEmpresa, QStringLiteral("C"), connexio);
    if (!connexio.Connected())
        return {};
    const QString taules = parMotor.Engine == te_FireBird
                               ? QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL")
                               : QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                                "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'");
    QStringList noms;
    for (auto files = connexio.Open(taules); files->Next();)
        noms << files->Value(0).toString().trimmed().toUpper();
    QStringList empremta;
    for (const QString& nom : noms) {
        auto compte = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM ") + nom);
        empremta << nom + u'=' + (compte->Next() ? compte->Value(0).toString() : QStringLiteral("?"));
    }
    empremta.sort();
    if (empremta.isEmpty())
        empremta << QStringLiteral("(no tables)");
    return empremta;
}

void EsborraEmpresa(const Motor& parMotor, const QString& parPrograma, const QString& parEmpresa)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    driver->Driver_EsborraBDEmpresa(parMotor.Servidor, parPrograma, QStringLiteral("2018"), parEmpresa, QStringLiteral("C"));
}

// A damaged old table: one message that names the damage, the window ends by itself (no
// Cancel needed), the list comes back, the exit code tells the failure, and no database is
// left under any name; with the table mended the same company transfers.
void ComprovaTaulaMalmesa(const Motor& parMotor)
{
    PreparaTraspas({{"05", "EPSILON SL", "2018", "17.B"}});
    const QString empreses = CamiLocal(kDadesTraspas + QStringLiteral("TXEMP05.DBF"));
    QFile fitxer(empreses);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
    const QByteArray sencer = fitxer.readAll();
    ASSERT_TRUE(fitxer.resize(20));
    fitxer.close();
    Traspas traspas;
    bool caliaCancelar = false;
    ResponModal("TM61FDLG", [&traspas, &caliaCancelar](QWidget* parModal) {
        auto* dialeg = static_cast<TM61FDLG*>(parModal);
        traspas.Missatges << dialeg->Texto->toPlainText();
        dialeg->Ok->click();
        // A window left waiting after its error is a window the user must cancel.
        QTimer::singleShot(0, [&caliaCancelar] {
            for (QWidget* finestra : QApplication::topLevelWidgets())
                if (auto* obert = qobject_cast<TTRTRARF*>(finestra); obert && obert->isVisible()) {
                    caliaCancelar = true;
                    obert->BotoCancelar->click();
                }
        });
    });
    TriaEmpreses(traspas, {"05"}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), trs_TraspasIncomplet);
    ASSERT_EQ(traspas.Missatges.size(), 1) << traspas.Missatges.join(u'|').toStdString();
    EXPECT_TRUE(traspas.Missatges.first().startsWith(QStringLiteral("No pueden leerse los datos del ejercicio ZLINE61: ")))
        << traspas.Missatges.first().toStdString();
    EXPECT_TRUE(traspas.Missatges.first().contains(QLatin1String("TXEMP05"), Qt::CaseInsensitive))
        << traspas.Missatges.first().toStdString();
    EXPECT_FALSE(caliaCancelar);
    EXPECT_EQ(traspas.Llistes, 2);
    EXPECT_TRUE(Empremta(parMotor, "TX", "5").isEmpty());
    EXPECT_TRUE(Empremta(parMotor, "TXTMP", "5").isEmpty());

    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(sencer);
    fitxer.close();
    Traspas altre;
    RespondreMissatgesTraspas(altre);
    TriaEmpreses(altre, {"05"}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_EQ(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "5", "2018").value(0), QStringLiteral("EPSILON SL"));
}

// An earlier run stopped before its end: a database of its own under the temporary name and an
// unfinished creation (no settings row) under the company's; the next run makes it whole.
void ComprovaRestesDUnaPassadaAturada(const Motor& parMotor)
{
    PreparaTraspas({{"06", "ZETA SL", "2018", "17.B"}});
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"06"}, QString());
        ASSERT_EQ(ExecutaTraspas(parMotor), 0);
    }
    const QStringList sencera = Empremta(parMotor, "TX", "6");
    ASSERT_FALSE(sencera.isEmpty());
    EsborraEmpresa(parMotor, "TX", "6");
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    for (const QString& programa : {QStringLiteral("TX"), QStringLiteral("TXTMP")}) {
        DbConnection connexio;
        ASSERT_TRUE(driver->Driver_CreaBDEmpresa(parMotor.Servidor, programa, "2018", "6", "C", connexio));
        connexio.ExecSQL(QStringLiteral("CREATE TABLE TXINI (I_EMPRESA VARCHAR(40))"));
        connexio.Disconnect();
    }
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {"06"}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1));
    EXPECT_EQ(Empremta(parMotor, "TX", "6"), sencera);
    EXPECT_TRUE(Empremta(parMotor, "TXTMP", "6").isEmpty());
}

}  // namespace

TEST_F(TransferRunFirebird, ADamagedOldTableEndsTheRunOnceAndLeavesNoDatabase) { ComprovaTaulaMalmesa(motor_); }
TEST_F(TransferRunMariaDb, ADamagedOldTableEndsTheRunOnceAndLeavesNoDatabase) { ComprovaTaulaMalmesa(motor_); }
TEST_F(TransferRunFirebird, WhatAStoppedRunLeftIsRedone) { ComprovaRestesDUnaPassadaAturada(motor_); }
TEST_F(TransferRunMariaDb, WhatAStoppedRunLeftIsRedone) { ComprovaRestesDUnaPassadaAturada(motor_); }

namespace {

// The engine's own tool sets a database's shutdown state (or brings it back online).
bool GfixBD(const QString& parFitxer, const QStringList& parOrdre)
{
    const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
    if (gfix.isEmpty())
        return false;
    QProcess proces;
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    entorn.insert(QStringLiteral("FIREBIRD"), FirebirdRootFolder());
    proces.setProcessEnvironment(entorn);
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(gfix, parOrdre + QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA"), parFitxer});
    const bool acabat = proces.waitForFinished(60000);
    const QByteArray sortida = proces.readAll();
    EXPECT_TRUE(acabat && proces.exitCode() == 0) << sortida.toStdString();
    return acabat && proces.exitCode() == 0;
}

}  // namespace

// A company that is there but that the engine will not open (shut down by its administrator):
// the run stops with the engine's reason and the company is left as it was.
TEST_F(TransferRunFirebird, ACompanyThatDoesNotOpenStopsTheRunUntouched)
{
    if (QStandardPaths::findExecutable(QStringLiteral("gfix")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "gfix is not installed";
        GTEST_SKIP() << "gfix is not installed";
    }
    PreparaTraspas({{"07", "ETA SL", "2018", "17.B"}});
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"07"}, QString());
        ASSERT_EQ(ExecutaTraspas(motor_), 0);
    }
    const QStringList sencera = Empremta(motor_, "TX", "7");
    ASSERT_FALSE(sencera.isEmpty());
    const QDir dades(CamiLocal(QStringLiteral("C:\\ZLINE72\\DATOS\\")));
    const QStringList fitxers = dades.entryList({QStringLiteral("TX_2018_*7.*")}, QDir::Files);
    ASSERT_EQ(fitxers.size(), 1) << fitxers.join(u' ').toStdString();
    const QString fitxer = dades.filePath(fitxers.first());
    ASSERT_TRUE(GfixBD(fitxer, {QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"), QStringLiteral("0")}));
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {"07"}, QString());
    EXPECT_EQ(ExecutaTraspas(motor_), trs_TraspasIncomplet);
    ASSERT_EQ(traspas.Missatges.size(), 1) << traspas.Missatges.join(u'|').toStdString();
    EXPECT_TRUE(traspas.Missatges.first().startsWith(
        QStringLiteral("El ejercicio 07 del año 2018 ya existe en la ZLINE72 pero no puede abrirse (")))
        << traspas.Missatges.first().toStdString();
    EXPECT_TRUE(traspas.Missatges.first().contains(QLatin1String("shutdown"))) << traspas.Missatges.first().toStdString();
    ASSERT_TRUE(QFileInfo::exists(fitxer)) << "the company's file is kept";
    ASSERT_TRUE(GfixBD(fitxer, {QStringLiteral("-online")}));
    EXPECT_EQ(Empremta(motor_, "TX", "7"), sencera);
    EXPECT_TRUE(Empremta(motor_, "TXTMP", "7").isEmpty());
}

namespace {

struct FillTraspas {
    bool Mort = false;  // ended by the test's SIGKILL
    int Codi = -1;
    int Passos = 0;     // the steps it showed
    QString Sortida;
};

// The converter's main block in a child process (TransferKillChild.cpp) on this installation,
// killed with SIGKILL as soon as it shows its step number parMort (never when 0): it is then at
// work on that step. The child has a lock folder of its own and this process keeps off the
// databases until it has gone.
FillTraspas ExecutaFill(const Motor& parMotor, const QString& parEmpresa, int parMort)
{
    const KillChildLocks bloquejos;
    QProcessEnvironment entorn = bloquejos.Entorn();
    entorn.insert(QStringLiteral("TAXORA_KILL_CHILD_PASSWORD"), parMotor.Clau ? parMotor.Clau() : QString());
    FillTraspas fill;
    const KillChildResult resultat =
        RunKillChild(QStringLiteral(TAXORA_TRANSFER_KILL_CHILD),
                     QStringList{winpaths::installRoot(), FirebirdRootFolder(), parEmpresa} + parMotor.Connexio, entorn,
                     [&fill, parMort](const QByteArray& parLinia) {
                         if (!parLinia.startsWith("pas "))
                             return false;
                         return ++fill.Passos == parMort;
                     });
    fill.Mort = resultat.Mort;
    fill.Codi = resultat.Mort ? -1 : resultat.Codi;
    fill.Sortida = QString::fromUtf8(resultat.Sortida);
    return fill;
}

// A database under the company's name that the programs know as no company: its creation never
// wrote the settings row (MySQL's move of the tables into place, killed between its two steps,
// leaves such an empty one).
bool SenseConfiguracio(const Motor& parMotor, const QString& parEmpresa)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"), parEmpresa,
                                 QStringLiteral("C"), connexio);
    return connexio.Connected() && EstatEmpresa(connexio, QStringLiteral("TXINI"), nullptr) == cEstatEmpresaNoAcabada;
}

// Killed at spread moments of its run, the transfer leaves the company whole or absent (or, on
// MySQL, an empty database known as unfinished); the next run, each time, leaves it whole and
// nothing under the temporary name.
void ComprovaTraspasMatat(const Motor& parMotor)
{
    PreparaTraspas({{"08", "THETA SL", "2018", "17.B"}});
    const FillTraspas referencia = ExecutaFill(parMotor, "08", 0);
    ASSERT_EQ(referencia.Codi, 0) << referencia.Sortida.toStdString();
    const QStringList sencera = Empremta(parMotor, "TX", "8");
    ASSERT_GT(sencera.size(), 10) << sencera.join(u' ').toStdString();
    ASSERT_GE(referencia.Passos, 10) << referencia.Sortida.toStdString();
    EsborraEmpresa(parMotor, "TX", "8");
    constexpr int kMorts = 10;
    int morts = 0, senceres = 0, absents = 0, noAcabades = 0, trencades = 0;
    for (int i = 0; i < kMorts; ++i) {
        const int pas = 1 + referencia.Passos * i / kMorts;
        SCOPED_TRACE("killed at step " + std::to_string(pas) + " of " + std::to_string(referencia.Passos));
        const FillTraspas matat = ExecutaFill(parMotor, "08", pas);
        morts += matat.Mort ? 1 : 0;
        const QStringList deixada = Empremta(parMotor, "TX", "8");
        if (deixada.isEmpty())
            ++absents;
        else if (deixada == sencera)
            ++senceres;
        else if (SenseConfiguracio(parMotor, "8"))
            ++noAcabades;
        else
            ++trencades;
        const FillTraspas repetit = ExecutaFill(parMotor, "08", 0);
        if (deixada.isEmpty())
            EXPECT_EQ(repetit.Codi, 0) << repetit.Sortida.toStdString();
        EXPECT_EQ(Empremta(parMotor, "TX", "8"), sencera) << repetit.Sortida.toStdString();
        EXPECT_TRUE(Empremta(parMotor, "TXTMP", "8").isEmpty());
        EsborraEmpresa(parMotor, "TX", "8");
    }
    std::printf("transfer killed %d of %d runs: %d whole, %d absent, %d unfinished, %d broken (run of %d steps)\n", morts,
                kMorts, senceres, absents, noAcabades, trencades, referencia.Passos);
    EXPECT_EQ(trencades, 0);
    // A step near the end may be the child's last word before it ends by itself.
    EXPECT_GE(morts, kMorts / 2) << "the kills land while the transfer works";
}

}  // namespace

TEST_F(TransferRunFirebird, AKilledTransferLeavesTheCompanyWholeOrAbsentAndARerunMakesItWhole)
{
    ComprovaTraspasMatat(motor_);
}
TEST_F(TransferRunMariaDb, AKilledTransferLeavesTheCompanyWholeOrAbsentAndARerunMakesItWhole)
{
    ComprovaTraspasMatat(motor_);
}

// On MySQL, a company the server will not let this user open (its rights cover the program's
// other databases, not that one): the run stops with the server's reason and the company is left
// as it was.
TEST_F(TransferRunMariaDb, ACompanyThatDoesNotOpenStopsTheRunUntouched)
{
    PreparaTraspas({{"07", "ETA SL", "2018", "17.B"}});
    {
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"07"}, QString());
        ASSERT_EQ(ExecutaTraspas(motor_), 0);
    }
    const QStringList sencera = Empremta(motor_, "TX", "7");
    ASSERT_FALSE(sencera.isEmpty());
    DbConnection admin;
    admin.Params() = databases.Params();
    admin.Connect();
    const QString usuari = databases.Prefix() + QStringLiteral("lim");
    const QString compte = QStringLiteral("'") + usuari + QStringLiteral("'@'%'");
    admin.ExecSQL(QStringLiteral("CREATE USER ") + compte + QStringLiteral(" IDENTIFIED BY 'Clau7lim'"));
    for (const QString& base : databases.Databases())
        if (!base.endsWith(QLatin1String("2018_0007")))
            admin.ExecSQL(QStringLiteral("GRANT ALL ON `") + base + QStringLiteral("`.* TO ") + compte);
    Motor limitat = motor_;
    limitat.Connexio = {motor_.Connexio.at(0), QStringLiteral("-u") + usuari, QStringLiteral("-emysql")};
    limitat.Clau = [] { return QStringLiteral("Clau7lim"); };
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {"07"}, QString());
    const int codi = ExecutaTraspas(limitat);
    admin.ExecSQL(QStringLiteral("DROP USER ") + compte);
    EXPECT_EQ(codi, trs_TraspasIncomplet);
    ASSERT_EQ(traspas.Missatges.size(), 1) << traspas.Missatges.join(u'|').toStdString();
    EXPECT_TRUE(traspas.Missatges.first().startsWith(
        QStringLiteral("El ejercicio 07 del año 2018 ya existe en la ZLINE72 pero no puede abrirse (")))
        << traspas.Missatges.first().toStdString();
    EXPECT_TRUE(traspas.Missatges.first().contains(QLatin1String("denied"))) << traspas.Missatges.first().toStdString();
    EXPECT_EQ(Empremta(motor_, "TX", "7"), sencera);
    EXPECT_TRUE(Empremta(motor_, "TXTMP", "7").isEmpty());
}
