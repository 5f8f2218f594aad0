#include "M72.Defs.Entorn.h"
#include "FilingFixture.h"
#include "KillChildProcess.h"

#include "WinPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <QRegularExpression>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <map>

namespace {

// These tests kill engines in the middle of their work. The embedded engine's lock files of
// this binary and its children go to a folder of their own, so that a lock a killed child held
// can only keep this binary waiting, never the other programs of the machine.
struct CarpetaBloquejos {
    std::string carpeta;
    CarpetaBloquejos()
    {
        if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            return;
        char plantilla[] = "/tmp/taxora-fblock-XXXXXX";
        if (::mkdtemp(plantilla)) {
            carpeta = plantilla;
            PosaVariableEntorn("FIREBIRD_LOCK", carpeta.c_str());
        }
    }
    ~CarpetaBloquejos()
    {
        std::error_code error;
        if (!carpeta.empty())
            std::filesystem::remove_all(carpeta, error);
    }
} gCarpetaBloquejos;


// A batch filing run in a child process (FilingKillChild.cpp), killed with SIGKILL at one
// step of its file writes, on the same database and installation root; then every filing file
// must be the one before that write or the one after it, byte for byte. Each write has six
// steps: the copy aside opened, half written, written, synced, renamed into place, the folder
// synced; from the rename on the new file is in place.
class FilingKillTest : public FilingBDTest {
protected:
    static constexpr int cPassosPerEscriptura = 6;
    static constexpr int cPasRenom = 4;  // the fifth step, counted from 0

    struct Fill {
        bool Mort = false;  // killed by its SIGKILL
        int Codi = 0;
        QByteArray Sortida;
    };

    Fill Executa(int parPas, const QStringList& parOpcions) { return Executa(QString::number(parPas), parOpcions); }

    // parPas: the file step at which the child dies, or "t" and the microseconds after which it is killed.
    // The child runs with a lock folder of its own, this process off the databases until it has
    // gone (KillChildProcess.h): killed with its engine at work, it keeps nobody waiting.
    Fill Executa(const QString& parPas, const QStringList& parOpcions)
    {
        const bool integrat = GetParam() == te_FireBird;
        if (integrat) {
            Connexio().Disconnect();
            context->ConnexioComu().Disconnect();
        }
        const KillChildLocks bloquejos;
        // The server string carries the password: in the environment, not on the command line.
        QProcessEnvironment entorn = bloquejos.Entorn();
        entorn.insert(QStringLiteral("TAXORA_KILL_CHILD_SERVER"), context->IPServidor);
        const KillChildResult fill = RunKillChild(
            QStringLiteral(TAXORA_FILING_KILL_CHILD),
            QStringList{winpaths::installRoot(), QString::fromStdString(NomEngine({GetParam(), 0})), parPas} + parOpcions,
            entorn);
        if (integrat) {
            Connexio().Connect();
            context->ObraBDComu();
        }
        return {fill.Mort, fill.Codi, fill.Sortida};
    }

    // How many of the fourth quarter's 303 returns of the two companies are marked as presented.
    int Presentades(int parEmpresa1, int parEmpresa2)
    {
        return int(Compta(QStringLiteral("SELECT COUNT(*) FROM TX303 WHERE D_PERIODO='4T' AND D_IND_PRE='S' AND "
                                         "D_EMPRESA IN (%1,%2)").arg(parEmpresa1).arg(parEmpresa2)));
    }
    void DesmarcaPresentades(int parEmpresa1, int parEmpresa2)
    {
        Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET D_IND_PRE='N' WHERE D_PERIODO='4T' AND D_EMPRESA IN (%1,%2)")
                               .arg(parEmpresa1)
                               .arg(parEmpresa2));
    }

    static QString Local(const QString& parRutaWindows) { return winpaths::toLocal(parRutaWindows); }

    // The content, or nothing when there is no file.
    static std::optional<QByteArray> Contingut(const QString& parRutaWindows)
    {
        QFile fitxer(Local(parRutaWindows));
        if (!fitxer.open(QIODevice::ReadOnly))
            return std::nullopt;
        return fitxer.readAll();
    }

    static void Posa(const QString& parRutaWindows, const QByteArray& parBytes)
    {
        QDir().mkpath(QFileInfo(Local(parRutaWindows)).absolutePath());
        QFile fitxer(Local(parRutaWindows));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fitxer.write(parBytes);
    }

    // The files a batch program would see in a folder: hidden copies aside are not among them.
    static QStringList Visibles(const QString& parCarpetaWindows)
    {
        return QDir(Local(parCarpetaWindows)).entryList(QDir::Files, QDir::Name);
    }

    static void Buida(const QString& parCarpetaWindows)
    {
        QDir(Local(parCarpetaWindows)).removeRecursively();
    }

    static QList<std::pair<QString, QVariant>> EmpresaCompleta(const char* parE390)
    {
        return {{"E_NIF", "B20202020"},     {"E_NOMBRE", "Vinos del Sur, S.A."}, {"E_390", parE390},
                {"E_TELEFONO", "931234567"}, {"E_NIF_REP", "12345678Z"},         {"E_REPNOMBR", "ROCA, PERE"},
                {"E_DOM_FIS", "MAJOR 1"},    {"E_LOC_FIS", "08001 BARCELONA"}};
    }
};

const QString cCarpeta = QStringLiteral("C:\\Aeat\\Lotes\\Mata\\");

// One file for the whole batch, over an earlier batch's file: the run writes it once, with both
// returns. Killed at every step of that write, the file is the earlier one or the whole new one,
// never the first return alone; the returns are marked as presented only once it is in place.
TEST_P(FilingKillTest, BatchInOneFileIsTheOldOrTheWholeNewFileAtEveryKill)
{
    Empresa(60, EmpresaCompleta("N"));
    Empresa(61, EmpresaCompleta("S"));
    for (int empresa : {60, 61}) {
        auto caselles = Declaracio303Completa();
        caselles << std::pair<QString, QVariant>("D_FECHA", QDate(2019, 1, 25));
        Declaracio("303", empresa, "4T", 0, caselles);
    }
    const QString fitxer = cCarpeta + QStringLiteral("303.TXT");
    const QByteArray vell = Golden("303_0025_2T_sense_darrer_periode.txt");
    const QByteArray nou = Golden("303_0020_4T_totes_pagines.txt") + Golden("303_0024_4T_presenta_390.txt");
    const QStringList opcions = {"tTXL303", "4T", "25/01/2019", "M", "C"};
    int morts = 0;
    for (int pas = 1;; ++pas) {
        ASSERT_LT(pas, 30) << "the run never ended";
        Buida(cCarpeta);
        Posa(fitxer, vell);
        DesmarcaPresentades(60, 61);
        const Fill fill = Executa(pas, opcions);
        if (!fill.Mort) {
            ASSERT_EQ(fill.Codi, 0) << fill.Sortida.toStdString();
            EXPECT_EQ(pas, cPassosPerEscriptura + 1);
            break;
        }
        ++morts;
        const bool alLloc = pas - 1 >= cPasRenom;
        const std::optional<QByteArray> quedat = Contingut(fitxer);
        ASSERT_TRUE(quedat.has_value()) << "step " << pas;
        EXPECT_TRUE(*quedat == (alLloc ? nou : vell)) << "killed at step " << pas << ": " << quedat->size() << " bytes left";
        EXPECT_EQ(Visibles(cCarpeta), QStringList{"303.TXT"}) << "step " << pas;
        EXPECT_EQ(Presentades(60, 61), 0) << "step " << pas;
    }
    EXPECT_EQ(morts, cPassosPerEscriptura);
    EXPECT_TRUE(Contingut(fitxer) == nou);
    EXPECT_EQ(Presentades(60, 61), 2);
}

// A batch by payment reference, one file per return in a dated folder: every file of the
// batch (each return's, "NRC.TXT" with the lines of both, the control file) is absent or whole,
// at every kill; the returns' files are written first, the files about them after.
TEST_P(FilingKillTest, EveryFileOfABatchIsAbsentOrWholeAtEveryKill)
{
    for (int empresa : {62, 63}) {
        Empresa(empresa, EmpresaCompleta("N"));
        auto caselles = Declaracio303Completa();
        caselles.removeIf([](const auto& parCamp) { return parCamp.first == "D_PAG"; });
        caselles << std::pair<QString, QVariant>("D_PAG", "N")
                 << std::pair<QString, QVariant>("D_NRC", QStringLiteral("30300000000000000000%1").arg(empresa))
                 << std::pair<QString, QVariant>("D_FECHA", QDate(2019, 1, 26));
        Declaracio("303", empresa, "4T", 0, caselles);
    }
    const QString lot = cCarpeta + QStringLiteral("303-260119-280119-1030\\");
    const QString nrc = QStringLiteral("C:\\Aeat\\NRC.TXT");
    const QString control = QStringLiteral("C:\\Aeat\\Lotes\\lotes303.TXT");
    const QStringList opcions = {"tTXL303", "4T", "26/01/2019", "D", "N"};
    const auto neteja = [&] {
        Buida(cCarpeta);
        QFile::remove(Local(nrc));
        QFile::remove(Local(control));
    };

    // The whole run first: its files are the new ones.
    neteja();
    const Fill sencer = Executa(0, opcions);
    ASSERT_EQ(sencer.Codi, 0) << sencer.Sortida.toStdString();
    const QByteArray primera = Escriu("tTXT303", "4T", 62);
    const QByteArray segona = Escriu("tTXT303", "4T", 63);
    ASSERT_EQ(Contingut(lot + "3030062.TXT"), primera);
    ASSERT_EQ(Contingut(lot + "3030063.TXT"), segona);
    const QByteArray pagaments = Contingut(nrc).value_or(QByteArray());
    ASSERT_EQ(pagaments.size(), 2 * 145);
    const QByteArray controlSencer = Contingut(control).value_or(QByteArray());
    ASSERT_TRUE(controlSencer.contains("C:\\Aeat\\Lotes\\Mata\\303-260119-280119-1030\\\r\n"));

    // The writes of the run in order: file and its content once written.
    const QList<std::pair<QString, QByteArray>> escriptures = {
        {lot + "3030062.TXT", primera}, {lot + "3030063.TXT", segona}, {nrc, pagaments}, {control, controlSencer}};
    // Each write killed half written aside and just after its rename: the two sides of it.
    QList<int> passos;
    for (int escriptura = 0; escriptura < int(escriptures.size()); ++escriptura)
        passos << escriptura * cPassosPerEscriptura + 2 << escriptura * cPassosPerEscriptura + cPasRenom + 1;
    for (int pas : passos) {
        neteja();
        const Fill fill = Executa(pas, opcions);
        ASSERT_TRUE(fill.Mort) << "step " << pas << ": " << fill.Sortida.toStdString();
        const int fetes = (pas - 1) / cPassosPerEscriptura + ((pas - 1) % cPassosPerEscriptura >= cPasRenom ? 1 : 0);
        std::map<QString, std::optional<QByteArray>> esperat = {
            {lot + "3030062.TXT", {}}, {lot + "3030063.TXT", {}}, {nrc, {}}, {control, {}}};
        for (int n = 0; n < fetes; ++n)
            esperat[escriptures[n].first] = escriptures[n].second;
        for (const auto& [ruta, contingut] : esperat) {
            const std::optional<QByteArray> quedat = Contingut(ruta);
            EXPECT_EQ(quedat.has_value(), contingut.has_value()) << ruta.toStdString() << " at step " << pas;
            if (quedat && contingut) {
                EXPECT_TRUE(*quedat == *contingut) << ruta.toStdString() << " at step " << pas << ": " << quedat->size()
                                                   << " bytes left, " << contingut->size() << " whole";
            }
        }
    }
    neteja();
}

// Killed at 20 random moments of the run (reading the returns, building them, writing the
// file or committing the marks; a server's session not warned): the batch file is the
// earlier batch's or the whole new one, never shorter, and the returns are marked only beside
// the new file.
TEST_P(FilingKillTest, BatchFileKilledAtRandomMomentsIsTheOldOrTheWholeNewOne)
{
    Empresa(64, EmpresaCompleta("N"));
    Empresa(65, EmpresaCompleta("S"));
    for (int empresa : {64, 65}) {
        auto caselles = Declaracio303Completa();
        caselles << std::pair<QString, QVariant>("D_FECHA", QDate(2019, 1, 24));
        Declaracio("303", empresa, "4T", 0, caselles);
    }
    const QString fitxer = cCarpeta + QStringLiteral("303.TXT");
    const QByteArray vell = Golden("303_0025_2T_sense_darrer_periode.txt");
    const QStringList opcions = {"tTXL303", "4T", "24/01/2019", "M", "C"};
    const auto prepara = [&] {
        Buida(cCarpeta);
        Posa(fitxer, vell);
        DesmarcaPresentades(64, 65);
    };
    prepara();
    // The run's length is the shortest of three whole runs: the first of a binary, on a loaded
    // machine, can take several times as long as the next, and most kills drawn within it would
    // come after the run had ended.
    static const QRegularExpression temps(QStringLiteral("(\\d+) us"));
    qint64 durada = 0;
    for (int vegada = 0; vegada < 3; ++vegada) {
        prepara();
        const Fill sencer = Executa(0, opcions);
        ASSERT_EQ(sencer.Codi, 0) << sencer.Sortida.toStdString();
        const qint64 aquesta = temps.match(QString::fromUtf8(sencer.Sortida)).captured(1).toLongLong();
        ASSERT_GT(aquesta, 0) << sencer.Sortida.toStdString();
        durada = vegada == 0 ? aquesta : std::min(durada, aquesta);
    }
    const QByteArray nou = Contingut(fitxer).value_or(QByteArray());
    ASSERT_GT(nou.size(), vell.size());
    ASSERT_EQ(Presentades(64, 65), 2);

    std::mt19937_64 atzar(std::random_device{}());
    std::uniform_int_distribution<qint64> moment(0, durada);
    // A run quicker than its measure ends before its kill: it counts as a whole run, not a kill.
    int morts = 0, vells = 0, nous = 0, trencats = 0;
    // On a loaded machine the three measured runs may all be slow and most later ones quicker
    // than the moment drawn: enough runs are allowed for twenty kills all the same.
    for (int vegada = 0; morts < 20; ++vegada) {
        ASSERT_LT(vegada, 200) << "the runs ended before their kills";
        prepara();
        const qint64 microsegons = moment(atzar);
        const Fill fill = Executa(QStringLiteral("t%1").arg(microsegons), opcions);
        SCOPED_TRACE("killed after " + std::to_string(microsegons) + " us");
        if (!fill.Mort) {
            ASSERT_EQ(fill.Codi, 0) << fill.Sortida.toStdString();
            EXPECT_TRUE(Contingut(fitxer) == nou);
            EXPECT_EQ(Presentades(64, 65), 2);
            continue;
        }
        ++morts;
        const std::optional<QByteArray> quedat = Contingut(fitxer);
        const int presentades = Presentades(64, 65);
        // Killed between the file's rename and the commit, the new file is there with its returns
        // still to be marked: the next run files them again.
        if (quedat == vell && presentades == 0)
            ++vells;
        else if (quedat == nou && (presentades == 0 || presentades == 2))
            ++nous;
        else
            ++trencats;
        EXPECT_TRUE(quedat == vell || quedat == nou) << (quedat ? quedat->size() : -1) << " bytes left";
        EXPECT_TRUE(presentades == 0 || (presentades == 2 && quedat == nou)) << presentades << " marked";
        EXPECT_EQ(Visibles(cCarpeta), QStringList{"303.TXT"});
    }
    std::printf("[ tally    ] %s: kills %d, old file kept %d, new file whole %d, broken %d\n",
                NomEngine({GetParam(), 0}).c_str(), morts, vells, nous, trencats);
    EXPECT_EQ(trencats, 0);
    // The program files the batch afterwards as if nothing had happened.
    prepara();
    ASSERT_EQ(Executa(0, opcions).Codi, 0);
    EXPECT_TRUE(Contingut(fitxer) == nou);
}

// A filing file holds the companies' tax data: the run's file, replacing one that was readable
// by others, and its copy aside are its owner's alone.
TEST_P(FilingKillTest, FilingFileAndItsCopyAsideAreTheOwnersAlone)
{
    Empresa(66, EmpresaCompleta("N"));
    auto caselles = Declaracio303Completa();
    caselles << std::pair<QString, QVariant>("D_FECHA", QDate(2019, 1, 23));
    Declaracio("303", 66, "4T", 0, caselles);
    const QString fitxer = cCarpeta + QStringLiteral("303.TXT");
    const QStringList opcions = {"tTXL303", "4T", "23/01/2019", "M", "C"};
    const auto mode = [](const QString& parLocal) {
        struct stat estat {};
        return ::stat(QFile::encodeName(parLocal).constData(), &estat) == 0 ? int(estat.st_mode & 07777) : -1;
    };
    Buida(cCarpeta);
    Posa(fitxer, Golden("303_0025_2T_sense_darrer_periode.txt"));
    ASSERT_TRUE(QFile::setPermissions(Local(fitxer), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                         | QFile::ReadOther));
    ASSERT_EQ(mode(Local(fitxer)), 0644);
    // Killed with the copy aside half written: it is there, hidden, and nobody else's.
    const Fill fill = Executa(2, opcions);
    ASSERT_TRUE(fill.Mort) << fill.Sortida.toStdString();
    const QStringList aparts =
        QDir(Local(cCarpeta)).entryList(QStringList{".303.TXT.*.tmp"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(aparts.size(), 1) << QDir(Local(cCarpeta)).entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString();
    EXPECT_EQ(mode(Local(cCarpeta) + u'/' + aparts.first()), 0600);
    EXPECT_EQ(mode(Local(fitxer)), 0644);
    DesmarcaPresentades(66, 66);
    ASSERT_EQ(Executa(0, opcions).Codi, 0);
    EXPECT_EQ(mode(Local(fitxer)), 0600);
    Buida(cCarpeta);
}

INSTANTIATE_TEST_SUITE_P(Engines, FilingKillTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
