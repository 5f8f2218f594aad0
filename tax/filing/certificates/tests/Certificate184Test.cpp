// The model 184 certificate through its shipped document, exported to PDF on both engines.

#include "Certificate184.h"
#include "CertificateFixture.h"

namespace {

// Needs no database: it checks the key-to-slot function against the model's own field list.
TEST(Clau184, EveryListedKeyHasItsSlotAndAnyOtherTheLast)
{
    const QStringList& imports = ModelCertificat184().Imports;
    // Besides listed keys, the cases cover an empty key, one in lower case, which does not match
    // "A01", and two unlisted texts; these fall into the last slot, "L_I_K05".
    const std::pair<const char*, const char*> casos[] = {{"A01", "L_I_A01"}, {"A02", "L_I_A02"}, {"C", "L_I_C"},
                                                         {"D", "L_I_D"},     {"F02", "L_I_F02"}, {"I06", "L_I_I06"},
                                                         {"K04", "L_I_K04"}, {"K05", "L_I_K05"}, {"", "L_I_K05"},
                                                         {"a01", "L_I_K05"}, {"R_A", "L_I_K05"}, {"PG_D", "L_I_K05"}};
    // The slot is compared by field name, so the test does not fix any index number.
    for (const auto& [clau, camp] : casos)
        EXPECT_EQ(imports.value(DonaColumnaClau184(QLatin1String(clau))), QLatin1String(camp)) << clau;
}

class Certificat184Test : public CertificatTest {
protected:
    void SetUp() override
    {
        CertificatTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Empresa(8601, "Comunidad Bienes CB", "E77777777");
        Buida("184", "TX184B", 8601);
        Declaracio("184", 8601, 0, QDate(2019, 2, 28));
        // The three numbers are amount, reduction and deductible part, in that order.
        Fila("A01", 100, 0, 0);
        Fila("A02", 200, 20, 0);
        Fila("D", 300, 30, 40);
        // Key E prints its amount only, so 70 and 80 are there to prove that they stay out of the
        // page.
        Fila("E", 5, 70, 80);
        Fila("K05", 50, 0, 0);
        // "ZZ" is not a listed key and shares the last slot with "K05": 50 + 60 = 110.
        Fila("ZZ", 60, 0, 0);
    }
    void Fila(const char* parClau, double parImport, double parReduccio, double parDeduible)
    {
        // Payee, company and order are fixed, so all the rows fall into one group.
        Linia("TX184B", 8601, 0,
              {{"R_NIF", "12345678Z"}, {"R_NOMBRE", "Garcia Lopez Juan"}, {"R_CLVSCA", parClau}, {"R_ORDEN", 1},
               {"R_IMPORTE", parImport}, {"R_REDUCCIO", parReduccio}, {"R_PROV_DED", parDeduible}});
    }
};

TEST_P(Certificat184Test, EachKeyFillsItsSlotWithItsReductionAndDeductibleAmounts)
{
    // "M" is this model's letter for the selection by payee, and its question is called
    // "NifMiembro".
    const QStringList planes = Certificats(tTXCR184F(), "TXCR18401", Seleccio("M", "", "NifMiembro", "12345678Z"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Six rows with six keys still make one certificate, as the key chooses a sum and not a group.
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    const QString& p = planes[0];
    EXPECT_TRUE(p.contains("E77777777") && p.contains("12345678Z")) << p.toStdString();
    // Each text joins the key with its amounts, so an amount printed in another key's line does
    // not pass.
    for (const char* linia : {"Clave A01 100,00", "Clave A02 200,00 20,00", "Clave D 300,00 30,00 40,00", "Clave E 5,00",
                              "Clave K05 110,00"})
        EXPECT_TRUE(p.contains(QLatin1String(linia))) << linia << " in " << p.toStdString();
    EXPECT_FALSE(p.contains("70,00") || p.contains("80,00")) << p.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motors, Certificat184Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
