// Reports run to the preview from the program's own menus, then exported to PDF with the
// preview's export button, as the user does it: the program's start-up runs in this process
// (offscreen) on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB
// server. The PDF is read back with QtPdf.

#include "M72.Defs.Entorn.h"
#include "ProgramTestSupport.h"
#include "PreviewExportSupport.h"

#include "CapturaFinestres.h"
#include "DbConnection.h"
#include "GridSearch.h"
#include "GridSearchLogic.h"
#include "TX.Finestres.Empreses.h"
#include "Llistats.Preview.h"
#include "M72.DretsAccesUsuari.h"
#include "M72.Finestres.Error.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Main.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "TX.Processos.Declaracio303.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

class PreviewExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0003")));
    }
    tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }
    DbConnection& Empresa() { return Context().GetConnexioEmpresa(); }

    QTemporaryDir fCarpeta;
};

// "Lista de Empresas" fills its in-memory table in the definition's own step: the export runs
// that step again and lists the open company by its name.
TEST_F(PreviewExportTest, TheCompanyListExportsThePdfOfWhatThePreviewShows)
{
    Empresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_EMPRESA='ASESORIA PDF SL'"));
    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parFinestra) {
        PreviewIExporta(parFinestra, fCarpeta.path(), QStringLiteral("Taxora7_ListaEmpresas_Preview"), exportacio,
                        mostrada);
    });
    ASSERT_TRUE(Principal()->ExecutaComandaMenu(1033, nullptr));
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("ASESORIA PDF SL"));
}

// The company list exported to an Excel workbook from the preview: with the program's modules
// not in the folder where the program looks for them, the error window tells the user which
// module cannot be loaded and where it was looked for, and the preview stays; with them, the
// same export writes the workbook.
TEST_F(PreviewExportTest, AnExcelExportWhoseModuleIsMissingTellsTheUserWhichAndWhere)
{
    QTemporaryDir senseModuls;
    const QString llibre = fCarpeta.filePath(QStringLiteral("Taxora7_ListaEmpresas.xlsx"));
    tExportacio amb;
    bool mostrada = false, previewDavant = false;
    QString informe;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
        ResponModal("TLLPreviewF", [&](QWidget* parModal) {
            auto* preview = static_cast<TLLPreviewF*>(parModal);
            mostrada = true;
            PosaVariableEntorn("TAXORA_MODULES", QFile::encodeName(senseModuls.path()));
            RespostaModal<TM72FinestraError> error([&](TM72FinestraError* parError) {
                informe = parError->MemoDetallat->toPlainText();
                CapturaFinestra(parError, QStringLiteral("Taxora7_ModuloExcelNoCargado"));
                parError->BotoReintentar->click();
            });
            // From the event loop, as a click arrives: the error leaves the export there.
            QTimer::singleShot(0, preview, [preview, &llibre] { ExportaDesDePreview(preview, llibre); });
            EXPECT_TRUE(QTest::qWaitFor([&] { return error.Respost(); }, 10000)) << "no error was shown";
            TreuVariableEntorn("TAXORA_MODULES");
            previewDavant = preview->isVisible() && QApplication::activeModalWidget() == preview;
            amb = ExportaDesDePreview(preview, llibre);
            preview->Cancelar->click();
        });
        ExecutaITancaOpcions(parOpcions);
    });
    ASSERT_TRUE(Principal()->ExecutaComandaMenu(1033, nullptr));
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    ASSERT_FALSE(informe.isEmpty()) << "the program's error window did not show";
    EXPECT_TRUE(informe.contains(
        QStringLiteral("No se puede cargar el módulo de libros Excel (libtaxora7_xlsx.so): no está en ")
        + senseModuls.path()))
        << informe.toStdString();
    EXPECT_TRUE(previewDavant) << "the preview is no longer in front";
    EXPECT_TRUE(amb.Missatges.isEmpty()) << amb.Missatges.join(u'\n').toStdString();
    QFile fitxer(llibre);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly)) << "no workbook written";
    EXPECT_EQ(fitxer.read(2), QByteArray("PK"));
}

// The users' access list fills its table from the levels window's rows in its own step too.
TEST_F(PreviewExportTest, TheUsersAccessListExportsThePdfOfWhatThePreviewShows)
{
    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72DretsAccesUsuarimff> acces([&](TM72DretsAccesUsuarimff* parFinestra) {
        RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
            PreviewIExporta(parOpcions, fCarpeta.path(), QStringLiteral("Taxora7_AccesoUsuarios_Preview"), exportacio,
                            mostrada);
        });
        parFinestra->BotoF4->click();
        QCoreApplication::processEvents();
        parFinestra->BotoESC->click();
    });
    ASSERT_TRUE(Principal()->ExecutaComandaMenu(1014, nullptr));
    ASSERT_TRUE(acces.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("Supervisor"));
}

// The draft of a 2018 company's saved 303, from its window's F4: the draft's condition is the
// return shown, and the PDF holds the company and the return's result.
TEST_F(PreviewExportTest, TheModel303DraftOfTheReturnShownExportsItsPdf)
{
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=514"));
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=514"));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_303, E_303_PER) "
                                     "VALUES (514, 'FERRETERIA BORRADOR SL', 'B12345674', 'S', 'T')"));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TX303 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_007, D_008, D_009, D_027, "
                                     "D_028, D_029, D_028_21, D_029_21, D_045, D_046, D_064, D_065, D_066, D_069, D_071) "
                                     "VALUES (514, '2T', 0, 1000, 21, 210, 210, 3000, 630, 3000, 630, 630, -420, -420, "
                                     "100, -420, -420, -420)"));
    Principal()->SetPeriode(peTrimestre2);
    QAction* accio = Principal()->AccioMenu(10147);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio303MF.isNull());
    TTXMantenimentDeclaracio303MF* finestra = TXMantenimentDeclaracio303MF.data();
    finestra->EditEmpresa->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(finestra->EditEmpresa, QStringLiteral("514"));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(finestra->Estat(), etMostra);
    ASSERT_TRUE(finestra->BotoF4->isEnabled());

    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
        PreviewIExporta(parOpcions, fCarpeta.path(), QStringLiteral("Taxora7_Borrador303_Preview"), exportacio,
                        mostrada);
    });
    finestra->BotoF4->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("FERRETERIA BORRADOR SL"));
    const QString text = exportacio.Planes.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("-420,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3.000,00"))) << "the rate breakdown of a return that has one";
    finestra->close();
    QCoreApplication::processEvents();
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=514"));
    Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=514"));
}

// The companies' global edit, its grid filtered by "Sólo mostrar registros coincidentes": F4
// lists the rows shown, the typed value reaching the list's query as a value.
TEST_F(PreviewExportTest, TheGlobalEditListAfterShowingOnlyMatchingRowsExportsThoseRows)
{
    for (const int numero : {515, 516})
        Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(numero));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF) VALUES (515, 'FILTRO UNO SL', 'B12345674')"));
    Empresa().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF) VALUES (516, 'FILTRO D''OS SL', 'B12345674')"));
    QAction* accio = Principal()->AccioMenu(10102);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXEMPMF.isNull());
    TTXEMPMF* finestra = TXEMPMF.data();
    ASSERT_TRUE(finestra->CanviaPestanya(finestra->PageControl->indexOf(finestra->EdGlo)));
    ASSERT_TRUE(finestra->DBGrid->Active());
    RecordaTipusBuscaDBGrid(tbd_NomesCoincidents);
    RespostaModal<TM72BuscaDinsDBGrid> busca([](TM72BuscaDinsDBGrid* parBusca) {
        parBusca->ComboCampo->setCurrentIndex(int(parBusca->ComboCampo->ItemsFitxer.indexOf(QStringLiteral("E_NOMBRE"))));
        parBusca->EValor->setText(QStringLiteral("FILTRO D'"));
        parBusca->BotoINT->click();
    });
    finestra->BotoF3->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(busca.Respost());
    ASSERT_TRUE(finestra->DBGrid->EstaBuscant());
    ASSERT_EQ(finestra->DBGrid->Model().RowCount(), 1);

    bool mostrada = false;
    tExportacio exportacio;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parOpcions) {
        PreviewIExporta(parOpcions, fCarpeta.path(), QStringLiteral("Taxora7_EdicionGlobalFiltrada_Preview"), exportacio,
                        mostrada);
    });
    ASSERT_TRUE(finestra->BotoF4->isEnabled());
    finestra->BotoF4->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(opcions.Respost());
    ASSERT_TRUE(mostrada);
    EsperaExportacioCorrecta(exportacio, QStringLiteral("FILTRO D'OS SL"));
    EXPECT_FALSE(exportacio.Planes.join(u'\n').contains(QStringLiteral("FILTRO UNO SL"))) << "a row not shown is listed";
    {
        // Whatever closing the window asks is answered.
        Caixes caixes;
        finestra->close();
        QCoreApplication::processEvents();
    }
    for (const int numero : {515, 516})
        Empresa().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(numero));
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
