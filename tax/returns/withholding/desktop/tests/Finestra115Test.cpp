// The model 115 window offscreen on both engines, driven by keys: a company typed with
// Enter loads its return of the main window's period, the account is proposed, a base typed
// and left is stored with its withholding and result, a presentation date closes the boxes,
// the filing run files the return, a later return is created, and a box number typed on the
// central button finds its editor on whichever page it lies.

#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "ControlTexts.h"
#include "EmpresaTXFixture.h"
#include "FilingBase.h"
#include "FilingKinds.h"
#include "M72.Defs.Regional.h"
#include "Memo.h"
#include "TX.Declaracio115.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "ProgramaTXDeProva.h"
#include "TX.Declaracio115.Finestra.h"
#include "TypedEdit.h"
#include "WinPaths.h"
#include "WindowOpening.h"
#include "WithholdingWriters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// The model 115 window with a second page holding box 7, as a model with pages has.
class Finestra115AmbPagina : public TTXMantenimentDeclaracio115MF {
public:
    Finestra115AmbPagina(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
        : TTXMantenimentDeclaracio115MF(aOwner, parNumFinestra, parOpcions)
    {
        auto* pagina = new QWidget;
        pagina->setObjectName("Pestanya2");
        PageControl->addTab(pagina, QStringLiteral("Anexo"));
        CreaCasella(pagina, QStringLiteral("D_007"), tMoneda, 40, 40);
    }
};

// The model 115 window offering the compensate/refund choice, as models with a refund do.
class Finestra115AmbOpcions : public TTXMantenimentDeclaracio115MF {
public:
    Finestra115AmbOpcions(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
        : TTXMantenimentDeclaracio115MF(aOwner, parNumFinestra, parOpcions)
    {
        fOpcionsPagament = tTipOpPag_CompensarDevolver;
    }
};

class Finestra115Test : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
    }
    void TearDown() override
    {
        OnDonaPeriodeFinestraPrincipal = nullptr;
        OnMouPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    // Grabs of each engine apart.
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }
    static void Deixa(QWidget* parDesti)
    {
        parDesti->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    Money Casella(const char* parCamp, int parNumDec = 0, int parEmpresa = 7)
    {
        const QVariant v = Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                                     + QStringLiteral(" FROM TX115 WHERE D_EMPRESA=:e AND D_PERIODO='2T' AND D_NUM_DEC=:n"),
                                 DbParams({{"n", parNumDec}, {"e", parEmpresa}}));
        return v.isNull() ? Money() : Money::fromVariant(v);
    }
    QString Text(const char* parCamp)
    {
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                     + QStringLiteral(" FROM TX115 WHERE D_EMPRESA=7 AND D_PERIODO='2T' AND D_NUM_DEC=0"))
            .toString()
            .trimmed();
    }
};

TEST_P(Finestra115Test, ACompanyReturnKeptBoxByBoxPresentedFiledAndComplemented)
{
    CreaEmpresa(7, DbParams({{"E_NIF", "B07070707"}, {"E_NOMBRE", "SIETE SL"}, {"E_TELEFONO", "931234567"},
                             {"E_NIF_REP", "12345678Z"}, {"E_REPNOMBR", "ROCA, PERE"}, {"E_DOM_FIS", "MAJOR 1"},
                             {"E_LOC_FIS", "08001 BARCELONA"}, {"E_115", "S"}, {"E_115_PER", "T"},
                             {"E_115_PAG", "C"}, {"E_IBAN_BCO", "ES9121000418450200051332"}}));
    for (const char* periode : {"1T", "2T", "3T", "4T"})
        Connexio().ExecSQL("INSERT INTO TX115 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (7,:p,0)",
                           DbParams({{"p", periode}}));
    OnDonaPeriodeFinestraPrincipal = [] { return peTrimestre2; };

    std::unique_ptr<Finestra115AmbPagina> finestra(CreaFinestra<Finestra115AmbPagina>(cOperacioFinestra115, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    EXPECT_EQ(finestra->windowTitle(), TextPrograma(25700) + "115");
    CapturaFinestra(finestra.get(), Captura("model115_buida"));

    // "7" and Enter: return 0 of 2T, the account proposed once into D_IBAN.
    Escriu(finestra->EditEmpresa, "7");
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->PeriodeFormulari, peTrimestre2);
    EXPECT_EQ(finestra->Logica()->NumeroActual(), 0);
    EXPECT_EQ(Text("D_IBAN"), "ES9121000418450200051332");
    EXPECT_TRUE(finestra->PagoIBANEdit->isVisible());
    EXPECT_FALSE(finestra->PagoIBANImatge->isVisible()) << "the company's own account";
    EXPECT_FALSE(finestra->D_004->isEnabled()) << "to deduct: only on a later return";
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    EXPECT_EQ(finestra->PanelPeriode->Caption(), TextPrograma(15006 + peTrimestre2) + " / 2018");
    CapturaFinestra(finestra.get(), Captura("model115_carregada"));

    // The base, left: [02] stored, [03] and [05] 234,57, the user stamped.
    const QChar coma = FormatRegionalActual().SeparadorDecimal;
    Escriu(finestra->D_002, QStringLiteral("1234") + coma + QStringLiteral("56"));
    EXPECT_EQ(finestra->Estat(), etModificant);
    Deixa(finestra->D_001);
    EXPECT_EQ(Casella("D_002"), Money::fromString(u"1234.56"));
    EXPECT_EQ(Casella("D_003"), Money::fromString(u"234.57"));
    EXPECT_EQ(Casella("D_005"), Money::fromString(u"234.57"));
    EXPECT_EQ(Text("D_USUARIO"), "PROVES");
    EXPECT_EQ(finestra->LUsuari->text().trimmed(), "PROVES");
    EXPECT_EQ(finestra->Resultat->Caption(), FormataImportMoneda(true, Money::fromString(u"234.57")));

    // A presentation date fills D_PAG and closes the boxes, not the date, payment or observations.
    Escriu(finestra->FechaPresentacion, "10072018");
    Deixa(finestra->Observacions);
    EXPECT_EQ(Text("D_PAG"), "C");
    finestra->BotoFINClick();
    EXPECT_FALSE(finestra->D_002->isEnabled());
    EXPECT_FALSE(finestra->D_001->isEnabled());
    EXPECT_TRUE(finestra->FechaPresentacion->isEnabled());
    EXPECT_TRUE(finestra->PagoIBANEdit->isEnabled());
    EXPECT_TRUE(finestra->Observacions->isEnabled());

    // The filing run files it.
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "2T";
    opcions.NumeroEmpresa = "7";
    opcions.CarpetaDestino = "C:\\AEAT\\";
    tTXT115 escriptor;
    opcions.NombreArchivoDestino = NomFitxerTelematic(escriptor, opcions);
    EXPECT_EQ(opcions.NombreArchivoDestino, "1150007.TXT");
    ASSERT_TRUE(QDir().mkpath(winpaths::toLocal("C:\\AEAT")));
    const tTXResultatTelematic resultat = ExecutaTelematic(escriptor, opcions);
    ASSERT_EQ(resultat.Escrites, 1) << resultat.Motius.join(' ').toStdString();
    QFile fitxer(winpaths::toLocal("C:\\AEAT\\1150007.TXT"));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray bytes = fitxer.readAll();
    EXPECT_TRUE(bytes.contains("B07070707"));
    EXPECT_TRUE(bytes.contains("123456")) << "the base";
    EXPECT_TRUE(bytes.contains("23457")) << "the withholding and result";

    // Reloaded: the presented picture.
    finestra->BotoINTClick();
    EXPECT_EQ(finestra->Estat(), etBuit);
    Escriu(finestra->EditEmpresa, "7");
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->DibPresentat->isVisible());
    CapturaFinestra(finestra.get(), Captura("model115_presentada"));

    // A later return: number 1, to-deduct open, deletable as the latest.
    finestra->BotoINSClick();
    ASSERT_EQ(finestra->Logica()->NumeroActual(), 1);
    EXPECT_TRUE(finestra->LComple->isVisible());
    EXPECT_EQ(finestra->LComple->text(), "C") << "a later return of a model that is not informative";
    EXPECT_TRUE(finestra->D_004->isEnabled());
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    EXPECT_FALSE(finestra->DibPresentat->isVisible());
    CapturaFinestra(finestra.get(), Captura("model115_complementaria"));

    // "4" and Intro on the central button: box [04]; "7": D_007 on the second page.
    finestra->BotoINT->setFocus();
    QTest::keyClick(finestra->BotoINT, Qt::Key_4);
    QTest::keyClick(finestra->BotoINT, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), finestra->D_004);
    finestra->BotoFINClick();
    finestra->BotoINT->setFocus();
    QTest::keyClicks(finestra->BotoINT, "7");
    EXPECT_EQ(finestra->DigitsCerca(), "7");
    QTest::keyClick(finestra->BotoINT, Qt::Key_Return);
    EXPECT_EQ(finestra->PageControl->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "D_007");
    CapturaFinestra(finestra.get(), Captura("model115_pagina2"));

    // A link to the return: 0 the normal one, 1 the latest, the shown one cleared first.
    finestra->BotoFINClick();
    finestra->MostraDeclaracio(7, "2T", 0);
    EXPECT_EQ(finestra->Logica()->NumeroActual(), 0);
    finestra->MostraDeclaracio(7, "2T", 1);
    EXPECT_EQ(finestra->Logica()->NumeroActual(), 1);
    finestra->close();
}

// Keys on a loaded return, one step after the other: the key pressed on the focused control and
// where the focus, the page or the period must then be.
TEST_P(Finestra115Test, KeysWalkPagesPeriodsAndBoxes)
{
    CreaEmpresa(8, DbParams({{"E_NOMBRE", "OCHO SL"}, {"E_115", "S"}, {"E_115_PER", "T"}, {"E_115_PAG", "E"}}));
    for (const char* periode : {"1T", "2T", "3T", "4T"})
        Connexio().ExecSQL("INSERT INTO TX115 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (8,:p,0)",
                           DbParams({{"p", periode}}));
    OnDonaPeriodeFinestraPrincipal = [] { return peTrimestre2; };
    QList<int> passosPrincipal;
    OnMouPeriodeFinestraPrincipal = [&passosPrincipal](int parPas) { passosPrincipal << parPas; };
    std::unique_ptr<Finestra115AmbPagina> finestra(CreaFinestra<Finestra115AmbPagina>(cOperacioFinestra115, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();

    // With nothing loaded the arrows move the main window's period.
    Escriu(finestra->EditEmpresa, "8");
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Down);
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Up);
    EXPECT_EQ(passosPrincipal, (QList<int>{1, -1}));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    ASSERT_EQ(QApplication::focusWidget(), finestra->BotoINT);

    struct Pas {
        const char* Nom;
        Qt::Key Tecla;
        const char* Focus;   // object name of the focused control afterwards; null: not checked
        int Pagina;
        tPeriode Periode;
    };
    auto pas = [&](const Pas& p) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << p.Nom;
        QTest::keyClick(focus, p.Tecla);
        QApplication::processEvents();
        QApplication::processEvents();
        if (p.Focus) {
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), p.Focus)
                << p.Nom;
        }
        EXPECT_EQ(finestra->PageControl->currentIndex(), p.Pagina) << p.Nom;
        EXPECT_EQ(finestra->PeriodeFormulari, p.Periode) << p.Nom;
    };
    for (const Pas& p : QList<Pas>{
             {"down: the next period", Qt::Key_Down, "BotoINT", 0, peTrimestre3},
             {"up: back", Qt::Key_Up, "BotoINT", 0, peTrimestre2},
             {"page down: the boxes' second page", Qt::Key_PageDown, nullptr, 1, peTrimestre2},
             {"page down on the last page", Qt::Key_PageDown, nullptr, 1, peTrimestre2},
             {"page up", Qt::Key_PageUp, nullptr, 0, peTrimestre2},
         })
        pas(p);

    // Modify walks into [01]; Enter walks on over the closed [04]; Backspace at the start walks back.
    finestra->BotoINT->setFocus();
    finestra->BotoINIClick();
    ASSERT_EQ(QApplication::focusWidget(), finestra->D_001);
    for (const Pas& p : QList<Pas>{
             {"enter: [02]", Qt::Key_Return, "D_002", 0, peTrimestre2},
             {"enter: [03]", Qt::Key_Return, "D_003", 0, peTrimestre2},
             {"backspace on the selected text: [02]", Qt::Key_Backspace, "D_002", 0, peTrimestre2},
             {"backspace: [01]", Qt::Key_Backspace, "D_001", 0, peTrimestre2},
             {"not back past the first box", Qt::Key_Backspace, "D_001", 0, peTrimestre2},
             {"tab: [02]", Qt::Key_Tab, "D_002", 0, peTrimestre2},
             {"shift+tab: [01]", Qt::Key_Backtab, "D_001", 0, peTrimestre2},
             {"down while editing: nothing", Qt::Key_Down, "D_001", 0, peTrimestre2},
         })
        pas(p);
    EXPECT_EQ(finestra->Estat(), etModificant);
    // Backspace inside a typed text deletes, and does not walk.
    Escriu(finestra->D_001, "12");
    QTest::keyClick(finestra->D_001, Qt::Key_Backspace);
    EXPECT_EQ(finestra->D_001->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), finestra->D_001);

    // Enter on the presentation date: on to the observations when they show, else accepted.
    finestra->FechaPresentacion->setFocus();
    QApplication::processEvents();
    finestra->fPolsatModifGrup = mModificantTot;
    const bool observacions = finestra->Observacions->isVisible();
    QTest::keyClick(finestra->FechaPresentacion, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), observacions ? static_cast<QWidget*>(finestra->Observacions)
                                                        : static_cast<QWidget*>(finestra->BotoINT));
    EXPECT_EQ(Casella("D_001", 0, 8), Money::fromString(u"1")) << "the box left on the way was stored";

    // Accepted, Backspace on the central button goes back into the form.
    finestra->BotoFINClick();
    ASSERT_EQ(QApplication::focusWidget(), finestra->BotoINT);
    EXPECT_EQ(finestra->Estat(), etMostra);
    QTest::keyClick(finestra->BotoINT, Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), observacions ? static_cast<QWidget*>(finestra->Observacions)
                                                        : static_cast<QWidget*>(finestra->FechaPresentacion));
    EXPECT_EQ(finestra->fPolsatModifGrup, mModificantTot);
    finestra->BotoFINClick();
    finestra->close();
}

TEST_P(Finestra115Test, CompensateOrRefundOnlyOnANegativeResult)
{
    // result [05] per company: negative opens the choice, positive or zero keeps it closed.
    for (auto [empresa, deduir, resultat] : QList<std::tuple<int, const char*, const char*>>{
             {9, "50", "-40"}, {10, "5", "5"}, {11, "10", "0"}}) {
        CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "COMPENSA SL"}, {"E_115", "S"}, {"E_115_PER", "T"},
                                       {"E_115_PAG", "C"}}));
        Connexio().ExecSQL("INSERT INTO TX115 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_003,D_004,D_005) "
                           "VALUES (:e,'2T',0,10,:d,:r)",
                           DbParams({{"e", empresa},
                                     {"d", Money::fromString(QString::fromLatin1(deduir)).toVariant()},
                                     {"r", Money::fromString(QString::fromLatin1(resultat)).toVariant()}}));
    }
    OnDonaPeriodeFinestraPrincipal = [] { return peTrimestre2; };
    std::unique_ptr<Finestra115AmbOpcions> finestra(CreaFinestra<Finestra115AmbOpcions>(cOperacioFinestra115, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    for (auto [empresa, obert] : QList<std::pair<int, bool>>{{9, true}, {10, false}, {11, false}, {9, true}}) {
        if (finestra->Estat() != etBuit)
            finestra->BotoINTClick();
        Escriu(finestra->EditEmpresa, QString::number(empresa));
        QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
        ASSERT_EQ(finestra->Estat(), etMostra) << empresa;
        EXPECT_TRUE(finestra->PagoRadioOpc->isVisible()) << empresa;
        EXPECT_EQ(finestra->PagoRadioOpc->isEnabled(), obert) << empresa;
    }
    EXPECT_EQ(finestra->PagoRadioOpc->Items(), (QStringList{TextPrograma(25713), TextPrograma(25714)}));
    CapturaFinestra(finestra.get(), Captura("model115_compensar"));
    finestra->close();
}

// A model page with a grid of box numbers and values: a box number typed on the central button
// focuses the value to its right; the walk over the boxes enters the grid on its first cell,
// leaves it from its last with Tab and goes back from its first cell with Backspace.
TEST_P(Finestra115Test, BoxGridsJoinTheSearchAndTheWalk)
{
    CreaEmpresa(12, DbParams({{"E_NOMBRE", "DOCE SL"}, {"E_115", "S"}, {"E_115_PER", "T"}, {"E_115_PAG", "E"}}));
    Connexio().ExecSQL("INSERT INTO TX115 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (12,'2T',0)");
    OnDonaPeriodeFinestraPrincipal = [] { return peTrimestre2; };
    std::unique_ptr<Finestra115AmbPagina> finestra(CreaFinestra<Finestra115AmbPagina>(cOperacioFinestra115, {}));
    auto* reixa = new tM72StringGrid(finestra->PageControl->widget(1));
    reixa->setObjectName("ReixaCaselles");
    reixa->setFocusPolicy(Qt::StrongFocus);  // a tab stop among the boxes
    reixa->Dades().PosaFixedRows(0);
    reixa->Dades().OnObtePropietatsCelda = [](int, int, tM72GridPropietatsCelda& parPropietats) {
        parPropietats.Enabled = true;
        parPropietats.Editable = true;
    };
    reixa->PosaColCount(2);
    reixa->PosaRowCount(2);
    reixa->setGeometry(40, 80, 300, 120);
    for (auto [fila, casella, valor] : QList<std::tuple<int, const char*, const char*>>{{0, "020", "5,00"}, {1, "021", ""}}) {
        reixa->PosaCells(0, fila, casella);
        reixa->PosaCells(1, fila, valor);
    }
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    Escriu(finestra->EditEmpresa, "12");
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);

    // "21" on the central button: the value cell beside box 021, on the second page.
    QTest::keyClicks(finestra->BotoINT, "21");
    QTest::keyClick(finestra->BotoINT, Qt::Key_Return);
    EXPECT_EQ(finestra->PageControl->currentIndex(), 1);
    EXPECT_TRUE(reixa->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == reixa);
    EXPECT_EQ(reixa->Row(), 1);
    EXPECT_EQ(reixa->Col(), 1);

    // Editing the grid, Tab on its last cell leaves it.
    finestra->PosaPosicio(poMRCodi4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* despres = QApplication::focusWidget();
    ASSERT_NE(despres, nullptr);
    EXPECT_FALSE(reixa->isAncestorOf(despres) || despres == reixa) << despres->objectName().toStdString();

    // Backspace in the editor of its first cell goes back to the box before the grid.
    finestra->PosaPosicio(poMRCodi4);
    reixa->setFocus();
    ASSERT_TRUE(reixa->Dades().Posiciona(0, 0));
    reixa->EntraACellActual();
    QApplication::processEvents();
    ASSERT_NE(reixa->InplaceEdit(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), reixa->InplaceEdit());
    QTest::keyClick(reixa->InplaceEdit(), Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "D_007");

    // Enter on that box walks into the grid, on its first cell.
    finestra->PosaPosicio(poMRCodi2);
    finestra->fPolsatModifGrup = mModificantTot;
    reixa->Dades().Posiciona(1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(reixa->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == reixa);
    EXPECT_EQ(reixa->Row(), 0);
    EXPECT_EQ(reixa->Col(), 0);
    finestra->close();
}

INSTANTIATE_TEST_SUITE_P(Motors, Finestra115Test, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
