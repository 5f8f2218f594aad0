#include "StringGridModel.h"

#include "M72.Defs.Regional.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A grid with a properties table by column, editors that record what is asked of them, and
// the events it raised.
class EditorsProva : public tM72StringGridEditors {
public:
    bool Edit = false;
    QString Text;
    bool Refusa = false;
    int Obertures = 0;
    bool EditMostrat() const override { return Edit; }
    bool ComboMostrat() const override { return false; }
    QString TextEdit() const override { return Edit ? Text : QString(); }
    bool AmagaEditor(bool) override
    {
        if (Refusa)
            return false;
        Edit = false;
        return true;
    }
    void MostraEditor() override
    {
        Edit = true;
        ++Obertures;
    }
};

class Reixa : public ::testing::Test {
protected:
    tM72StringGridModel reixa;
    EditorsProva editors;
    std::map<int, std::function<void(int, tM72GridPropietatsCelda&)>> perColumna;
    QList<int> filesInserides;
    int ultimaCasella = 0;
    int retroPrimera = 0;

    void SetUp() override
    {
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        reixa.Editors = &editors;
        reixa.OnObtePropietatsCelda = [this](int c, int r, tM72GridPropietatsCelda& p) {
            if (perColumna.count(c))
                perColumna[c](r, p);
        };
        reixa.OnUsuariInsertaFila = [this](int r) { filesInserides.append(r); };
        reixa.OnPolsatINTROUltimaCasella = [this] { ++ultimaCasella; };
        reixa.OnPolsatRetroCol1Fila1 = [this] { ++retroPrimera; };
        reixa.PosaColCount(3);
    }

    void Omple(const QList<QStringList>& parFiles)
    {
        reixa.PosaRowCount(int(parFiles.size()));
        for (int r = 0; r < parFiles.size(); ++r)
            for (int c = 0; c < parFiles[r].size(); ++c)
                reixa.PosaCells(c, r, parFiles[r][c]);
    }
    QStringList Columna(int parCol)
    {
        QStringList valors;
        for (int r = 0; r < reixa.RowCount(); ++r)
            valors.append(reixa.Cells(parCol, r));
        return valors;
    }
};

TEST_F(Reixa, CellsOutOfRangeReadEmptyAndIgnoreWrites)
{
    Omple({{"a", "b", "c"}});
    reixa.PosaCells(3, 0, "x");
    reixa.PosaCells(0, 1, "x");
    EXPECT_EQ(reixa.Cells(3, 0), QString());
    EXPECT_EQ(reixa.Cells(0, -1), QString());
    reixa.PosaRowCount(2);
    EXPECT_EQ(reixa.Cells(0, 1), QString());
    EXPECT_EQ(reixa.Cells(2, 0), "c");
    reixa.PosaFixedCols(7);
    EXPECT_EQ(reixa.FixedCols(), 2);
}

TEST_F(Reixa, PropertiesWithoutHandlerAndTheRedAmount)
{
    reixa.OnObtePropietatsCelda = nullptr;
    const tM72GridPropietatsCelda defecte = reixa.ObtePropietatsCelda(0, 0);
    EXPECT_TRUE(defecte.Visible && defecte.Editable);
    EXPECT_EQ(defecte.CalculaWidth(), 247);
    reixa.PosaOpcions({toGrid_CursorLineaEntera});
    EXPECT_FALSE(reixa.ObtePropietatsCelda(0, 0).Editable);

    reixa.OnObtePropietatsCelda = [](int c, int, tM72GridPropietatsCelda& p) {
        p.Tipus = tMoneda;
        if (c == 1)
            p.FontColor = QColor(0, 0, 255);
    };
    Omple({{" -3,5", "-3"}});
    EXPECT_EQ(reixa.ObtePropietatsCelda(0, 0).FontColor, QColor(255, 0, 0));
    EXPECT_EQ(reixa.ObtePropietatsCelda(1, 0).FontColor, QColor(0, 0, 255));
    EXPECT_EQ(reixa.ObtePropietatsCelda(0, 0).Decimals.toInt(), 2);
    // Rows that do not exist are answered too (the blank area asks row -2).
    EXPECT_TRUE(reixa.ObtePropietatsCelda(0, -2).Visible);
}

TEST_F(Reixa, SortStringRoundTripsAndSkipsWhatIsNotAColumn)
{
    reixa.PosaColCount(5);
    Omple({{"b", "", "1"}, {"a", "", "2"}, {"a", "", "1"}, {"b", "", "2"}});
    reixa.PosaColumnesOrdenades("2,-0");
    EXPECT_EQ(reixa.ColumnesOrdenades(), "2,-0");
    EXPECT_EQ(Columna(2), QStringList({"1", "1", "2", "2"}));
    EXPECT_EQ(Columna(0), QStringList({"b", "a", "b", "a"}));
    EXPECT_EQ(reixa.Row(), 0);
    EXPECT_EQ(reixa.OrdreColumna(0), -1);

    reixa.PosaColumnesOrdenades("x,1");
    EXPECT_EQ(reixa.ColumnesOrdenades(), "1");
    reixa.PosaColumnesOrdenades("9");
    EXPECT_EQ(reixa.ColumnesOrdenades(), QString());
}

TEST_F(Reixa, NumbersAndAmountsSortByValueDatesAsDatesTextIgnoringCase)
{
    perColumna[0] = [](int, tM72GridPropietatsCelda& p) { p.Tipus = tNumeric; };
    perColumna[1] = [](int, tM72GridPropietatsCelda& p) { p.Tipus = tData; };
    Omple({{"10", "01/02/2020", "beta"}, {"9", "15/01/2021", "Alfa"}, {"-2,5", "31/12/2019", "alfa2"}, {"", "", "Gamma"}});
    reixa.PosaColumnesOrdenades("0");
    EXPECT_EQ(Columna(0), QStringList({"", "-2,5", "9", "10"}));
    reixa.PosaColumnesOrdenades("-1");
    EXPECT_EQ(Columna(1).mid(0, 1), QStringList({""}));  // an empty date counts as today
    EXPECT_EQ(Columna(1).mid(1), QStringList({"15/01/2021", "01/02/2020", "31/12/2019"}));
    reixa.PosaColumnesOrdenades("2");
    EXPECT_EQ(Columna(2), QStringList({"Alfa", "alfa2", "beta", "Gamma"}));
}

TEST_F(Reixa, DeletingRowsKeepsTheSelectionOfTheOthersAndFocusesWhereTheyWere)
{
    reixa.PosaColCount(1);
    Omple({{"0"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}});
    reixa.CanviaFila(0);
    reixa.EntraModeSeleccio();
    reixa.SeleccionaFila(8, true);
    reixa.EsborraFiles(2, 4);
    EXPECT_EQ(reixa.RowCount(), 7);
    EXPECT_EQ(reixa.Row(), 2);
    EXPECT_EQ(Columna(0), QStringList({"0", "1", "5", "6", "7", "8", "9"}));
    EXPECT_TRUE(reixa.EstaFilaSeleccionada(5));
    EXPECT_TRUE(reixa.EstaFilaSeleccionada(0));

    Omple({{"a"}, {"b"}, {"c"}});
    reixa.CanviaFila(0);
    reixa.EntraModeSeleccio();
    reixa.SeleccionaFila(2, true);
    EXPECT_EQ(reixa.NumFilesSeleccionades(), 2);
    EXPECT_EQ(reixa.Selection(), qMakePair(0, 1));
    reixa.EsborraFilesSeleccionades();
    EXPECT_EQ(reixa.Selection(), qMakePair(-1, -2));
    EXPECT_EQ(Columna(0), QStringList({"b"}));
    EXPECT_EQ(reixa.Row(), 0);
    EXPECT_FALSE(reixa.Seleccionant());
    EXPECT_EQ(reixa.NumFilesSeleccionades(), 0);

    // The user's Ctrl+Delete never leaves the grid without rows.
    EXPECT_TRUE(reixa.EsborraFilesUsuari());
    EXPECT_EQ(reixa.RowCount(), 1);
    EXPECT_EQ(reixa.Cells(0, 0), QString());
    reixa.OnUsuariEsborraFilesSeleccionades = [] { return false; };
    reixa.PosaCells(0, 0, "x");
    EXPECT_FALSE(reixa.EsborraFilesUsuari());
    EXPECT_EQ(reixa.Cells(0, 0), "x");
}

TEST_F(Reixa, EmptyRowsAreDroppedWhenLeftAndMarkOrHiddenCellsDoNotCount)
{
    perColumna[1] = [](int, tM72GridPropietatsCelda& p) { p.ValorsColumnaMarca = "A;B"; };
    perColumna[2] = [](int, tM72GridPropietatsCelda& p) { p.Visible = false; };
    Omple({{"x", "", ""}, {"", "B", "hidden"}, {" ", "", ""}});
    EXPECT_TRUE(reixa.EstaFilaBuida(1));
    EXPECT_FALSE(reixa.EstaFilaBuida(2));  // a blank is content
    reixa.CanviaFila(1);
    editors.Edit = true;
    editors.Text = "typed";
    EXPECT_FALSE(reixa.EstaFilaBuida(1));
    editors.Edit = false;
    EXPECT_TRUE(reixa.CanviaFila(2));
    EXPECT_EQ(reixa.RowCount(), 2);
    EXPECT_EQ(reixa.Row(), 1);
    EXPECT_EQ(reixa.Cells(0, 1), " ");

    reixa.PosaRowCount(1);
    reixa.PosaCells(0, 0, "");
    EXPECT_TRUE(reixa.EstaReixaBuida());
}

TEST_F(Reixa, LineValidationGuardsEveryRowChange)
{
    Omple({{"a"}, {"b"}, {""}});
    reixa.CanviaFila(0);
    QList<int> validades;
    bool accepta = false;
    reixa.OnValidaLinea = [&](int r, bool) {
        validades.append(r);
        return accepta;
    };
    EXPECT_FALSE(reixa.CanviaFila(1));
    EXPECT_EQ(reixa.Row(), 0);
    accepta = true;
    EXPECT_TRUE(reixa.CanviaFila(1));
    EXPECT_EQ(validades, QList<int>({0, 0}));
    // A cell refusing its value keeps the cursor where it is.
    editors.Edit = true;
    editors.Refusa = true;
    EXPECT_FALSE(reixa.CanviaFila(0));
    EXPECT_EQ(reixa.Row(), 1);

    perColumna[0] = [](int r, tM72GridPropietatsCelda& p) { p.Enabled = r != 2; };
    editors.Refusa = false;
    EXPECT_FALSE(reixa.Posiciona(0, 2));
    EXPECT_EQ(reixa.Row(), 1);
    EXPECT_TRUE(reixa.Posiciona(0, 0));
}

TEST_F(Reixa, AutoWidthTakesWhatTheOthersLeave)
{
    perColumna[0] = [](int, tM72GridPropietatsCelda& p) { p.AmpladaPixelsForcada = 120; p.TitolText = "Uno"; };
    perColumna[1] = [](int, tM72GridPropietatsCelda& p) { p.AmpladaAutomatica = true; p.Ordenable = tM72Co_Si; };
    perColumna[2] = [](int, tM72GridPropietatsCelda& p) { p.AmpladaPixelsForcada = 80; };
    const QList<tM72StringGridColumna> columnes = reixa.AplicaColWidthsiTitols(396, 17);
    EXPECT_EQ(columnes[1].Amplada, 179);
    EXPECT_TRUE(columnes[1].Ordenable);
    EXPECT_FALSE(columnes[0].Ordenable);
    EXPECT_EQ(columnes[0].Titol, "Uno");
    perColumna[2] = [](int, tM72GridPropietatsCelda& p) { p.AmpladaPixelsForcada = -1000; };
    const QList<tM72StringGridColumna> ampla = reixa.AplicaColWidthsiTitols(396, 17);
    EXPECT_EQ(ampla[2].Amplada, 0);
    EXPECT_TRUE(ampla[2].Visible);
}

TEST_F(Reixa, EnterOnTheLastCellOfAGrowingGridAppendsARowAndKeepsEditing)
{
    reixa.PosaOpcions({toGrid_PermetCreixer});
    perColumna[1] = [](int, tM72GridPropietatsCelda& p) { p.PararEnAutoIncrementa = tpaa_No; };
    Omple({{"a", "", "c"}});
    reixa.Posiciona(2, 0);
    editors.MostraEditor();
    editors.Obertures = 0;
    reixa.AutoIncrementa(true);
    EXPECT_EQ(reixa.RowCount(), 2);
    EXPECT_EQ(filesInserides, QList<int>({1}));
    EXPECT_EQ(reixa.Row(), 1);
    EXPECT_EQ(reixa.Col(), 0);
    EXPECT_EQ(editors.Obertures, 1);
    EXPECT_FALSE(reixa.fSemaforNoValidaCelda);

    // Forward skips the column that never stops; backward from column 0 of row 0 reports it.
    reixa.Posiciona(0, 0);
    reixa.AutoIncrementa(true);
    EXPECT_EQ(reixa.Col(), 2);
    reixa.Posiciona(0, 0);
    reixa.AutoIncrementa(false);
    EXPECT_EQ(retroPrimera, 1);
}

TEST_F(Reixa, WithoutGrowthTheLastCellReportsAndTheCursorStays)
{
    Omple({{"a", "b", "c"}});
    reixa.Posiciona(2, 0);
    reixa.AutoIncrementa(true);
    EXPECT_EQ(ultimaCasella, 1);
    EXPECT_EQ(reixa.RowCount(), 1);
    EXPECT_EQ(reixa.Col(), 2);
}

TEST_F(Reixa, AdvanceStopsByKindAndVisitsTwoLineCellsTwiceForward)
{
    perColumna[0] = [](int, tM72GridPropietatsCelda& p) { p.ComparteixCeldaAmbColumna = 2; };
    perColumna[1] = [](int, tM72GridPropietatsCelda& p) { p.PararEnAutoIncrementa = tpaa_SiNomesRETRO; };
    perColumna[2] = [](int, tM72GridPropietatsCelda& p) { p.Visible = false; p.ComparteixCeldaAmbColumna = 0; };
    Omple({{"a", "b", "c"}, {"d", "e", "f"}});
    reixa.Posiciona(0, 0);
    reixa.AutoIncrementa(true);
    EXPECT_EQ(reixa.Col(), 0);
    EXPECT_TRUE(reixa.fEditantEditSegonDeCelda);
    reixa.AutoIncrementa(true);  // the lower half goes on; column 1 only stops backward
    EXPECT_EQ(reixa.Row(), 1);
    EXPECT_EQ(reixa.Col(), 0);
    EXPECT_FALSE(reixa.fEditantEditSegonDeCelda);
    reixa.AutoIncrementa(false);
    EXPECT_EQ(reixa.Row(), 0);
    EXPECT_EQ(reixa.Col(), 1);
}

TEST_F(Reixa, RestartingCellDropsTheEmptyLastRowAndGoesBackToTheTop)
{
    reixa.PosaOpcions({toGrid_PermetFilesEnBlanc});
    perColumna[2] = [](int r, tM72GridPropietatsCelda& p) {
        if (r == 1)
            p.PararEnAutoIncrementa = tpaa_Reinicia;
    };
    Omple({{"a", "b", "c"}, {"", "", ""}});
    reixa.Posiciona(1, 1);
    reixa.AutoIncrementa(true);
    EXPECT_EQ(reixa.RowCount(), 1);
    EXPECT_EQ(reixa.Row(), 0);
    EXPECT_EQ(reixa.Col(), 0);
}

TEST_F(Reixa, CtrlInsertAndDownDoNotGrowFromAnEmptyRowWithoutBlankRows)
{
    reixa.PosaOpcions({toGrid_PermetInsertar, toGrid_PermetCreixer});
    Omple({{"", "", ""}});
    reixa.Posiciona(0, 0);
    EXPECT_EQ(reixa.InsertaFilaUsuari(), -1);
    EXPECT_EQ(reixa.RowCount(), 1);
    reixa.PosaCells(0, 0, "x");
    EXPECT_EQ(reixa.InsertaFilaUsuari(), 0);
    EXPECT_EQ(reixa.RowCount(), 2);
    EXPECT_EQ(reixa.Cells(0, 1), "x");
    EXPECT_TRUE(reixa.fEditantNovaFilaInsertada);
    EXPECT_TRUE(reixa.UsuariHaModificat);
}

TEST(MarcaReixa, StepsSkippingUnselectableValuesAndDrawsItsGlyphs)
{
    struct Cas {
        QString Valors;
        QString Text;
        QString Seguent;
    };
    const QString y2 = QString(QChar(2)) + "Y";
    tM72StringGridModel reixa;
    reixa.PosaColCount(1);
    reixa.PosaRowCount(1);
    QString valors;
    reixa.OnObtePropietatsCelda = [&](int, int, tM72GridPropietatsCelda& p) { p.ValorsColumnaMarca = valors; };
    reixa.Posiciona(0, 0);
    for (const Cas& cas : {Cas{"X;Y;Z", "X", "Y"}, Cas{"X;Y;Z", "Y", "Z"}, Cas{"X;Y;Z", "Z", "X"},
                           Cas{"X;Y;Z", "other", "X"}, Cas{"X;" + y2 + ";Z", "X", "Z"}, Cas{"X;" + y2 + ";Z", "Z", "X"}}) {
        valors = cas.Valors;
        reixa.PosaCells(0, 0, cas.Text);
        EXPECT_TRUE(reixa.PasValorMarca());
        EXPECT_EQ(reixa.Cells(0, 0), cas.Seguent) << qPrintable(cas.Valors + " " + cas.Text);
    }
    EXPECT_EQ(tM72StringGridModel::GlyphMarca("A;B;C", "A"), -1);
    EXPECT_EQ(tM72StringGridModel::GlyphMarca("A;B;C", " B "), 5);
    EXPECT_EQ(tM72StringGridModel::GlyphMarca("A;B;C", "C"), 6);
    EXPECT_EQ(tM72StringGridModel::GlyphMarca("A;B;C", "D"), -1);
    EXPECT_EQ(tM72StringGridModel::GlyphMarca("1;2;3;4;5;6;7;8", "8"), 10);
    EXPECT_EQ(tM72StringGridModel::GlyphMarca("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15", "15"), 17);
}

TEST(ComboReixa, ItemsKeepEmptyPiecesAndNothingAfterAFinalSeparator)
{
    EXPECT_EQ(tM72StringGridModel::ItemsDeCombo("A||B|"), QStringList({"A", "", "B"}));
    const QString llarg = QString(1500, u'x');
    EXPECT_EQ(tM72StringGridModel::ItemsDeCombo("A|" + llarg + "|C").size(), 3);
}

TEST(TextCelda, AmountsFormattedAndZeroBlankedOnRequest)
{
    PosaFormatRegionalActual(FormatRegionalEspanyol());
    tM72GridPropietatsCelda p;
    p.Inicialitza();
    p.Tipus = tMoneda;
    p.CalculaValors(2);
    EXPECT_EQ(tM72StringGridModel::FormataTextCelda("1234567,5", p), "1.234.567,50");
    EXPECT_EQ(tM72StringGridModel::FormataTextCelda("-2,5", p), "-2,50");
    EXPECT_EQ(tM72StringGridModel::FormataTextCelda("0", p), "0,00");
    p.PintarZero = false;
    EXPECT_EQ(tM72StringGridModel::FormataTextCelda("0", p), QString());
    p.Formatat = false;
    EXPECT_EQ(tM72StringGridModel::FormataTextCelda("1234", p), "1234,00");
    tM72GridPropietatsCelda especial;
    especial.Inicialitza();
    especial.Ordenable = tM72Co_Especial;
    EXPECT_EQ(tM72StringGridModel::FormataTextCelda(QString("a") + QChar(9) + "b", especial), "a b");
}

}  // namespace
