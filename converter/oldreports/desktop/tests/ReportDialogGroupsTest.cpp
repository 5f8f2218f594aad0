// The record groups dialog as the designer's groups button opens it: a first group added at
// once and taken away by Cancel, the removal of a group that was in the report deferred to OK,
// an empty break expression refused, the 41st group refused.

#include "ReportDialogSteps.h"

#include "DiaGrup.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"

namespace {

// The dialog works on the designer's own report, so the tests compare that report before, during
// and after it. UnGrup prepares a report whose group already exists, which the dialog treats
// differently from one added while it is open.
class ReportDialogGroupsTest : public ReportDialogSteps {
protected:
    // One group "Grupo1" on CLI.NOMBRE with its header and footer, replacing the page header;
    // an amount in the detail summed over it.
    static void UnGrup(TInforme& parInforme)
    {
        parInforme.AfegeixGrup();
        // A group's header stands just before the detail and its footer just after. Detall is read
        // after AfegeixGrup, because the new header moves the detail's index.
        for (int k : {-1, 1}) {
            TPlanaDisseny* plana = parInforme.Plana(parInforme.Detall + k);
            plana->Formula = QStringList{QStringLiteral("CLI.NOMBRE")};
            // 567 twips are 10 mm, negative as all heights are.
            plana->SetTBounds(0, 0, 10000, -567);
        }
        parInforme.SustituirPerCap = 1;
        auto* suma = new TFormula(&parInforme);
        suma->Name = QStringLiteral("Suma1");
        suma->Text = QStringLiteral("CLI.IMPORTE");
        suma->TipusAcum = TTipusAcum::AcumGrup;
        // The sum is tied to its group by name, so removing the group has to clear this text as
        // well.
        suma->Grupo = QStringLiteral("Grupo1");
        suma->SetPare(parInforme.Plana(parInforme.Detall));
        suma->SetTBounds(0, 0, 1440, -240);
    }
    // Searches the report's components by name each time, and returns null when the sum is not
    // among them.
    static TFormula* Suma(TFInforme& parFinestra)
    {
        for (TComponentInforme* c : parFinestra.Informe->Components())
            if (auto* f = dynamic_cast<TFormula*>(c); f && f->Name == QLatin1String("Suma1"))
                return f;
        return nullptr;
    }
};

TEST_F(ReportDialogGroupsTest, AReportWithoutGroupsGetsOneAtOnceAndCancelTakesItAway)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    // Counted before the dialog opens: a group brings pages with it, and Cancel has to take those
    // away too.
    const int planes = finestra->Informe->count();
    int grupsObert = -1;
    QString nom;
    ResponModal("TDiaGrup", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaGrup*>(parModal);
        Captura(dialeg, QStringLiteral("TDiaGrup"));
        // Read while the dialog is still open, which shows that the group is already in the report
        // before any OK.
        grupsObert = dialeg->Informe->NumeroGrups;
        nom = dialeg->Grupo->currentText();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BGrupos);
    EXPECT_EQ(grupsObert, 1);
    EXPECT_EQ(nom, Text(40148) + QStringLiteral("1"));
    EXPECT_EQ(finestra->Informe->NumeroGrups, 0);
    EXPECT_EQ(finestra->Informe->count(), planes);
}

TEST_F(ReportDialogGroupsTest, OkOnANewGroupWithoutExpressionIsRefusedAndWithOneAppliesIt)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    QString missatge;
    bool obert = false;
    ResponModal("TDiaGrup", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaGrup*>(parModal);
        // The answer to the message is prepared before the OK that brings it up, since that click
        // returns only after the message is closed.
        ResponMissatge(missatge);
        dialeg->BAceptar->click();
        // The first OK must leave the dialog on screen, so that the expression can still be typed
        // and the second OK accepted.
        obert = dialeg->isVisible();
        dialeg->EditExpGrup->setText(QStringLiteral("CLI.NOMBRE"));
        dialeg->BAceptar->click();
    });
    Prem(finestra->BGrupos);
    // The refusal keeps what was made: OK used to drop every change with the dialog.
    EXPECT_EQ(missatge, Text(40445));
    EXPECT_TRUE(obert);
    TInforme& informe = *finestra->Informe;
    ASSERT_EQ(informe.NumeroGrups, 1);
    // The expression goes to both pages of the group, header and footer, and each has a height of
    // 50 pixels.
    for (int k : {-1, 1}) {
        EXPECT_EQ(informe.Plana(informe.Detall + k)->Formula, QStringList{QStringLiteral("CLI.NOMBRE")}) << k;
        EXPECT_EQ(informe.Plana(informe.Detall + k)->THeight(), m61::PixelsATwips(QPoint(0, 50)).y()) << k;
    }
}

TEST_F(ReportDialogGroupsTest, ARemovedGroupComesBackOnCancelAndGoesWithItsPagesOnOk)
{
    TFInforme* finestra = ObreClients(&UnGrup);
    ASSERT_TRUE(finestra);
    const int planes = finestra->Informe->count();
    // Cancel and then OK on the same window: the second round can only succeed if the first gave
    // the group back whole.
    for (bool accepta : {false, true}) {
        int llistaDespres = -1;
        ResponModal("TDiaGrup", [&](QWidget* parModal) {
            auto* dialeg = static_cast<TDiaGrup*>(parModal);
            dialeg->M61BotoDEL->click();
            // The group leaves the dialog's list at once in both rounds, whatever the report does
            // afterwards.
            llistaDespres = dialeg->Grupo->count();
            if (accepta)
                dialeg->BAceptar->click();
            else
                dialeg->BCancelar->click();
        });
        Prem(finestra->BGrupos);
        EXPECT_EQ(llistaDespres, 0) << accepta;
        TInforme& informe = *finestra->Informe;
        EXPECT_EQ(informe.NumeroGrups, accepta ? 0 : 1) << accepta;
        // With OK the group's header and footer go, two pages fewer, and the page header is no
        // longer replaced.
        EXPECT_EQ(informe.count(), accepta ? planes - 2 : planes) << accepta;
        EXPECT_EQ(informe.SustituirPerCap, accepta ? 0 : 1) << accepta;
    }
    // The amount summed over the group sums no more.
    TFormula* suma = Suma(*finestra);
    ASSERT_TRUE(suma);
    EXPECT_EQ(suma->TipusAcum, TTipusAcum::Acumno);
    EXPECT_TRUE(suma->Grupo.isEmpty());
}

TEST_F(ReportDialogGroupsTest, TheFortyFirstGroupIsRefused)
{
    TFInforme* finestra = ObreClients([](TInforme& i) {
        // Fills the report to its limit beforehand, so a single press on the insert button is
        // already one too many.
        for (int g = 0; g < TInforme::MaxGrups; ++g)
            i.AfegeixGrup();
    });
    ASSERT_TRUE(finestra);
    QString missatge;
    int grups = -1;
    ResponModal("TDiaGrup", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaGrup*>(parModal);
        ResponMissatge(missatge);
        dialeg->M61BotoINS->click();
        grups = dialeg->Grupo->count();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BGrupos);
    EXPECT_EQ(missatge, Text(40442));
    // The refused group must appear neither in the dialog's list nor in the report.
    EXPECT_EQ(grups, TInforme::MaxGrups);
    EXPECT_EQ(finestra->Informe->NumeroGrups, TInforme::MaxGrups);
}

TEST_F(ReportDialogGroupsTest, TheExpressionsSearchKeyOffersTheReportsVariables)
{
    TFInforme* finestra = ObreClients(&UnGrup);
    ASSERT_TRUE(finestra);
    QStringList entrades;
    QString expressio;
    ResponModal("TDiaGrup", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaGrup*>(parModal);
        ResponModal("TFLlistaCamps", [&](QWidget* parLlista) {
            auto* llista = static_cast<TFLlistaCamps*>(parLlista);
            Captura(llista, QStringLiteral("TFLlistaCamps_variables"));
            for (int i = 0; i < llista->LlistaFitxers->count(); ++i)
                entrades << llista->LlistaFitxers->itemText(i);
            // The variables are the last entry, after the report's files.
            llista->LlistaFitxers->setCurrentIndex(llista->LlistaFitxers->count() - 1);
            llista->LlistaFitxersChange();
            for (int fila = 1; fila < llista->Llista->RowCount(); ++fila)
                if (llista->Llista->Cells(0, fila) == QLatin1String("DECIMALESMONEDA"))
                    llista->Llista->VesACella(0, fila);
            llista->Aceptar->click();
        });
        dialeg->EditExpGrup->setFocus();
        dialeg->EditExpGrup->clear();
        dialeg->EditExpGrupPulsaBusca();
        expressio = dialeg->EditExpGrup->text();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BGrupos);
    EXPECT_EQ(entrades, (QStringList{QStringLiteral("CLI"), Text(290)}));
    // A variable without a caller's list comes back between "#".
    EXPECT_EQ(expressio, QStringLiteral("#DECIMALESMONEDA#"));
}

}  // namespace

namespace {

// With the controls set to the header, the button must be enabled and open the section dialog,
// here closed unchanged. The group must survive both that and the Cancel that follows.
TEST_F(ReportDialogGroupsTest, TheHeadersAdditionalDataOpensTheSectionDialogOfItsPage)
{
    TFInforme* finestra = ObreClients(&UnGrup);
    ASSERT_TRUE(finestra);
    QString seccio;
    bool infCompl = false;
    ResponModal("TDiaGrup", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaGrup*>(parModal);
        ResponModal("TFPropSeccio", [&](QWidget* parSeccio) {
            // Filled in only if the dialog really opens; otherwise the text stays empty and the
            // check below fails.
            seccio = QString::fromLatin1(parSeccio->metaObject()->className());
            static_cast<QDialog*>(parSeccio)->reject();
        });
        dialeg->ActivaControls(1);
        infCompl = dialeg->InfCompl->isEnabled();
        dialeg->InfCompl->click();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BGrupos);
    EXPECT_TRUE(infCompl);
    EXPECT_EQ(seccio, QStringLiteral("TFPropSeccio"));
    EXPECT_EQ(finestra->Informe->NumeroGrups, 1);
}

}  // namespace
