// The reports window on a test group, on the tax company of each engine: the grids read from
// the group and the stored documents, the mark, the hot keys, the jump between grids, and the
// run button opening the selected report's options window (answered from a zero timer).

#include "CapturaFinestres.h"
#include "EmpresaTXFixture.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "MainWindowReportGroups.h"
#include "StringGrid.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

class tLlistatFinestraProva : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tLlistatFinestraProva>(); }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread*) override
    {
        tM72DialegDefObjecteFormulari document;
        document.Tipus = tM72DialegDefTipusObjecteCalculNomLlistat;
        document.CalculNomInforme = QStringLiteral("LISEMPRESAS01");
        return {document};
    }
};

// Two fixed reports (the second with a user format), one kind of user lists and one of charts.
class GrupFinestraProva : public tM72LlistDEFF {
public:
    tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const override
    {
        tM72PropietatsGrupLlistes p;
        p.NumTagMenu = 10106;
        p.NumTagProgramables = 47153;
        p.Color = 0x8B0000;
        return p;
    }
    tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const override
    {
        tM72ArrayDefLlistesFixes fixes;
        for (int i = 0; i < 2; ++i)
            fixes << tM72DefLlistaFixa{[] { return std::make_unique<tLlistatFinestraProva>(); },
                                       QStringLiteral("tTXLWIN%1F").arg(i), 10032 + i, 0, i == 1 ? "U" : ""};
        return fixes;
    }
    tM72ArrayDefLlistesUsuari DefineixArrayLlistesUsuari() const override
    {
        return {tM72DefLlistaUsuari{{}, QStringLiteral("WIN"), 47151, false}};
    }
    tM72ArrayDefGraficsUsuari DefineixArrayGraficsUsuari() const override { return {{QStringLiteral("WIN"), 47154}}; }
};

QStringList Columna(const tM72StringGrid* parReixa, int parCol)
{
    QStringList valors;
    for (int i = 0; i < parReixa->RowCount(); ++i)
        valors << parReixa->Cells(parCol, i);
    return valors;
}

class ReportsWindowTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!context->ConnexioComuLlistats())
            context->ObraBDComu();
        Esborra();
        const char* files[][4] = {{"TXLWIN0", "Mi formato", "", "PROVES"}, {"TX_PROG_LWIN", "Altas", "U", "PROVES"}};
        for (const auto& fila : files)
            context->ConnexioComuLlistats()->ExecSQL(
                QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO,D_NOMBRE,D_ACCESO,D_USUARIO) VALUES (:G,:N,:A,:U)"),
                DbParams({{"G", fila[0]}, {"N", fila[1]}, {"A", fila[2]}, {"U", fila[3]}}));
    }
    void TearDown() override
    {
        if (TM72LLISTF* finestra = FinestraLlistats())
            delete finestra;
        if (context && context->ConnexioComuLlistats())
            Esborra();
    }
    void Esborra()
    {
        context->ConnexioComuLlistats()->ExecSQL(
            QStringLiteral("DELETE FROM DOCUMENTOS WHERE D_GRUPO LIKE 'TX_PROG_%WIN' OR D_GRUPO LIKE 'TXLWIN%'"));
    }
};

TEST_P(ReportsWindowTest, ShowsTheGroupAndRunsTheSelectedReportToItsOptionsWindow)
{
    // The main menu hands the group registered under its tag to the reports window.
    RegistraGrupLlistes(99410, [] { return std::make_unique<GrupFinestraProva>(); });
    const auto abans = OnObreGrupLlistes;
    OnObreGrupLlistes = ObreGrupLlistesRegistrat;
    EXPECT_FALSE(ObreGrupLlistesDelMenu(99411));
    EXPECT_TRUE(ObreGrupLlistesDelMenu(99410));
    OnObreGrupLlistes = abans;
    TM72LLISTF* finestra = FinestraLlistats();
    ASSERT_NE(finestra, nullptr);
    finestra->activateWindow();
    QApplication::processEvents();

    ASSERT_EQ(finestra->ReixaFixes->RowCount(), 2);
    EXPECT_TRUE(finestra->ReixaFixes->Cells(0, 0).startsWith(QStringLiteral("1 ")));
    EXPECT_TRUE(finestra->ReixaFixes->Cells(0, 1).startsWith(QStringLiteral("2 ")));
    EXPECT_EQ(Columna(finestra->ReixaFixes, 1), (QStringList{"*", "U"}));
    EXPECT_EQ(Columna(finestra->ReixaLProg, 1).mid(1), QStringList{"Altas"});
    EXPECT_EQ(Columna(finestra->ReixaLProg, 3), (QStringList{"1", ""}));
    EXPECT_EQ(finestra->ReixaGProg->RowCount(), 1);
    EXPECT_EQ(finestra->DonaReixaActiva(), finestra->ReixaFixes);
    CapturaFinestra(finestra, QStringLiteral("ventana_listados"));
    // The small buttons show their own pictures: no key cap is painted over them.
    for (tM72SpeedButton* boto : {finestra->BotoIdioma, finestra->BotoMarca, finestra->BotoPautat, finestra->BotoMembret}) {
        EXPECT_EQ(boto->TeclaPintada(), tCap) << boto->objectName().toStdString();
        EXPECT_NE(boto->TipusImatge(), tCap) << boto->objectName().toStdString();
        EXPECT_EQ(boto->size(), QSize(26, 24)) << boto->objectName().toStdString();
    }

    // The mark toggles "*" and "N" on a report with a stored format; the "U" row has no mark button.
    finestra->ActivaReixa(finestra->ReixaFixes, 0);
    finestra->RefrescaBotonsSegonsPosicio();
    ASSERT_TRUE(finestra->BotoMarca->isEnabled());
    finestra->BotoMarca->click();
    EXPECT_EQ(finestra->ReixaFixes->Cells(1, 0), "N");
    EXPECT_EQ(finestra->OpcionsBoto(finestra->BotoINT).fBuscaValorOpcio(QStringLiteral("{NoUsarFormatoModificado}")).toString(), "S");
    finestra->BotoMarca->click();
    EXPECT_EQ(finestra->ReixaFixes->Cells(1, 0), "*");
    EXPECT_TRUE(finestra->CalActivarBotoSUP());

    // The hot key "2" selects the second report; Down on the last report jumps to the user lists.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(finestra->ReixaFixes->Row(), 1);
    EXPECT_FALSE(finestra->BotoMarca->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(finestra->DonaReixaActiva(), finestra->ReixaLProg);
    EXPECT_EQ(finestra->ReixaLProg->Row(), 0);
    // The group row is no document: nothing to delete there.
    EXPECT_FALSE(finestra->CalActivarBotoSUP());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(finestra->DonaReixaActiva(), finestra->ReixaFixes);
    EXPECT_EQ(finestra->ReixaFixes->Row(), 0);

    // Run: Enter goes to the run button, which opens the report's options window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(finestra->BotoINT->hasFocus());
    QString document;
    QTimer::singleShot(0, [&] {
        auto* opcions = qobject_cast<TM72LISRF*>(QApplication::activeModalWidget());
        if (!opcions)
            return;
        document = opcions->NomDocumentDefinicio();
        CapturaFinestra(opcions, QStringLiteral("ventana_listados_opciones"));
        opcions->BotoESC->click();
    });
    finestra->BotoINT->click();
    EXPECT_EQ(document, "LISEMPRESAS01");
    // The grids were read again after the run and the row kept.
    EXPECT_EQ(finestra->ReixaFixes->Row(), 0);
    EXPECT_EQ(Columna(finestra->ReixaFixes, 1), (QStringList{"*", "U"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportsWindowTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
