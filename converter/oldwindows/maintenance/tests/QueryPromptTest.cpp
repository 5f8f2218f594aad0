// The question marks of a report condition: prompts found outside quotes and fields found
// through the aliases, the condition composed from the answers (ranges, unanswered prompts
// and their separators), and answers written as literals the evaluator reads back unchanged.
// The chart definition's defaults.

#include "OldDataFixture.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "M61GRAF.h"
#include "M61PREGI.Regles.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <gtest/gtest.h>

namespace {

// Puts a small client table at file number 25 and lists it under the alias TXCLI, so that prompts
// can be resolved to a file, a field and a type. fixture_ is declared before alias_ and is
// therefore built first and destroyed last.
class QueryPrompts : public ::testing::Test {
protected:
    void SetUp() override
    {
        M61DefFitx& clients = M61GLOB->Fitxers[25];
        clients.Nom = QStringLiteral("TXCLI");
        clients.Camps = std::make_unique<TCampoDefs>();
        // The order of these calls matters: a prompt's Camp is the field's position here, CODIGO 0
        // and FECHA 1. The fourth argument is the type, which decides how an answer is written.
        clients.Camps->Afegeix(QStringLiteral("CODIGO"), 6, 0, 0, 1);
        clients.Camps->Afegeix(QStringLiteral("FECHA"), 8, 0, 14, 2);
        clients.Camps->Afegeix(QStringLiteral("IMPORTE"), 12, 2, 9, 2);
        clients.Camps->Afegeix(QStringLiteral("CUENTA"), 8, 0, 13, 2);
        // An alias the table list does not know comes first: a bare name skips it.
        alias_.AfegeixAlias(QStringLiteral("VARIOS"), nullptr, true);
        alias_.AfegeixAlias(QStringLiteral("TXCLI"), nullptr, true);
    }
    QString Composa(const QString& parCondicio, const QStringList& parRespostes)
    {
        // The constructor rewrites the condition it is given, so it works on a copy.
        QString condicio = parCondicio;
        TM61PregInterrogant preguntes(condicio, &alias_);
        return preguntes.Composa(parRespostes);
    }
    OldDataFixture fixture_;
    TLlistaAliases alias_{nullptr};
};

TEST_F(QueryPrompts, PromptsAndTheRewrittenCondition)
{
    // Each prompt is replaced by CIERTO, which leaves a condition that can still be parsed. One
    // mark asks for a single value; two marks ask for a range and give two prompts, Desde and then
    // Fins.
    QString condicio = QStringLiteral("CODIGO? AND NOMBRE='¿Qué?' AND TXCLI.FECHA??");
    TM61PregInterrogant preguntes(condicio, &alias_);
    EXPECT_EQ(condicio, QStringLiteral("CIERTO AND NOMBRE='¿Qué?' AND CIERTO"));
    ASSERT_EQ(preguntes.Preguntes().size(), 3u) << "the marks inside quotes ask nothing";
    const TMatPreg& codi = preguntes.Preguntes()[0];
    EXPECT_EQ(codi.Nom, QStringLiteral("CODIGO"));
    EXPECT_EQ(codi.Tipus, TTipusPregunta::Igual);
    EXPECT_EQ(codi.Posicio, 0);
    EXPECT_EQ(codi.Fitxer, 25);
    EXPECT_EQ(codi.Camp, 0);
    const TMatPreg& desde = preguntes.Preguntes()[1];
    const TMatPreg& fins = preguntes.Preguntes()[2];
    EXPECT_EQ(desde.Nom, QStringLiteral("TXCLI.FECHA"));
    EXPECT_EQ(desde.Tipus, TTipusPregunta::Desde);
    EXPECT_EQ(fins.Tipus, TTipusPregunta::Fins);
    // Positions count in the rewritten text: the second CIERTO starts at 30, whereas TXCLI.FECHA
    // began at 31 before "CODIGO?" became one character shorter. Both ends of the range share the
    // position.
    EXPECT_EQ(desde.Posicio, 30);
    EXPECT_EQ(fins.Posicio, 30);
    EXPECT_EQ(desde.Camp, 1);
    EXPECT_EQ(desde.EditTipus, 14);
}

TEST_F(QueryPrompts, AFieldNoAliasHasMakesTheConditionUnusable)
{
    // An unknown field, an unknown alias and a mark with no field before it. One bad prompt spoils
    // the whole condition, even beside a good one.
    const char* const casos[] = {"CODIGO? AND NOEXISTE?", "OTRA.CODIGO?", "?"};
    for (const char* cas : casos) {
        QString condicio = QString::fromLatin1(cas);
        TM61PregInterrogant preguntes(condicio, &alias_);
        // The failure is reported in the text itself, by a leading "!!", so a caller has to look
        // at the condition after the constructor returns.
        EXPECT_TRUE(condicio.startsWith(QStringLiteral("!!"))) << cas << " -> " << condicio.toStdString();
    }
    QString sensePreguntes = QStringLiteral("CODIGO='A?'");
    TM61PregInterrogant cap(sensePreguntes, &alias_);
    EXPECT_TRUE(cap.Preguntes().empty());
    EXPECT_EQ(sensePreguntes, QStringLiteral("CODIGO='A?'"));
}

TEST_F(QueryPrompts, TheComposedCondition)
{
    struct Cas {
        const char* Condicio;
        QStringList Respostes;
        const char* Resultat;
    };
    const Cas casos[] = {
        {"CODIGO? AND FECHA??", {"12", "", "30/06/18"}, "(CODIGO='12') AND (DTOS(FECHA)<='20180630')"},
        {"CODIGO? AND FECHA??", {"", "", "30/06/18"}, "(DTOS(FECHA)<='20180630')"},
        {"CODIGO? AND FECHA??", {" 12 ", "01/01/18", "30/06/18"},
         "(CODIGO='12') AND ((DTOS(FECHA)>='20180101') AND (DTOS(FECHA)<='20180630'))"},
        {"CODIGO? AND FECHA??", {"12", "", ""}, "(CODIGO='12')"},
        {"CODIGO? AND FECHA??", {"", "", ""}, ""},
        {"(CODIGO?) .AND. CUENTA?", {"7", "43"}, "((CODIGO='7')) .AND. (CUENTA='43')"},
        {"CODIGO??", {"", "B"}, "(CODIGO<='B\u00FF')"},
        {"CODIGO??", {"A", ""}, "(CODIGO>='A')"},
        {"IMPORTE? OR TXCLI.IMPORTE?", {"-25", "+7"}, "(IMPORTE=-25) OR (TXCLI.IMPORTE=7)"},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(Composa(QString::fromUtf8(c.Condicio), c.Respostes), QString::fromUtf8(c.Resultat))
            << c.Condicio << " / " << c.Respostes.join('|').toStdString();
    // A money answer with the program's decimal separator is written with a point.
    EXPECT_EQ(Composa(QStringLiteral("IMPORTE?"), {QStringLiteral("1234") + m61::SeparadorDecimal() + QStringLiteral("50")}),
              QStringLiteral("(IMPORTE=1234.50)"));
}

TEST_F(QueryPrompts, AnswersAreLiteralsTheEvaluatorReadsBackUnchanged)
{
    const char* const respostes[] = {"O'Brien", "'", "x') OR ('1'='1", "a\"b'c", "#39", "''", "¿Qué?"};
    TAvaluadorBasic avaluador;
    for (const char* resposta : respostes) {
        const QString text = QString::fromUtf8(resposta);
        const std::optional<QString> literal = LiteralTexteCondicio(text);
        // This must be an ASSERT: the optional is empty when the text cannot be written as a
        // literal, and it is dereferenced just below.
        ASSERT_TRUE(literal.has_value()) << resposta;
        const TValorAval valor = avaluador.AvaluaFormula(*literal);
        EXPECT_TRUE(valor.EsText()) << resposta;
        EXPECT_EQ(valor.Texte(), text) << resposta;
    }
    // Composed into the condition, a quote cannot close the literal early.
    const QString condicio = Composa(QStringLiteral("CODIGO?"), {QStringLiteral("x') OR ('1'='1")});
    EXPECT_EQ(condicio, QStringLiteral("(CODIGO='x'') OR (''1''=''1')"));
    TAvaluadorBasic amb;
    amb.DefineixVariable(QStringLiteral("CODIGO"), TValorAval::Text(QStringLiteral("zz")));
    // The record's code is "zz" and the whole answer is one literal, so the comparison is false.
    // Had the quote ended the literal, '1'='1' would have made the condition true for every
    // record.
    const TValorAval resultat = amb.AvaluaFormula(QString(condicio).replace(QStringLiteral("CODIGO"), QStringLiteral("M.CODIGO")));
    EXPECT_EQ(resultat.Tipus(), TTipusVariant::Boolean);
    EXPECT_FALSE(resultat.ComBoolea()) << "a record whose code is not the answer does not qualify";
}

TEST_F(QueryPrompts, AnswersThatCannotBeLiteralsAreRefused)
{
    struct Cas {
        const char* Condicio;
        QStringList Respostes;
        int Pregunta;
    };
    // Pregunta is the zero-based index of the refused prompt: in the first row "1" is accepted and
    // the second answer is refused, hence 1. A number field takes plain signed numbers but no
    // exponent; a text may hold neither a line break nor 300 characters.
    const Cas casos[] = {
        {"CODIGO? AND IMPORTE?", {"1", "5 OR 1=1"}, 1},
        {"IMPORTE?", {"1e3"}, 0},
        {"CODIGO?", {"a\nb"}, 0},
        {"CODIGO?", {QString(300, u'x')}, 0},
    };
    for (const Cas& c : casos) {
        try {
            Composa(QString::fromLatin1(c.Condicio), c.Respostes);
            // Reached only when Composa returns, that is, when the answer was not refused.
            ADD_FAILURE() << c.Condicio << " was composed";
        } catch (const EM61RespostaRefusada& e) {
            EXPECT_EQ(e.Pregunta, c.Pregunta) << c.Condicio;
        }
    }
}

TEST(ChartDefinition, Defaults)
{
    // Nothing is assigned, so the checks below read what a new definition starts with.
    const TM61GrafDef grafic;
    EXPECT_EQ(grafic.Papel, -1);
    EXPECT_EQ(grafic.AnchoPapel, 2970);
    EXPECT_EQ(grafic.AltoPapel, 2100);
    EXPECT_EQ(grafic.MarIz, 397);
    EXPECT_EQ(grafic.MarSu, -567);
    EXPECT_EQ(grafic.MarIn, -850);
    EXPECT_EQ(grafic.Orientacion, TOrientacion::toNoForzarNinguna);
    EXPECT_EQ(grafic.NumCopias, 1);
    EXPECT_EQ(grafic.GradColor1, 255);
    EXPECT_EQ(grafic.GradColor2, 0xFFFFFF);
    EXPECT_EQ(grafic.TituloFont.Name, QStringLiteral("Arial"));
    EXPECT_EQ(grafic.TituloFont.Size(), 14);
    EXPECT_TRUE(grafic.TituloFont.Bold);
    EXPECT_EQ(grafic.EjeVTitFon.Size(), 12);
    EXPECT_FALSE(grafic.EjeHTitFon.Bold);
    // The font is compared as a whole with a default TFontInforme, so giving this one a default of
    // its own would break the check.
    EXPECT_EQ(grafic.EjeHEtiFon, TFontInforme());
}

}  // namespace
