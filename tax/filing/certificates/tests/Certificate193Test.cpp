// The model 193 certificate through its shipped document, exported to PDF on both engines.

#include "Certificate193.h"
#include "CertificateFixture.h"

namespace {

// Each run starts from company 8501 with one return and three payee rows: one payee with two kinds
// of income, another with neither base nor withholding.
class Certificat193Test : public CertificatTest {
protected:
    void SetUp() override
    {
        CertificatTest::SetUp();
        // A skip or fatal failure in the base SetUp does not end this one by itself, so it has to
        // leave before it writes rows.
        if (IsSkipped() || HasFatalFailure())
            return;
        Empresa(8501, "Capitales SA", "A66666666");
        Buida("193", "TX193A", 8501);
        Declaracio("193", 8501, 0, QDate(2019, 1, 31));
        Fila("12345678Z", "Garcia Lopez Juan", 1, 1000, 190, 12.5);
        Fila("12345678Z", "Garcia Lopez Juan", 2, 300, 57, 0);
        // A penalty of 40 alone must not earn this payee a page.
        Fila("87654321X", "Sin Base", 1, 0, 0, 40);
    }
    void Fila(const char* parNif, const char* parNom, int parModalitat, double parBase, double parRet, double parPenal)
    {
        // The kind also fills R_EJER_DEV, so the two rows of one payee differ in both columns.
        Linia("TX193A", 8501, 0,
              {{"R_NIF_DEC", parNif}, {"R_NOMBRE", parNom}, {"R_CLAVE", "A"}, {"R_SUBCLAVE", 1},
               {"R_MODALID", parModalitat}, {"R_IMP_BASE", parBase}, {"R_IMP_RET", parRet}, {"R_IMP_PNL", parPenal},
               {"R_EJER_DEV", parModalitat}});
    }
};

TEST_P(Certificat193Test, MoneyAndKindApartAndNoCertificateWithoutBaseOrWithholding)
{
    const QStringList planes = Certificats(tTXCR193F(), "TXCR19301", Seleccio("E", "8501", "NifPerceptor", ""));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // This check stops the test, as planes[0] below needs a page to exist.
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    EXPECT_TRUE(planes[0].contains("Rendimientos dinerarios 1.000,00 190,00 12,50")) << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains("Rendimientos en especie 300,00 57,00 0,00")) << planes[0].toStdString();
    // 1000 + 300 gives 1.300,00 and 190 + 57 gives 247,00.
    EXPECT_TRUE(planes[0].contains("Total 1.300,00 247,00")) << planes[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motors, Certificat193Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
