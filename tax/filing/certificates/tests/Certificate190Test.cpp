// The model 190 certificates (earned income, then the other payees) through their shipped
// document, exported to PDF on both engines.

#include "Certificate190.h"
#include "CertificateFixture.h"

namespace {

// Columns 0 to 8 belong to the other payees' part; 9 is the answer for a key without a column
// there.
TEST(Columna190, KeyAndSubkeyGiveTheOtherPayeesColumn)
{
    // For "G" the subkey does not matter, while "H" and "K" depend on it: "H4" has column 4 but
    // "H5" has none, and "K3" has none either.
    const std::pair<const char*, int> casos[] = {{"G", 0}, {"G3", 0}, {"H1", 1}, {"H4", 4}, {"H5", 9}, {"I", 5},
                                                 {"K1", 6}, {"K2", 7}, {"K3", 9}, {"J", 8}, {"F", 9}, {"A", 9}};
    for (const auto& [clau, columna] : casos)
        EXPECT_EQ(DonaColumnaClau190(QLatin1String(clau)), columna) << clau;
    EXPECT_EQ(TextSubclau(QVariant(1)), "1");
    // This is a typed NULL, a valid integer variant without a value, which must give empty text
    // and not "0".
    EXPECT_EQ(TextSubclau(QVariant(QMetaType(QMetaType::Int))), "");
}

// 8401 has payees for both parts of the document and 8402 only earned income, so the second part
// can be tested with and without rows.
class Certificat190Test : public CertificatTest {
protected:
    void SetUp() override
    {
        CertificatTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tax year is read from the database and not fixed, because the split between current
        // income and arrears is relative to it.
        exercici = Valor("SELECT I_EJERCIC FROM TXINI").toInt();
        Empresa(8401, "Talleres Uno SL", "B44444444");
        Empresa(8402, "Talleres Dos SL", "B55555555");
        for (int e : {8401, 8402})
            Buida("190", "TX190A", e);
        Declaracio("190", 8401, 0, QDate(2019, 1, 30));
        Declaracio("190", 8402, 0, QDate(2019, 1, 30));
        // An employee with arrears of last year and exempt income of key L.
        Fila(8401, "12345678Z", "Garcia Lopez Juan", "A", 1, exercici, {{"R_PER_DIN", 20000}, {"R_RET_PRAC", 3000}});
        // One year earlier with the same key and subkey, so only R_EJER_DEV can send this row to
        // the arrears line.
        Fila(8401, "12345678Z", "Garcia Lopez Juan", "A", 1, exercici - 1, {{"R_PER_DIN", 1000}, {"R_RET_PRAC", 150}});
        Fila(8401, "12345678Z", "Garcia Lopez Juan", "L", 1, 0, {{"R_PER_DIN", 600}});
        // Subkey 2 ends in the line of other exempt income, whereas subkey 1 has a line of its
        // own; different amounts tell them apart.
        Fila(8401, "12345678Z", "Garcia Lopez Juan", "L", 2, 0, {{"R_PER_DIN", 400}});
        // Key L without key A is not shown.
        Fila(8401, "87654321X", "Mas Puig Pere", "E", 1, 0, {{"R_PER_DIN", 5000}});
        Fila(8401, "87654321X", "Mas Puig Pere", "L", 1, 0, {{"R_PER_DIN", 555}});
        // With key L and nothing else, this payee must get no certificate at all.
        Fila(8401, "44444444A", "Solo Exenta", "L", 1, 0, {{"R_PER_DIN", 444}});
        // Other payees: key G counts, key H subkey 5 belongs to no column.
        Fila(8401, "22222222J", "Vidal Roig Marta", "G", 1, 0, {{"R_PER_DIN", 1234}, {"R_RET_PRAC", 185.1}});
        // "H" with subkey 5 maps to column 9, so its 888 enters no sum and no page comes out.
        Fila(8401, "33333333P", "Sin Columna", "H", 5, 0, {{"R_PER_DIN", 888}});
        Fila(8402, "12345678Z", "Garcia Lopez Juan", "A", 1, 0, {{"R_PER_DIN", 7000}, {"R_RET_PRAC", 700}});
    }
    void Fila(int parEmpresa, const char* parNif, const char* parNom, const char* parClau, int parSubclau, int parAny,
              std::initializer_list<std::pair<QString, QVariant>> parImports)
    {
        QList<std::pair<QString, QVariant>> camps = {{"R_NIF_DEC", parNif},  {"R_NOMBRE", parNom},
                                                     {"R_CLAVE", parClau},   {"R_SUBCLAVE", parSubclau},
                                                     {"R_EJER_DEV", parAny}};
        // Each of these amount columns gets a value, 0 unless the caller gives one, so a row does
        // not depend on the defaults of the table. A name in parImports that is not in this list
        // is ignored.
        for (const char* camp : {"R_PER_DIN", "R_RET_PRAC", "R_PER_ESP", "R_ING_CTA1", "R_ING_CTA2", "R_PREST_IL",
                                 "R_RPICE_IL", "R_I_CTR_IL", "R_REDUCC", "R_GAS_DED"}) {
            QVariant valor = 0.0;
            for (const auto& [c, v] : parImports)
                if (c == QLatin1String(camp))
                    valor = v.toDouble();
            camps << std::pair<QString, QVariant>{QLatin1String(camp), valor};
        }
        LiniaLlista("TX190A", parEmpresa, 0, camps);
    }
    QStringList Executa(const QString& parSeleccio, const QString& parEmpresa, const QString& parNif = QString())
    {
        // Here the payee question is called "Nif", not "NifPerceptor" as in model 180.
        return Certificats(tTXCR190F(), "TXCR19001", Seleccio(parSeleccio, parEmpresa, "Nif", parNif));
    }
    int exercici = 0;
};

TEST_P(Certificat190Test, EarnedIncomeThenOtherPayeesOfACompany)
{
    const QStringList planes = Executa("E", "8401");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Two pages of earned income, for the payees with keys A and E, and then one of the other
    // payees' part.
    ASSERT_EQ(planes.size(), 3) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    // The employee: this year's income apart from the arrears; key L after key A by subkey.
    const QString& juan = planes[0];
    EXPECT_TRUE(juan.contains("Rendimientos del trabajo") && juan.contains("12345678Z")) << juan.toStdString();
    // The label and both amounts are checked as one text, so 20000 and 3000 must be in the same
    // line and without the arrears added.
    EXPECT_TRUE(juan.contains("Dinerarios del ejercicio 20.000,00 3.000,00")) << juan.toStdString();
    EXPECT_TRUE(juan.contains("Atrasos de otros ejercicios 1.000,00 150,00")) << juan.toStdString();
    EXPECT_TRUE(juan.contains("subclave 1) 600,00")) << juan.toStdString();
    EXPECT_TRUE(juan.contains("Otras rentas exentas (clave L) 400,00")) << juan.toStdString();
    // Key E without key A: its key L income is left out.
    EXPECT_TRUE(planes[1].contains("87654321X") && planes[1].contains("5.000,00")) << planes[1].toStdString();
    EXPECT_FALSE(planes[1].contains("555,00")) << planes[1].toStdString();
    // The other payees' part: key G in its column; key H subkey 5 gives nothing to certify.
    EXPECT_TRUE(planes[2].contains("Otros rendimientos") && planes[2].contains("22222222J")) << planes[2].toStdString();
    EXPECT_TRUE(planes[2].contains(QString::fromUtf8("G Actividades económicas 1.234,00 185,10"))) << planes[2].toStdString();
    const QString tot = planes.join(u' ');
    // Neither payee may appear on any page: one has only key L and the other a key without a
    // column.
    EXPECT_FALSE(tot.contains("44444444A") || tot.contains("33333333P")) << tot.toStdString();
}

TEST_P(Certificat190Test, WithoutOtherPayeesTheSecondPartIsLeftOut)
{
    QStringList planes = Executa("E", "8402");
    // The only row of 8402 has key A, so the second part has nothing to certify and must not add
    // an empty page.
    ASSERT_EQ(planes.size(), 1) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    EXPECT_TRUE(planes[0].contains("B55555555") && planes[0].contains("7.000,00")) << planes[0].toStdString();

    // By payee: one certificate per company that paid him, earned income only.
    planes = Executa("T", "", "12345678Z");
    // The payee has rows in both companies, and the order by payee and then company puts 8401
    // first.
    ASSERT_EQ(planes.size(), 2) << planes.join("\n---\n").toStdString() << errors.join(u'\n').toStdString();
    EXPECT_TRUE(planes[0].contains("B44444444") && planes[0].contains("20.000,00")) << planes[0].toStdString();
    EXPECT_TRUE(planes[1].contains("B55555555") && planes[1].contains("7.000,00")) << planes[1].toStdString();
    // 8401 does have a payee of the second part, but with another NIF, so the payee filter has to
    // remove that part here.
    EXPECT_TRUE(AmbText(planes, "Otros rendimientos").isEmpty());
}

// Both engines must give the same pages from the same rows.
INSTANTIATE_TEST_SUITE_P(Motors, Certificat190Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
