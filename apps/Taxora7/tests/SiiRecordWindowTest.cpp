// The SII records window's detail as an adviser types into it, from the program's own start-up
// (menu item 10169), on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private
// MariaDB server: dates, amounts and NIFs are read by the framework's typed edits, the breakdown
// computes its amounts, and an invoice with more VAT lines than the frame's rows keeps them all.

#include "ProgramTestSupport.h"
#include "SiiRecords.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "DbConnection.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "Money.h"
#include "QuestionControl.h"
#include "SII.Manteniment.Finestra.h"
#include "SII.Manteniment.Marcs.h"
#include "SII.Processos.Envio.h"
#include "StoredValueCombo.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTabWidget>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace programtest;

namespace {

constexpr int cOperacioSII = 10169;

class SiiRecordWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        principal = Principal();
        ASSERT_NE(principal, nullptr);
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0001")));
        // A message box answered in an earlier case may leave no window active, and the keys
        // typed then reach no focus.
        if (!QApplication::activeWindow()) {
            principal->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
        }
    }
    void TearDown() override
    {
        Caixes tancament;
        if (SIIMantenimentMF) {
            SIIMantenimentMF->close();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(SIIMantenimentMF.isNull()) << tancament.Textos.join(u'|').toStdString();
    }

    DbConnection& Connexio() { return Glob().ThreadPrincipal->GetConnexioEmpresa(); }
    QVariant Valor(const QString& parSQL)
    {
        auto query = Connexio().Open(parSQL);
        return query->Next() ? query->Value(0) : QVariant();
    }
    int Compta(const QString& parSQL) { return Valor(parSQL).toInt(); }

    // The window from its menu item, the company typed and Enter, the book's page clicked.
    TSIIMantenimentMF* Obre(int parEmpresa, int parPagina)
    {
        QAction* accio = principal->AccioMenu(cOperacioSII);
        EXPECT_TRUE(accio && accio->isEnabled());
        if (!accio)
            return nullptr;
        accio->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(SIIMantenimentMF.isNull());
        TSIIMantenimentMF* f = SIIMantenimentMF;
        if (!f)
            return nullptr;
        f->Empresa->setFocus();
        QTest::keyClicks(f->Empresa, QString::number(parEmpresa));
        QTest::keyClick(f->Empresa, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->NumEmpresa(), parEmpresa);
        QTabBar* pestanyes = f->PageControl->tabBar();
        QTest::mouseClick(pestanyes, Qt::LeftButton, {}, pestanyes->tabRect(parPagina).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(f->PageControl->currentIndex(), parPagina);
        return f;
    }

    // A click into a detail field and the text typed over what it showed.
    static void Escriu(QWidget* parControl, const QString& parText)
    {
        auto* preg = qobject_cast<tM72Preg*>(parControl);
        QWidget* edit = preg ? static_cast<QWidget*>(preg->Editor()) : parControl;
        QTest::mouseClick(edit, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus()) << parControl->objectName().toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(edit))
            e->selectAll();
        QTest::keyClicks(edit, parText);
    }

    // A cell of a breakdown grid typed and left with Enter, as the user edits a line.
    static void EscriuCella(QTableWidget* parGraella, int parFila, int parCol, const QString& parText)
    {
        parGraella->setFocus();
        parGraella->setCurrentCell(parFila, parCol);
        if (!parGraella->item(parFila, parCol))
            parGraella->setItem(parFila, parCol, new QTableWidgetItem);
        QCoreApplication::processEvents();
        // Moving onto the cell may already have opened its editor.
        QWidget* editor = QApplication::focusWidget();
        if (!editor || editor == parGraella) {
            parGraella->editItem(parGraella->item(parFila, parCol));
            QCoreApplication::processEvents();
            editor = QApplication::focusWidget();
        }
        ASSERT_TRUE(editor && parGraella->isAncestorOf(editor));
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->selectAll();
        QTest::keyClicks(editor, parText);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    static QString Cella(QTableWidget* parGraella, int parFila, int parCol)
    {
        const QTableWidgetItem* item = parGraella->item(parFila, parCol);
        return item ? item->text() : QString();
    }

    TTXMainF* principal = nullptr;
};

// A date typed with a two-digit year, an amount with a thousands point and a NIF in lower case are
// read as the framework reads them everywhere: 15/03/2018, 1234 euros and upper case.
TEST_F(SiiRecordWindowTest, TypedDatesAmountsAndNifsAreSavedAsTheyWereMeant)
{
    constexpr int cEmpresa = 781;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 781001, 1));
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Reixa(u'A')->TeDades());
    // A date and an amount copied from a statement: 15/03/18 and 1.234.
    QWidget* data = f->Control(u'A', QStringLiteral("R_FECH_OPE"));
    ASSERT_NE(data, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("15/03/18"));
    ASSERT_NO_FATAL_FAILURE(Escriu(data, QString()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    CapturaFinestra(f, QStringLiteral("Taxora7_SII_FechaAnoCorto"));
    QApplication::clipboard()->setText(QStringLiteral("1.234"));
    ASSERT_NO_FATAL_FAILURE(Escriu(f->Control(u'A', QStringLiteral("R_TOTAL")), QString()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(Escriu(f->Control(u'A', QStringLiteral("R_CON_NIF")), QStringLiteral("12345678z")));
    {
        Caixes caixes;
        QTest::mouseClick(f->BotoFIN, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_FECH_OPE FROM TXSIIA WHERE R_ID=781001")).toDate(), QDate(2018, 3, 15));
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_TOTAL FROM TXSIIA WHERE R_ID=781001"))), Money(1234));
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_CON_NIF FROM TXSIIA WHERE R_ID=781001")).toString().trimmed(),
              QStringLiteral("12345678Z"));
    // Shown again from the row as saved, by the framework's typed edits.
    auto* edit = qobject_cast<tM72Edit*>(data);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->TextSenseFormat(), QStringLiteral("15/03/2018"));
    auto* total = qobject_cast<tM72Edit*>(f->Control(u'A', QStringLiteral("R_TOTAL")));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->TextAsCurrency(), Money(1234));
    // Typed into the date's mask, the digits alone give the same date.
    ASSERT_NO_FATAL_FAILURE(Escriu(edit, QStringLiteral("160318")));
    EXPECT_EQ(edit->text(), QStringLiteral("16/03/18"));
    Caixes tancament;
    QTest::mouseClick(f->BotoFIN, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_FECH_OPE FROM TXSIIA WHERE R_ID=781001")).toDate(), QDate(2018, 3, 16));
}

// Escape while a new invoice is typed asks before the invoice is dropped: No keeps the window and
// what was typed, Yes leaves the new record and keeps the window open on the book.
TEST_F(SiiRecordWindowTest, EscapeWhileANewInvoiceIsTypedAsksBeforeDroppingIt)
{
    constexpr int cEmpresa = 786;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 786001, 1));
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Boto2LinB->isEnabled()) << "no button to add an invoice";
    QTest::mouseClick(f->Boto2LinB, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->Estat(), etModificant);
    ASSERT_NO_FATAL_FAILURE(Escriu(f->Control(u'A', QStringLiteral("R_NUM_FAC")), QStringLiteral("NUEVA-1")));
    QPointer<TSIIMantenimentMF> finestra(f);
    {
        Caixes no({mr::No});
        no.TornaActivacio = true;
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && f->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Escape);
        QCoreApplication::processEvents();
        ASSERT_EQ(no.Textos, QStringList{TextDe(QStringLiteral("TXLANG01"), 60040)});
    }
    ASSERT_FALSE(finestra.isNull()) << "Escape closed the window";
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Estat(), etModificant);
    auto* numero = qobject_cast<QLineEdit*>(f->Control(u'A', QStringLiteral("R_NUM_FAC")));
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->text().trimmed(), QStringLiteral("NUEVA-1"));
    {
        Caixes si({mr::Yes});
        si.TornaActivacio = true;
        f->activateWindow();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : f->focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(si.Textos.size(), 1);
    }
    ASSERT_FALSE(finestra.isNull());
    EXPECT_EQ(f->Estat(), etMostra);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_NUM_FAC='NUEVA-1'")), 0);
}

// The NIF's button checks it and offers the right control letter; the counterpart's identification
// kinds of the issued invoices admit one not registered ("07"), those of the received ones do not;
// the countries are the country question.
TEST_F(SiiRecordWindowTest, TheNifButtonCorrectsAndTheIdentificationIsTheFrameworks)
{
    constexpr int cEmpresa = 782;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 782001, 1));
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    auto* nif = qobject_cast<tM72Edit*>(f->Control(u'A', QStringLiteral("R_CON_NIF")));
    ASSERT_NE(nif, nullptr);
    ASSERT_NO_FATAL_FAILURE(Escriu(nif, QStringLiteral("12345678A")));
    ASSERT_NE(nif->Boto(), nullptr);
    {
        Caixes caixes({mr::Yes});
        caixes.TornaActivacio = true;
        QTest::mouseClick(nif->Boto(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(caixes.Textos.size(), 1);
    }
    EXPECT_EQ(nif->TextSenseFormat(), QStringLiteral("12345678Z"));
    EXPECT_TRUE(nif->hasFocus());
    auto* tipusA = qobject_cast<tM72ComboBox*>(f->Control(u'A', QStringLiteral("R_CON_PA_T")));
    auto* tipusB = qobject_cast<tM72ComboBox*>(f->Control(u'B', QStringLiteral("R_EF_PA_T")));
    ASSERT_TRUE(tipusA && tipusB);
    EXPECT_TRUE(tipusA->ItemsFitxer.contains(QStringLiteral("07")));
    EXPECT_FALSE(tipusB->ItemsFitxer.contains(QStringLiteral("07")));
    auto* pais = qobject_cast<tM72Preg*>(f->Control(u'A', QStringLiteral("R_CON_PA")));
    ASSERT_NE(pais, nullptr);
    EXPECT_EQ(pais->Tipus(), tM72PregTXPaisISO_o_Blanc);
    Caixes tancament;
    QTest::mouseClick(f->BotoINI, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_CON_NIF FROM TXSIIA WHERE R_ID=782001")).toString().trimmed(),
              QStringLiteral("12345678Z"));
}

// An invoice of six lines fills the frame's rows; one of nine shows all nine, and a change of its
// description saves the record with every line kept.
TEST_F(SiiRecordWindowTest, AnInvoiceWithMoreLinesThanTheFramesRowsKeepsThemAll)
{
    constexpr int cEmpresa = 783;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 783006, 6));
    // The second invoice of the company, nine lines.
    EscriuFacturaEmesaSII(Connexio(), cEmpresa, 783009, 9, QDate(2018, 3, 2));
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    tM72DBGrid* reixa = f->Reixa(u'A');
    QTableWidget* linies = f->MarcsEmesa().at(0)->ReixaFacturaSujeta;
    ASSERT_TRUE(reixa->Localitza(0, 783006));
    QCoreApplication::processEvents();
    EXPECT_EQ(Cella(linies, 5, 1), QStringLiteral("600,00"));
    CapturaFinestra(f, QStringLiteral("Taxora7_SII_Factura6Lineas"));
    ASSERT_TRUE(reixa->Localitza(0, 783009));
    QCoreApplication::processEvents();
    EXPECT_GE(linies->rowCount(), 9);
    EXPECT_EQ(Cella(linies, 8, 1), QStringLiteral("900,00"));
    EXPECT_EQ(Cella(linies, 8, 2), QStringLiteral("189,00"));
    if (linies->item(8, 0))
        linies->scrollToItem(linies->item(8, 0));
    CapturaFinestra(f, QStringLiteral("Taxora7_SII_Factura9Lineas"));
    ASSERT_NO_FATAL_FAILURE(Escriu(f->Control(u'A', QStringLiteral("R_DESCRIP")), QStringLiteral("VENTA CORREGIDA")));
    {
        Caixes caixes;
        QTest::mouseClick(f->BotoFIN, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_DESCRIP FROM TXSIIA WHERE R_ID=783009")).toString().trimmed(),
              QStringLiteral("VENTA CORREGIDA"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=783009 AND R_LINEA<50")), 9);
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_BI FROM TXSIIAA WHERE R_ID=783009 AND R_LINEA=9"))),
              Money(900));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=783006")), 6);
}

// A breakdown line's VAT and surcharge follow the base and the rates typed with Enter; the received
// lines' deductible sum is offered for the deductible quota when the lines are left.
TEST_F(SiiRecordWindowTest, BreakdownAmountsAreComputedAndTheDeductibleSumOffered)
{
    constexpr int cEmpresa = 784;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 784001, 1));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXSIIB (R_ID, R_EMPRESA, R_ESTADO, R_EF_NIF, R_NUM_FAC, R_FECH_FAC, "
                                      "R_FECH_CON, R_TIP_FAC, R_CLV_REG, R_DESCRIP, R_PER_IVA, R_CON_NOM, R_CON_NIF) "
                                      "VALUES (784101, 784, 'P', 'A11111111', 'R-1', :f, :f, 'F1', '01', 'COMPRA', '03', "
                                      "'PROVEEDOR SA', '12345678Z')"),
                       DbParams({{QStringLiteral("f"), QDate(2018, 3, 5)}}));
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    QTableWidget* emesa = f->MarcsEmesa().at(0)->ReixaFacturaSujeta;
    ASSERT_EQ(emesa->rowCount(), 1) << "one stored line, no blank rows";
    // Enter past the last cell of the line: the grid takes a second row.
    ASSERT_NO_FATAL_FAILURE(EscriuCella(emesa, 0, 4, QString()));
    ASSERT_EQ(emesa->rowCount(), 2);
    ASSERT_NO_FATAL_FAILURE(EscriuCella(emesa, 1, 0, QStringLiteral("21")));
    ASSERT_NO_FATAL_FAILURE(EscriuCella(emesa, 1, 1, QStringLiteral("1234")));
    ASSERT_NO_FATAL_FAILURE(EscriuCella(emesa, 1, 3, QStringLiteral("5,2")));
    EXPECT_EQ(Cella(emesa, 1, 2), QStringLiteral("259,14"));
    EXPECT_EQ(Cella(emesa, 1, 4), QStringLiteral("64,17"));
    {
        Caixes caixes;
        QTest::mouseClick(f->BotoFIN, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_CUOTA_IVA FROM TXSIIAA WHERE R_ID=784001 AND R_LINEA=2"))),
              Money::fromString(u"259.14"));
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_BI FROM TXSIIAA WHERE R_ID=784001 AND R_LINEA=2"))),
              Money(1234));
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_CUOTA_REQ FROM TXSIIAA WHERE R_ID=784001 AND R_LINEA=2"))),
              Money::fromString(u"64.17"));

    // The received invoice: a line typed, then the focus to the accounting date offers 30,50.
    QTabBar* pestanyes = f->PageControl->tabBar();
    QTest::mouseClick(pestanyes, Qt::LeftButton, {}, pestanyes->tabRect(2).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(f->LlibreActiu(), u'B');
    QTableWidget* rebuda = f->MarcsRebuda().at(0)->ReixaFactura;
    ASSERT_NO_FATAL_FAILURE(EscriuCella(rebuda, 0, 0, QStringLiteral("10")));
    ASSERT_NO_FATAL_FAILURE(EscriuCella(rebuda, 0, 1, QStringLiteral("305")));
    EXPECT_EQ(Cella(rebuda, 0, 2), QStringLiteral("30,50"));
    {
        Caixes caixes({mr::Yes});
        QWidget* data = f->Control(u'B', QStringLiteral("R_FECH_CON"));
        QTest::mouseClick(data, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_EQ(caixes.Textos.first(), TextDe(QStringLiteral("TXLANG01"), 60184));
    }
    EXPECT_EQ(qobject_cast<tM72Edit*>(f->Control(u'B', QStringLiteral("R_CUOTA_DED")))->TextAsCurrency(),
              Money::fromString(u"30.5"));
    {
        Caixes caixes;
        QTest::mouseClick(f->BotoFIN, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Asked once: the accept does not ask again about the same sum.
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_CUOTA_DED FROM TXSIIB WHERE R_ID=784101"))),
              Money::fromString(u"30.5"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIBA WHERE R_ID=784101")), 1);
}

// An exemption cause outside E1 to E6 is refused in its cell with the question control's message;
// a valid one typed in lower case is taken in upper case.
TEST_F(SiiRecordWindowTest, AnInvalidExemptionCauseIsRefusedWithAMessage)
{
    constexpr int cEmpresa = 785;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 785001, 1));
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    QTableWidget* exemptes = f->MarcsEmesa().at(0)->ReixaFacturaSujetaExenta;
    {
        Caixes caixes;
        caixes.TornaActivacio = true;
        ASSERT_NO_FATAL_FAILURE(EscriuCella(exemptes, 0, 0, QStringLiteral("E9")));
        ASSERT_EQ(caixes.Textos.size(), 1) << "refused without a word";
        EXPECT_EQ(caixes.Textos.first(), TextDe(QStringLiteral("TXLANG01"), 60193));
    }
    EXPECT_NE(Cella(exemptes, 0, 0).trimmed(), QStringLiteral("E9"));
    {
        Caixes caixes;
        ASSERT_NO_FATAL_FAILURE(EscriuCella(exemptes, 0, 0, QStringLiteral("e2")));
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    EXPECT_EQ(Cella(exemptes, 0, 0), QStringLiteral("E2"));
}

// The breakdown grids' own keys, step by step: Enter and Tab walk the cells and add a row past the
// last one; from the first column of an empty row, or past the last row the grid takes, they leave
// it forward (the empty row deleted) to the type list, the amount not subject or the accounting
// date; Backspace in the first cell goes back. Grabbed after the rule.
TEST_F(SiiRecordWindowTest, TheBreakdownGridsKeysTakeTheFocusWhereTheRowRuleSays)
{
    if (DonaVersioSII(QCoreApplication::arguments()) < QLatin1String("1.1"))
        GTEST_SKIP() << "the grids take one row before version 1.1";
    constexpr int cEmpresa = 786;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 786001, 1));
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    TSII_FrameFactura* marc = f->MarcsEmesa().at(0);
    QTableWidget* subjecta = marc->ReixaFacturaSujeta;
    QTableWidget* exempta = marc->ReixaFacturaSujetaExenta;
    const auto dins = [](QTableWidget* parReixa) {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == parReixa || parReixa->isAncestorOf(focus));
    };
    struct tPas {
        const char* Nom;
        QTableWidget* Reixa;
        int Fila, Columna;
        QString Text;
        Qt::Key Tecla;
        std::function<bool()> Focus;  // where the focus is expected
        int Files;                    // the grid's rows afterwards
        int FilaActual, ColumnaActual;  // -1 when the focus left the grid
    };
    const tPas passos[] = {
        {"enter past the stored line's last cell adds a row", subjecta, 0, 4, QString(), Qt::Key_Return,
         [&] { return dins(subjecta); }, 2, 1, 0},
        {"enter on the new empty row leaves to the type list", subjecta, 1, 0, QString(), Qt::Key_Return,
         [&] { return QApplication::focusWidget() == marc->NoExentaTipo; }, 1, -1, -1},
        {"a cause typed, tab goes to its base", exempta, 0, 0, QStringLiteral("E1"), Qt::Key_Tab,
         [&] { return dins(exempta); }, 1, 0, 1},
        {"the base typed, enter takes a second exempt row", exempta, 0, 1, QStringLiteral("100"), Qt::Key_Return,
         [&] { return dins(exempta); }, 2, 1, 0},
        {"enter on the empty exempt row leaves to the amount art 7,14", exempta, 1, 0, QString(), Qt::Key_Return,
         [&] { return QApplication::focusWidget() == marc->NoSujeta7_14; }, 1, -1, -1},
        {"backspace in the exempt grid's first cell goes to the type list", exempta, 0, 0, QString(), Qt::Key_Backspace,
         [&] { return QApplication::focusWidget() == marc->NoExentaTipo; }, 1, -1, -1},
        {"backspace in the subject grid's first cell goes before the grid", subjecta, 0, 0, QString(), Qt::Key_Backspace,
         [&] { return !dins(subjecta) && QApplication::focusWidget() != marc->NoExentaTipo; }, 1, -1, -1},
    };
    for (const tPas& p : passos) {
        SCOPED_TRACE(p.Nom);
        p.Reixa->setFocus();
        p.Reixa->setCurrentCell(p.Fila, p.Columna);
        QCoreApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        if (!editor || editor == p.Reixa) {
            if (!p.Reixa->item(p.Fila, p.Columna))
                p.Reixa->setItem(p.Fila, p.Columna, new QTableWidgetItem);
            p.Reixa->editItem(p.Reixa->item(p.Fila, p.Columna));
            QCoreApplication::processEvents();
            editor = QApplication::focusWidget();
        }
        ASSERT_TRUE(editor && p.Reixa->isAncestorOf(editor));
        if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            e->selectAll();
            if (p.Tecla == Qt::Key_Backspace)
                e->setCursorPosition(0);
        }
        QTest::keyClicks(editor, p.Text);
        QTest::keyClick(editor, p.Tecla);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(p.Focus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                               : std::string("no focus"));
        EXPECT_EQ(p.Reixa->rowCount(), p.Files);
        if (p.FilaActual >= 0) {
            EXPECT_EQ(p.Reixa->currentRow(), p.FilaActual);
            EXPECT_EQ(p.Reixa->currentColumn(), p.ColumnaActual);
        }
    }
    EXPECT_EQ(Cella(exempta, 0, 0), QStringLiteral("E1"));
    CapturaFinestra(f, QStringLiteral("Taxora7_SII_ReglaFilas"));
}

// The received lines: Enter on the first column of the empty row goes to the accounting date.
TEST_F(SiiRecordWindowTest, LeavingTheReceivedLinesForwardGoesToTheAccountingDate)
{
    constexpr int cEmpresa = 786;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 786001, 1));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXSIIB (R_ID, R_EMPRESA, R_ESTADO, R_EF_NIF, R_NUM_FAC, R_FECH_FAC, "
                                      "R_FECH_CON, R_TIP_FAC, R_CLV_REG, R_DESCRIP, R_PER_IVA, R_CON_NOM, R_CON_NIF) "
                                      "VALUES (786101, 786, 'P', 'A11111111', 'R-1', :f, :f, 'F1', '01', 'COMPRA', '03', "
                                      "'PROVEEDOR SA', '12345678Z')"),
                       DbParams({{QStringLiteral("f"), QDate(2018, 3, 5)}}));
    TSIIMantenimentMF* f = Obre(cEmpresa, 2);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->LlibreActiu(), u'B');
    QTableWidget* rebuda = f->MarcsRebuda().at(0)->ReixaFactura;
    ASSERT_NO_FATAL_FAILURE(EscriuCella(rebuda, 0, 0, QString()));
    EXPECT_EQ(QApplication::focusWidget(), f->Control(u'B', QStringLiteral("R_FECH_CON")));
    EXPECT_EQ(rebuda->rowCount(), 1);
}

// Before version 1.1 ("/SII1.0") each breakdown grid takes one row: Enter past its last cell
// leaves it.
TEST_F(SiiRecordWindowTest, WithVersionOneZeroTheGridsTakeOneRow)
{
    if (DonaVersioSII(QCoreApplication::arguments()) >= QLatin1String("1.1"))
        GTEST_SKIP() << "run with /SII1.0";
    constexpr int cEmpresa = 787;
    ASSERT_NO_FATAL_FAILURE(EscriuEmpresaSIIAmbFactura(Connexio(), cEmpresa, 787001, 1));
    TSIIMantenimentMF* f = Obre(cEmpresa, 1);
    ASSERT_TRUE(f);
    TSII_FrameFactura* marc = f->MarcsEmesa().at(0);
    ASSERT_NO_FATAL_FAILURE(EscriuCella(marc->ReixaFacturaSujeta, 0, 4, QString()));
    QCoreApplication::processEvents();
    EXPECT_EQ(marc->ReixaFacturaSujeta->rowCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), marc->NoExentaTipo);
    ASSERT_NO_FATAL_FAILURE(EscriuCella(marc->ReixaFacturaSujetaExenta, 0, 0, QStringLiteral("E1")));
    ASSERT_NO_FATAL_FAILURE(EscriuCella(marc->ReixaFacturaSujetaExenta, 0, 1, QStringLiteral("50")));
    QCoreApplication::processEvents();
    EXPECT_EQ(marc->ReixaFacturaSujetaExenta->rowCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), marc->NoSujeta7_14);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
