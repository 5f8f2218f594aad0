// The related-invoices dialog offscreen: the list changes only when the rows differ, a read-only
// dialog cancels, property data keep fifteen rows, Backspace on the accept button adds a row, the
// rectified amounts come back, and each kind's layout.

#include "CapturaFinestres.h"
#include "M72.Defs.Funcions.h"
#include "SII.Manteniment.FacturesAR.h"
#include "SII.Processos.Envio.h"
#include "StringGrid.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Builds a row the way the list keeps it: the two cells of the grid joined by the separator.
QString Item(const char* parPrimer, const char* parSegon)
{
    return QLatin1String(parPrimer) + cSeparadorSII + QLatin1String(parSegon);
}

// What a closed dialog left behind: whether it was accepted, and the three amounts, which
// MostraRelacioFactures receives as variables it can change.
struct Obertura {
    bool Acceptat = false;
    Money Base, Quota, Recarrec;
};

// Opens the dialog on the list and runs parResposta inside its modal loop.
Obertura Obre(tSIITipusRelacio parTipus, tSIILlistaDades& parLlista, bool parEnabled,
              const std::function<void(TSIIFacturesAR*)>& parResposta, const Money& parBase = Money())
{
    ResponModal("TSIIFacturesAR", [parResposta](QWidget* parModal) {
        // Pending events are processed first, so that the answer finds the dialog laid out and
        // with its initial focus. The cast relies on the class name given to ResponModal.
        QApplication::processEvents();
        parResposta(static_cast<TSIIFacturesAR*>(parModal));
    });
    Obertura o;
    // The base goes in through the same variable it comes back in, so a cancelled dialog must
    // leave parBase there.
    o.Base = parBase;
    o.Acceptat = TSIIFacturesAR::MostraRelacioFactures(parTipus, parLlista, o.Base, o.Quota, o.Recarrec, parEnabled);
    return o;
}

} // namespace

TEST(FacturesARSII, ConfirmingChangesTheListOnlyWhenItsRowsDiffer)
{
    tSIILlistaDades llista{{Item("01/02/18", "F-1"), Item("02/02/18", "F-2")}, tSIIEstatLlista::CarregatiNoModificat};
    const QStringList abans = llista.Items;
    int files = 0;
    Obertura o = Obre(tSIITipusRelacio::AgrupadesRebudes, llista, true, [&](TSIIFacturesAR* d) {
        files = d->Reixa->RowCount();
        CapturaFinestra(d, QStringLiteral("SII_FacturasAgrupadasRecibidas"));
        d->BotoINT->click();
    });
    EXPECT_TRUE(o.Acceptat);
    EXPECT_EQ(files, 2);
    // Accepting is not a change by itself: with equal rows the list keeps both its items and its
    // unmodified state.
    EXPECT_EQ(llista.Items, abans);
    EXPECT_EQ(llista.Estat, tSIIEstatLlista::CarregatiNoModificat);

    // The same rows in another order are a change.
    o = Obre(tSIITipusRelacio::AgrupadesRebudes, llista, true, [&](TSIIFacturesAR* d) {
        // The cells are addressed by column and then row. These four calls swap F-1 and F-2, so
        // the same rows come back in the other order and the list is marked as modified.
        d->Reixa->PosaCells(0, 0, "02/02/18");
        d->Reixa->PosaCells(1, 0, "F-2");
        d->Reixa->PosaCells(0, 1, "01/02/18");
        d->Reixa->PosaCells(1, 1, "F-1");
        d->BotoINT->click();
    });
    EXPECT_TRUE(o.Acceptat);
    EXPECT_EQ(llista.Items, (QStringList{abans[1], abans[0]}));
    EXPECT_EQ(llista.Estat, tSIIEstatLlista::CarregatiSiModificat);
}

TEST(FacturesARSII, ARectificationGivesItsAmountsBackAndAReadOnlyOneCancels)
{
    tSIILlistaDades llista{{Item("03/02/18", "F-9")}, tSIIEstatLlista::CarregatiNoModificat};
    QString base;
    bool quotaBuida = false, quotaActiva = false, deRecarrecAReixa = false, deReixaARecarrec = false;
    Obertura o = Obre(
        tSIITipusRelacio::RectificadesEmeses, llista, true,
        [&](TSIIFacturesAR* d) {
            base = d->ER_REC_BASE->TextSenseFormat();
            // Only the base was given to the dialog. The quota starts at zero and is shown as a
            // blank field instead of a figure.
            quotaBuida = d->ER_REC_CUOTA->TextSenseFormat().trimmed().isEmpty();
            quotaActiva = d->ER_REC_CUOTA->isEnabled() && d->ER_REC_CUOTA->isVisible();
            d->ER_REC_CUOTA->PosaTextSenseFormat(QStringLiteral("21,05"));
            // Enter in the surcharge goes to the grid's first cell, Backspace there comes back.
            d->ER_REC_RECR->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            deRecarrecAReixa = d->Reixa->isAncestorOf(QApplication::focusWidget()) && d->Reixa->Row() == 0
                               && d->Reixa->Col() == 0;
            // The cell's editor is closed and the focus put on the grid's own surface, so that
            // Backspace reaches the grid as a movement key and does not go to the text being
            // edited.
            d->Reixa->AmagaEditor(false);
            d->Reixa->Site()->setFocus();
            QApplication::processEvents();
            QTest::keyClick(d->Reixa->Site(), Qt::Key_Backspace);
            QApplication::processEvents();
            deReixaARecarrec = QApplication::focusWidget() == d->ER_REC_RECR;
            CapturaFinestra(d, QStringLiteral("SII_FacturasRectificadas"));
            d->BotoINT->click();
        },
        Money::fromString(u"100.5"));
    EXPECT_TRUE(o.Acceptat);
    // The text is turned back into an amount before comparing, so the check does not depend on how
    // the field writes 100.5.
    EXPECT_EQ(TexteAMoneda(base), Money::fromString(u"100.5"));
    EXPECT_TRUE(quotaBuida);
    EXPECT_TRUE(quotaActiva);
    EXPECT_TRUE(deRecarrecAReixa);
    EXPECT_TRUE(deReixaARecarrec);
    EXPECT_EQ(o.Base, Money::fromString(u"100.5"));
    EXPECT_EQ(o.Quota, Money::fromString(u"21.05"));

    // Read-only: the edits are off and the accept button cancels; nothing comes back.
    bool editsActius = true;
    o = Obre(
        tSIITipusRelacio::RectificadesEmeses, llista, false,
        [&](TSIIFacturesAR* d) {
            editsActius = d->ER_REC_BASE->isEnabled();
            // The changes are written from code, which a disabled field does not prevent. The
            // dialog itself has to drop them: the base stays at 100.5 and not 5, and the list
            // keeps F-9.
            d->Reixa->PosaCells(1, 0, "F-10");
            d->ER_REC_BASE->PosaTextSenseFormat(QStringLiteral("5"));
            d->BotoINT->click();
        },
        Money::fromString(u"100.5"));
    EXPECT_FALSE(o.Acceptat);
    EXPECT_FALSE(editsActius);
    EXPECT_EQ(o.Base, Money::fromString(u"100.5"));
    EXPECT_EQ(llista.Items, QStringList{Item("03/02/18", "F-9")});
    EXPECT_EQ(llista.Estat, tSIIEstatLlista::CarregatiNoModificat);
}

TEST(FacturesARSII, PropertyDataKeepFifteenRowsAndBackspaceOnAcceptAddsARow)
{
    tSIILlistaDades llista{{}, tSIIEstatLlista::CarregatiNoModificat};
    for (int i = 1; i <= 15; ++i)
        llista.Items << QStringLiteral("1") + cSeparadorSII + QStringLiteral("REF%1").arg(i);
    int despresAfegir = 0, despresRetroces = 0, amplada = 0, topReixa = 0;
    // The flags start at the opposite of what is expected, so a check the answer never reaches
    // fails instead of passing unnoticed.
    bool importsVisibles = true, f3AColumna0 = false, f3AColumna1 = true, f1Dins = false;
    Obertura o = Obre(tSIITipusRelacio::DatosInmuebleEmeses, llista, true, [&](TSIIFacturesAR* d) {
        amplada = d->width();
        topReixa = d->Reixa->y();
        importsVisibles = d->ER_REC_BASE->isVisible();
        tM72StringGridModel& dades = d->Reixa->Dades();
        // Row 14 is the last of the fifteen. Adding from there must not fail, yet it must leave
        // the count at 15, and so must Backspace on the accept button.
        ASSERT_TRUE(dades.Posiciona(0, 14));
        EXPECT_GE(dades.AfegeixFilaUsuari(), 0);
        despresAfegir = dades.RowCount();
        d->BotoINT->setFocus();
        QApplication::processEvents();
        QTest::keyClick(d->BotoINT, Qt::Key_Backspace);
        QApplication::processEvents();
        despresRetroces = dades.RowCount();
        d->Reixa->setFocus();
        dades.Posiciona(0, 3);
        // The buttons are refreshed by hand after each move of the model. F3 is offered in the
        // first column and goes off in the second.
        d->RefrescaBotonsSegonsPosicio();
        f3AColumna0 = d->BotoF3->isVisible() && d->BotoF3->isEnabled();
        dades.Posiciona(1, 3);
        d->RefrescaBotonsSegonsPosicio();
        f3AColumna1 = d->BotoF3->isEnabled();
        // The buttons fit if F1 does not start left of the dialog's edge and F3 ends before INI
        // begins.
        f1Dins = d->BotoF1->x() >= 0 && d->BotoF3->geometry().right() < d->BotoINI->x();
        CapturaFinestra(d, QStringLiteral("SII_DatosInmuebles"));
        d->BotoESC->click();
    });
    EXPECT_FALSE(o.Acceptat);
    EXPECT_EQ(despresAfegir, 15);
    EXPECT_EQ(despresRetroces, 15);
    EXPECT_EQ(amplada, 328);
    EXPECT_TRUE(f1Dins);
    EXPECT_EQ(topReixa, 40);
    EXPECT_FALSE(importsVisibles);
    EXPECT_TRUE(f3AColumna0);
    EXPECT_FALSE(f3AColumna1);

    // Invoices: Backspace on the accept button adds an empty last row and stands on its first cell;
    // a last row already empty is not doubled.
    tSIILlistaDades factures{{Item("01/02/18", "F-1")}, tSIIEstatLlista::CarregatiNoModificat};
    int files = 0, fila = -1, columna = -1, filesDeNou = 0, filesDespresFi = 0;
    bool focusReixa = false, focusINT = false;
    o = Obre(tSIITipusRelacio::AgrupadesEmeses, factures, true, [&](TSIIFacturesAR* d) {
        d->BotoINT->setFocus();
        QApplication::processEvents();
        QTest::keyClick(d->BotoINT, Qt::Key_Backspace);
        QApplication::processEvents();
        // One invoice plus the new empty row make 2, with the cursor on row 1, column 0.
        files = d->Reixa->RowCount();
        fila = d->Reixa->Row();
        columna = d->Reixa->Col();
        focusReixa = d->Reixa->isAncestorOf(QApplication::focusWidget());
        d->BotoINT->setFocus();
        QApplication::processEvents();
        QTest::keyClick(d->BotoINT, Qt::Key_Backspace);
        filesDeNou = d->Reixa->RowCount();
        // End: the editor closes, empty rows but the last go, the accept button takes the focus.
        d->Reixa->Dades().InsertaFila(0);
        d->BotoFIN->click();
        QApplication::processEvents();
        filesDespresFi = d->Reixa->RowCount();
        focusINT = QApplication::focusWidget() == d->BotoINT;
        d->BotoINT->click();
    });
    EXPECT_TRUE(o.Acceptat);
    EXPECT_EQ(files, 2);
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(columna, 0);
    EXPECT_TRUE(focusReixa);
    EXPECT_EQ(filesDeNou, 2);
    EXPECT_EQ(filesDespresFi, 2);
    EXPECT_TRUE(focusINT);
    // The empty row is not kept.
    EXPECT_EQ(factures.Items, QStringList{Item("01/02/18", "F-1")});
    // Once the empty row is dropped, what remains equals the original list, so it does not count
    // as modified.
    EXPECT_EQ(factures.Estat, tSIIEstatLlista::CarregatiNoModificat);
}

TEST(FacturesARSII, AnEmptyListOpensOnItsFirstCell)
{
    tSIILlistaDades llista{{}, tSIIEstatLlista::CarregatiNoModificat};
    QString focus;
    int fila = -1;
    Obre(tSIITipusRelacio::RectificadesRebudes, llista, true, [&](TSIIFacturesAR* d) {
        // focusWidget() can be null, and then the name stays empty and the comparison fails
        // without a crash.
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        fila = d->Reixa->Row();
        d->BotoESC->click();
    });
    // Even with no items the grid stands on row 0, ready for typing, while the focus of a
    // rectification goes first to the base amount.
    EXPECT_EQ(fila, 0);
    EXPECT_EQ(focus, QStringLiteral("ER_REC_BASE"));
}
