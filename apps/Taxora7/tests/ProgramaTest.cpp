// The program's own start-up, run in this process as main() runs it (offscreen), on embedded
// Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: what it installs
// must reach every window, message, hint, report and export the user meets afterwards.

#include "PreviewFieldHints.h"
#include "ProgramTestSupport.h"
#include "TX.ProcessosImportacioLEDGA.h"
#include "TX.ProcessosImportacioModuls131.h"
#include "CercaIcu.h"
#include "CapturaFinestres.h"
#include "FrameworkWindows.h"
#include "M72.Finestres.CuaImpressio.h"
#include "M72.Macros.Motor.h"
#include "M72.Operacions.CanviData.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "DbConnection.h"
#include "DeclarationWindowRegistry.h"
#include "TX.Declaracio115.Finestra.h"
#include "TX.Declaracio184.Finestra.h"
#include "TX.Informes.Declaracio184.Esborrany.h"
#include "TX.Processos.Declaracio303.h"
#include "TX.Informes.Declaracio303.Esborrany.h"
#include "TX.Informes.Declaracio390.Esborrany.h"
#include "TX.Processos.Declaracio390.h"
#include "TX.Informes.Declaracions.h"
#include "TX.Informes.Moduls.h"
#include "DraftReportBase.h"
#include "TX.Declaracio130.h"
#include "TX.Processos.Declaracio340.h"
#include "TX.Processos.Declaracio347.h"
#include "TX.Processos.Declaracio349.h"
#include "SII.Dialegs.h"
#include "SII.Manteniment.DialegEsborrar.h"
#include "PayeeFrameRegistry.h"
#include "TX.FinestresInformatives.h"
#include "TX.ProcessosImportacio.h"
#include "M72.Finestres.Llistats.h"
#include "TX.Finestres.Formularis.h"
#include "TX.Finestres.Empreses.h"
#include "TX.Llistats.Empreses.h"
#include "M72.BD.SQL.h"
#include "TX.Finestres.DadesInicials.h"
#include "ChoiceFields.h"
#include "PreviewFieldHints.h"
#include "PosicionsiNomsTaulesTX.h"
#include "FilingRecordHelpers.h"
#include "FrameworkApplication.h"
#include "ImportWindows.h"
#include "M72.BD.h"
#include "M72.Finestres.MantenimentR_B.h"
#include "MaintenanceLogic.h"
#include "M72.Controls.Hint.h"
#include "M72.Defs.Constants.Fonts.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Zevu.h"
#include "M72.Finestres.Error.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "DeclarationWindow.h"
#include "MdiChild.h"
#include "M72.IDUSF.h"
#include "M72.BD.Locks.h"
#include "UserLogin.h"
#include "M72.DretsAccesMFf.h"
#include "M72.DretsAccesUsuari.h"
#include <QLineEdit>
#include "M72.LlistaDretsAccesUsuari.h"
#include "M72.Finestres.Llista.h"
#include "M72.Operacions.UltimesMillores.h"
#include "RichTextEditor.h"
#include <QListWidget>
#include <QTableWidget>
#include "M72.MantTerminal.h"
#include "M72.MantUsuari.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "M72.Operacions.DuplicatRecuperacio.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.TrarF.h"
#include "M72.AssistentCobro.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "MariaDbFixture.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "Buttons.h"
#include "ButtonBarWindow.h"
#include "DbTransactionScope.h"
#include "M72.Finestres.Busca.h"
#include "QuestionControl.h"
#include "PreviewFieldHints.h"
#include "TX.Percepcions.Finestra.h"
#include "TypedEdit.h"
#include "Llistats.Motor.Document.h"
#include "SearchDispatcher.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Defs.Missatges.h"
#include "TextItems.h"
#include "PreviewInstall.h"
#include "ReportPreviewDesktop.h"
#include "MainWindowMessages.h"
#include "ButtonImageTable.h"
#include "TaxMainWindowRules.h"
#include "M72.Controls.Idioma.h"
#include "ProgramStartup.h"
#include "QtTranslations.h"
#include "ReportRunDesktop.h"
#include "ReportRunHooks.h"
#include "DocumentStorage.h"
#include "MainWindowReportGroups.h"
#include "MainWindowReports.h"
#include "Taxora7Programa.h"
#include "FormsReports.h"
#include "M72.Finestres.Llistats.h"
#include "StringGrid.h"
#include "LookupLists.h"
#include "Llistats.Preview.h"
#include "M72.Defs.HintAPreview.h"
#include "M72.TrarF.h"
#include "PassiveControls.h"
#include "PreviewFieldHints.h"
#include "ProgramSetup.h"
#include "TaxMainWindow.h"
#include "WinPaths.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTableWidget>
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHelpEvent>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <QDialogButtonBox>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Set once the program's start-up has completed.
tM72GLOB* glob = nullptr;
tTaxora7* programa = nullptr;
// Whether the first dialog after the splash (the supervisor's new password) had the keyboard.
bool primerDialegActiu = false;
bool primerDialegFocus = false;

using programtest::ArgumentsRebuts;
using programtest::EdicioDeProva;
using programtest::EsMariaDb;
using programtest::RespostaModal;
using programtest::TextDe;

// Every operation-in-progress window shown, with the positions its bar took.
class ObservadorOperacions : public QObject {
public:
    ObservadorOperacions() { qApp->installEventFilter(this); }
    ~ObservadorOperacions() override { qApp->removeEventFilter(this); }

    QStringList Titols;
    QList<int> Posicions;
    int Maxim = 0;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::Show)
            if (auto* finestra = qobject_cast<TM72OENPRF*>(parObjecte)) {
                Titols << finestra->windowTitle();
                connect(finestra->ProgressBar, &QProgressBar::valueChanged, this, [this, finestra](int parValor) {
                    Posicions << parValor;
                    Maxim = finestra->ProgressBar->maximum();
                });
            }
        return false;
    }
};

class ProgramaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(programa, nullptr) << "the start-up did not complete";
        ASSERT_NE(programa->Principal(), nullptr);
    }
    tM72DadesDeThread& Context() { return *glob->ThreadPrincipal; }
};

// ---- The start-up itself

TEST_F(ProgramaTest, TheStartUpLogsTheUserInAndInstallsItsServices)
{
    EXPECT_FALSE(glob->NomUsuari().isEmpty());
    EXPECT_TRUE(Context().ConnexioComu().Connected());
    // The embedded engine's tries of ICU versions that are not installed reached the program's
    // dlopen, which failed them at once.
    if (!EsMariaDb())
        EXPECT_GT(cercaicu::NomsRefusats(), 0u);
    EXPECT_TRUE(OnPreguntaBD);
    EXPECT_TRUE(OnProgresBD);
    EXPECT_EQ(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);
    // The tax program's lookup lists answer the search codes the framework leaves to it.
    EXPECT_TRUE(OnConfiguraBuscarPrograma);
    // A record saved or copied under a new code takes its attachments along.
    EXPECT_TRUE(OnMouAnnexosRegistre);
    EXPECT_TRUE(OnCopiaAnnexosRegistre);
    // Process windows take their caption from the main window's menu groups.
    EXPECT_EQ(TextGrupMenu(1035), glob->Idioma->LlegeixText(1006));
    // Report runs reach the user's printers, the print queue and the program's windows.
    EXPECT_TRUE(ExecucioLlistatsInstallada());
    EXPECT_TRUE(HooksLlista().CreaImpressora && HooksLlista().Cua && HooksLlista().Cua());
    EXPECT_TRUE(HooksLlista().ExecutaAmbOperacioEnProces && HooksLlista().MissatgeInformacio
                && HooksLlista().PreguntaIntervalPagines);
    // A report group chosen in the main menu opens in the reports window.
    EXPECT_TRUE(OnObreGrupLlistes);
    EXPECT_TRUE(OnContinuaPreviewAnterior);
    // The letterheads of reports and texts come from the installation's master archive.
    // So do the import error lists, the computed periods and the model 115 draft.
    for (const char* membrete : {"M72MembreteMasterLis", "M72MembreteMasterTxt", "M72HACER01", "TXPECA01", "TXB11501", "SIIERROR"}) {
        tLLDocument document;
        QString error;
        EXPECT_TRUE(CarregaDocumentDefinicio(document, DonaLlistatMaster(QString::fromLatin1(membrete)), nullptr, true, &error))
            << membrete << error.toStdString();
        EXPECT_EQ(document.PartsDocument().size(), 1) << membrete;
    }
    // The print preview, and the main window's 1131 that opens the record behind its hint.
    EXPECT_TRUE(FinestraPreviewInstallada());
    EXPECT_TRUE(OnObreLlistaCongeladaPreview);
    // A preview run opens the preview window, which can send its document again.
    EXPECT_TRUE(PreviewLlistatsInstallada());
    EXPECT_TRUE(HooksLlista().CreaPreview);
    EXPECT_TRUE(ServeisPreview().ExecutaDocument);
    // The return windows are registered by model for the tax menus: model 115 under its operation.
    EXPECT_TRUE(ModelsAmbFinestraDeclaracio().contains(QStringLiteral("115")));
    EXPECT_EQ(OperacioFinestraDeclaracio(QStringLiteral("115")), 10120);
    // The instalment returns 130 and 131, their importers and the deduction question.
    EXPECT_EQ(OperacioFinestraDeclaracio(QStringLiteral("130")), 10121);
    EXPECT_EQ(OperacioFinestraDeclaracio(QStringLiteral("131")), 10122);
    EXPECT_EQ(CreaImportadorModel(QStringLiteral("130"))->NomClasse(), "tTX72ProcessosImportacio130");
    EXPECT_EQ(CreaImportadorModel(QStringLiteral("131"))->NomClasse(), "tTX72ProcessosImportacio131");
    EXPECT_TRUE(OnPreguntaSiNo130);
    // Model 340 under its operation, with its own importer offering the accounting and commercial
    // products, and its own draft.
    EXPECT_EQ(OperacioFinestraDeclaracio(QStringLiteral("340")), cOperacioFinestra340);
    EXPECT_EQ(CreaImportadorModel(QStringLiteral("340"))->NomClasse(), QStringLiteral("tTX72ProcessosImportacio340"));
    EXPECT_EQ(CreaEsborranyModel(QStringLiteral("340"))->NomClasse(), QStringLiteral("tTXB340F"));
    // Models 347 and 349 likewise, importing from accounting.
    for (const auto& [model, operacio] : {std::pair{"347", cOperacioFinestra347}, {"349", cOperacioFinestra349}}) {
        EXPECT_EQ(OperacioFinestraDeclaracio(QLatin1String(model)), operacio) << model;
        EXPECT_EQ(CreaImportadorModel(QLatin1String(model))->NomClasse(),
                  QStringLiteral("tTX72ProcessosImportacio") + QLatin1String(model));
        EXPECT_EQ(CreaEsborranyModel(QLatin1String(model))->NomClasse(), QStringLiteral("tTXB%1F").arg(QLatin1String(model)));
    }
    EXPECT_EQ(OperacioFinestraDeclaracio(QStringLiteral("111")), 10131);
    EXPECT_EQ(OperacioFinestraDeclaracio(QStringLiteral("123")), 10132);
    // The informative returns 180, 190 and 193 with their importers, payee frames and perceptions link.
    for (const auto& [model, operacio] : {std::pair{"180", 10127}, {"190", 10133}, {"193", 10134}}) {
        EXPECT_EQ(OperacioFinestraDeclaracio(QLatin1String(model)), operacio) << model;
        EXPECT_EQ(CreaImportadorModel(QLatin1String(model))->NomClasse(),
                  QStringLiteral("tTX72ProcessosImportacio") + QLatin1String(model));
        EXPECT_TRUE(TeMarcPerceptor(QLatin1String(model))) << model;
    }
    EXPECT_TRUE(OnTXMostraPercepcions());
    // The SII import and sending dialogs are there for the records window and the menu.
    EXPECT_TRUE(DialegsSII().Importacio);
    EXPECT_TRUE(DialegsSII().Envio);
    EXPECT_TRUE(DialegsSII().Exportacio);
    // The bulk delete of an SII book reads the Ctrl key when it runs.
    EXPECT_TRUE(tSIIMantenimentDialegEsborrar::CtrlPremut());
    // Returns import from earlier periods and from the sibling products.
    EXPECT_TRUE(ImportacionsDeclaracionsInstallades());
    // The withholding models import through their own importers.
    for (const char* model : {"111", "115", "123"})
        EXPECT_EQ(CreaImportadorModel(QLatin1String(model))->NomClasse(),
                  QStringLiteral("tTX72ProcessosImportacio") + QLatin1String(model));
    // Model 184's draft gives its document the key functions.
    EXPECT_NE(dynamic_cast<tTXB184F*>(CreaEsborranyModel(QStringLiteral("184")).get()), nullptr);
    // Every return's report group, the perceptions list's and the summaries' open from their menu tags.
    for (int tag : {10161, 10150, 10162, 10157, 10163, 10167, 10160, 10166, 10176})
        EXPECT_TRUE(GrupLlistesRegistrat(tag)) << tag;
    // The modules reports: the list and the activity sheet.
    ASSERT_TRUE(GrupLlistesRegistrat(10173));
    QStringList moduls;
    for (const tM72DefLlistaFixa& f : CreaInformesModuls()->DefineixArrayLlistesFixes())
        moduls << f.NomClasse;
    EXPECT_EQ(moduls, (QStringList{"TTXMOAEF", "TTXMOFTF"}));
    // The annual returns' groups offer their withholding certificates.
    for (const char* model : {"180", "184", "190", "193"}) {
        const tM72ArrayDefLlistesFixes files = CreaGrupInformsDeclaracio(QLatin1String(model))->DefineixArrayLlistesFixes();
        ASSERT_TRUE(files.last().Classe) << model;
        EXPECT_EQ(files.last().Classe()->NomClasse(), QStringLiteral("tTXCR%1F").arg(QLatin1String(model)));
    }
    // The summaries' group runs its four summaries, and the correspondence hooks are set.
    for (const tM72DefLlistaFixa& fila : CreaGrupInformsPerTag(10176)->DefineixArrayLlistesFixes()) {
        ASSERT_TRUE(fila.Classe) << fila.NomClasse.toStdString();
        EXPECT_EQ(fila.Classe()->metaObject()->className(), fila.NomClasse.toStdString());
    }
    ASSERT_TRUE(GLOB()->OnCorrespondencia_ObteLangDestinatarisSerie && GLOB()->OnCorrespondencia_DonaTaulesBuscar
                && GLOB()->OnCorrespondencia_PreparaEnviamentSerie && GLOB()->OnCorrespondencia_DonaClasseLlistatMerge);
    EXPECT_EQ(GLOB()->OnCorrespondencia_ObteLangDestinatarisSerie(), 56000);
    ASSERT_TRUE(GLOB()->OnCorrespondencia_DonaClasseLlistatMerge(2));
    EXPECT_STREQ(GLOB()->OnCorrespondencia_DonaClasseLlistatMerge(2)->className(), "tTXRSIPF");
}

// Keys typed as soon as the first dialog shows reach its password field, without a click.
TEST_F(ProgramaTest, TheFirstDialogAfterTheSplashHasTheKeyboard)
{
    EXPECT_TRUE(primerDialegActiu);
    EXPECT_TRUE(primerDialegFocus);
}

TEST_F(ProgramaTest, AnExceptionInAButtonHandlerOpensTheErrorWindowAndWritesTheLog)
{
    QFile::remove(DonaRutaZevu(QString()));
    QWidget finestra;
    auto* boto = new QPushButton(QStringLiteral("Falla"), &finestra);
    QObject::connect(boto, &QPushButton::clicked,
                     [] { throw EM72Error(QStringLiteral("Importe fuera de rango en la casilla 27")); });
    finestra.show();
    QString informe;
    RespostaModal<TM72FinestraError> resposta([&](TM72FinestraError* parError) {
        informe = parError->MemoDetallat->toPlainText();
        CapturaFinestra(parError, QStringLiteral("Taxora7_FinestraError"));
        parError->BotoReintentar->click();
    });
    // Pressed from the event loop rather than with the mouse or a key: an error that unwinds
    // through Qt's delivery of an input event leaves Qt's own copy of the event behind.
    QTimer::singleShot(0, boto, [boto] { boto->click(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return resposta.Respost(); }));
    EXPECT_TRUE(informe.contains(QStringLiteral("Importe fuera de rango en la casilla 27"))) << informe.toStdString();
    EXPECT_TRUE(informe.startsWith(QStringLiteral("TAXORA7"))) << informe.toStdString();
    QFile log(DonaRutaZevu(QString()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    EXPECT_TRUE(log.readAll().contains("Importe fuera de rango en la casilla 27"));
}

TEST_F(ProgramaTest, AControlsHintOpensTheHintWindow)
{
    QWidget finestra;
    finestra.resize(200, 100);
    auto* control = new QWidget(&finestra);
    control->setGeometry(10, 10, 50, 20);
    control->setToolTip(QStringLiteral("Base imponible del período"));
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    QHelpEvent ajuda(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(control, &ajuda);
    ASSERT_NE(TM72Hint::Actual(), nullptr);
    EXPECT_TRUE(TM72Hint::Actual()->isVisible());
    EXPECT_TRUE(TM72Hint::Actual()->HtmlActual().contains(QStringLiteral("Base imponible del período")));
    TM72Hint::Actual()->hide();
}

TEST_F(ProgramaTest, TheEditFontIsTheMonospacedSubstitute)
{
    tM72Edit edit;
    EXPECT_EQ(edit.font().family(), glob->EdicioFontName);
    EXPECT_EQ(QFontInfo(edit.font()).family(), SubstitutsFont(glob->EdicioFontName).first());
    EXPECT_TRUE(QFontInfo(edit.font()).fixedPitch());
}

TEST_F(ProgramaTest, TheCompanySelectionWindowHasItsTitle)
{
    QString titol;
    RespostaModal<TM72EMPLF> resposta([&](TM72EMPLF* parFinestra) {
        titol = parFinestra->windowTitle();
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_SeleccioEmpresa"));
        parFinestra->reject();
    });
    ObreSeleccioEmpresa(Context().IPServidor, false);
    ASSERT_TRUE(resposta.Respost());
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 552));
    EXPECT_FALSE(titol.isEmpty());
}

// The backup shows once a company is open (its right needs one); the restore opens its source.
TEST_F(ProgramaTest, TheBackupAndRestoreCommandsAreInstalled)
{
    for (int comanda : {1041, 1042}) {
        ASSERT_TRUE(programa->Principal()->AccioMenu(comanda));
        EXPECT_TRUE(programa->Principal()->AccioMenu(comanda)->isVisible()) << comanda;
    }
    QString titol;
    bool correu = false;
    RespostaModal<TM72TRARF> resposta([&](TM72TRARF* parFinestra) {
        titol = parFinestra->windowTitle();
        // The source's tree offers the mailbox next to the drives.
        if (auto* arbre = parFinestra->findChild<tM72TreeCarpetes*>(QStringLiteral("CarpetaOrigen")))
            for (const auto& node : arbre->B.Arrel()->Fills.front()->Fills)
                correu = correu || node->Imatge == cImatgeCorreu;
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Recuperacion"));
        parFinestra->BotoESC->click();
    });
    ASSERT_TRUE(programa->Principal()->AccioMenu(1042)->isEnabled());
    EXPECT_TRUE(programa->Principal()->ExecutaComandaMenu(1042, nullptr));
    ASSERT_TRUE(resposta.Respost());
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 1042));
    EXPECT_TRUE(correu);
}

// The framework's own windows are behind their menu items, its messages are handled and the
// macro engine watches the program's keys.
TEST_F(ProgramaTest, TheFrameworkWindowsCommandsAndMessagesAreInstalled)
{
    TM72MainF* principal = programa->Principal();
    for (int comanda : {1019, 1033, 1040, 1061, 1062, 1063}) {
        ASSERT_TRUE(principal->AccioMenu(comanda)) << comanda;
        EXPECT_TRUE(principal->AccioMenu(comanda)->isVisible()) << comanda;
    }
    const QDateTime abans = glob->DonaDataUsuari();
    RespostaModal<TM72CanviDataF> data([](TM72CanviDataF* parFinestra) {
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_CanviData"));
        parFinestra->SetData(QDate(2018, 6, 30));
        parFinestra->BotoINT->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1019, nullptr));
    ASSERT_TRUE(data.Respost());
    EXPECT_EQ(glob->DonaDataUsuari().date(), QDate(2018, 6, 30));
    EXPECT_EQ(principal->CampData()->Caption(), QStringLiteral("30/06/18"));
    glob->PosaDataUsuari(abans);
    principal->RefrescaCapcalera();

    RespostaModal<TM72InformacionProgramaF> informacio([](TM72InformacionProgramaF* parFinestra) {
        EXPECT_TRUE(parFinestra->VersionServidor->text().startsWith(EsMariaDb() ? QStringLiteral("MY") : QStringLiteral("FB")));
        parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1063, nullptr));
    EXPECT_TRUE(informacio.Respost());

    // Programmed text typed through the program's own key path.
    tM72MotorMacros::Instancia().ExecutaMacroText(QStringLiteral("x"));
    EXPECT_EQ(glob->MacrosEstat, tme_Inactiu);

    // The print queue's refresh reaches the queue window: an empty queue leaves none.
    QCoreApplication::sendEvent(principal, std::make_unique<tM72Missatge>(M72MSG_RefrescaCuaImpressio).get());
    EXPECT_EQ(tM72FinestraCuaImpressio::Actual(), nullptr);
    QLineEdit corregit;
    tM72Missatge registra(M72MSG_CorrectorAfegeixControl, qintptr(&corregit));
    QCoreApplication::sendEvent(principal, &registra);
    EXPECT_TRUE(ControlsCorrectorRegistrats().contains(&corregit));
    tM72Missatge treu(M72MSG_CorrectorTreuControl, qintptr(&corregit));
    QCoreApplication::sendEvent(principal, &treu);
    EXPECT_FALSE(ControlsCorrectorRegistrats().contains(&corregit));
}

// The latest improvements show the edition's document from the installation, also from their help
// tile; the company list opens its options window from the menu.
TEST_F(ProgramaTest, TheLatestImprovementsAndTheCompanyListOpenFromTheMainWindow)
{
    TM72MainF* principal = programa->Principal();
    tM72SpeedButton* tile = principal->findChild<tM72SpeedButton*>(QStringLiteral("SpeedButton14"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->property(tM72Idioma::PropietatTag).toInt(), 1061);
    tile->click();
    QCoreApplication::processEvents();
    auto* millores = principal->findChild<TM72UltimesMilloresF*>();
    ASSERT_NE(millores, nullptr);
    EXPECT_FALSE(millores->isHidden());
    EXPECT_EQ(millores->windowTitle(), TextDe(QStringLiteral("TXLANG01"), 1370));
    EXPECT_TRUE(millores->Texte->toPlainText().startsWith(QString::fromUtf8("Taxora7 - Novedades de la edición 2018")));
    EXPECT_TRUE(millores->BotoFIN->isEnabled());
    CapturaFinestra(millores, QStringLiteral("Taxora7_UltimasMejoras"));
    // A second command brings the open window forward instead of another one.
    EXPECT_TRUE(principal->ExecutaComandaMenu(1061, nullptr));
    EXPECT_EQ(principal->findChildren<TM72UltimesMilloresF*>().size(), 1);
    millores->close();
    QCoreApplication::processEvents();

    QString titol, exercici;
    RespostaModal<TM72LISRF> llista([&](TM72LISRF* parFinestra) {
        titol = parFinestra->windowTitle();
        exercici = parFinestra->Panell->ConstrueixOpcionsDialeg().fBuscaValorOpcio(QStringLiteral("Ejercicio")).toString();
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_ListaEmpresas"));
        parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1033, nullptr));
    ASSERT_TRUE(llista.Respost());
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 1033));
    EXPECT_TRUE(exercici.isEmpty()) << "every exercise unless the user names one";
}

// The users and terminal windows open from their menu items as MDI children, the levels editor modally.
TEST_F(ProgramaTest, TheUsersAndTerminalCommandsOpenTheirWindows)
{
    ASSERT_TRUE(glob->EsSupervisor());
    glob->DretsAcces->AjustaConfiguracioCarregada();
    for (int comanda : {1011, 1012, 1021}) {
        ASSERT_TRUE(programa->Principal()->AccioMenu(comanda)) << comanda;
        EXPECT_TRUE(programa->Principal()->AccioMenu(comanda)->isVisible()) << comanda;
        EXPECT_TRUE(programa->Principal()->AccioMenu(comanda)->isEnabled()) << comanda;
    }
    programa->Principal()->AccioMenu(1011)->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(M72MantUsuariMFF.isNull());
    EXPECT_FALSE(M72MantUsuariMFF->isHidden());
    EXPECT_EQ(M72MantUsuariMFF->windowTitle(), TextDe(QStringLiteral("TXLANG01"), 1503));
    EXPECT_EQ(M72MantUsuariMFF->TagDretAccesFinestra, 1503);
    programa->Principal()->AccioMenu(1021)->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(M72MantTerminalMFF.isNull());
    EXPECT_FALSE(M72MantTerminalMFF->isHidden());
    EXPECT_EQ(M72MantTerminalMFF->windowTitle(), TextDe(QStringLiteral("TXLANG01"), 1411));
    CapturaFinestra(programa->Principal(), QStringLiteral("Taxora7_UsuariosTerminal"));
    for (QWidget* finestra : {static_cast<QWidget*>(M72MantUsuariMFF.data()), static_cast<QWidget*>(M72MantTerminalMFF.data())})
        finestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(M72MantUsuariMFF.isNull() || M72MantUsuariMFF->isHidden());
    EXPECT_TRUE(M72MantTerminalMFF.isNull() || M72MantTerminalMFF->isHidden());
    // The access levels editor is modal; it lists the built-in levels and the menu's operations.
    int nivells = 0;
    bool teOperacions = false;
    RespostaModal<TM72DretsAccesMFf> resposta([&](TM72DretsAccesMFf* parFinestra) {
        nivells = parFinestra->Nivells->count();
        teOperacions = parFinestra->NodeDeTag(1017) != nullptr;
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_NivelesAcceso"));
        parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(programa->Principal()->ExecutaComandaMenu(1012, nullptr));
    ASSERT_TRUE(resposta.Respost());
    EXPECT_GE(nivells, 4);
    EXPECT_TRUE(teOperacions);
}

// The duplicate tools are on the utilities menu (the duplicates on Firebird only); the recovery
// opens with no company too.
TEST_F(ProgramaTest, TheDuplicateAndRebuildCommandsAreInstalled)
{
    for (int comanda : {1030, 1031, 1032})
        ASSERT_TRUE(programa->Principal()->AccioMenu(comanda)) << comanda;
    if (glob->ThreadPrincipal->Engine != te_FireBird) {
        EXPECT_FALSE(programa->Principal()->AccioMenu(1031)->isVisible());
        return;
    }
    QString titol;
    int files = -1;
    RespostaModal<TM72FinestraDuplicatRecuperacio> resposta([&](TM72FinestraDuplicatRecuperacio* parFinestra) {
        titol = parFinestra->windowTitle();
        files = parFinestra->Reixa->rowCount();
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_RecuperacionDuplicado"));
        parFinestra->BotoESC->click();
    });
    ASSERT_TRUE(programa->Principal()->AccioMenu(1031)->isVisible());
    ASSERT_TRUE(programa->Principal()->AccioMenu(1031)->isEnabled());
    EXPECT_TRUE(programa->Principal()->ExecutaComandaMenu(1031, nullptr));
    ASSERT_TRUE(resposta.Respost());
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 1031));
    EXPECT_EQ(files, 0);
}

// The user change, the company utilities and the logo's SQL console come with the start-up; a
// supervisor changes user from the search window over USUARIOS (Esc leaves him as he is).
TEST_F(ProgramaTest, TheUserChangeCompanyUtilitiesAndConsoleAreInstalled)
{
    ASSERT_TRUE(glob->EsSupervisor());
    TM72MainF* principal = programa->Principal();
    for (int comanda : {1015, 1034, 1035})
        ASSERT_TRUE(principal->AccioMenu(comanda)) << comanda;
    EXPECT_EQ(principal->AccioMenu(1034)->isVisible(), glob->ThreadPrincipal->Engine == te_FireBird);
    EXPECT_TRUE(principal->AccioMenu(1035)->isVisible());
    EXPECT_TRUE(bool(principal->OnObreSuportSQL));
    QString titol;
    RespostaModal<TM72TRARF> resposta([&](TM72TRARF* parFinestra) {
        titol = parFinestra->windowTitle();
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_TransformarEmpresas"));
        parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1035, nullptr));
    ASSERT_TRUE(resposta.Respost());
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 1282));
    const QString usuari = glob->LUsuari();
    QString taula;
    int files = -1;
    RespostaModal<TM72FinestraBuscar> cerca([&](TM72FinestraBuscar* parFinestra) {
        taula = parFinestra->TaulaActual;
        files = parFinestra->DBGrid ? parFinestra->DBGrid->Model().RowCount() : -1;
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_SeleccionarUsuario"));
        parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(principal->ExecutaComandaMenu(1015, nullptr));
    ASSERT_TRUE(cerca.Respost());
    EXPECT_EQ(taula, "USUARIOS");
    EXPECT_GE(files, 1);
    EXPECT_EQ(glob->LUsuari(), usuari);
}

// The users' levels list runs through the report path from the master archive: run in Catalan it
// names the built-in levels in Catalan whatever the screen's language, in the order asked.
TEST_F(ProgramaTest, TheUsersLevelsListNamesTheLevelsInTheReportsLanguage)
{
    const QChar s(1);
    tM72Opcions opcions = OpcionsLlistaDretsAcces(
        {QStringList{"X", "Supervisor", TextDe(QStringLiteral("TXLANG01"), 1211)}.join(s),
         QStringList{"BEA", "Beatriz", TextDe(QStringLiteral("TXLANG01"), 1212)}.join(s),
         QStringList{"ANA", "Ana", QStringLiteral("Contables")}.join(s)});
    EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("USUARIO 2")).toString(),
              QStringList({"BEA", "Beatriz", QString::fromUtf8("Sólo Lectura")}).join(s));
    opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"), QStringLiteral("2"));
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden"), QStringLiteral("UPPER(NOMBRE)"));
    opcions.fPosaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}"), QStringLiteral("N"));
    opcions.fPosaValorOpcio(QStringLiteral("{MembreteEnBlanco}"), QStringLiteral("S"));
    QTemporaryDir carpeta;
    QFile pdf(carpeta.filePath(QStringLiteral("niveles.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    tM72DestiLlista desti = tM72DestiLlistaExporta;
    tM72LlistaDretsAcces_UsuariF().ExecutaDocumentSenseOpEnPro(desti, opcions, nullptr, &pdf, nullptr, nullptr);
    pdf.close();
    QPdfDocument lector;
    ASSERT_EQ(lector.load(pdf.fileName()), QPdfDocument::Error::None);
    ASSERT_GE(lector.pageCount(), 1);
    if (!DirectoriCaptures().isEmpty())
        lector.render(0, (lector.pagePointSize(0) * 1.5).toSize())
            .save(QDir(DirectoriCaptures()).filePath(QStringLiteral("Taxora7_NivelesUsuarios_PDF.png")));
    const QString text = lector.getAllText(0).text();
    for (const QString& esperat : {QString::fromUtf8("NIVELLS D'ACCÉS DELS USUARIS"), TextDe(QStringLiteral("TXLANG02"), 1212),
                                   TextDe(QStringLiteral("TXLANG02"), 1211), QStringLiteral("Contables")})
        EXPECT_TRUE(text.contains(esperat)) << esperat.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8("Sólo Lectura")));
    // By name: Ana, Beatriz, Supervisor.
    EXPECT_LT(text.indexOf(QStringLiteral("Ana")), text.indexOf(QStringLiteral("Beatriz")));
    EXPECT_LT(text.indexOf(QStringLiteral("Beatriz")), text.indexOf(QStringLiteral("Supervisor")));
}

TEST_F(ProgramaTest, LanguageTwoReachesLabelsButtonsAndMenus)
{
    QWidget formulari;
    auto* etiqueta = new tM72Label(&formulari);
    etiqueta->setProperty("Tag", 554);
    auto* boto = new tM72BotoLlarg(&formulari);
    boto->setProperty("Tag", 104);
    ASSERT_TRUE(glob->Idioma->ObraLlibreria(glob->Programa2B(), false, 2, QString()));
    glob->Idioma->PosaIdioma(&formulari);
    glob->Idioma->PosaIdioma(programa->Principal());
    const QString menu = programa->Principal()->AccioMenu(1017)->text();
    EXPECT_EQ(etiqueta->text(), TextDe(QStringLiteral("TXLANG02"), 554));
    EXPECT_EQ(boto->text(), TextDe(QStringLiteral("TXLANG02"), 104));
    ASSERT_TRUE(glob->Idioma->ObraLlibreria(glob->Programa2B(), false, 1, QString()));
    glob->Idioma->PosaIdioma(programa->Principal());
    EXPECT_EQ(menu, TextDe(QStringLiteral("TXLANG02"), 1017));
    EXPECT_EQ(programa->Principal()->AccioMenu(1017)->text(), TextDe(QStringLiteral("TXLANG01"), 1017));
    EXPECT_NE(TextDe(QStringLiteral("TXLANG02"), 1017), TextDe(QStringLiteral("TXLANG01"), 1017));
}

// Counts the language changes a window is told of.
class ComptadorCanvisIdioma : public QWidget {
public:
    int Canvis = 0;

protected:
    void changeEvent(QEvent* parEvent) override
    {
        if (parEvent->type() == QEvent::LanguageChange)
            ++Canvis;
        QWidget::changeEvent(parEvent);
    }
};

// Qt's own dialogs speak Spanish after the start-up, Catalan for a Catalan user. The log-in's
// second call for the language already installed leaves the windows untold.
TEST_F(ProgramaTest, QtsOwnDialogsSpeakTheUsersLanguage)
{
    auto cancel = [] {
        QDialogButtonBox botons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        return botons.button(QDialogButtonBox::Cancel)->text().remove(u'&');
    };
    ComptadorCanvisIdioma finestra;
    auto canvis = [&](int parIdioma) {
        QCoreApplication::sendPostedEvents();
        finestra.Canvis = 0;
        EXPECT_TRUE(InstallaTraduccionsQt(parIdioma));
        QCoreApplication::sendPostedEvents();
        return finestra.Canvis;
    };
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
    EXPECT_EQ(canvis(1), 0);
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
    EXPECT_GT(canvis(2), 0);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel·la"));
    EXPECT_EQ(canvis(2), 0);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel·la"));
    EXPECT_GT(canvis(1), 0);
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
}

// ---- Companies: creation under the progress window, then an older data version

QStringList VersioITaules(tM72DadesDeThread& parContext, const QString& parExercici)
{
    DbConnection externa;
    parContext.ObraBDEmpresaDeterminada(QStringLiteral("TX"), parExercici, QStringLiteral("0001"), externa);
    EXPECT_TRUE(externa.Connected());
    if (!externa.Connected())
        return {};
    auto versio = externa.Open(QStringLiteral("SELECT I_VERDAT FROM TXINI"));
    versio->Next();
    QStringList resultat{versio->Value(0).toString().trimmed()};
    versio.reset();
    auto taules = externa.Open(
        EsMariaDb() ? QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                     "ORDER BY TABLE_NAME")
                    : QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                     "ORDER BY RDB$RELATION_NAME"));
    while (taules->Next())
        resultat << taules->Value(0).toString().trimmed();
    return resultat;
}

TEST_F(ProgramaTest, CreatingACompanyShowsTheProgressWindowThenAnOlderVersionAsksFirst)
{
    ObservadorOperacions observador;
    RespostaModal<TM72EMPLF> creacio([](TM72EMPLF* parFinestra) {
        parFinestra->EditNumEmpresa->setText(QStringLiteral("1"));
        parFinestra->BotoINT->click();
    });
    ObreSeleccioEmpresa(Context().IPServidor, true);
    ASSERT_TRUE(creacio.Respost());
    ASSERT_TRUE(glob->EmpresaOberta());
    // The window offers the working date's year.
    const QString exercici = Context().Exercici();
    EXPECT_EQ(exercici, QString::number(glob->DonaDataUsuari().date().year()));
    EXPECT_EQ(Context().NumEmpresa(), QStringLiteral("0001"));
    ASSERT_FALSE(observador.Titols.isEmpty());
    EXPECT_EQ(observador.Titols.first(), TextDe(QStringLiteral("TXLANG01"), 564));
    // The database layer reports each table it makes on MySQL.
    if (EsMariaDb()) {
        ASSERT_GT(observador.Maxim, 10);
        EXPECT_GT(observador.Posicions.size(), 10);
        EXPECT_EQ(observador.Posicions.last(), observador.Maxim);
    }

    Context().ConnexioEmpresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT='17.A1C7'"));
    glob->TancaEmpresa(true);
    const QStringList abans = VersioITaules(Context(), exercici);
    ASSERT_EQ(abans.value(0), QStringLiteral("17.A1C7"));

    QString pregunta;
    RespostaModal<TM72DLGF> resposta([&](TM72DLGF* parCaixa) {
        pregunta = parCaixa->Texto->toPlainText();
        parCaixa->Cancelar->click();
    });
    glob->ObraEmpresa(exercici, QStringLiteral("1"), false, false);
    ASSERT_TRUE(resposta.Respost());
    EXPECT_TRUE(pregunta.startsWith(TextDe(QStringLiteral("TXLANG01"), 762).left(40))) << pregunta.toStdString();
    EXPECT_FALSE(Context().ConnexioEmpresa().Connected());
    EXPECT_EQ(VersioITaules(Context(), exercici), abans);

    // Agreed, the upgrade chain the start-up installed brings a prior-year edition's data to the
    // program's version, tables kept.
    {
        DbConnection externa;
        Context().ObraBDEmpresaDeterminada(QStringLiteral("TX"), exercici, QStringLiteral("0001"), externa);
        ASSERT_TRUE(externa.Connected());
        externa.ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT='17.B177'"));
    }
    RespostaModal<TM72DLGF> accepta(
        [](TM72DLGF* parCaixa) { (parCaixa->Si->isVisible() ? parCaixa->Si : parCaixa->Aceptar)->click(); });
    glob->ObraEmpresa(exercici, QStringLiteral("1"), false, false);
    ASSERT_TRUE(accepta.Respost());
    EXPECT_TRUE(Context().ConnexioEmpresa().Connected());
    QStringList despres = abans;
    despres[0] = QStringLiteral("17.B18B");
    EXPECT_EQ(VersioITaules(Context(), exercici), despres);
}

// ---- Reports and bank accounts

TEST_F(ProgramaTest, AReportRunFromTheProgramReadsThePeriodAndExportsAPdf)
{
    glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0002"), QString());
    ASSERT_TRUE(glob->EmpresaOberta());
    tLLDocument document;
    document.ThreadM72Ptr = &Context();
    auto* informe = new tLLInforme(&document);
    informe->SQL = QStringLiteral("SELECT 1 AS UNO FROM TXINI");
    informe->Papel.Tipo = tLLTP_DINA4;
    tLLBanda* detall = informe->Bandas()->fGetBanda(0);
    detall->HeightCm = 0.5;
    auto* formula = new tLLFormula(detall);
    formula->Formula = QStringLiteral("PERIODO");
    formula->TipoCampo = tLLtcpCaracter;
    formula->WidthCm = 8;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("periodo"), QStringLiteral("2T"));

    QTemporaryDir carpeta;
    QFile pdf(carpeta.filePath(QStringLiteral("informe.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    ASSERT_TRUE(document.InicialitzaImprimir(&Context().ConnexioEmpresa(), opcions, &pdf, tLLTDIExportPDF));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();
    pdf.close();

    QPdfDocument lector;
    ASSERT_EQ(lector.load(pdf.fileName()), QPdfDocument::Error::None);
    ASSERT_EQ(lector.pageCount(), 1);
    EXPECT_TRUE(lector.getAllText(0).text().contains(QStringLiteral("2T-Segundo trimestre")))
        << lector.getAllText(0).text().toStdString();
}

TEST_F(ProgramaTest, TheMainWindowChecksTheActiveBankAccount)
{
    QWidget fitxa;
    auto* edit = new tM72Edit(&fitxa);
    edit->setText(QStringLiteral("es9921000418450200051332"));
    fitxa.show();
    fitxa.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fitxa));
    edit->setFocus();
    QCoreApplication::processEvents();
    QString pregunta;
    RespostaModal<TM72DLGF> resposta([&](TM72DLGF* parCaixa) {
        pregunta = parCaixa->Texto->toPlainText();
        parCaixa->Si->click();
    });
    tM72Missatge missatge(M72MSG_ValidaCompteBancari);
    QCoreApplication::sendEvent(programa->Principal(), &missatge);
    ASSERT_TRUE(resposta.Respost());
    EXPECT_TRUE(pregunta.contains(QStringLiteral("ES91"))) << pregunta.toStdString();
    EXPECT_EQ(edit->text(), QStringLiteral("ES9121000418450200051332"));
}

// A company question in a button-bar window whose F3 carries the question's search code, as
// dialog definitions set it: F3 reaches the main window (1135), the lookup lists the companies,
// and the one chosen is written into the question, which describes it.
class FinestraPreguntaEmpresa : public TM72FinestraAmbBotonsF {
public:
    FinestraPreguntaEmpresa() : TM72FinestraAmbBotonsF(nullptr, 0, tM72Opcions{})
    {
        resize(700, 300);
        Pregunta = new tM72Preg(this);
        Pregunta->PosaTipus(tM72PregTXEmpresa);
        Pregunta->setGeometry(20, 40, 500, 24);
    }
    tM72Preg* Pregunta;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& m) override
    {
        TM72FinestraAmbBotonsF::fPreparaSetPosicio(m);
        m[tBotoF3].pF3BuscarATaula = quint16(Pregunta->RetornaMSG_BUSCAAssociat());
    }
};

TEST_F(ProgramaTest, F3OnACompanyQuestionListsTheCompaniesAndWritesTheChosenOne)
{
    if (!glob->EmpresaOberta())
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0002"), QString());
    ASSERT_TRUE(glob->EmpresaOberta());
    DbConnection& c = Context().ConnexioEmpresa();
    {
        DbTransactionScope t(c);
        c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO BETWEEN 11 AND 13"));
        for (int n : {11, 12, 13})
            c.ExecSQLPositional(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (?, ?)"),
                                {n, n == 12 ? QStringLiteral("DOCE ASESORES, S.L.") : QStringLiteral("EMPRESA %1").arg(n)});
        t.Commit();
    }
    FinestraPreguntaEmpresa finestra;
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    finestra.RefrescaBotonsSegonsPosicio();
    ASSERT_EQ(finestra.BotoF3->F3BuscarATaula, 10100);
    finestra.Pregunta->PosaFocus();
    QCoreApplication::processEvents();

    QString taula;
    int files = -1;
    RespostaModal<TM72FinestraBuscar> cerca([&](TM72FinestraBuscar* parFinestra) {
        taula = parFinestra->TaulaActual;
        files = parFinestra->DBGrid->Model().rowCount();
        parFinestra->EditsFiltre().at(0)->setFocus();
        QTest::keyClicks(parFinestra->EditsFiltre().at(0), QStringLiteral("12"));
        QCoreApplication::processEvents();
        CapturaFinestra(parFinestra, QStringLiteral("program_company_lookup"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCoreApplication::processEvents();
    ASSERT_TRUE(cerca.Respost());
    EXPECT_EQ(taula, QStringLiteral("TXEMP"));
    EXPECT_GE(files, 3);
    EXPECT_EQ(finestra.Pregunta->Text().trimmed(), QStringLiteral("12"));
    EXPECT_EQ(finestra.Pregunta->TexteDescripcio(), QStringLiteral("DOCE ASESORES, S.L."));
    CapturaFinestra(&finestra, QStringLiteral("program_company_question"));
}

// The tax program's own list of the 190 keys, through the main window and the installed hook:
// the twelve keys of the program's texts, the one chosen written into the focused edit.
TEST_F(ProgramaTest, The190KeysListComesFromTheProgramsTexts)
{
    QWidget fitxa;
    auto* edit = new tM72Edit(&fitxa);
    fitxa.show();
    fitxa.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fitxa));
    edit->setFocus();
    QCoreApplication::processEvents();
    QStringList claus;
    QString titol;
    RespostaModal<TM72FinestraBuscar> cerca([&](TM72FinestraBuscar* parFinestra) {
        for (int f = 0; f < parFinestra->DBGrid->Model().rowCount(); ++f)
            claus << parFinestra->DBGrid->ObteValorDBFilaActiva(0, f).toString();
        titol = parFinestra->windowTitle();
        parFinestra->DBGrid->PosaRow(4);
        QCoreApplication::processEvents();
        CapturaFinestra(parFinestra, QStringLiteral("program_190_keys"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    tM72Missatge missatge(M72MSG_Busca, 10107, 0);
    QCoreApplication::sendEvent(programa->Principal(), &missatge);
    ASSERT_TRUE(cerca.Respost());
    EXPECT_EQ(missatge.Resultat(), 1);
    EXPECT_EQ(claus, (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
    EXPECT_TRUE(titol.contains(TextDe(QStringLiteral("TXLANG01"), 10415))) << titol.toStdString();
    EXPECT_EQ(edit->text(), QStringLiteral("E"));
}

// F3 on a payment-terms edit opens the assistant through the main window and writes its code back;
// on a condition edit it opens the expression builder, and a cancelled builder leaves the text.
TEST_F(ProgramaTest, F3OnPaymentTermsAndConditionEditsOpensTheirEditors)
{
    QWidget fitxa;
    auto* terminis = new tM72Edit(&fitxa);
    auto* condicio = new tM72EditCondicions(&fitxa);
    condicio->Taules = QStringLiteral("TXEMP");
    condicio->setText(QStringLiteral("E_NUMERO>1"));
    fitxa.show();
    fitxa.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fitxa));
    terminis->setFocus();
    QCoreApplication::processEvents();
    RespostaModal<TM72TRARF> assistent([&](TM72TRARF* parFinestra) {
        auto* dies = parFinestra->findChild<QLineEdit*>(cNomEditorDies);
        ASSERT_TRUE(dies);
        dies->setFocus();
        dies->selectAll();
        QTest::keyClicks(dies, QStringLiteral("30,60,90"));
        QTest::keyClick(dies, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    tM72Missatge pagaments(M72MSG_Busca, 10029, 0);
    QCoreApplication::sendEvent(programa->Principal(), &pagaments);
    ASSERT_TRUE(assistent.Respost());
    EXPECT_EQ(pagaments.Resultat(), 1);
    EXPECT_EQ(terminis->text(), QStringLiteral("0303030"));

    fitxa.activateWindow();
    condicio->setFocus();
    QCoreApplication::processEvents();
    RespostaModal<TM72ConstructorExpressionsF> constructor([](TM72ConstructorExpressionsF* parFinestra) {
        parFinestra->reject();
    });
    tM72Missatge condicions(M72MSG_Busca, 10006, 0);
    QCoreApplication::sendEvent(programa->Principal(), &condicions);
    ASSERT_TRUE(constructor.Respost());
    EXPECT_EQ(condicions.Resultat(), 2);
    EXPECT_EQ(condicio->text(), QStringLiteral("E_NUMERO>1"));
}

// "Seleccionar Usuario" from the header, each step from its own turn of the event loop: a wrong
// password is said and asked again, the right one logs in, and the main window then takes the
// mouse again (a second click on the user opens the dialog, which Escape cancels).
TEST_F(ProgramaTest, AWrongPasswordAtSelectUserLeavesTheMainWindowTakingInput)
{
    TM72MainF* principal = programa->Principal();
    // Shown for the first time with no company open (this test alone), the main window asks for
    // one: none chosen.
    std::optional<RespostaModal<TM72EMPLF>> seleccio;
    if (!principal->isVisible() && !Context().ConnexioEmpresa().Connected())
        seleccio.emplace([](TM72EMPLF* parFinestra) { parFinestra->reject(); });
    principal->show();
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    if (seleccio)
        ASSERT_TRUE(seleccio->Respost());
    const QString usuari = glob->LUsuari();
    auto escriu = [&usuari](QWidget* parDialeg, const QString& parClau) {
        auto* dialeg = qobject_cast<TM72IDUSF*>(parDialeg);
        ASSERT_NE(dialeg, nullptr);
        dialeg->ECodigo->clear();
        QTest::keyClicks(dialeg->ECodigo, usuari);
        dialeg->EClave->clear();
        QTest::keyClicks(dialeg->EClave, parClau);
        dialeg->EClave->setFocus();
        QTest::keyClick(dialeg->EClave, Qt::Key_Return);
    };
    QStringList avisos;
    int intents = 0;
    ResponModal("TM72IDUSF", [&](QWidget* parDialeg) {
        ++intents;
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            auto* caixa = qobject_cast<TM72DLGF*>(parCaixa);
            avisos << caixa->Texto->toPlainText();
            caixa->Aceptar->click();
            ResponModal("TM72IDUSF", [&](QWidget* parDialegDeNou) {
                ++intents;
                escriu(parDialegDeNou, QStringLiteral("clave1"));
            });
        });
        escriu(parDialeg, QStringLiteral("mala"));
    });
    // A supervisor's user change is the search window over the users (left with Esc here); the
    // log-in dialog is then what a user who is not one gets.
    auto canviaUsuari = [principal] {
        if (glob->EsSupervisor()) {
            ResponModal("TM72FinestraBuscar", [](QWidget* parCerca) {
                static_cast<TM72FinestraBuscar*>(parCerca)->BotoESC->click();
            });
            QTest::mouseClick(principal->CampCodiUsuari(), Qt::LeftButton);
            DemanaIdentificacio(QString(), QString(), true);
        } else {
            QTest::mouseClick(principal->CampCodiUsuari(), Qt::LeftButton);
        }
    };
    canviaUsuari();
    EXPECT_EQ(intents, 2);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_FALSE(avisos.first().isEmpty());
    EXPECT_EQ(glob->LUsuari(), usuari);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(principal->isEnabled());

    bool obert = false;
    ResponModal("TM72IDUSF", [&obert](QWidget* parDialeg) {
        obert = true;
        QTest::keyClick(parDialeg->focusWidget(), Qt::Key_Escape);
    });
    canviaUsuari();
    EXPECT_TRUE(obert);
    EXPECT_EQ(glob->LUsuari(), usuari);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---- The tax program's shell

TTXMainF* PrincipalTX()
{
    return qobject_cast<TTXMainF*>(programa->Principal());
}

TEST_F(ProgramaTest, TheTaxProgramsIdentityRightsAndHooksAreInstalled)
{
    EXPECT_EQ(glob->Programa(), QStringLiteral("TAXORA7"));
    EXPECT_EQ(glob->Programa2(), QStringLiteral("TX"));
    EXPECT_EQ(glob->Programa2B(), QStringLiteral("TX"));
    EXPECT_EQ(glob->VerDat(), QStringLiteral("17.B18B"));
    EXPECT_EQ(glob->NomInstalador, QStringLiteral("INSTTXO.EXE"));
    EXPECT_EQ(glob->DataCompilacioPrograma, QStringLiteral("03/01/19"));
    EXPECT_FALSE(glob->EsProgramaHistoric);
    // Older company databases are brought up to the program's data version.
    EXPECT_TRUE(OnTransformaVersioDades);
    // The rights: the tax operations after the framework's, in their order.
    ASSERT_TRUE(glob->DretsAcces);
    QList<int> tags;
    for (const tfM72DefinicioAcces& d : glob->DretsAcces->DefinicionsAcces())
        tags << d.TagID;
    const qsizetype primer = tags.indexOf(10306);
    ASSERT_GT(primer, 0);
    for (qsizetype i = 0; i < primer; ++i)
        EXPECT_LT(tags[i], 10000) << tags[i];
    EXPECT_EQ(tags.mid(primer, 39), (QList<int>{10306, 10101, 10102, 25460, 10031, 10105, 10032, 10033, 10034, 10035,
                                            10106, 47153, 10136, 10137, 10131, 10120, 10132, 10121, 10122, 10123,
                                            10147, 10127, 10138, 10133, 10134, 10148, 10143, 10129, 10135, 10130,
                                            10169, 10141, 10142, 10140, 10193, 10166, 28560, 28580, 10173}));
    // Then the groups of each model and the annual summaries, each after its reports.
    QList<int> grups;
    const QList<int> totsElsGrups{10166, 10173, 10161, 10150, 10162, 10151, 10152, 10153, 10167, 10157,
                                  10168, 10163, 10164, 10171, 10144, 10159, 10165, 10160, 10176};
    for (int tag : tags.mid(primer))
        if (totsElsGrups.contains(tag))
            grups << tag;
    EXPECT_EQ(grups, totsElsGrups);
    EXPECT_EQ(tags.last(), 10176);
    EXPECT_EQ(glob->DretsAcces->DonaFills(10167), (QList<int>{10064, 10067, 10068, 10055, 10069, 10076}));
    EXPECT_EQ(glob->DretsAcces->DonaFills(10176), (QList<int>{10177, 10178, 10183, 10227}));
    // The 111 group starts on its draft.
    EXPECT_EQ(glob->DretsAcces->DonaFillPredefinitDefecte(10161), 10186);
    for (const tfM72DefinicioAcces& d : glob->DretsAcces->DefinicionsAcces().mid(primer))
        EXPECT_EQ(d.Disponibilitat, tM72ConjuntDisponibilitat{aoOberta}) << d.TagID;
    EXPECT_EQ(glob->DretsAcces->DonaFills(10102), QList<int>{25460});
    ASSERT_TRUE(glob->OnDonaDretAccesDepenentEmpresa());
    for (int tag : {10102, 99999}) {
        tM72Acces acces = AcLectura;
        EXPECT_FALSE(glob->OnDonaDretAccesDepenentEmpresa()(tag, acces));
        EXPECT_EQ(acces, AcLectura);
    }
    // Report-field hints and the lookups.
    EXPECT_TRUE(OnHintPreviewFormula);
    EXPECT_TRUE(OnHintAPreviewBuscaDades);
    EXPECT_TRUE(OnHintAPreviewObreRegistre);
    EXPECT_TRUE(OnConfiguraBuscarPrograma);
    // The modules window opens on a printed activity; 130 and 131 ask their import data.
    EXPECT_TRUE(ServeisObreHintTX().MostraActivitat);
    EXPECT_TRUE(OnDemanaDadesComunera130);
    EXPECT_TRUE(OnDemanaDadesSocietat131);
    // The filing runs of the returns' report groups speak through the program's message boxes.
    EXPECT_TRUE(EntornTelematic().Pregunta);
}

// The tax main window with a company open and the rights loaded for it; none when either fails.
TTXMainF* PrincipalAmbEmpresa()
{
    if (!glob->EmpresaOberta())
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0003"), QString());
    if (!glob->EmpresaOberta())
        return nullptr;
    glob->DretsAcces->AjustaConfiguracioCarregada();
    return PrincipalTX();
}

// Runs parPas with the main window at each screen size the program is drawn for, given the
// size and its suffix "_WxH", and gives the window its state and size back.
void PerCadaPantalla(TTXMainF* parPrincipal, const std::function<void(const QSize&, const QString&)>& parPas)
{
    const Qt::WindowStates estat = parPrincipal->windowState();
    const QSize mida = parPrincipal->size();
    for (const QSize& pantalla : {QSize(1024, 768), QSize(1280, 1024)}) {
        parPrincipal->setWindowState(Qt::WindowNoState);
        parPrincipal->resize(pantalla);
        QCoreApplication::processEvents();
        parPas(pantalla, QStringLiteral("_%1x%2").arg(pantalla.width()).arg(pantalla.height()));
    }
    parPrincipal->resize(mida);
    parPrincipal->setWindowState(estat);
    QCoreApplication::processEvents();
}

// A menu of the main window grabbed open, with the window behind it.
void CapturaMenuObert(TTXMainF* parPrincipal, int parTagMenu, const QString& parNom)
{
    QMenu* menu = parPrincipal->MenuDeTag(parTagMenu);
    ASSERT_NE(menu, nullptr);
    const QRect item = parPrincipal->menuBar()->actionGeometry(menu->menuAction());
    menu->popup(parPrincipal->menuBar()->mapToGlobal(item.bottomLeft()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    if (!DirectoriCaptures().isEmpty()) {
        QPixmap imatge = parPrincipal->grab();
        QPainter pintor(&imatge);
        pintor.drawPixmap(parPrincipal->mapFromGlobal(menu->pos()), menu->grab());
        pintor.end();
        imatge.save(QDir(DirectoriCaptures()).filePath(parNom + QStringLiteral(".png")));
    }
    menu->hide();
}

TEST_F(ProgramaTest, TheMainWindowShowsEveryTaxMenuItemAndOpensItsWindowOrReports)
{
    // A company open and the supervisor's rights applied to it.
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    // The forms, companies, initial-data and configuration windows, the forms and companies reports,
    // the next-year rollover, the NRC request and reception, the modules and perceptions windows, the
    // modules reports, the 111, 115, 123, 130, 131, 303, 340, 347, 349, 180, 184, 190 and 193 returns, the
    // SII records window, and the report groups of the perceptions, of those returns and the annual
    // summaries: their items are on.
    const QList<int> actius{10101, 10102, 1013,  10306, 10105, 10106, 10140, 10131, 10120, 10132, 10121, 10122, 10147,
                            10143, 10137, 10127, 10133, 10134, 10136, 10173, 10129, 10135, 10141, 10142, 10138, 10169,
                            10166, 10161, 10150, 10162, 10151, 10152, 10167, 10157, 10168, 10163, 10164, 10144, 10159,
                            10165, 10160, 10176};
    for (int tag : actius) {
        QAction* accio = principal->AccioMenu(tag);
        ASSERT_NE(accio, nullptr) << tag;
        EXPECT_TRUE(accio->isVisible()) << tag;
        EXPECT_TRUE(accio->isEnabled()) << tag;
    }
    EXPECT_EQ(principal->AccioMenu(10138)->text(), TextDe(QStringLiteral("TXLANG01"), 10138));
    EXPECT_FALSE(principal->AccioMenu(cComandaReconstruccioEmpresa)->isVisible());
    QMenu* procesos = principal->MenuDeTag(1003);
    ASSERT_NE(procesos, nullptr);
    QStringList noms;
    for (QAction* a : procesos->actions())
        noms << (a->isSeparator() ? QStringLiteral("-") : QString()) + a->objectName();
    EXPECT_EQ(noms.indexOf(QStringLiteral("-N8")) + 1, noms.indexOf(QStringLiteral("SII")));
    EXPECT_EQ(noms.indexOf(QStringLiteral("-N1")) - 1, noms.indexOf(QStringLiteral("CalculodeModulosP")));
    QMenu* configuracio = principal->MenuDeTag(1000);
    const QList<QAction*> accions = configuracio->actions();
    const qsizetype datos = accions.indexOf(principal->AccioMenu(1013));
    EXPECT_EQ(accions.value(datos + 1), principal->AccioMenu(10306));
    // Tiles: the framework's seven commands and the program's 21, and its default string.
    QString defecte;
    const tM72ArrayDeficinioIconos definicions = principal->OnObteDefinicionsIconesBotonsPrograma(defecte);
    EXPECT_EQ(definicions.size(), 7 + 21);
    EXPECT_EQ(defecte, QStringLiteral("012136222324252620"));
    EXPECT_EQ(DonaComandaAExecutar(definicions, 10101, true, false), 10105);

    PerCadaPantalla(principal, [principal](const QSize&, const QString& parSufix) {
        for (auto [tag, nom] : {std::pair{1000, "Configuracion"}, std::pair{1001, "Ficheros"}, std::pair{1002, "Listados"},
                                std::pair{1003, "Procesos"}, std::pair{1004, "Informes"}})
            CapturaMenuObert(principal, tag, QStringLiteral("Taxora7_Menu") + QString::fromLatin1(nom) + parSufix);
    });
}

// The program's tiles and the menu items they run show pictures of their own, looked up as the
// framework looks up its seven: no tile paints its caption clipped in place of a glyph.
TEST_F(ProgramaTest, TheTaxTilesAndMenuItemsHaveTheirPictures)
{
    TTXMainF* principal = PrincipalTX();
    ASSERT_NE(principal, nullptr);
    const tM72ArrayDeficinioIconos definicions = DonaDefinicionsIconesTX();
    QHash<int, int> bitmapDeComanda;
    for (const tM72DeficinioIcono& definicio : definicions) {
        for (int comanda : {definicio.TagAccess, definicio.TagAccessCTRL})
            if (comanda != 0)
                bitmapDeComanda.insert(comanda, definicio.NumeroBitmap);
        for (const auto& [nom, mida] : {std::pair{NomGlyphTile(definicio.NumeroBitmap), QSize(24, 24)},
                                        std::pair{NomImatgeMenu(definicio.NumeroBitmap), QSize(16, 16)}})
            for (const QString& recurs : {nom, u'X' + nom}) {
                EXPECT_TRUE(ExisteixRecursBitmap(recurs)) << recurs.toStdString();
                EXPECT_EQ(CarregaBitmapRecurs(recurs).size(), mida) << recurs.toStdString();
            }
    }
    // Every menu item a tile runs carries its tile's menu image, as the framework's items do.
    int ambImatge = 0;
    for (const tTXMenuPrograma& menu : DonaMenusTX())
        for (const tM72ItemMenu& item : menu.Items) {
            if (item.Separador || !bitmapDeComanda.contains(item.Tag))
                continue;
            QAction* accio = principal->AccioMenu(item.Tag);
            ASSERT_NE(accio, nullptr) << item.Tag;
            const QImage esperada = principal->IconaMenu(bitmapDeComanda.value(item.Tag)).pixmap(16, 16).toImage();
            EXPECT_FALSE(esperada.isNull()) << item.Tag;
            EXPECT_EQ(accio->icon().pixmap(16, 16).toImage(), esperada) << item.Tag;
            ++ambImatge;
        }
    EXPECT_EQ(ambImatge, 41);  // both items of each of 20 tiles, and SII
    // The tiles on show have their glyphs.
    int tilesAmbComanda = 0;
    for (int n = cPrimerTile; n <= cDarrerTile; ++n) {
        tM72SpeedButton* tile = principal->Tile(n);
        if (tile->property(tM72Idioma::PropietatTag).toInt() == 0)
            continue;
        ++tilesAmbComanda;
        EXPECT_FALSE(tile->icon().isNull()) << n;
    }
    EXPECT_GT(tilesAmbComanda, 0);

    PerCadaPantalla(principal, [principal](const QSize&, const QString& parSufix) {
        CapturaFinestra(principal, QStringLiteral("Taxora7_Tiles") + parSufix);
        CapturaMenuObert(principal, 1003, QStringLiteral("Taxora7_TilesMenuProcesos") + parSufix);
    });
}

// A return whose window has landed opens from its menu item once a company is open.
TEST_F(ProgramaTest, TheModel115ItemOpensItsReturnWindow)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    QAction* accio = principal->AccioMenu(10120);
    ASSERT_NE(accio, nullptr);
    EXPECT_TRUE(accio->isEnabled());
    EXPECT_TRUE(principal->AccioMenu(10138)->isEnabled()) << "model 184 has its window";
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio115MF.isNull());
    EXPECT_TRUE(TXMantenimentDeclaracio115MF->isVisible());
    TXMantenimentDeclaracio115MF->close();
    QCoreApplication::processEvents();
    // So does model 184's.
    principal->AccioMenu(10138)->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio184MF.isNull());
    EXPECT_TRUE(TXMantenimentDeclaracio184MF->isVisible());
    TXMantenimentDeclaracio184MF->close();
    QCoreApplication::processEvents();
}

// The perceptions item and tile open the payees' window; a hint on a printed payee opens it on
// that model, company and NIF.
TEST_F(ProgramaTest, ThePerceptionsItemAndHintsOpenThePayeesWindow)
{
    ASSERT_TRUE(ServeisObreHintTX().MostraPercepcions);
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    QAction* accio = principal->AccioMenu(10136);
    ASSERT_NE(accio, nullptr);
    ASSERT_TRUE(accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXPERCF.isNull());
    EXPECT_TRUE(TXPERCF->isVisible());
    EXPECT_EQ(TXPERCF->Estat(), etBuit);
    TXPERCF->close();
    QCoreApplication::processEvents();
    ServeisObreHintTX().MostraPercepcions(QStringLiteral("115"), 3, QStringLiteral("12345678Z"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXPERCF.isNull());
    EXPECT_EQ(TXPERCF->Model(), QStringLiteral("180"));
    EXPECT_EQ(TXPERCF->NIF->TextSenseFormat().trimmed(), QStringLiteral("12345678Z"));
    TXPERCF->PosaEstat(etBuit);
    TXPERCF->close();
    QCoreApplication::processEvents();
}

// The start-up registers model 303's window under its menu operation and its own importer.
TEST_F(ProgramaTest, TheModel303ItemOpensItsReturnWindowWithItsImporter)
{
    EXPECT_EQ(OperacioFinestraDeclaracio(QStringLiteral("303")), 10147);
    EXPECT_EQ(CreaImportadorModel(QStringLiteral("303"))->NomClasse(), "tTX72ProcessosImportacio303");
    // The draft printed from the window is the model's own, with its report functions.
    EXPECT_NE(dynamic_cast<tTXB303F*>(CreaEsborranyModel(QStringLiteral("303")).get()), nullptr);
    EXPECT_EQ(dynamic_cast<tTXB303F*>(CreaEsborranyModel(QStringLiteral("111")).get()), nullptr);
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    QAction* accio = principal->AccioMenu(10147);
    ASSERT_NE(accio, nullptr);
    EXPECT_TRUE(accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio303MF.isNull());
    EXPECT_TRUE(TXMantenimentDeclaracio303MF->isVisible());
    EXPECT_EQ(TXMantenimentDeclaracio303MF->PageControl->count(), 12);
    TXMantenimentDeclaracio303MF->close();
    QCoreApplication::processEvents();
}

// The start-up registers model 390's window under its menu operation, its importer and its draft.
TEST_F(ProgramaTest, TheModel390ItemOpensItsReturnWindowWithItsImporter)
{
    EXPECT_EQ(OperacioFinestraDeclaracio(QStringLiteral("390")), 10130);
    EXPECT_EQ(CreaImportadorModel(QStringLiteral("390"))->NomClasse(), "tTX72ProcessosImportacio390");
    EXPECT_NE(dynamic_cast<tTXB390F*>(CreaEsborranyModel(QStringLiteral("390")).get()), nullptr);
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    QAction* accio = principal->AccioMenu(10130);
    ASSERT_NE(accio, nullptr);
    EXPECT_TRUE(accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio390MF.isNull());
    EXPECT_TRUE(TXMantenimentDeclaracio390MF->isVisible());
    EXPECT_EQ(TXMantenimentDeclaracio390MF->PageControl->count(), 19);
    TXMantenimentDeclaracio390MF->close();
    QCoreApplication::processEvents();
}

// A hint on a printed return opens that model's window on the return's company and period, and
// a hint on a printed company opens the companies window on it.
TEST_F(ProgramaTest, AReturnsOrACompanysHintOpensItsWindowOnThatRecord)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    DbConnection& connexio = Context().GetConnexioEmpresa();
    connexio.ExecSQL(QStringLiteral("DELETE FROM TX115 WHERE D_EMPRESA=503"));
    connexio.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=503"));
    connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_115) "
                                    "VALUES (503, 'ALQUILERES PONS SL', 'B12345674', 'S')"));
    connexio.ExecSQL(QStringLiteral("INSERT INTO TX115 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (503, '2T', 0)"));
    ASSERT_TRUE(ServeisObreHintTX().MostraDeclaracio);
    ASSERT_TRUE(ServeisObreHintTX().MostraEmpresa);

    HintAPreviewObreFinestraTX(IndexTaulaTX115, QStringLiteral("05032T0"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio115MF.isNull());
    EXPECT_TRUE(TXMantenimentDeclaracio115MF->isVisible());
    EXPECT_EQ(TXMantenimentDeclaracio115MF->EditEmpresa->TextSenseFormat().trimmed(), QStringLiteral("503"));
    EXPECT_EQ(TXMantenimentDeclaracio115MF->PeriodeFormulari, peTrimestre2);
    EXPECT_NE(TXMantenimentDeclaracio115MF->Estat(), etBuit);
    TXMantenimentDeclaracio115MF->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A later return opens itself, not the latest one of its period.
    for (int numero : {1, 2})
        connexio.ExecSQL(QStringLiteral("INSERT INTO TX115 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (503, '2T', :n)"),
                         DbParams({{QStringLiteral("n"), numero}}));
    HintAPreviewObreFinestraTX(IndexTaulaTX115, QStringLiteral("05032T1"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXMantenimentDeclaracio115MF.isNull());
    EXPECT_EQ(TXMantenimentDeclaracio115MF->Logica()->NumeroActual(), 1);
    TXMantenimentDeclaracio115MF->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    HintAPreviewObreFinestraTX(IndexTaulaTXEMP, QStringLiteral("503"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXEMPMF.isNull());
    EXPECT_TRUE(TXEMPMF->isVisible());
    EXPECT_EQ(TXEMPMF->EmpresaActual(), 503);
    TXEMPMF->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    connexio.ExecSQL(QStringLiteral("DELETE FROM TX115 WHERE D_EMPRESA=503"));
    connexio.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=503"));
}

// The forms item and a hint on a printed TXFOR field open the forms window over the open
// company's TXFOR.
TEST_F(ProgramaTest, TheFormsItemAndAFormsHintOpenTheFormsWindow)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    principal->AccioMenu(10101)->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXFORMF.isNull());
    EXPECT_TRUE(TXFORMF->isVisible());
    EXPECT_EQ(TXFORMF->PageControl->currentWidget(), TXFORMF->Mant);
    EXPECT_EQ(TXFORMF->FormularisSII->Cells(0, 0), QStringLiteral("SII"));
    auto q = Context().GetConnexioEmpresa().Open(QStringLiteral("SELECT F_CODIGO, F_PER_T FROM TXFOR WHERE F_CODIGO='303'"));
    ASSERT_TRUE(q->Next());
    int fila = -1;
    for (int r = 0; r < TXFORMF->Formularis->RowCount(); ++r)
        if (TXFORMF->Formularis->Cells(0, r) == QLatin1String("303"))
            fila = r;
    ASSERT_GE(fila, 0);
    EXPECT_EQ(TXFORMF->Formularis->Cells(3, fila), q->Value(1).toString().trimmed());
    EXPECT_FALSE(TXFORMF->Formularis->Cells(1, fila).isEmpty());
    q.reset();
    EXPECT_EQ(TXFORMF->Estat(), etMostra);
    TXFORMF->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(TXFORMF.isNull() || !TXFORMF->isVisible());
    // Opened in the main window at either size, it shows its record and fits the main area.
    PerCadaPantalla(principal, [principal](const QSize& pantalla, const QString& parSufix) {
        principal->AccioMenu(10101)->trigger();
        QCoreApplication::processEvents();
        ASSERT_FALSE(TXFORMF.isNull());
        EXPECT_EQ(TXFORMF->Estat(), etMostra);
        QWidget* marc = TXFORMF->parentWidget() ? TXFORMF->parentWidget() : TXFORMF.data();
        EXPECT_TRUE(principal->AreaMDI()->viewport()->rect().contains(marc->geometry()))
            << pantalla.width() << "x" << pantalla.height() << ": " << marc->geometry().y() << "+"
            << marc->geometry().height() << " in " << principal->AreaMDI()->viewport()->height();
        CapturaFinestra(principal, QStringLiteral("Taxora7_Formularios") + parSufix);
        CapturaFinestra(TXFORMF, QStringLiteral("Taxora7_VentanaFormularios") + parSufix);
        TXFORMF->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // A hint on a printed TXFOR field opens it again.
    HintAPreviewObreFinestraTX(IndexTaulaTXFOR, QStringLiteral("303"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXFORMF.isNull());
    EXPECT_TRUE(TXFORMF->isVisible());
    TXFORMF->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The companies window from its menu item: a company's panels, its forms tab, and a save that
// switches 349 to monthly from a month the 349 dialog offers, at both screen sizes.
TEST_F(ProgramaTest, TheCompaniesItemOpensTheCompaniesWindowWhoseFormsTabKeepsTheReturnsInStep)
{
    TTXMainF* principal = PrincipalTX();
    ASSERT_NE(principal, nullptr);
    if (!principal->isVisible()) {
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    }
    if (!glob->EmpresaOberta())
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0003"), QString());
    ASSERT_TRUE(glob->EmpresaOberta());
    glob->DretsAcces->AjustaConfiguracioCarregada();
    DbConnection& connexio = Context().GetConnexioEmpresa();
    for (const char* taula : {"TX349", "TX303"})
        connexio.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE D_EMPRESA=501").arg(QLatin1String(taula)));
    connexio.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=501"));
    connexio.ExecSQL(QStringLiteral(
        "INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_IBAN_BCO, E_303, E_303_PER, E_303_PRE, E_303_PAG, E_349, E_349_PER, "
        "E_349_PRE, E_115, E_115_PER, E_SII) VALUES (501, 'TALLERES ROMERO SL', 'B12345674', "
        "'ES7921000813610123456789', 'S', 'T', 'T', 'C', 'S', 'T', 'T', 'D', 'T', 'N')"));
    connexio.ExecSQL(QStringLiteral("UPDATE TXFOR SET F_PER_M='S', F_PER_T='S', F_PRE_T='S' WHERE F_CODIGO='349'"));
    tTXArraySQL sql;
    DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("349"), peTrimestre1, peTrimestre4, sql, &Context());
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), 501);
    ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &connexio));
    connexio.ExecSQL(QStringLiteral("UPDATE TX349 SET D_REF_COMP='DATOS' WHERE D_EMPRESA=501 AND D_PERIODO='1T'"));

    QAction* accio = principal->AccioMenu(10102);
    ASSERT_NE(accio, nullptr);
    ASSERT_TRUE(accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXEMPMF.isNull());
    TTXEMPMF* finestra = TXEMPMF.data();
    EXPECT_TRUE(finestra->isVisible());
    finestra->Codi->setFocus();
    finestra->Codi->setText(QStringLiteral("501"));
    QTest::keyClick(finestra->Codi, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(finestra->EmpresaActual(), 501);
    EXPECT_EQ(finestra->Descrip->TextSenseFormat().trimmed(), QStringLiteral("TALLERES ROMERO SL"));
    // Filed models in their row's colour, one kept for its data struck out, the rest grey.
    QLabel* p303 = finestra->Panells.value(QStringLiteral("303"));
    QLabel* p115 = finestra->Panells.value(QStringLiteral("115"));
    QLabel* p111 = finestra->Panells.value(QStringLiteral("111"));
    ASSERT_TRUE(p303 && p115 && p111);
    EXPECT_EQ(p303->text(), QStringLiteral("303"));
    EXPECT_EQ(p303->palette().color(QPalette::WindowText), QColor(5, 122, 5));
    EXPECT_FALSE(p303->font().strikeOut());
    EXPECT_TRUE(p115->font().strikeOut());
    EXPECT_EQ(p115->palette().color(QPalette::WindowText), QColor(0, 117, 234));
    EXPECT_EQ(p111->palette().color(QPalette::WindowText), QColor(221, 221, 221));
    EXPECT_FALSE(finestra->NomBanc->text().isEmpty());

    const auto captura = [&](const QString& parNom) {
        PerCadaPantalla(principal, [&](const QSize&, const QString& parSufix) {
            CapturaFinestra(finestra, QStringLiteral("Taxora7_Empresas") + parNom + parSufix);
        });
    };
    captura(QStringLiteral("Ficha"));

    // The shown company's import: without an accounting database for 501 it says so and
    // writes nothing.
    ASSERT_TRUE(finestra->Boto2LinA->isVisible());
    EXPECT_EQ(finestra->Boto2LinA->property(tM72Idioma::PropietatTag).toInt(), 25459);
    ASSERT_TRUE(finestra->Boto2LinA->isEnabled());
    QString avis;
    ResponModal("TM72DLGF", [&](QWidget* parModal) {
        if (auto* caixa = qobject_cast<TM72DLGF*>(parModal)) {
            avis = caixa->Texto->toPlainText();
            caixa->Aceptar->click();
        } else {
            parModal->close();
        }
    });
    finestra->Boto2LinA->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(avis, TextDe(QStringLiteral("TXLANG01"), 25485));
    principal->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
    EXPECT_EQ(finestra->Descrip->TextSenseFormat().trimmed(), QStringLiteral("TALLERES ROMERO SL"));

    // The forms tab shows the company's marks.
    ASSERT_TRUE(finestra->CanviaPestanya(finestra->PageControl->indexOf(finestra->PestanyaFormularis)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(finestra->EsPestanyaFormularis());
    const int fila = finestra->LogicaFormularis.FilaDeCodi(QStringLiteral("349"));
    ASSERT_GE(fila, 0);
    EXPECT_EQ(finestra->Formularis->Cells(3, fila), QStringLiteral("S"));
    EXPECT_TRUE(finestra->DescripcioFormularis->text().contains(QStringLiteral("501")));
    captura(QStringLiteral("Formularios"));

    // 349 to monthly: the dialog offers the months after 1T; "05" is chosen.
    finestra->Formularis->setFocus();
    QCoreApplication::processEvents();
    finestra->Formularis->Dades().Posiciona(4, fila);
    QCoreApplication::processEvents();
    ASSERT_TRUE(finestra->Boto2LinA->isVisible() && finestra->Boto2LinA->isEnabled());
    finestra->Boto2LinA->click();
    EXPECT_EQ(finestra->Formularis->Cells(4, fila), QStringLiteral("S"));
    QStringList mesos;
    bool respost = false;
    ResponModal("TTXEMMF1F", [&](QWidget* parModal) {
        auto* dialeg = qobject_cast<TTXEMMF1F*>(parModal);
        if (!dialeg) {
            parModal->close();
            return;
        }
        for (int i = 0; i < dialeg->ComboMes->count(); ++i)
            mesos << dialeg->ComboMes->itemText(i);
        dialeg->ComboMes->setCurrentIndex(qMax(0, mesos.indexOf(QStringLiteral("05-Mayo"))));
        CapturaFinestra(dialeg, QStringLiteral("Taxora7_Empresas349Mensual"));
        respost = true;
        dialeg->Si->click();
    });
    ASSERT_TRUE(finestra->BotoFIN->isVisible() && finestra->BotoFIN->isEnabled());
    finestra->BotoFIN->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(respost);
    EXPECT_EQ(mesos, (QStringList{"04-Abril", "05-Mayo", "07-Julio", "08-Agosto", "10-Octubre", "11-Noviembre"}));
    QStringList periodes;
    {
        auto q = connexio.Open(QStringLiteral("SELECT D_PERIODO FROM TX349 WHERE D_EMPRESA=501 ORDER BY D_PERIODO"));
        while (q->Next())
            periodes << q->Value(0).toString().trimmed();
    }
    EXPECT_EQ(periodes, (QStringList{"05", "06", "07", "08", "09", "10", "11", "12", "1T"}));
    {
        auto q = connexio.Open(QStringLiteral("SELECT E_349_PER FROM TXEMP WHERE E_NUMERO=501"));
        ASSERT_TRUE(q->Next());
        EXPECT_EQ(q->Value(0).toString().trimmed(), QStringLiteral("M"));
    }
    EXPECT_EQ(finestra->Estat(), etMostra);
    finestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(TXEMPMF.isNull() || !TXEMPMF->isVisible());
}

// The companies window from the main window's item; a company typed into its number; closing it.
void MostraPrincipal(TTXMainF* parPrincipal)
{
    if (!parPrincipal->isVisible()) {
        parPrincipal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parPrincipal));
    }
}
TTXEMPMF* ObreEmpreses(TTXMainF* parPrincipal)
{
    parPrincipal->AccioMenu(10102)->trigger();
    QCoreApplication::processEvents();
    return TXEMPMF.data();
}
void MostraEmpresa(TTXEMPMF* parFinestra, const QString& parNumero)
{
    parFinestra->Codi->setFocus();
    parFinestra->Codi->setText(parNumero);
    QTest::keyClick(parFinestra->Codi, Qt::Key_Return);
    QCoreApplication::processEvents();
}
void TancaEmpreses(TTXEMPMF* parFinestra)
{
    parFinestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The companies window fits the main window's area at either size with the bank's name beside
// the account in full; with no company its import button opens the import of every company, and
// F4 takes the company shown to its sheet, which prints that company only. The "Empresas" item
// of the reports menu shows the company reports.
TEST_F(ProgramaTest, TheCompaniesWindowFitsAndPrintsTheSheetOfTheCompanyShown)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    MostraPrincipal(principal);
    if (HasFatalFailure())
        return;
    DbConnection& connexio = Context().GetConnexioEmpresa();
    connexio.ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=502"));
    connexio.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=502"));
    connexio.ExecSQL(QStringLiteral(
        "INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_IBAN_BCO, E_DOMICIL, E_LOCALID, E_303, E_303_PER, E_303_PRE) "
        "VALUES (502, 'FERRETERIA SOLANA SL', 'B12345674', 'ES7921000813610123456789', 'C/ MAYOR 1', "
        "'08001 BARCELONA', 'S', 'T', 'T')"));
    const auto obre = [&] { return ObreEmpreses(principal); };
    const auto mostra = MostraEmpresa;
    const auto tanca = TancaEmpreses;
    PerCadaPantalla(principal, [&](const QSize& pantalla, const QString& parSufix) {
        TTXEMPMF* finestra = obre();
        ASSERT_NE(finestra, nullptr);
        mostra(finestra, QStringLiteral("502"));
        ASSERT_EQ(finestra->EmpresaActual(), 502);
        QWidget* marc = finestra->parentWidget() ? finestra->parentWidget() : finestra;
        EXPECT_TRUE(principal->AreaMDI()->viewport()->rect().contains(marc->geometry()))
            << pantalla.width() << "x" << pantalla.height() << ": " << marc->geometry().y() << "+"
            << marc->geometry().height() << " in " << principal->AreaMDI()->viewport()->height();
        const QString banc = finestra->NomBanc->text();
        EXPECT_TRUE(banc.startsWith(QStringLiteral("CAIXABANK"))) << banc.toStdString();
        EXPECT_LE(finestra->NomBanc->fontMetrics().horizontalAdvance(banc), finestra->NomBanc->width())
            << pantalla.width() << ": " << banc.toStdString();
        const QRect bancAlMarc(finestra->NomBanc->mapTo(finestra, QPoint(0, 0)), finestra->NomBanc->size());
        EXPECT_TRUE(finestra->rect().contains(bancAlMarc)) << pantalla.width();
        CapturaFinestra(finestra, QStringLiteral("Taxora7_EmpresasBanco") + parSufix);
        tanca(finestra);
    });

    // No company shown: the import button opens the import of every company of the year.
    TTXEMPMF* finestra = obre();
    ASSERT_NE(finestra, nullptr);
    finestra->Codi->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(finestra->Estat(), etBuit);
    ASSERT_TRUE(finestra->Boto2LinA->isVisible());
    EXPECT_EQ(finestra->Boto2LinA->property(tM72Idioma::PropietatTag).toInt(), 25460);
    ASSERT_TRUE(finestra->Boto2LinA->isEnabled());
    QStringList preguntes;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        for (QLabel* l : parModal->findChildren<QLabel*>())
            if (l->isVisible())
                preguntes << l->text();
        for (QAbstractButton* b : parModal->findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->text().isEmpty())
                preguntes << b->text();
        CapturaFinestra(parModal, QStringLiteral("Taxora7_ImportarEmpresas"));
        parModal->close();
    });
    finestra->Boto2LinA->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(preguntes.contains(TextDe(QStringLiteral("TXLANG01"), 25480))) << preguntes.join(u'|').toStdString();
    EXPECT_TRUE(preguntes.join(u'|').contains(QStringLiteral("Añadir y actualizar las existentes")))
        << preguntes.join(u'|').toStdString();

    // F4 with the company shown: the sheet's options window names that company.
    mostra(finestra, QStringLiteral("502"));
    ASSERT_EQ(finestra->EmpresaActual(), 502);
    ASSERT_TRUE(finestra->BotoF4->isEnabled());
    QStringList textos;
    ResponModal("TM72LISRF", [&](QWidget* parModal) {
        for (QLabel* l : parModal->findChildren<QLabel*>())
            textos << l->text();
        CapturaFinestra(parModal, QStringLiteral("Taxora7_FichaEmpresa"));
        parModal->close();
    });
    finestra->BotoF4->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(textos.join(u'|').contains(QStringLiteral("FERRETERIA SOLANA SL"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(TextDe(QStringLiteral("TXLANG01"), 47400))) << textos.join(u'|').toStdString();
    // At the buttons FIN prints it at once.
    EXPECT_TRUE(finestra->BotoFIN->isVisible() && finestra->BotoFIN->isEnabled());
    EXPECT_EQ(finestra->BotoFIN->property(tM72Idioma::PropietatTag).toInt(), 5020);
    // F3 in the towns searches the postal codes, in the tax office its list.
    for (const auto& [camp, codi] : {std::pair{finestra->LOCALIDAD, 10022}, std::pair{finestra->ADMHAC, 10020}}) {
        camp->setFocus();
        QCoreApplication::processEvents();
        finestra->RefrescaBotonsSegonsPosicio();
        EXPECT_TRUE(finestra->BotoF3->isEnabled()) << codi;
        EXPECT_EQ(finestra->BotoF3->F3BuscarATaula, codi);
    }
    QString taula;
    RespostaModal<TM72FinestraBuscar> cerca([&](TM72FinestraBuscar* parFinestra) {
        taula = parFinestra->TaulaActual;
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_EmpresasBuscaCP"));
        parFinestra->close();
    });
    finestra->LOCALIDAD->setFocus();
    QCoreApplication::processEvents();
    finestra->RefrescaBotonsSegonsPosicio();
    finestra->BotoF3->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(cerca.Respost());
    EXPECT_FALSE(taula.isEmpty());
    EXPECT_EQ(finestra->EmpresaActual(), 502);
    tanca(finestra);

    // The sheet as the window asks for it, to a PDF: that company only.
    TTXEMFTF definicio;
    tM72Opcions constants;
    constants.fPosaValorOpcio(QStringLiteral("CridatDesdeMantenimentEMP"), QStringLiteral("S"));
    constants.fPosaValorOpcio(QStringLiteral("Numero"), 502);
    constants.fPosaValorOpcio(QStringLiteral("Nombre"), QStringLiteral("FERRETERIA SOLANA SL"));
    tM72Opcions opcions;
    for (const tM72DialegDefObjecteFormulari& o : definicio.CarregaDefinicioPreguntes(constants)) {
        // The name as the options window answers it, without its marks.
        if (o.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat)
            opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QString(o.CalculNomInforme).remove(QStringLiteral("{NoPautado}")));
        else if (o.Tipus == tM72DialegDefTipusObjecteValorConstant)
            opcions.fPosaValorOpcio(o.Name, o.ValorPredefinit);
    }
    opcions.fPosaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}"), QStringLiteral("N"));
    QTemporaryDir carpeta;
    QFile pdf(carpeta.filePath(QStringLiteral("ficha.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    tM72DestiLlista desti = tM72DestiLlistaExporta;
    definicio.ExecutaDocumentSenseOpEnPro(desti, opcions, nullptr, &pdf, nullptr, nullptr);
    pdf.close();
    QPdfDocument lector;
    ASSERT_EQ(lector.load(pdf.fileName()), QPdfDocument::Error::None);
    ASSERT_EQ(lector.pageCount(), 1);
    if (!DirectoriCaptures().isEmpty())
        lector.render(0, (lector.pagePointSize(0) * 1.5).toSize())
            .save(QDir(DirectoriCaptures()).filePath(QStringLiteral("Taxora7_FichaEmpresa_PDF.png")));
    const QString text = lector.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("FERRETERIA SOLANA SL"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Trimestral"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CAIXABANK"))) << text.toStdString();
    auto q = connexio.Open(QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO<>502"));
    while (q->Next()) {
        const QString altra = q->Value(0).toString().trimmed();
        if (altra.isEmpty())
            continue;
        EXPECT_FALSE(text.contains(altra)) << altra.toStdString();
    }

    // The company reports group from the reports menu.
    QAction* accio = principal->AccioMenu(10106);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* llistats = FinestraLlistats();
    ASSERT_NE(llistats, nullptr);
    EXPECT_TRUE(llistats->windowTitle().contains(TextDe(QStringLiteral("TXLANG01"), 47150)))
        << llistats->windowTitle().toStdString();
    ASSERT_EQ(llistats->ReixaFixes->RowCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(llistats->ReixaFixes->Cells(0, i).contains(TextDe(QStringLiteral("TXLANG01"), 10032 + i))) << i;
    CapturaFinestra(llistats, QStringLiteral("Taxora7_ListadosEmpresas"));
    delete llistats;
}

// Each report item of "Informes" opens its group in the reports window, captioned and listing its
// rows; F4 on an empty return window or on the empty perceptions window opens that window's group.
TEST_F(ProgramaTest, TheReportItemsAndTheWindowsF4OpenTheirReportGroups)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    MostraPrincipal(principal);
    if (HasFatalFailure())
        return;
    const struct {
        int Tag;
        int Caption;
        int Files;
    } grups[] = {{10166, 10367, 1}, {10161, 10350, 6}, {10150, 10351, 6}, {10162, 10352, 5}, {10151, 10353, 6},
                 {10152, 10354, 6}, {10167, 10356, 6}, {10157, 10357, 6}, {10168, 10358, 6}, {10163, 10359, 6},
                 {10164, 10360, 6}, {10144, 10362, 4}, {10159, 10363, 6}, {10165, 10364, 5}, {10160, 10365, 6},
                 {10176, 10366, 4}};
    for (const auto& grup : grups) {
        QAction* accio = principal->AccioMenu(grup.Tag);
        ASSERT_TRUE(accio && accio->isEnabled()) << grup.Tag;
        accio->trigger();
        QCoreApplication::processEvents();
        TM72LLISTF* llistats = FinestraLlistats();
        ASSERT_NE(llistats, nullptr) << grup.Tag;
        ASSERT_NE(llistats->Grup(), nullptr) << grup.Tag;
        EXPECT_EQ(llistats->Grup()->DefineixPropietatsGrupLlistes().NumTagMenu, grup.Tag);
        EXPECT_TRUE(llistats->windowTitle().contains(TextDe(QStringLiteral("TXLANG01"), grup.Caption).remove(u'&')))
            << grup.Tag << " " << llistats->windowTitle().toStdString();
        EXPECT_EQ(llistats->ReixaFixes->RowCount(), grup.Files) << grup.Tag;
        EXPECT_TRUE(llistats->ReixaFixes->isEnabled()) << grup.Tag;
        if (grup.Tag == 10167)
            CapturaFinestra(llistats, QStringLiteral("Taxora7_Grupo303_1280x1024"));
        delete llistats;
    }

    // F4 of the empty 303 window and of the empty perceptions window.
    for (int finestraTag : {10147, 10136}) {
        principal->AccioMenu(finestraTag)->trigger();
        QCoreApplication::processEvents();
        QMdiSubWindow* activa = principal->AreaMDI()->activeSubWindow();
        ASSERT_NE(activa, nullptr) << finestraTag;
        auto* finestra = qobject_cast<tM72FillaMDIF*>(activa->widget());
        ASSERT_NE(finestra, nullptr) << finestraTag;
        ASSERT_TRUE(finestra->BotoF4->isEnabled()) << finestraTag;
        QTest::mouseClick(finestra->BotoF4, Qt::LeftButton);
        QCoreApplication::processEvents();
        TM72LLISTF* llistats = FinestraLlistats();
        ASSERT_NE(llistats, nullptr) << finestraTag;
        EXPECT_EQ(llistats->Grup()->DefineixPropietatsGrupLlistes().TagMantenimentAssociat, finestraTag);
        delete llistats;
        activa->close();
        QCoreApplication::processEvents();
    }
}

// The companies window's attachments button: shown only when the company works with pictures and
// attachments (what it opens and marks is tested with the attachments window).
TEST_F(ProgramaTest, TheCompaniesAttachmentsButtonShowsOnlyWithPicturesAndAttachments)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    MostraPrincipal(principal);
    if (HasFatalFailure())
        return;
    DbConnection& connexio = Context().GetConnexioEmpresa();
    connexio.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO = 503"));
    connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE) VALUES (503, 'FOTOS Y ANEXOS SL')"));
    const auto imatges = [&](const char* parValor) {
        connexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_IMAGENES='%1'").arg(QLatin1String(parValor)));
        Context().RefrescaValorsTaulaINI();
    };
    const auto obre = [&](int parEmpresa) -> TTXEMPMF* {
        TTXEMPMF* finestra = ObreEmpreses(principal);
        if (finestra)
            MostraEmpresa(finestra, QString::number(parEmpresa));
        return finestra;
    };

    imatges("S");
    TTXEMPMF* finestra = obre(503);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->EmpresaActual(), 503);
    EXPECT_TRUE(finestra->Boto2LinB->isVisible());
    EXPECT_EQ(finestra->Boto2LinB->property(tM72Idioma::PropietatTag).toInt(), 25472);
    EXPECT_TRUE(finestra->Boto2LinB->isEnabled());
    EXPECT_FALSE(finestra->Boto2LinB->TresPuntsSotaCaptionLlGran());
    CapturaFinestra(finestra, QStringLiteral("Taxora7_EmpresasAnexos"));
    TancaEmpreses(finestra);

    imatges("N");
    finestra = obre(503);
    ASSERT_NE(finestra, nullptr);
    EXPECT_FALSE(finestra->Boto2LinB->isVisible());
    TancaEmpreses(finestra);
    connexio.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO = 503"));
}

// The NRC request from its menu item: the bank typed fills suffix and file name, and F4 shows the
// records of the file in the preview without writing it.
TEST_F(ProgramaTest, TheNrcRequestListsItsRecordsInThePreview)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    MostraPrincipal(principal);
    if (HasFatalFailure())
        return;
    DbConnection& connexio = Context().GetConnexioEmpresa();
    connexio.ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=505"));
    connexio.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=505"));
    connexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_NIF_PRES='B99999999', I_IBAN_BCO='ES7921000813610123456789'"));
    Context().RefrescaValorsTaulaINI();
    connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_IBAN_BCO, E_303, E_303_PER) "
                                    "VALUES (505, 'BANCO Y NRC SL', 'B55555555', 'ES7921000813610123456789', 'S', 'T')"));
    connexio.ExecSQL(QStringLiteral("INSERT INTO TX303 (D_EMPRESA, D_PERIODO, D_NUM_DEC, D_FECHA, D_SOL_NRC) "
                                    "VALUES (505, '2T', 0, '2018-07-20', 'S')"));
    QAction* accio = principal->AccioMenu(10141);
    ASSERT_NE(accio, nullptr);
    ASSERT_TRUE(accio->isEnabled());
    QString sufix, arxiu, pagina;
    bool preview = false;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        // The period is a plain edit (it takes model 202's instalments too), the bank a question.
        const auto escriu = [f](const char* parNom, const QString& parText) {
            QWidget* control = f->Panell->Control(QLatin1String(parNom));
            QWidget* editor = control;
            if (auto* pregunta = qobject_cast<tM72Preg*>(control))
                editor = pregunta->Editor();
            ASSERT_NE(editor, nullptr) << parNom;
            editor->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            QTest::keyClicks(editor, parText);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        escriu("Periode", QStringLiteral("2T"));
        escriu("Banc", QStringLiteral("2100"));
        if (auto* e = qobject_cast<tM72Edit*>(f->Panell->Control(QStringLiteral("Sufix"))))
            sufix = e->TextSenseFormat().trimmed();
        if (auto* e = qobject_cast<tM72Edit*>(f->Panell->Control(QStringLiteral("Arxiu"))))
            arxiu = e->text().trimmed();
        CapturaFinestra(f, QStringLiteral("Taxora7_SolicitudNRC"));
        f->BotoINT->setFocus();
        QCoreApplication::processEvents();
        f->RefrescaBotonsSegonsPosicio();
        ResponModal("TLLPreviewF", [&](QWidget* parPreview) {
            preview = true;
            pagina = parPreview->windowTitle();
            CapturaFinestra(parPreview, QStringLiteral("Taxora7_SolicitudNRC_Lista"));
            parPreview->close();
        });
        f->BotoF4->click();
        QCoreApplication::processEvents();
        f->BotoESC->click();
    });
    accio->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(sufix.toInt(), 1);
    EXPECT_TRUE(arxiu.startsWith(QStringLiteral("2100")) && arxiu.endsWith(QStringLiteral(".TXT"))) << arxiu.toStdString();
    EXPECT_TRUE(preview);
    EXPECT_FALSE(QFileInfo::exists(winpaths::toLocal(QStringLiteral("C:\\AEAT\\NRC\\")) + arxiu));
    connexio.ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=505"));
    connexio.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=505"));
}

// "Definir Operaciones" from its menu item: left unsaved (answering "No"), the company stays as
// it was; saved, the company is closed and opened again, so its cached switches are read anew.
TEST_F(ProgramaTest, DefinirOperacionesReopensTheCompanyOnlyAfterASave)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    Context().GetConnexioEmpresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_IDIOMAS = 'N'"));
    Context().RefrescaValorsTaulaINI();
    const QString empresa = Context().NumEmpresa();
    bool preguntat = false;
    // The window answered from its own exec(): the languages switch toggled, then closed by its
    // close box (the unsaved question answered "No") or by the accept button.
    const auto respon = [&preguntat](bool parAccepta) {
        ResponModal("TTXEMCOF", [&preguntat, parAccepta](QWidget* parModal) {
            auto* finestra = static_cast<TTXEMCOF*>(parModal);
            finestra->Idiomas->setFocus();
            finestra->Idiomas->PosaChecked(!finestra->Idiomas->Checked());
            QCoreApplication::processEvents();
            if (parAccepta) {
                finestra->BotoINT->click();
            } else {
                ResponModal("TM72DLGF", [&preguntat](QWidget* parCaixa) {
                    preguntat = true;
                    static_cast<TM72DLGF*>(parCaixa)->No->click();
                });
                finestra->close();
            }
            if (finestra->isVisible())
                finestra->reject();
        });
    };

    respon(false);
    principal->AccioMenu(10306)->trigger();
    EXPECT_TRUE(preguntat);
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(Context().ValorINI(QStringLiteral("I_IDIOMAS")).toString().trimmed(), QStringLiteral("N"));

    respon(true);
    principal->AccioMenu(10306)->trigger();
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(Context().NumEmpresa(), empresa);
    // Read again by the company's opening: nothing else refreshes them after this save.
    EXPECT_EQ(Context().ValorINI(QStringLiteral("I_IDIOMAS")).toString().trimmed(), QStringLiteral("S"));
    Context().GetConnexioEmpresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_IDIOMAS = 'N'"));
    Context().RefrescaValorsTaulaINI();
}

// "Módulos" of the reports menu: the modules reports' group with the activity list and sheet.
TEST_F(ProgramaTest, TheModulesReportGroupOpensFromItsMenuItem)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    QAction* accio = principal->AccioMenu(10173);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* llistats = FinestraLlistats();
    ASSERT_NE(llistats, nullptr);
    EXPECT_TRUE(llistats->windowTitle().contains(TextDe(QStringLiteral("TXLANG01"), 28550)))
        << llistats->windowTitle().toStdString();
    ASSERT_EQ(llistats->ReixaFixes->RowCount(), 2);
    EXPECT_TRUE(llistats->ReixaFixes->Cells(0, 0).contains(TextDe(QStringLiteral("TXLANG01"), 28560)));
    EXPECT_TRUE(llistats->ReixaFixes->Cells(0, 1).contains(TextDe(QStringLiteral("TXLANG01"), 28580)));
    CapturaFinestra(llistats, QStringLiteral("Taxora7_ListadosModulos"));
    delete llistats;
}

// The "Formularios" item of the reports menu shows the forms group; its list, from the master
// layout the installation ships, runs to a PDF that reads back the forms of TXFOR.
TEST_F(ProgramaTest, TheFormsReportGroupShowsItsListAndRunsItToAPdf)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    QAction* accio = principal->AccioMenu(10105);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* llistats = FinestraLlistats();
    ASSERT_NE(llistats, nullptr);
    EXPECT_TRUE(llistats->windowTitle().contains(TextDe(QStringLiteral("TXLANG01"), 47000)))
        << llistats->windowTitle().toStdString();
    ASSERT_EQ(llistats->ReixaFixes->RowCount(), 1);
    EXPECT_TRUE(llistats->ReixaFixes->Cells(0, 0).contains(TextDe(QStringLiteral("TXLANG01"), 10031)));
    CapturaFinestra(llistats, QStringLiteral("Taxora7_ListadosFormularios"));
    delete llistats;

    TTXFFLGF definicio;
    tM72Opcions opcions;
    for (const tM72DialegDefObjecteFormulari& o : definicio.CarregaDefinicioPreguntes({})) {
        if (o.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat)
            opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), o.CalculNomInforme);
        else if (o.Tipus == tM72DialegDefTipusObjecteValorConstant)
            opcions.fPosaValorOpcio(o.Name, o.ValorPredefinit);
    }
    EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString(), QStringLiteral("TXFFLG01"));
    EXPECT_EQ(opcions.fBuscaValorOpcio(QStringLiteral("{Pautado}")).toString(), QStringLiteral("N"));
    opcions.fPosaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}"), QStringLiteral("N"));
    QTemporaryDir carpeta;
    QFile pdf(carpeta.filePath(QStringLiteral("formularios.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    tM72DestiLlista desti = tM72DestiLlistaExporta;
    definicio.ExecutaDocumentSenseOpEnPro(desti, opcions, nullptr, &pdf, nullptr, nullptr);
    pdf.close();
    EXPECT_NE(opcions.fBuscaValorOpcio(QStringLiteral("{Listado_No_Ha_Impreso}")).toString(), QStringLiteral("S"));

    QPdfDocument lector;
    ASSERT_EQ(lector.load(pdf.fileName()), QPdfDocument::Error::None);
    ASSERT_GE(lector.pageCount(), 1);
    if (!DirectoriCaptures().isEmpty())
        lector.render(0, (lector.pagePointSize(0) * 1.5).toSize())
            .save(QDir(DirectoriCaptures()).filePath(QStringLiteral("Taxora7_ListadoFormularios_PDF.png")));
    QString text;
    for (int p = 0; p < lector.pageCount(); ++p)
        text += lector.getAllText(p).text() + u'\n';
    EXPECT_TRUE(text.contains(QStringLiteral("LISTADO DE FORMULARIOS"))) << text.toStdString();
    auto q = Context().GetConnexioEmpresa().Open(QStringLiteral("SELECT F_CODIGO, F_NOMBRE_1 FROM TXFOR"));
    int formularis = 0;
    while (q->Next()) {
        ++formularis;
        EXPECT_TRUE(text.contains(q->Value(0).toString().trimmed())) << q->Value(0).toString().toStdString();
        EXPECT_TRUE(text.contains(q->Value(1).toString().trimmed().left(20))) << q->Value(1).toString().toStdString();
    }
    EXPECT_GE(formularis, 17);
}

TEST_F(ProgramaTest, ThePeriodSelectorKeepsTheUsersPeriod)
{
    TTXMainF* principal = PrincipalTX();
    ASSERT_NE(principal, nullptr);
    if (!glob->EmpresaOberta())
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0003"), QString());
    ASSERT_TRUE(glob->EmpresaOberta());
    principal->SetPeriode(peMes12);
    EXPECT_FALSE(principal->PeriodeSeguent->isEnabled());
    EXPECT_TRUE(principal->PeriodeAnterior->isEnabled());
    EXPECT_EQ(principal->PanelPeriode->Caption(), QString(7, u' ') + TextDe(QStringLiteral("TXLANG01"), 15023));
    EXPECT_EQ(DonaPeriodePreferitUsuari(), peMes12);
    principal->SetPeriode(peAutomatic);
    EXPECT_FALSE(principal->PeriodeAnterior->isEnabled());
    EXPECT_TRUE(principal->PeriodeSeguent->isEnabled());
    principal->PeriodeSeguentClick();
    EXPECT_EQ(principal->Periode(), peAnual);
    // The return windows read and step the same period through the hooks the start-up installs.
    ASSERT_TRUE(OnDonaPeriodeFinestraPrincipal && OnMouPeriodeFinestraPrincipal);
    EXPECT_EQ(OnDonaPeriodeFinestraPrincipal(), peAnual);
    OnMouPeriodeFinestraPrincipal(-1);
    EXPECT_EQ(principal->Periode(), peAutomatic);
    OnMouPeriodeFinestraPrincipal(-1);
    EXPECT_EQ(principal->Periode(), peAutomatic);
    OnMouPeriodeFinestraPrincipal(1);
    EXPECT_EQ(OnDonaPeriodeFinestraPrincipal(), peAnual);
    CapturaFinestra(principal, QStringLiteral("Taxora7_Periodo"));
    // Stored in the user's row and restored by the header's refresh.
    ASSERT_TRUE(GravaPeriodePreferitUsuari(peTrimestre2));
    tM72Missatge refresc(M72MSG_RefrescaCapcalera);
    QCoreApplication::sendEvent(principal, &refresc);
    EXPECT_EQ(principal->Periode(), peTrimestre2);
    glob->TancaEmpresa(true);
    principal->SetPeriode(peAnual);
    EXPECT_TRUE(principal->PanelPeriode->Caption().isEmpty());
    EXPECT_FALSE(principal->PeriodeSeguent->isEnabled());
    EXPECT_FALSE(principal->PeriodeAnterior->isEnabled());
}

TEST_F(ProgramaTest, Message1528StartsTheYearsEditionWithAnArgumentList)
{
    TTXMainF* principal = PrincipalTX();
    ASSERT_NE(principal, nullptr);
    int tancaments = 0;
    const auto tanca = principal->TancaPerCanviEdicio;
    principal->TancaPerCanviEdicio = [&] {
        ++tancaments;
        principal->ArrencaEdicioPendent();
    };
    const QStringList arguments = principal->ArgumentsPrograma;
    principal->ArgumentsPrograma = {QStringLiteral("ANA"), QStringLiteral("/PSW:secreta"), QStringLiteral("/psw=secreta"),
                                    QStringLiteral("/CREAREJERCICIO:2019:12"), QStringLiteral("/IDIOMA:1")};
    const QString e2016 = EdicioDeProva(QStringLiteral("TAXORA72016"));
    const QString e2019 = EdicioDeProva(QStringLiteral("TAXORA72019"));

    // 2010 is served by the first edition.
    tM72Missatge canvi2010(M72MSG_ObreEdicioExercici, 2010, -1);
    QCoreApplication::sendEvent(principal, &canvi2010);
    EXPECT_EQ(tancaments, 1);
    QStringList rebuts = ArgumentsRebuts(e2016);
    EXPECT_EQ(rebuts.value(0), glob->LUsuari());
    EXPECT_TRUE(rebuts.contains(QStringLiteral("/IDIOMA:1")));
    for (const QString& a : rebuts)
        EXPECT_FALSE(a.toUpper().startsWith(QLatin1String("/PSW")) || a.contains(QLatin1String("secreta"))
                     || a.startsWith(QLatin1String("/CREAREJERCICIO")) || a.startsWith(QLatin1String("-p")))
            << a.toStdString();
    EXPECT_TRUE(principal->ExeAArrancar.isEmpty());

    // A company of 2019 to create.
    tM72Missatge canvi2019(M72MSG_ObreEdicioExercici, 2019, 12);
    QCoreApplication::sendEvent(principal, &canvi2019);
    rebuts = ArgumentsRebuts(e2019);
    EXPECT_EQ(rebuts.value(rebuts.size() - 1), QStringLiteral("/CREAREJERCICIO:2019:12"));
    EXPECT_EQ(rebuts.filter(QStringLiteral("/CREAREJERCICIO:")).size(), 1);

    // A restore: its path with blanks is one argument, and no window is reopened.
    QFile::remove(e2019 + QStringLiteral(".args"));
    principal->RutaCopiaARecuperar = winpaths::toLocal(QStringLiteral("C:\\Copias de seguridad\\0001.zip"));
    tM72Missatge restaura(M72MSG_ObreEdicioExercici, 2019, -2);
    QCoreApplication::sendEvent(principal, &restaura);
    rebuts = ArgumentsRebuts(e2019);
    EXPECT_TRUE(rebuts.contains(QStringLiteral("/RECUPERARCOPIA:") + principal->RutaCopiaARecuperar))
        << rebuts.join(u'|').toStdString();
    EXPECT_TRUE(rebuts.filter(QStringLiteral("/VENTANA:")).isEmpty());
    EXPECT_EQ(tancaments, 3);

    // 2041 has no edition: the company closes, nothing starts and nothing is left to start.
    glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0004"), QString());
    ASSERT_TRUE(glob->EmpresaOberta());
    QString avis;
    RespostaModal<TM72DLGF> resposta([&](TM72DLGF* parCaixa) {
        avis = parCaixa->Texto->toPlainText();
        parCaixa->Aceptar->click();
    });
    tM72Missatge canvi2041(M72MSG_ObreEdicioExercici, 2041, 4);
    QCoreApplication::sendEvent(principal, &canvi2041);
    EXPECT_EQ(tancaments, 3);
    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_TRUE(principal->ExeAArrancar.isEmpty());
    EXPECT_EQ(principal->AnyExerciciACrear, 0);
    ASSERT_TRUE(resposta.Respost());
    EXPECT_TRUE(avis.contains(QStringLiteral("2041"))) << avis.toStdString();

    principal->ArgumentsPrograma = arguments;
    principal->TancaPerCanviEdicio = tanca;
    principal->RutaCopiaARecuperar.clear();
    // Each start let go of the user's lock for the edition started; the tests after go on as him.
    ASSERT_FALSE(glob->LockUsuariPerThreadPrincipal->HiHaAlgunBloqueig());
    ASSERT_TRUE(glob->LockUsuariPerThreadPrincipal->Get_Lock(DonaIdLockUsuari(glob->LUsuari()), tM72BD_ComuPrograma,
                                                             QString(QChar(1))));
}

TEST_F(ProgramaTest, TheWindowNamedOnTheCommandLineOpensInsteadOfTheDefaultTile)
{
    TTXMainF* principal = PrincipalAmbEmpresa();
    ASSERT_NE(principal, nullptr);
    // Its windows show only inside a shown main window (this test alone shows it).
    if (!principal->isVisible()) {
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    }
    // "/VENTANA:10101": the forms window opens in place of the default tile.
    principal->TagFinestraAObrirAlCanviarDeEXEperExercici = 10101;
    tM72Missatge predefinida(M72MSG_ObreFinestraPredefinida);
    QCoreApplication::sendEvent(principal, &predefinida);
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXFORMF.isNull());
    EXPECT_TRUE(TXFORMF->isVisible());
    TXFORMF->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(TXFORMF.isNull() || !TXFORMF->isVisible());
    // An item that is there is clicked.
    principal->TagFinestraAObrirAlCanviarDeEXEperExercici = 1042;
    RespostaModal<TM72TRARF> resposta([](TM72TRARF* parFinestra) { parFinestra->BotoESC->click(); });
    QCoreApplication::sendEvent(principal, &predefinida);
    EXPECT_TRUE(resposta.Respost());
    principal->TagFinestraAObrirAlCanviarDeEXEperExercici = 0;
}

// Last, as it leaves a company open. With a company open the supervisor lists every user's level in it; a supervisor heads the list.
TEST_F(ProgramaTest, TheUsersAccessItemListsTheLevelsInTheOpenCompany)
{
    if (!glob->EmpresaOberta())
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("0003"), QString());
    ASSERT_TRUE(glob->EmpresaOberta());
    glob->DretsAcces->AjustaConfiguracioCarregada();
    ASSERT_TRUE(programa->Principal()->AccioMenu(1014));
    EXPECT_TRUE(programa->Principal()->AccioMenu(1014)->isEnabled());
    QStringList primera;
    int files = 0;
    RespostaModal<TM72DretsAccesUsuarimff> resposta([&](TM72DretsAccesUsuarimff* parFinestra) {
        files = parFinestra->Reixa->rowCount();
        if (files > 0)
            primera = {parFinestra->Reixa->item(0, 1)->text(), parFinestra->NivellFila(0)};
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_AccesoUsuarios"));
        parFinestra->BotoESC->click();
    });
    EXPECT_TRUE(programa->Principal()->ExecutaComandaMenu(1014, nullptr));
    ASSERT_TRUE(resposta.Respost());
    ASSERT_GE(files, 1);
    EXPECT_EQ(primera, (QStringList{QStringLiteral("Supervisor"), TextDe(QStringLiteral("TXLANG01"), 1211)}));
}

}  // namespace

int main(int argc, char** argv)
{
    programtest::tArrencadaProves arrencada;
    arrencada.DialegClau = [](QWidget* parFinestra) {
        primerDialegActiu = QApplication::activeWindow() == parFinestra;
        primerDialegFocus = QApplication::focusWidget() == static_cast<TM72ClauUsuariF*>(parFinestra)->EClave;
    };
    arrencada.Arrencada = [](const std::function<bool()>& parInicia) {
        if (!parInicia())
            return false;
        glob = &programtest::Glob();
        programa = programtest::Programa();
        return true;
    };
    return programtest::ExecutaProves(argc, argv, arrencada);
}
