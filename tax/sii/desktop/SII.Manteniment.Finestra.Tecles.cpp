// TSIIMantenimentMF, part: the keys of the window and of a record's detail (Enter and Backspace
// walking the fields, INT back into the record, the page keys, "+" and "-" on the list buttons).

#include "SII.Manteniment.Finestra.h"
#include "SII.Manteniment.Finestra.Pagina.h"

#include "Buttons.h"
#include "DBGrid.h"
#include "ButtonKinds.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>

namespace {

// Whether the focus is in a breakdown grid or its cell's editor, which walk their cells with Tab.
bool DinsReixaMarc(const QWidget* parFocus)
{
    // A cell's editor is a descendant of its table, so the parents are climbed as well. A null
    // focus gives false.
    for (const QWidget* w = parFocus; w; w = w->parentWidget())
        if (qobject_cast<const QTableWidget*>(w))
            return true;
    return false;
}

}  // namespace

// The order of the tests is the priority of the keys: deleting, leaving a record and searching a
// company come before the detail's rules, and the base class comes after them. Returning true
// consumes the key; false leaves it to the focused control.
bool TSIIMantenimentMF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    QWidget* focus = QApplication::focusWidget();
    const bool principal = LlibreActiu() == QChar();
    const bool focusINT = focus == BotoINT;
    // Passes true, which in the books that have it opens the deletion by date range instead of
    // deleting one record.
    if (parTecla == VK::Suprimeix && (parModificadors & Qt::ControlModifier) && BotoSUP->isEnabled()) {
        Esborra(true);
        return true;
    }
    // Escape while a record is typed leaves the record, asking first for a new one, as the
    // record windows do; only outside a record does it close the window.
    if (parTecla == VK::Escapada && !principal && Estat() == etModificant) {
        Abandona();
        return true;
    }
    if (focus == Empresa && parTecla == VK::Retorn) {
        BuscaiCarregaDeclaracio(tSIIMov_BuscarEmpresa);
        return true;
    }
    // Keys with Ctrl or Alt skip the detail's rules; Shift alone does not.
    if (!principal && !(parModificadors & (Qt::ControlModifier | Qt::AltModifier)) && TeclaDetall(parTecla, focus))
        return true;
    const bool pagines = parTecla == VK::RePag || parTecla == VK::AvPag;
    const bool fletxes = parTecla == VK::Amunt || parTecla == VK::Avall;
    // Inside a book the grid and the detail's controls keep their paging and arrow keys.
    if (!principal && !focusINT && (pagines || fletxes))
        return false;
    if (parTecla == VK::Retorn && Posicio() == poMRReixaCol1 && LlibreActiu() == u'A' && BotoINT->isEnabled()) {
        BotoINTClick();
        return true;
    }
    if (principal && focusINT && parTecla == VK::Retroces) {
        if (Observacions->isEnabled()) {
            Observacions->setFocus();
            Observacions->selectAll();
        }
        return true;
    }
    // Must come before the base class sees the key, so that a plain Tab stays with the table and
    // walks its cells.
    if (parTecla == VK::Tab && !principal && !(parModificadors & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        && DinsReixaMarc(focus))
        return false;
    if (tM72FillaMDIF::FormKeyDown(parTecla, parModificadors))
        return true;
    // In a book this is reached only with the focus on INT, since the page keys were given back to
    // the controls above.
    if (pagines) {
        MouPagina(parTecla == VK::AvPag ? 1 : -1);
        return true;
    }
    if (fletxes) {
        // Shift with an arrow scrolls the observations while the focus stays on the buttons.
        // Arrows that get this far are consumed even when they scroll nothing.
        if ((parModificadors & Qt::ShiftModifier) && principal && Posicio() == poMRBotons) {
            QScrollBar* barra = Observacions->verticalScrollBar();
            barra->setValue(barra->value() + (parTecla == VK::Avall ? 1 : -1) * barra->singleStep());
        }
        return true;
    }
    return false;
}

namespace {

// The line grid a control is, or whose cell it edits.
QTableWidget* GraellaDe(QWidget* parControl, const QWidget* parPanell)
{
    // The climb stops at the detail panel, so a table outside it is never taken for a line grid.
    for (QWidget* w = parControl; w && w != parPanell; w = w->parentWidget())
        if (auto* graella = qobject_cast<QTableWidget*>(w))
            return graella;
    return nullptr;
}

// Controls other than a line edit or a memo count as not being at the start of their text.
bool AlIniciDelText(QWidget* parControl)
{
    if (auto* edit = qobject_cast<QLineEdit*>(parControl))
        return EsAlIniciDelTextSII(edit->cursorPosition(), int(edit->selectedText().size()), int(edit->text().size()));
    if (auto* memo = qobject_cast<QPlainTextEdit*>(parControl)) {
        const QTextCursor cursor = memo->textCursor();
        return EsAlIniciDelTextSII(cursor.position(), int(cursor.selectedText().size()),
                                   int(memo->toPlainText().size()));
    }
    return false;
}

}  // namespace

// Collects the situation into a plain structure, lets AccioTeclaDetallSII choose the action and
// then carries it out here. INT lies outside the detail panel but is let through, as it has its
// own keys for going back into the record.
bool TSIIMantenimentMF::TeclaDetall(int parTecla, QWidget* parFocus)
{
    tPagina* p = Pagina(LlibreActiu());
    if (!p || !parFocus || (parFocus != BotoINT && !p->PanellDetall->isAncestorOf(parFocus)))
        return false;
    QWidget* panell = p->PanellDetall;
    QTableWidget* graella = GraellaDe(parFocus, panell);
    // A cell's editor moves with its grid.
    QWidget* inici = graella ? graella : parFocus;
    TSII_FrameFactura* marc = nullptr;
    // Only the frames of issued invoices are searched, so marc stays null in the other books.
    for (TSII_FrameFactura* m : fMarcsEmesa)
        if (m->isAncestorOf(inici))
            marc = m;
    tSIIEstatTeclat e;
    e.Tecla = parTecla;
    e.Llibre = LlibreActiu();
    e.Posicio = Posicio();
    e.Focus = TipusFocusDetall(parFocus, graella, marc);
    e.FocusAlInici = AlIniciDelText(parFocus);
    const QString primer = PrimerCampAEditarSII(e.Llibre, PermetEditarSegonsEstat(EstatEdicio(), false));
    // The first field is either the one the record's state names or the first in the panel's tab
    // order. Object names are the book letter followed by the field, as CreaPaginaLlibre sets
    // them.
    e.FocusPrimerCamp = parFocus != BotoINT
                        && (inici->objectName() == primer || inici == DonaSeguentControl(panell, nullptr, true));
    QWidget* ultim = DonaSeguentControl(panell, nullptr, false);
    e.FocusUltimControl = parFocus != BotoINT && inici == ultim;
    e.ModificantTot = fPolsatModifGrup == tEstatModifGrup::ModificantTot;
    e.FINActiu = BotoFIN->isEnabled();
    e.HiHaRegistre = fAfegint || (p->Reixa->Active() && p->Reixa->TeDades());
    switch (AccioTeclaDetallSII(e)) {
    case tSIIAccioTecla::Cap: return false;
    case tSIIAccioTecla::Consumida: break;
    case tSIIAccioTecla::SeguentControl:
        // On the last control the focus stays put, yet the key is consumed.
        if (inici != ultim)
            EnfocaControl(DonaSeguentControl(panell, inici, true), true);
        break;
    case tSIIAccioTecla::ControlAnterior: {
        // The frame's grids stand before its type and its amounts not subject.
        QWidget* anterior = nullptr;
        if (marc && inici == marc->NoExentaTipo)
            anterior = marc->ReixaFacturaSujeta;
        else if (marc && inici == marc->NoSujeta7_14)
            anterior = marc->ReixaFacturaSujetaExenta;
        // A disabled grid cannot take the focus, so the ordinary tab order decides instead.
        if (!anterior || !anterior->isEnabled())
            anterior = DonaSeguentControl(panell, inici, false);
        EnfocaControl(anterior, false);
        break;
    }
    case tSIIAccioTecla::AReixaExempta:
        if (marc && marc->ReixaFacturaSujetaExenta->isEnabled()) {
            QTableWidget* exempta = marc->ReixaFacturaSujetaExenta;
            exempta->setFocus(Qt::TabFocusReason);
            exempta->setCurrentCell(qMax(exempta->currentRow(), 0), 0);
        }
        break;
    case tSIIAccioTecla::ABotons: DeixaAlsBotons(); break;
    case tSIIAccioTecla::Accepta: AcceptaDesDelDarrerControl(); break;
    // Returning false passes the key on when there is no last control or the detail is not
    // showing.
    case tSIIAccioTecla::AUltimControl:
        if (!ultim || !p->PanellDetall->isVisible())
            return false;
        EnfocaControl(ultim, false);
        break;
    case tSIIAccioTecla::ClicaBoto:
        if (auto* boto = qobject_cast<QAbstractButton*>(parFocus))
            boto->click();
        break;
    }
    return true;
}

// The order of the tests matters: a cell's editor is usually a line edit itself, so the grid has
// to be tested before the plain edits.
tSIIFocusDetall TSIIMantenimentMF::TipusFocusDetall(QWidget* parFocus, QTableWidget* parGraella,
                                                    TSII_FrameFactura* parMarc) const
{
    if (parFocus == BotoINT)
        return tSIIFocusDetall::INT;
    if (parGraella)
        return parFocus == parGraella ? tSIIFocusDetall::Reixa : tSIIFocusDetall::EditorCella;
    if (qobject_cast<QPlainTextEdit*>(parFocus))
        return tSIIFocusDetall::Memo;
    if (qobject_cast<QLineEdit*>(parFocus))
        return tSIIFocusDetall::Edit;
    if (parMarc && parFocus == parMarc->NoExentaTipo)
        return tSIIFocusDetall::TipusNoExempt;
    if (tPagina* p = Pagina(LlibreActiu()))
        for (const auto& relacio : p->BotonsRelacio)
            if (relacio.second == parFocus)
                return tSIIFocusDetall::BotoRelacio;
    return tSIIFocusDetall::Altre;
}

void TSIIMantenimentMF::EnfocaControl(QWidget* parControl, bool parEndavant)
{
    if (!parControl)
        return;
    // The reason tells the control from which side it is entered; a line edit selects its text
    // when reached by Tab or Backtab.
    parControl->setFocus(parEndavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A line grid is entered at its first cell.
    if (auto* graella = qobject_cast<QTableWidget*>(parControl))
        graella->setCurrentCell(0, 0);
}

void TSIIMantenimentMF::DeixaAlsBotons()
{
    // The state changes before the focus moves. Focus arriving on INT runs EntraINT, which would
    // save the record if it were still being edited.
    PosaEstat(etMostra);
    PosaPosicio(poMRBotons);
    if (BotoINT->isEnabled())
        BotoINT->setFocus();
}

void TSIIMantenimentMF::AcceptaDesDelDarrerControl()
{
    if (!BotoFIN->isEnabled()) {
        DeixaAlsBotons();
        return;
    }
    // Read before the click, because a successful save clears fAfegint. Finding the focus on INT
    // afterwards is the sign that the save went through, and only then is another record started.
    const bool afegint = fAfegint;
    BotoFIN->click();
    // Saved: no field of the detail is kept to records already saved, so adding goes on with the
    // next new record.
    if (afegint && QApplication::focusWidget() == BotoINT)
        Afegeix();
}
