// The user's column layout of a data grid after the converter's start-up: the bytes of
// "TXCLIA.CNG" as saved, the layout read back into a grid (widths, fixed columns, condition),
// an older file's widths, a damaged file or none giving the default columns, nothing to save
// deleting the file, and the money columns' display format.

#include "ColumnGridFixture.h"

#include "ColumnLayouts.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray LlegeixFitxerCNG(const QString& parCami)
{
    QFile fitxer(parCami);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}

void EscriuFitxerCNG(const QString& parCami, const QByteArray& parBytes)
{
    QFile fitxer(parCami);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parBytes);
}

QByteArray CadenaCNG(const char* parText)
{
    return QByteArray(1, 6) + char(qstrlen(parText)) + parText;
}

class ColumnLayoutGrid : public ColumnGrid {
protected:
    QStringList Camps() const
    {
        QStringList camps;
        for (int i = 0; i < grid_->Columns().Count(); ++i)
            camps << grid_->Columns()[i].FieldName;
        return camps;
    }
};

TEST_F(ColumnLayoutGrid, WithoutALayoutTheGridShowsTheTablesFieldsWithTwoFixed)
{
    ObreFinestraClients();
    EXPECT_EQ(Camps(), (QStringList{QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE"), QStringLiteral("C_IMPORTE"),
                                    QStringLiteral("C_ALTA"), QStringLiteral("C_NUMERO")}));
    EXPECT_EQ(grid_->FixedCols(), 2);
    // Titles are the field names (the table has no titled fields); numbers' titles stand right.
    EXPECT_EQ(grid_->Columns()[2].Title.Caption, QStringLiteral("C_IMPORTE"));
    EXPECT_TRUE(grid_->Columns()[2].Title.Alignment & Qt::AlignRight);
    EXPECT_EQ(grid_->Columns()[2].DisplayFormat, QStringLiteral("###,###,###,###0.00;;#"));
    EXPECT_EQ(grid_->Columns()[4].DisplayFormat, QStringLiteral("#############"));
    // A number's width follows its length (12 "B" and one more), a text's the platform's: its
    // length in "0"; every column fits its title.
    const int ampladaB = QFontMetrics(grid_->font()).horizontalAdvance(u'B');
    EXPECT_GE(grid_->Columns()[2].Width, 12 * ampladaB + ampladaB);
    EXPECT_GE(grid_->Columns()[1].Width, 40 * QFontMetrics(grid_->font()).horizontalAdvance(u'0'));
    for (int i = 0; i < grid_->Columns().Count(); ++i)
        EXPECT_GE(grid_->Columns()[i].Width, QFontMetrics(grid_->TitleFont).horizontalAdvance(grid_->Columns()[i].Title.Caption))
            << i;
    CapturaFinestra(finestra_.get(), QStringLiteral("grid_columnas_defecto"));
}

TEST_F(ColumnLayoutGrid, TheSavedLayoutIsTheFileOfTableAndUserAndComesBack)
{
    ObreFinestraClients();
    while (grid_->Columns().Count() > 2)
        grid_->Columns().Delete(2);
    grid_->Columns()[0].Width = 70;
    grid_->Columns()[1].Width = 300;
    grid_->SetFixedCols(1);
    grid_->ColumnesCanviades = true;
    GravaColumnesGrid(*grid_, 2, M61GLOB->LletraUsuari, false, QStringLiteral("C_IMPORTE>0"), 0, false);
    EXPECT_FALSE(grid_->ColumnesCanviades);
    const QByteArray esperat = QByteArray(1, 1) + CadenaCNG("VERSION") + QByteArray("\x02\x02", 2) + CadenaCNG("c_codigo")
                               + QByteArray("\x02\x46", 2) + CadenaCNG("C_NOMBRE") + QByteArray("\x03\x2C\x01", 3)
                               + QByteArray(1, 0) + CadenaCNG("C_IMPORTE>0") + QByteArray(1, 8);
    EXPECT_EQ(LlegeixFitxerCNG(FitxerCNG()), esperat);

    // Another window of the same table and user gets it back.
    finestra_.reset();
    taula_->Close();
    ObreFinestraClients();
    EXPECT_EQ(Camps(), (QStringList{QStringLiteral("C_CODIGO"), QStringLiteral("C_NOMBRE")}));
    EXPECT_EQ(grid_->Columns()[1].Width, 300);
    EXPECT_EQ(grid_->FixedCols(), 1);
    bool imatges = true;
    QString condicio;
    CarregaColumnesGridAmbTitols(*grid_, 2, taula_.get(), imatges, condicio, 0, false);
    EXPECT_EQ(condicio, QStringLiteral("C_IMPORTE>0"));
    EXPECT_FALSE(imatges);
    EXPECT_EQ(grid_->Columns()[1].Title.Caption, QStringLiteral("C_NOMBRE"));
    grid_->Refresca();
    // Columns rebuilt on a grid already shown keep their title row above the rows.
    EXPECT_GE(grid_->horizontalHeader()->geometry().top(), 0);
    EXPECT_GE(grid_->viewport()->geometry().top(), grid_->horizontalHeader()->geometry().bottom());
    CapturaFinestra(finestra_.get(), QStringLiteral("grid_columnas_guardadas"));
}

TEST_F(ColumnLayoutGrid, AnOlderFilesWidthsAreScaledAndAFieldThatWentIsSkipped)
{
    EscriuFitxerCNG(FitxerCNG(), QByteArray(1, 1) + CadenaCNG("c_codigo") + QByteArray("\x02\x46", 2) + CadenaCNG("C_BORRADO")
                                  + QByteArray("\x02\x10", 2) + CadenaCNG("C_IMPORTE") + QByteArray("\x03\x8C\x00", 3)
                                  + QByteArray(1, 0));
    ObreFinestraClients();
    EXPECT_EQ(Camps(), (QStringList{QStringLiteral("C_CODIGO"), QStringLiteral("C_IMPORTE")}));
    // 140 read as 160; 70 as 80, grown to its title when narrower.
    EXPECT_EQ(grid_->Columns()[1].Width, 160);
    EXPECT_GE(grid_->Columns()[0].Width, 80);
    EXPECT_EQ(grid_->FixedCols(), 1);
}

TEST_F(ColumnLayoutGrid, ADamagedFileGivesTheDefaultColumnsAndNothingToSaveDeletesIt)
{
    const QByteArray bo = EscriuDisposicioColumnes({{QStringLiteral("C_NOMBRE"), 120, false}}, QString(), false);
    EscriuFitxerCNG(FitxerCNG(), bo.left(15));
    ObreFinestraClients();
    EXPECT_EQ(grid_->Columns().Count(), 5);
    // The fixed columns the failed read had set to 0 stay so.
    EXPECT_EQ(grid_->FixedCols(), 0);

    GravaColumnesGrid(*grid_, 2, M61GLOB->LletraUsuari, false, QString(), grid_->Columns().Count(), false);
    EXPECT_FALSE(QFile::exists(FitxerCNG()));
}

TEST_F(ColumnLayoutGrid, TheSearchWindowsImagesOptionAloneKeepsItsOwnColumns)
{
    ObreFinestraClients();
    while (grid_->Columns().Count() > 1)
        grid_->Columns().Delete(1);
    // Images on and no column of its own after the search column: the file carries the option.
    GravaColumnesGrid(*grid_, 2, M61GLOB->LletraUsuari, true, QString(), 1, true);
    bool imatges = false;
    QString condicio;
    CarregaColumnesGridAmbTitols(*grid_, 2, taula_.get(), imatges, condicio, 1, true);
    EXPECT_TRUE(imatges);
    ASSERT_EQ(grid_->Columns().Count(), 1);
    EXPECT_EQ(grid_->Columns()[0].FieldName, QStringLiteral("C_CODIGO"));
    // A damaged file leaves the search column too.
    const QString cnb = CamiLocal(M61GLOB->DonaCarpetaDades() + QStringLiteral("TXCLIA.CNB"));
    EscriuFitxerCNG(cnb, QByteArray("\x01\x06\x07VERS", 7));
    CarregaColumnesGrid(*grid_, 2, taula_.get(), imatges, condicio, 1, true);
    ASSERT_EQ(grid_->Columns().Count(), 1);
    EXPECT_FALSE(imatges);
}

TEST_F(ColumnLayoutGrid, TheSearchWindowsFileLeavesItsOwnColumnsWhenMissing)
{
    ObreFinestraClients();
    while (grid_->Columns().Count() > 1)
        grid_->Columns().Delete(1);
    bool imatges = true;
    QString condicio = QStringLiteral("x");
    CarregaColumnesGrid(*grid_, 2, taula_.get(), imatges, condicio, 1, true);
    EXPECT_EQ(grid_->Columns().Count(), 1);
    EXPECT_FALSE(imatges);
    EXPECT_TRUE(condicio.isEmpty());
}

}  // namespace
