// The tax program's creation of a company database (every table of a tax company and its
// initial rows) killed with SIGKILL while it runs, its engine at work, in a child process
// (CreacioEmpresaMatadaFill.cpp); the program started again then finds the company whole and
// usable, or not there, or named as unfinished and refused (and made whole by the next
// creation of that number, unattended): never a half-made company listed and opened as one.
//
// The test process itself never opens the engine: it starts the children and reads what they
// say. TAXORA_KILL_ROUNDS sets the number of kills per engine (3 by default).

#include "KillChildProcess.h"
#include "MariaDbFixture.h"
#include "TX.Defs.DadesInicials.h"
#include "TempInstallRoot.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>

namespace {

struct Estat {
    bool Llistada = false;
    QString Estat;
    bool Oberta = false;
    int Taules = 0;
    QString Ini, Versio, Formularis;
    QString Linia;
};

class CreacioEmpresaMatada : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (MySql()) {
            TAXORA_REQUIRE_MARIADB();
            fMysql = std::make_unique<MariaDbCaseDatabases>();
        }
    }

    bool MySql() const { return GetParam(); }

    // parPasMortal: the step after which the child is killed (0: as the creation starts); -1: none.
    KillChildResult Executa(const QString& parOrdre, int parPasMortal = -1)
    {
        QProcessEnvironment entorn = fBloquejos.Entorn();
        // The server string carries the password: in the environment, not on the command line.
        entorn.insert(QStringLiteral("TAXORA_KILL_CHILD_SERVER"), fMysql ? fMysql->ServerString() : QString());
        const QByteArray senyal = "pas " + QByteArray::number(parPasMortal);
        return RunKillChild(QStringLiteral(TAXORA_CREACIO_KILL_CHILD),
                            {fArrel.path(), MySql() ? QStringLiteral("MySql") : QStringLiteral("FireBird"), parOrdre},
                            entorn, [&](const QByteArray& parLinia) { return parPasMortal >= 0 && parLinia == senyal; });
    }

    // What the program started again finds of the company.
    Estat Mira()
    {
        const KillChildResult fill = Executa(QStringLiteral("mira"));
        EXPECT_EQ(fill.Codi, 0) << fill.Sortida.toStdString();
        static const QRegularExpression forma(QStringLiteral(
            "llistada (\\d) estat (\\S+) oberta (\\d) taules (\\d+) ini (\\S+) versio (\\S+) formularis (\\S+)"));
        const QRegularExpressionMatch m = forma.match(QString::fromUtf8(fill.Sortida));
        Estat estat;
        EXPECT_TRUE(m.hasMatch()) << fill.Sortida.toStdString();
        if (!m.hasMatch())
            return estat;
        estat = {m.captured(1) == u"1", m.captured(2), m.captured(3) == u"1", m.captured(4).toInt(),
                 m.captured(5), m.captured(6), m.captured(7), m.captured(0)};
        return estat;
    }

    bool Sencera(const Estat& parEstat) const
    {
        return parEstat.Llistada && parEstat.Estat == u"OK" && parEstat.Oberta && parEstat.Taules == fSencera.Taules
               && parEstat.Ini == u"1" && parEstat.Versio == cVersioDadesTX && parEstat.Formularis == fSencera.Formularis;
    }

    TempInstallRoot fArrel;
    KillChildLocks fBloquejos;
    std::unique_ptr<MariaDbCaseDatabases> fMysql;
    Estat fSencera;
};

TEST_P(CreacioEmpresaMatada, KilledWhileItRunsTheCompanyIsWholeOrAbsentOrRefusedAsUnfinished)
{
    // A whole creation first: its steps and what a whole company holds.
    const KillChildResult sencer = Executa(QStringLiteral("crea"));
    ASSERT_EQ(sencer.Codi, 0) << sencer.Sortida.toStdString();
    static const QRegularExpression final(QStringLiteral("creada 1 (\\d+)"));
    const int passos = final.match(QString::fromUtf8(sencer.Sortida)).captured(1).toInt();
    // The empty database, every table, the initial rows, their commit.
    ASSERT_GT(passos, 50) << sencer.Sortida.toStdString();
    fSencera = Mira();
    ASSERT_TRUE(fSencera.Llistada && fSencera.Estat == u"OK" && fSencera.Oberta) << fSencera.Linia.toStdString();
    ASSERT_EQ(fSencera.Ini, "1");
    ASSERT_EQ(fSencera.Versio.toStdString(), QString(cVersioDadesTX).toStdString());
    ASSERT_GE(fSencera.Taules, passos - 3) << fSencera.Linia.toStdString();
    ASSERT_GT(fSencera.Formularis.toInt(), 0);
    ASSERT_EQ(Executa(QStringLiteral("esborra")).Codi, 0);

    const int rondes = qEnvironmentVariableIsSet("TAXORA_KILL_ROUNDS") ? qEnvironmentVariableIntValue("TAXORA_KILL_ROUNDS") : 3;
    std::mt19937 atzar(std::random_device{}());
    // Killed after a step: from the start (the database file being made) to the initial rows
    // written, their commit still to come. The first rounds take the two ends.
    std::uniform_int_distribution<int> pas(0, passos - 1);
    int morts = 0, acabades = 0, absents = 0, noAcabades = 0, senceres = 0, trencades = 0;
    for (int ronda = 0; ronda < rondes; ++ronda) {
        const int mortal = ronda == 0 ? 0 : ronda == 1 ? passos - 1 : pas(atzar);
        SCOPED_TRACE("killed after step " + std::to_string(mortal) + " of " + std::to_string(passos));
        const KillChildResult fill = Executa(QStringLiteral("crea"), mortal);
        if (fill.Mort)
            ++morts;
        else
            ++acabades;  // it ended before the kill landed
        const Estat estat = Mira();
        bool refer = true;
        if (!estat.Llistada && !estat.Oberta) {
            ++absents;
        } else if (estat.Llistada && estat.Estat == u"IN" && !estat.Oberta) {
            ++noAcabades;
        } else if (Sencera(estat)) {
            ++senceres;
            refer = false;
        } else {
            ++trencades;
            ADD_FAILURE() << "left " << estat.Linia.toStdString();
        }
        if (refer) {
            // Created again unattended: nothing removed by hand, no question asked.
            const KillChildResult altre = Executa(QStringLiteral("crea"));
            ASSERT_EQ(altre.Codi, 0) << altre.Sortida.toStdString();
            const Estat despres = Mira();
            EXPECT_TRUE(Sencera(despres)) << despres.Linia.toStdString();
        }
        ASSERT_EQ(Executa(QStringLiteral("esborra")).Codi, 0);
    }
    std::printf("[ tally    ] %s: kills %d (ended first %d), absent %d, unfinished (refused, created again) %d, "
                "whole %d, broken %d\n",
                MySql() ? "MySql" : "FireBird", morts, acabades, absents, noAcabades, senceres, trencades);
    EXPECT_EQ(trencades, 0);
    EXPECT_EQ(morts + acabades, rondes);
}

INSTANTIATE_TEST_SUITE_P(Motors, CreacioEmpresaMatada, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& parInfo) {
                             return parInfo.param ? std::string("MySql") : std::string("FireBird");
                         });

}  // namespace
