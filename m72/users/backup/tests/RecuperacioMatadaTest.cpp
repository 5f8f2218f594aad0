// A company restore killed (SIGKILL, in a child process) at moments drawn at random over its
// work, and the states a stop between its renames can leave: afterwards the company is listed
// and opens, with its old data or the archive's, whole, and nothing is left beside it.

#include "CompanyRestoreLeftovers.h"
#include "CopiaFixture.h"
#include "CopiaSeguretatDirecta.h"
#include "CopiaSeguretatRecuperacio.h"
#include "Money.h"
#include "WinPaths.h"

#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <iostream>

namespace {

class RecuperacioMatadaTest : public CopiaFixture {
protected:
    struct Fill {
        bool Mort = false;  // killed by its SIGKILL
        int Codi = 0;
        QString Sortida;
    };

    Fill Executa(const QString& parArxiu, int parMoment)
    {
        QProcess proces;
        proces.setProgram(QStringLiteral(TAXORA_RESTORE_KILL_CHILD));
        proces.setArguments(QStringList{winpaths::installRoot(), EngineRoot(),
                                         GetParam() == te_FireBird ? QStringLiteral("FireBird") : QStringLiteral("MySQL"),
                             parArxiu, "0001", QString::number(parMoment)});
        // The server string carries the password: in the environment, not on the command line.
        QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
        entorn.insert(QStringLiteral("TAXORA_KILL_CHILD_SERVER"), context->IPServidor);
        proces.setProcessEnvironment(entorn);
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start();
        EXPECT_TRUE(proces.waitForFinished(120000));
        return {proces.exitStatus() == QProcess::CrashExit && proces.exitCode() == SIGKILL, proces.exitCode(),
                QString::fromUtf8(proces.readAll()).trimmed()};
    }

    void PosaMoviments(const QString& parPrograma, const QStringList& parConceptes)
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(parPrograma, QStringLiteral("2018"), QStringLiteral("0001"), connexio);
        ASSERT_TRUE(connexio.Connected());
        connexio.ExecSQL(QStringLiteral("DELETE FROM TXMOV"));
        int id = 0;
        for (const QString& concepte : parConceptes)
            connexio.ExecSQL(QStringLiteral("INSERT INTO TXMOV (M_ID, M_CONCEPTO, M_IMPORTE) VALUES (:I, :C, :M)"),
                             DbParams({{"I", ++id}, {"C", concepte},
                                       {"M", Money::fromString(QStringLiteral("10.5")).toVariant()}}));
    }

    // The company's rows as the program opens it; empty when it does not open.
    QStringList MovimentsOberts()
    {
        context->ObraBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"));
        QStringList files;
        if (!context->ConnexioEmpresa().Connected())
            return files;
        auto query = context->ConnexioEmpresa().Open(QStringLiteral("SELECT M_CONCEPTO FROM TXMOV ORDER BY M_ID"));
        while (query->Next())
            files << query->Value(0).toString();
        context->TancaBDEmpresa();
        return files;
    }

    bool Llistada()
    {
        return context->DonaCopiaLlistaEmpreses(QStringLiteral("TX"), QStringLiteral("2018"))
            .contains(QStringLiteral("2018") + QChar(1) + QStringLiteral("0001") + QChar(1));
    }

    bool Existeix(const QString& parPrograma)
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(parPrograma, QStringLiteral("2018"), QStringLiteral("0001"), connexio);
        return connexio.Connected();
    }

    QString Arxiu(const QStringList& parConceptes)
    {
        PosaMoviments(QStringLiteral("TX"), parConceptes);
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"), connexio);
        return CreaCopiaEmpresa(connexio, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"), carpeta,
                                QString(), QDateTime(QDate(2018, 10, 15), QTime(9, 30, 12)));
    }

    const QStringList nous = [] {
        QStringList files;
        for (int i = 1; i <= 40; ++i)
            files << QStringLiteral("nou %1").arg(i);
        return files;
    }();
    const QStringList vells = {"vell 1", "vell 2"};
};

TEST_P(RecuperacioMatadaTest, KilledAtRandomMomentsTheCompanyIsListedAndWholeOldOrNew)
{
    const QString arxiu = Arxiu(nous);
    PosaMoviments(QStringLiteral("TX"), vells);

    // The whole run: its moments, and those of the three steps of the move.
    const Fill sencer = Executa(arxiu, 0);
    ASSERT_EQ(sencer.Codi, 0) << sencer.Sortida.toStdString();
    const QStringList xifres = sencer.Sortida.split(u' ');
    ASSERT_EQ(xifres.size(), 4) << sencer.Sortida.toStdString();
    const int moments = xifres.at(0).toInt();
    ASSERT_GT(moments, 40);
    ASSERT_EQ(MovimentsOberts(), nous);

    // The moments around the renames always, the rest drawn over the whole run.
    const quint32 llavor = QRandomGenerator::global()->generate();
    SCOPED_TRACE("seed " + std::to_string(llavor));
    QRandomGenerator atzar(llavor);
    QList<int> triats{xifres.at(1).toInt(), xifres.at(2).toInt(), xifres.at(3).toInt()};
    while (triats.size() < 20)
        triats.append(1 + int(atzar.bounded(moments)));

    int morts = 0, vellsGuardats = 0, nousSencers = 0, trencats = 0;
    for (int moment : triats) {
        SCOPED_TRACE("killed at moment " + std::to_string(moment) + " of " + std::to_string(moments));
        PosaMoviments(QStringLiteral("TX"), vells);
        const Fill fill = Executa(arxiu, moment);
        ASSERT_TRUE(fill.Mort) << fill.Codi << " " << fill.Sortida.toStdString();
        ++morts;
        const bool llistada = Llistada();
        const QStringList quedat = MovimentsOberts();
        if (llistada && quedat == vells)
            ++vellsGuardats;
        else if (llistada && quedat == nous)
            ++nousSencers;
        else
            ++trencats;
        EXPECT_TRUE(llistada);
        EXPECT_TRUE(quedat == vells || quedat == nous) << quedat.join(u',').toStdString();
        EXPECT_FALSE(Existeix(QStringLiteral("TXANT")));
        EXPECT_FALSE(Existeix(QStringLiteral("TXTMP")));
    }
    std::cout << "kills " << morts << ", old kept " << vellsGuardats << ", new whole " << nousSencers << ", broken "
              << trencats << std::endl;
    EXPECT_EQ(trencats, 0);
    // The kill between the renames is among them, and so is one after the move.
    EXPECT_GT(vellsGuardats, 0);
    EXPECT_GT(nousSencers, 0);
}

// Each state a stop can leave, mended by the list or by the open: the company's own data set
// aside come back, a whole restored database over an empty one is moved in, and leftovers
// beside a whole company are dropped.
TEST_P(RecuperacioMatadaTest, LeftoversOfAStoppedRestoreAreMendedByTheListAndTheOpen)
{
    struct Cas {
        const char* nom;
        bool perLlista;  // mended by the list (else by the open)
        bool apartada;   // the company renamed to TXANT
        bool buida;      // an empty database left in the company's place
        bool temporal;   // a whole TXTMP with the archive's rows
        QStringList esperat;
    };
    const QList<Cas> casos = {
        {"set aside, no company: list", true, true, false, true, vells},
        {"set aside, no company: open", false, true, false, false, vells},
        {"set aside, empty database in its place", true, true, true, true, vells},
        {"restored over an empty database", false, false, true, true, nous},
        {"leftovers beside a whole company", true, false, false, true, vells},
    };
    const QString arxiu = Arxiu(nous);
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.nom);
        PosaMoviments(QStringLiteral("TX"), vells);
        if (cas.temporal) {
            ASSERT_TRUE(RecuperaDadesEmpresa(*context, arxiu, QStringLiteral("2")));
            ASSERT_EQ(context->RenombraBDEmpresa("TX", "2018", "0002", "TXTMP", "0001"), 0);
        }
        if (cas.apartada) {
            ASSERT_EQ(context->RenombraBDEmpresa("TX", "2018", "0001", "TXANT", "0001"), 0);
        } else if (cas.buida) {
            ASSERT_TRUE(context->EsborraBDEmpresa("TX", "2018", "0001"));
        }
        if (cas.buida) {
            DbConnection buida;
            ASSERT_TRUE(context->fCreaBDEmpresaSenseTaules("TX", "2018", "0001", buida));
        }
        if (cas.perLlista)
            EXPECT_TRUE(Llistada());
        EXPECT_EQ(MovimentsOberts(), cas.esperat);
        EXPECT_TRUE(Llistada());
        EXPECT_FALSE(Existeix(QStringLiteral("TXANT")));
        EXPECT_FALSE(Existeix(QStringLiteral("TXTMP")));
    }

    // A restored database that a restore is still loading (a connection on it) is left to it.
    SCOPED_TRACE("restored database in use");
    ASSERT_TRUE(RecuperaDadesEmpresa(*context, arxiu, QStringLiteral("2")));
    ASSERT_EQ(context->RenombraBDEmpresa("TX", "2018", "0002", "TXTMP", "0001"), 0);
    DbConnection carregant;
    context->ObraBDEmpresaDeterminada(QStringLiteral("TXTMP"), QStringLiteral("2018"), QStringLiteral("0001"),
                                      carregant);
    ASSERT_TRUE(carregant.Connected());
    EXPECT_TRUE(Llistada());
    EXPECT_EQ(MovimentsOberts(), vells);
    EXPECT_TRUE(Existeix(QStringLiteral("TXTMP")));
    carregant.Disconnect();
    EXPECT_TRUE(Llistada());
    EXPECT_FALSE(Existeix(QStringLiteral("TXTMP")));
}

INSTANTIATE_TEST_SUITE_P(Engines, RecuperacioMatadaTest, TAXORA_ENGINES);

}  // namespace
