/*
 * Stores model 349 declarations, operations with operators of other member states in TX349A and
 * rectifications in TX349B, and checks the file made from them. As with model 347, company and
 * header go in before the rows, and Escriu picks the declaration by period, company and number.
 * The records are again 502 bytes long: the declarant, then the operations, then the
 * rectifications. Some tests compare with hand-written files, others with single positions or with
 * the reason for a refusal.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

using Writer349Test = FilingBDTest;

// A natural person, whose name is filed as ROCA VIDAL MARTA, without the comma.
QList<std::pair<QString, QVariant>> EmpresaRoca()
{
    return {{"E_NIF", "12345678Z"}, {"E_NOMBRE", "Roca Vidal, Marta"}, {"E_REPNOMBR", "Roca Vidal, Marta"},
            {"E_TELEFONO", "972 11 22 33"}};
}

// The period is a parameter because this model is filed by month, quarter or year. It must equal
// the header's period; the declaration number is 0 until a test sets another.
tM72Opcions Fila(int parEmpresa, const QString& parPeriode, const QList<std::pair<QString, QVariant>>& parCamps)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), parPeriode);
    o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
    for (const auto& [c, v] : parCamps)
        o.fPosaValorOpcio(c, v);
    return o;
}

// A valid operator without an amount, its number typed without the country. Tests add or replace
// fields through Amb.
QList<std::pair<QString, QVariant>> OperadorFrances()
{
    return {{"R_PAIS", "FR"}, {"R_NIF_COM", "40303265045"}, {"R_NOMBRE", QString::fromUtf8("Société Générale")},
            {"R_CLAVE", "E"}};
}

// Lays the fields of parMes over parCamps: one already present gets the new value, one not present
// is added. With R_PAIS "PT" over OperadorFrances the country changes in place, while R_IMPORTE
// makes the list longer. It works on a copy.
QList<std::pair<QString, QVariant>> Amb(QList<std::pair<QString, QVariant>> parCamps,
                                        const QList<std::pair<QString, QVariant>>& parMes)
{
    for (const auto& [camp, valor] : parMes) {
        bool canviat = false;
        for (auto& [c, v] : parCamps)
            if (c == camp) {
                // Replaced in place, so that the field does not appear twice in the row.
                v = valor;
                canviat = true;
            }
        if (!canviat)
            parCamps << std::pair{camp, valor};
    }
    return parCamps;
}

TEST_P(Writer349Test, OperationsAndARectificationAgainstTheHandWrittenFile)
{
    Empresa(349, EmpresaRoca());
    // Totals of the rows below: 2000 + 2500 + 1000 = 5500 in three operations, and one
    // rectification of 250.
    Declaracio("349", 349, "1T", 0, {{"D_001", 3}, {"D_002", Imp("5500")}, {"D_003", 1}, {"D_004", Imp("250")}});
    // Stored first but filed second, after the German operator: the order of the records is not
    // the order of insertion.
    Insereix("TX349A", Fila(349, "1T", Amb(OperadorFrances(), {{"R_IMPORTE", Imp("2000")}})));
    // Typed with its country's prefix: filed once, the country in front.
    Insereix("TX349A", Fila(349, "1T", {{"R_PAIS", "DE"}, {"R_NIF_COM", "de 136458125"}, {"R_NOMBRE", QString::fromUtf8("Müller GmbH")},
                                        {"R_CLAVE", "A"}, {"R_IMPORTE", Imp("2500")}}));
    Insereix("TX349A", Fila(349, "1T", {{"R_PAIS", "PT"}, {"R_NIF_COM", "501964843"}, {"R_NOMBRE", "Vinhos do Porto Lda"},
                                        {"R_CLAVE", "A"}, {"R_IMPORTE", Imp("1000")}}));
    // Corrects the annual declaration of 2017: 250 is the right amount and 500 the one declared
    // before. The header counts it apart from the operations.
    Insereix("TX349B", Fila(349, "1T", Amb(OperadorFrances(), {{"R_EJERC", 2017}, {"R_PERIOD", "AN"},
                                                               {"R_IMPORTE", Imp("250")}, {"R_IMP_ANT", Imp("500")}})));
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT349", "1T", 349, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "349_0349_1T_operaciones.txt");

    // One declarant, three operations and one rectification.
    ASSERT_EQ(fitxer.size(), 5 * 502);
    EXPECT_EQ(Camp(fitxer, 0, 18, 57), QByteArray("ROCA VIDAL MARTA").leftJustified(40, ' '));
    // "de 136458125" loses its space and its typed prefix; country and number then fill 76-92 with
    // blanks on the right.
    EXPECT_EQ(Camp(fitxer, 1, 76, 92), "DE136458125      ");
    EXPECT_EQ(Camp(fitxer, 2, 76, 92), "FR40303265045    ");
    // The 13 positions where an operation has its amount (134-146) stay blank in a rectification.
    // Then come the exercise and the period, where AN is filed as 0A.
    EXPECT_EQ(Camp(fitxer, 4, 134, 152), QByteArray(13, ' ') + "20170A");
}

// Design of model 349, exercise 2018: a company's complementary declaration; a Greek operator
// whose country and number were kept with GR is filed under its VAT prefix EL.
TEST_P(Writer349Test, ComplementaryDeclarationOfACompanyAgainstTheHandWrittenFile)
{
    Empresa(3498, {{"E_NIF", "B12345674"}, {"E_NOMBRE", "Exportadora Prats SL"}, {"E_REPNOMBR", "Soler, Anna"},
                   {"E_TELEFONO", "93-123 45 67"}});
    // A reference without D_COM_SUS: the last check of this test expects zeros in its place, so a
    // reference alone does not make a declaration complementary.
    Declaracio("349", 3498, "2T", 0, {{"D_REF_COMP", "3490000000001"}});
    Declaracio("349", 3498, "2T", 1, {{"D_COM_SUS", "C"}, {"D_REF_COMP", "3490000000045"}, {"D_001", 1}, {"D_002", Imp("1500")}});
    // The prefix GR is in both fields, and the key is typed in lower case; the row must still be
    // accepted.
    tM72Opcions fila = Fila(3498, "2T", {{"R_PAIS", "GR"}, {"R_NIF_COM", "GR094259216"}, {"R_NOMBRE", "Athens Trading"},
                                         {"R_CLAVE", "s"}, {"R_IMPORTE", Imp("1500")}});
    fila.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX349A", fila);
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT349", "2T", 3498, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "349_3498_2T_complementaria.txt");
    // The first declaration names no earlier one.
    EXPECT_EQ(Camp(Escriu("tTXT349", "2T", 3498), 0, 121, 135), "  " + QByteArray(13, '0'));
}

// Writes one company for four periods in turn, then adds a rectification to the January header
// that the loop left behind.
TEST_P(Writer349Test, YearQuarterAndMonthCodesAndARectificationOfExerciseZero)
{
    Empresa(3491, EmpresaRoca());
    // Only the year changes its code, from AN to 0A; quarters and months are filed as they are
    // stored.
    const struct {
        const char* periode;
        const char* codi;
    } casos[] = {{"AN", "0A"}, {"1T", "1T"}, {"01", "01"}, {"12", "12"}};
    for (const auto& c : casos) {
        Declaracio("349", 3491, c.periode, 0, {});
        const QByteArray fitxer = Escriu("tTXT349", c.periode, 3491);
        ASSERT_EQ(fitxer.size(), 502) << c.periode;
        EXPECT_EQ(Camp(fitxer, 0, 136, 137), c.codi) << c.periode;
    }
    // A rectification of exercise 0 keeps its blanks on the left.
    Insereix("TX349B", Fila(3491, "01", Amb(OperadorFrances(), {{"R_EJERC", 0}, {"R_PERIOD", "3T"}})));
    const QByteArray fitxer = Escriu("tTXT349", "01", 3491);
    ASSERT_EQ(fitxer.size(), 2 * 502);
    // Exercise 0 is filled up with blanks to four positions, "   0", and the period 3T follows.
    // Zeros on the left would give "00003T".
    EXPECT_EQ(Camp(fitxer, 1, 147, 152), "   03T");
}

// One fault to a company, and for each no file and a reason with company and field.
TEST_P(Writer349Test, ValuesTheAgencyWouldRefuseStopTheReturnNamingCompanyAndField)
{
    // The numbers fail their own check digits. For Portugal, 50196484 with weights 9 down to 2
    // adds up to 184; 184 mod 11 is 8, and 11 - 8 = 3, so 501964843 passes and 501964844 does not.
    // The amounts of this model have no sign position, so negative ones are refused, in the
    // header's total too.
    const struct {
        int empresa;
        const char* camp;
        // Null when the fault is in the header; then no row is stored.
        const char* taula;
        QList<std::pair<QString, QVariant>> fila, capcalera;
    } casos[] = {
        {3492, "R_NIF_COM", "TX349A", Amb(OperadorFrances(), {{"R_NIF_COM", "41303265045"}}), {}},
        {3493, "R_NIF_COM", "TX349A", Amb(OperadorFrances(), {{"R_PAIS", "PT"}, {"R_NIF_COM", "501964844"}}), {}},
        {3494, "R_IMPORTE", "TX349A", Amb(OperadorFrances(), {{"R_IMPORTE", Imp("-10")}}), {}},
        {3495, "R_IMP_ANT", "TX349B", Amb(OperadorFrances(), {{"R_EJERC", 2017}, {"R_PERIOD", "4T"}, {"R_IMP_ANT", Imp("-1")}}), {}},
        {3496, "D_002", nullptr, {}, {{"D_002", Imp("-3000")}}},
        {3497, "D_REF_COMP", nullptr, {}, {{"D_COM_SUS", "C"}, {"D_REF_COMP", "34900000000012"}}},
        // Required fields and keys outside the design's list.
        {3500, "R_NIF_COM", "TX349A", Amb(OperadorFrances(), {{"R_NIF_COM", " "}}), {}},
        {3501, "R_NOMBRE", "TX349A", Amb(OperadorFrances(), {{"R_NOMBRE", ""}}), {}},
        {3502, "R_CLAVE", "TX349A", Amb(OperadorFrances(), {{"R_CLAVE", ""}}), {}},
        {3503, "R_CLAVE", "TX349A", Amb(OperadorFrances(), {{"R_CLAVE", "B"}}), {}},
        {3504, "R_CLAVE", "TX349B", Amb(OperadorFrances(), {{"R_CLAVE", "X"}, {"R_EJERC", 2017}, {"R_PERIOD", "4T"}}), {}},
    };
    for (const auto& c : casos) {
        Empresa(c.empresa, EmpresaRoca());
        // A header with D_COM_SUS is the complementary declaration number 1.
        int numero = 0;
        // Fila leaves its rows at declaration 0, which fits because the cases with a row have an
        // empty header and so stay at 0.
        for (const auto& camp : c.capcalera)
            if (camp.first == QLatin1String("D_COM_SUS"))
                numero = 1;
        Declaracio("349", c.empresa, "2T", numero, c.capcalera);
        // QLatin1String gets a real table name here, as the null cases do not enter.
        if (c.taula)
            Insereix(QLatin1String(c.taula), Fila(c.empresa, "2T", c.fila));
        // True beforehand, so that false can only come from the call.
        bool ok = true;
        QString motiu;
        EXPECT_TRUE(Escriu("tTXT349", "2T", c.empresa, numero > 0, numero, false, &ok, &motiu).isEmpty()) << c.empresa;
        EXPECT_FALSE(ok) << c.empresa;
        EXPECT_TRUE(motiu.startsWith(QStringLiteral("Empresa %1:").arg(c.empresa))) << motiu.toStdString();
        EXPECT_TRUE(motiu.contains(QLatin1String(c.camp))) << motiu.toStdString();
    }
}

// A complementary quarterly declaration with an operation and a rectification of an operator whose
// name carries accents, against records typed field by field from the layout.
TEST_P(Writer349Test, ComplementaryDeclarationFieldByFieldFromTheLayout)
{
    Empresa(7349, {{"E_NIF", "B76543214"}, {"E_NOMBRE", "EXPORTS PALLARS SL"}, {"E_REPNOMBR", "PERE ROCA"},
                   {"E_TELEFONO", "973654321"}});
    // The first declaration of the same quarter must stay out of the file; the one written below
    // is number 1.
    Declaracio("349", 7349, "2T", 0, {{"D_001", 1}});
    Declaracio("349", 7349, "2T", 1,
               {{"D_COM_SUS", "C"}, {"D_REF_COMP", "3490000000055"}, {"D_001", 1}, {"D_002", Imp("2000")},
                {"D_003", 1}, {"D_004", Imp("250")}});
    tM72Opcions operacio = Fila(7349, "2T", Amb(OperadorFrances(), {{"R_IMPORTE", Imp("2000")}}));
    operacio.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX349A", operacio);
    // The rectified quarter, 1T, is not the quarter of the declaration, 2T: R_PERIOD and R_PERIODO
    // are different fields, and confusing them would show at 151-152.
    tM72Opcions rectificacio = Fila(7349, "2T", Amb(OperadorFrances(), {{"R_EJERC", 2018}, {"R_PERIOD", "1T"},
                                                                        {"R_IMPORTE", Imp("250")},
                                                                        {"R_IMP_ANT", Imp("500")}}));
    rectificacio.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX349B", rectificacio);
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT349", "2T", 7349, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 3 * 502);

    // Here both totals are 15 digits with no sign, where model 347 has 16 positions. C stands at
    // 121 and the substitutive mark at 122 stays blank.
    RegistreAMa()
        .Camp(1, 4, "model", "1349")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "B76543214")
        .Camp(18, 57, "declarant name", Dreta("EXPORTS PALLARS SL", 40))
        .Camp(58, 58, "support", "T")
        .Camp(59, 67, "telephone", "973654321")
        .Camp(68, 107, "contact", Dreta("PERE ROCA", 40))
        .Camp(108, 120, "declaration identifier", "3490000000000")
        .Camp(121, 121, "complementary", "C")
        .Camp(122, 122, "substitutive", " ")
        .Camp(123, 135, "previous declaration", "3490000000055")
        .Camp(136, 137, "period", "2T")
        .Camp(138, 146, "operators", Zeros("1", 9))
        .Camp(147, 161, "amount of the operations", Zeros("200000", 15))
        .Camp(162, 170, "rectifications", Zeros("1", 9))
        .Camp(171, 185, "amount of the rectifications", Zeros("25000", 15))
        .Blancs(186)
        .Compara(fitxer, 0);
    // Positions 1-133 are the same for an operation and a rectification of this operator. The
    // lambda builds a new record at each call, so what one caller adds does not reach the other.
    const auto capOperador = [] {
        return RegistreAMa()
            .Camp(1, 4, "model", "2349")
            .Camp(5, 8, "exercise", "2018")
            .Camp(9, 17, "declarant NIF", "B76543214")
            .Camp(18, 75, "blanks", Dreta("", 58))
            .Camp(76, 77, "country", "FR")
            .Camp(78, 92, "VAT number", Dreta("40303265045", 15))
            .Camp(93, 132, "operator name", Dreta("SOCIETE GENERALE", 40))
            .Camp(133, 133, "key", "E");
    };
    // An operation puts its amount in 13 digits right after the key: 2000 is 200000 cents.
    capOperador()
        .Camp(134, 146, "amount", Zeros("200000", 13))
        .Blancs(147)
        .Compara(fitxer, 1);
    // Leaves 134-146 blank and puts its two amounts after the period: first the corrected one,
    // 250, then the one declared before, 500. Swapping them would still give a record of the right
    // length.
    capOperador()
        .Camp(134, 146, "blanks", Dreta("", 13))
        .Camp(147, 150, "exercise rectified", "2018")
        .Camp(151, 152, "period rectified", "1T")
        .Camp(153, 165, "rectified amount", Zeros("25000", 13))
        .Camp(166, 178, "amount declared before", Zeros("50000", 13))
        .Blancs(179)
        .Compara(fitxer, 2);
}

// Runs the tests on both engines; NomEngine supplies the name of each run.
INSTANTIATE_TEST_SUITE_P(Engines, Writer349Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
