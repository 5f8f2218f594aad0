#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Missatges.h"

#include "Printers.h"

#include <gtest/gtest.h>

namespace {

// A right account and its IBAN, and the same account with wrong control digits.
const QString cCompte = QStringLiteral("21000418450200051332");
const QString cIBAN = QStringLiteral("ES9121000418450200051332");
const QString cCompteMal = QStringLiteral("21000418990200051332");

// Stands for the main window: records each message as "I<text>/<caption>" (1126) or
// "Q<text>/<caption>" (1127) and answers the questions with a given result.
class MainWindowStub {
public:
    explicit MainWindowStub(int parResposta) : fResposta(parResposta)
    {
        OnTextMissatge = [](int n) { return QStringLiteral("[%1]").arg(n); };
        OnEnviaMissatgePrincipal = [this](int m, qintptr w, qintptr l) -> qintptr {
            if (m == M72MSG_MissatgeNum) {
                Missatges << QStringLiteral("I%1/%2").arg(w).arg(l);
                return 1;
            }
            if (m == M72MSG_PreguntaSiNo) {
                Missatges << QStringLiteral("Q") + *reinterpret_cast<const QString*>(w) + QLatin1Char('/')
                                 + *reinterpret_cast<const QString*>(l);
                return fResposta;
            }
            return 0;
        };
    }
    ~MainWindowStub()
    {
        OnEnviaMissatgePrincipal = nullptr;
        OnTextMissatge = nullptr;
    }
    QStringList Missatges;

private:
    int fResposta;
};

constexpr int Si = 6;
constexpr int No = 7;
constexpr int Ningu = 0;  // no main window answers

struct Cas {
    const char* nom;
    QString valor;
    int resposta;
    bool resultat;
    QString valorFinal;
    QStringList missatges;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class ValidaCompte20DigitsTest : public testing::TestWithParam<Cas> {};

TEST_P(ValidaCompte20DigitsTest, AnswersAndCorrects)
{
    const Cas& c = GetParam();
    MainWindowStub principal(c.resposta);
    QString valor = c.valor;
    EXPECT_EQ(ValidaCompte20Digits(valor, true), c.resultat);
    EXPECT_EQ(valor, c.valorFinal);
    EXPECT_EQ(principal.Missatges, c.missatges);
}

INSTANTIATE_TEST_SUITE_P(
    Bancs, ValidaCompte20DigitsTest,
    testing::Values(
        Cas{"blank", "   ", Si, true, "   ", {}},
        Cas{"right_reported", cCompte, Si, true, cCompte, {"I6013/100"}},
        Cas{"short_yes_refuses", "2100041845020005133", Si, false, "2100041845020005133", {"Q[6018][6016]/[100]"}},
        Cas{"short_no_accepts", "2100041845020005133", No, true, "2100041845020005133", {"Q[6018][6016]/[100]"}},
        Cas{"letters_yes_refuses", "2100041845020005133X", Si, false, "2100041845020005133X", {"Q[6018][6016]/[100]"}},
        Cas{"asterisks_yes_completes", "21000418**0200051332", Si, false, cCompte, {"Q[6014]45[6016]/[100]"}},
        Cas{"asterisks_no_keeps", "21000418**0200051332", No, true, "21000418**0200051332",
            {"Q[6014]45[6016]/[100]"}},
        Cas{"wrong_ccc_yes_corrects", cCompteMal, Si, false, cCompte, {"Q[6014]45[6016]/[100]"}},
        Cas{"wrong_ccc_unanswered_corrects", cCompteMal, Ningu, false, cCompte, {"Q[6014]45[6016]/[100]"}}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasBancari {
    const char* nom;
    QString valor;
    bool missatges;
    bool obligaIBAN;
    int resposta;
    bool resultat;
    QString valorFinal;
    QStringList mostrats;
};

void PrintTo(const CasBancari& c, std::ostream* os) { *os << c.nom; }

class ValidaCompteBancariTest : public testing::TestWithParam<CasBancari> {};

TEST_P(ValidaCompteBancariTest, AnswersAndCorrects)
{
    const CasBancari& c = GetParam();
    MainWindowStub principal(c.resposta);
    QString valor = c.valor;
    EXPECT_EQ(ValidaCompteBancari(valor, c.missatges, true, c.obligaIBAN), c.resultat);
    EXPECT_EQ(valor, c.valorFinal);
    EXPECT_EQ(principal.Missatges, c.mostrats);
}

INSTANTIATE_TEST_SUITE_P(
    Bancs, ValidaCompteBancariTest,
    testing::Values(
        CasBancari{"blank", "", true, true, Si, true, "", {}},
        CasBancari{"right_reported", cIBAN, true, true, Si, true, cIBAN, {"I6029/100"}},
        CasBancari{"lower_case_right_upper_cased", "es9121000418450200051332", true, true, Si, true, cIBAN,
                   {"I6029/100"}},
        CasBancari{"wrong_check_yes_writes_digits", "es9921000418450200051332", true, true, Si, false, cIBAN,
                   {"Q[6030]ES91[6016]/[100]"}},
        CasBancari{"wrong_check_no_keeps", "es9921000418450200051332", true, true, No, true,
                   "ES9921000418450200051332", {"Q[6030]ES91[6016]/[100]"}},
        CasBancari{"wrong_check_silent", "ES9921000418450200051332", false, true, Si, false,
                   "ES9921000418450200051332", {}},
        CasBancari{"wrong_ccc_no_accepts", "ES9121000418990200051332", true, true, No, true,
                   "ES9121000418990200051332", {"Q[6032][6016]/[100]"}},
        CasBancari{"wrong_ccc_yes_refuses", "ES9121000418990200051332", true, true, Si, false,
                   "ES9121000418990200051332", {"Q[6032][6016]/[100]"}},
        CasBancari{"wrong_ccc_silent", "ES9121000418990200051332", false, true, No, false,
                   "ES9121000418990200051332", {}},
        CasBancari{"account_when_iban_required", cCompte, true, true, Si, false, cCompte, {"I6031/100"}},
        CasBancari{"account_when_iban_optional", cCompte, true, false, Si, true, cCompte, {}},
        CasBancari{"foreign_unchecked", "DE00370400440532013000", true, true, Si, true, "DE00370400440532013000", {}},
        CasBancari{"short_spanish_required", "ES912100041845", true, true, Si, false, "ES912100041845",
                   {"I6031/100"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ValidaCompteOIBANTest, AccountBecomesItsIbanAndForeignIsUnchecked)
{
    MainWindowStub principal(Si);
    bool espanyol = false;

    QString valor = QStringLiteral("  ") + cCompte + QStringLiteral(" ");
    EXPECT_TRUE(ValidaCompteOIBAN(valor, espanyol, true));
    EXPECT_EQ(valor, cIBAN);
    EXPECT_TRUE(espanyol);
    EXPECT_TRUE(principal.Missatges.isEmpty());

    // Lower-case "es" is not taken as Spanish here, unlike in ValidaCompteBancari.
    valor = QStringLiteral("es9921000418450200051332");
    EXPECT_TRUE(ValidaCompteOIBAN(valor, espanyol, true));
    EXPECT_FALSE(espanyol);
    EXPECT_EQ(valor, "es9921000418450200051332");

    valor = QStringLiteral("FR7630006000011234567890189");
    EXPECT_TRUE(ValidaCompteOIBAN(valor, espanyol, true));
    EXPECT_FALSE(espanyol);
    EXPECT_TRUE(principal.Missatges.isEmpty());
}

TEST(ValidaCompteOIBANTest, WrongAccountIsCorrectedButNotTurnedIntoIban)
{
    MainWindowStub principal(Si);
    bool espanyol = false;
    QString valor = cCompteMal;
    EXPECT_FALSE(ValidaCompteOIBAN(valor, espanyol, true));
    EXPECT_EQ(valor, cCompte);
    EXPECT_TRUE(espanyol);
    // The correct report is never given here.
    EXPECT_EQ(principal.Missatges, QStringList({"Q[6014]45[6016]/[100]"}));
}

TEST(ValidaCompteOIBANTest, SpanishIbanIsCheckedWithMessages)
{
    MainWindowStub principal(Si);
    bool espanyol = false;
    QString valor = QStringLiteral("ES9921000418450200051332");
    EXPECT_FALSE(ValidaCompteOIBAN(valor, espanyol, true));
    EXPECT_EQ(valor, cIBAN);
    EXPECT_TRUE(espanyol);
    EXPECT_EQ(principal.Missatges, QStringList({"Q[6030]ES91[6016]/[100]"}));

    principal.Missatges.clear();
    valor = cIBAN;
    EXPECT_TRUE(ValidaCompteOIBAN(valor, espanyol, true));
    EXPECT_TRUE(principal.Missatges.isEmpty());
}

TEST(ValidaCompteOIBANTest, WithoutAMainWindowNothingIsShown)
{
    // No window answers: the proposed correction goes in.
    QString valor = cCompteMal;
    EXPECT_FALSE(ValidaCompte20Digits(valor, true));
    EXPECT_EQ(valor, cCompte);
}

}  // namespace
