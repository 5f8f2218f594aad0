#include "TX.Valida.NIF.h"
#include "TX.Valida.NIFIVA.h"

#include "PreguntaGravada.h"
#include "ProgramaTXDeProva.h"

#include <gtest/gtest.h>

namespace {

// One global object for every test of this binary.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

struct CasNIF {
    const char* entrada;
    bool completar;
    bool valid;
    const char* sortida;
    const char* control;
};

void PrintTo(const CasNIF& cas, std::ostream* os) { *os << '"' << cas.entrada << '"'; }

class ValidaNIFTest : public ::testing::TestWithParam<CasNIF> {};

TEST_P(ValidaNIFTest, VerdictNormalisedFormAndRightControl)
{
    const CasNIF& cas = GetParam();
    QString nif = QString::fromUtf8(cas.entrada);
    QString control = QStringLiteral("?");
    EXPECT_EQ(ValidaNIF(nif, cas.completar, control), cas.valid);
    EXPECT_EQ(nif, QString::fromUtf8(cas.sortida));
    EXPECT_EQ(control, QString::fromUtf8(cas.control));
}

// The quick check says yes only where ValidaNIF takes the number as it stands.
TEST(EsDNIAmbLletraCorrectaTest, AYesOnlyWhereValidaNIFAgrees)
{
    const QString lletres = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKEa0 ");
    int sis = 0;
    for (const int numero : {0, 1, 2, 23, 12345678, 87654321, 99999998, 99999999}) {
        const QString digits = QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
        for (const QChar lletra : lletres) {
            const QString nif = digits + lletra;
            QString validat = nif;
            QString control;
            const bool valid = ValidaNIF(validat, false, control);
            const bool rapid = EsDNIAmbLletraCorrecta(nif);
            if (rapid) {
                ++sis;
                EXPECT_TRUE(valid && validat == nif) << nif.toStdString();
            } else if (numero > 1 && numero < 99999999 && lletra.isUpper()) {
                EXPECT_FALSE(valid && validat == nif) << nif.toStdString();
            }
        }
    }
    EXPECT_EQ(sis, 5);  // one letter for each number that is neither zero nor refused
    for (const char* forma : {"1234567Z", "12345678ZZ", "X1234567L", "B12345674", "1234 678Z"})
        EXPECT_FALSE(EsDNIAmbLletraCorrecta(QString::fromLatin1(forma))) << forma;
}

INSTANTIATE_TEST_SUITE_P(Valids, ValidaNIFTest, ::testing::Values(
    CasNIF{"12345678Z", false, true, "12345678Z", ""},
    CasNIF{"12345678z", false, true, "12345678Z", ""},
    CasNIF{"X1234567L", false, true, "X1234567L", ""},
    CasNIF{"Y1234567X", false, true, "Y1234567X", ""},
    CasNIF{"Z1234567R", false, true, "Z1234567R", ""},
    CasNIF{"K1234567L", false, true, "K1234567L", ""},
    CasNIF{"M5634567G", false, true, "M5634567G", ""},
    CasNIF{"B12345674", false, true, "B12345674", ""},
    CasNIF{"a58818501", false, true, "A58818501", ""},
    CasNIF{"Q1234567D", false, true, "Q1234567D", ""},
    CasNIF{"P0800000B", false, true, "P0800000B", ""},
    CasNIF{"12345678Z9", false, true, "12345678Z", ""},
    CasNIF{"12345678Z123456789012", false, true, "12345678Z", ""},
    // Zeros stand for an unknown number and are taken as typed.
    CasNIF{"00000000A", false, true, "00000000A", ""},
    CasNIF{"-foreign 1", false, true, "-FOREIGN 1", ""},
    CasNIF{"12345678", true, true, "12345678Z", ""},
    CasNIF{"b1234567", true, true, "B12345674", ""}));

INSTANTIATE_TEST_SUITE_P(WrongControl, ValidaNIFTest, ::testing::Values(
    CasNIF{"12345678A", false, false, "12345678", "Z"},
    CasNIF{"12345678", false, false, "12345678", "Z"},
    CasNIF{"x1234567a", false, false, "X1234567", "L"},
    CasNIF{"B1234567C", false, false, "B1234567", "4"},
    CasNIF{"Q12345674", false, false, "Q1234567", "D"},
    CasNIF{"L1234567A", false, false, "L1234567", "L"}));

INSTANTIATE_TEST_SUITE_P(WrongShapes, ValidaNIFTest, ::testing::Values(
    CasNIF{"", false, false, "", ""},
    CasNIF{"   ", true, false, "   ", ""},
    CasNIF{"12345678 ", true, false, "12345678 ", ""},
    CasNIF{"00000001R", false, false, "00000001R", ""},
    CasNIF{"00000000T", false, false, "00000000T", ""},
    CasNIF{"99999999R", false, false, "99999999R", ""},
    CasNIF{"X0000000T", false, false, "X0000000T", ""},
    // The refused values stay refused once normalised or completed, and none is offered.
    CasNIF{"x0000000t", false, false, "X0000000T", ""},
    CasNIF{"99999999R9", false, false, "99999999R9", ""},
    CasNIF{"00000000T9", false, false, "00000000T9", ""},
    CasNIF{"99999999", true, false, "99999999", ""},
    CasNIF{"00000001", true, false, "00000001", ""},
    CasNIF{"99999999", false, false, "99999999", ""},
    CasNIF{"99999999A", false, false, "99999999A", ""},
    CasNIF{"00000001T", false, false, "00000001T", ""},
    CasNIF{"I1234567", false, false, "I1234567", ""},
    CasNIF{"K0034567A", false, false, "K0034567A", ""},
    CasNIF{"K5734567A", false, false, "K5734567A", ""},
    // A stub must not be "completed" into a number of another shape.
    CasNIF{"K12", true, false, "K12", ""},
    CasNIF{"1234567", true, false, "1234567", ""},
    CasNIF{"B123456", true, false, "B123456", ""},
    CasNIF{"1234A678Z", false, false, "1234A678Z", ""},
    CasNIF{"AB1234567", false, false, "AB1234567", ""},
    CasNIF{"A1B2C3456", false, false, "A1B2C3456", ""},
    CasNIF{"12345678ZZ", false, false, "12345678ZZ", ""},
    CasNIF{" 12345678Z", false, false, " 12345678Z", ""},
    CasNIF{"1234 5678Z", false, false, "1234 5678Z", ""},
    CasNIF{"12.345.678-Z", false, false, "12.345.678-Z", ""},
    CasNIF{"12345678ñ", false, false, "12345678Ñ", ""},
    CasNIF{"ñ1234567A", false, false, "Ñ1234567A", ""},
    CasNIF{"12345678é", false, false, "12345678É", ""}));

struct CasConfirmacio {
    const char* entrada;
    bool notificar;
    int resposta;
    bool resultat;
    const char* sortida;
    int numTexte; // the single box shown, 0 none
};

void PrintTo(const CasConfirmacio& cas, std::ostream* os) { *os << '"' << cas.entrada << "\" answer " << cas.resposta; }

class ValidaNIFAmbConfirmacioTest : public ::testing::TestWithParam<CasConfirmacio> {};

// The previous text of the field is "anterior" in every case.
TEST_P(ValidaNIFAmbConfirmacioTest, AsksAndAppliesTheAnswer)
{
    const CasConfirmacio& cas = GetParam();
    PreguntaGravada pregunta{cas.resposta, {}};
    QString nif = QString::fromUtf8(cas.entrada);
    EXPECT_EQ(ValidaNIFAmbConfirmacio(QStringLiteral("anterior"), nif, cas.notificar, pregunta.callback()),
              cas.resultat);
    EXPECT_EQ(nif, QString::fromUtf8(cas.sortida));
    EXPECT_EQ(pregunta.numTexte(), cas.numTexte);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidaNIFAmbConfirmacioTest, ::testing::Values(
    CasConfirmacio{"", true, mrTXSi, true, "", 0},
    CasConfirmacio{"12345678z", false, mrTXSi, true, "12345678Z", 0},
    CasConfirmacio{"12345678z", true, mrTXSi, true, "12345678Z", 6015},
    CasConfirmacio{"12345678a", false, mrTXSi, true, "12345678Z", 6000},
    CasConfirmacio{"12345678a", false, mrTXNo, true, "anterior", 6000},
    CasConfirmacio{"12345678", false, mrTXSi, true, "12345678Z", 6000},
    CasConfirmacio{"12345678Z000000000000", false, mrTXSi, true, "12345678Z", 0},
    CasConfirmacio{"i1234567", false, mrTXSi, false, "I1234567", 6017},
    CasConfirmacio{"99999999a", false, mrTXSi, false, "99999999A", 6017},
    CasConfirmacio{"i1234567", false, mrTXNo, true, "anterior", 6017},
    CasConfirmacio{"   ", false, mrTXSi, false, "   ", 6017},
    CasConfirmacio{"ÑÇ€", false, mrTXSi, false, "ÑÇ€", 6017}));

TEST(ValidaNIFAmbConfirmacioBoxTest, QuestionOfACorrectionIsAWarningWithNoDefault)
{
    PreguntaGravada pregunta{mrTXSi, {}};
    QString nif = QStringLiteral("B1234567C");
    ValidaNIFAmbConfirmacio(QString(), nif, false, pregunta.callback());
    ASSERT_EQ(pregunta.Missatges.size(), 1);
    const tTXMissatgeValidacio& m = pregunta.Missatges[0];
    EXPECT_EQ(m.Texte, QStringLiteral("El carácter de control correcto es 4.\r\n ¿Desea corregir el dato?"));
    EXPECT_EQ(m.Titol, QStringLiteral("Verificación de datos - TAXORA7"));
    EXPECT_EQ(m.Tipus, 0);
    EXPECT_EQ(m.Botons, 3);
    EXPECT_EQ(m.BotoDefecte, -1);
}

TEST(ValidaNIFAmbConfirmacioBoxTest, MessagesComeInTheProgramsLanguage)
{
    ProgramaTXDeProva::CarregaIdioma(2);
    PreguntaGravada pregunta{mrTXSi, {}};
    QString nif = QStringLiteral("B1234567C");
    ValidaNIFAmbConfirmacio(QString(), nif, false, pregunta.callback());
    ProgramaTXDeProva::CarregaIdioma(1);
    ASSERT_EQ(pregunta.Missatges.size(), 1);
    EXPECT_EQ(pregunta.Missatges[0].Texte, QStringLiteral("El caràcter de control correcte és 4.\r\n Vol corregir la dada?"));
    EXPECT_EQ(pregunta.Missatges[0].Titol, QStringLiteral("Verificació de dades - TAXORA7"));
}

TEST(ValidaNIFAmbConfirmacioBoxTest, WithoutAWindowNothingIsCorrected)
{
    QString nif = QStringLiteral("12345678A");
    EXPECT_TRUE(ValidaNIFAmbConfirmacio(QStringLiteral("12345678A"), nif, true));
    EXPECT_EQ(nif, QStringLiteral("12345678A"));
}

// A field that names no box of its own asks through the program's: the user sees the
// question, and his Yes corrects the number.
TEST(ValidaNIFAmbConfirmacioBoxTest, AFieldWithNoBoxOfItsOwnAsksThroughTheProgramsBox)
{
    PreguntaGravada pregunta{mrTXSi, {}};
    OnPreguntaValidacio = pregunta.callback();
    QString nif = QStringLiteral("12345678A");
    const bool valid = ValidaNIFAmbConfirmacio(QStringLiteral("12345678A"), nif, false);
    QString numero = QStringLiteral("B12345675");
    const bool validIVA = ValidaNIFIVAAmbAvis(QString(), numero, QString(), 1);
    OnPreguntaValidacio = nullptr;
    EXPECT_TRUE(valid);
    EXPECT_EQ(nif, QStringLiteral("12345678Z"));
    EXPECT_TRUE(validIVA);
    EXPECT_EQ(numero, QStringLiteral("B12345674"));
    ASSERT_EQ(pregunta.Missatges.size(), 2);
    EXPECT_EQ(pregunta.Missatges[0].NumTexte, 6000);
}

} // namespace
