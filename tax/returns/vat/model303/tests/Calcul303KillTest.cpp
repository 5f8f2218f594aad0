// Model 303's changes under a kill: a child process (Calcul303KillChild.cpp) changes one return
// over and over along one way (a typed box, an edit, the breakdown dialog, an import from the
// modules or from the accounting product, a copy from the period before) and is stopped with
// SIGKILL at a random moment, its engine running; the stored return must then be the one before
// that change or the one after it, whole: its computed boxes follow from its typed boxes (or its
// imported sale) of one step.

#include "Calcul303KillSteps.h"
#include "Comptabilitat303Fixture.h"
#include "DbTransactionScope.h"
#include "EmpresaTXFixture.h"
#include "FullesModuls.h"
#include "KillChildProcess.h"
#include "M72.Defs.Taula.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303.Importacio.h"
#include "TX.Processos.Moduls.Comu.h"
#include "WinPaths.h"

#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <random>

namespace {

class Calcul303KillTest : public EmpresaTXTest {
public:
    tCami303 fCami = tCami303::Casella;

protected:
    static constexpr int cMorts = 20;
    static constexpr int cPerRonda = 5;
    // Each kill on a company of its own: a row that a killed process had changed stays locked
    // until the engine finds its owner gone (on Firebird, at its deadlock scan, seconds later).
    static constexpr int cPrimeraEmpresa = 4731;

    int fEmpresa = cPrimeraEmpresa;

    // The return of step 0 of company parEmpresa, computed (and the period before's, which the
    // copy takes).
    void PosaDeclaracio(int parEmpresa)
    {
        fEmpresa = parEmpresa;
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", fEmpresa}})) == 0)
            CreaEmpresa(fEmpresa, DbParams({{"E_303", QStringLiteral("S")}}));
        Connexio().ExecSQL("DELETE FROM TX303 WHERE D_EMPRESA=:e", DbParams({{"e", fEmpresa}}));
        Connexio().ExecSQL("DELETE FROM TXMOD WHERE M_EMPRESA=:e", DbParams({{"e", fEmpresa}}));
        if (fCami == tCami303::Importacio) {
            // One activity of the test epigraph, whose line F the child changes.
            EscriuDefinicionsDeProva();
            tTXActivitatDades activitat;
            activitat.M_EMPRESA = fEmpresa;
            activitat.M_ORDEN = 1;
            activitat.M_EPI = QStringLiteral("T1");
            activitat.M_I_UPn[0] = Money(3);
            activitat.M_I_CUn[0] = Money(300);
            activitat.M_I_INGnT = {Money(10), LiniaFImportada303(0), Money(30)};
            AfegeixActivitatATaula(activitat, *context, Connexio());
        }
        const tTecleig303 t = Tecleig303(0, fCami);
        for (const char* periode : {"1T", "2T"})
            Connexio().ExecSQL("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_009,D_029_21,D_029_10) "
                               "VALUES (:E,:P,0,:Q,:A,:B)",
                               DbParams({{"E", fEmpresa},
                                         {"P", QLatin1String(periode)},
                                         {"Q", t.Quota009.toVariant()},
                                         {"A", t.Quota029Al21.toVariant()},
                                         {"B", t.Quota029Al10.toVariant()}}));
        if (fCami == tCami303::Comptabilitat) {
            PosaVendaComptabilitzada();
            return;
        }
        tM72Taula taula(context);
        taula.Connection = &Connexio();
        taula.TableName = "TX303";
        taula.SetFilter("(D_EMPRESA=:E) AND (D_PERIODO='2T') AND (D_NUM_DEC=0)", DbParams({{"E", fEmpresa}}));
        taula.SetFiltered(true);
        taula.Open();
        ASSERT_FALSE(taula.IsEmpty());
        Recalcula303(taula);
    }

    // The company's accounting database of 2018 (same number) with the sale of step 0 in May,
    // and the return imported from it.
    void PosaVendaComptabilitzada()
    {
        Comptabilitat303 comptabilitat;
        ASSERT_TRUE(comptabilitat.Obre(*context, fEmpresa)) << "the accounting database could not be made";
        const auto [base, quota] = VendaComptabilitzada303(0);
        comptabilitat.Venda(1, QDate(2018, 5, 10), base.toString().toLatin1().constData(),
                            quota.toString().toLatin1().constData());
        comptabilitat.Tanca();
        const tTX72ProcessosImportacio303 importador;
        ASSERT_TRUE(ImportaDeLEDGA7oKORVA7(
            importador, *context, QStringLiteral("LEDGA7"), fEmpresa, peTrimestre2, false, 0,
            DbParams({{QStringLiteral("EmpresaFormulari"), fEmpresa},
                      {QStringLiteral("PeriodeFormulari"), int(peTrimestre2)},
                      {QStringLiteral("ComplementariaFormulari"), false},
                      {QStringLiteral("DeclaracioDesti"), 0},
                      {QStringLiteral("NomPestanyaFormulari"), QStringLiteral("pestanya1")}})));
        ASSERT_EQ(Import("D_009"), quota) << "the sale of step 0 imported";
    }

    // The step of the sale the return holds (-1 when its [07] and [09] are of no one step), and
    // in parComplet whether the boxes computed from it are there: the accrued quota is the
    // result, nothing deductible.
    int PasImportat(bool& parComplet, QString& parDiferencies)
    {
        parComplet = false;
        const int pas = PasDeVenda303(Import("D_007"), Import("D_009"));
        if (pas < 0) {
            parDiferencies = QStringLiteral(" [07] %1 and [09] %2 of no one step")
                                 .arg(Import("D_007").toString(), Import("D_009").toString());
            return -1;
        }
        const Money quota = VendaComptabilitzada303(pas).second;
        bool igual = CalculQueDonen(parDiferencies);
        for (const char* camp : {"D_027", "D_046", "D_064", "D_066", "D_069", "D_071"}) {
            const Money guardat = Import(QLatin1String(camp));
            if (guardat != quota) {
                igual = false;
                parDiferencies += QStringLiteral(" %1=%2 (step %3: %4)")
                                      .arg(QLatin1String(camp), guardat.toString(), QString::number(pas), quota.toString());
            }
        }
        parComplet = igual;
        return pas;
    }

    struct Fill {
        bool Mort = false;  // killed by our SIGKILL
        int Codi = 0;
        int DarrerPas = 0;  // the last step it said it had computed
        QString Sortida;
    };

    // One child per company, started together; each, once it has computed at least once, is
    // killed its own delay (ms) later.
    std::vector<Fill> ExecutaIMata(const std::vector<std::pair<int, int>>& parEmpresesIRetards)
    {
        // The round's children share a lock folder of their own (KillChildProcess.h).
        const KillChildLocks bloquejos;
        std::vector<std::unique_ptr<QProcess>> processos;
        std::vector<QByteArray> sortides(parEmpresesIRetards.size());
        for (const auto& [empresa, retard] : parEmpresesIRetards) {
            auto proces = std::make_unique<QProcess>();
            proces->setProgram(QStringLiteral(TAXORA_303_KILL_CHILD));
            proces->setArguments({winpaths::installRoot(), QString::fromStdString(NomEngine({GetParam(), 0})),
                                  QString::number(empresa), "2T", QLatin1String(NomCami303(fCami))});
            // The server string carries the password: in the environment, not on the command line.
            QProcessEnvironment entorn = bloquejos.Entorn();
            entorn.insert(QStringLiteral("TAXORA_KILL_CHILD_SERVER"), context->IPServidor);
            proces->setProcessEnvironment(entorn);
            proces->start();
            processos.push_back(std::move(proces));
        }
        QEventLoop bucle;
        int acabats = 0;
        for (size_t i = 0; i < processos.size(); ++i) {
            QProcess* proces = processos[i].get();
            EXPECT_TRUE(proces->waitForStarted(120000));
            while (!sortides[i].contains('\n') && proces->state() == QProcess::Running && proces->waitForReadyRead(120000))
                sortides[i] += proces->readAllStandardOutput();
            QObject::connect(proces, &QProcess::finished, &bucle, [&] {
                if (++acabats == int(processos.size()))
                    bucle.quit();
            });
            if (proces->state() != QProcess::Running) {
                ++acabats;
                continue;
            }
            QTimer::singleShot(parEmpresesIRetards[i].second, Qt::PreciseTimer, proces,
                               [proces] { ::kill(static_cast<pid_t>(proces->processId()), SIGKILL); });
        }
        if (acabats < int(processos.size())) {
            QTimer::singleShot(120000, &bucle, &QEventLoop::quit);
            bucle.exec();
        }
        std::vector<Fill> fills;
        for (size_t i = 0; i < processos.size(); ++i) {
            QProcess& proces = *processos[i];
            if (proces.state() != QProcess::NotRunning) {
                proces.kill();
                proces.waitForFinished();
            }
            sortides[i] += proces.readAllStandardOutput();
            Fill fill{proces.exitStatus() == QProcess::CrashExit && proces.exitCode() == SIGKILL, proces.exitCode(), 0,
                      QString::fromUtf8(sortides[i] + proces.readAllStandardError())};
            const QList<QByteArray> linies = sortides[i].trimmed().split('\n');
            fill.DarrerPas = linies.isEmpty() ? 0 : linies.last().trimmed().toInt();
            fills.push_back(fill);
        }
        return fills;
    }

    // A killed child's row as one statement read it. On MariaDB the server may still be finishing
    // the child's last statement when the child is gone, and boxes read one statement each could
    // fall on both sides of its commit.
    std::optional<QHash<QString, QVariant>> fFilaLlegida;

    void LlegeixFila()
    {
        auto query = Connexio().Open("SELECT * FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='2T' AND D_NUM_DEC=0",
                                     DbParams({{"E", fEmpresa}}));
        QHash<QString, QVariant> fila;
        if (query->Next())
            for (int i = 0; i < query->FieldCount(); ++i)
                fila.insert(query->FieldName(i).toUpper(), query->Value(i));
        fFilaLlegida = std::move(fila);
    }

    // The box of the row read for the child being checked, else as stored now.
    Money Import(const QString& parCamp)
    {
        if (fFilaLlegida)
            return Money::fromVariant(fFilaLlegida->value(parCamp.toUpper()));
        return ImportGuardat(parCamp);
    }

    Money ImportGuardat(const QString& parCamp)
    {
        return Money::fromVariant(
            Valor("SELECT " + parCamp + " FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO='2T' AND D_NUM_DEC=0",
                  DbParams({{"E", fEmpresa}})));
    }

    // Whether the computed boxes stored are those the computation gives for the boxes stored: the
    // computation run in a transaction rolled back writes nothing.
    bool CalculQueDonen(QString& parDiferencies)
    {
        DbTransactionScope transaccio(Connexio());
        tM72Taula taula(context);
        taula.Connection = &Connexio();
        taula.TableName = "TX303";
        taula.SetFilter("(D_EMPRESA=:E) AND (D_PERIODO='2T') AND (D_NUM_DEC=0)", DbParams({{"E", fEmpresa}}));
        taula.SetFiltered(true);
        taula.Open();
        const QString abans = ImportGuardat("D_071").toString();
        if (taula.IsEmpty() || !Recalcula303(taula))
            return true;
        parDiferencies = QStringLiteral(" [71] stored %1, computed %2").arg(abans, ImportGuardat("D_071").toString());
        return false;
    }

    // Whether every computed box stored is that of step parPas.
    bool CalculatDelPas(int parPas, QString& parDiferencies)
    {
        bool igual = true;
        for (const auto& [camp, valor] : Calculades303(Tecleig303(parPas, fCami))) {
            const Money guardat = Import(camp);
            if (guardat != valor) {
                igual = false;
                parDiferencies += QStringLiteral(" %1=%2 (step %3: %4)")
                                      .arg(camp, guardat.toString(), QString::number(parPas), valor.toString());
            }
        }
        return igual;
    }

public:
    struct tRecompte {
        int Morts = 0, Anteriors = 0, Nous = 0, Trencats = 0;
    };

    // 20 kills at random moments of a child that changes the return along fCami again and
    // again: each leaves the typed boxes of one step with the computed boxes of that step, the
    // change stored whole (new) or not at all (previous). With parTecleigApart the typed boxes
    // are a statement of their own before the computation, so the step's typed boxes with the
    // computed boxes of the step before are the previous save kept too.
    tRecompte MataIRecompta(bool parTecleigApart)
    {
        std::random_device aleatori;
        const unsigned llavor = aleatori();
        std::mt19937 generador(llavor);
        std::uniform_int_distribution<int> retard(0, 40);
        SCOPED_TRACE("seed " + std::to_string(llavor));
        tRecompte r;
        // In rounds of a few children at once: a process that outlives a killed one waits for the
        // pages it held until the engine finds it gone, once per round.
        for (int ronda = 0; ronda < cMorts / cPerRonda; ++ronda) {
            std::vector<std::pair<int, int>> empresesIRetards;
            for (int k = 0; k < cPerRonda; ++k) {
                const int empresa = cPrimeraEmpresa + ronda * cPerRonda + k;
                PosaDeclaracio(empresa);
                if (HasFatalFailure())
                    return r;
                empresesIRetards.emplace_back(empresa, retard(generador));
            }
            // Off the databases while the children run, which have a lock folder of their own: the
            // embedded engine's lock table lives in a file shared by the processes on the database,
            // and a process killed holding its mutex would leave every other one waiting. This
            // process attaches again under its own folder once they have gone.
            Connexio().Disconnect();
            context->ConnexioComu().Disconnect();
            const std::vector<Fill> fills = ExecutaIMata(empresesIRetards);
            Connexio().Connect();
            for (int k = 0; k < cPerRonda; ++k) {
                const Fill& fill = fills[k];
                fEmpresa = empresesIRetards[k].first;
                const int ms = empresesIRetards[k].second;
                EXPECT_TRUE(fill.Mort) << "code " << fill.Codi << ": " << fill.Sortida.toStdString();
                EXPECT_GE(fill.DarrerPas, 1) << fill.Sortida.toStdString();
                fFilaLlegida.reset();
                if (!fill.Mort || fill.DarrerPas < 1)
                    continue;
                LlegeixFila();
                ++r.Morts;
                QString diferenciesNou, diferenciesAnterior;
                if (fCami == tCami303::Comptabilitat) {
                    bool complet = false;
                    const int pas = PasImportat(complet, diferenciesNou);
                    const bool delsDos = complet && (pas == fill.DarrerPas || pas == fill.DarrerPas + 1);
                    ++(!delsDos ? r.Trencats : pas == fill.DarrerPas ? r.Anteriors : r.Nous);
                    EXPECT_TRUE(delsDos) << "killed after " << ms << " ms at step " << pas << ", the child had changed step "
                                         << fill.DarrerPas << ":" << diferenciesNou.toStdString();
                    continue;
                }
                const int pas = fCami == tCami303::Importacio ? PasDeLiniaF303(Import("D_1F"))
                                                              : PasDeTecleig303(Import("D_009"), Import("D_029_21"), fCami);
                EXPECT_TRUE(pas == fill.DarrerPas || pas == fill.DarrerPas + 1)
                    << "stored step " << pas << ", the child had changed step " << fill.DarrerPas;
                if (pas >= 0 && (fCami == tCami303::Importacio ? CalculQueDonen(diferenciesNou) : CalculatDelPas(pas, diferenciesNou))) {
                    ++(pas == fill.DarrerPas ? r.Anteriors : r.Nous);
                } else if (parTecleigApart && pas == fill.DarrerPas + 1 && CalculatDelPas(pas - 1, diferenciesAnterior)) {
                    ++r.Anteriors;
                } else {
                    ++r.Trencats;
                    ADD_FAILURE() << "killed after " << ms << " ms at step " << pas << ":" << diferenciesNou.toStdString();
                }
            }
            fFilaLlegida.reset();
        }
        std::printf("%s: kills %d, previous save kept %d, new save whole %d, broken %d\n", NomCami303(fCami), r.Morts,
                    r.Anteriors, r.Nous, r.Trencats);
        return r;
    }
};

void ComprovaRecompte(const Calcul303KillTest::tRecompte& parRecompte)
{
    EXPECT_EQ(parRecompte.Morts, 20);
    EXPECT_EQ(parRecompte.Trencats, 0);
    EXPECT_EQ(parRecompte.Anteriors + parRecompte.Nous, 20);
}

// A typed box is stored in one statement and the return computed after it in one transaction.
TEST_P(Calcul303KillTest, AKilledComputationLeavesThePreviousSaveOrTheNewOneWhole)
{
    fCami = tCami303::Casella;
    ComprovaRecompte(MataIRecompta(true));
}

// The row in edit, computed, then posted by the caller: the edit and its computed boxes together.
TEST_P(Calcul303KillTest, AKilledSaveOfAnEditedRowLeavesItWholeOrAbsent)
{
    fCami = tCami303::Edicio;
    ComprovaRecompte(MataIRecompta(false));
}

// The breakdown dialog's answer, its totals and the computed boxes together.
TEST_P(Calcul303KillTest, AKilledBreakdownSaveLeavesItWholeOrAbsent)
{
    fCami = tCami303::Desglos;
    ComprovaRecompte(MataIRecompta(false));
}

// The modules import's boxes and the boxes computed from them together.
TEST_P(Calcul303KillTest, AKilledImportLeavesTheReturnWholeOrAbsent)
{
    fCami = tCami303::Importacio;
    ComprovaRecompte(MataIRecompta(false));
}

// The accounting import's boxes and the boxes computed from them together.
TEST_P(Calcul303KillTest, AKilledImportFromTheAccountingLeavesTheReturnWholeOrAbsent)
{
    fCami = tCami303::Comptabilitat;
    ComprovaRecompte(MataIRecompta(false));
}

// A return copied from the period before, its [70] and its computed boxes together.
TEST_P(Calcul303KillTest, AKilledCopyFromAnotherPeriodLeavesItWholeOrAbsent)
{
    fCami = tCami303::Copia;
    ComprovaRecompte(MataIRecompta(false));
}

INSTANTIATE_TEST_SUITE_P(Motors, Calcul303KillTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
