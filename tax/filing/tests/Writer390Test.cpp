/*
 * Checks the annual summary, model 390, which is one long line instead of a row of records: an
 * opening tag, pages of fixed length and a closing tag. All its data come from the company and one
 * header, so no rows are stored. Full summaries are compared with hand-written files; the other
 * tests cut pages out by offset or compare the exact text of a refusal. The exercise is read from
 * TXINI, and the test that changes it puts it back.
 */
#include "FilingFixture.h"
#include "WriterTestFields.h"

namespace {

using Writer390Test = FilingBDTest;

// A natural person with accents, a lower-case representative's NIF and punctuation in address and
// telephone, so that the hand-written file covers the cleaning of each.
QList<std::pair<QString, QVariant>> EmpresaNuria()
{
    return {{"E_NIF", "33445566P"}, {"E_NOMBRE", QString::fromUtf8("Ferrer Vidal, Núria")},
            {"E_NIF_REP", "x7654321b"}, {"E_REPNOMBR", "Soler, Anna"}, {"E_DOM_FIS", "C/ Major, 12 2n"},
            {"E_TELEFONO", "93-123 45 67"}, {"E_LOC_FIS", "08001 Barcelona"}};
}

// A numbered summary in insolvency with both complementary pages; "% Cuota mínima" of 20 % and
// 5 %, pro-rata names to be cleaned, a general pro-rata.
QList<std::pair<QString, QVariant>> ResumCompleta()
{
    // Mixes positive, negative and decimal values over many pages. D_EP00 fits its four positions
    // only because the dot is dropped: 659.1 becomes 6591. The test of codes that are too wide
    // changes one field of this list, so the rest must be valid.
    return {{"D_REG_DEV", "S"}, {"D_RG_GENT", "S"}, {"D_N_GRUPO", "0001/18"}, {"D_GR_DOMI", "S"},
                {"D_GR_DEPE", "N"}, {"D_TRE_163", "N"}, {"D_NIF_EDOM", "A12345678"}, {"D_CACR_SN", "S"},
                {"D_ALUP_DC", "S"}, {"D_IVA_CAJ", "N"}, {"D_DIVA_CAJ", "S"}, {"D_REF_COMP", "3900000000012"},
                {"D_AC00", "Comercio al por menor (vinos)"}, {"D_CL00", 1}, {"D_EP00", "659.1"}, {"D_DA00", "S"},
                // A legal entity's representatives of the return are not written for a natural person.
                {"D_NOMR01", "Pere"}, {"D_APER01", "Roca"}, {"D_FEPR01", QDate(2018, 1, 2)},
                {"D_001", Imp("1000")}, {"D_647", Imp("-3")}, {"D_047", Imp("5")}, {"D_190", Imp("7")},
                {"D_598", Imp("-8")}, {"D_060", Imp("1")}, {"D_065", Imp("2")}, {"D_074", Imp("11")},
                {"D_083", Imp("-12")}, {"D_087", Imp("50")}, {"D_088", Imp("25")}, {"D_089", Imp("25")},
                {"D_658", Imp("1000")}, {"D_084", Imp("-200")}, {"D_092", Imp("300")}, {"D_659", Imp("400")},
                {"D_095", Imp("1")}, {"D_099", Imp("-1")}, {"D_230", Imp("5")}, {"D_654", Imp("6")},
                {"D_139", Imp("100")}, {"D_640", Imp("2")}, {"D_189", Imp("-3")},
                {"D_E1_66", "722A"}, {"D_MO1U01", Imp("1.5")}, {"D_MO1I01", Imp("100")}, {"D_1C_00", Imp("50")},
                {"D_1E_00", Imp("1.25")}, {"D_1F_00", Imp("-4")}, {"D_1G_00", 20}, {"D_2G_00", 5}, {"D_1J_00", Imp("3")},
                {"D_AAC_01", 7}, {"D_AAI_01", Imp("0.125")}, {"D_AAK_01", Imp("-2")},
                {"D_E3_66", "691.9"}, {"D_MO3U07", Imp("2")},
                {"D_AD1_00", "Agricultura"}, {"D_1_114", "01A"}, {"D_1_115", Imp("100")}, {"D_1_116", Imp("-50")},
                {"D_1_117", "G"}, {"D_1_118", Imp("75.5")}, {"D_AD6_00", "Ganaderia"}, {"D_6_115", Imp("1")}};
}

TEST_P(Writer390Test, NumberedReturnInInsolvencyWithBothComplementaryPages)
{
    Empresa(30, EmpresaNuria());
    Declaracio("390", 30, "AN", 1, ResumCompleta());
    // 2018: the record still ends with CR LF.
    IgualQueGolden(Escriu("tTXT390", "AN", 30, true, 1), "390_0030_AN_complementaries.txt");
}

// From 2019 nothing follows the closing tag.
TEST_P(Writer390Test, From2019NoLineEndFollowsTheClosingTag)
{
    Empresa(32, EmpresaNuria());
    Declaracio("390", 32, "AN", 1, ResumCompleta());
    // Only the exercise changes, and the summary has the same fields as in the test above. The
    // context has to be refreshed after the UPDATE and before writing.
    Connexio().ExecSQL("UPDATE TXINI SET I_EJERCIC=2019");
    context->RefrescaValorsTaulaINI();
    const QByteArray linia = Escriu("tTXT390", "AN", 32, true, 1);
    // Put back before the comparison, so that the exercise is 2018 again whatever the comparison
    // finds.
    Connexio().ExecSQL("UPDATE TXINI SET I_EJERCIC=2018");
    context->RefrescaValorsTaulaINI();
    IgualQueGolden(linia, "390_0032_AN_2019.txt");
}

// The pro-rata kind is general, special or blank; a reference keeps its 13 positions whole.
TEST_P(Writer390Test, WrongProRataKindOrTooLongReferenceRefusesTheSummary)
{
    Empresa(33, {{"E_NIF", "B33333333"}, {"E_NOMBRE", "TREINTA Y TRES SL"}});
    // The lower-case "e" is good and is filed as E; the "S" is the one fault. The reason names
    // D_6_117, which shows that the first kind was let through.
    Declaracio("390", 33, "AN", 0, {{"D_AD1_00", "Comercio"}, {"D_1_117", "e"}, {"D_AD6_00", "Otra"}, {"D_6_117", "S"}});
    // Fourteen digits for 13 positions, in another declaration, so that each of the two faults is
    // met alone.
    Declaracio("390", 33, "AN", 1, {{"D_REF_COMP", "39000000000123"}});
    bool ok = true;
    QString motiu;
    EXPECT_EQ(Escriu("tTXT390", "AN", 33, false, 0, false, &ok, &motiu), QByteArray());
    EXPECT_FALSE(ok);
    EXPECT_EQ(motiu, QString::fromUtf8("Empresa 0033: el campo D_6_117 tiene el valor «S» y solo admite «G», «E», en blanco."));
    EXPECT_EQ(Escriu("tTXT390", "AN", 33, true, 1, false, &ok, &motiu), QByteArray());
    EXPECT_EQ(motiu, "Empresa 0033: el campo D_REF_COMP tiene 14 caracteres y el archivo solo admite 13.");

    // With the kind blank, declaration 0 can be written. Declaration 1 is still refused for its
    // reference, but it is not asked for again.
    Connexio().ExecSQL("UPDATE TX390 SET D_6_117='' WHERE D_EMPRESA=33");
    const QByteArray linia = Escriu("tTXT390", "AN", 33, false, 0, false, &ok);
    ASSERT_TRUE(ok);
    // The start of page 7: the start of page 1 plus the lengths of the six pages before it, 6303
    // bytes in all. Offsets from here on count from 0, unlike the positions of a layout.
    const int pagina7 = cPagina1 + 1175 + 1211 + 1398 + 378 + 1364 + 777;
    EXPECT_EQ(linia.mid(pagina7 + 199, 40), QByteArray("COMERCIO").leftJustified(40));
    // The kind of the first activity, 77 bytes after the start of its name.
    EXPECT_EQ(linia.mid(pagina7 + 199 + 77, 1), "E");
}

TEST_P(Writer390Test, LegalEntityWritesTheReturnsRepresentativesAndTheAnnualSettlement)
{
    Empresa(31, {{"E_NIF", "B31313131"}, {"E_NOMBRE", "Treinta y Uno SL"}, {"E_NIF_REP", "12345678Z"},
                 {"E_REPNOMBR", "Roca, Pere"}});
    // D_NIFR01 is in lower case and the notary's text has a slash, to be cleaned. Only the first
    // representative is given; the positions of the second must still be there.
    Declaracio("390", 31, "AN", 0,
               {{"D_NOMR01", QString::fromUtf8("José")}, {"D_APER01", QString::fromUtf8("Núñez")}, {"D_NIFR01", "y1234567x"},
                {"D_FEPR01", QDate(2017, 3, 9)}, {"D_NOTR01", "Not. 12/3"}, {"D_087", Imp("0")},
                {"D_658", Imp("10")}, {"D_084", Imp("-20")}, {"D_659", Imp("30")}, {"D_085", Imp("40")},
                {"D_086", Imp("-50")}});
    const QByteArray linia = Escriu("tTXT390", "AN", 31);
    // The opening part, eight pages and 20 bytes at the end, 8519 in all. The 20 are the closing
    // tag of 18 characters and CR LF.
    ASSERT_EQ(linia.size(), 328 + 1175 + 1211 + 1398 + 378 + 1364 + 777 + 776 + 1092 + 20);
    EXPECT_TRUE(linia.startsWith("<T390020180A0000><AUX>"));
    EXPECT_TRUE(linia.endsWith("</T390020180A0000>\r\n"));
    const QByteArray pagina1 = linia.mid(cPagina1, 1175);
    EXPECT_EQ(pagina1.mid(108, 1), "0");                 // D_REG_DEV not set: "0", not "2"
    EXPECT_EQ(pagina1.mid(119, 1), "0");                 // no group of entities
    EXPECT_EQ(pagina1.mid(129, 5), "22200");             // insolvency, cash criteria, numbered returns
    // These 168 positions stay blank for a legal entity.
    EXPECT_EQ(pagina1.mid(464, 168), QByteArray(168, ' '));
    // Name in 80, NIF in 9, date as day, month and year in 8, notary in 12: 109 bytes. The Ñ is
    // the single byte D1. The literal is split after it because the E that follows would otherwise
    // be read as a further hexadecimal digit.
    EXPECT_EQ(pagina1.mid(632, 109), QByteArray("JOSE NU\xD1" "EZ").leftJustified(80) + "Y1234567X" + "09032017"
                                         + QByteArray("NOT. 123").leftJustified(12));
    // The second representative, 109 bytes further on: text fields are blank, but the missing date
    // is eight zeros.
    EXPECT_EQ(pagina1.mid(741, 109), QByteArray(80, ' ') + QByteArray(9, ' ') + "00000000" + QByteArray(12, ' '));

    const int pagina6 = cPagina1 + 1175 + 1211 + 1398 + 378 + 1364;
    // Five amounts of 17 positions, in cents: 10 is 1000 and -20 is N followed by 16 digits. The N
    // takes the place of the first digit, so the width does not change.
    EXPECT_EQ(linia.mid(pagina6 + 12, 85), "00000000000001000" "N0000000000002000" "00000000000003000"
                                           "00000000000004000" "N0000000000005000");
    // Amounts that were not set are zeros, not blanks.
    EXPECT_EQ(linia.mid(pagina6 + 97, 127), QByteArray(127, '0'));
}

// An epigraph of five digits once its dot is gone, or a NIF longer than nine, is refused with
// company and field instead of being filed cut.
TEST_P(Writer390Test, ACodeWiderThanItsPositionsIsRefusedNotCut)
{
    // In 36 the dot goes first and five digits are left for four positions; in 37 the NIF has 14
    // characters for nine.
    const struct {
        int empresa;
        const char* camp;
        const char* valor;
        const char* motiu;
    } casos[] = {
        {36, "D_EP00", "123.45", "Empresa 0036: el campo D_EP00 tiene 5 caracteres y el archivo solo admite 4."},
        {37, "E_NIF", "B12345674ABCDE", "Empresa 0037: el campo E_NIF tiene 14 caracteres y el archivo solo admite 9."},
    };
    for (const auto& c : casos) {
        // Tells whether the spoiled field belongs to the company or to the summary; the other of
        // the two is stored with good values.
        const bool empresa = QLatin1String(c.camp) == QLatin1String("E_NIF");
        Empresa(c.empresa, {{"E_NIF", empresa ? c.valor : "B33333333"}, {"E_NOMBRE", "TREINTA Y TRES SL"}});
        auto resum = ResumCompleta();
        if (!empresa)
            for (auto& [camp, valor] : resum)
                if (camp == QLatin1String(c.camp))
                    valor = QString::fromLatin1(c.valor);
        Declaracio("390", c.empresa, "AN", 1, resum);
        bool ok = true;
        QString motiu;
        EXPECT_EQ(Escriu("tTXT390", "AN", c.empresa, true, 1, false, &ok, &motiu), QByteArray()) << c.camp;
        EXPECT_FALSE(ok) << c.camp;
        // The whole text is compared, so the count of characters in it must be the one after
        // cleaning: 5 for "123.45", not 6.
        EXPECT_EQ(motiu, QString::fromUtf8(c.motiu));
    }
}

// Both engines again; the files expected are the same for the two.
INSTANTIATE_TEST_SUITE_P(Engines, Writer390Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
