#include "M72.Defs.Entorn.h"
#include "M72.Defs.FuncionsSistema.h"

#include "TempInstallRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        PosaVariableEntorn(name, value);
    }
    ~EnvGuard()
    {
        if (wasSet_)
            PosaVariableEntorn(name_, old_);
        else
            TreuVariableEntorn(name_);
    }

private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

class EventCounter : public QObject {
public:
    int received = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++received;
        return true;
    }
};

TEST(FuncionsSistemaTest, ProcessaMissatgesCadaPausesOnCalls102_203_304)
{
    EventCounter counter;
    int comptador = 0;
    QList<int> pauses;
    for (int call = 1; call <= 304; ++call) {
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        const int before = counter.received;
        ProcessaMissatgesCada(comptador, 100);
        if (counter.received != before)
            pauses << call;
    }
    EXPECT_EQ(pauses, (QList<int>{102, 203, 304}));
    EXPECT_EQ(counter.received, 304);
    EXPECT_EQ(comptador, 1);
}

TEST(FuncionsSistemaTest, PasswordSubstitutionMirrorsLettersOnly)
{
    const struct {
        const char* plain;
        const char* stored;
    } cases[] = {
        {"", ""},
        {"masterkey", "nzhgvipvb"},
        {"AZaz09", "ZAza09"},
        {"Año 2024-Ç!", "Zñl 2024-Ç!"},
    };
    for (const auto& c : cases) {
        const QString plain = QString::fromUtf8(c.plain);
        const QString stored = DesxifraClauServidor(plain);
        EXPECT_EQ(stored, QString::fromUtf8(c.stored)) << c.plain;
        EXPECT_EQ(stored.size(), plain.size()) << c.plain;
        EXPECT_EQ(DesxifraClauServidor(stored), plain) << c.plain;
        EXPECT_EQ(DesxifraClau(plain), stored) << c.plain;
    }
}

TEST(FuncionsSistemaTest, LlegeixFitxerBytesKeepsEachBlockUpToItsFirstZeroOrSkipsZeros)
{
    TempInstallRoot root;
    // Two blocks of 8192: the first has a zero after "ab", the second after "ef".
    QByteArray first = QByteArray("ab\0cd", 5) + QByteArray(8192 - 5, 'x');
    const QByteArray second("ef\0gh", 5);
    const QString path = root.file("bytes.bin");
    writeFile(path, first + second);

    QByteArray content = "stale";
    LlegeixFitxerBytes(path, false, content);
    EXPECT_EQ(content, QByteArray("abef"));

    LlegeixFitxerBytes(path, true, content);
    EXPECT_EQ(content, QByteArray("abcd") + QByteArray(8192 - 5, 'x') + "efgh");

    LlegeixFitxerBytes(root.file("missing.bin"), true, content);
    EXPECT_TRUE(content.isEmpty());
}

TEST(FuncionsSistemaTest, LlegeixCarpetaHostDBDecodesTheSecondLine)
{
    TempInstallRoot root;
    const QByteArray accented = QString::fromUtf8("/home/ana/Año").toUtf8();
    const struct {
        QByteArray content;
        QString folder;
    } cases[] = {
        {"4f2a\n" + QByteArray("/home/ana/Dropbox").toBase64() + "\r\n", "/home/ana/Dropbox"},
        {"4f2a\n" + accented.toBase64(), QString::fromUtf8("/home/ana/Año")},
        // Without a line feed the whole text is the folder.
        {QByteArray("/srv/box").toBase64(), "/srv/box"},
        // Unpadded: characters past a multiple of 4 are dropped.
        {"id\n" + QByteArray("/home/ana/Dropbox").toBase64(QByteArray::OmitTrailingEquals),
         "/home/ana/Dropb"},
        {"id\nnot base64!", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString path = root.file("host.db");
        writeFile(path, c.content);
        EXPECT_EQ(LlegeixCarpetaHostDB(path), c.folder) << c.content.toStdString();
    }
    EXPECT_EQ(LlegeixCarpetaHostDB(root.file("none.db")), "");
}

TEST(FuncionsSistemaTest, DonaCarpetesUsuariFindsOnlyTheFileSharingFolder)
{
    TempInstallRoot root;
    const EnvGuard home("HOME", QFile::encodeName(root.file("home")));
    QDir().mkpath(root.file("home"));

    QString dropBox = "x", drive = "y", skyDrive = "z";
    EXPECT_FALSE(DonaCarpetesUsuari(dropBox, drive, skyDrive));
    EXPECT_EQ(dropBox, "");
    EXPECT_EQ(drive, "");
    EXPECT_EQ(skyDrive, "");

    writeFile(root.file("home/.dropbox/host.db"),
              "e3b0\n" + QByteArray("/home/ana/Dropbox").toBase64() + "\n");
    EXPECT_TRUE(DonaCarpetesUsuari(dropBox, drive, skyDrive));
    EXPECT_EQ(dropBox, "/home/ana/Dropbox");
    EXPECT_EQ(drive, "");
    EXPECT_EQ(skyDrive, "");
}

// A private desktop: its own configuration and application folders, the system's MIME data.
class AssociacionsTest : public ::testing::Test {
protected:
    TempInstallRoot root;
    EnvGuard configHome{"XDG_CONFIG_HOME", QFile::encodeName(root.file("config"))};
    EnvGuard configDirs{"XDG_CONFIG_DIRS", QFile::encodeName(root.file("etc-xdg"))};
    EnvGuard dataHome{"XDG_DATA_HOME", QFile::encodeName(root.file("data"))};
    EnvGuard dataDirs{"XDG_DATA_DIRS", QFile::encodeName(root.file("share"))};
    EnvGuard desktop{"XDG_CURRENT_DESKTOP", "Prova"};

    void SetUp() override
    {
        QDir().mkpath(root.file("share"));
        ASSERT_TRUE(QFile::link("/usr/share/mime", root.file("share/mime")));
        program("bin/Visor PDF");
        program("bin/pinta");
        program("bin/fulls");
        writeFile(root.file("config/mimeapps.list"),
                  "[Added Associations]\ntext/csv=fulls.desktop;\n"
                  "[Default Applications]\n"
                  "application/pdf=absent.desktop;visor.desktop;\n"
                  "text/csv=fantasma.desktop;\n"
                  "application/rtf=visor.desktop;\n");
        // The current desktop's own choice comes first.
        writeFile(root.file("config/prova-mimeapps.list"),
                  "[Default Applications]\napplication/rtf=fulls.desktop;\n");
        writeFile(root.file("data/applications/visor.desktop"),
                  "[Desktop Entry]\nName=Visor\nExec=\"" + root.file("bin/Visor PDF").toUtf8()
                      + "\" --nou %U\n[Desktop Action Nova]\nExec=altre\n");
        writeFile(root.file("data/applications/fantasma.desktop"),
                  "[Desktop Entry]\nExec=/no/such/program %f\n");
        writeFile(root.file("share/applications/fulls.desktop"),
                  "[Desktop Entry]\nExec=" + root.file("bin/fulls").toUtf8() + " --100%% %F\n");
        writeFile(root.file("share/applications/pinta.desktop"),
                  "[Desktop Entry]\nExec=" + root.file("bin/pinta").toUtf8() + " %f\n");
        writeFile(root.file("share/applications/mimeinfo.cache"),
                  "[MIME Cache]\nimage/png=absent.desktop;pinta.desktop;\n");
    }

    void program(const QString& relative)
    {
        const QString path = root.file(relative);
        writeFile(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_F(AssociacionsTest, DonaAplicacioAssociadaGivesTheDefaultApplicationsCommand)
{
    const QString bin = root.file("bin");
    const struct {
        const char* extension;
        QString command;
    } cases[] = {
        {"pdf", '"' + bin + "/Visor PDF\" --nou"},
        {"rtf", bin + "/fulls --100%"},
        {"png", bin + "/pinta"},
        {"csv", ""},   // the default application's program does not exist
        {"txt", ""},   // no application for the type
        {"zzqq", ""},  // unknown extension
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DonaAplicacioAssociada(c.extension), c.command) << c.extension;
}

TEST_F(AssociacionsTest, LlegeixValorClasseRegistreAnswersTypeAndCommandKeys)
{
    EXPECT_EQ(LlegeixValorClasseRegistre(".pdf"), "application/pdf");
    EXPECT_EQ(LlegeixValorClasseRegistre(".zzqq"), "");
    EXPECT_EQ(LlegeixValorClasseRegistre(R"(image/png\shell\open\command)"),
              root.file("bin/pinta"));
    EXPECT_EQ(LlegeixValorClasseRegistre(R"(image/png\CurVer)"), "");
    EXPECT_EQ(LlegeixValorClasseRegistre(R"(Software\Classes)"), "");
}

TEST(FuncionsSistemaTest, DonaNomOrdinadorIsAShortHostName)
{
    const QString nom = DonaNomOrdinador();
    EXPECT_FALSE(nom.isEmpty());
    EXPECT_LE(nom.size(), 15);
    EXPECT_FALSE(nom.contains('.'));
}

}  // namespace
