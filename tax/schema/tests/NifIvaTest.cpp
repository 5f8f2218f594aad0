#include "TX.Valida.NIFIVA.h"

#include "PreguntaGravada.h"

#include <gtest/gtest.h>

namespace {

struct CasIVA {
    const char* pais;
    const char* entrada;
    bool valid;
    const char* sortida;
    const char* control = "";
    const char* lletra = "";
};

void PrintTo(const CasIVA& cas, std::ostream* os) { *os << cas.pais << " \"" << cas.entrada << '"'; }

class ValidaNIFIVATest : public ::testing::TestWithParam<CasIVA> {};

TEST_P(ValidaNIFIVATest, VerdictNumberAndCorrection)
{
    const CasIVA& cas = GetParam();
    QString numero = QString::fromUtf8(cas.entrada);
    QString control = QStringLiteral("?");
    QString lletra = QStringLiteral("?");
    EXPECT_EQ(ValidaNIFIVA(numero, QString::fromUtf8(cas.pais), false, control, lletra), cas.valid);
    EXPECT_EQ(numero, QString::fromUtf8(cas.sortida));
    EXPECT_EQ(control, QString::fromUtf8(cas.control));
    EXPECT_EQ(lletra, QString::fromUtf8(cas.lletra));
}

// Valid numbers are published registrations; their corrections follow from them.
INSTANTIATE_TEST_SUITE_P(AustriaToEstonia, ValidaNIFIVATest, ::testing::Values(
    CasIVA{"AT", "ATU13585627", true, "ATU13585627"},
    CasIVA{"AT", "ATU12345675", true, "ATU12345675"},
    CasIVA{"at", "atu1234567", false, "ATU12345675", "5"},
    CasIVA{"AT", "U13585620", false, "U13585627", "7"},
    CasIVA{"AT", "X13585627", false, "U13585627", "", "U"},
    CasIVA{"AT", "123456789", false, "U23456784", "4", "U"},
    CasIVA{"AT", "U1234A567", false, "U1234A567"},
    CasIVA{"AT", "U123456", false, "U123456"},
    CasIVA{"BE", "0776091951", true, "0776091951"},
    CasIVA{"BE", "07760919", false, "0776091951", "51"},
    CasIVA{"BE", "0776091950", false, "0776091951", "51"},
    CasIVA{"BE", "0176091951", false, "0176091951"},
    CasIVA{"BG", "1234567892", true, "1234567892"},
    CasIVA{"BG", "123456789", false, "1234567892", "2"},
    CasIVA{"BG", "2123456789", false, "2123456789"},
    CasIVA{"BG", "0000000060", false, "0000000060"},
    CasIVA{"CY", "10259033P", true, "10259033P"},
    CasIVA{"CY", "10259033", false, "10259033P", "P"},
    CasIVA{"CY", "102590331", false, "10259033P", "P"},
    CasIVA{"CY", "20259033P", false, "20259033P"},
    CasIVA{"CZ", "25123891", true, "25123891"},
    CasIVA{"CZ", "2512389", false, "25123891", "1"},
    CasIVA{"CZ", "640903926", true, "640903926"},
    CasIVA{"CZ", "640903920", false, "640903926", "6"},
    CasIVA{"CZ", "530527123", true, "530527123"},
    CasIVA{"CZ", "535227123", true, "535227123"},
    CasIVA{"CZ", "520229123", true, "520229123"},
    CasIVA{"CZ", "530229123", false, "530229123"},
    CasIVA{"CZ", "540527123", false, "540527123"},
    CasIVA{"CZ", "531327123", false, "531327123"},
    CasIVA{"CZ", "7103192745", true, "7103192745"},
    CasIVA{"CZ", "7103192746", false, "7103192746"},
    CasIVA{"CZ", "9123456", false, "9123456"},
    CasIVA{"DE", "DE136695976", true, "DE136695976"},
    CasIVA{"DE", "123456788", true, "123456788"},
    CasIVA{"DE", "12345678", false, "123456788", "8"},
    // A letter is no check digit, even where it would read as 0.
    CasIVA{"DE", "12345678X", false, "123456788", "8"},
    CasIVA{"DE", "000000000", false, "000000000"},
    CasIVA{"DK", "DK13585628", true, "DK13585628"},
    CasIVA{"DK", "13585627", false, "13585627"},
    CasIVA{"DK", "03585628", false, "03585628"},
    CasIVA{"EE", "100931558", true, "100931558"},
    CasIVA{"EE", "10093155", false, "100931558", "8"}));

INSTANTIATE_TEST_SUITE_P(SpainToItaly, ValidaNIFIVATest, ::testing::Values(
    CasIVA{"ES", "12345678z", true, "12345678Z"},
    CasIVA{"", "B12345674", true, "B12345674"},
    CasIVA{"ES", "12345678", false, "12345678Z", "Z"},
    CasIVA{"", "B1234567C", false, "B12345674", "4"},
    CasIVA{"ES", "ES12345678Z", false, "ES12345678Z"},
    // Placeholder numbers stay refused however they are typed, and are never offered.
    CasIVA{"ES", "99999999R9", false, "99999999R9"},
    CasIVA{"ES", "99999999A", false, "99999999A"},
    CasIVA{"", "00000001", false, "00000001"},
    CasIVA{"FI", "20774740", true, "20774740"},
    CasIVA{"FI", "2077474", false, "20774740", "0"},
    CasIVA{"FI", "00000060", false, "00000060"},
    CasIVA{"FR", "FR40303265045", true, "FR40303265045"},
    CasIVA{"FR", "41303265045", false, "40303265045", "40"},
    CasIVA{"FR", "99100000012", false, "00100000012", "00"},
    CasIVA{"FR", "K7399859412", true, "K7399859412"},
    CasIVA{"FR", "7K399859412", false, "7K399859412"},
    CasIVA{"FR", "K7399859413", false, "K7399859413"},
    CasIVA{"FR", "KK399859412", false, "KK399859412"},
    CasIVA{"FR", "I7399859412", false, "I7399859412"},
    CasIVA{"FR", "40000000000", false, "40000000000"},
    CasIVA{"FR", "303265045", false, "303265045"},
    CasIVA{"GB", "GB980780684", true, "GB980780684"},
    CasIVA{"GB", "980780685", false, "980780685"},
    CasIVA{"GB", "000980780684", true, "000980780684"},
    CasIVA{"GB", "200980780684", false, "200980780684"},
    CasIVA{"GB", "GD001", true, "GD001"},
    CasIVA{"GB", "HA500", true, "HA500"},
    CasIVA{"GB", "GD500", false, "GD500"},
    CasIVA{"GB", "HA499", false, "HA499"},
    CasIVA{"GB", "0980780684", false, "0980780684"},
    CasIVA{"EL", "EL094259216", true, "EL094259216"},
    CasIVA{"GR", "094259216", true, "094259216"},
    CasIVA{"EL", "094259210", false, "094259216", "6"},
    CasIVA{"EL", "09425921", false, "09425921"},
    CasIVA{"HR", "33392005961", true, "33392005961"},
    CasIVA{"HR", "3339200596", false, "33392005961", "1"},
    CasIVA{"HR", "3339A005961", false, "3339A005961"},
    CasIVA{"HU", "12892312", true, "12892312"},
    CasIVA{"HU", "1289231", false, "12892312", "2"},
    CasIVA{"IE", "6388047V", true, "6388047V"},
    CasIVA{"IE", "6388047", false, "6388047V", "V"},
    CasIVA{"IE", "8Z49289F", true, "8Z49289F"},
    CasIVA{"IE", "8Z49289A", false, "8Z49289F", "F"},
    CasIVA{"IE", "ABCDEFGHI", true, "ABCDEFGHI"},
    CasIVA{"IE", "A234567B", false, "A234567B"},
    CasIVA{"IE", "0000000W", false, "0000000W"},
    CasIVA{"IT", "00743110157", true, "00743110157"},
    CasIVA{"IT", "0074311015", false, "00743110157", "7"},
    CasIVA{"IT", "00743112000", false, "00743112000"},
    CasIVA{"IT", "00000000150", false, "00000000150"}));

INSTANTIATE_TEST_SUITE_P(LithuaniaToSlovakia, ValidaNIFIVATest, ::testing::Values(
    CasIVA{"LT", "119511515", true, "119511515"},
    CasIVA{"LT", "11951151", false, "119511515", "5"},
    CasIVA{"LT", "123456789112", true, "123456789112"},
    CasIVA{"LT", "12345678911", false, "123456789112", "2"},
    CasIVA{"LT", "123456789122", false, "123456789122"},
    CasIVA{"LU", "15027442", true, "15027442"},
    CasIVA{"LU", "150274", false, "15027442", "42"},
    CasIVA{"LU", "00000000", false, "00000000"},
    CasIVA{"LV", "40003521600", true, "40003521600"},
    CasIVA{"LV", "4000352160", false, "40003521600", "0"},
    CasIVA{"LV", "29020000000", true, "29020000000"},
    CasIVA{"LV", "29020100000", false, "29020100000"},
    CasIVA{"LV", "01130000000", false, "01130000000"},
    CasIVA{"MT", "11679112", true, "11679112"},
    CasIVA{"MT", "116791", false, "11679112", "12"},
    CasIVA{"MT", "10000037", false, "10000037"},
    CasIVA{"NL", "NL004495445B01", true, "NL004495445B01"},
    CasIVA{"NL", "123456782B01", true, "123456782B01"},
    CasIVA{"NL", "123456782X01", false, "123456782B01", "", "B"},
    CasIVA{"NL", "123456789B01", false, "123456782B01", "2"},
    CasIVA{"NL", "000000050B01", false, "000000050B01"},
    CasIVA{"PL", "5260001246", true, "5260001246"},
    CasIVA{"PL", "526000124", false, "5260001246", "6"},
    CasIVA{"PL", "0000000030", false, "0000000030"},
    CasIVA{"PT", "502757191", true, "502757191"},
    CasIVA{"PT", "50275719", false, "502757191", "1"},
    CasIVA{"RO", "1234567897", true, "1234567897"},
    CasIVA{"RO", "123456789", false, "1234567897", "7"},
    CasIVA{"RO", "12345", true, "12345"},
    CasIVA{"RO", "123456789012", false, "123456789012"},
    CasIVA{"RO", "1234567890123", false, "1234567890123"},
    CasIVA{"SE", "556188840401", true, "556188840401"},
    CasIVA{"SE", "556188840901", false, "556188840401", "4"},
    CasIVA{"SE", "556188840400", false, "556188840400"},
    CasIVA{"SI", "50223054", true, "50223054"},
    CasIVA{"SI", "5022305", false, "50223054", "4"},
    CasIVA{"SI", "0999999", false, "0999999"},
    CasIVA{"SK", "0012345675", true, "0012345675"},
    CasIVA{"SK", "001234567", false, "0012345675", "5"},
    CasIVA{"SK", "5402281234", true, "5402281234"},
    CasIVA{"SK", "5302281234", false, "5302281234"}));

// Input of every shape reaches a verdict: blanks, case, other scripts, length, hyphens,
// and prefixes no rule knows.
INSTANTIATE_TEST_SUITE_P(AnyInput, ValidaNIFIVATest, ::testing::Values(
    CasIVA{"XX", "anything 123", true, "ANYTHING 123"},
    CasIVA{" de ", "  de 123456788 ", true, "DE123456788"},
    CasIVA{"DE", "", false, ""},
    CasIVA{"DE", "1234 5678", false, "1234 5678"},
    CasIVA{"DE", "12345678Ä", false, "123456788", "8"},
    CasIVA{"DE", "١٢٣٤٥٦٧٨٨", false, "١٢٣٤٥٦٧٨٨"},
    CasIVA{"DE", "1234567889999", false, "1234567889999"},
    CasIVA{"AT", "AT-12", true, "-12"},
    CasIVA{"AT", "-12", true, "-12"},
    CasIVA{"ES", "ñ", false, "Ñ"}));

TEST(DigitRoutinesTest, FoldSumAndIsoRunningValue)
{
    EXPECT_EQ(RedueixDigitDoble(QStringLiteral("18")), 9);
    EXPECT_EQ(RedueixDigitDoble(QStringLiteral("8")), 8);
    EXPECT_EQ(SumaDigits(QStringLiteral("1234")), 10);
    EXPECT_EQ(SumaDigits(QStringLiteral("1A2")), 3);
    EXPECT_EQ(PasMod11_10(QStringLiteral("12345678"), 8), 3);
    EXPECT_EQ(PasMod11_10(QStringLiteral("12345678"), 0), 10);
}

struct CasAvis {
    const char* pais;
    const char* entrada;
    int tipus;
    int resposta;
    bool resultat;
    const char* sortida;
    const char* texte; // the single box shown, empty when none
};

void PrintTo(const CasAvis& cas, std::ostream* os)
{
    *os << cas.pais << " \"" << cas.entrada << "\" kind " << cas.tipus << " answer " << cas.resposta;
}

class ValidaNIFIVAAmbAvisTest : public ::testing::TestWithParam<CasAvis> {};

// The previous text of the field is "anterior" in every case.
TEST_P(ValidaNIFIVAAmbAvisTest, MessagesAndAnswers)
{
    const CasAvis& cas = GetParam();
    PreguntaGravada pregunta{cas.resposta, {}};
    QString numero = QString::fromUtf8(cas.entrada);
    EXPECT_EQ(ValidaNIFIVAAmbAvis(QStringLiteral("anterior"), numero, QString::fromUtf8(cas.pais), cas.tipus,
                                  pregunta.callback()),
              cas.resultat);
    EXPECT_EQ(numero, QString::fromUtf8(cas.sortida));
    const QString texte = QString::fromUtf8(cas.texte);
    if (texte.isEmpty()) {
        EXPECT_TRUE(pregunta.Missatges.isEmpty());
    } else {
        ASSERT_EQ(pregunta.Missatges.size(), 1);
        EXPECT_EQ(pregunta.Missatges[0].Texte, texte);
        EXPECT_EQ(pregunta.Missatges[0].Titol, QStringLiteral("Verificación de datos - TAXORA7"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidaNIFIVAAmbAvisTest, ::testing::Values(
    CasAvis{"DE", "  ", 3, mrTXSi, true, "  ", ""},
    CasAvis{"DE", "123456788", 1, mrTXSi, true, "123456788", ""},
    CasAvis{"DE", "123456788", 2, mrTXSi, true, "123456788", "El número de IVA de ALEMANIA es correcto."},
    CasAvis{"GR", "094259216", 3, mrTXSi, true, "094259216", "El número es correcto."},
    CasAvis{"DE", "12345678", 0, mrTXSi, false, "123456788", ""},
    CasAvis{"DE", "12345678", 2, mrTXSi, false, "123456788", ""},
    CasAvis{"DE", "12345678", 1, mrTXSi, true, "123456788",
            "El control correcto del número de IVA de ALEMANIA es 8.\r\n ¿Desea corregir el dato?"},
    CasAvis{"DE", "12345678", 1, mrTXNo, true, "anterior",
            "El control correcto del número de IVA de ALEMANIA es 8.\r\n ¿Desea corregir el dato?"},
    CasAvis{"", "12345678", 3, mrTXSi, true, "12345678Z",
            "El carácter de control correcto es Z.\r\n ¿Desea corregir el dato?"},
    CasAvis{"NL", "123456782X01", 1, mrTXSi, true, "123456782B01",
            "El número de IVA de PAISES BAJOS debe llevar la letra B. ¿Desea corregir el dato?"},
    CasAvis{"AT", "123456789", 1, mrTXSi, true, "U23456784",
            "El número de IVA de AUSTRIA debe llevar la letra U y el control 4. ¿Desea corregir el dato?"},
    CasAvis{"AT", "123456789", 1, mrTXNo, true, "anterior",
            "El número de IVA de AUSTRIA debe llevar la letra U y el control 4. ¿Desea corregir el dato?"},
    CasAvis{"DK", "13585627", 1, mrTXSi, false, "13585627",
            "El número de IVA de DINAMARCA no es correcto. ¿Desea corregir el dato?"},
    CasAvis{"DK", "13585627", 3, mrTXNo, true, "anterior",
            "El número de IVA de DINAMARCA no es correcto. ¿Desea corregir el dato?"},
    CasAvis{"ES", "i1234567", 1, mrTXSi, false, "I1234567", "El número no es correcto. ¿Desea corregir el dato?"},
    CasAvis{"DE", "ÄÖÜ", 0, mrTXSi, false, "ÄÖÜ", ""}));

TEST(ValidaNIFIVAAmbAvisBoxTest, QuestionsDefaultToYesAndWithoutAWindowNothingIsCorrected)
{
    PreguntaGravada pregunta{mrTXSi, {}};
    QString numero = QStringLiteral("12345678");
    ValidaNIFIVAAmbAvis(QString(), numero, QStringLiteral("DE"), 1, pregunta.callback());
    ASSERT_EQ(pregunta.Missatges.size(), 1);
    EXPECT_EQ(pregunta.Missatges[0].Tipus, 0);
    EXPECT_EQ(pregunta.Missatges[0].Botons, 3);
    EXPECT_EQ(pregunta.Missatges[0].BotoDefecte, 0);

    numero = QStringLiteral("12345678");
    EXPECT_TRUE(ValidaNIFIVAAmbAvis(QStringLiteral("12345678"), numero, QStringLiteral("DE"), 3));
    EXPECT_EQ(numero, QStringLiteral("12345678"));
}

} // namespace
