/*
 * Checks the fixed-width file that the tTXT340 writer makes from a declaration and its book rows,
 * once for each database engine. The tests store the company first, then the declaration, then
 * rows in TX340A, TX340B or TX340D that share its company, period and number. The file has a
 * declarant record followed by one record for each book row, so empty books still give a valid
 * file of one record. Refusals are checked through the empty output, the ok flag and the text in
 * motiu.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

using Writer340Test = FilingBDTest;

QList<std::pair<QString, QVariant>> EmpresaTaller()
{
    return {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Taller Prats SL"}, {"E_REPNOMBR", "Soler, Anna"},
            {"E_TELEFONO", "93-123 45 67"}};
}

TEST_P(Writer340Test, EmptyBooksWriteTheDeclarantRecordOnly)
{
    Empresa(340, EmpresaTaller());
    // The declaration has no fields and no book rows, yet it exists, and that is enough for a
    // file.
    Declaracio("340", 340, "01", 0, {});
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT340", "01", 340, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "340_0340_01_llibres_buits.txt");
    // Set to true again because period 02 has no declaration: the call must return nothing and
    // turn ok to false itself.
    ok = true;
    EXPECT_TRUE(Escriu("tTXT340", "02", 340, false, 0, false, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_P(Writer340Test, FourBooksInOrderAndTheSubstitutiveIdentifier)
{
    Empresa(341, EmpresaTaller());
    // Stored as number 1 although there is no number 0 for this company and period; the writer is
    // asked for number 1 directly.
    Declaracio("340", 341, "02", 1,
               {{"D_REF_COMP", "3400000000012"}, {"D_NUM_REG", 4}, {"D_B_IMPO", Imp("1250")}, {"D_IMP_IVA", Imp("262.50")},
                {"D_TOTAL", Imp("1512.50")}, {"D_CE_IVA", "ESB12345674"}});
    // Builds a row for any of the books. The three keys must match the declaration above and the
    // Escriu call below, or the row would not belong to this return.
    const auto fila = [](std::initializer_list<std::pair<QString, QVariant>> parCamps) {
        tM72Opcions o;
        o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), 341);
        o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("02"));
        o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
        for (const auto& [c, v] : parCamps)
            o.fPosaValorOpcio(c, v);
        return o;
    };
    Insereix("TX340A", fila({{"R_NUM_IVA", "0000012"}, {"R_TIP_NIF", 1}, {"R_NIF_DEC", "B87654323"},
                             {"R_NOMBRE", "Cliente, S.A."}, {"R_PAIS", "ES"}, {"R_FECH_EXP", QDate(2018, 2, 10)},
                             {"R_FECH_OP", QDate(2018, 2, 10)}, {"R_POR_IVA", Imp("21")}, {"R_B_IMPO", Imp("1000")},
                             {"R_IMP_IVA", Imp("210")}, {"R_TOTAL", Imp("1210")}, {"R_NUM_DOC", "F-12"}}));
    // The negative row: its amounts test the sign, which has a position of its own before the
    // digits.
    Insereix("TX340A", fila({{"R_NUM_IVA", "0000013"}, {"R_TIP_NIF", 1}, {"R_NIF_DEC", "12345678Z"},
                             {"R_NOMBRE", QString::fromUtf8("García López, Juan")}, {"R_PAIS", "ES"}, {"R_CLV_OP", "D"},
                             {"R_FECH_EXP", QDate(2018, 2, 11)}, {"R_FECH_OP", QDate(2018, 2, 11)},
                             {"R_POR_IVA", Imp("21")}, {"R_B_IMPO", Imp("-50")}, {"R_IMP_IVA", Imp("-10.50")},
                             {"R_TOTAL", Imp("-60.50")}, {"R_NUM_DOC", "F-13"}, {"R_NFAC_ACU", 2}, {"R_NRFAC", 1},
                             {"R_PTIK", 15}, {"R_UTIK", 17}, {"R_NUM_DOCR", "F-1"}, {"R_POR_REQ", Imp("5.2")},
                             {"R_IMP_REQ", Imp("2.60")}, {"R_SIT_INM", 3}, {"R_REF_CAT", "REF"},
                             {"R_IMP_MET", Imp("7000")}, {"R_EJERC", 2018}, {"R_FEC_COB", QDate(2018, 2, 15)},
                             {"R_IMP_COB", Imp("121")}, {"R_MED_COB", "T"}, {"R_IBAN_CHE", "ES91 2100 0418 4502 0005 1332"}}));
    // R_TIP_NIF 2 marks a foreign identification, which goes to other positions than a Spanish
    // NIF.
    Insereix("TX340B", fila({{"R_NUM_IVA", "      1"}, {"R_TIP_NIF", 2}, {"R_NIF_DEC", "FR12345678"},
                             {"R_NOMBRE", "Fournisseur"}, {"R_PAIS", "FR"}, {"R_CLV_OP", "I"},
                             {"R_FECH_EXP", QDate(2018, 2, 5)}, {"R_FECH_OP", QDate(2018, 2, 6)}, {"R_POR_IVA", Imp("21")},
                             {"R_B_IMPO", Imp("300")}, {"R_IMP_IVA", Imp("63")}, {"R_TOTAL", Imp("300")},
                             {"R_NUM_DOC", "FAC 99"}, {"R_IMP_DED", Imp("63")}, {"R_FEC_PAG", QDate(2018, 2, 28)},
                             {"R_IMP_PAG", Imp("363")}, {"R_MED_PAG", "C"}}));
    // This row has no amounts and a number that is not numeric, to see what the file holds in both
    // cases.
    Insereix("TX340D", fila({{"R_NUM_IVA", "ABC"}, {"R_TIP_NIF", 6}, {"R_NIF_DEC", "US999"}, {"R_NOMBRE", "Acme Inc"},
                             {"R_PAIS", "US"}, {"R_TIP_OPIC", "A"}, {"R_FECH_EXP", QDate(2018, 2, 7)},
                             {"R_NUM_DOC", "D-7"}, {"R_CLV_DCL", "B"}, {"R_PAIS_MI", "US"}, {"R_PLAZO", 30},
                             {"R_DESCRIP", "Reparacion"}, {"R_DOMICIL", "Main Street 1"}, {"R_POBLACIO", "Boston"},
                             {"R_CP", "02110"}, {"R_OTRA_DOC", "CMR 1"}}));
    const QByteArray fitxer = Escriu("tTXT340", "02", 341, true, 1);
    IgualQueGolden(fitxer, "340_0341_02_llibres.txt");

    // Read back by position: five records of 502 bytes, the books in order.
    ASSERT_EQ(fitxer.size(), 5 * 502);
    // Finding the line ending at 501 and 502 in each record shows that no field before it has
    // changed the record's length.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Camp(fitxer, n, 501, 502), "\r\n") << n;
    // The identifier joins 340, 2018, the period 02 and 0002, which is the declaration number plus
    // one. Position 121 stays blank and 122 carries the S.
    EXPECT_EQ(Camp(fitxer, 0, 108, 122), "3402018020002 S");
    // Position 99 holds the book's letter and 100 the operation key, blank here because the row
    // has no R_CLV_OP.
    EXPECT_EQ(Camp(fitxer, 1, 99, 100), "E ");
    // Leading zeros are dropped from a numeric R_NUM_IVA: 0000012 is written as 12.
    EXPECT_EQ(Camp(fitxer, 1, 218, 235).trimmed(), "12");
    EXPECT_EQ(Camp(fitxer, 2, 100, 100), "D");
    // The base of -50 becomes N, then 5000 cents in 13 digits.
    EXPECT_EQ(Camp(fitxer, 2, 122, 135), "N0000000005000");
    // The positions for a Spanish NIF stay blank, and the French number is found from 79 on
    // instead.
    EXPECT_EQ(Camp(fitxer, 3, 18, 35).trimmed(), "");
    EXPECT_EQ(Camp(fitxer, 3, 79, 98).trimmed(), "FR12345678");
    // In one read: the identification type at 78, the number padded to 20 positions, the book
    // letter U at 99 and a blank operation key.
    EXPECT_EQ(Camp(fitxer, 4, 78, 100), "6" + QByteArray("US999").leftJustified(20, ' ') + "U ");
    // A missing amount is written as a blank sign and 13 zeros, not as blanks.
    EXPECT_EQ(Camp(fitxer, 4, 164, 177), " 0000000000000");
    EXPECT_EQ(Camp(fitxer, 4, 218, 235).trimmed(), "ABC");
}

TEST_P(Writer340Test, EveryLaterDeclarationIsSubstitutiveAndNumberedOn)
{
    Empresa(342, EmpresaTaller());
    // Earlier declarations stay stored as the loop goes on, so each call must pick its own by
    // number.
    for (int numero : {0, 1, 2}) {
        Declaracio("340", 342, "03", numero, {});
        const QByteArray fitxer = Escriu("tTXT340", "03", 342, numero > 0, numero);
        ASSERT_EQ(fitxer.size(), 502) << numero;
        // Number 0 gives 0001 and two blanks; number 2 gives 0003, a blank and S.
        EXPECT_EQ(Camp(fitxer, 0, 117, 122), QByteArray::number(numero + 1).rightJustified(4, '0') + (numero ? " S" : "  "))
            << numero;
    }
}

// A party's NIF is checked as in the other informative returns; the identification and the
// name are required.
TEST_P(Writer340Test, PartiesTheAgencyWouldRefuseStopTheReturnNamingCompanyAndField)
{
    // The cases are a wrong control digit (B8765432 needs 3, not 1), a wrong letter for the
    // representative (11111111 needs H), an empty NIF, a foreign identification of one space, and
    // an empty name. The space shows that blank text counts as missing.
    const struct {
        int empresa;
        QList<std::pair<QString, QVariant>> fila;
        const char* camp;
    } casos[] = {
        {3431, {{"R_TIP_NIF", 1}, {"R_NIF_DEC", "B87654321"}, {"R_NOMBRE", "Cliente SA"}}, "R_NIF_DEC"},
        {3432, {{"R_TIP_NIF", 1}, {"R_NIF_DEC", "B87654323"}, {"R_NIF_REP", "11111111A"}, {"R_NOMBRE", "Cliente SA"}}, "R_NIF_REP"},
        {3433, {{"R_TIP_NIF", 1}, {"R_NIF_DEC", ""}, {"R_NOMBRE", "Cliente SA"}}, "R_NIF_DEC"},
        {3434, {{"R_TIP_NIF", 2}, {"R_NIF_DEC", " "}, {"R_NOMBRE", "Fournisseur"}}, "R_NIF_DEC"},
        {3435, {{"R_TIP_NIF", 1}, {"R_NIF_DEC", "B87654323"}, {"R_NOMBRE", ""}}, "R_NOMBRE"},
    };
    for (const auto& c : casos) {
        Empresa(c.empresa, EmpresaTaller());
        Declaracio("340", c.empresa, "04", 0, {});
        tM72Opcions fila;
        fila.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), c.empresa);
        fila.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("04"));
        fila.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
        fila.fPosaValorOpcio(QStringLiteral("R_NUM_IVA"), QStringLiteral("1"));
        for (const auto& [camp, valor] : c.fila)
            fila.fPosaValorOpcio(camp, valor);
        Insereix("TX340A", fila);
        // Starts as true so that only the writer's refusal can make the check below pass.
        bool ok = true;
        QString motiu;
        EXPECT_TRUE(Escriu("tTXT340", "04", c.empresa, false, 0, false, &ok, &motiu).isEmpty()) << c.empresa;
        EXPECT_FALSE(ok) << c.empresa;
        // These company numbers already have four digits, so the expected text needs no zeros in
        // front. The space after "n.º 1" keeps a number such as 10 from matching.
        EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa %1: el campo %2 del registro de tipo 2 n.º 1 ").arg(c.empresa).arg(c.camp)))
            << motiu.toStdString();
    }
}

// Both engines must give the same bytes, since the expected values do not depend on GetParam.
INSTANTIATE_TEST_SUITE_P(Engines, Writer340Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
