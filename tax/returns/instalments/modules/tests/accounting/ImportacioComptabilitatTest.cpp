// The modules activity's imports from the accounting books of each engine: the input VAT of
// the year's purchase documents and the year's depreciation.

#include "ComptabilitatFixture.h"
#include "TX.Processos.Moduls.ImportacioDades.h"

#include <gtest/gtest.h>

namespace {

class ImportacioComptabilitatModuls : public ComptabilitatTest {};

TEST_P(ImportacioComptabilitatModuls, InputVatDocumentByDocument)
{
    EXPECT_EQ(ImportaQuotesSuportades(nullptr, 2018), Money());
    // A purchase: the class "C" line is its own base, 21 % of it the quota.
    Document("C", 1, QDate(2018, 2, 1),
             {{60000000, "D", "1000"}, {47200000, "D", "1000", "C", "21"}, {40000001, "H", "1210"}});
    // A document opened on a 524 account whose VAT line is "I" on 472 adds nothing.
    Document("C", 2, QDate(2018, 3, 1),
             {{52400000, "D", "500"}, {47200000, "D", "105", "I", "21"}, {40000001, "H", "605"}}, "B", "7");
    // Another purchase with its quota typed ("O").
    Document("C", 3, QDate(2018, 4, 1), {{62100000, "D", "300"}, {47200000, "D", "63", "O", "21"}}, "C", "8");
    // Outside the year and of another code: not read.
    Document("C", 4, QDate(2017, 12, 31), {{47200000, "D", "999", "O", "21"}}, "D", "9");
    Document("V", 5, QDate(2018, 5, 1), {{47700000, "H", "888", "O", "21"}}, "E", "1");
    EXPECT_EQ(ImportaQuotesSuportades(&Connexio(), 2018), Money(273)) << "210.00 + 63.00";
}

TEST_P(ImportacioComptabilitatModuls, DepreciationOfTheYear)
{
    Subcompte(21300000);
    Subcompte(41000001);
    for (const auto& [data, import] : {std::pair<QDate, const char*>{QDate(2018, 6, 30), "120.50"},
                                       {QDate(2018, 12, 31), "79.50"},
                                       {QDate(2019, 1, 1), "1000"}})
        Connexio().ExecSQL(QStringLiteral("INSERT INTO LGAMR (M_SCTA_INV, M_SCTA_PRV, M_FECHA_AM, M_IMPORTE) VALUES (21300000, 41000001, :f, :i)"),
                           DbParams({{"f", data}, {"i", Diners(import).toVariant()}}));
    EXPECT_EQ(ImportaAmortitzacions(&Connexio(), 2018), Money(200));
    EXPECT_EQ(ImportaAmortitzacions(nullptr, 2018), Money());
}

INSTANTIATE_TEST_SUITE_P(Motors, ImportacioComptabilitatModuls, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
