/*
 * Fills company and declaration rows in a test database, runs a tax form writer on them and
 * compares the bytes it produces. The tests store the company with Empresa, then its boxes with
 * Declaracio, and then call Escriu, which reads that row back by form, period, company and
 * declaration number. Whole files are compared with a golden file through IgualQueGolden, while
 * single fields are cut out with APagina. Refusals are checked through the ok flag and the Spanish
 * message that Escriu hands back. The rows stay between calls within a test, so a later call can
 * read a declaration stored earlier.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

// The variable exists so that the registration runs during static initialisation, before the tests
// start. Googletest takes ownership of the environment, so nothing here may delete it.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

using WritersTest = FilingBDTest;

// Byte at a page position (from 1 at the page's "<"), the page starting after the 328-byte header.
QByteArray APagina(const QByteArray& parLinia, int parDesDe, int parFins, int parIniciPagina = 328)
{
    // Position 13 of page 1 is byte 328 + 13 - 1 = 340 counted from 0. Both ends are included,
    // hence the + 1 in the length. QByteArray::mid cuts at the end of the data, so a file that is
    // too short gives a shorter field and a failed comparison.
    return parLinia.mid(parIniciPagina + parDesDe - 1, parFins - parDesDe + 1);
}

TEST_P(WritersTest, Model111ByDirectDebitAndItsVariants)
{
    Empresa(7, {{"E_NIF", "B12345678"}, {"E_NOMBRE", QString::fromUtf8("Construcciones Peña, S.L.")}});
    // The account is stored in lower case on purpose: the pre-declaration check below reads this
    // same row and expects it in capitals.
    Declaracio("111", 7, "1T", 0,
               {{"D_001", 3}, {"D_002", Imp("1234.56")}, {"D_003", Imp("185.18")}, {"D_007", 1}, {"D_008", Imp("500")},
                {"D_009", Imp("75")}, {"D_025", 2}, {"D_026", Imp("300")}, {"D_027", Imp("45")}, {"D_028", Imp("999.18")},
                {"D_029", Imp("-10")}, {"D_030", Imp("1234.56")}, {"D_PAG", "C"}, {"D_IBAN", cIban.toLower()}});
    IgualQueGolden(Escriu("tTXT111", "1T", 7), "111_0007_1T_domiciliada.txt");

    // For a pre-declaration the kind stays "I" and the account is still written.
    const QByteArray pre = Escriu("tTXT111", "1T", 7, false, 0, true);
    EXPECT_EQ(APagina(pre, 13, 13), "I");
    // The field is 34 wide and a Spanish account has 24 characters, so ten blanks follow it.
    EXPECT_EQ(APagina(pre, 553, 586), cIban.leftJustified(34).toLatin1());

    // Zero result, even by direct debit: "N", zeros, a blank account.
    Declaracio("111", 7, "2T", 0, {{"D_030", Imp("0")}, {"D_PAG", "C"}, {"D_IBAN", cIban}});
    const QByteArray zero = Escriu("tTXT111", "2T", 7);
    // A zero result changes the content of the fields but not the length of the file.
    EXPECT_EQ(zero.size(), 1348);
    EXPECT_EQ(APagina(zero, 13, 13), "N");
    EXPECT_EQ(APagina(zero, 521, 537), QByteArray(17, '0'));
    EXPECT_EQ(APagina(zero, 553, 586), QByteArray(34, ' '));

    // A negative result is written as zero; an account of "0" is no account.
    Declaracio("111", 7, "3T", 0, {{"D_030", Imp("-20")}, {"D_PAG", "C"}, {"D_IBAN", cIban}});
    // Positions 521-537 hold the amount to pay in 17 digits. This field takes no sign, unlike the
    // signed boxes of the 130 below.
    EXPECT_EQ(APagina(Escriu("tTXT111", "3T", 7), 521, 537), QByteArray(17, '0'));
    Declaracio("111", 7, "4T", 0, {{"D_030", Imp("5")}, {"D_PAG", "C"}, {"D_IBAN", "0"}});
    const QByteArray senseCompte = Escriu("tTXT111", "4T", 7);
    // D_PAG still asks for direct debit here, but without a usable account the kind falls back to
    // "I" for the amount of 5.
    EXPECT_EQ(APagina(senseCompte, 13, 13), "I");
    EXPECT_EQ(APagina(senseCompte, 553, 586), QByteArray(34, ' '));
}

TEST_P(WritersTest, Model115ZeroResultOfAComplementaryIsN)
{
    Empresa(8, {{"E_NIF", "12345678Z"}, {"E_NOMBRE", QString::fromUtf8("García López, María José")}});
    // Declarations 0 and 1 share company and period and differ in their number. Number 0 has to
    // exist with its own result of 285, because the last check of this test expects that amount
    // and not the zero of number 1.
    Declaracio("115", 8, "2T", 0, {{"D_001", 2}, {"D_005", Imp("285")}});
    Declaracio("115", 8, "2T", 1,
               {{"D_001", 2}, {"D_002", Imp("1500")}, {"D_003", Imp("285")}, {"D_004", Imp("285")}, {"D_005", Imp("0")},
                {"D_REF_COMP", "1150123456789"}, {"D_PAG", "C"}, {"D_IBAN", cIban}});
    // A natural person: the first name stays out of the positions the 115 reserves (83-102).
    IgualQueGolden(Escriu("tTXT115", "2T", 8, true, 1), "115_0008_2T_complementaria.txt");
    // Without the complementary flag the first declaration is written, whatever number is passed.
    EXPECT_EQ(APagina(Escriu("tTXT115", "2T", 8, false, 1), 175, 192), QByteArray("00000000000028500 "));
}

TEST_P(WritersTest, Model123PaidWithoutDirectDebitUsesTheFiscalName)
{
    // The two names differ completely, so the golden file shows which of them was written. The
    // accented letter and the ampersand also test how the text is encoded.
    Empresa(9, {{"E_NIF", "A08000001"}, {"E_NOMBRE", "OTRO NOMBRE"}, {"E_NOM_FIS", QString::fromUtf8("Inversiones del Mar & Cía S.A.")}});
    Declaracio("123", 9, "3T", 0,
               {{"D_001", 4}, {"D_002", Imp("401.25")}, {"D_003", Imp("80.25")}, {"D_008", Imp("80.25")}, {"D_PAG", "N"}});
    IgualQueGolden(Escriu("tTXT123", "3T", 9), "123_0009_3T_ingres.txt");
}

TEST_P(WritersTest, Model130NegativeResultIsBExceptInTheLastQuarter)
{
    Empresa(10, {{"E_NIF", "x1234567l"}, {"E_NOMBRE", "Smith, John"}});
    // One list serves both quarters, so a difference between the two files can come only from the
    // period.
    const QList<std::pair<QString, QVariant>> caselles = {
        {"D_001", Imp("20000")}, {"D_002", Imp("15000")}, {"D_003", Imp("5000")}, {"D_004", Imp("1000")},
        {"D_006", Imp("1250.50")}, {"D_007", Imp("-250")}, {"D_014", Imp("-250")}, {"D_019", Imp("-250")},
        {"D_PAG", "C"}, {"D_IBAN", cIban}};
    Declaracio("130", 10, "3T", 0, caselles);
    Declaracio("130", 10, "4T", 0, caselles);
    IgualQueGolden(Escriu("tTXT130", "3T", 10), "130_0010_3T_negatiu.txt");
    const QByteArray quart = Escriu("tTXT130", "4T", 10);
    EXPECT_EQ(APagina(quart, 13, 13), "N");
    // A negative amount gives its first position to "N" and keeps 16 digits of cents: -250.00
    // becomes N followed by 25000 padded with zeros.
    EXPECT_EQ(APagina(quart, 415, 431), "N0000000000025000");

    // [12] adds [07] and [11]: a loss is written signed, not refused.
    Declaracio("130", 10, "2T", 0, {{"D_007", Imp("-250")}, {"D_011", Imp("-100.5")}, {"D_012", Imp("-350.5")}});
    // Starts as false, so the check for true proves that the writer reported success.
    bool ok = false;
    const QByteArray perdua = Escriu("tTXT130", "2T", 10, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(APagina(perdua, 211, 227), "N0000000000025000");
    // Two adjoining fields of 17 are read at once, 279-295 and 296-312. The values follow the sum:
    // -250 - 100.50 = -350.50, written as 35050 cents after the "N".
    EXPECT_EQ(APagina(perdua, 279, 312), "N0000000000010050" "N0000000000035050");
}

TEST_P(WritersTest, AccountsAreWrittenWithoutBlanksAndAWrongOneRefusesTheReturn)
{
    Empresa(16, {{"E_NIF", "B16161616"}, {"E_NOMBRE", "DIECISEIS SL"}});
    // The account is stored in printed groups of four, and the 130 below also has its country
    // letters in lower case. Both have to come out as the same 24 characters.
    Declaracio("111", 16, "1T", 0, {{"D_030", Imp("10")}, {"D_PAG", "C"}, {"D_IBAN", "ES91 2100 0418 4502 0005 1332"}});
    Declaracio("130", 16, "1T", 0, {{"D_019", Imp("10")}, {"D_PAG", "C"}, {"D_IBAN", "es91 2100 0418 4502 0005 1332"}});
    EXPECT_EQ(APagina(Escriu("tTXT111", "1T", 16), 553, 586), cIban.leftJustified(34).toLatin1());
    EXPECT_EQ(APagina(Escriu("tTXT130", "1T", 16), 446, 479), cIban.leftJustified(34).toLatin1());

    // A wrong check digit: no bytes, and the company and field named.
    Declaracio("123", 16, "1T", 0, {{"D_008", Imp("10")}, {"D_PAG", "C"}, {"D_IBAN", "ES91 2100 0418 4502 0005 1333"}});
    // Starts as true, so that a false afterwards can only have been set by the call.
    bool ok = true;
    QString motiu;
    EXPECT_EQ(Escriu("tTXT123", "1T", 16, false, 0, false, &ok, &motiu), QByteArray());
    EXPECT_FALSE(ok);
    // The message shows the account already stripped of its blanks. Its last digit is 3 instead of
    // 2, which breaks the modulo 97 check that an IBAN has to meet.
    EXPECT_EQ(motiu, QString::fromUtf8("Empresa 0016: el campo D_IBAN de la página 1 tiene la cuenta IBAN ES9121000418450200051333, "
                                       "cuyos dígitos de control no son correctos."));
    // Only a written account is checked: a result that is not paid writes no account.
    Declaracio("123", 16, "2T", 0, {{"D_008", Imp("0")}, {"D_PAG", "C"}, {"D_IBAN", "ES91 2100 0418 4502 0005 1333"}});
    // The same wrong account as above, but with a zero result: a file of full length shows that
    // the return was accepted.
    EXPECT_EQ(Escriu("tTXT123", "2T", 16).size(), 848);
}

TEST_P(WritersTest, Model131ActivitiesAndDirectDebit)
{
    Empresa(11, {{"E_NIF", "44556677H"}, {"E_NOMBRE", "Puig Soler, Jordi"}});
    // The boxes are consistent with each other: 5 % of 10000 is 500 and 2 % of 2000 is 40,
    // together 540; less 100 gives 440, and less 127.60 gives 312.40. The third activity has a
    // code but no amounts.
    Declaracio("131", 11, "2T", 0,
               {{"D_A01", "A01.1"}, {"D_R01", Imp("10000")}, {"D_P01", Imp("5")}, {"D_I01", Imp("500")},
                {"D_A02", "722A"}, {"D_R02", Imp("2000")}, {"D_P02", Imp("2")}, {"D_I02", Imp("40")},
                {"D_A03", "9999"}, {"D_001", Imp("540")}, {"D_003", Imp("540")}, {"D_004", Imp("-100")},
                {"D_005", Imp("440")}, {"D_014", Imp("-127.60")}, {"D_015", Imp("312.40")}, {"D_PAG", "C"},
                {"D_IBAN", "ES6000491500051234567892"}});
    IgualQueGolden(Escriu("tTXT131", "2T", 11), "131_0011_2T_moduls.txt");
    // An activity code the four positions cannot hold is refused, not filed cut.
    Connexio().ExecSQL("UPDATE TX131 SET D_A03='9999X' WHERE D_EMPRESA=11");
    bool ok = true;
    QString motiu;
    EXPECT_TRUE(Escriu("tTXT131", "2T", 11, false, 0, false, &ok, &motiu).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(motiu, QString::fromUtf8("Empresa 0011: el campo D_A03 de la página 1 tiene 5 caracteres y el archivo solo admite 4."));
}

TEST_P(WritersTest, Model202SecondModality)
{
    Empresa(12, {{"E_NIF", "B87654321"}, {"E_NOMBRE", QString::fromUtf8("Talleres Ñandú S.L.")}});
    // The flags mix capitals, small letters and a blank so that the golden file fixes how each is
    // written. The amounts follow one path: 17 % of 100000 is 17000, and 17000 - 12678.91 leaves
    // 4321.09.
    Declaracio("202", 12, "2P", 0,
               {{"D_FINI_PIM", QDate(2018, 6, 15)}, {"D_CNAE", "62"}, {"D_ENT_L02", "s"}, {"D_ENT_L09", "N"},
                {"D_ENT_L101", " "}, {"D_OP12M", "S"}, {"D_FPRO", 3}, {"D_TIPGRA", "AB"}, {"D_CIFRAN", 1},
                {"D_APL_C33", "n"}, {"D_ENT_CR", "S"}, {"D_004", Imp("100000")}, {"D_013", Imp("100000")},
                {"D_016", Imp("100000")}, {"D_017", Imp("25")}, {"D_047", Imp("25000")}, {"D_020", Imp("25000")},
                {"D_021", Imp("17")}, {"D_022", Imp("17000")}, {"D_050", Imp("17000")}, {"D_027", Imp("12678.91")},
                {"D_034", Imp("4321.09")}, {"D_PAG", "C"}, {"D_IBAN", cIban}});
    IgualQueGolden(Escriu("tTXT202", "2P", 12), "202_0012_2P_modalitat2.txt");
}

TEST_P(WritersTest, Model202FirstModalityAndFlags)
{
    Empresa(13, {{"E_NIF", "B87654322"}, {"E_NOMBRE", "ACME SL"}});
    // D_004 and D_034 hold amounts although the first modality is used. They are there to show
    // that the writer leaves them out, as the zero checks below expect.
    Declaracio("202", 13, "1P", 0,
               {{"D_001", Imp("3000")}, {"D_002", Imp("1500")}, {"D_003", Imp("1500")}, {"D_004", Imp("999")},
                {"D_034", Imp("777")}, {"D_ENT_CR", "s"}});
    const QByteArray linia = Escriu("tTXT202", "1P", 13);
    // An assertion that stops the test, because the fields read below reach far into the second
    // page and mean nothing in a file of another length.
    ASSERT_EQ(linia.size(), 1748);
    EXPECT_EQ(APagina(linia, 13, 13), "I");
    // The row gives no D_FINI_PIM, and these eight positions are zeros instead of blanks.
    EXPECT_EQ(APagina(linia, 109, 116), "00000000");
    // Three adjoining amounts of 17 digits: 3000, 1500 and their difference, 1500.
    EXPECT_EQ(APagina(linia, 134, 184), QByteArray("00000000000300000" "00000000000150000" "00000000000150000"));
    EXPECT_EQ(APagina(linia, 185, 201), QByteArray(17, '0'));
    EXPECT_EQ(APagina(linia, 513, 515), "   ");  // modality " ", blank, D_ENT_CR only for exactly "S"
    // The second page starts 700 bytes after the first, so the start of the page is passed as 1028
    // in place of the default.
    EXPECT_EQ(APagina(linia, 300, 316, 328 + 700), QByteArray(17, '0'));
}

TEST_P(WritersTest, RefusedDeclarationsLeaveTheStreamUntouchedAndNameCompanyAndField)
{
    Empresa(14, {{"E_NIF", "B11111111"}, {"E_NOMBRE", "UNO SL"}});
    // The result in D_005 is valid; the negative D_002 alone has to refuse the whole return.
    Declaracio("115", 14, "1T", 0, {{"D_002", Imp("-100")}, {"D_005", Imp("10")}});
    bool ok = true;
    QString motiu;
    EXPECT_EQ(Escriu("tTXT115", "1T", 14, false, 0, false, &ok, &motiu), QByteArray());
    EXPECT_FALSE(ok);
    EXPECT_EQ(motiu, QString::fromUtf8("Empresa 0014: el campo D_002 de la página 1 tiene un valor negativo en una casilla "
                                       "que no admite signo."));

    // A Firebird company database (ISO8859-1) cannot even store a character the agency's code
    // page lacks; a MySQL one can, and the writer refuses it.
    Empresa(15, {{"E_NIF", "B22222222"}, {"E_NOMBRE", MySql() ? QString::fromUtf8("Łukasz Sp. z o.o.") : QString("DOS SL")}});
    // Stored on both engines, but written only on MySQL, where the company name holds the letter
    // to be refused.
    Declaracio("111", 15, "1T", 0, {{"D_030", Imp("10")}});
    if (MySql()) {
        EXPECT_EQ(Escriu("tTXT111", "1T", 15, false, 0, false, &ok, &motiu), QByteArray());
        EXPECT_FALSE(ok);
        // Only the start of the message is compared, up to the offending letter, so the wording
        // after it is free to change.
        EXPECT_TRUE(motiu.startsWith(QString::fromUtf8("Empresa 0015: el campo E_NOMBRE de la página 1 contiene el carácter «Ł»")))
            << motiu.toStdString();
    }

    // A complementary reference wider than its field is refused, never cut.
    Declaracio("131", 14, "1T", 1, {{"D_REF_COMP", "1310123456789XYZ"}});
    EXPECT_EQ(Escriu("tTXT131", "1T", 14, true, 1, false, &ok, &motiu), QByteArray());
    EXPECT_FALSE(ok);
    EXPECT_EQ(motiu, QString::fromUtf8("Empresa 0014: el campo D_REF_COMP de la página 1 tiene 16 caracteres y el archivo "
                                       "solo admite 13."));

    // No declaration: false, nothing written, nothing to say.
    motiu.clear();
    // Company 15 has a 111 for the first quarter and none for the second. The message was emptied
    // just before, since it still held the text of the previous refusal.
    EXPECT_EQ(Escriu("tTXT111", "2T", 15, false, 0, false, &ok, &motiu), QByteArray());
    EXPECT_FALSE(ok);
    EXPECT_EQ(motiu, "");
}

// Runs the tests above once per engine, with NomEngine naming the runs.
INSTANTIATE_TEST_SUITE_P(Engines, WritersTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
