/*
 * Checks the fixed-width file that the tTXT193 writer produces from stored rows, once for each
 * database engine. Each test stores a company, its declaration and its TX193A lines before calling
 * Escriu, because company, period and declaration number tell the writer which return to produce.
 * The result is compared with a golden file, by position, or field by field. Camp counts records
 * from 0 and positions from 1, with both ends included. A refused return shows as empty output, a
 * false ok and a motiu that names company and field.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

using Writer193Test = FilingBDTest;

QList<std::pair<QString, QVariant>> EmpresaInversions()
{
    // The NIF has a correct control digit: for 1234567 the doubled digits give 2+6+1+5 and the
    // others 2+4+6, 26 in all, so 4. The refusal cases can then be about the line alone.
    return {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Inversiones Prats SA"}, {"E_REPNOMBR", "Soler, Anna"},
            {"E_TELEFONO", "93-123 45 67"}};
}

// Builds one TX193A row from defaults and then parCamps. The order matters: the tests count on a
// later value for the same name replacing the default, as when R_CLAVE "b" takes the place of "A".
tM72Opcions Linia(int parEmpresa, const QString& parNif, std::initializer_list<std::pair<QString, QVariant>> parCamps)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
    // Ties the line to the first declaration. A line of a later one must have this number changed,
    // or it belongs to the wrong return.
    o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
    o.fPosaValorOpcio(QStringLiteral("R_NIF_DEC"), parNif);
    o.fPosaValorOpcio(QStringLiteral("R_CLAVE"), QStringLiteral("A"));
    o.fPosaValorOpcio(QStringLiteral("R_SUBCLAVE"), 1);
    o.fPosaValorOpcio(QStringLiteral("R_MODALID"), 1);
    o.fPosaValorOpcio(QStringLiteral("R_EJER_DEV"), 2018);
    for (const auto& [c, v] : parCamps)
        o.fPosaValorOpcio(c, v);
    return o;
}

TEST_P(Writer193Test, PendingPerceptorAgainstTheHandWrittenFile)
{
    Empresa(930, EmpresaInversions());
    // A first declaration marked "C" is still no complementary one; the window counted three lines.
    Declaracio("193", 930, "AN", 0, {{"D_COM_SUS", "C"}, {"D_001", 3}, {"D_002", Imp("1500")}, {"D_003", Imp("285")}});
    Insereix("TX193A", Linia(930, "12345678Z",
                             {{"R_NOMBRE", "Ferrer, Joan"}, {"R_PROVIN", 8}, {"R_IMP_PER", Imp("1000")},
                              {"R_IMP_BASE", Imp("1000")}, {"R_TPC_RET", 19}, {"R_IMP_RET", Imp("190")}}));
    // With R_PENDIENT set, the line's own NIF must not reach the file: nines take its place, and
    // the representative's NIF and the accrual year are written beside them.
    Insereix("TX193A", Linia(930, "87654321X",
                             {{"R_PENDIENT", "S"}, {"R_NIF_REP", "11111111H"}, {"R_NOMBRE", "Desconocido"},
                              {"R_PROVIN", 17}, {"R_CLAVE", "b"}, {"R_SUBCLAVE", 2}, {"R_MODALID", 2},
                              {"R_EJER_DEV", 2017}, {"R_IMP_PER", Imp("600")}, {"R_IMP_RED", Imp("100")},
                              {"R_IMP_BASE", Imp("500")}, {"R_TPC_RET", 19}, {"R_IMP_RET", Imp("95")},
                              {"R_IMP_PNL", Imp("12.34")}}));
    // This line has a perception but neither base nor withholding, and is expected to be left out
    // of the file.
    Insereix("TX193A", Linia(930, "22222222J", {{"R_NOMBRE", "Sin importes"}, {"R_IMP_PER", Imp("5")}}));
    // Starts as the opposite of the expected result, so the check after the call proves that ok
    // was really set.
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT193", "AN", 930, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "193_0930_AN_pendent.txt");
    // One declarant record and two payees for three stored lines; each record takes 502 bytes,
    // line ending included.
    ASSERT_EQ(fitxer.size(), 3 * 502);
    // The count of payees follows the records written, 2, and not the 3 stored in D_001.
    EXPECT_EQ(Camp(fitxer, 0, 136, 144), "000000002");
    // The accrual year is filled for pending lines only: this payee has R_EJER_DEV 2018 and still
    // gets zeros.
    EXPECT_EQ(Camp(fitxer, 1, 118, 121), "0000");
    // Positions 18 to 26 hold the nines and 27 to 35 the representative's NIF.
    EXPECT_EQ(Camp(fitxer, 2, 18, 35), "99999999911111111H");
    EXPECT_EQ(Camp(fitxer, 2, 117, 121), "X2017");
}

TEST_P(Writer193Test, PendingMarkInEitherCaseAndRefusals)
{
    Empresa(931, EmpresaInversions());
    Declaracio("193", 931, "AN", 0, {{"D_001", 1}});
    Insereix("TX193A", Linia(931, "87654321X", {{"R_PENDIENT", "s"}, {"R_NOMBRE", "Pendiente"}, {"R_IMP_BASE", Imp("10")}}));
    const QByteArray fitxer = Escriu("tTXT193", "AN", 931);
    ASSERT_EQ(fitxer.size(), 2 * 502);
    // Without R_NIF_REP the nine positions after the nines stay blank.
    EXPECT_EQ(Camp(fitxer, 1, 18, 35), "999999999         ");
    EXPECT_EQ(Camp(fitxer, 1, 117, 117), "X");

    // Each case spoils one field of a good line. The letter for 12345678 is Z, not A; a penalty
    // may not be negative; 999999999999.99 is 14 digits in cents, and the perception has 13
    // positions; Ł does not exist in Latin-1.
    const struct {
        int empresa;
        std::pair<QString, QVariant> camp;
        const char* nomCamp;
    } casos[] = {
        {932, {"R_NIF_DEC", "12345678A"}, "R_NIF_DEC"},
        {933, {"R_IMP_PNL", Imp("-0.01")}, "R_IMP_PNL"},
        {934, {"R_IMP_PER", Imp("999999999999.99")}, "R_IMP_PER"},
        {935, {"R_NOMBRE", QString::fromUtf8("Łukasz")}, "R_NOMBRE"},
    };
    for (const auto& c : casos) {
        // The embedded Firebird database keeps Latin-1 text: such a character only comes from MariaDB.
        if (GetParam() == te_FireBird && QString(c.nomCamp) == QLatin1String("R_NOMBRE"))
            continue;
        // A company for each case keeps the spoiled line of one case out of the next one's return.
        Empresa(c.empresa, EmpresaInversions());
        Declaracio("193", c.empresa, "AN", 0, {{"D_001", 1}});
        tM72Opcions linia = Linia(c.empresa, "12345678Z", {{"R_NOMBRE", "Correcto"}, {"R_IMP_BASE", Imp("10")}});
        // Must come after Linia, so that the bad value replaces the good one already set.
        linia.fPosaValorOpcio(c.camp.first, c.camp.second);
        Insereix("TX193A", linia);
        bool ok = true;
        QString motiu;
        EXPECT_TRUE(Escriu("tTXT193", "AN", c.empresa, false, 0, false, &ok, &motiu).isEmpty()) << c.nomCamp;
        EXPECT_FALSE(ok);
        // The single 0 before %1 gives the four-digit company number only because these companies
        // have three digits: 932 becomes 0932.
        EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa 0%1:").arg(c.empresa))) << motiu.toStdString();
        EXPECT_TRUE(motiu.contains(QLatin1String(c.nomCamp))) << motiu.toStdString();
    }
}

// A complementary declaration with a payee whose name carries an accent, against records typed
// field by field from the layout.
TEST_P(Writer193Test, ComplementaryDeclarationFieldByFieldFromTheLayout)
{
    Empresa(7193, {{"E_NIF", "B76543214"}, {"E_NOMBRE", "INVERSIONS SEGRE SA"}, {"E_REPNOMBR", "PERE ROCA"},
                   {"E_TELEFONO", "973654321"}});
    // The first declaration stands beside the complementary one, so the writer has to choose by
    // number.
    Declaracio("193", 7193, "AN", 0, {{"D_001", 1}});
    Declaracio("193", 7193, "AN", 1,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "1930000000044"}, {"D_001", 1}, {"D_002", Imp("5000")},
                {"D_003", Imp("950")}});
    tM72Opcions linia = Linia(7193, "F25001231",
                              {{"R_NOMBRE", QString::fromUtf8("Cooperativa Agrària Noguera")}, {"R_PROVIN", 25},
                               {"R_IMP_PER", Imp("5000")}, {"R_IMP_RED", Imp("0")}, {"R_IMP_BASE", Imp("5000")},
                               {"R_TPC_RET", 19}, {"R_IMP_RET", Imp("950")}, {"R_IMP_PNL", Imp("0")}});
    // Moves the line from declaration 0 to 1, the number passed to Escriu below.
    linia.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX193A", linia);
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT193", "AN", 7193, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 2 * 502);

    // Amounts are expected in cents, without a decimal point and filled with zeros on the left:
    // 5000 becomes 500000 in 15 positions. The fields run on from position 1 without gaps, so a
    // field of the wrong width shifts those after it.
    RegistreAMa()
        .Camp(1, 4, "model", "1193")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B76543214")
        .Camp(18, 57, "declarant name", Dreta("INVERSIONS SEGRE SA", 40))
        .Camp(58, 58, "support", "T")
        .Camp(59, 67, "telephone", "973654321")
        .Camp(68, 107, "contact", Dreta("PERE ROCA", 40))
        .Camp(108, 120, "declaration identifier", "1930000000000")
        .Camp(121, 121, "complementary", "C")
        .Camp(122, 122, "substitutive", " ")
        .Camp(123, 135, "previous declaration", "1930000000044")
        .Camp(136, 144, "payees", Zeros("1", 9))
        .Camp(145, 159, "base", Zeros("500000", 15))
        .Camp(160, 174, "withholdings", Zeros("95000", 15))
        .Camp(175, 189, "zeros", Zeros("", 15))
        .Camp(190, 219, "blanks", Dreta("", 30))
        .Camp(220, 234, "zeros", Zeros("", 15))
        .Camp(235, 235, "mark", "S")
        .Blancs(236)
        .Compara(fitxer, 0);
    // The name is expected in capitals and without its accent, and the 19 per cent rate with two
    // decimals, as 1900. The accrual year is zeros because the line is not pending.
    RegistreAMa()
        .Camp(1, 4, "model", "2193")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B76543214")
        .Camp(18, 26, "payee NIF", "F25001231")
        .Camp(27, 35, "representative NIF", Dreta("", 9))
        .Camp(36, 75, "payee name", Dreta("COOPERATIVA AGRARIA NOGUERA", 40))
        .Camp(76, 76, "blank", " ")
        .Camp(77, 78, "province", "25")
        .Camp(79, 79, "zero", "0")
        .Camp(80, 91, "blanks", Dreta("", 12))
        .Camp(92, 92, "key", "A")
        .Camp(93, 94, "subkey", "01")
        .Camp(95, 95, "zero", "0")
        .Camp(96, 116, "blanks", Dreta("", 21))
        .Camp(117, 117, "pending", " ")
        .Camp(118, 121, "accrual year", "0000")
        .Camp(122, 122, "modality", "1")
        .Camp(123, 135, "perception", Zeros("500000", 13))
        .Camp(136, 138, "blanks", Dreta("", 3))
        .Camp(139, 151, "reduction", Zeros("0", 13))
        .Camp(152, 164, "base", Zeros("500000", 13))
        .Camp(165, 168, "percentage", "1900")
        .Camp(169, 181, "withholding", Zeros("95000", 13))
        .Camp(182, 192, "penalty", Zeros("0", 11))
        .Camp(193, 207, "blanks", Dreta("", 15))
        .Camp(208, 208, "mark", "S")
        .Camp(209, 224, "zeros", Zeros("", 16))
        .Camp(225, 236, "zeros", Zeros("", 12))
        .Camp(237, 248, "zeros", Zeros("", 12))
        .Blancs(249)
        .Compara(fitxer, 1);
}

// GetParam gives each test its engine; the R_NOMBRE refusal above runs on te_MySql only.
INSTANTIATE_TEST_SUITE_P(Engines, Writer193Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
