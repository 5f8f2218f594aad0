// The column wizard from the designer's column button: marked fields become columns right of
// the last one (a formula in the detail, its bold heading and line in the page header), a column
// that does not fit is refused with its name, the delete button takes the last column away but
// never a formula with an identifier.

#include "ReportDialogSteps.h"

#include "Etiqueta.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61SGRID.h"
#include "NouShape.h"
#include "TM61FDLG.h"
#include "WizCol.h"

namespace {

class ReportDialogWizardTest : public ReportDialogSteps {
protected:
    // Keeps the order of Controls(), and the tests rely on it: in the detail the formula of the
    // definition comes first and the wizard's columns follow in the order they were added.
    template <class T>
    static QList<T*> Items(TPlanaDisseny* parPlana)
    {
        QList<T*> items;
        for (TComponentInforme* c : parPlana->Controls())
            if (auto* item = dynamic_cast<T*>(c))
                items << item;
        return items;
    }
    // Finds a field's row by the name in column 0. The search starts at 1 because row 0 is the
    // heading; a field that is not listed gives -1.
    static int Fila(TWizColF& parAssistent, const QString& parCamp)
    {
        for (int fila = 1; fila < parAssistent.Llista->RowCount(); ++fila)
            if (parAssistent.Llista->Cells(0, fila) == parCamp)
                return fila;
        return -1;
    }
};

TEST_F(ReportDialogWizardTest, MarkedFieldsBecomeColumnsRightOfTheLastOneWithTheirHeadings)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    bool llistaFitxers = true;
    ResponModal("TWizColF", [&](QWidget* parModal) {
        auto* assistent = static_cast<TWizColF*>(parModal);
        Captura(assistent, QStringLiteral("TWizColF"));
        llistaFitxers = assistent->LlistaFitxers->isEnabled();
        // Two fields are marked before a single run, so the second column has to be placed from
        // the first new one and not from the formula that was already there.
        assistent->Llista->MarcaFila(Fila(*assistent, QStringLiteral("NOMBRE")), true, true);
        assistent->Llista->MarcaFila(Fila(*assistent, QStringLiteral("IMPORTE")), true, true);
        assistent->BotoFIN->click();
        // Aceptar makes the columns but leaves the wizard open; Sortir is what closes it and lets
        // Prem return.
        assistent->Aceptar->click();
        assistent->Sortir->click();
    });
    Prem(finestra->BotoWizardColumna);
    EXPECT_FALSE(llistaFitxers) << "one file: nothing to choose";
    QList<TFormula*> formules = Items<TFormula>(informe.Plana(informe.Detall));
    // The formula of the definition plus one for each marked field, so indexes 1 and 2 are the new
    // ones.
    ASSERT_EQ(formules.size(), 3);
    TFormula* nom = formules[1];
    TFormula* import = formules[2];
    EXPECT_EQ(nom->Text, QStringLiteral("NOMBRE"));
    // Normal font: 144 twips after the existing column (0 + 2880).
    EXPECT_EQ(nom->TLeft(), 2880 + 144);
    EXPECT_EQ(nom->Alineacio, TNouAlignment::taLeftJustify);
    EXPECT_EQ(nom->CoordenadaExport, 20);
    EXPECT_EQ(import->Text, QStringLiteral("IMPORTE"));
    EXPECT_EQ(import->Alineacio, TNouAlignment::taRightJustify);
    // A lower limit and not an exact place: the value is aligned to the right edge, so a heading
    // wider than the number pushes its left edge further right.
    EXPECT_GE(import->TLeft(), nom->TLeft() + nom->TWidth() + 144);
    QList<TETiqueta*> titols = Items<TETiqueta>(informe.Plana(informe.CapPlana));
    ASSERT_EQ(titols.size(), 2);
    EXPECT_EQ(titols[0]->Text, QStringLiteral("NOMBRE"));
    EXPECT_TRUE(titols[0]->Font.Bold);
    EXPECT_EQ(titols[0]->TLeft(), nom->TLeft());
    // The number is right-aligned inside its column, as wide as its heading when that is wider.
    EXPECT_EQ(titols[1]->TLeft() + titols[1]->TWidth(), import->TLeft() + import->TWidth());
}

TEST_F(ReportDialogWizardTest, AColumnThatDoesNotFitIsRefusedByName)
{
    TFInforme* finestra = ObreClients([](TInforme& i) {
        TPlanaDisseny* detall = i.Plana(i.Detall);
        // Only the width changes. The next column would start at 2880 + 144 = 3024, which leaves
        // 3400 - 3024 = 376 twips, too few for the 20 characters of NOMBRE.
        detall->SetTBounds(0, 0, 3400, detall->THeight());
    });
    ASSERT_TRUE(finestra);
    QString missatge, titol;
    bool marcaQueda = false;
    ResponModal("TWizColF", [&](QWidget* parModal) {
        auto* assistent = static_cast<TWizColF*>(parModal);
        const int fila = Fila(*assistent, QStringLiteral("NOMBRE"));
        assistent->Llista->MarcaFila(fila, true, true);
        // Registered inside the wizard's answer and before Aceptar, because the refusal opens on
        // top of the wizard while it is still running.
        ResponModal("TM61FDLG", [&](QWidget* parCaixa) {
            missatge = static_cast<TM61FDLG*>(parCaixa)->Texto->toPlainText().trimmed();
            titol = parCaixa->windowTitle();
            static_cast<QDialog*>(parCaixa)->done(1);
        });
        assistent->BotoFIN->click();
        assistent->Aceptar->click();
        // Read before Sortir, while the grid is still open: a refused field keeps its mark.
        marcaQueda = assistent->Llista->FilaMarcada(fila);
        assistent->Sortir->click();
    });
    Prem(finestra->BotoWizardColumna);
    EXPECT_EQ(missatge, Text(12294).arg(QStringLiteral("NOMBRE")));
    EXPECT_TRUE(marcaQueda);
    EXPECT_EQ(Items<TFormula>(finestra->Informe->Plana(finestra->Informe->Detall)).size(), 1);
}

TEST_F(ReportDialogWizardTest, DeleteTakesTheLastColumnWithItsHeadingButNeverAFormulaWithAnIdentifier)
{
    // The definition has one formula, so the identifier falls on the column that was there before
    // the wizard.
    TFInforme* finestra = ObreClients([](TInforme& i) {
        for (TComponentInforme* c : i.Components())
            if (auto* f = dynamic_cast<TFormula*>(c))
                f->SetIdentificador(QStringLiteral("NOM"));
    });
    ASSERT_TRUE(finestra);
    TInforme& informe = *finestra->Informe;
    int formulesAmbColumna = 0;
    ResponModal("TWizColF", [&](QWidget* parModal) {
        auto* assistent = static_cast<TWizColF*>(parModal);
        assistent->Llista->MarcaFila(Fila(*assistent, QStringLiteral("FECHA")), true, true);
        assistent->BotoFIN->click();
        assistent->Aceptar->click();
        // Counted before deleting. The 2 shows that the FECHA column was really added, so the 1 at
        // the end comes from a deletion and not from a column that was never made.
        formulesAmbColumna = int(Items<TFormula>(informe.Plana(informe.Detall)).size());
        // The first call removes FECHA, the last column. The second then finds the formula NOM as
        // the last one and has to leave it alone.
        assistent->BotoEsborrarColumnaClick();
        assistent->BotoEsborrarColumnaClick();
        assistent->Sortir->click();
    });
    Prem(finestra->BotoWizardColumna);
    EXPECT_EQ(formulesAmbColumna, 2);
    ASSERT_EQ(Items<TFormula>(informe.Plana(informe.Detall)).size(), 1);
    EXPECT_EQ(Items<TFormula>(informe.Plana(informe.Detall)).first()->Identificador(), QStringLiteral("NOM"));
    // The definition puts no labels or shapes in the page header, so anything found here would be
    // a heading or line left behind by the deleted column.
    EXPECT_TRUE(Items<TETiqueta>(informe.Plana(informe.CapPlana)).isEmpty());
    EXPECT_TRUE(Items<TNouShape>(informe.Plana(informe.CapPlana)).isEmpty());
}

}  // namespace
