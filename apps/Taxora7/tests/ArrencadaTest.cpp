// The built program, started from its build folder as the README's run command starts it, with
// none of the program's settings in the environment: it must find its own text libraries.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(ArrencadaTaxora7Test, StartsFromItsBuildFolderAndShowsAProgramText)
{
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : entorn.keys())
        if (variable.startsWith(QLatin1String("TAXORA_")))
            entorn.remove(variable);
    QProcess programa;
    programa.setProcessEnvironment(entorn);
    programa.start(QStringLiteral(TAXORA7_EXE), {});
    ASSERT_TRUE(programa.waitForFinished(120000)) << programa.errorString().toStdString();
    const QString sortida = QString::fromUtf8(programa.readAllStandardOutput());
    const QString errors = QString::fromUtf8(programa.readAllStandardError());
    EXPECT_EQ(programa.exitCode(), 0) << errors.toStdString();
    // Text 760 of the Spanish program texts, in the start-up line.
    EXPECT_TRUE(sortida.contains(QStringLiteral("Versión de los datos 17.B18B"))) << sortida.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("textos del programa"))) << errors.toStdString();
}

}  // namespace
