// The old evaluator beside the current report engine: the functions both have answer alike,
// and every difference kept on purpose gives, in each engine, the value its table states.

#include "support/EvaluatorRendering.h"

#include "AvaluadorFuncions.h"
#include "ResourceLibrary.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The value without its kind: a Date and a Double of the same day number are alike.
QString ValorSenseTipus(QString parText)
{
    for (const char* tipus : {" Double", " Integer", " Word", " Byte"})
        if (parText.endsWith(QLatin1String(tipus)))
            parText.chop(qsizetype(strlen(tipus)));
    if (parText.startsWith(QLatin1String("Date ")))
        parText.remove(0, 5);
    return parText;
}

TEST(EvaluatorEngines, TheFunctionsBothHaveAnswerAlike)
{
    const struct {
        const char* Formula;
        const char* Valor;
    } casos[] = {
        {"StrTran('abcabc', 'b', 'XY')", "'aXYcaXYc'"},
        {"AllTrim('  ab  ')", "'ab'"},
        {"CToD('/ /')", "0"},
        {"DtoC(CToD('05/03/2024'))", "'05/03/24'"},
        {"Val('125')", "125"},
        {"Left('ABCDEF', 3)", "'ABC'"},
        {"At('C', 'ABCDEF')", "3"},
        {"Upper('camión')", "'CAMION'"},
        {"Round(2.675, 2)", "2.68"},
        {"Round(-2.5, 0)", "-3"},
        {"Str(12345, 3)", "'123'"},
        {"LEN('abc')", "3"},
        {"'10' + '5'", "'105'"},
    };
    for (const auto& c : casos) {
        TAvaluadorBasic antic;
        const QString formula = QString::fromUtf8(c.Formula);
        EXPECT_EQ(ValorSenseTipus(AvaluaAntic(antic, formula)), QString::fromUtf8(c.Valor)) << c.Formula;
        EXPECT_EQ(ValorSenseTipus(AvaluaActual(formula)), QString::fromUtf8(c.Valor)) << c.Formula;
    }
}

TEST(EvaluatorEngines, EachKeptDifferenceGivesItsOwnValueInEachEngine)
{
    const QLocale anterior;
    // The report's language for the names of months and days: Catalan, the system's, as no
    // report has loaded its language's names (a run elsewhere in this binary may have).
    QLocale::setDefault(QLocale(QLocale::Catalan, QLocale::Spain));
    const TNomsDates nomsAnteriors = NomsDates;
    NomsDates = TNomsDates();
    for (const TDiferenciaMotors& d : kDiferenciesMotorActual) {
        TAvaluadorBasic antic;
        antic.DefineixVariable(QStringLiteral("VACIA"), TValorAval());
        EXPECT_EQ(AvaluaAntic(antic, QString::fromUtf8(d.FormulaAntiga)), QString::fromUtf8(d.ValorAntic)) << d.Diferencia;
        EXPECT_EQ(AvaluaActual(QString::fromUtf8(d.FormulaActual)), QString::fromUtf8(d.ValorActual)) << d.Diferencia;
    }
    NomsDates = nomsAnteriors;
    QLocale::setDefault(anterior);
}

}  // namespace
