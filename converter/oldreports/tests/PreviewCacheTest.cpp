// The routines beside the old preview's page caches: Base64 in whole groups, running a program
// and waiting for it, and the attachment links of the mail listing (names from page text are
// plain file names only, opened from a private folder with the name as one argument).

#include "PreviewAttachments.h"
#include "PreviewCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(OldPreviewBase64, WholeGroupsOnlyAndOneByteLessThanTheirLetters)
{
    struct Cas {
        const char* Text;
        QByteArray Bytes;
    };
    for (const Cas& c : {Cas{"", ""}, Cas{"TWFu", "Man"}, Cas{"TWE=", "Ma"}, Cas{"TQ==", "M"},
                         Cas{"TWFuTW", "Man"},  // the characters after the last whole group are ignored
                         Cas{"AAEC/w==", QByteArray("\x00\x01\x02\xff", 4)}, Cas{"+/+/", QByteArray("\xfb\xff\xbf", 3)}})
        EXPECT_EQ(DescodificaBase64(QString::fromLatin1(c.Text)), c.Bytes) << c.Text;
}

TEST(OldPreviewRun, TheExitCodeAndTheArgumentsAsGiven)
{
    EXPECT_EQ(ExecutaIEspera(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}), 3);
    // An argument with spaces and a semicolon reaches the program as one argument.
    QTemporaryDir dir;
    const QString marca = dir.filePath(QStringLiteral("no"));
    const QString argument = QStringLiteral("a b; touch ") + marca;
    EXPECT_EQ(ExecutaIEspera(QStringLiteral("/bin/sh"),
                             {QStringLiteral("-c"), QStringLiteral("test \"$1\" = \"$2\""), QStringLiteral("sh"), argument,
                              argument}),
              0);
    EXPECT_FALSE(QFileInfo::exists(marca));
    EXPECT_EQ(ExecutaIEspera(QStringLiteral("/nonexistent/program"), {}), -1);
}

TEST(OldPreviewAttachments, TheNameIsThePlainFileNameAfterTheMarker)
{
    const QStringList marques{MarcaAdjunt(QStringLiteral("(Fichero adjunto : %s)")),
                              MarcaAdjunt(QStringLiteral("(Fitxer adjunt: %s)"))};
    EXPECT_EQ(marques.first(), QStringLiteral("(Fichero adjunto : "));
    struct Cas {
        const char* Text;
        const char* Nom;
    };
    for (const Cas& c : {Cas{"(Fichero adjunto : Factura.PDF)", "factura.pdf"},
                         Cas{"(Fitxer adjunt: C:\\DOCS\\Carta.DOC)", "carta.doc"},
                         Cas{"(Fichero adjunto : ../../etc/passwd)", "passwd"},
                         Cas{"(Fichero adjunto : ..)", ""},
                         Cas{"(Fichero adjunto : C:\\TMP\\..)", ""},
                         Cas{"(Fichero adjunto : )", ""},
                         Cas{"Importe total", ""}})
        EXPECT_EQ(NomFitxerAdjunt(QString::fromUtf8(c.Text), marques, {}), QString::fromUtf8(c.Nom)) << c.Text;
    EXPECT_FALSE(EsReferenciaAdjunt(QStringLiteral("Fichero adjunto : a.txt"), {}, {}));
    EXPECT_TRUE(EsReferenciaAdjunt(QStringLiteral("Fichero adjunto : a.txt"), {}, QStringLiteral("NORDIX7")));
    EXPECT_EQ(NomFitxerAdjunt(QStringLiteral("Fichero adjunto : A.TXT"), {}, QStringLiteral("NORDIX7")),
              QStringLiteral("a.txt"));
}

TEST(OldPreviewAttachments, OpeningRunsTheProgramOnAPrivateCopyAndDeletesIt)
{
    QTemporaryDir dir;
    const QString registre = dir.filePath(QStringLiteral("args.txt"));
    QStringList demanats;
    OnExtreuAdjuntSpool = [&](const QString& parMissatge, const QString& parNom, const QString& parDesti) {
        demanats << parMissatge << parNom;
        QFile f(parDesti);
        return f.open(QIODevice::WriteOnly) && f.write("contingut") == 9;
    };
    // The program writes how many arguments it got, its first and last ones, and the last one's contents.
    const QString programa = dir.filePath(QStringLiteral("visor.sh"));
    {
        QFile script(programa);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho $# > '%1'\necho \"$1\" >> '%1'\nfor a; do l=$a; done\n"
                                    "echo \"$l\" >> '%1'\ncat \"$l\" >> '%1'\n")
                         .arg(registre)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(ObreAdjunt(QStringLiteral("/spool/M0001.ZIP"), QStringLiteral("carta de prueba.txt"), programa), 0);
    EXPECT_EQ(demanats, (QStringList{"/spool/M0001.ZIP", "carta de prueba.txt"}));
    QFile sortida(registre);
    ASSERT_TRUE(sortida.open(QIODevice::ReadOnly));
    const QStringList linies = QString::fromUtf8(sortida.readAll()).split(u'\n');
    ASSERT_GE(linies.size(), 4);
    EXPECT_EQ(linies.at(0), QStringLiteral("1"));
    const QString copia = linies.at(2);
    EXPECT_EQ(linies.at(1), copia);
    EXPECT_TRUE(copia.endsWith(QStringLiteral("/carta de prueba.txt"))) << copia.toStdString();
    EXPECT_TRUE(QFileInfo(copia).path().startsWith(QDir::tempPath() + QStringLiteral("/Q9ADJ")));
    EXPECT_EQ(linies.at(3), QStringLiteral("contingut"));
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copia).path()));

    // An associated command with a switch of its own gets it before the file.
    sortida.close();
    EXPECT_EQ(ObreAdjunt(QStringLiteral("/spool/M0001.ZIP"), QStringLiteral("a.txt"), programa + QStringLiteral(" -r")), 0);
    ASSERT_TRUE(sortida.open(QIODevice::ReadOnly));
    const QStringList ambOpcio = QString::fromUtf8(sortida.readAll()).split(u'\n');
    ASSERT_GE(ambOpcio.size(), 4);
    EXPECT_EQ(ambOpcio.at(0), QStringLiteral("2"));
    EXPECT_EQ(ambOpcio.at(1), QStringLiteral("-r"));
    EXPECT_TRUE(ambOpcio.at(2).endsWith(QStringLiteral("/a.txt"))) << ambOpcio.at(2).toStdString();
    EXPECT_EQ(ambOpcio.at(3), QStringLiteral("contingut"));

    // A name that is no plain file name is never extracted nor run.
    demanats.clear();
    EXPECT_EQ(ObreAdjunt(QStringLiteral("/spool/M0001.ZIP"), QStringLiteral("../x.txt"), programa), -1);
    EXPECT_TRUE(demanats.isEmpty());
    OnExtreuAdjuntSpool = nullptr;
    EXPECT_EQ(ObreAdjunt(QStringLiteral("/spool/M0001.ZIP"), QStringLiteral("x.txt"), programa), -1);
}

}  // namespace
