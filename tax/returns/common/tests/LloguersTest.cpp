// Rents and withholdings to landlords from the accounting entries, on both engines.

#include "ComptabilitatFixture.h"
#include "LG.Calculs.Lloguers.h"

#include <gtest/gtest.h>

// The same computed figure can lead to different rates: 19.7 in 2015 becomes 20 from March but
// 19.5 from October, and 18.7 becomes 19 in 2018 but stays as it is in 2013. A figure near no
// rate, such as 12.34, comes back unchanged.
TEST(Lloguers, PercentageSetToTheLegalRateItLiesNear)
{
    struct Cas {
        const char* Calculat;
        int Any, Mes;
        const char* Esperat;
    };
    const Cas casos[] = {{"18.7", 2018, 1, "19"},  {"20.9", 2018, 1, "21"},   {"19.7", 2015, 3, "20"},
                         {"19.7", 2015, 10, "19.5"}, {"9.2", 2018, 1, "9"},    {"15.3", 2006, 1, "15"},
                         {"7.4", 2006, 1, "7.5"},   {"18.2", 2008, 1, "18"},  {"18.7", 2013, 1, "18.7"},
                         {"12.34", 2018, 1, "12.34"}, {"19.5", 2018, 1, "19.5"}};
    for (const Cas& c : casos)
        EXPECT_EQ(AjustaPercentatgeRetencioLloguer(Diners(c.Calculat), c.Any, c.Mes), Diners(c.Esperat))
            << c.Calculat << " in " << c.Mes << "/" << c.Any;
}

// Needs no database: the dates alone place October to December in 2017 and January to March in
// 2018.
TEST(Lloguers, YearOfTheMonthsOfAnExerciseThatStartsInJuly)
{
    const tLGExerciciComptable exercici{QDate(2017, 7, 1), QDate(2018, 6, 30)};
    EXPECT_EQ(DonaAnyPeriode(exercici, 10, 12), 2017);
    EXPECT_EQ(DonaAnyPeriode(exercici, 1, 3), 2018);
}

class LloguersTest : public ComptabilitatTest {
protected:
    void Llogater(qint64 parSubcompte, const char* parLocalitat, const char* parDomicili, const char* parObservacio)
    {
        // The hyphens are deliberate: the result is expected to hold the number without them. The
        // subaccount must exist first, since the rest is filled in by an UPDATE.
        Subcompte(parSubcompte, QStringLiteral("B-1234567-8"));
        Connexio().ExecSQL(QStringLiteral("UPDATE LGSBC SET S_NOM_FIS='ALQUILERES SL', S_LOCALID=:L, S_DOMICIL=:D, "
                                          "S_COMENTAR='COMENTARIO', OBSERVACIO=:O WHERE S_NUMERO=:N"),
                           DbParams({{"L", QLatin1String(parLocalitat)},
                                     {"D", QLatin1String(parDomicili)},
                                     {"O", QLatin1String(parObservacio)},
                                     {"N", parSubcompte}}));
    }
};

// Each entry balances: 1,000 of rent against 810 to the landlord and 190 withheld.
TEST_P(LloguersTest, EntriesWithRentAndWithholdingPerLandlord)
{
    Llogater(41000001, "48001 BILBAO", "GRAN VIA 12", "ref_cat: 1234567AB1234C0001XY\ncod_mun: 48020");
    Llogater(41000002, "08001 BARCELONA", "C/ MAYOR 3", "");
    // The rent line stands before the landlord's line: it still counts.
    Document("Z", 1, QDate(2018, 1, 31), {{62110000, "D", "1000"}, {41000001, "H", "810"}, {47530000, "H", "190"}});
    // A second entry for the same landlord must add to his row, not make a new one.
    Document("Z", 2, QDate(2018, 2, 28), {{62110000, "D", "1000"}, {41000001, "H", "810"}, {47530000, "H", "190"}});
    // Rent without withholding is not counted, neither is its landlord.
    Document("Z", 3, QDate(2018, 2, 28), {{62110000, "D", "500"}, {41000002, "H", "500"}});
    // Dated in April, so it must stay out of the totals for months 1 to 3.
    Document("Z", 4, QDate(2018, 4, 30), {{62110000, "D", "1000"}, {41000001, "H", "810"}, {47530000, "H", "190"}});

    const tLGTotalsLloguers totals = SumaLloguersRetencionsPeriode(*context, 1, 3);
    EXPECT_EQ(totals.Llogaters, 1);
    EXPECT_EQ(totals.Lloguer, Diners("2000"));
    EXPECT_EQ(totals.Retencio, Diners("380"));

    const QList<tLGLloguerLlogater> files = CalculaLloguersRetencions(*context, 1, 3);
    ASSERT_EQ(files.size(), 1);
    const tLGLloguerLlogater& l = files.first();
    EXPECT_EQ(l.Subcompte, 41000001);
    EXPECT_EQ(l.NIF, QStringLiteral("B12345678"));
    EXPECT_EQ(l.Nom, QStringLiteral("ALQUILERES SL"));
    // Worked out from the amounts: 190 / 1,000 is 19 %.
    EXPECT_EQ(l.Percentatge, Diners("19"));
    EXPECT_EQ(l.TotalBase, Diners("2000"));
    // The field starts at 1, so 2 shows that the calculation set it for this Bilbao address.
    EXPECT_EQ(l.Situacio, 2);
    EXPECT_EQ(l.Provincia, 48);
    EXPECT_EQ(l.CodiPostal, 48001);
    EXPECT_EQ(l.RefCadastral, QStringLiteral("1234567AB1234C0001XY"));
    // Differs from the postal code 48001, which shows that it comes from the cod_mun line of the
    // observations.
    EXPECT_EQ(l.CodiMunicipi, QStringLiteral("48020"));
    EXPECT_EQ(l.Numero, 12);
}

TEST_P(LloguersTest, TheFirstQuarterTakesTheWorkingDatesYearWhenNextYearsEntriesExist)
{
    Llogater(41000003, "08001 BARCELONA", "C/ MAYOR 3", "");
    // Dated after the exercise's last day, which is what lets a January range move to another
    // year.
    Document("Z", 1, QDate(2019, 2, 1), {{62110000, "D", "100"}, {41000003, "H", "81"}, {47530000, "H", "19"}});
    context->PosaDataUsuari(QDateTime(QDate(2019, 3, 1), QTime(10, 0)));
    EXPECT_EQ(DonaAnyPeriodeAmbGener(*context, 1, 3), 2019);
    // A range that does not start in January keeps the exercise's year, whatever the working date.
    EXPECT_EQ(DonaAnyPeriodeAmbGener(*context, 4, 6), 2018);
    EXPECT_EQ(SumaLloguersRetencionsPeriode(*context, 1, 3).Lloguer, Diners("100"));
    // The totals follow the working date to 2019, but the rows per landlord stay in the exercise's
    // year, where there are no entries.
    const QList<tLGLloguerLlogater> files = CalculaLloguersRetencions(*context, 1, 3);
    EXPECT_TRUE(files.isEmpty()) << "without the working date's year, the exercise's";
}

// Runs the TEST_P cases once on each engine, as the SQL differs between them; the plain TEST cases
// run once.
INSTANTIATE_TEST_SUITE_P(Motors, LloguersTest, ::testing::Values(te_FireBird, te_MySql), NomMotor);
