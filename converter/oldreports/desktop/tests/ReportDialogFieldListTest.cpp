// The field list as the expression edits' search key opens it: every visible file of the report
// gets its entry and its rows (the eleventh too: the old list kept ten), and a field found in
// another file too comes back with its file's alias.

#include "ReportDialogSteps.h"

#include "DCONFIG2.h"
#include "FLLCAMPS.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"

namespace {

// Both tests work two dialogs deep: the answer for TFLlistaCamps is prepared inside the answer for
// TFDconfig2, since the list opens only while that dialog is running. What the lambdas gather is
// checked after Prem returns, when both are closed.
class ReportDialogFieldListTest : public ReportDialogSteps {};

TEST_F(ReportDialogFieldListTest, TheEleventhFileHasItsRowsAndASharedNameIsQualified)
{
    TFInforme* finestra = ObreClients([](TInforme& i) {
        // Ten more aliases, A1 to A10, beside the report's own CLI make eleven. All ten open the
        // same table, so a field name alone would not tell which file it belongs to.
        for (int n = 1; n <= 10; ++n) {
            auto* taula = new NouTTableInforme(&i);
            taula->Name = QStringLiteral("Taula%1").arg(n);
            taula->Subdir = QStringLiteral("C:\\VELTR\\");
            taula->TableName = QStringLiteral("D3CLI.DBF");
            taula->Obre();
            auto* alias = new TAliasDef(&i);
            alias->Name = QStringLiteral("Alias%1").arg(n);
            alias->Alias = QStringLiteral("A%1").arg(n);
            alias->SetTaula(taula);
            alias->PerAlias = true;
            alias->Activa = true;
        }
    });
    ASSERT_TRUE(finestra);
    int entrades = 0, filesOnzena = 0;
    QString condicio;
    ResponModal("TFDconfig2", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFDconfig2*>(parModal);
        ResponModal("TFLlistaCamps", [&](QWidget* parLlista) {
            auto* llista = static_cast<TFLlistaCamps*>(parLlista);
            entrades = llista->LlistaFitxers->count();
            // Counting from zero, index 10 is the eleventh entry, the alias A10.
            llista->LlistaFitxers->setCurrentIndex(10);
            // Called directly, so the rows are certain to be those of the entry just set.
            llista->LlistaFitxersChange();
            // Starts at 1 because row 0 holds the headings.
            for (int fila = 1; fila < llista->Llista->RowCount(); ++fila)
                if (!llista->Llista->Cells(0, fila).isEmpty())
                    ++filesOnzena;
            Captura(llista, QStringLiteral("TFLlistaCamps_fitxers"));
            llista->Llista->VesACella(0, 1);
            llista->Aceptar->click();
        });
        // Emptied first, so that the text read afterwards is only what the list put there.
        dialeg->Condic->clear();
        dialeg->Condic->setFocus();
        // Lets the focus settle on the edit before the key is sent.
        QApplication::processEvents();
        QTest::keyClick(dialeg->Condic, Qt::Key_F3);
        condicio = dialeg->Condic->text();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BOrden);
    EXPECT_EQ(entrades, 11);
    EXPECT_EQ(filesOnzena, 3);
    EXPECT_EQ(condicio, QStringLiteral("A10.NOMBRE"));
}

}  // namespace

namespace {

// The typed text is split at the dot: the alias picks the file and the rest, whatever its case,
// the first field that begins with it, so "CLI.imp" stops on IMPORTE.
TEST_F(ReportDialogFieldListTest, TheTextTypedOpensTheListOnItsFileAndFirstMatchingField)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    QString fila;
    ResponModal("TFDconfig2", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TFDconfig2*>(parModal);
        ResponModal("TFLlistaCamps", [&](QWidget* parLlista) {
            auto* llista = static_cast<TFLlistaCamps*>(parLlista);
            fila = llista->Llista->Cells(0, llista->Llista->Row());
            // Leaves without choosing; the test is only about the row the list opened on.
            llista->Sortir->click();
        });
        dialeg->Condic->setText(QStringLiteral("CLI.imp"));
        dialeg->Condic->setFocus();
        QApplication::processEvents();
        dialeg->M61BotoF3Click();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BOrden);
    EXPECT_EQ(fila, QStringLiteral("IMPORTE"));
}

}  // namespace
