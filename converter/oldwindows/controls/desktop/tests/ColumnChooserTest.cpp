// The column chooser "Configuración de la Edición Global" over the customers grid, as the
// maintenance bar and the record search window's configuration button open it: the visible
// list with its end mark that cannot go, "Campo Fijo", "Campos Iniciales", insertion from the
// available list, the condition checked by the data engine, fields added by the user offered by
// name, and OK saving the layout without blank rows.

#include "ColumnGridFixture.h"

#include "ColumnLayouts.h"
#include "M61BOTO.Marc.h"
#include "M61EGC.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "TM61FDLG.h"

#include <QFile>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class ColumnChooser : public ColumnGrid {
protected:
    // The window as the maintenance bar shows it: the grid's slot and fixed columns, the
    // condition shown.
    int Obre(const std::function<void(TM61EGCF*)>& parResposta, const QString& parCondicio = QString())
    {
        ResponModal("TM61EGCF", [parResposta](QWidget* parModal) { parResposta(static_cast<TM61EGCF*>(parModal)); });
        TM61EGCF finestra(finestra_.get());
        finestra.Configura(grid_, 2, grid_->FixedCols(), true, parCondicio);
        return finestra.exec();
    }
    static QStringList Visibles(TM61EGCF* parF)
    {
        QStringList camps;
        for (int fila = 1; fila < parF->Presentados->RowCount(); ++fila)
            camps << parF->Presentados->Cells(1, fila);
        return camps;
    }
    QString missatge_;
    void EsperaMissatge()
    {
        ResponModal("TM61FDLG", [this](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            missatge_ = dialeg->Texto->toPlainText();
            dialeg->done(1);
        });
    }
};

TEST_F(ColumnChooser, TheListsShowTheFieldsAndTheColumnsWithTheEndMarkThatCannotGo)
{
    ObreFinestraClients();
    const int resultat = Obre([](TM61EGCF* f) {
        EXPECT_EQ(f->Disponibles->RowCount(), 6);
        EXPECT_EQ(f->Disponibles->Cells(0, 1), QStringLiteral("C_CODIGO"));
        EXPECT_EQ(Visibles(f).last(), QString());
        EXPECT_EQ(f->Presentados->Cells(0, f->Presentados->RowCount() - 1), M61GLOB->Idioma->LlegeixSenseHint(304));
        EXPECT_EQ(f->ColumnesFixes, 2);
        CapturaFinestra(f, QStringLiteral("configuracion_columnas"));
        // Delete on the end mark: refused.
        f->Presentados->setFocus();
        f->Presentados->VesACella(0, f->Presentados->RowCount() - 1);
        const int files = f->Presentados->RowCount();
        QTest::keyClick(f->Presentados, Qt::Key_Delete);
        EXPECT_EQ(f->Presentados->RowCount(), files);
        EXPECT_FALSE(f->BotoDEL->isEnabled());
        // Delete on a column past the fixed ones takes it away.
        f->Presentados->VesACella(0, 3);
        QTest::keyClick(f->Presentados, Qt::Key_Delete);
        EXPECT_EQ(f->Presentados->RowCount(), files - 1);
        EXPECT_FALSE(Visibles(f).contains(QStringLiteral("C_IMPORTE")));
        f->BotoOK->click();
    });
    EXPECT_EQ(resultat, 1);
    // The saved layout lacks the deleted column.
    bool imatges = false;
    QString condicio;
    CarregaColumnesGrid(*grid_, 2, taula_.get(), imatges, condicio, 0, false);
    EXPECT_EQ(grid_->Columns().IndexDe(QStringLiteral("C_IMPORTE")), -1);
    EXPECT_EQ(grid_->Columns().Count(), 4);
    EXPECT_EQ(grid_->FixedCols(), 2);
}

TEST_F(ColumnChooser, CampoFijoOnTheThirdRowFixesThreeAndOnTheSecondFixedRowOne)
{
    ObreFinestraClients();
    grid_->SetFixedCols(0);
    Obre([](TM61EGCF* f) {
        EXPECT_EQ(f->ColumnesFixes, 0);
        f->Presentados->setFocus();
        f->Presentados->VesACella(0, 3);
        QTest::keyClick(f->Presentados, Qt::Key_F);
        EXPECT_EQ(f->ColumnesFixes, 3);
        f->Presentados->VesACella(0, 2);
        f->BotoCampoFijo->click();
        EXPECT_EQ(f->ColumnesFixes, 1);
        f->BotoOK->click();
    });
    bool imatges = false;
    QString condicio;
    CarregaColumnesGrid(*grid_, 2, taula_.get(), imatges, condicio, 0, false);
    EXPECT_EQ(grid_->FixedCols(), 1);
}

TEST_F(ColumnChooser, AFieldNameAloneIsNoConditionAndAnEmptyOnePasses)
{
    ObreFinestraClients();
    bool obertaDespres = false;
    Obre([&](TM61EGCF* f) {
        f->EditCondiciones->setText(QStringLiteral("C_NOMBRE"));
        EsperaMissatge();
        f->BotoOK->click();
        obertaDespres = f->isVisible();
        EXPECT_EQ(missatge_, M61GLOB->Idioma->LlegeixSenseHint(346));
        f->EditCondiciones->setText(QStringLiteral("C_IMPORTE > 100"));
        f->BotoOK->click();
    });
    EXPECT_TRUE(obertaDespres);
    bool imatges = false;
    QString condicio;
    CarregaColumnesGrid(*grid_, 2, taula_.get(), imatges, condicio, 0, false);
    EXPECT_EQ(condicio, QStringLiteral("C_IMPORTE > 100"));
    const int resultat = Obre([](TM61EGCF* f) {
        f->EditCondiciones->clear();
        f->BotoOK->click();
    });
    EXPECT_EQ(resultat, 1);
}

TEST_F(ColumnChooser, InsertingFromTheAvailableListAndTheInitialFields)
{
    ObreFinestraClients();
    while (grid_->Columns().Count() > 2)
        grid_->Columns().Delete(2);
    Obre([](TM61EGCF* f) {
        EXPECT_EQ(Visibles(f), (QStringList{QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE"), QString()}));
        // INS on the end mark, then Enter on the amount in the available list.
        f->Presentados->setFocus();
        f->Presentados->VesACella(0, 3);
        ASSERT_TRUE(f->BotoINS->isEnabled());
        f->BotoINS->click();
        EXPECT_TRUE(f->ModeInsercio);
        f->Disponibles->VesACella(0, 3);
        QTest::keyClick(f->Disponibles, Qt::Key_Return);
        EXPECT_FALSE(f->ModeInsercio);
        EXPECT_EQ(Visibles(f), (QStringList{QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE"), QStringLiteral("C_IMPORTE"),
                                            QString()}));
        EXPECT_EQ(f->Mode, 3);
        f->BotoCampsIni->click();
        EXPECT_EQ(Visibles(f).size(), 6);
        EXPECT_EQ(f->ColumnesFixes, 2);
        f->BotoESC->click();
    });
    // Cancelled: nothing saved.
    EXPECT_FALSE(QFile::exists(FitxerCNG()));
}

TEST_F(ColumnChooser, IniInTheVisibleListUndoesTheChanges)
{
    ObreFinestraClients();
    Obre([](TM61EGCF* f) {
        f->Presentados->setFocus();
        f->Presentados->VesACella(0, 4);
        QTest::keyClick(f->Presentados, Qt::Key_Delete);
        EXPECT_EQ(Visibles(f).size(), 5);
        ASSERT_EQ(f->Mode, 1);
        ASSERT_TRUE(f->BotoINI->isEnabled());
        f->BotoINI->click();
        EXPECT_EQ(Visibles(f).size(), 6);
        EXPECT_EQ(f->Mode, 3);
        f->BotoESC->click();
    });
}

TEST_F(ColumnChooser, FieldsDraggedOntoTheVisibleListGoBeforeTheTargetRowNeverAmongTheFixed)
{
    ObreFinestraClients();
    while (grid_->Columns().Count() > 2)
        grid_->Columns().Delete(2);
    Obre([this](TM61EGCF* f) {
        // The test's main form stands on the screen, not 10,000 pixels above it as the
        // converter's: the chooser placed from it is brought back where the pointer is.
        f->move(0, 0);
        finestra_->move(0, 3000);
        QWidget* origen = f->Disponibles->viewport();
        auto centre = [](TM61SGrid* parGrid, int parFila) {
            return parGrid->visualRect(parGrid->model()->index(parFila - 1, 0)).center();
        };
        auto aLaLlista = [&](int parFila) {
            return origen->mapFromGlobal(f->Presentados->viewport()->mapToGlobal(centre(f->Presentados, parFila)));
        };
        // C_ALTA onto a fixed row: refused.
        QTest::mousePress(origen, Qt::LeftButton, {}, centre(f->Disponibles, 4));
        QTest::mouseMove(origen, centre(f->Disponibles, 4) + QPoint(30, 0));
        ASSERT_TRUE(f->Disponibles->Dragging());
        QTest::mouseMove(origen, aLaLlista(1));
        QTest::mouseRelease(origen, Qt::LeftButton, {}, aLaLlista(1));
        EXPECT_EQ(Visibles(f), (QStringList{QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE"), QString()}));
        // C_NUMERO onto the end mark: it goes before it (another row, so that the press is no
        // double click).
        QTest::mousePress(origen, Qt::LeftButton, {}, centre(f->Disponibles, 5));
        QTest::mouseMove(origen, centre(f->Disponibles, 5) + QPoint(30, 0));
        ASSERT_TRUE(f->Disponibles->Dragging());
        QTest::mouseMove(origen, aLaLlista(3));
        QTest::mouseRelease(origen, Qt::LeftButton, {}, aLaLlista(3));
        EXPECT_EQ(Visibles(f), (QStringList{QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE"), QStringLiteral("C_NUMERO"),
                                            QString()}));
        f->BotoESC->click();
    });
}

TEST_F(ColumnChooser, FieldsTheUserAddedAreOfferedByTheirNames)
{
    M61DefFitx& clients = M61GLOB->Fitxers[2];
    clients.CampsTitolats = 6;
    clients.Camps->Afegeix(QStringLiteral("X_SIGLAS"), 15, 0, quint8(TM61TipusEdit::tCaracter), 2);
    // Standard fields need a title to be offered: give them one through the titles hook.
    OnDonaTitolCamp = [](int, int parCamp) { return parCamp < 6 ? QStringLiteral("Título %1").arg(parCamp) : QString(); };
    ObreFinestraClients();
    Obre([](TM61EGCF* f) {
        const int darrera = f->Disponibles->RowCount() - 1;
        EXPECT_EQ(f->Disponibles->Cells(0, darrera), QStringLiteral("X_SIGLAS"));
        EXPECT_EQ(f->Disponibles->Cells(1, darrera), QStringLiteral("X_SIGLAS"));
        EXPECT_EQ(f->Disponibles->Cells(1, 1), QStringLiteral("Título 0"));
        f->BotoESC->click();
    });
    OnDonaTitolCamp = DonaTitolCamp;
}

TEST_F(ColumnChooser, TheSearchWindowsListIsSavedToItsOwnFileWithoutItsSearchColumns)
{
    ObreFinestraClients();
    bool imatges = true;
    ResponModal("TM61EGCF", [](QWidget* parModal) {
        auto* f = static_cast<TM61EGCF*>(parModal);
        EXPECT_FALSE(f->MarcCondicions->isVisible());
        // The first column is the search window's own.
        EXPECT_EQ(f->Presentados->Cells(1, 1), QStringLiteral("C_NOMBRE"));
        f->BotoOK->click();
    });
    EXPECT_TRUE(ConfiguraColumnesCerca(*grid_, 2, imatges, true, 1, 1));
    const QString cnb = CamiLocal(M61GLOB->DonaCarpetaDades() + QStringLiteral("TXCLIA.CNB"));
    QFile fitxer(cnb);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const TDisposicioLlegida d = LlegeixDisposicioColumnes(
        fitxer.readAll(), [](const QString& parNom) { return parNom.toUpper().startsWith(QLatin1String("C_")); }, 2000);
    ASSERT_FALSE(d.Columnes.isEmpty());
    EXPECT_EQ(d.Columnes.first().Camp, QStringLiteral("C_NOMBRE"));
    EXPECT_TRUE(d.Imatges);
}

}  // namespace
