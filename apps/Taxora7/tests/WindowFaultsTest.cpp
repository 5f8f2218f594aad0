// Window faults met on the adviser's first road through Taxora7, each through the program's own
// start-up in this process (offscreen), on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql,
// on the private MariaDB server: the first show of a fresh installation creates a company under a
// progress window that paints, and the window it then opens has the keyboard.

#include "ProgramTestSupport.h"
#include "SiiRecords.h"

#include "DbConnection.h"
#include "DBGrid.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Impressores.h"
#include "M72.Finestres.Llista.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "MessageBox.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "UserPreferences.h"
#include "SII.Dialegs.Envio.h"
#include "SII.Manteniment.Finestra.h"
#include "ToolDialog.h"
#include "M72.Finestres.Busca.h"
#include "QuestionControl.h"
#include "TX.Declaracio115.Finestra.h"
#include "StringGrid.h"
#include "TX.Percepcions.Finestra.h"
#include "TX.Finestres.Empreses.h"
#include "TX.Processos.Declaracio347.h"
#include "TaxMainWindow.h"
#include "Taxora7Programa.h"
#include "TypedEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTextEdit>
#include <QTest>

#include <QFontMetrics>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <functional>

using namespace programtest;

namespace {

// Pending events until parFet answers true, for at most parMs milliseconds.
bool EsperaFins(const std::function<bool()>& parFet, int parMs = 60000)
{
    const QDeadlineTimer limit(parMs);
    while (!parFet() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return parFet();
}

// ---- What the first show of a fresh installation did (filled once the start-up has completed)

struct tPrimeraMostra {
    bool EmpresaCreada = false;
    // Paints of the progress window before the company's database existed, and while it was made.
    int PintatsAbans = 0;
    int PintatsDurant = 0;
    // The window the new company opened, and the keyboard once the start settled.
    bool FinestraOberta = false;
    bool PrincipalActiva = false;
    bool FocusDinsFinestra = false;
    QString ClasseFinestra;
    QString ClasseFocus;
    bool EscTancaFinestra = false;
    bool PrincipalSegueixVisible = false;
};
tPrimeraMostra primeraMostra;

// Counts the paints of every operation-in-progress window, and of what it holds, by whether the
// company connection was open at that moment (the creation opens it first thing).
class ComptadorPintats : public QObject {
public:
    ComptadorPintats() { qApp->installEventFilter(this); }
    ~ComptadorPintats() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        if (parEvent->type() != QEvent::Paint || !parObjecte->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(parObjecte);
        if (!qobject_cast<TM72OENPRF*>(widget->window()))
            return false;
        const bool oberta = Glob().ThreadPrincipal && Glob().ThreadPrincipal->GetConnexioEmpresa().Connected();
        ++(oberta ? primeraMostra.PintatsDurant : primeraMostra.PintatsAbans);
        return false;
    }
};

class WindowFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        ASSERT_NE(Programa()->Principal(), nullptr);
    }
};

// ---- The first show of a fresh installation

// With no company at all the first show offers to create one; the progress window of the creation
// is painted before the work and while it runs.
TEST_F(WindowFaultsTest, TheCompanyCreationOfTheFirstShowPaintsItsProgressWindow)
{
    EXPECT_TRUE(primeraMostra.EmpresaCreada);
    EXPECT_GT(primeraMostra.PintatsAbans, 0);
    EXPECT_GT(primeraMostra.PintatsDurant, 0);
}

// The window that the new company opens by itself (its initial data) has the keyboard: Escape
// closes it, not the program.
TEST_F(WindowFaultsTest, TheWindowTheFirstShowOpensTakesTheKeys)
{
    ASSERT_TRUE(primeraMostra.FinestraOberta);
    // The initial data of the company just created.
    EXPECT_EQ(primeraMostra.ClasseFinestra, QStringLiteral("TTXMantenimentINI"));
    EXPECT_TRUE(primeraMostra.PrincipalActiva);
    EXPECT_TRUE(primeraMostra.FocusDinsFinestra) << primeraMostra.ClasseFocus.toStdString();
    EXPECT_TRUE(primeraMostra.EscTancaFinestra);
    EXPECT_TRUE(primeraMostra.PrincipalSegueixVisible);
}

// A company opened with no window of the program active (the log-in opening the user's last one,
// its own dialog just gone) runs the start tile, the companies window: it has the keyboard too.
TEST_F(WindowFaultsTest, TheCompaniesWindowOfTheStartTileTakesTheKeys)
{
    TM72MainF* principal = Programa()->Principal();
    ASSERT_TRUE(Glob().EmpresaOberta());
    for (QMdiSubWindow* sub : principal->AreaMDI()->subWindowList())
        sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(principal->AreaMDI()->subWindowList().isEmpty());
    {
        QWidget dialeg;
        dialeg.show();
        dialeg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialeg));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    Glob().ObraEmpresa(Glob().ThreadPrincipal->Exercici(), QStringLiteral("1"), true, true);
    ASSERT_TRUE(EsperaFins([] { return TXEMPMF && TXEMPMF->isVisible(); }, 10000));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    CapturaFinestra(principal, QStringLiteral("Taxora7_EmpresasDelBotonInicial"));
    EXPECT_EQ(QApplication::activeWindow(), principal);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && TXEMPMF->isAncestorOf(focus)) << (focus ? focus->metaObject()->className() : "(none)");
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_TRUE(EsperaFins([] { return TXEMPMF.isNull() || !TXEMPMF->isVisible(); }, 5000));
    EXPECT_TRUE(principal->isVisible());
}

// ---- Returns

// The main window, active as when the user works in it.
TTXMainF* PrincipalTX()
{
    auto* principal = Principal();
    if (principal && QApplication::activeWindow() != principal) {
        principal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
    }
    return principal;
}

// A client company of the open company's register that files parModel with the given periodicity,
// without returns of that model yet.
void EmpresaClient(int parNumero, const QString& parModel, const QString& parPeriodicitat)
{
    DbConnection& c = Glob().ThreadPrincipal->GetConnexioEmpresa();
    const tM72Opcions numero = DbParams({{QStringLiteral("n"), parNumero}});
    for (const QString& taula : {QStringLiteral("TX%1A").arg(parModel), QStringLiteral("TX%1B").arg(parModel)})
        if (parModel == QLatin1String("347"))
            c.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=:n").arg(taula), numero);
    c.ExecSQL(QStringLiteral("DELETE FROM TX%1 WHERE D_EMPRESA=:n").arg(parModel), numero);
    c.ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:n"), numero);
    c.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO, E_NOMBRE, E_NIF, E_%1, E_%1_PER) VALUES (:n, :nom, 'B12345674', 'S', :per)")
                  .arg(parModel),
              DbParams({{QStringLiteral("n"), parNumero}, {QStringLiteral("nom"), QStringLiteral("ASESORIA MODELO %1 SL").arg(parModel)},
                        {QStringLiteral("per"), parPeriodicitat}}));
}

// The model's window from its menu item, with the company typed and Enter, as the user does.
template <class T>
T* ObreDeclaracio(QPointer<T>& parFinestra, int parOperacio, int parEmpresa)
{
    TTXMainF* principal = PrincipalTX();
    principal->AccioMenu(parOperacio)->trigger();
    QCoreApplication::processEvents();
    if (!parFinestra)
        return nullptr;
    parFinestra->EditEmpresa->setFocus();
    QTest::keyClicks(parFinestra->EditEmpresa, QString::number(parEmpresa));
    QTest::keyClick(parFinestra->EditEmpresa, Qt::Key_Return);
    QCoreApplication::processEvents();
    return parFinestra;
}

template <class T>
void Tanca(QPointer<T>& parFinestra)
{
    if (!parFinestra)
        return;
    parFinestra->PosaEstat(etBuit);
    parFinestra->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The question before deleting a declared party of model 347 speaks for the program, not for
// the payroll product.
TEST_F(WindowFaultsTest, TheModel347DeleteQuestionCarriesTheProgramsCaption)
{
    ASSERT_TRUE(Glob().EmpresaOberta());
    EmpresaClient(347, QStringLiteral("347"), QStringLiteral("A"));
    DbConnection& c = Glob().ThreadPrincipal->GetConnexioEmpresa();
    c.ExecSQL(QStringLiteral("INSERT INTO TX347 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (347,'AN',0)"));
    c.ExecSQL(QStringLiteral("INSERT INTO TX347A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_PROVIN,R_CLAVE,R_IMPORTE,"
                             "R_IMP1T,R_ARR_LOC,R_IMP_MET,R_EJERC) VALUES (347,'AN',0,'12345678Z','CLIENTE UNO',8,'B',:i,:i,' ',0,0)"),
              DbParams({{QStringLiteral("i"), Money(9000).toVariant()}}));
    PrincipalTX()->SetPeriode(peAnual);
    TTXMantenimentDeclaracio347MF* f = ObreDeclaracio(TXMantenimentDeclaracio347MF, cOperacioFinestra347, 347);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Estat(), etMostra);
    f->PageControl->setCurrentWidget(f->TabSheet[0]);
    QCoreApplication::processEvents();
    f->Reixa[0]->Site()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->BotoSUP->isEnabled());
    QString titol, pregunta;
    RespostaModal<TM72DLGF> resposta([&](TM72DLGF* parCaixa) {
        titol = parCaixa->windowTitle();
        pregunta = parCaixa->Texto->toPlainText();
        CapturaFinestra(parCaixa, QStringLiteral("Taxora7_Modelo347_BorrarDeclarado"));
        parCaixa->No->click();
    });
    f->BotoSUP->click();
    ASSERT_TRUE(resposta.Respost());
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 1));
    EXPECT_EQ(pregunta, TextDe(QStringLiteral("TXLANG01"), 31842));
    EXPECT_EQ(f->Reixa[0]->Model().RowCount(), 1) << "answered No";
    Tanca(TXMantenimentDeclaracio347MF);
}

// A quarterly return shows its period whole, also in a larger edit font; its print buttons open the
// return's draft: F4 its options, FIN the draft printed at once, or in the preview on a system
// without printers.
TEST_F(WindowFaultsTest, AQuarterlyReturnShowsItsWholePeriodAndPrintsItsDraft)
{
    ASSERT_TRUE(Glob().EmpresaOberta());
    EmpresaClient(115, QStringLiteral("115"), QStringLiteral("T"));
    Glob().ThreadPrincipal->GetConnexioEmpresa().ExecSQL(
        QStringLiteral("INSERT INTO TX115 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (115,'1T',0)"));
    PrincipalTX()->SetPeriode(peTrimestre1);
    const int midaEdicio = Glob().EdicioFontSize;
    for (const int mida : {midaEdicio, 12}) {
        Glob().EdicioFontSize = mida;
        TTXMantenimentDeclaracio115MF* f = ObreDeclaracio(TXMantenimentDeclaracio115MF, 10120, 115);
        Glob().EdicioFontSize = midaEdicio;
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->Estat(), etMostra);
        CapturaFinestra(f, QStringLiteral("Taxora7_Modelo115_1T_%1pt").arg(mida));
        EXPECT_TRUE(f->PanelPeriode->Caption().startsWith(TextDe(QStringLiteral("TXLANG01"), 15008) + QStringLiteral(" / ")))
            << f->PanelPeriode->Caption().toStdString();
        EXPECT_EQ(f->PanelPeriode->TextDibuixat(), f->PanelPeriode->Caption()) << mida << " pt";
        // Beside the company's name, left of the arrows.
        EXPECT_LT(f->NomEmpresa->geometry().right(), f->LPeriode->x());
        EXPECT_LT(f->PanelPeriode->geometry().right(), f->PeriodeAnterior->x());
        Tanca(TXMantenimentDeclaracio115MF);
    }

    TTXMantenimentDeclaracio115MF* f = ObreDeclaracio(TXMantenimentDeclaracio115MF, 10120, 115);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Posicio(), poMRBotons);
    ASSERT_TRUE(f->BotoF4->isEnabled());
    QString titol;
    RespostaModal<TM72LISRF> opcions([&](TM72LISRF* parFinestra) {
        titol = parFinestra->windowTitle();
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_Modelo115_Imprimir"));
        parFinestra->BotoESC->click();
    });
    QTest::mouseClick(f->BotoF4, Qt::LeftButton);
    EXPECT_TRUE(opcions.Respost());
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 10120).remove(u'&'));

    ASSERT_EQ(f->Posicio(), poMRBotons);
    ASSERT_TRUE(f->BotoFIN->isEnabled());
    if (!ServeiImpressoresSistema()->Impressores().isEmpty())
        GTEST_SKIP() << "this system has printers: FIN prints the draft on them";
    QString pagina;
    ResponModal("TLLPreviewF", [&](QWidget* parPreview) {
        pagina = parPreview->windowTitle();
        CapturaFinestra(parPreview, QStringLiteral("Taxora7_Modelo115_BorradorPreview"));
        parPreview->close();
    });
    QTest::mouseClick(f->BotoFIN, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pagina.isEmpty()) << "the draft did not show";
    Tanca(TXMantenimentDeclaracio115MF);
}

// ---- Framework and SII dialogs

// "Información del Programa" from its menu item closes with Escape, as its cancel button.
TEST_F(WindowFaultsTest, EscapeClosesTheProgramInformation)
{
    TM72MainF* principal = Programa()->Principal();
    bool tancada = false;
    RespostaModal<TM72InformacionProgramaF> informacio([&](TM72InformacionProgramaF* parFinestra) {
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_InformacionPrograma"));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : parFinestra, Qt::Key_Escape);
        tancada = !parFinestra->isVisible();
        if (!tancada)
            parFinestra->BotoESC->click();
    });
    ASSERT_TRUE(principal->ExecutaComandaMenu(1063, nullptr));
    ASSERT_TRUE(informacio.Respost());
    EXPECT_TRUE(tancada);
    EXPECT_TRUE(principal->isVisible());
}

// The payees' window closed while its empty company field has the keys: the field is not left as
// Enter leaves it, so no company search opens on the way out.
TEST_F(WindowFaultsTest, ClosingThePayeesWindowOnItsEmptyCompanyOpensNoSearch)
{
    ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0001")));
    TM72MainF* principal = Programa()->Principal();
    if (!principal->isVisible())
        principal->show();
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    QAction* accio = principal->AccioMenu(10136);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXPERCF.isNull());
    TTXPERCF* finestra = TXPERCF.data();
    // Model 180 typed and left with Intro: the company field takes the keys.
    finestra->Codi->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(finestra->Codi, QStringLiteral("180"));
    QTest::keyClick(finestra->Codi, Qt::Key_Return);
    QCoreApplication::processEvents();
    tM72Edit* empresa = finestra->EmpresaActual()->Editor();
    ASSERT_TRUE(empresa->isEnabled());
    ASSERT_TRUE(empresa->hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
                                     << " visible " << empresa->isVisible();
    ASSERT_TRUE(empresa->TextSenseFormat().trimmed().isEmpty());
    RespostaModal<TM72FinestraBuscar> cerca([](TM72FinestraBuscar* parCerca) { parCerca->close(); });
    auto* sub = qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(cerca.Respost());
    EXPECT_TRUE(TXPERCF.isNull());
}

// The payees' window of model 190 at 1024x768: every column is as wide as its title reads whole
// ("Sub", "Mod", "Base retención", "Ejer." were cut).
TEST_F(WindowFaultsTest, ThePayeesGridOf190ShowsEveryTitleWhole)
{
    ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0001")));
    TM72MainF* principal = Programa()->Principal();
    if (!principal->isVisible())
        principal->show();
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    QAction* accio = principal->AccioMenu(10136);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXPERCF.isNull());
    TTXPERCF* finestra = TXPERCF.data();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(finestra->parentWidget()))
        sub->showMaximized();
    finestra->Codi->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(finestra->Codi, QStringLiteral("190"));
    QTest::keyClick(finestra->Codi, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QHeaderView* capcalera = finestra->Reixa->Site()->horizontalHeader();
    const QAbstractItemModel* model = finestra->Reixa->Site()->model();
    int vistes = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (capcalera->isSectionHidden(c))
            continue;
        const QString titol = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        ASSERT_FALSE(titol.isEmpty()) << c;
        ++vistes;
        // The grid paints its titles in the cell's font, four pixels in from each side.
        const tM72GridPropietatsCelda p = finestra->Reixa->ObtePropietatsCelda(c, 0);
        QFont font;
        font.setFamily(p.FontName);
        font.setPointSize(std::max(p.FontSize, 1));
        EXPECT_GE(capcalera->sectionSize(c), QFontMetrics(font).horizontalAdvance(titol) + 8)
            << titol.toStdString();
    }
    EXPECT_EQ(vistes, 12);
    CapturaFinestra(principal, QStringLiteral("Taxora7_Percepciones190"));
    auto* sub = qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
    ASSERT_NE(sub, nullptr);
    Caixes caixes;
    finestra->PosaEstat(etBuit);
    sub->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The user's field colours, once the log-in or the users' window has read them, reach the windows
// already open: a description there reads in the new inactive text colour.
TEST_F(WindowFaultsTest, TheUsersColoursReachTheOpenWindows)
{
    ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0001")));
    TM72MainF* principal = Programa()->Principal();
    QAction* accio = principal->AccioMenu(10136);
    ASSERT_TRUE(accio && accio->isEnabled());
    accio->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TXPERCF.isNull());
    tM72Descripcio* descripcio = nullptr;
    for (tM72Descripcio* d : TXPERCF->findChildren<tM72Descripcio*>())
        if (!d->UsarColorsIndicats)
            descripcio = d;
    ASSERT_NE(descripcio, nullptr);
    const auto abans = Glob().InactiuFontColor;
    Glob().InactiuFontColor = qRgb(160, 0, 0);
    AplicaColorsFinestres();
    EXPECT_EQ(descripcio->palette().color(QPalette::WindowText), QColor(160, 0, 0));
    Glob().InactiuFontColor = abans;
    AplicaColorsFinestres();
    TXPERCF->PosaEstat(etBuit);
    TXPERCF->close();
    QCoreApplication::processEvents();
}

// The SII records window's send and query buttons open the dialog captioned by what it does.
TEST_F(WindowFaultsTest, TheSiiDialogIsCaptionedSendOrQuery)
{
    ASSERT_TRUE(Glob().EmpresaOberta());
    EscriuEmpresaSIIAmbFactura(Glob().ThreadPrincipal->GetConnexioEmpresa(), 769, 769001, 1);
    PrincipalTX()->AccioMenu(10169)->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(SIIMantenimentMF.isNull());
    TSIIMantenimentMF* f = SIIMantenimentMF;
    f->Empresa->setFocus();
    QTest::keyClicks(f->Empresa, QStringLiteral("769"));
    QTest::keyClick(f->Empresa, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->NumEmpresa(), 769);
    // Sent from the main page, queried from the issued invoices' page.
    for (const bool consulta : {false, true}) {
        if (consulta) {
            f->MostraPagina(1);
            QCoreApplication::processEvents();
        }
        QString titol, rotul;
        ResponModal("tSIIEnvio", [&](QWidget* parDialeg) {
            auto* dialeg = static_cast<tSIIEnvio*>(parDialeg);
            titol = dialeg->windowTitle();
            rotul = dialeg->Titol->text();
            CapturaFinestra(dialeg, consulta ? QStringLiteral("Taxora7_SII_Consulta") : QStringLiteral("Taxora7_SII_Envio"));
            dialeg->BotoESC->click();
        });
        QTest::mouseClick(consulta ? static_cast<QAbstractButton*>(f->BotoF2) : f->Boto2LinD, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(rotul, consulta ? TextDe(QStringLiteral("TXLANG01"), 62033) : QStringLiteral("Envio SII"));
        EXPECT_EQ(titol, rotul) << consulta;
    }
    f->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The empty SII records window's F2 shows the companies' icon and opens the companies window.
TEST_F(WindowFaultsTest, TheSiiWindowsF2OpensTheCompaniesWindow)
{
    ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0001")));
    PrincipalTX()->AccioMenu(10169)->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(SIIMantenimentMF.isNull());
    TSIIMantenimentMF* f = SIIMantenimentMF;
    EXPECT_EQ(f->BotoF2->TagNumEnllac, 10102);
    EXPECT_FALSE(f->BotoF2->icon().isNull());
    ASSERT_TRUE(f->BotoF2->isEnabled());
    QTest::mouseClick(f->BotoF2, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(TXEMPMF.isNull());
    if (TXEMPMF)
        TXEMPMF->close();
    f->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- The first show, once per process

// Once started, the main window shows as main() shows it; the company it asks for is number 1.
void PrimeraMostra()
{
    TM72MainF* principal = Programa()->Principal();
    ComptadorPintats pintats;
    RespostaModal<TM72EMPLF> creacio([](TM72EMPLF* parFinestra) {
        parFinestra->EditNumEmpresa->setText(QStringLiteral("1"));
        parFinestra->BotoINT->click();
    });
    principal->show();
    if (!QTest::qWaitForWindowExposed(principal))
        return;
    const auto finestraOberta = [principal]() -> QWidget* {
        QMdiSubWindow* sub = principal->AreaMDI()->activeSubWindow();
        if (!sub && !principal->AreaMDI()->subWindowList().isEmpty())
            sub = principal->AreaMDI()->subWindowList().first();
        return sub && sub->isVisible() ? sub->widget() : nullptr;
    };
    primeraMostra.FinestraOberta = EsperaFins([&] { return finestraOberta() != nullptr; });
    primeraMostra.EmpresaCreada = creacio.Respost() && Glob().EmpresaOberta();
    if (!primeraMostra.FinestraOberta)
        return;
    QPointer<QWidget> finestra = finestraOberta();
    // What the user meets once the start has settled.
    EsperaFins([] { return QApplication::activeWindow() != nullptr; }, 2000);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    primeraMostra.ClasseFinestra = QString::fromLatin1(finestra->metaObject()->className());
    CapturaFinestra(principal, QStringLiteral("Taxora7_DatosInicialesEmpresaNueva"));
    QWidget* focus = QApplication::focusWidget();
    primeraMostra.ClasseFocus = focus ? QString::fromLatin1(focus->metaObject()->className()) + u' ' + focus->objectName()
                                      : QStringLiteral("(none)");
    primeraMostra.PrincipalActiva = QApplication::activeWindow() == principal;
    primeraMostra.FocusDinsFinestra = focus && finestra->isAncestorOf(focus);
    // Escape where the platform sends it; to the main window it would end the program.
    if (!primeraMostra.FocusDinsFinestra)
        return;
    QTest::keyClick(focus, Qt::Key_Escape);
    EsperaFins([&] { return finestra.isNull() || !finestra->isVisible(); }, 5000);
    primeraMostra.EscTancaFinestra = finestra.isNull() || !finestra->isVisible();
    primeraMostra.PrincipalSegueixVisible = principal->isVisible();
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    arrencada.Arrencada = [](const std::function<bool()>& parInicia) {
        if (!parInicia())
            return false;
        PrimeraMostra();
        return true;
    };
    return ExecutaProves(argc, argv, std::move(arrencada));
}
