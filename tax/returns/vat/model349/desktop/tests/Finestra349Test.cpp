// The model 349 window offscreen on both engines: a company's first-quarter return with its
// operations and rectifications, the four boxes, a community number typed with its country's
// prefix stored without it, a rectification without period refused, and the member-state check
// stopping on page A at an "ES" row, on page B at an "XX" row, and answering 35754 when every row
// passes. Grabs of the summary and of both grids when TAXORA_CAPTURE_DIR names a folder.

#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "DBGrid.h"
#include "DeclarationGrid.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "QuestionControl.h"
#include "RespostesModals.h"
#include "TX.Processos.Declaracio349.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

namespace {

const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

class Finestra349Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        OnDonaPeriodeFinestraPrincipal = [] { return peTrimestre1; };
    }
    void TearDown() override
    {
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    void Fila(const char* parTaula, int parEmpresa, const char* parPais, const char* parNif, int parImport)
    {
        const bool rectificacio = QLatin1String(parTaula) == QLatin1String("TX349B");
        Connexio().ExecSQL(QStringLiteral("INSERT INTO ") + QLatin1String(parTaula)
                               + (rectificacio ? QStringLiteral(" (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS,R_NIF_COM,R_NOMBRE,"
                                                                "R_CLAVE,R_EJERC,R_PERIOD,R_IMPORTE,R_IMP_ANT) VALUES "
                                                                "(:e,'1T',0,:p,:n,'OPERADOR','E',2017,'4T',:i,0)")
                                               : QStringLiteral(" (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS,R_NIF_COM,R_NOMBRE,"
                                                                "R_CLAVE,R_IMPORTE) VALUES (:e,'1T',0,:p,:n,'OPERADOR','E',:i)")),
                           DbParams({{"e", parEmpresa}, {"p", QLatin1String(parPais)}, {"n", QLatin1String(parNif)},
                                     {"i", Money(parImport).toVariant()}}));
    }
    std::unique_ptr<TTXMantenimentDeclaracio349MF> Obre(int parEmpresa)
    {
        for (const char* taula : {"TX349A", "TX349B"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula) + QStringLiteral(" WHERE R_EMPRESA=:e"),
                               DbParams({{"e", parEmpresa}}));
        Connexio().ExecSQL("DELETE FROM TX349 WHERE D_EMPRESA=:e", DbParams({{"e", parEmpresa}}));
        if (Compta("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=:e", DbParams({{"e", parEmpresa}})) == 0)
            CreaEmpresa(parEmpresa, DbParams({{"E_NOMBRE", "INTRACOMUNITARIA SL"}, {"E_349", "S"}}));
        Connexio().ExecSQL("INSERT INTO TX349 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'1T',0)", DbParams({{"e", parEmpresa}}));
        std::unique_ptr<TTXMantenimentDeclaracio349MF> finestra(
            CreaFinestra<TTXMantenimentDeclaracio349MF>(cOperacioFinestra349, {}));
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
        QApplication::processEvents();
        finestra->EditEmpresa->setFocus();
        finestra->EditEmpresa->selectAll();
        QTest::keyClicks(finestra->EditEmpresa, QString::number(parEmpresa));
        QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
        QApplication::processEvents();
        return finestra;
    }
    // A click on the title of column parCol of the grid on the page parPagina (1 or 2).
    static void ClicaTitol(TTXMantenimentDeclaracio349MF& parFinestra, int parPagina, int parCol)
    {
        parFinestra.PageControl->setCurrentIndex(parPagina);
        QApplication::processEvents();
        QHeaderView* titols = parFinestra.Reixa[parPagina - 1]->Site()->horizontalHeader();
        QTest::mouseClick(titols->viewport(), Qt::LeftButton, {},
                          QPoint(titols->sectionViewportPosition(parCol) + 5, titols->height() / 2));
        QApplication::processEvents();
    }
};

TEST_P(Finestra349Test, BoxesCommunityNumbersAndTheMemberStateCheck)
{
    const int empresa = MySql() ? 3492 : 3491;
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    RespostesModals modals;
    // The boxes show their figures in the program's edit font.
    const QString fontEdicio = GLOB()->EdicioFontName;
    const int midaEdicio = GLOB()->EdicioFontSize;
    GLOB()->EdicioFontName = QStringLiteral("Liberation Serif");
    GLOB()->EdicioFontSize = 12;
    auto finestra = Obre(empresa);
    GLOB()->EdicioFontName = fontEdicio;
    GLOB()->EdicioFontSize = midaEdicio;
    ASSERT_EQ(finestra->Estat(), etMostra);
    for (const auto& [camp, panell] : finestra->Resum) {
        EXPECT_EQ(panell->font().family(), QStringLiteral("Liberation Serif")) << camp.toStdString();
        EXPECT_EQ(panell->font().pointSize(), 12) << camp.toStdString();
    }

    // No operations: the check stops on page A without a message.
    finestra->ComprovaEstatsMembres();
    EXPECT_EQ(finestra->LletraActiva(), 0);
    EXPECT_TRUE(modals.Textos.isEmpty());
    finestra->PageControl->setCurrentIndex(0);
    QApplication::processEvents();

    Fila("TX349A", empresa, "FR", "12345678901", 1000);
    Fila("TX349A", empresa, "ES", "B12345674", 500);
    Fila("TX349B", empresa, "DE", "123456789", 200);
    EXPECT_TRUE(finestra->Recalcula(finestra->Logica()->Taula));
    finestra->MostraResultat();
    EXPECT_EQ(finestra->Resum["D_001"]->Caption(), QStringLiteral("2"));
    EXPECT_EQ(finestra->Resum["D_002"]->Caption(), FormataImportMoneda(true, Money(1500)));
    EXPECT_EQ(finestra->Resum["D_003"]->Caption(), QStringLiteral("1"));
    EXPECT_EQ(finestra->Resum["D_004"]->Caption(), FormataImportMoneda(true, Money(200)));
    CapturaFinestra(finestra.get(), "model349_resum" + sufix);

    // The "ES" operation: page A on its row.
    finestra->ComprovaEstatsMembres();
    ASSERT_EQ(finestra->LletraActiva(), 0);
    EXPECT_TRUE(finestra->PanellDetall[0]->isVisible());
    EXPECT_EQ(finestra->Preguntes["PaisOpe"]->Text().trimmed(), QStringLiteral("ES"));
    CapturaFinestra(finestra.get(), "model349_operaciones" + sufix);
    finestra->BotoINIClick();
    finestra->PageControl->setCurrentIndex(0);
    QApplication::processEvents();

    // The operations pass; an "XX" rectification: page B on its row.
    Connexio().ExecSQL("UPDATE TX349A SET R_PAIS='IT' WHERE R_EMPRESA=:e AND R_PAIS='ES'", DbParams({{"e", empresa}}));
    Fila("TX349B", empresa, "XX", "999", 10);
    finestra->ComprovaEstatsMembres();
    ASSERT_EQ(finestra->LletraActiva(), 1);
    EXPECT_EQ(finestra->Preguntes["PaisRec"]->Text().trimmed(), QStringLiteral("XX"));
    CapturaFinestra(finestra.get(), "model349_rectificaciones" + sufix);

    // A rectification without its period is refused with 35755.
    finestra->Preguntes["Periode"]->PosaText(QString());
    modals.Espera(&TM72DLGF::Aceptar);
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    EXPECT_EQ(modals.Textos.last(), TextPrograma(35755));
    finestra->Preguntes["Periode"]->PosaText(QStringLiteral("4T"));
    finestra->BotoINIClick();
    finestra->PageControl->setCurrentIndex(0);
    QApplication::processEvents();

    // Every row passes: message 35754.
    Connexio().ExecSQL("DELETE FROM TX349B WHERE R_EMPRESA=:e AND R_PAIS='XX'", DbParams({{"e", empresa}}));
    modals.Espera(&TM72DLGF::Aceptar);
    finestra->ComprovaEstatsMembres();
    EXPECT_EQ(modals.Textos.last(), TextPrograma(35754));
    EXPECT_EQ(finestra->LletraActiva(), -1);

    // Both grids sort by the country and by the community number, by nothing else; the name
    // column takes the width the others leave.
    for (int pagina : {1, 2}) {
        tM72DBGrid* reixa = finestra->Reixa[pagina - 1];
        ClicaTitol(*finestra, pagina, 1);
        EXPECT_EQ(reixa->ColumnesOrdenades(), QStringLiteral("1")) << pagina;
        ClicaTitol(*finestra, pagina, 1);
        EXPECT_EQ(reixa->ColumnesOrdenades(), QStringLiteral("-1")) << pagina;
        ClicaTitol(*finestra, pagina, 2);
        EXPECT_EQ(reixa->ColumnesOrdenades(), QStringLiteral("2")) << pagina;
        ClicaTitol(*finestra, pagina, 3);
        ClicaTitol(*finestra, pagina, 4);
        EXPECT_EQ(reixa->ColumnesOrdenades(), QStringLiteral("2")) << pagina;
        QHeaderView* titols = reixa->Site()->horizontalHeader();
        EXPECT_EQ(titols->length(), reixa->Site()->viewport()->width()) << pagina;
        EXPECT_GT(reixa->ColWidths(3), reixa->ColWidths(2)) << pagina;
    }
    ClicaTitol(*finestra, 1, 1);
    ClicaTitol(*finestra, 1, 1);
    finestra->Reixa[0]->PosaRow(0);
    EXPECT_EQ(finestra->Reixa[0]->ObteValorDBFilaActiva(1).toString().trimmed(), QStringLiteral("IT"));
    CapturaFinestra(finestra.get(), "model349_operaciones_ordenadas" + sufix);
    finestra->PageControl->setCurrentIndex(0);
    QApplication::processEvents();

    // A number typed with the page's country in front is kept without it.
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    finestra->Preguntes["PaisOpe"]->PosaText(QStringLiteral("FR"));
    tM72Edit* nif = finestra->Editors["NifComunitari"];
    nif->setText(QStringLiteral("FR40303265045"));
    EXPECT_TRUE(nif->Valida(false));
    EXPECT_EQ(nif->text().trimmed(), QStringLiteral("40303265045"));
    // Without a country the record is refused with no message.
    finestra->Preguntes["PaisOpe"]->PosaText(QString());
    const int textos = int(modals.Textos.size());
    EXPECT_FALSE(finestra->ValidaRegistreReixa());
    EXPECT_EQ(modals.Textos.size(), textos);
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(u'\n').toStdString();
    finestra->close();
}

INSTANTIATE_TEST_SUITE_P(Engines, Finestra349Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
