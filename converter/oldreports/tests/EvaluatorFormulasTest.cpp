// The old evaluator's language: literals, operators, keywords, calls, IIF, variables, names
// and errors, as tables of formulas and the values or error numbers they give.

#include "support/EvaluatorRendering.h"

#include "ResourceLibrary.h"

#include <gtest/gtest.h>

namespace {

// Runs formulas through the old evaluator and compares the result as text: strings come in quotes,
// numbers with the name of their kind, and failures as "error" with their number. Single formulas
// are rows of a table, each run on a new evaluator. What lasts between formulas, such as
// variables, the last result and the error position, is tested on a fixture whose evaluator is
// kept for the whole test. The message tests replace a global text hook and put it back
// afterwards.
struct tCasFormula {
    const char* Formula;
    const char* Esperat;
};

// GoogleTest finds this overload by the argument's type and prints the formula for a failed row,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const tCasFormula& c, std::ostream* parOut) { *parOut << c.Formula; }

class EvaluatorFormulas : public ::testing::TestWithParam<tCasFormula> {};

TEST_P(EvaluatorFormulas, GiveTheirValueOrError)
{
    TAvaluadorBasic avaluador;
    EXPECT_EQ(AvaluaAntic(avaluador, QString::fromUtf8(GetParam().Formula)), QString::fromUtf8(GetParam().Esperat));
}

// The rows pin down rules that are easy to break. "=" compares only as far as the right-hand text
// reaches, except that an empty right side matches only an empty left one; "==" compares whole
// texts. A character code wraps at 256, so #321 is 321 - 256 = 65, 'A', and #0 ends the text.
// Between numbers "I" works on bits: 6 is 110 and 3 is 011, which gives 010, 2. A minus sign
// directly before a call fails, but before a bracket it works. Halves round away from zero.
INSTANTIATE_TEST_SUITE_P(
    Language, EvaluatorFormulas,
    ::testing::Values(
        tCasFormula{"", "true"}, tCasFormula{"   \r\n ", "true"}, tCasFormula{"''", "''"},
        tCasFormula{"'ABCDEF' = 'ABC'", "true"}, tCasFormula{"'ABC' = 'ABCDEF'", "false"},
        tCasFormula{"'' = ''", "true"}, tCasFormula{"'ABC' = ''", "false"}, tCasFormula{"'ABC' == 'ABC'", "true"},
        tCasFormula{"'ABCD' == 'ABC'", "false"}, tCasFormula{"'ABC' >< 'ABD'", "true"},
        tCasFormula{"'It''s'", "'It's'"}, tCasFormula{"'ab'#13#10'cd'", "'ab\r\ncd'"}, tCasFormula{"#65", "'A'"},
        tCasFormula{"'a'#0'b'", "'a'"}, tCasFormula{"#321", "'A'"},
        tCasFormula{"$1F + 1", "32 Integer"}, tCasFormula{"1.5 * 2", "3 Double"}, tCasFormula{"2 + 3 * 4", "14 Integer"},
        tCasFormula{"-2 * 3", "-6 Integer"}, tCasFormula{"7 / 2", "3.5 Double"}, tCasFormula{"1 / 0", "error 41006"},
        tCasFormula{"1 = 1 Y 2 = 2", "true"}, tCasFormula{"1 = 1 and 1 = 2", "false"}, tCasFormula{"1 = 2 O 2 = 2", "true"},
        tCasFormula{"1 + 1; 2 + 2", "4 Integer"}, tCasFormula{"6 I 3", "2 Integer"},
        tCasFormula{"IIF(1 = 1, 'a', 'b')", "'a'"}, tCasFormula{"IIF(1 = 2, 'a', 'b')", "'b'"},
        tCasFormula{"IIF(1, 'a', 'b')", "error 41007"}, tCasFormula{"IIF 1", "error 41012"},
        tCasFormula{"IIF(1 = 1, 'a' 'b')", "error 41005"}, tCasFormula{"IIF(1 = 1, IIF(1 = 2, 1, 2), 3)", "2 Integer"},
        tCasFormula{"Left('ABCDEF', 3)", "'ABC'"}, tCasFormula{"LEFT('ABCDEF', 3)", "'ABC'"},
        tCasFormula{"CHR()", "error 41005"}, tCasFormula{"Left 'A'", "error 41012"}, tCasFormula{"Left('A', 1", "error 41012"},
        tCasFormula{"RECNO", "0 Byte"}, tCasFormula{"RECNO()", "error 41005"},
        tCasFormula{"-ABS(2)", "error 41007"}, tCasFormula{"-(ABS(2))", "-2 Double"},
        tCasFormula{"NOT NOT Cierto", "error 41005"}, tCasFormula{"NOT (NOT Cierto)", "true"}, tCasFormula{"no Falso", "true"},
        tCasFormula{"1 2", "error 41005"}, tCasFormula{"1 Y", "error 41005"}, tCasFormula{"(1 + 2", "error 41012"},
        tCasFormula{"NADA + 1", "error 41010"}, tCasFormula{"!", "error 41010"}, tCasFormula{"'abc", "error 41005"},
        tCasFormula{"Round(-2.6)", "-3 Double"}, tCasFormula{"Round(2.5)", "3 Double"}, tCasFormula{"Round(1.25, 1)", "1.3 Double"},
        tCasFormula{"Round(1, 1.5)", "error 41007"}, tCasFormula{"Cierto := 1", "error 41005"}));

class EvaluatorState : public ::testing::Test {
protected:
    TAvaluadorBasic fAval;
    QString Avalua(const char* parFormula) { return AvaluaAntic(fAval, QString::fromUtf8(parFormula)); }
};

TEST_F(EvaluatorState, AnUnreadArgumentSlotNeverKeepsAnEarlierCallsValue)
{
    EXPECT_EQ(Avalua("Substr('ABCDEF', 2, 3)"), "'BCD'");
    // This follows a call with three arguments on the same evaluator. Had the third slot kept its
    // 3, the answer would be 'BCD' again and not an error.
    EXPECT_EQ(Avalua("Substr('ABCDEF', 2)"), "error 41007");
    // The inner call uses the same function while the outer one is still collecting its arguments,
    // and neither disturbs the other: 'ABCD' first, then 'AB'.
    EXPECT_EQ(Avalua("Left(Left('ABCDEF', 4), 2)"), "'AB'");
}

TEST_F(EvaluatorState, VariablesAreAssignedFromRightToLeftAndOnlyInTheBranchTaken)
{
    fAval.DefineixVariable(QStringLiteral("X"), TValorAval::Enter(0));
    fAval.DefineixVariable(QStringLiteral("Y"), TValorAval::Enter(0));
    EXPECT_EQ(Avalua("M.X := 5"), "5 Integer");
    // An assignment gives back the value assigned, so M.Y takes 2 first and M.X takes it from
    // there.
    EXPECT_EQ(Avalua("M.X := M.Y := 2"), "2 Integer");
    // A variable answers with or without the "M." prefix: 2 + 2 + 2.
    EXPECT_EQ(Avalua("M.X + M.Y + X"), "6 Integer");
    // The condition is false, so M.X := 9 is parsed but not carried out; M.X still holds 2 below.
    EXPECT_EQ(Avalua("IIF(1 = 2, M.X := 9, M.Y := 7)"), "7 Integer");
    EXPECT_EQ(Avalua("M.X; M.Y"), "7 Integer");
    EXPECT_EQ(Avalua("M.X"), "2 Integer");
    // Assigning to an unknown name is an error and does not create the variable.
    EXPECT_EQ(Avalua("M.Z := 5"), "error 41010");
    try {
        // Differs from X only in case, which is enough to count as already defined.
        fAval.DefineixVariable(QStringLiteral("x"), TValorAval::Enter(1));
        FAIL();
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), "Variable ya definidax");
    }
}

TEST_F(EvaluatorState, ANameAskedBeforeItIsDefinedOrAfterItIsRemovedIsLookedUpInTheTableAsItIsNow)
{
    // Asked before the definition on purpose: if the evaluator remembered this miss, the same
    // formula text would go on failing after Z exists.
    EXPECT_EQ(Avalua("M.Z"), "error 41010");
    EXPECT_EQ(fAval.BuscaIdentificador(QStringLiteral("z")), nullptr);
    fAval.DefineixVariable(QStringLiteral("Z"), TValorAval::Enter(3));
    EXPECT_EQ(Avalua("M.Z + 1"), "4 Integer");
    TIdentificador* iden = fAval.BuscaIdentificador(QStringLiteral("z"));
    ASSERT_NE(iden, nullptr);
    EXPECT_EQ(fAval.BuscaIdentificador(QStringLiteral("M.Z")), iden);
    // Removal ignores both the case and the prefix, so "m.z" takes away the variable defined as Z.
    // The pointer in iden must not be used from here on.
    fAval.Identificadors().Esborra(QStringLiteral("m.z"));
    EXPECT_EQ(Avalua("M.Z"), "error 41010");
    EXPECT_EQ(fAval.BuscaIdentificador(QStringLiteral("Z")), nullptr);
}

TEST_F(EvaluatorState, NamesWithAFullStopAreAliasFieldsUnlessTheyStartWithCapitalM)
{
    fAval.DefineixVariable(QStringLiteral("X"), TValorAval::Text(QStringLiteral("var")));
    EXPECT_EQ(Avalua("M.x"), "'var'");
    // In a formula the prefix must be a capital M; "m" is taken for an alias, and there is none of
    // that name.
    EXPECT_EQ(Avalua("m.x"), "error 41010");
    EXPECT_EQ(Avalua("[M.X] + '!'"), "'var!'");
    fAval.RefusaNomsAmbPunt = true;
    // Run directly and not through Avalua(), which turns evaluation errors into text, so that the
    // type of the exception can be checked.
    fAval.SetFormula(QStringLiteral("A.B"));
    try {
        fAval.Avalua();
        FAIL();
    } catch (const TAvalException&) {
        FAIL() << "a plain error, not an evaluation error";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), "En esta expresión no se acepta el caracter \".\"");
    }
}

TEST_F(EvaluatorState, AnErrorRecordsItsNumberOffsetAndLineAndKeepsTheLastResult)
{
    EXPECT_EQ(Avalua("40 + 2"), "42 Integer");
    EXPECT_EQ(Avalua("1 +\n  2 3"), "error 41005");
    EXPECT_EQ(fAval.CodiError, 41005);
    // The offset counts from 0 over the whole formula, line break included, and points at the 3;
    // the line number counts from 1.
    EXPECT_EQ(fAval.PosicioError, 8);
    EXPECT_EQ(fAval.LiniaError, 2);
    // The failed formula did not overwrite the 42 of the one before it.
    EXPECT_EQ(RenderValorAntic(fAval.Resultat()), "42 Integer");
    fAval.SetFormula(QStringLiteral("[A"));
    EXPECT_THROW(fAval.Avalua(), EM72Error);
}

TEST_F(EvaluatorState, ATokenIsCutTo255CharactersButAFormulaIsNot)
{
    // The limit applies to the text between the quotes: 255 of the 300 characters remain.
    const QString largo(300, u'x');
    EXPECT_EQ(AvaluaAntic(fAval, u'\'' + largo + u'\''), u'\'' + largo.left(255) + u'\'');
    // One character plus 100 times four makes 401, well over 255, yet no term is lost.
    QString suma = QStringLiteral("0");
    for (int i = 0; i < 100; ++i)
        suma += QStringLiteral(" + 1");
    EXPECT_EQ(AvaluaAntic(fAval, suma), "100 Integer");
}

// A caller's function that asks the evaluator for another formula while it runs.
class tFuncioNiuada : public TIdenFuncio {
public:
    tFuncioNiuada() { Nom = QStringLiteral("NIUADA"); MaxArguments = 1; }
    void DonaValor(TValorAval& parValor) override
    {
        // Changing the formula from inside a running one ends the outer evaluation with error
        // 41005.
        if (Arguments[0].Texte() == QLatin1String("canvia"))
            Avaluador->SetFormula(QStringLiteral("1"));
        parValor = Avaluador->AvaluaFormula(Arguments[0].Texte());
    }
};

TEST_F(EvaluatorState, AFormulaAskedForDuringAnEvaluationRunsOnATemporaryEvaluator)
{
    // The evaluator receives the address of this local object, and the fixture outlives the test
    // body, so the name must be removed before the test returns.
    tFuncioNiuada niuada;
    fAval.Identificadors().Afegeix(niuada.Nom, &niuada);
    fAval.DefineixVariable(QStringLiteral("BASE"), TValorAval::Enter(40));
    // The inner formula sees the outer evaluator's variables: 40 + 2 = 42, then the outer + 1. The
    // outer formula text is unchanged afterwards.
    EXPECT_EQ(Avalua("NIUADA('M.BASE + 2') + 1"), "43 Integer");
    EXPECT_EQ(fAval.Formula(), "NIUADA('M.BASE + 2') + 1");
    EXPECT_EQ(Avalua("NIUADA('canvia')"), "error 41005");
    fAval.Identificadors().Esborra(niuada.Nom);
    EXPECT_EQ(Avalua("NIUADA('1')"), "error 41010");
}

}  // namespace

namespace {

// The program's own string table stands in for the language file: each text shows its number.
class EvaluatorMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook is global, so the previous one is kept for TearDown, which runs even when an
        // assertion ends the test early.
        fAnterior = OnTextRecursPropi;
        OnTextRecursPropi = [](int n) { return n == 41004 ? QStringLiteral("T41004:%1") : QStringLiteral("T%1:").arg(n); };
    }
    void TearDown() override { OnTextRecursPropi = fAnterior; }

    // Returns a copy of the error raised. If nothing is raised, the failure is recorded and an
    // empty error returned, so the caller's other checks still run.
    TAvalException Error(const char* parFormula)
    {
        try {
            fAval.SetFormula(QString::fromUtf8(parFormula));
            fAval.Avalua();
        } catch (const TAvalException& e) {
            return e;
        }
        ADD_FAILURE() << parFormula;
        return TAvalException(QString(), QString(), 0, 0, 0);
    }

    std::function<QString(int)> fAnterior;
    TAvaluadorBasic fAval;
};

TEST_F(EvaluatorMessages, EachErrorJoinsItsNumberedTextWithTheTokenOrName)
{
    TAvalException e = Error("1 + NADA");
    EXPECT_EQ(e.Missatge(), "T41010:NADA");
    EXPECT_EQ(e.Token, "NADA");
    EXPECT_EQ(e.Posicio, 4);
    // The evaluator keeps the bare text; the name is joined on only in the exception's message.
    EXPECT_EQ(fAval.MissatgeError, "T41010:");
    EXPECT_EQ(Error("Substr(1, 1, 1)").Missatge(), "T41007: 'Substr'");
    e = Error("Left 'A'");
    EXPECT_EQ(e.Missatge(), "T41012: (A");
    // For a missing bracket the token holds the sign expected and then the one found, here "(" and
    // A; the message joins them without the inner blank.
    EXPECT_EQ(e.Token, " ( A");
    e = Error("Left('A', 1 2");
    EXPECT_EQ(e.Missatge(), "T41012: )2");
    EXPECT_EQ(Error("IIF(1, 2, 3)").Token, "IIF");
    EXPECT_EQ(Error("1 / 0").Codi, 41006);
    fAval.SetFormula(QStringLiteral("[A"));
    try {
        fAval.Avalua();
        FAIL();
    } catch (const TAvalException&) {
        FAIL() << "a plain error";
    } catch (const EM72Error& plain) {
        // Only text 41004 has a %1, and it is filled with the bracket that was not found.
        EXPECT_EQ(plain.Missatge(), "T41004:]");
    }
}

}  // namespace
