// The common files an old program makes sure of before the log-in, read back with python3-dbf,
// and the screen it needs.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "StartupChecks.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class StartupChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Slot 6 describes the postal code table for the code under test and for AssignaTaula and
        // ObreTaula below. Its two index expressions share one string with a null character
        // between them, so the string has to be built with QChar(0) and not as one plain literal.
        M61DefFitx& cp = M61GLOB->Fitxers[6];
        cp.Nom = QStringLiteral("M61CP");
        cp.Claus = QStringLiteral("C_CODPOSTA") + QChar(0) + QStringLiteral("UPPER(C_POBLACIO)");
    }

    QJsonObject LlegeixAmbDbf(const QString& parNom)
    {
        // The script gets the local path of the table and prints it as JSON. Reading with another
        // library checks the file itself, not just that the old table class understands what it
        // wrote.
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"),
                      QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")),
                      fFixture.Local(parNom)});
        EXPECT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().constData();
        return QJsonDocument::fromJson(proces.readAllStandardOutput()).object();
    }
    static QJsonArray Registres(const QJsonObject& parTaula) { return parTaula[QStringLiteral("records")].toArray(); }
    // Qt's JSON access gives an empty value for a missing record or field, so an empty result here
    // does not prove that the field exists. Tests that need a row check the number of records
    // first.
    static QString Camp(const QJsonObject& parTaula, int parN, const char* parCamp)
    {
        // python3-dbf gives the field names in lower case.
        return Registres(parTaula).at(parN).toObject()[QStringLiteral("fields")].toObject()[QString::fromLatin1(parCamp).toLower()].toString();
    }

    // parPoblacio is the width of the town field and parTercerCamp adds a province field, which
    // makes the layout differ from the old one in its number of fields.
    void EscriuCodisPostals(int parPoblacio, bool parTercerCamp)
    {
        TM61Taula taula;
        AssignaTaula(taula, 6);
        QList<M61EstrucCamp> camps = {{QStringLiteral("C_CODPOSTA"), 1, 5, 0}, {QStringLiteral("C_POBLACIO"), 1, parPoblacio, 0}};
        if (parTercerCamp)
            camps.append({QStringLiteral("C_PROVIN"), 1, 2, 0});
        taula.CreaTaula(camps);
        for (const auto& [codi, poble] : {std::pair{"08001", "BARCELONA"}, std::pair{"25001", "LLEIDA"}}) {
            taula.Append();
            taula.FieldByName(QStringLiteral("C_CODPOSTA")).SetAsString(QLatin1String(codi));
            taula.FieldByName(QStringLiteral("C_POBLACIO")).SetAsString(QLatin1String(poble));
            taula.Post();
        }
        // The table is closed before the check under test has to open or replace it.
        taula.Close();
    }
    int AmpladaPoblacio()
    {
        TM61Taula taula;
        // The table is opened anew through slot 6, so the width comes from the file as the check
        // left it.
        ObreTaula(taula, 6);
        return taula.FieldByName(QStringLiteral("C_POBLACIO")).Size();
    }

    OldDataFixture fFixture;
};

TEST_F(StartupChecks, AFirstStartCreatesTheDefaultProfileAndAnEmptyPostalCodeTable)
{
    CreaFitxerPerfils();
    // With no table on disk the check creates one, already with the wide town field of 34 and
    // without rows.
    ComprovaFitxerCodisPostals();
    const QJsonObject perfils = LlegeixAmbDbf(QStringLiteral("TXACC.DBF"));
    ASSERT_EQ(Registres(perfils).size(), 1);
    EXPECT_EQ(Camp(perfils, 0, "A_NOMBRE").trimmed(), QStringLiteral("Predeterminado"));
    EXPECT_EQ(Camp(perfils, 0, "A_ACCESO"), QString());
    EXPECT_EQ(Registres(LlegeixAmbDbf(QStringLiteral("M61CP.DBF"))).size(), 0);
    EXPECT_EQ(AmpladaPoblacio(), 34);
    EXPECT_TRUE(ComprovaIndexTaula(M61GLOB->Fitxers[6], true));
    // A second start adds no second profile.
    CreaFitxerPerfils();
    EXPECT_EQ(Registres(LlegeixAmbDbf(QStringLiteral("TXACC.DBF"))).size(), 1);
}

TEST_F(StartupChecks, AnOldPostalCodeTableIsWidenedKeepingItsRowsAndAnyOtherLayoutIsLeft)
{
    // This is the old layout: two fields and a town field of 24. Widening has to carry over both
    // rows, and the second is read to show that the copy does not stop at the first.
    EscriuCodisPostals(24, false);
    ComprovaFitxerCodisPostals();
    EXPECT_EQ(AmpladaPoblacio(), 34);
    const QJsonObject taula = LlegeixAmbDbf(QStringLiteral("M61CP.DBF"));
    ASSERT_EQ(Registres(taula).size(), 2);
    EXPECT_EQ(Camp(taula, 1, "C_POBLACIO").trimmed(), QStringLiteral("LLEIDA"));

    // The table is written again with the narrow width, now with a third field. The width alone
    // would call for widening, so a result of 24 shows that the whole layout is compared.
    EscriuCodisPostals(24, true);
    ComprovaFitxerCodisPostals();
    EXPECT_EQ(AmpladaPoblacio(), 24) << "a table with a third field is not the old layout";
}

TEST_F(StartupChecks, TheScreenNeedsAThousandPixelsNinetySixPointsAndEightBits)
{
    struct Cas {
        TDadesPantalla pantalla;
        bool suficient;
    };
    // The values are width, points per inch and bits per pixel. Each failing case breaks one
    // condition only: 1280 pixels are enough but 120 points are not accepted, 1023 is one pixel
    // short of the accepted 1024, and 4 bits are too few.
    for (const Cas& c : {Cas{{1280, 120, 32}, false}, Cas{{1024, 96, 16}, true}, Cas{{1023, 96, 32}, false},
                         Cas{{1024, 96, 4}, false}})
        EXPECT_EQ(PantallaSuficient(c.pantalla), c.suficient) << c.pantalla.Amplada << " " << c.pantalla.PuntsPerPolzada;
    EXPECT_TRUE(MissatgePantallaInsuficient().startsWith(QStringLiteral("Esta versión del programa debe ejecutarse")));
    // The tax program's users are never terminals.
    EXPECT_FALSE(UsuariNoEsTerminal(QLatin1Char('A')));
}

}  // namespace
