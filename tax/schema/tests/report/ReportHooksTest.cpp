// The tax program's start-up gives every report it runs the program's variables and
// functions and the period variable. A binary of its own: the global object it needs resets
// what the lower layers keep, so it is made once, before any company.

#include "../EmpresaTXFixture.h"

#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.GLOB.h"
#include "Printers.h"
#include "ProgramReportVariables.h"
#include "TextItems.h"

#include <QBuffer>

namespace {

tM72GLOB& Glob()
{
    static tM72GLOB glob{QStringList{}};
    return glob;
}

class ReportHooks : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        tM72GLOB& glob = Glob();
        for (int idioma : {1, 2})
            ASSERT_TRUE(glob.IdiomaLlistats[idioma - 1]->ObraLlibreria(QStringLiteral("TX"), true, idioma,
                                                                      QStringLiteral(TAXORA_TEXTS_DIR)));
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // The program's own set-up, as main() runs it.
        InicialitzaProgramaTX();
    }

    // A report over the company's settings row whose detail prints the formulas, exported
    // as text.
    QString Exporta(const QStringList& parFormules, const tM72Opcions& parOpcions)
    {
        tLLDocument document;
        document.ThreadM72Ptr = context;
        auto* informe = new tLLInforme(&document);
        informe->SQL = QStringLiteral("SELECT 1 AS UNO FROM TXINI");
        informe->Papel.Tipo = tLLTP_DINA4;
        tLLBanda* detall = informe->Bandas()->fGetBanda(0);
        detall->HeightCm = 0.5;
        double esquerra = 0;
        for (const QString& text : parFormules) {
            auto* formula = new tLLFormula(detall);
            formula->Formula = text;
            formula->LeftCm = esquerra;
            formula->TipoCampo = tLLtcpCaracter;
            formula->AnchuraAlExportar = 40;
            esquerra += 5;
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(document.InicialitzaImprimir(&Connexio(), parOpcions, &buffer, tLLTDIExportTXT));
        for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
             n = document.DonaSeguentPlanaaImprimir())
            document.ImprimirPlana(n);
        document.FinalitzaImprimir();
        return QString::fromLatin1(buffer.data()).simplified();
    }
};

TEST_P(ReportHooks, PeriodVariableInTheReportsLanguage)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("periodo"), QStringLiteral("2T"));
    EXPECT_EQ(Exporta({QStringLiteral("PERIODO")}, opcions), QStringLiteral("2T-Segundo trimestre"));

    opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"), 2);
    opcions.fPosaValorOpcio(QStringLiteral("periodo"), QStringLiteral("01"));
    EXPECT_EQ(Exporta({QStringLiteral("PERIODO")}, opcions), QStringLiteral("01-Gener"));
}

TEST_P(ReportHooks, SettingsRowAndAmountInWords)
{
    const QString text = Exporta({QStringLiteral("I_VERDAT"), QStringLiteral("STR(I_EJERCIC)"),
                                  QStringLiteral("CANT_LETRAS(21, 1)")},
                                 {});
    EXPECT_TRUE(text.startsWith(cVersioDadesTX + QStringLiteral(" 2018 "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VEINTIUN"), Qt::CaseInsensitive)) << text.toStdString();
}

TEST_P(ReportHooks, NoPeriodOptionNoVariable)
{
    tLLInforme informe;
    ASSERT_EQ(OnObreDadesInforme, &AfegeixVariablePeriodeInforme);
    tLLAvaluador avaluador(&informe);
    OnObreDadesInforme(&avaluador, context);
    EXPECT_ANY_THROW(avaluador.Compila(QStringLiteral("PERIODO")));

    informe.Opcions.fPosaValorOpcio(QStringLiteral("periodo"), QStringLiteral("AN"));
    OnObreDadesInforme(&avaluador, context);
    const int n = avaluador.Compila(QStringLiteral("PERIODO"));
    avaluador.Avalua(n);
    EXPECT_EQ(avaluador.Resultat(n).toString(), QStringLiteral("AN-Anual"));
}

TEST_P(ReportHooks, LetterheadsFieldsWithoutAccessAndAmountOutsideAReport)
{
    // An evaluator without owner: the program's hook gives it the variables, not a report.
    tLLAvaluador avaluador;
    InicialitzaAvaluadorPrograma(&avaluador, context);
    for (const char* ausent : {"I_MEMBRETE", "I_PIEEMAIL", "U_SUPER", "U_IDIOMA"})
        EXPECT_ANY_THROW(avaluador.Compila(QString::fromLatin1(ausent))) << ausent;
    const int verdat = avaluador.Compila(QStringLiteral("I_VERDAT"));
    avaluador.Avalua(verdat);
    EXPECT_EQ(avaluador.Resultat(verdat).toString(), cVersioDadesTX);
    const int lletres = avaluador.Compila(QStringLiteral("CANT_LETRAS(21, 1)"));
    avaluador.Avalua(lletres);
    EXPECT_EQ(avaluador.Resultat(lletres).toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportHooks, testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
