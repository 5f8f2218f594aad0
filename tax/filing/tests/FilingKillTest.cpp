#include "FilingFixture.h"

#include "WinPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <map>

namespace {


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

    Fill Executa(int parPas, const QStringList& parOpcions)
    {
        QProcess proces;
        proces.setProgram(QStringLiteral(TAXORA_FILING_KILL_CHILD));
        proces.setArguments(QStringList{winpaths::installRoot(), QString::fromStdString(NomEngine({GetParam(), 0})),
                                        QString::number(parPas)}
                            + parOpcions);
        // The server string carries the password: in the environment, not on the command line.
        QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
        entorn.insert(QStringLiteral("TAXORA_KILL_CHILD_SERVER"), context->IPServidor);
        proces.setProcessEnvironment(entorn);
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start();
        EXPECT_TRUE(proces.waitForFinished(120000));
        return {proces.exitStatus() == QProcess::CrashExit && proces.exitCode() == SIGKILL, proces.exitCode(),
                proces.readAll()};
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

// One file for the whole batch: the run replaces an earlier batch's file with its first return
// and then adds the second to it. Killed at every step, the file is an earlier state or the
// next one, never a mixture nor a cut one.
TEST_P(FilingKillTest, BatchInOneFileIsTheOldOrTheNewFileAtEveryKill)
{
    Empresa(60, EmpresaCompleta("N"));
    Empresa(61, EmpresaCompleta("S"));
    for (int empresa : {60, 61}) {
        auto caselles = Declaracio303Completa();
        caselles << std::pair<QString, QVariant>("D_FECHA", QDate(2019, 1, 25));
        Declaracio("303", empresa, "4T", 0, caselles);
    }
    const QString fitxer = cCarpeta + QStringLiteral("303.TXT");
    // An earlier batch's file, then the file with the first return, then with both.
    const QList<QByteArray> estats = {Golden("303_0025_2T_sense_darrer_periode.txt"),
                                      Golden("303_0020_4T_totes_pagines.txt"),
                                      Golden("303_0020_4T_totes_pagines.txt") + Golden("303_0024_4T_presenta_390.txt")};
    const QStringList opcions = {"tTXL303", "4T", "25/01/2019", "M", "C"};
    int morts = 0;
    for (int pas = 1;; ++pas) {
        ASSERT_LT(pas, 30) << "the run never ended";
        Buida(cCarpeta);
        Posa(fitxer, estats[0]);
        const Fill fill = Executa(pas, opcions);
        if (!fill.Mort) {
            ASSERT_EQ(fill.Codi, 0) << fill.Sortida.toStdString();
            EXPECT_EQ(pas, 2 * cPassosPerEscriptura + 1);
            break;
        }
        ++morts;
        const int escriptura = (pas - 1) / cPassosPerEscriptura;
        const bool alLloc = (pas - 1) % cPassosPerEscriptura >= cPasRenom;
        const std::optional<QByteArray> quedat = Contingut(fitxer);
        ASSERT_TRUE(quedat.has_value()) << "step " << pas;
        EXPECT_TRUE(*quedat == estats[escriptura + (alLloc ? 1 : 0)])
            << "killed at step " << pas << ": " << quedat->size() << " bytes left";
        EXPECT_EQ(Visibles(cCarpeta), QStringList{"303.TXT"}) << "step " << pas;
    }
    EXPECT_EQ(morts, 2 * cPassosPerEscriptura);
    EXPECT_TRUE(Contingut(fitxer) == estats[2]);
}

// A batch by payment reference, one file per return in a dated folder: every file of the
// batch (each return's, "NRC.TXT" with a line added per return, the control file) is absent
// or whole, at every kill.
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
    const QList<std::pair<QString, QByteArray>> escriptures = {{lot + "3030062.TXT", primera},
                                                               {nrc, pagaments.left(145)},
                                                               {lot + "3030063.TXT", segona},
                                                               {nrc, pagaments},
                                                               {control, controlSencer}};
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

INSTANTIATE_TEST_SUITE_P(Engines, FilingKillTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
