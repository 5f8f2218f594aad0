// A field dropped on a design page fits the formula to the field: its width from the field's
// size at the report's pitch, its format from the field's type, read from the open table.

#include "support/ReportRunFixture.h"

#include "PlanaDisseny.h"

namespace {

class DesignGeometryFieldsTest : public ReportRunFixture {};

TEST_F(DesignGeometryFieldsTest, ADroppedFieldTakesTheFieldsWidthAndFormat)
{
    EscriuTaula(QStringLiteral("DSGCLI.DBF"), QStringLiteral("NOMBRE C(30); SALDO N(10,2); ALTA D"),
                {QStringLiteral("('Ana', 12.5, datetime.date(2026, 1, 2))")});
    TInforme& informe = NouInforme(20000);
    Alias(QStringLiteral("CLI"), QStringLiteral("DSGCLI.DBF"));
    informe.ObreTaules();
    TPlanaDisseny& plana = *informe.Plana(informe.Detall);
    plana.SetAvaluador(informe.Avaluador());

    struct Cas {
        const char* Camp;
        QString Format;
        qint32 Amplada;  // twips at 10 characters an inch
    };
    for (const Cas& cas : {Cas{"CLI.NOMBRE", QStringLiteral("%s"), 30 * 144},
                           Cas{"CLI.SALDO", QStringLiteral("%16.2n"), 16 * 144},
                           Cas{"CLI.ALTA", QString(), 10 * 144}}) {
        TFormula* formula = plana.DeixaCamp(QString::fromLatin1(cas.Camp), QPoint(10, 10));
        EXPECT_EQ(formula->Formato(), cas.Format) << cas.Camp;
        EXPECT_EQ(formula->TWidth(), cas.Amplada) << cas.Camp;
    }
    // Not a field: the formula keeps the size it was dropped with.
    TFormula* calcul = plana.DeixaCamp(QStringLiteral("1 + 2"), QPoint(10, 40));
    EXPECT_EQ(calcul->Text, QStringLiteral("[1 + 2]"));
    EXPECT_TRUE(calcul->Formato().isEmpty());
    EXPECT_EQ(calcul->TWidth(), plana.AjustaPunt(QPoint(200, 20)).first.x());
    informe.Atura();
}

}  // namespace
