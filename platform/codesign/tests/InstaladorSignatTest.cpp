// Installers are started only when signed by the publisher, and what starts is the file checked.

#include "InstaladorSignat.h"
#include "SignaturaProves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace signaturaproves;

namespace {

// Each test gets a new fixture, and with it its own folder and its own authority.
class InstaladorSignatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(autoritat.EscriuConfianca(dir.filePath(QStringLiteral("confianza.pem"))));
        confianca = {dir.filePath(QStringLiteral("confianza.pem")), QStringLiteral("Veltrona Software")};
    }
    // A stand-in installer: a script that writes its arguments and its working folder.
    QByteArray Script(const QString& parMarca) const
    {
        // The script leaves two lines: its mark with the arguments, then its folder. "exit 0" is
        // needed because Signa appends binary data after the script, which the shell would
        // otherwise try to run. Both values go into one arg call, so a '%' in the path is not
        // taken for a placeholder.
        return QStringLiteral("#!/bin/sh\necho \"%1 $*\" > '%2'\npwd >> '%2'\nexit 0\n")
            .arg(parMarca, dir.filePath(QStringLiteral("executat.txt")))
            .toUtf8();
    }
    QString Escriu(const QByteArray& parBytes, const QString& parNom = QStringLiteral("INSTTXO.EXE")) const
    {
        const QString ruta = dir.filePath(parNom);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(parBytes);
        // Closed before any start: Linux refuses to execute a file that is still open for writing.
        f.close();
        // Without the execute permission even a correctly signed file would fail to start.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return ruta;
    }
    // Executa does not wait for the installer, so the record is polled for up to five seconds. Two
    // line ends mean that both commands have written; on a timeout the result is a null string.
    QString Executat() const
    {
        const QString registre = dir.filePath(QStringLiteral("executat.txt"));
        if (!QTest::qWaitFor([&] { return QFileInfo(registre).size() > 0 && QFile(registre).open(QIODevice::ReadOnly) && readAll(registre).count(u'\n') >= 2; }, 5000))
            return QString();
        return readAll(registre);
    }
    static QString readAll(const QString& parRuta)
    {
        QFile f(parRuta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
    tAutoritat autoritat;
    tConfiancaInstaladors confianca;
};

TEST_F(InstaladorSignatTest, OnlyTheFileSignedByThePublisherIsStarted)
{
    const std::unique_ptr<tSignant> editor = autoritat.Emet(QStringLiteral("Veltrona Software"));
    const std::unique_ptr<tSignant> altre = autoritat.Emet(QStringLiteral("Otra Empresa"));
    // Has the right name but comes from another authority, so the name alone must not be enough.
    const std::unique_ptr<tSignant> estrany = autoritat.Emet(QStringLiteral("Veltrona Software"), false);
    const QByteArray signat = editor->Signa(Script(QStringLiteral("bueno")));
    QByteArray tocat = signat;
    // Index 20 is the 'o' of "bueno": 10 bytes of first line, 6 of 'echo "', then the fifth
    // letter. Flipping the low bit gives "buenn", still a script that would run.
    tocat[20] = char(tocat[20] ^ 1);  // one byte of the script
    QByteArray firmaTocada = signat;
    // The last 12 bytes are the length and the mark, so this change falls 28 bytes before them.
    // The block is still found and the refusal has to come from checking it.
    firmaTocada[signat.size() - 40] = char(firmaTocada[signat.size() - 40] ^ 1);  // one byte of the signature
    const struct {
        const char* cas;
        QByteArray bytes;
        tConfiancaInstaladors confianca;
        bool valid;
    } casos[] = {
        {"signed by the publisher", signat, confianca, true},
        {"unsigned", Script(QStringLiteral("sin firma")), confianca, false},
        {"one byte changed", tocat, confianca, false},
        {"the signature changed", firmaTocada, confianca, false},
        {"another signer", altre->Signa(Script(QStringLiteral("otro"))), confianca, false},
        {"publisher's name from an untrusted authority", estrany->Signa(Script(QStringLiteral("ajeno"))), confianca, false},
        {"no publisher set", signat, {confianca.FitxerConfianca, QString()}, false},
        {"no trust file", signat, {dir.filePath(QStringLiteral("no.pem")), confianca.Editor}, false},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.cas);
        // A record left by an earlier case would make a refused installer look as if it had run.
        QFile::remove(dir.filePath(QStringLiteral("executat.txt")));
        const QString ruta = Escriu(cas.bytes);
        QString error;
        const int resultat = ExecutaInstaladorVerificat(ruta, cas.confianca, {QStringLiteral("/SILENT")}, dir.path(), &error);
        if (cas.valid) {
            EXPECT_GT(resultat, 32) << error.toStdString();
            // The shell reports the real folder, so symbolic links in the temporary path are
            // resolved before comparing.
            EXPECT_EQ(Executat(), QStringLiteral("bueno /SILENT\n") + QDir(dir.path()).canonicalPath() + u'\n');
        } else {
            EXPECT_EQ(resultat, 0);
            EXPECT_FALSE(error.isEmpty());
            // No waiting is needed: a result of 0 is returned before Executa is called.
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("executat.txt"))));
        }
    }
}

TEST_F(InstaladorSignatTest, TheFileStartedIsTheFileVerifiedEvenWhenThePathIsSwapped)
{
    const std::unique_ptr<tSignant> editor = autoritat.Emet(QStringLiteral("Veltrona Software"));
    const QString ruta = Escriu(editor->Signa(Script(QStringLiteral("verificado"))));
    std::unique_ptr<tInstaladorObert> instalador = tInstaladorObert::Obre(ruta);
    ASSERT_TRUE(instalador);
    // The file is correctly signed; it is refused only because Verifica has not been called yet.
    EXPECT_EQ(instalador->Executa({}, dir.path()), 5) << "an unverified file never starts";
    ASSERT_TRUE(instalador->Verifica(confianca));
    // Another file put in its place after the check.
    const QString intrus = Escriu(Script(QStringLiteral("intruso")), QStringLiteral("intrus"));
    // Removes just the name: the open descriptor keeps the verified file alive.
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_TRUE(QFile::rename(intrus, ruta));
    // Starting by path would run the other script, which would record "intruso".
    EXPECT_GT(instalador->Executa({QStringLiteral("/RUN")}, dir.path()), 32);
    EXPECT_TRUE(Executat().startsWith(QStringLiteral("verificado /RUN\n")));
}

}  // namespace
