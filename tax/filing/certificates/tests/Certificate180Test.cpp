// The model 180 certificate through its shipped document, exported to PDF on both engines.

#include "Certificate180.h"
#include "CertificateFixture.h"

#include <QFileInfo>

namespace {

// Three companies cover the cases of a return: 8301 presented, 8302 replaced and completed, 8303
// never presented.
class Certificat180Test : public CertificatTest {
protected:
    void SetUp() override
    {
        CertificatTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before any data is written.
        if (IsSkipped() || HasFatalFailure())
            return;
        Empresa(8301, "Inmuebles Norte SL", "B11111111");
        Empresa(8302, "Alquileres Sur SL", "B22222222");
        Empresa(8303, "Sin Presentar SL", "B33333333");
        for (int e : {8301, 8302, 8303})
            Buida("180", "TX180A", e);
        // 8301: a presented first return. Its last payee is the first payee of 8302.
        Declaracio("180", 8301, 0, QDate(2019, 1, 20));
        // Two rows of one payee, modality 1 and 2, must add up in a single certificate: base 1000
        // + 200 = 1200 and withholding 190 + 38 = 228.
        Fila(8301, 0, "12345678Z", "Garcia Lopez Juan", 1, "1000.00", "190.00", "REF1");
        Fila(8301, 0, "12345678Z", "Garcia Lopez Juan", 2, "200.00", "38.00", "REF2");
        // Both sums are zero, so the model's Emet gives no certificate.
        Fila(8301, 0, "11111111H", "Sin Importes", 1, "0", "0", "REF3");
        Fila(8301, 0, "87654321X", "Mas Puig Pere", 1, "500.00", "95.00", "REF4");
        // 8302: first return replaced by a presented substitutive one, a presented complementary
        // one after it and one not presented.
        Declaracio("180", 8302, 0, QDate(2019, 1, 25));
        Declaracio("180", 8302, 1, QDate(2019, 2, 10), "S");
        Declaracio("180", 8302, 2, QDate(2019, 3, 5), "C");
        Declaracio("180", 8302, 3, QVariant(), "C");
        // The amount 9999.00 appears nowhere else, so finding it on a page would mean that the
        // replaced return was counted.
        Fila(8302, 0, "87654321X", "Mas Puig Pere", 1, "9999.00", "1899.81", "REF1");
        Fila(8302, 1, "87654321X", "Mas Puig Pere", 1, "3000.00", "570.00", "REF1");
        Fila(8302, 2, "22222222J", "Vidal Roig Marta", 1, "100.00", "19.00", "REF2");
        // This payee exists only in the complementary return without a date, so the NIF alone
        // reveals a wrong filter.
        Fila(8302, 3, "33333333P", "No Presentada", 1, "700.00", "133.00", "REF3");
        // 8303: nothing presented.
        Declaracio("180", 8303, 0, QVariant());
        Fila(8303, 0, "12345678Z", "Garcia Lopez Juan", 1, "800.00", "152.00", "REF1");
    }
    void Fila(int parEmpresa, int parNumDec, const char* parNif, const char* parNom, int parModalitat, const char* parBase,
              const char* parRet, const char* parRef)
    {
        // Amounts are written as text in the calls and converted with a point as decimal
        // separator; the pages show them as "1.000,00".
        Linia("TX180A", parEmpresa, parNumDec,
              {{"R_NIF_DEC", parNif}, {"R_NOMBRE", parNom}, {"R_MODALID", parModalitat},
               {"R_IMP_BASE", QString::fromLatin1(parBase).toDouble()}, {"R_IMP_RET", QString::fromLatin1(parRet).toDouble()},
               {"R_EJER_DEV", 2018}, {"R_REF_CAT", parRef}});
    }
    QStringList Executa(const QString& parSeleccio, const QString& parEmpresa, const QString& parNif = QString())
    {
        return Certificats(tTXCR180F(), "TXCR18001", Seleccio(parSeleccio, parEmpresa, "NifPerceptor", parNif));
    }
};

TEST_P(Certificat180Test, ByCompanyEveryPresentedReturnGivesOneCertificatePerPayeeAndCompany)
{
    // With no company typed, the filter asks for a presentation date instead of a number.
    const QStringList planes = Executa("E", "");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Four pages: two payees of 8301, as the one without amounts gives none, and two of 8302, one
    // from return 1 and one from return 2.
    ASSERT_EQ(planes.size(), 4) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    // Money and kind apart, both in the totals.
    EXPECT_TRUE(planes[0].contains("B11111111") && planes[0].contains("12345678Z")) << planes[0].toStdString();
    // The first four amounts are those of each modality and the last two the totals.
    for (const char* importe : {"1.000,00", "190,00", "200,00", "38,00", "1.200,00", "228,00"})
        EXPECT_TRUE(planes[0].contains(importe)) << importe << " in " << planes[0].toStdString();
    EXPECT_TRUE(planes[0].contains("Calle Mayor 1") && planes[0].contains("08001 BARCELONA")) << planes[0].toStdString();
    // The same NIF in two companies makes two certificates, each with its own company.
    EXPECT_TRUE(planes[1].contains("B11111111") && planes[1].contains("87654321X") && planes[1].contains("500,00"))
        << planes[1].toStdString();
    // This amount belongs to 8302; it would be here if the walk ignored the change of company
    // between two rows of the same NIF.
    EXPECT_FALSE(planes[1].contains("3.000,00")) << planes[1].toStdString();
    // 8302 counts its substitutive return and the presented complementary one.
    EXPECT_TRUE(planes[2].contains("B22222222") && planes[2].contains("87654321X") && planes[2].contains("3.000,00"))
        << planes[2].toStdString();
    EXPECT_TRUE(planes[3].contains("B22222222") && planes[3].contains("22222222J") && planes[3].contains("19,00"))
        << planes[3].toStdString();
    const QString tot = planes.join(u' ');
    // Each text stands for a different exclusion: zero amounts, a complementary return not
    // presented, a replaced return and a company with nothing presented.
    for (const char* fora : {"11111111H", "33333333P", "9.999,00", "B33333333"})
        EXPECT_FALSE(tot.contains(fora)) << fora;
}

TEST_P(Certificat180Test, ATypedCompanyAndAPayeeSelectTheirCertificates)
{
    // The spaces around the number check that the answer is accepted as company 8302.
    QStringList planes = Executa("E", " 8302 ");
    ASSERT_EQ(planes.size(), 2) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    EXPECT_EQ(AmbText(planes, "B22222222").size(), 2);

    // By payee: one certificate per company that paid, each from the return that counts.
    planes = Executa("P", "", "87654321x");
    // The NIF was typed with a small "x", which NifInforme turns into upper case. The order is
    // payee, then company, so 8301 comes first.
    ASSERT_EQ(planes.size(), 2) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    EXPECT_TRUE(planes[0].contains("B11111111") && planes[0].contains("500,00")) << planes[0].toStdString();
    EXPECT_TRUE(planes[1].contains("B22222222") && planes[1].contains("3.000,00")) << planes[1].toStdString();
    // The name has to be on both pages, since by payee it is taken once, from the first row used.
    EXPECT_EQ(AmbText(planes, "Mas Puig Pere").size(), 2);

    // Only a first return whose presentation date is set: 8303 prints nothing.
    EXPECT_TRUE(Executa("E", "8303").isEmpty());
}

TEST_P(Certificat180Test, AnAnswerThatIsNotANifOrCompanyNumberReachesNoQuery)
{
    // One answer goes through the NIF check and the other through the company number, each with
    // the selection that makes the preparation read it.
    for (const auto& [seleccio, empresa, nif] : {std::tuple{"P", "", "X' OR '1'='1"}, std::tuple{"E", "1) OR (1=1", ""}}) {
        // Without this, a message left by the first case could make the second one pass.
        errors.clear();
        QString missatge;
        // The refusal may come as an exception or as an entry in errors; both end in missatge, so
        // the check below does not depend on the way it arrives.
        try {
            EXPECT_TRUE(Executa(seleccio, empresa, nif).isEmpty());
            missatge = errors.join(u'\n');
        } catch (const EM72Error& error) {
            missatge = error.Missatge();
        }
        EXPECT_TRUE(missatge.contains(QString::fromUtf8("no es válido"))) << missatge.toStdString();
    }
}

// Each TEST_P above runs twice, once with Firebird and once with MySQL.
INSTANTIATE_TEST_SUITE_P(Motors, Certificat180Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
