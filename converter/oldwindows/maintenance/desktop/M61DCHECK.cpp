/*
 * Binds a check box and a radio group to a table field through a data link whose callbacks are
 * DataChange, which shows the stored value, and UpdateData, which writes the choice. Each control
 * notes its value when the focus enters; on leaving, a difference marks the link as modified and
 * UpdateRecord is called. UpdateData works while the table is browsing: it checks the user's
 * rights and the cancel button, then edits, sets the field and posts. The helpers at the top hold
 * the entry rights and the keyboard moves that both controls share.
 */
#include "M61DCHECK.h"

#include "DataControlBar.h"

#include "M61DBGrid.Regles.h"
#include "M61Edit.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TM61FDLG.h"
#include "TableList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

TM61BarraControlsDades* BarraDCHECK(QWidget* parControl)
{
    return BuscaBarraControls(FormulariDeControl(parControl));
}

// The cancel button (the old class TM61BotoCancelar, here the bar's button "BtnCancelar") is the
// form's active control, or there is none: the choice is left unstored.
bool SortidaPerCancelarDCHECK(QWidget* parControl)
{
    QWidget* formulari = FormulariDeControl(parControl);
    // The form already remembers the control that is receiving the focus while the old one handles
    // its focus-out, so this shows where the user is heading.
    QWidget* actiu = formulari ? formulari->focusWidget() : nullptr;
    return !actiu || QByteArray(actiu->metaObject()->className()).toUpper() == "TM61BOTOCANCELAR" ||
           actiu->objectName() == QLatin1String("BtnCancelar");
}

void EnfocaAcceptarDCHECK(TM61BarraControlsDades* parBarra)
{
    // The button set is switched first, because OK is then tested for being visible and enabled.
    parBarra->ActivaBotons(bPeu);
    if (QAbstractButton* ok = parBarra->Boto(TM61BotoBarra::OK))
        if (ok->isVisible() && ok->isEnabled())
            ok->setFocus(Qt::OtherFocusReason);
}

// Entering: a new record empties the form's first data edit; browsing without full access gives
// the focus to the bar. False when the control is not entered.
bool EntradaPermesaDCHECK(QWidget* parControl, TM61FieldDataLink& parEnllac)
{
    if (!parEnllac.DataSource())
        return true;
    if (parEnllac.Inserint()) {
        for (QWidget* control : ControlsFormulari(FormulariDeControl(parControl)))
            if (auto* edit = qobject_cast<TM61DEdit*>(control)) {
                edit->setText(QString());
                break;
            }
        return true;
    }
    TM61BarraControlsDades* barra = BarraDCHECK(parControl);
    // Without a bar there are no rights to ask for, and the control is entered.
    if (parEnllac.Navegant() && barra && barra->DretsUsuariRegistre() != TM61DretsRegistre::Complet) {
        EnfocaAcceptarDCHECK(barra);
        return false;
    }
    return true;
}

// End while the bar edits or moves from field to field: to the OK button.
bool TractaFinalDCHECK(QWidget* parControl, int parTecla)
{
    TM61BarraControlsDades* barra = BarraDCHECK(parControl);
    if (parTecla != Qt::Key_End || !barra || !(barra->EsEdicioDemanada() || barra->EsAnarAlPrimerCamp()))
        return false;
    EnfocaAcceptarDCHECK(barra);
    return true;
}

// Enter and Backspace: the next or previous control in tab order; Backspace never wraps round.
void MouFocusDCHECK(QWidget* parControl, bool parEndavant, bool parProvaPare)
{
    QWidget* pare = parControl->parentWidget();
    QWidget* desti = DonaControlSeguent(pare, parControl, parEndavant);
    if (!desti)
        return;
    if (!parEndavant) {
        // A previous control that stands later in the tab order means the search went round. With
        // A, B, C, Backspace on A yields C, whose index 2 is above 0, so the focus stays.
        const QList<QWidget*> ordre = OrdreTabulacioM61(pare);
        if (ordre.indexOf(desti) > ordre.indexOf(parControl))
            return;
    }
    desti->setFocus(parEndavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A control that did not take the focus gets a second try once its parent has had it.
    if (parProvaPare && !desti->hasFocus() && desti->parentWidget()) {
        desti->parentWidget()->setFocus(Qt::OtherFocusReason);
        desti->setFocus(parEndavant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

}  // namespace

// ---- TM61DCheckBox

TM61DCheckBox::TM61DCheckBox(QWidget* parPare) : TM61CheckBox(parPare)
{
    fEnllac.OnDataChange = [this] { DataChange(); };
    fEnllac.OnUpdateData = [this] { UpdateData(); };
}

TM61DCheckBox::~TM61DCheckBox()
{
    // The link is a member and is destroyed after this body; its callbacks hold this, so they are
    // cleared before the control is taken down.
    fEnllac.OnDataChange = nullptr;
    fEnllac.OnUpdateData = nullptr;
}

void TM61DCheckBox::PosaDataField(const QString& parCamp)
{
    fDefinicioFeta = false;
    fEnllac.PosaFieldName(parCamp);
}

void TM61DCheckBox::PosaDataSource(TM61DataSource* parFont)
{
    fDefinicioFeta = false;
    fEnllac.PosaDataSource(parFont);
}

void TM61DCheckBox::PosaMarcaCerca(const QString& parValor)
{
    fMarcaCerca = parValor;
    update();
}

void TM61DCheckBox::AplicaDefinicioCamp()
{
    // Set before the lookup, so a missing definition sounds once per binding and not at every
    // show. PosaDataField and PosaDataSource clear it again.
    fDefinicioFeta = true;
    if (!fEnllac.DataSource())
        return;
    const TCampoDef* definicio = DonaDefinicioCampEnllac(fEnllac);
    if (!definicio) {
        SoAvis(48);
        return;
    }
    // A routine the window has already assigned wins over the one in the definition.
    if (!OnActiva)
        OnActiva = definicio->OnActiva;
}

void TM61DCheckBox::showEvent(QShowEvent* event)
{
    if (!fDefinicioFeta && fEnllac.DataSource()) {
        AplicaDefinicioCamp();
        DataChange();
    }
    TM61CheckBox::showEvent(event);
}

void TM61DCheckBox::DataChange()
{
    if (FormulariEnDestruccio(this))
        return;
    // Tells SetChecked that the tick comes from the table, so that loading a record does not mark
    // it as modified. Without a field the box is unticked.
    fCarregant = true;
    SetChecked(fEnllac.TeCamp() && CheckBoxMarcat(ValueChecked, ValorEditCamp(fEnllac.Camp())));
    fCarregant = false;
}

void TM61DCheckBox::SetChecked(bool parValor)
{
    TM61CheckBox::SetChecked(parValor);
    // Marks a change as soon as the tick differs from the one at entry; loading, inserting, and a
    // box that is disabled or takes no focus are left out.
    if (!fCarregant && fEnllac.Taula() && !fEnllac.Inserint() && focusPolicy() != Qt::NoFocus && isEnabled() &&
        Checked() != fMarcatEntrada)
        fEnllac.MarcaModificat();
}

// Whether the window's bar lets the control change the record shown (full rights, or limited while
// the record is the one just created); a control without a bar writes as before.
static bool PotEscriureDCHECK(QWidget* parControl)
{
    TM61BarraControlsDades* barra = BuscaBarraControls(FormulariDeControl(parControl));
    return !barra || barra->PotModificarRegistre();
}

void TM61DCheckBox::UpdateData()
{
    TM61Taula* taula = fEnllac.Taula();
    // Nothing is written here while the table is inserting or already editing. fActualitzant stops
    // a nested call, should the table operations below come back through the link.
    if (!taula || !fEnllac.Navegant() || fActualitzant)
        return;
    if (!PotEscriureDCHECK(this)) {
        // No right to change this record: what is shown goes back to the stored value.
        fEnllac.Reset();
        return;
    }
    // Cleared by hand on the ways out below; a new return must clear it too, or later updates
    // would stop at the test above.
    fActualitzant = true;
    if (SortidaPerCancelarDCHECK(this)) {
        taula->Refresh();
        fActualitzant = false;
        return;
    }
    // A failure to enter editing is not reported here: the state test that follows sees it and
    // refreshes instead of writing.
    try {
        taula->Edit();
    } catch (const EM72Error&) {
    }
    if (taula->State() == TDataSetState::dsEdit) {
        try {
            taula->FieldByName(fEnllac.FieldName()).SetAsString(ValorCheckBox(Checked(), ValueChecked, ValueUnChecked));
            taula->Post();
            fMarcatEntrada = Checked();
        } catch (const EM72Error& error) {
            // A failed write or post can leave the table editing; cancelling brings it back to
            // browsing.
            if (taula->State() != TDataSetState::dsBrowse)
                taula->Cancel();
            // The tick stays as the user left it; the field is named.
            const bool marcat = Checked();
            fCarregant = true;
            TM61CheckBox::SetChecked(marcat);
            fCarregant = false;
            MostraErrorEscripturaCamp(fEnllac.FieldName(), error.Missatge());
        }
    } else {
        taula->Refresh();
    }
    fActualitzant = false;
}

bool TM61DCheckBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // The first Escape undoes a changed tick and is consumed, so it does not also reach the
        // window. With the tick as it was at entry, Escape takes the normal path.
        if (tecla->key() == Qt::Key_Escape && Checked() != fMarcatEntrada) {
            fEnllac.Reset();
            return true;
        }
    }
    return TM61CheckBox::event(event);
}

void TM61DCheckBox::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    TM61BarraControlsDades* barra = BarraDCHECK(this);
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // With a bar that is neither editing nor moving from field to field, Enter goes to OK;
        // otherwise, or with no bar, to the next control.
        if (barra && !barra->EsEdicioDemanada() && !barra->EsAnarAlPrimerCamp())
            EnfocaAcceptarDCHECK(barra);
        else
            MouFocusDCHECK(this, true, true);
        return;
    }
    if (TractaFinalDCHECK(this, tecla))
        return;
    if (tecla == Qt::Key_Backspace) {
        MouFocusDCHECK(this, false, true);
        return;
    }
    TM61CheckBox::keyPressEvent(event);
}

void TM61DCheckBox::focusInEvent(QFocusEvent* event)
{
    // Coming back from another window or a popup is not an entry. Enter unticked, tick, switch
    // windows and return: fMarcatEntrada stays false, so leaving still sees the change.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        TM61CheckBox::focusInEvent(event);
        return;
    }
    // Noted before the rights check, which may send the focus away at once; the focus-out then
    // finds no difference to mark.
    fMarcatEntrada = Checked();
    if (TM61BarraControlsDades* barra = BarraDCHECK(this))
        barra->ActivaBotons(Checked() ? bBlanc : bBlancNoINS);
    if (!EntradaPermesaDCHECK(this, fEnllac))
        return;
    TM61CheckBox::focusInEvent(event);
}

void TM61DCheckBox::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        if (Checked() != fMarcatEntrada)
            fEnllac.MarcaModificat();
        fEnllac.UpdateRecord();
    }
    TM61CheckBox::focusOutEvent(event);
}

// ---- TMD61RadioGroup

TMD61RadioGroup::TMD61RadioGroup(QWidget* parPare) : TM61RadioGroup(parPare)
{
    fEnllac.OnDataChange = [this] { DataChange(); };
    fEnllac.OnUpdateData = [this] { UpdateData(); };
}

TMD61RadioGroup::~TMD61RadioGroup()
{
    fEnllac.OnDataChange = nullptr;
    fEnllac.OnUpdateData = nullptr;
}

void TMD61RadioGroup::PosaDataField(const QString& parCamp)
{
    fEnllac.PosaFieldName(parCamp);
}

void TMD61RadioGroup::PosaDataSource(TM61DataSource* parFont)
{
    fEnllac.PosaDataSource(parFont);
}

void TMD61RadioGroup::DataChange()
{
    if (FormulariEnDestruccio(this))
        return;
    // Without Values or a field the current choice stays. PosaValues just stores the list, so a
    // new list shows its effect at the next DataChange.
    if (fValues.isEmpty() || !fEnllac.TeCamp())
        return;
    PosaItemIndex(IndexRadioGroup(fValues, ValorEditCamp(fEnllac.Camp())));
}

void TMD61RadioGroup::UpdateData()
{
    TM61Taula* taula = fEnllac.Taula();
    if (!taula || !fEnllac.Navegant() || fActualitzant)
        return;
    if (!PotEscriureDCHECK(this)) {
        fEnllac.Reset();
        return;
    }
    fActualitzant = true;
    // Clears the flag on every way out, including the exception thrown below.
    struct Guarda {
        bool& Valor;
        ~Guarda() { Valor = false; }
    } guarda{fActualitzant};
    if (SortidaPerCancelarDCHECK(this)) {
        taula->Refresh();
        return;
    }
    const int index = ItemIndex();
    // Each index needs its own entry: with two values, index 1 passes (2 < 2 is false) and index 2
    // throws. Index -1 passes too and is dealt with next.
    if (fValues.size() < index + 1)
        throw EM72Error(QStringLiteral("TMD61RadioGroup : Elemento no incluido en lista Values"));
    if (index < 0) {
        // No item chosen: nothing to store.
        taula->Refresh();
        return;
    }
    if (!PosaEnEdicio(*taula, 0)) {
        taula->Refresh();
        return;
    }
    try {
        taula->FieldByName(fEnllac.FieldName()).SetAsString(fValues.at(index));
        taula->Post();
        fIndexEntrada = index;
    } catch (const EM72Error& error) {
        if (taula->State() != TDataSetState::dsBrowse)
            taula->Cancel();
        // index was read before the cancel, so the user's choice is put back even if cancelling
        // reloaded the group.
        PosaItemIndex(index);
        MostraErrorEscripturaCamp(fEnllac.FieldName(), error.Missatge());
    }
}

void TMD61RadioGroup::childEvent(QChildEvent* event)
{
    // A button may be seen both when added and when polished; Qt keeps a single registration of
    // the same filter, so it is not called twice.
    TM61RadioGroup::childEvent(event);
    // A button is whole only once it is polished (while it is added it is still being built).
    if (event->added() || event->polished())
        if (auto* boto = qobject_cast<QRadioButton*>(event->child()))
            boto->installEventFilter(this);
}

bool TMD61RadioGroup::eventFilter(QObject* parObjecte, QEvent* event)
{
    auto* boto = qobject_cast<QRadioButton*>(parObjecte);
    if (boto && boto->parentWidget() == this) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // The reason may be read just after the type test, since the filter receives events of all
        // kinds.
        const bool canviFinestra = (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
                                   (focus->reason() == Qt::ActiveWindowFocusReason || focus->reason() == Qt::PopupFocusReason);
        if (event->type() == QEvent::FocusIn && !fDins && !canviFinestra)
            Entra();
        else if (event->type() == QEvent::FocusOut && fDins && !canviFinestra) {
            // The application already reports the new focus widget here. Another button of this
            // group means the user is still inside; none at all counts as leaving.
            QWidget* nou = QApplication::focusWidget();
            if (!(nou && nou->parentWidget() == this))
                Surt();
        }
    }
    return TM61RadioGroup::eventFilter(parObjecte, event);
}

void TMD61RadioGroup::Entra()
{
    // The index is noted even when entry is refused, but fDins then stays false, so passing the
    // focus to the bar is not taken as leaving the group.
    fIndexEntrada = ItemIndex();
    if (!EntradaPermesaDCHECK(this, fEnllac))
        return;
    fDins = true;
}

void TMD61RadioGroup::Surt()
{
    // Cleared first, so focus moves caused by the store or its messages do not count as leaving
    // again.
    fDins = false;
    if (ItemIndex() != fIndexEntrada)
        fEnllac.MarcaModificat();
    // UpdateData can throw for an item without a value, and an exception must not escape from an
    // event handler into Qt's event loop.
    try {
        fEnllac.UpdateRecord();
    } catch (const EM72Error& error) {
        MostraMissatgeM61(error.Missatge(), m61Error, m61b::Ok, 0, QString());
    }
}

void TMD61RadioGroup::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    if (TractaFinalDCHECK(this, tecla))
        return;
    // Unlike the check box, Enter here goes to the next control whatever the bar is doing.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Backspace) {
        MouFocusDCHECK(this, tecla != Qt::Key_Backspace, false);
        return;
    }
    if (tecla == Qt::Key_Escape && ItemIndex() != fIndexEntrada) {
        fEnllac.Reset();
        return;
    }
    TM61RadioGroup::keyPressEvent(event);
}
