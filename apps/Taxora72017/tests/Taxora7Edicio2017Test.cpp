// Taxora7 (the current edition) and the 2017 edition beside it: company 5 of 2017 created in
// Taxora7's company selection starts the built TAXORA72017 of the installation folder with the
// user, the window's place and the company to create, never a password. From Taxora7's own
// start-up in the test's process, offscreen at 1024x768, on both engines.

#include "AdviserSteps.h"
#include "Edicio2017Steps.h"

#include "M72.GLOB.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "TaxMainWindow.h"
#include "WinPaths.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

using namespace programtest;
using namespace edicio2017test;

namespace {

struct tProcesEdicio {
    pid_t Pid = 0;
    QStringList Arguments;
};

// The process of the built TAXORA72017 started on this test's installation root, with its command
// line as the process list shows it.
std::optional<tProcesEdicio> ProcesEdicio2017()
{
    const QString executable = QFileInfo(QStringLiteral(TAXORA72017_EXE)).canonicalFilePath();
    const QByteArray arrel = "TAXORA_ROOT=" + qgetenv("TAXORA_ROOT");
    for (const QString& nom : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool esPid = false;
        const pid_t pid = nom.toInt(&esPid);
        if (!esPid || QFileInfo(QStringLiteral("/proc/%1/exe").arg(nom)).canonicalFilePath() != executable)
            continue;
        QFile entorn(QStringLiteral("/proc/%1/environ").arg(nom));
        if (!entorn.open(QIODevice::ReadOnly) || !entorn.readAll().split('\0').contains(arrel))
            continue;
        QFile linia(QStringLiteral("/proc/%1/cmdline").arg(nom));
        if (!linia.open(QIODevice::ReadOnly))
            continue;
        tProcesEdicio proces{pid, {}};
        const QList<QByteArray> parts = linia.readAll().split('\0');
        for (int i = 1; i < parts.size(); ++i)
            if (!parts[i].isEmpty())
                proces.Arguments << QString::fromLocal8Bit(parts[i]);
        return proces;
    }
    return std::nullopt;
}

// The started edition ends as a user's session ends (it waits at its log-in): SIGTERM cancels it.
void AcabaEdicio(pid_t parPid)
{
    ::kill(parPid, SIGTERM);
    const bool acabada = QTest::qWaitFor([parPid] { return ::kill(parPid, 0) != 0; }, 30000);
    EXPECT_TRUE(acabada) << "TAXORA72017 did not end";
    // Never left behind: it holds the test's output open, and the run would wait for it.
    if (!acabada)
        ::kill(parPid, SIGKILL);
}

class Taxora7Edicio2017Test : public PassesAssessor {};

TEST_F(Taxora7Edicio2017Test, CreatingCompany5Of2017StartsTheBuiltTAXORA72017WithTheUserThePlaceAndTheCompany)
{
    int tancaments = 0;
    const QString usuari = Glob().LUsuari();
    ASSERT_FALSE(UsuariLliure(usuari));
    bool lliureEnArrencar = false;
    const auto tanca = principal->TancaPerCanviEdicio;
    // The switch's close, without ending the tests' process: the edition is started as closing starts it.
    principal->TancaPerCanviEdicio = [&] {
        ++tancaments;
        principal->ArrencaEdicioPendent();
        lliureEnArrencar = UsuariLliure(usuari);
    };
    QAction* crea = principal->AccioMenu(1017);
    ASSERT_TRUE(crea && crea->isEnabled());
    RespostaModal<TM72EMPLF> seleccio(
        [](TM72EMPLF* parFinestra) { edicio2017test::CreaAFinestra(parFinestra, QStringLiteral("2017"), 5); });
    crea->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(seleccio.Respost());
    QCoreApplication::sendPostedEvents(principal);
    QCoreApplication::processEvents();
    EXPECT_EQ(tancaments, 1);
    principal->TancaPerCanviEdicio = tanca;
    // The user's lock was let go of when the edition started, as the hand-over back lets go of it.
    EXPECT_TRUE(lliureEnArrencar);
    EXPECT_FALSE(Glob().EmpresaOberta());

    std::optional<tProcesEdicio> proces;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (proces = ProcesEdicio2017()).has_value(); }, 20000))
        << "TAXORA72017 was not started";
    const QStringList& arguments = proces->Arguments;
    AcabaEdicio(proces->Pid);
    ASSERT_FALSE(arguments.isEmpty());
    EXPECT_EQ(arguments.first(), Glob().LUsuari());
    EXPECT_EQ(arguments.last(), QStringLiteral("/CREAREJERCICIO:2017:5")) << arguments.join(u' ').toStdString();
    for (const char* lloc : {"/LEFT:", "/TOP:", "/CLIENTWIDTH:", "/CLIENTHEIGHT:"})
        EXPECT_EQ(arguments.filter(QLatin1String(lloc)).size(), 1) << lloc << ": " << arguments.join(u' ').toStdString();
    for (const QString& argument : arguments)
        EXPECT_FALSE(argument.toUpper().startsWith(QLatin1String("/PSW")) || argument.startsWith(QLatin1String("-p")))
            << argument.toStdString();
    // Nothing of 2017 is made by the current edition.
    EXPECT_TRUE(Glob().ThreadPrincipal->DonaLlistaEmpreses(QStringLiteral("TX"), QStringLiteral("2017")).isEmpty());
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    arrencada.PreparaArrel = [](const QString& parArrel) {
        PosaCarpetaEdicio2017(parArrel);
        // The installation's 2017 edition is the one the build made.
        QFile::link(QStringLiteral(TAXORA72017_EXE), winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\TAXORA72017")));
    };
    return ExecutaProves(argc, argv, arrencada);
}
