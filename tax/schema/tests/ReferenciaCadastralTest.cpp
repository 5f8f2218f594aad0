/*
 * Tests the calculation of a cadastral reference's control letters and the validator that offers
 * to correct them. The validator gets PreguntaGravada in place of the message box, so each case
 * can check both the text it leaves and the box it asked for. The reference is passed by reference
 * and changed in place, while the return value stays true.
 */
#include "TX.Valida.RefCadastral.h"

#include "PreguntaGravada.h"

#include <gtest/gtest.h>

namespace {

TEST(CalculaLletraCadastralTest, WeightsLettersAndControlTable)
{
    // The two letters of 9872023VH5797S0001WX come from separate halves, each followed by 0001:
    // 9872023 gives W and VH5797S gives X.
    EXPECT_EQ(CalculaLletraCadastral(QStringLiteral("98720230001")), u'W');
    EXPECT_EQ(CalculaLletraCadastral(QStringLiteral("VH5797S0001")), u'X');
    // Ñ has a value of its own (15), N is 14; past eleven characters nothing counts.
    EXPECT_EQ(CalculaLletraCadastral(QStringLiteral("Ñ")), u'A');
    EXPECT_EQ(CalculaLletraCadastral(QStringLiteral("N")), u'Z');
    EXPECT_EQ(CalculaLletraCadastral(QStringLiteral("VH5797S0001ZZZ")), u'X');
    EXPECT_EQ(CalculaLletraCadastral(QString()), u'M');
    EXPECT_EQ(CalculaLletraCadastral(QStringLiteral("-.")), u'M');
}

struct CasReferencia {
    const char* entrada;
    bool notificar;
    // Counts only for a box with three buttons; the recorder answers any other with mrTXOk.
    int resposta;
    const char* sortida;
    int numTexte; // the single box shown, 0 none
};

// GoogleTest finds this by argument type and prints the case with it instead of raw bytes.
void PrintTo(const CasReferencia& cas, std::ostream* os) { *os << '"' << cas.entrada << "\" answer " << cas.resposta; }

class ValidaReferenciaCadastralTest : public ::testing::TestWithParam<CasReferencia> {};

TEST_P(ValidaReferenciaCadastralTest, NeverRefusesAndCorrectsOnlyOnYes)
{
    const CasReferencia& cas = GetParam();
    // The callback keeps a pointer to this object, which must outlive the call.
    PreguntaGravada pregunta{cas.resposta, {}};
    QString referencia = QString::fromUtf8(cas.entrada);
    EXPECT_TRUE(ValidaReferenciaCadastral(QStringLiteral("anterior"), referencia, cas.notificar, pregunta.callback()));
    EXPECT_EQ(referencia, QString::fromUtf8(cas.sortida));
    EXPECT_EQ(pregunta.numTexte(), cas.numTexte);
}

// Box 6020 confirms a correct reference when notification is on, and 6021 asks about a wrong one.
// On yes, swapped letters or surplus characters are replaced; on no, "…WX99" stays whole. Blanks
// alone become an empty text with no box.
INSTANTIATE_TEST_SUITE_P(Cases, ValidaReferenciaCadastralTest, ::testing::Values(
    CasReferencia{"9872023VH5797S0001WX", false, mrTXSi, "9872023VH5797S0001WX", 0},
    CasReferencia{"9872023VH5797S0001WX", true, mrTXSi, "9872023VH5797S0001WX", 6020},
    // Lower case is the same reference, never a reason for other letters.
    CasReferencia{"9872023vh5797s0001wx", false, mrTXSi, "9872023VH5797S0001WX", 0},
    CasReferencia{"9872023vh5797s0001", false, mrTXSi, "9872023VH5797S0001WX", 6021},
    CasReferencia{" 9872023VH5797S0001WX ", false, mrTXSi, "9872023VH5797S0001WX", 0},
    CasReferencia{"9872023VH5797S0001", false, mrTXSi, "9872023VH5797S0001WX", 6021},
    CasReferencia{"9872023VH5797S0001", false, mrTXNo, "9872023VH5797S0001", 6021},
    CasReferencia{"9872023VH5797S0001XW", false, mrTXSi, "9872023VH5797S0001WX", 6021},
    CasReferencia{"9872023VH5797S0001WX99", false, mrTXSi, "9872023VH5797S0001WX", 6021},
    CasReferencia{"9872023VH5797S0001WX99", false, mrTXNo, "9872023VH5797S0001WX99", 6021},
    CasReferencia{"9872023VH5797S0001WÉ", false, mrTXNo, "9872023VH5797S0001WÉ", 6021},
    CasReferencia{"", true, mrTXSi, "", 0},
    CasReferencia{"   ", true, mrTXSi, "", 0}));

TEST(ValidaReferenciaCadastralBoxTest, ShowsTheRightLettersInBoldWithoutDefaultButton)
{
    PreguntaGravada pregunta{mrTXNo, {}};
    QString referencia = QStringLiteral("9872023VH5797S0001AA");
    ValidaReferenciaCadastral(QString(), referencia, false, pregunta.callback());
    ASSERT_EQ(pregunta.Missatges.size(), 1);
    const tTXMissatgeValidacio& m = pregunta.Missatges[0];
    EXPECT_EQ(m.Texte, QStringLiteral("La referencia catastral no es correcta. Sus letras de control deben ser "
                                      "{b}WX{n} ¿Desea corregir el dato?"));
    EXPECT_EQ(m.Titol, QStringLiteral("Atención"));
    EXPECT_EQ(m.Tipus, 4);
    EXPECT_EQ(m.Botons, 3);
    EXPECT_EQ(m.BotoDefecte, -1);
}

TEST(ValidaReferenciaCadastralBoxTest, WithoutAWindowTheReferenceKeepsItsLetters)
{
    // With no callback given there is nobody to ask, so wrong letters stay.
    QString referencia = QStringLiteral("9872023VH5797S0001AA");
    EXPECT_TRUE(ValidaReferenciaCadastral(QString(), referencia, true));
    EXPECT_EQ(referencia, QStringLiteral("9872023VH5797S0001AA"));
}

} // namespace
