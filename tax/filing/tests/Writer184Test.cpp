/*
 * Checks the model 184 files that tTXT184 writes from a stored return, on Firebird and on MySQL. A
 * return gives one declarant record, then a record marked E for the income row in TX184A and one
 * marked S for the member row in TX184B. Each test stores the company, its declarations and its
 * rows before it calls Escriu, and then compares the bytes with a golden file, with single
 * positions or with records typed field by field. A share that cannot be filed must leave the
 * whole return unwritten.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

using Writer184Test = FilingBDTest;

// Builds a row of declaration 0 for either table, TX184A or TX184B. R_ORDEN is fixed at 1, which
// is enough here because no test stores more than one row per table in a declaration. The given
// fields are set last, so a caller can pass its own R_ORDEN or any other key.
tM72Opcions Fila184(int parEmpresa, std::initializer_list<std::pair<QString, QVariant>> parCamps)
{
    tM72Opcions o;
    o.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parEmpresa);
    o.fPosaValorOpcio(QStringLiteral("R_PERIODO"), QStringLiteral("AN"));
    o.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 0);
    o.fPosaValorOpcio(QStringLiteral("R_ORDEN"), 1);
    for (const auto& [c, v] : parCamps)
        o.fPosaValorOpcio(c, v);
    return o;
}


// Covers a whole first declaration: the golden file fixes every byte, and the single checks after
// it point at the marks and keys that are easiest to get wrong.
TEST_P(Writer184Test, EntityIncomeAndMemberAgainstTheHandWrittenFile)
{
    Empresa(840, {{"E_NIF", "E12345674"}, {"E_NOMBRE", "Comunidad Prats CB"}, {"E_REPNOMBR", "Soler, Anna"},
                  {"E_TELEFONO", "93-123 45 67"}, {"E_NIF_REP", "12345678Z"}});
    Declaracio("184", 840, "AN", 0,
               {{"D_TIPO", 1}, {"D_ACTIV", "1"}, {"D_TIPO_EX", 0}, {"D_OBJETO", "A"}, {"D_PAIS", "ES"},
                {"D_POR_REN", 100}, {"D_TRIIS", "s"}, {"D_IMPONET", Imp("25000.50")}});
    Insereix("TX184A", Fila184(840, {{"R_CLVSCA", "B"}, {"R_PAIS", "ES"}, {"R_REGRTOS", 1}, {"R_TIPO_ACT", 2},
                                     {"R_EPIGRAFE", 8611}, {"R_NIF", "B12345674"}, {"R_DENOMINA", "Lloguers, S.L."},
                                     {"R_ICR_CBPG", "s"}, {"R_FECHA", QDate(2018, 3, 15)}, {"R_VALORL", 1000},
                                     {"R_VALORA", 2000}, {"R_09", -50}, {"R_10", 10}, {"R_11", 20}, {"R_12", 1},
                                     {"R_13", -3}, {"R_14", 4}, {"R_15", 5}, {"R_16", 6}, {"R_SITUACIO", 1},
                                     {"R_REF_CAT", "REFCAT"}, {"R_G_PERS", 7}, {"R_G_AT_BYS", 8}, {"R_G_TRFDED", 9},
                                     {"R_G_OTROS", 10}}));
    // The member has half of the entity's income: 50 per cent of the 25000.50 in D_IMPONET is the
    // 12500.25 of R_IMPORTE.
    Insereix("TX184B", Fila184(840, {{"R_NIF", "12345678Z"}, {"R_CLVSCA", "B"}, {"R_NOMBRE", "Ferrer, Joan"},
                                     {"R_IMPORTE", 12500.25}, {"R_CODPROV", 8}, {"R_PAIS", "ES"}, {"R_TIPOPART", 1},
                                     {"R_MIEM3112", "S"}, {"R_MIEMDIAS", 365}, {"R_PORPART", 50}, {"R_DOMIFIS", "C. Major, 1"},
                                     {"R_NATURAL", 1}, {"R_SITUACIO", 0}, {"R_CLV_DEC", "A"}, {"R_TPC_TIT", 100}}));
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT184", "AN", 840, false, 0, false, &ok);
    EXPECT_TRUE(ok);
    IgualQueGolden(fitxer, "184_0840_AN_entitat.txt");
    ASSERT_EQ(fitxer.size(), 3 * 502);
    // D_TRIIS is stored here as a small s and the mark must stay blank; the substitutive
    // declaration further down stores a capital S and expects X.
    EXPECT_EQ(Camp(fitxer, 0, 156, 156), " ");
    // The same key B is written in two ways. The income record fills its three positions with
    // blanks, while the member record, checked below, fills them with zeros as B00.
    EXPECT_EQ(Camp(fitxer, 1, 77, 79), "B  ");
    // R_ICR_CBPG is also stored as a small s, but this mark must be X, unlike the one of D_TRIIS.
    EXPECT_EQ(Camp(fitxer, 1, 314, 314), "X");
    EXPECT_EQ(Camp(fitxer, 2, 93, 95), "B00");
}

// Companies 841 and 842 have the same NIF and name but separate returns: the first tries the marks
// and the reference with no rows at all, the second a single member with a share that must be
// refused.
TEST_P(Writer184Test, ComplementaryReferenceAndRefusedShares)
{
    Empresa(841, {{"E_NIF", "E12345674"}, {"E_NOMBRE", "Comunidad"}});
    Declaracio("184", 841, "AN", 0, {});
    Declaracio("184", 841, "AN", 1, {{"D_COM_SUS", "C"}, {"D_REF_COMP", "18400012"}});
    QByteArray fitxer = Escriu("tTXT184", "AN", 841);
    ASSERT_EQ(fitxer.size(), 502);
    // A first declaration has both marks blank, then 13 zeros for the previous declaration and 9
    // for the count of members.
    EXPECT_EQ(Camp(fitxer, 0, 121, 144), "  " + QByteArray(22, '0'));
    fitxer = Escriu("tTXT184", "AN", 841, true, 1);
    ASSERT_EQ(fitxer.size(), 502);
    // The C stands in position 121 and 122 stays blank. The eight digits of 18400012 are filled
    // with zeros on the right up to 13, whereas model 180 fills them on the left.
    EXPECT_EQ(Camp(fitxer, 0, 121, 135), "C 1840001200000");

    // A negative share of ownership is not filed as its magnitude.
    Empresa(842, {{"E_NIF", "E12345674"}, {"E_NOMBRE", "Comunidad"}});
    Declaracio("184", 842, "AN", 0, {});
    Insereix("TX184B",
             Fila184(842, {{"R_NIF", "12345678Z"}, {"R_CLVSCA", "A01"}, {"R_NOMBRE", "Socio"}, {"R_TPC_TIT", -50}}));
    // Starts as true so that the check below passes only if the refusal sets it to false.
    bool ok = true;
    QString motiu;
    EXPECT_TRUE(Escriu("tTXT184", "AN", 842, false, 0, false, &ok, &motiu).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(motiu.startsWith("Empresa 0842: el campo R_TPC_TIT")) << motiu.toStdString();
}

// A substitutive declaration with an income row and a member whose name carries an accent and
// an Ñ, against records typed field by field from the layout.
TEST_P(Writer184Test, SubstitutiveDeclarationFieldByFieldFromTheLayout)
{
    Empresa(7184, {{"E_NIF", "E25001231"}, {"E_NOMBRE", QString::fromUtf8("Comunitat Béns Riu Segre")},
                   {"E_REPNOMBR", "MARTA VIDAL"}, {"E_TELEFONO", "973123456"}, {"E_NIF_REP", "12345678Z"}});
    // Both declarations share these header fields, so the substitutive one differs from the first
    // only in its mark and its reference.
    const QList<std::pair<QString, QVariant>> capcalera{
        {"D_TIPO", 1}, {"D_ACTIV", "1"}, {"D_TIPO_EX", 0}, {"D_OBJETO", "A"}, {"D_PAIS", "ES"},
        {"D_POR_REN", 100}, {"D_TRIIS", "S"}, {"D_IMPONET", Imp("25000.50")}};
    Declaracio("184", 7184, "AN", 0, capcalera);
    QList<std::pair<QString, QVariant>> substitutiva = capcalera;
    substitutiva << std::pair<QString, QVariant>{"D_COM_SUS", "S"}
                 << std::pair<QString, QVariant>{"D_REF_COMP", "1840000000077"};
    Declaracio("184", 7184, "AN", 1, substitutiva);
    // The amounts have both signs on purpose of the boxes: R_09 and R_13 are negative and their
    // fields carry a sign position.
    tM72Opcions renda = Fila184(7184, {{"R_CLVSCA", "B"}, {"R_PAIS", "ES"}, {"R_REGRTOS", 1}, {"R_TIPO_ACT", 2},
                                       {"R_EPIGRAFE", 8611}, {"R_NIF", "B12345674"},
                                       {"R_DENOMINA", "Lloguers Vall, S.L."}, {"R_ICR_CBPG", "s"},
                                       {"R_FECHA", QDate(2018, 3, 15)}, {"R_VALORL", Imp("1000")},
                                       {"R_VALORA", Imp("2000")}, {"R_09", Imp("-50")}, {"R_10", Imp("10")},
                                       {"R_11", Imp("20")}, {"R_12", Imp("1")}, {"R_13", Imp("-3")},
                                       {"R_14", Imp("4")}, {"R_15", Imp("5")}, {"R_16", Imp("6")},
                                       {"R_SITUACIO", 1}, {"R_REF_CAT", "9872023VH5797S0001WX"},
                                       {"R_G_PERS", Imp("7")}, {"R_G_AT_BYS", Imp("8")}, {"R_G_TRFDED", Imp("9")},
                                       {"R_G_OTROS", Imp("10")}});
    // Fila184 puts the row in declaration 0. This row and the member below both have to move to 1,
    // or the file would not hold the three records expected of the substitutive declaration.
    renda.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX184A", renda);
    tM72Opcions membre = Fila184(7184, {{"R_NIF", "12345678Z"}, {"R_CLVSCA", "B"},
                                        {"R_NOMBRE", QString::fromUtf8("Peña Soler, María")},
                                        {"R_IMPORTE", Imp("12500.25")}, {"R_REDUCCIO", Imp("0")},
                                        {"R_PROV_DED", Imp("0")}, {"R_CODPROV", 25}, {"R_PAIS", "ES"},
                                        {"R_TIPOPART", 1}, {"R_MIEM3112", "S"}, {"R_MIEMDIAS", 365},
                                        {"R_PORPART", 50}, {"R_DOMIFIS", "C. Major, 1"}, {"R_NATURAL", 1},
                                        {"R_SITUACIO", 0}, {"R_CLV_DEC", "A"}, {"R_TPC_TIT", 100}});
    membre.fPosaValorOpcio(QStringLiteral("R_NUM_DEC"), 1);
    Insereix("TX184B", membre);
    bool ok = false;
    const QByteArray fitxer = Escriu("tTXT184", "AN", 7184, true, 1, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(fitxer.size(), 3 * 502);

    // The count of members is 1 although two records follow, because the income record is not a
    // member. E_REPNOMBR is filed twice, as the contact in 40 positions and as the representative
    // in 38. The percentage has two decimals, so 100 becomes 10000.
    RegistreAMa()
        .Camp(1, 4, "model", "1184")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "E25001231")
        .Camp(18, 57, "declarant name", Dreta("COMUNITAT BENS RIU SEGRE", 40))
        .Camp(58, 58, "support", "T")
        .Camp(59, 67, "telephone", "973123456")
        .Camp(68, 107, "contact", Dreta("MARTA VIDAL", 40))
        .Camp(108, 120, "declaration identifier", "1840000000000")
        .Camp(121, 121, "complementary", " ")
        .Camp(122, 122, "substitutive", "S")
        .Camp(123, 135, "previous declaration", "1840000000077")
        .Camp(136, 144, "members", Zeros("1", 9))
        .Camp(145, 145, "kind of entity", "1")
        .Camp(146, 146, "activity", "1")
        .Camp(147, 147, "kind of foreign entity", "0")
        .Camp(148, 148, "object", "A")
        .Camp(149, 150, "country", "ES")
        .Camp(151, 155, "income percentage", "10000")
        .Camp(156, 156, "income tax mark", "X")
        .Camp(157, 171, "taxable income", Zeros("2500050", 15))
        .Camp(172, 180, "representative NIF", "12345678Z")
        .Camp(181, 218, "representative name", Dreta("MARTA VIDAL", 38))
        .Blancs(219)
        .Compara(fitxer, 0);
    // The declarant's NIF is repeated as the entity's, and the payer's goes to 88 to 96. Boxes 09,
    // 11 and 13 start with a sign position: -50 is N and 13 digits of cents, 20 is a blank and 13
    // digits, and -3 is N and 11 digits. The other boxes are digits alone. The comma and full
    // stops of the payer's name are dropped.
    RegistreAMa()
        .Camp(1, 4, "model", "2184")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "E25001231")
        .Camp(18, 26, "entity NIF", "E25001231")
        .Camp(27, 35, "blanks", Dreta("", 9))
        .Camp(36, 75, "entity name", Dreta("COMUNITAT BENS RIU SEGRE", 40))
        .Camp(76, 76, "kind of record", "E")
        .Camp(77, 79, "key", "B  ")
        .Camp(80, 81, "country", "ES")
        .Camp(82, 82, "regime", "1")
        .Camp(83, 83, "kind of activity", "2")
        .Camp(84, 87, "epigraph", "8611")
        .Camp(88, 96, "payer NIF", "B12345674")
        .Camp(97, 116, "payer name", Dreta("LLOGUERS VALL SL", 20))
        .Camp(117, 124, "date", "20180315")
        .Camp(125, 137, "value L", Zeros("100000", 13))
        .Camp(138, 150, "value A", Zeros("200000", 13))
        .Camp(151, 164, "box 09", "N" + Zeros("5000", 13))
        .Camp(165, 176, "box 10", Zeros("1000", 12))
        .Camp(177, 190, "box 11", " " + Zeros("2000", 13))
        .Camp(191, 195, "box 12", "00100")
        .Camp(196, 207, "box 13", "N" + Zeros("300", 11))
        .Camp(208, 220, "box 14", Zeros("400", 13))
        .Camp(221, 232, "box 15", Zeros("500", 12))
        .Camp(233, 244, "box 16", Zeros("600", 12))
        .Camp(245, 245, "situation", "1")
        .Camp(246, 265, "cadastral reference", "9872023VH5797S0001WX")
        .Camp(266, 277, "staff expenses", Zeros("700", 12))
        .Camp(278, 289, "goods and services", Zeros("800", 12))
        .Camp(290, 301, "deductible transfers", Zeros("900", 12))
        .Camp(302, 313, "other expenses", Zeros("1000", 12))
        .Camp(314, 314, "mark", "X")
        .Blancs(315)
        .Compara(fitxer, 1);
    // This record has the same type 2184 as the income record, and the S in position 76 tells them
    // apart. The two percentages differ in scale: the share has four decimals, so 50 becomes
    // 0500000, and the ownership has two, so 100 becomes 10000. The amount has a sign position
    // before its 12 digits of cents. The S stored in R_MIEM3112 is filed as X.
    RegistreAMa()
        .Camp(1, 4, "model", "2184")
        .Camp(5, 8, "exercise", "2018")
        .Camp(9, 17, "declarant NIF", "E25001231")
        .Camp(18, 26, "member NIF", "12345678Z")
        .Camp(27, 35, "representative NIF", Dreta("", 9))
        .Camp(36, 75, "member name", Dreta("PEÑA SOLER MARIA", 40))
        .Camp(76, 76, "kind of record", "S")
        .Camp(77, 78, "province", "25")
        .Camp(79, 80, "country", "ES")
        .Camp(81, 81, "kind of share", "1")
        .Camp(82, 82, "member on 31 December", "X")
        .Camp(83, 85, "days", "365")
        .Camp(86, 92, "share percentage", "0500000")
        .Camp(93, 95, "key", "B00")
        .Camp(96, 108, "amount", " " + Zeros("1250025", 12))
        .Camp(109, 119, "reduction", Zeros("0", 11))
        .Camp(120, 159, "tax address", Dreta("C MAJOR 1", 40))
        .Camp(160, 171, "deductions", Zeros("0", 12))
        .Camp(172, 172, "nature", "1")
        .Camp(173, 173, "situation", "0")
        .Camp(174, 193, "cadastral reference", Dreta("", 20))
        .Camp(194, 194, "key of the declarant", "A")
        .Camp(195, 199, "ownership percentage", "10000")
        .Blancs(200)
        .Compara(fitxer, 2);
}

// Runs every test above once on each engine, so both databases must lead to the same bytes.
INSTANTIATE_TEST_SUITE_P(Engines, Writer184Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
