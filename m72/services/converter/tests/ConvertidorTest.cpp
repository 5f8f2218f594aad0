// The converter's command line and the password handed over on its standard input.

#include "M72.Operacions.ConvertidorGeneracioAnterior.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ConvertidorTest, TheCommandLineOfEachEngine)
{
    tM72EntradaConvertidor e;
    e.FitxerResultat = QStringLiteral("/tmp/Q9TMPabc");
    e.Servidor = QStringLiteral("servidor");
    e.Usuari = QStringLiteral("SYSDBA");
    e.DiscEmpreses = QStringLiteral("E");
    e.Extres = QStringLiteral(" -o111  -j1 -a2018");
    EXPECT_EQ(ArgumentsConvertidor(e), (QStringList{"-f/tmp/Q9TMPabc", "-sservidor", "-uSYSDBA", "-efirebird", "-dE", "-o111",
                                                    "-j1", "-a2018"}));
    e.EsMySql = true;
    e.Idioma = 2;
    e.Left = 10;
    e.Top = 20;
    e.Width = 300;
    e.Height = 200;
    e.Ssl = true;
    e.Extres.clear();
    EXPECT_EQ(ArgumentsConvertidor(e), (QStringList{"-f/tmp/Q9TMPabc", "-sservidor", "-uSYSDBA", "-emysql", "-icat", "-x10",
                                                    "-y20", "-w300", "-h200", "/SSL"}));
    EXPECT_TRUE(TeArgumentSsl({QStringLiteral("X"), QStringLiteral("/ssl")}));
    EXPECT_TRUE(TeArgumentSsl({QStringLiteral("-Ssl")}));
    EXPECT_FALSE(TeArgumentSsl({QStringLiteral("/SSLX")}));
}

TEST(ConvertidorTest, TheResultFile)
{
    const tM72ResultatConvertidor r = LlegeixResultatConvertidor({QStringLiteral("EJERCICIO=2017"), QStringLiteral("EMPRESA=5")});
    EXPECT_EQ(r.Exercici, QStringLiteral("2017"));
    EXPECT_EQ(r.Empresa, QStringLiteral("5"));
    const tM72ResultatConvertidor girat = LlegeixResultatConvertidor({QStringLiteral("EMPRESA=5"), QStringLiteral("EJERCICIO=2017")});
    EXPECT_TRUE(girat.Exercici.isEmpty() && girat.Empresa.isEmpty());
    EXPECT_TRUE(LlegeixResultatConvertidor({QStringLiteral("EJERCICIO="), QStringLiteral("EMPRESA=")}).Empresa.isEmpty());
}

TEST(ConvertidorTest, ThePasswordArrivesOnStandardInputAndAProgramThatCannotStartSaysWhy)
{
    QTemporaryDir dir;
    const QString registre = dir.filePath(QStringLiteral("registre"));
    const QString programa = dir.filePath(QStringLiteral("TRANSTXM61M72"));
    QFile script(programa);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$*\" > '%1'\nhead -c 64 | od -An -c | tr -s ' ' >> '%1'\n").arg(registre).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(EsperaExecucio(programa, {QStringLiteral("-efirebird"), QStringLiteral("-dC")}, "secreta\r\n"));
    QFile r(registre);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(r.readAll()), QStringLiteral("-efirebird -dC\n s e c r e t a \\r \\n\n"));
    QString error;
    EXPECT_FALSE(EsperaExecucio(dir.filePath(QStringLiteral("no")), {}, {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
