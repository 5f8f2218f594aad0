// A report prepared from the module after the converter's start-up: the system variables of its
// evaluator, the settings of the module's printer definition, and the margins it shifts (always
// from the designed ones, however often the report is prepared).

#include "Informe.h"
#include "InformeImpressio.h"
#include "InformeVariables.h"
#include "M61PRNDL.Regles.h"
#include "StartedFramework.h"

namespace {

class ReportSetUpTest : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        informe_.SetFitxerIdioma(&textos_);
        informe_.InicialitzaDisseny();
        informe_.SetMarIz(720);
        informe_.SetMarDe(360);
        informe_.SetMarSu(-1440);
        informe_.SetMarIn(-720);
        definicioAnterior_ = ConfiguracioImpressoraM61().Definicio;
    }
    void TearDown() override
    {
        ConfiguracioImpressoraM61().Definicio = definicioAnterior_;
        OnPosaVariablesMembret = nullptr;
        StartedFramework::TearDown();
    }
    QString Text(const QString& parFormula) { return informe_.AvaluadorPropi().AvaluaFormula(parFormula).ComText(); }

    TFitxerDLL textos_;
    TInforme informe_;
    TM61DefImpre definicioAnterior_;
};

TEST_F(ReportSetUpTest, TheModuleGivesTheReportItsVariablesAndSettings)
{
    TM61GLOB& glob = *M61GLOB;
    glob.CondicionsInforme = QStringLiteral("Empresas 1 a 5");
    glob.LletraUsuari = QLatin1Char('B');
    glob.DataTreball = QDateTime(QDate(2026, 12, 31), QTime(9, 0));
    glob.Euros = true;
    glob.EurosInforme = false;
    TM61DefImpre& definicio = ConfiguracioImpressoraM61().Definicio;
    definicio.IdiomaLlistats = 2;
    definicio.ModeText = true;
    definicio.Color = false;
    definicio.Membret = false;
    int membrets = 0;
    OnPosaVariablesMembret = [&](TInforme&) { ++membrets; };

    PosaVariablesInforme(informe_, false);
    EXPECT_EQ(Text(QStringLiteral("CONDICIONES")), QStringLiteral("Empresas 1 a 5"));
    EXPECT_EQ(Text(QStringLiteral("LETRA_USUARIO")), QStringLiteral("B"));
    EXPECT_EQ(Text(QStringLiteral("DTOS(FECHPROG)")), QStringLiteral("20261231"));
    EXPECT_EQ(informe_.AvaluadorPropi().AvaluaFormula(QStringLiteral("V9")).ComEnter32(), 0);
    EXPECT_NE(informe_.AvaluadorPropi().BuscaIdentificador(QStringLiteral("NOMBRE_USUARIO")), nullptr);
    EXPECT_EQ(informe_.idioma(), 1);
    EXPECT_TRUE(informe_.FuenteAlternativa);
    EXPECT_FALSE(informe_.Impressio.ImpressioColor);
    EXPECT_TRUE(informe_.Impressio.CapcaleresGeneralsNoDibuixades);
    EXPECT_TRUE(informe_.MonedaDadesEuros);
    EXPECT_FALSE(informe_.MonedaMostradaEuros);
    EXPECT_EQ(membrets, 1);

    // Prepared again (after the print dialog): the variables stay, the letterhead is not redone.
    glob.CondicionsInforme = QStringLiteral("otra");
    PosaVariablesInforme(informe_, false);
    EXPECT_EQ(Text(QStringLiteral("CONDICIONES")), QStringLiteral("Empresas 1 a 5"));
    EXPECT_EQ(membrets, 1);
}

TEST_F(ReportSetUpTest, PrinterShiftsMoveTheDesignedMarginsOnce)
{
    TM61DefImpre& definicio = ConfiguracioImpressoraM61().Definicio;
    definicio.DesplEsquerre = 5;  // millimetres
    definicio.DesplSuperior = 10;
    for (int vegada = 0; vegada < 2; ++vegada) {
        PosaVariablesInforme(informe_, false);
        // Left: 0.5 in + 0.5 cm; right: 0.25 in - 0.5 cm; top: -1 in - 1 cm; bottom: -0.5 in + 1 cm.
        EXPECT_EQ(informe_.MarIz(), 720 + 283) << vegada;
        EXPECT_EQ(informe_.MarDe(), 360 - 283) << vegada;
        EXPECT_EQ(informe_.MarSu(), -1440 - 567) << vegada;
        EXPECT_EQ(informe_.MarIn(), -720 + 567) << vegada;
    }
    // In landscape the shifts change places: across by the top shift, down by the left one.
    PosaVariablesInforme(informe_, true);
    EXPECT_EQ(informe_.MarIz(), 720 + 567);
    EXPECT_EQ(informe_.MarSu(), -1440 - 283);
}

}  // namespace
