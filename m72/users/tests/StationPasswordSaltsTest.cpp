#include "M72.Defs.FuncionsSistema.h"
#include "PasswordHash.h"
#include "StationPasswordSalts.h"
#include "TempInstallRoot.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Contingut()
{
    QFile fitxer(RutaSalsClausEstacio());
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

// The file is the program's own, but a station's disk may leave it cut short or edited by
// hand: lines without a code are skipped, and keeping a salt rewrites only what it changes.
TEST(StationPasswordSalts, OneLineAUserWhateverTheFileHeld)
{
    TempInstallRoot arrel;
    PosaIteracionsHashClau(1000);
    {
        QFile fitxer(RutaSalsClausEstacio());
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write("line without a tab\n\t$pbkdf2-sha256$1000$c2Vuc2Vjb2Rp\nANA\t$pbkdf2-sha256$1000$YWJj\r\nPEP");
    }
    EXPECT_EQ(DonaSalClauEstacio(QStringLiteral(" ANA ")), QStringLiteral("$pbkdf2-sha256$1000$YWJj"));
    EXPECT_EQ(DonaSalClauEstacio(QStringLiteral("PEP")), QString());
    EXPECT_EQ(DonaSalClauEstacio(QString()), QString());

    const QString hashPep = DonaHashClauUsuari(QStringLiteral("clave"));
    GuardaSalClauEstacio(QStringLiteral("PEP"), hashPep);
    EXPECT_EQ(Contingut(), "ANA\t$pbkdf2-sha256$1000$YWJj\nPEP\t" + DonaSalClauUsuari(hashPep).toLatin1() + '\n');
    // A code that could not be a line of its own is not kept.
    GuardaSalClauEstacio(QStringLiteral("A\tB"), hashPep);
    GuardaSalClauEstacio(QStringLiteral("A\nB"), hashPep);
    EXPECT_EQ(Contingut().count('\n'), 2);
    // A password of the old form has no salt: its user's line goes.
    GuardaSalClauEstacio(QStringLiteral("ANA"), DesxifraClau(QStringLiteral("Vella")));
    EXPECT_EQ(Contingut(), "PEP\t" + DonaSalClauUsuari(hashPep).toLatin1() + '\n');
    EXPECT_EQ(DonaSalClauEstacio(QStringLiteral("ANA")), QString());
}

}  // namespace
