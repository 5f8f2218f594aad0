// The data grid's column search and replace window, opened from the grid's pop-up menu after
// the converter's start-up: patterns, prefixes without accents, numbers as values, dates, the
// search continued with Down, the messages when nothing (more) is found, the F3 button's role,
// and the replacement over every record that meets the condition (percentages, literals,
// records that refuse the value counted and told).

#include "ColumnGridFixture.h"

#include "ColumnSearchWindow.h"
#include "M61Controls.h"
#include "M61DTPCK.h"
#include "M61Edit.h"
#include "M61LSCF.h"
#include "M61SGRID.h"
#include "TM61FDLG.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>

namespace {

class ColumnSearch : public ColumnGrid {
protected:
    // Opens the search on a column, types the value and presses OK (after parAbans, when given).
    void Cerca(const char* parCamp, const QString& parValor, const std::function<void(TM61FinestraBusca*)>& parAbans = {})
    {
        ResponModal("TM61FinestraBusca", [=](QWidget* parModal) {
            auto* f = static_cast<TM61FinestraBusca*>(parModal);
            TM61Edit* editor = f->EditorNumeric->isVisible() ? f->EditorNumeric : f->EditorAlfaNumeric;
            editor->setText(parValor);
            if (parAbans)
                parAbans(f);
            f->Aceptar->click();
        });
        // While a search is on, the menu offers its end instead of a new one.
        if (grid_->FinestraCerca && grid_->FinestraCerca->ColumnaActiva() >= 0)
            MenuColumna(Columna(parCamp), 2);
        MenuColumna(Columna(parCamp), 1);
    }

    // The next message box: its text, answered with OK.
    QString Missatge()
    {
        return missatge_;
    }
    void EsperaMissatge()
    {
        ResponModal("TM61FDLG", [this](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            missatge_ = dialeg->Texto->toPlainText();
            dialeg->done(1);
        });
    }
    QString missatge_;
};

TEST_F(ColumnSearch, PatternsPrefixesAndBlanksFindTheirRecords)
{
    ObreFinestraClients();
    Cerca("C_NOMBRE", QStringLiteral("*ANA"), [](TM61FinestraBusca* f) {
        EXPECT_EQ(f->windowTitle().trimmed().isEmpty(), false);
        EXPECT_TRUE(f->EditorAlfaNumeric->isVisible());
        EXPECT_FALSE(f->Substituir->isVisible());
        EXPECT_TRUE(f->CheckDesdeInicio->Checked());
        CapturaFinestra(f, QStringLiteral("buscar_columna"));
    });
    EXPECT_EQ(CodiActual(), QStringLiteral("000003"));
    EXPECT_EQ(grid_->TexteCerca, QStringLiteral("*ANA"));
    EXPECT_EQ(grid_->ColumnaTexteCerca, Columna("C_NOMBRE"));
    ASSERT_NE(grid_->FinestraCerca, nullptr);
    EXPECT_EQ(grid_->FinestraCerca->ColumnaActiva(), Columna("C_NOMBRE"));
    CapturaFinestra(finestra_.get(), QStringLiteral("grid_con_busqueda"));
    // The window's F3 button now ends the search.
    EXPECT_EQ(botoF3_->toolTip(), M61GLOB->Idioma->LlegeixHint(167));

    // Accents and case do not count: "MAR" finds María first.
    Cerca("C_NOMBRE", QStringLiteral("MAR"));
    EXPECT_EQ(CodiActual(), QStringLiteral("000002"));
    Cerca("C_NOMBRE", QStringLiteral("_"));
    EXPECT_EQ(CodiActual(), QStringLiteral("000005"));
}

TEST_F(ColumnSearch, DownAndUpContinueTheSearchAndTheEndIsTold)
{
    ObreFinestraClients();
    Cerca("C_NOMBRE", QStringLiteral("M?R"));
    EXPECT_EQ(CodiActual(), QStringLiteral("000002"));
    QStringList trobats{CodiActual()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(grid_, Qt::Key_Down);
        trobats << CodiActual();
    }
    // María, Mariana, Mar and Mir: every "M", any letter, "R".
    EXPECT_EQ(trobats, (QStringList{QStringLiteral("000002"), QStringLiteral("000003"), QStringLiteral("000004"),
                                    QStringLiteral("000006")}));
    EsperaMissatge();
    QTest::keyClick(grid_, Qt::Key_Down);
    EXPECT_EQ(Missatge(), M61GLOB->Idioma->LlegeixSenseHint(232));
    EXPECT_EQ(CodiActual(), QStringLiteral("000006"));
    // The search is still on: Up goes back to Mar.
    QTest::keyClick(grid_, Qt::Key_Up);
    EXPECT_EQ(CodiActual(), QStringLiteral("000004"));
}

TEST_F(ColumnSearch, ANumberIsSearchedAsAValueNotAsTheDigitsItBeginsWith)
{
    ObreFinestraClients();
    Cerca("C_NUMERO", QStringLiteral("25"), [](TM61FinestraBusca* f) {
        EXPECT_TRUE(f->EditorNumeric->isVisible());
        EXPECT_FALSE(f->EditorAlfaNumeric->isVisible());
    });
    EXPECT_EQ(CodiActual(), QStringLiteral("000002"));
    QTest::keyClick(grid_, Qt::Key_Down);
    // 250 begins with 25 but is not 25.
    EXPECT_EQ(CodiActual(), QStringLiteral("000006"));
}

TEST_F(ColumnSearch, NothingFoundTellsItAndEndsTheSearch)
{
    ObreFinestraClients();
    VesARegistre(*taula_, 4);
    EsperaMissatge();
    Cerca("C_NOMBRE", QStringLiteral("ZZZ"));
    EXPECT_EQ(Missatge(), M61GLOB->Idioma->LlegeixSenseHint(233));
    EXPECT_EQ(grid_->FinestraCerca->ColumnaActiva(), -1);
    EXPECT_EQ(DonaRecNo(*taula_), 4);
    EXPECT_EQ(botoF3_->toolTip(), M61GLOB->Idioma->LlegeixHint(144));
}

TEST_F(ColumnSearch, CancellingEndsTheSearchAndFromTheCurrentRecordSkipsTheOnesBefore)
{
    ObreFinestraClients();
    ResponModal("TM61FinestraBusca", [](QWidget* parModal) { static_cast<TM61FinestraBusca*>(parModal)->Cancelar->click(); });
    MenuColumna(Columna("C_NOMBRE"), 1);
    EXPECT_EQ(grid_->FinestraCerca->ColumnaActiva(), -1);
    EXPECT_EQ(botoF3_->toolTip(), M61GLOB->Idioma->LlegeixHint(144));
    // From María on, without "Desde el Principio": "MAR" finds Mariana.
    VesARegistre(*taula_, 2);
    Cerca("C_NOMBRE", QStringLiteral("MAR"), [](TM61FinestraBusca* f) { f->CheckDesdeInicio->SetChecked(false); });
    EXPECT_EQ(CodiActual(), QStringLiteral("000003"));
}

TEST_F(ColumnSearch, ADateColumnSearchesWithThePicker)
{
    ObreFinestraClients();
    ResponModal("TM61FinestraBusca", [](QWidget* parModal) {
        auto* f = static_cast<TM61FinestraBusca*>(parModal);
        EXPECT_TRUE(f->DatePickerBusca->isVisible());
        EXPECT_FALSE(f->EditorAlfaNumeric->isVisible());
        f->DatePickerBusca->PosaDate(QDate(2021, 6, 30));
        f->Aceptar->click();
    });
    MenuColumna(Columna("C_ALTA"), 1);
    EXPECT_EQ(CodiActual(), QStringLiteral("000004"));
}

TEST_F(ColumnSearch, OrderingFirstByTheNamesTagSeeksTheFirstKeyAtOrAfterTheValue)
{
    // In a global-editing grid "Ordenación Previa" is offered, ticked for a tag's field.
    ObreFinestraClients(true);
    Cerca("C_NOMBRE", QStringLiteral("MAR"), [](TM61FinestraBusca* f) {
        EXPECT_TRUE(f->CheckOrdenacion->isVisible());
        EXPECT_TRUE(f->CheckOrdenacion->Checked());
        CapturaFinestra(f, QStringLiteral("buscar_columna_ordenacion"));
    });
    EXPECT_EQ(taula_->IndexName(), QStringLiteral("TAG2"));
    // By the upper-cased names "MAR GIL" comes before "MARÍA LÓPEZ": the seek, not the scan.
    EXPECT_EQ(CodiActual(), QStringLiteral("000004"));
    Cerca("C_NOMBRE", QStringLiteral("GAR"));
    EXPECT_EQ(CodiActual(), QStringLiteral("000001"));
}

TEST_F(ColumnSearch, EnterAndBackspaceMoveThroughTheWindowAndF3IsOnlyForTheExpressions)
{
    ObreFinestraClients();
    QStringList recorregut;
    ResponModal("TM61FinestraBusca", [&](QWidget* parModal) {
        auto* f = static_cast<TM61FinestraBusca*>(parModal);
        f->activateWindow();
        EXPECT_EQ(QApplication::focusWidget(), f->EditorAlfaNumeric);
        EXPECT_FALSE(f->BotoF3->isEnabled());
        // Backspace in the empty value goes back to the field combo, Enter there to the value.
        QTest::keyClick(f->EditorAlfaNumeric, Qt::Key_Backspace);
        recorregut << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        recorregut << QApplication::focusWidget()->objectName();
        f->EditorAlfaNumeric->setText(QStringLiteral("MIR"));
        QTest::keyClick(f->EditorAlfaNumeric, Qt::Key_Return);
        recorregut << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    MenuColumna(Columna("C_NOMBRE"), 1);
    EXPECT_EQ(recorregut, (QStringList{QStringLiteral("ComboDescCamps"), QStringLiteral("EditorAlfaNumeric"),
                                       QStringLiteral("Aceptar")}));
    EXPECT_EQ(CodiActual(), QStringLiteral("000006"));
}

TEST_F(ColumnSearch, AGridOrderedByATemporaryIndexIsSearchedInTheSameOrder)
{
    ObreFinestraClients(true);
    // The grid ordered by the number: a temporary index, which the window's copy reads too.
    ASSERT_TRUE(OrdenaPerColumna(grid_, false, Columna("C_NUMERO")));
    ASSERT_TRUE(ColumnaIndexTemporal(grid_, Columna("C_NUMERO")));
    Cerca("C_NUMERO", QStringLiteral("25"), [](TM61FinestraBusca* f) { EXPECT_TRUE(f->CheckOrdenacion->Checked()); });
    EXPECT_EQ(CodiActual(), QStringLiteral("000002"));
    QTest::keyClick(grid_, Qt::Key_Down);
    EXPECT_EQ(CodiActual(), QStringLiteral("000006"));
    // In that order 250 follows, which is not 25.
    EsperaMissatge();
    QTest::keyClick(grid_, Qt::Key_Down);
    EXPECT_EQ(Missatge(), M61GLOB->Idioma->LlegeixSenseHint(232));
    EXPECT_EQ(CodiActual(), QStringLiteral("000006"));
}

class ColumnReplace : public ColumnSearch {
protected:
    // Opens the replacement on a column with a condition and a replacement; the confirmation
    // and the messages expected after it are answered with OK and recorded.
    void Substitueix(const char* parCamp, const QString& parCondicio, const QString& parSubstitucio,
                     const std::function<void(TM61FinestraBusca*)>& parAbans = {}, int parMissatges = 1)
    {
        missatges_.clear();
        ResponModal("TM61FinestraBusca", [=, this](QWidget* parModal) {
            auto* f = static_cast<TM61FinestraBusca*>(parModal);
            EXPECT_TRUE(f->Substituir->isVisible());
            EXPECT_TRUE(f->Condicions->isVisible());
            EXPECT_FALSE(f->ComboDescCamps->isEnabled());
            f->Condicions->setText(parCondicio);
            f->Substituir->setText(parSubstitucio);
            if (parAbans)
                parAbans(f);
            RespostesMissatges(parMissatges);
            f->Aceptar->click();
        });
        MenuColumna(Columna(parCamp), 3);
    }
    void RespostesMissatges(int parQuants)
    {
        if (parQuants == 0)
            return;
        ResponModal("TM61FDLG", [this, parQuants](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            missatges_ << (dialeg->Texto->toPlainText());
            RespostesMissatges(parQuants - 1);
            dialeg->done(1);
        });
    }
    double Import(long parRegistre)
    {
        VesARegistre(*taula_, parRegistre);
        return taula_->FieldByName(QStringLiteral("C_IMPORTE")).AsFloat();
    }
    QStringList missatges_;
};

TEST_F(ColumnReplace, APercentageRaisesEveryAmountAfterTheConfirmation)
{
    ObreFinestraClients(true);
    Substitueix("C_IMPORTE", QString(), QStringLiteral("+10%"),
                [](TM61FinestraBusca* f) { CapturaFinestra(f, QStringLiteral("substituir_columna")); });
    ASSERT_FALSE(missatges_.isEmpty());
    EXPECT_EQ(missatges_.first(), M61GLOB->Idioma->LlegeixSenseHint(198));
    EXPECT_DOUBLE_EQ(Import(1), 1100.00);
    EXPECT_DOUBLE_EQ(Import(2), 275.55);
    EXPECT_DOUBLE_EQ(Import(5), 0.00);
    // The replacement ends the search.
    EXPECT_EQ(grid_->FinestraCerca->ColumnaActiva(), -1);
}

TEST_F(ColumnReplace, AConditionWithAQuotedDateChoosesTheRecords)
{
    ObreFinestraClients(true);
    Substitueix("C_IMPORTE", QStringLiteral("C_ALTA>='01/01/21'"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Import(3), 80.00);
    EXPECT_DOUBLE_EQ(Import(4), 0.00);
    EXPECT_DOUBLE_EQ(Import(6), 0.00);
}

TEST_F(ColumnReplace, TextTheEvaluatorCannotReadIsStoredAsItStands)
{
    ObreFinestraClients(true);
    Substitueix("C_NOMBRE", QStringLiteral("C_NUMERO=25"), QStringLiteral("ABC"));
    VesARegistre(*taula_, 2);
    EXPECT_EQ(taula_->FieldByName(QStringLiteral("C_NOMBRE")).AsString(), QStringLiteral("ABC"));
    VesARegistre(*taula_, 3);
    EXPECT_EQ(taula_->FieldByName(QStringLiteral("C_NOMBRE")).AsString(), QStringLiteral("Mariana Ruiz"));
}

TEST_F(ColumnReplace, RecordsThatRefuseTheValueAreCountedAndTold)
{
    // The field's validation refuses amounts above 500: two records keep theirs.
    M61GLOB->Fitxers[2].Camps->DonaCamp(QStringLiteral("C_IMPORTE")).OnValida = [](const QString& parQui, QString& parText) {
        EXPECT_EQ(parQui, QStringLiteral("*SUSTITUCIONEDGLO"));
        return parText.toDouble() <= 500;
    };
    ObreFinestraClients(true);
    Substitueix("C_IMPORTE", QString(), QStringLiteral("C_IMPORTE*2"), {}, 2);
    EXPECT_DOUBLE_EQ(Import(1), 1000.00);
    EXPECT_DOUBLE_EQ(Import(2), 250.50);
    EXPECT_DOUBLE_EQ(Import(3), 160.00);
    ASSERT_EQ(missatges_.size(), 2);
    EXPECT_EQ(missatges_.at(1), M61GLOB->Idioma->LlegeixSenseHint(234).arg(2));
}

TEST_F(ColumnReplace, AConditionThatIsNoConditionKeepsTheWindowOpen)
{
    ObreFinestraClients(true);
    bool oberta = false;
    ResponModal("TM61FinestraBusca", [&](QWidget* parModal) {
        auto* f = static_cast<TM61FinestraBusca*>(parModal);
        f->Condicions->setText(QStringLiteral("C_IMPORTE+1"));
        f->Substituir->setText(QStringLiteral("1"));
        RespostesMissatges(1);
        f->Aceptar->click();
        oberta = f->isVisible();
        f->Cancelar->click();
    });
    MenuColumna(Columna("C_IMPORTE"), 3);
    EXPECT_TRUE(oberta);
    ASSERT_EQ(missatges_.size(), 1);
    EXPECT_EQ(missatges_.first(), M61GLOB->Idioma->LlegeixSenseHint(40445));
    EXPECT_DOUBLE_EQ(Import(1), 1000.00);
}

TEST_F(ColumnReplace, F3InTheConditionOffersTheGloballyEditableFieldsByName)
{
    ObreFinestraClients(true);
    QString condicio;
    ResponModal("TM61FinestraBusca", [&](QWidget* parModal) {
        auto* f = static_cast<TM61FinestraBusca*>(parModal);
        f->Condicions->setFocus();
        ResponModal("TM61LSCF", [](QWidget* parLlista) {
            auto* llista = static_cast<TM61LSCF*>(parLlista);
            // Line 0 is the header; the fields with an access kind follow: name, amount, date, number.
            EXPECT_EQ(llista->Llista->Cells(0, 2), QStringLiteral("C_IMPORTE"));
            llista->Llista->VesACella(0, 2);
            llista->Aceptar->click();
        });
        QTest::keyClick(f->Condicions, Qt::Key_F3);
        condicio = f->Condicions->text();
        f->Cancelar->click();
    });
    MenuColumna(Columna("C_IMPORTE"), 3);
    EXPECT_EQ(condicio, QStringLiteral("C_IMPORTE"));
}

}  // namespace
