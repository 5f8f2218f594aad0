#include "../../../../database/tests/ContextFixture.h"
#include "CapturaFinestres.h"
#include "GridSearch.h"
#include "GridSearchLogic.h"
#include "M72.Defs.Regional.h"
#include "MessageBox.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A grid over TXSIIREG (R_ID, R_ESTADO, R_TEXTO, R_NUM, R_CONTRASTE), a table of SII records
// the program defines, with its search hooks installed.
class GridSearch : public ContextEmpresaFixtureP {
protected:
    QWidget finestra;
    tM72DBGrid* grid = nullptr;

    void PreparaEmpresa() override
    {
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        tM72DefinicioCamps& camps =
            *AfegeixDefTaula(context->DefTaules(), QStringLiteral("TXSIIREG"), tM72BD_Empresa, 0).DefCamps;
        camps.Add("R_ID", tNumeric, tcPrimarykey, 9, 0, d_No);
        camps.Add("R_ESTADO", tCaracter, tcNormal, 1, 0, d_No);
        camps.Add("R_TEXTO", tCaracter, tcNormal, 30, 0, d_No);
        camps.Add("R_NUM", tNumeric, tcNormal, 9, 0, d_No);
        camps.Add("R_CONTRASTE", tCaracter, tcNormal, 1, 0, d_No);
        DbConnection& c = context->ConnexioEmpresa();
        c.ExecSQL(QStringLiteral("CREATE TABLE TXSIIREG (R_ID INTEGER NOT NULL PRIMARY KEY, R_ESTADO CHAR(1), "
                                 "R_TEXTO VARCHAR(30), R_NUM INTEGER, R_CONTRASTE CHAR(1))"));
        const QList<QVariantList> files = {{1, "P", "XAYYBZ", 10, "1"},   {2, "C", "nada", 20, "2"},
                                           {3, "X", "o'clock", 30, "P"},  {4, "I", "AB", 40, "5"},
                                           {5, "P", "a\\' OR 1=1", 50, "3"}};
        for (const QVariantList& fila : files)
            c.ExecSQLPositional(QStringLiteral("INSERT INTO TXSIIREG VALUES (?,?,?,?,?)"), fila);
        finestra.resize(620, 300);
        grid = new tM72DBGrid(&finestra);
        grid->setGeometry(10, 10, 600, 280);
        grid->PosaColCount(5);
        grid->OnObtePropietatsDBCelda = [](tM72DBGrid*, tM72GridPropietatsCelda& p, int col, const QVariantList&,
                                           const QVariantList&) {
            static const char* const noms[] = {"R_ID", "R_ESTADO", "R_TEXTO", "R_NUM", "R_CONTRASTE"};
            p.CampTaula = QString::fromLatin1(noms[col]);
            p.Visible = true;
            p.Tipus = col == 0 || col == 3 ? tNumeric : tCaracter;
        };
        grid->PosaNomTaula(QStringLiteral("TXSIIREG"));
        grid->PosaConnection(&c);
        grid->AplicaColWidthsiTitols(-1);
        grid->PosaActive(true);
        TM72BuscaDinsDBGrid::ActivaBusquedaTipusEdGloADBGrid(grid);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }

    // Starts a search answering the window with parResposta.
    bool Busca(std::function<void(TM72BuscaDinsDBGrid*)> parResposta)
    {
        ResponModal("TM72BuscaDinsDBGrid", [parResposta](QWidget* parModal) {
            parResposta(static_cast<TM72BuscaDinsDBGrid*>(parModal));
        });
        return grid->IniciaBusqueda(tM72Opcions());
    }
    static void TriaCamp(TM72BuscaDinsDBGrid* parFinestra, const QString& parCamp)
    {
        parFinestra->ComboCampo->setCurrentIndex(int(parFinestra->ComboCampo->ItemsFitxer.indexOf(parCamp)));
    }
    QStringList Textos()
    {
        QStringList textos;
        for (int r = 0; r < grid->Model().RowCount(); ++r)
            textos << grid->Model().Text(r, 2);
        return textos;
    }
};

TEST_P(GridSearch, ShowOnlyMatchingTakesTheValueAsAParameter)
{
    EXPECT_EQ(TipusBuscaDBGridRecordat(), tbd_NomesCoincidents);
    ASSERT_TRUE(Busca([](TM72BuscaDinsDBGrid* f) {
        EXPECT_EQ(f->RTipus->ItemIndex(), tbd_NomesCoincidents);
        TriaCamp(f, QStringLiteral("R_TEXTO"));
        f->EValor->setText(QStringLiteral("A*B"));
        CapturaFinestra(f, QStringLiteral("buscar_dins_dbgrid"));
        f->BotoINT->click();
    }));
    EXPECT_EQ(Textos(), (QStringList{"XAYYBZ", "AB"}));
    EXPECT_TRUE(grid->EstaBuscant());
    // F3 on a filtered grid shows every row again.
    grid->CancelaBusqueda();
    EXPECT_FALSE(grid->EstaBuscant());
    EXPECT_EQ(grid->Model().RowCount(), 5);

    for (const QString& valor : {QStringLiteral("o'c"), QStringLiteral("a\\' OR 1=1")}) {
        ASSERT_TRUE(Busca([valor](TM72BuscaDinsDBGrid* f) {
            TriaCamp(f, QStringLiteral("R_TEXTO"));
            f->EValor->setText(valor);
            f->BotoINT->click();
        }));
        EXPECT_EQ(grid->Model().RowCount(), 1) << valor.toStdString();
        grid->CancelaBusqueda();
    }
}

TEST_P(GridSearch, SiiStateBoxesBecomeConditions)
{
    ASSERT_TRUE(Busca([](TM72BuscaDinsDBGrid* f) {
        TriaCamp(f, QStringLiteral("R_ESTADO"));
        ASSERT_TRUE(f->PanellSII->isVisible());
        EXPECT_FALSE(f->EValor->isVisible());
        for (int i = 0; i < 6; ++i)
            f->CheckSII_Estat[i]->PosaChecked(i == 0 || i == 5);
        CapturaFinestra(f, QStringLiteral("buscar_dins_dbgrid_sii"));
        f->BotoINT->click();
    }));
    EXPECT_EQ(grid->FiltreAfegit2(), QStringLiteral("(R_ESTADO='P') OR (R_ESTADO='X')"));
    EXPECT_EQ(grid->Model().RowCount(), 3);
    grid->CancelaBusqueda();

    // No box ticked: refused, the window stays until cancelled.
    bool refusat = false;
    EXPECT_FALSE(Busca([&refusat](TM72BuscaDinsDBGrid* f) {
        TriaCamp(f, QStringLiteral("R_CONTRASTE"));
        ASSERT_TRUE(f->PanellSIIContrast->isVisible());
        for (tM72CheckBox* caixa : f->CheckSII_Constrast)
            caixa->PosaChecked(false);
        ResponModal("TM72DLGF", [&refusat](QWidget* parMissatge) {
            refusat = true;
            static_cast<QDialog*>(parMissatge)->done(mr::Ok);
        });
        f->BotoINT->click();
        EXPECT_TRUE(f->isVisible());
        f->done(mr::Cancel);
    }));
    EXPECT_TRUE(refusat);
}

TEST_P(GridSearch, LocatesFromTheFirstRowAndGoesOn)
{
    ASSERT_TRUE(Busca([](TM72BuscaDinsDBGrid* f) {
        f->RTipus->PosaItemIndex(tbd_DesDePrincipi);
        TriaCamp(f, QStringLiteral("R_TEXTO"));
        f->EValor->setText(QStringLiteral("A"));
        f->BotoINT->click();
    }));
    EXPECT_EQ(TipusBuscaDBGridRecordat(), tbd_DesDePrincipi);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_TRUE(grid->ContinuaBusqueda(true));
    EXPECT_EQ(grid->Row(), 1);  // "nada"
    EXPECT_TRUE(grid->ContinuaBusqueda(true));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(grid->ContinuaBusqueda(true));
    EXPECT_EQ(grid->Row(), 4);
    bool avisat = false;
    ResponModal("TM72DLGF", [&avisat](QWidget* parMissatge) {
        avisat = true;
        static_cast<QDialog*>(parMissatge)->done(mr::Ok);
    });
    EXPECT_FALSE(grid->ContinuaBusqueda(true));
    EXPECT_TRUE(avisat);
    EXPECT_EQ(grid->Row(), 4);
    RecordaTipusBuscaDBGrid(tbd_NomesCoincidents);
}

INSTANTIATE_TEST_SUITE_P(Engines, GridSearch, TAXORA_ENGINES);

}  // namespace
