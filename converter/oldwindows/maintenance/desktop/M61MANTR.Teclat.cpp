// The file-maintenance window's keys (seen before its controls), mouse wheel, sheet passing
// from the last control of a sheet and the framework messages 1801 and 1802.

#include "M61MANTR.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61DBGrid.h"
#include "M61DEDIT.h"
#include "M61MANTB.h"
#include "M61MANTR.Regles.h"
#include "M61PagCt.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "W22CExtra.Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QWheelEvent>

namespace {

// A null control gives false, because qobject_cast passes null through; TeclaFinestra relies on
// this when nothing has the focus.
bool EsControlTextMANTR(const QWidget* parControl)
{
    return qobject_cast<const QLineEdit*>(parControl) || qobject_cast<const QPlainTextEdit*>(parControl)
           || qobject_cast<const QComboBox*>(parControl);
}

// An edit's caret at its start, or its whole text selected: the state it was entered in.
bool AlPrincipiMANTR(QWidget* parControl)
{
    // "ABC" entered with its whole text selected has its caret at 3 and still counts as at the
    // start. A combo counts in whatever state it is, and another kind of control, such as a memo,
    // does not, so Backspace keeps erasing there.
    if (auto* edit = qobject_cast<QLineEdit*>(parControl))
        return edit->cursorPosition() == 0 || (edit->hasSelectedText() && edit->selectedText() == edit->text());
    return qobject_cast<QComboBox*>(parControl) != nullptr;
}

void TreuSeleccioMANTR(QWidget* parControl)
{
    if (auto* edit = qobject_cast<QLineEdit*>(parControl))
        edit->deselect();
}

bool EsBotoMANTR(const QWidget* parControl)
{
    return qobject_cast<const QPushButton*>(parControl) != nullptr;
}

// False means the button could not be pressed, so the caller can try the key's next meaning or let
// it through. The click runs the button's handlers before this returns.
bool PremBotoMANTR(QAbstractButton* parBoto)
{
    if (!parBoto || !parBoto->isEnabled() || !parBoto->isVisible())
        return false;
    parBoto->click();
    return true;
}

}  // namespace

bool TTM61MANTR::event(QEvent* event)
{
    // The framework messages end here and do not reach the base class; a TM61MissatgeEvent with
    // another number goes on below.
    if (event->type() == TM61MissatgeEvent::Tipus()) {
        auto* missatge = static_cast<TM61MissatgeEvent*>(event);
        if (missatge->Missatge == kMissatgeObreDissenyCampsExtra) {
            ObreDissenyCampsExtra();
            return true;
        }
        if (missatge->Missatge == kMissatgeTancaDissenyCampsExtra) {
            TancaDissenyCampsExtra(int(missatge->Parametre));
            return true;
        }
    }
    // The window may be put in an MDI frame after it is built, so each new parent is looked at
    // again. The event still goes to the base class.
    if (event->type() == QEvent::ParentChange)
        VigilaActivacioMarc();
    // The flag keeps later shows from installing the filter again; the destructor takes it off the
    // application.
    if (event->type() == QEvent::Show && !fTeclesInstallades) {
        // The window sees every key of its controls first.
        qApp->installEventFilter(this);
        fTeclesInstallades = true;
    }
    return TM61MantGF::event(event);
}

void TTM61MANTR::keyPressEvent(QKeyEvent* event)
{
    // A key that the focused control ignores climbs to its parents and can arrive here, where it
    // gets the same table of window keys before the base class sees it.
    if (!TeclaFinestra(event))
        TM61MantGF::keyPressEvent(event);
}

// As a filter of the whole application this sees the events of other windows too, so each branch
// first checks whose event it is. True swallows the event.
bool TTM61MANTR::eventFilter(QObject* parObjecte, QEvent* event)
{
    const QEvent::Type tipus = event->type();
    // The press is taken from the tab bar so that PageControlChanging can refuse before the sheet
    // changes. A press beside the tabs (index -1) or on the current tab is left to Qt.
    if (parObjecte == PageControl->tabBar() && tipus == QEvent::MouseButtonPress) {
        auto* ratoli = static_cast<QMouseEvent*>(event);
        const int pestanya = PageControl->tabBar()->tabAt(ratoli->position().toPoint());
        if (pestanya < 0 || pestanya == PageControl->tabBar()->currentIndex())
            return false;
        if (!PageControlChanging())
            return true;
        PageControl->setCurrentIndex(pestanya);
        // This comes after the switch because it reads the current sheet.
        PageControlChange();
        return true;
    }
    if (tipus == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Labels and frames have no click signal, so the release of the left button stands for
        // one.
        if (parObjecte == Imatge) {
            ImatgeClick();
            return true;
        }
        if (parObjecte == DBGRIDFILTRADO || parObjecte == ImatgeFiltratEdGlo || parObjecte == ImatgeFiltratEdGloGRIS) {
            DBGRIDFILTRADOClick();
            return true;
        }
        // On the global-edit sheet the release orders the grid and is swallowed, so the button
        // emits no click; as it misses its release, it must be raised by hand. A release outside
        // the button is left to it.
        if (parObjecte == M61MantBotons->BotoF2 && M61MantBotons->BotoF2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())
            && OrdenaColumnaActual()) {
            M61MantBotons->BotoF2->setDown(false);
            return true;
        }
    }
    // Qt also delivers keys to the native window object, which is no widget; those go to the base
    // class.
    if (tipus != QEvent::KeyPress || !parObjecte->isWidgetType())
        return TM61MantGF::eventFilter(parObjecte, event);
    auto* control = static_cast<QWidget*>(parObjecte);
    auto* tecla = static_cast<QKeyEvent*>(event);
    // The window's own preview: once, on the control that has the focus, which a key reaches
    // first (key events are often built at the same address, so the event's address tells
    // nothing apart).
    if (control != this && !isAncestorOf(control))
        return false;
    QWidget* focus = QApplication::focusWidget();
    // With no focus anywhere the window itself stands for the focused control. When an unhandled
    // key climbs to a parent, that parent is not the focus and the table is not run here again.
    if (control == (focus ? focus : this) && TeclaFinestra(tecla))
        return true;
    if (parObjecte == UltimEdit) {
        if (tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier) {
            UltimEditPulsaTab();
            return true;
        }
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // The character goes by reference: UltimEditKeyPress sets it to null when it has used
            // the key, and that null becomes the swallowed result.
            QChar caracter(u'\r');
            UltimEditKeyPress(caracter);
            return caracter.isNull();
        }
        return false;
    }
    // A control may carry both marks. The first-control rules then go first, and since they take
    // Return in every case, the last-control rules see Return only on a control without the first
    // mark.
    if (control->property("PrimerCampsExtra").toBool() && TeclaPrimerControl(control, tecla))
        return true;
    if (control->property("UltimCampsExtra").toBool() && TeclaUltimControl(control, tecla))
        return true;
    // Return in a memo is excluded, so it can break the line there.
    if (control->property("UltimControlCampsExtra").toBool()
        && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !qobject_cast<TM61Memo*>(control)) {
        QChar caracter(u'\r');
        UltimEditKeyPress(caracter);
        return caracter.isNull();
    }
    return false;
}

// True means the key was taken. The tests run in order and the first that acts wins; with no table
// or a closed one no key is taken.
bool TTM61MANTR::TeclaFinestra(QKeyEvent* parTecla)
{
    TM61Taula* taula = Taula();
    if (!taula || !taula->Active())
        return false;
    QWidget* focus = QApplication::focusWidget();
    // A focus in another window counts as none, so the tests below speak only of this window's
    // controls.
    if (focus && focus != this && !isAncestorOf(focus))
        focus = nullptr;
    const Qt::KeyboardModifiers mods = parTecla->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int clau = parTecla->key();
    QWidget* activa = PageControl->currentWidget();
    const bool edGlo = activa == EdGlo;
    const bool fullaRegistre = EsFullaMant(true);
    TM61MantBotons& barra = *M61MantBotons;

    // The record keys include arrows, Delete and End, which edit text elsewhere, so they are tried
    // only from CODI, a button, the window itself or no focus, and not on the global-edit sheet.
    if ((focus == CODI || EsBotoMANTR(focus) || !focus || focus == this) && !edGlo && TeclaRegistre(parTecla))
        return true;
    // Outside text controls Backspace steps back one control. CODI is left out so that erasing
    // works in it.
    if (fullaRegistre && clau == Qt::Key_Backspace && focus && focus != CODI && !EsControlTextMANTR(focus)) {
        if (QWidget* anterior = DonaControlSeguent(this, focus, false))
            anterior->setFocus();
        barra.MarcaPrimerCamp();
        return true;
    }
    if (clau == Qt::Key_F2 && !shift && barra.BotoF2->isEnabled() && barra.BotoF2->isVisible()) {
        // The button's pre-click: ordering the global-edit grid replaces its own click.
        if (!OrdenaColumnaActual())
            barra.BotoF2->click();
        return true;
    }
    if (fullaRegistre && clau == Qt::Key_F3 && !shift && PremBotoMANTR(barra.BotoF3))
        return true;
    // Shift+F4 presses the button on the global-edit sheet only; plain F4 does so on every sheet.
    if (clau == Qt::Key_F4 && (!shift || edGlo) && PremBotoMANTR(barra.BotoF4))
        return true;
    const bool graella = qobject_cast<TM61SGrid*>(focus) || qobject_cast<TM61DBGrid*>(focus);
    // Without Ctrl the paging keys belong to a focused grid; with Ctrl they change sheet from
    // there too.
    if (clau == Qt::Key_PageUp && (ctrl || !focus || !graella)) {
        CanviaFullaTeclat(false);
        return true;
    }
    // A TM61SGrid keeps a plain Page Down only while SGridRetePagina is set; FormCreateMANTR sets
    // it.
    if (clau == Qt::Key_PageDown && (ctrl || (qobject_cast<TM61SGrid*>(focus) && !SGridRetePagina) || !focus || !graella)) {
        CanviaFullaTeclat(true);
        return true;
    }
    // The images key; typing the letter into a field stays typing.
    if (clau == Qt::Key_I && !ctrl && barra.ImatgesActives && !EsControlTextMANTR(focus) && PremBotoMANTR(barra.BotoImatgeAnnexos))
        return true;
    if (EsFullaCampsExtra() && (mods & Qt::AltModifier) && !parTecla->text().isEmpty())
        if (TM61CaixaCampsExtra* caixa = CaixesCampsExtra[size_t(IndexFullaCampsExtra(activa))])
            for (QWidget* control : caixa->Controls())
                if (auto* marc = qobject_cast<TM61Marc*>(control)) {
                    // The letter after the ampersand in a frame's caption is compared without
                    // case: with "&Dades" the ampersand is at 0, the letter is D, and Alt+d
                    // matches. The key is not taken, so it still reaches the control.
                    const qsizetype amp = marc->Caption().indexOf(u'&');
                    if (amp >= 0 && amp + 1 < marc->Caption().size()
                        && marc->Caption().at(amp + 1).toUpper() == parTecla->text().at(0).toUpper())
                        barra.AnarAlPrimerCamp = 2;
                }
    return false;
}

bool TTM61MANTR::TeclaRegistre(QKeyEvent* parTecla)
{
    TM61MantBotons& barra = *M61MantBotons;
    const int clau = parTecla->key();
    const bool ctrl = parTecla->modifiers() & Qt::ControlModifier;
    const bool shift = parTecla->modifiers() & Qt::ShiftModifier;
    QWidget* activa = PageControl->currentWidget();
    const QString formulari = objectName().toUpper();
    const bool formulariPY = formulari == QLatin1String("PYTRMFF") || formulari == QLatin1String("PYTRMFNF");
    // Ctrl turns off the arrows alone; Delete, F2, End and Insert below work with it or without
    // it.
    if (!ctrl) {
        if (clau == Qt::Key_Right && barra.BtnSiguiente->isEnabled()) {
            barra.BotoSeguentClick();
            return true;
        }
        if (clau == Qt::Key_Left && barra.BtnAnterior->isEnabled()) {
            barra.BotoAnteriorClick();
            return true;
        }
        // On these two forms Up and Down move between records like Left and Right. When the button
        // is disabled, the key falls through to the scrolling below.
        if (formulariPY && clau == Qt::Key_Down && barra.BtnSiguiente->isEnabled()) {
            barra.BotoSeguentClick();
            return true;
        }
        if (formulariPY && clau == Qt::Key_Up && barra.BtnAnterior->isEnabled()) {
            barra.BotoAnteriorClick();
            return true;
        }
        // In the foot state the arrows scroll the observations memo or the box of extra fields
        // while the focus stays where it is. The first observations memo found takes the key.
        if ((clau == Qt::Key_Up || clau == Qt::Key_Down) && barra.AlPeu) {
            const int direccio = clau == Qt::Key_Up ? -1 : 1;
            if (activa == Mant) {
                for (TM61DMemo* memo : Mant->findChildren<TM61DMemo*>())
                    if (EsCampObservacions(memo->DataField())) {
                        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->value() + direccio);
                        return true;
                    }
            } else if (EsFullaCampsExtra() && !shift) {
                if (TM61CaixaCampsExtra* caixa = CaixesCampsExtra[size_t(IndexFullaCampsExtra(activa))]) {
                    caixa->DesplacaLinia(direccio);
                    return true;
                }
            }
        }
    }
    if (activa == Mant && clau == Qt::Key_Delete && barra.BtnBorra->isEnabled()) {
        barra.BotoDELClick();
        return true;
    }
    if (activa == Mant && clau == Qt::Key_F2 && barra.BotoF2->isEnabled()) {
        barra.BotoF2->click();
        return true;
    }
    if (activa == Mant && clau == Qt::Key_End && barra.BtnUltimo->isEnabled()) {
        barra.BtnUltimo->click();
        return true;
    }
    if (clau == Qt::Key_Insert && barra.BotoINS->isEnabled()) {
        barra.BotoINS->click();
        return true;
    }
    return false;
}

void TTM61MANTR::CanviaFullaTeclat(bool parEndavant)
{
    const int nombre = PageControl->count();
    if (nombre == 0)
        return;
    auto visible = [this](int parIndex) { return PageControl->isTabVisible(parIndex); };
    // Going back adds one less than the count, so the remainder never sees a negative number: with
    // 4 sheets, back from 0 is (0 + 3) % 4 = 3, and forward from 3 is 0.
    auto pas = [&](int parIndex) { return (parIndex + (parEndavant ? 1 : nombre - 1)) % nombre; };
    int index = pas(PageControl->currentIndex());
    for (int n = 0; n < nombre && !visible(index); ++n)
        index = pas(index);
    // PageControlChanging is asked last because it clears Modificat and EnEdicio; it must not run
    // when there is no other visible sheet to go to.
    if (index == PageControl->currentIndex() || !PageControlChanging())
        return;
    // Disabled sheets are skipped, ten further steps at most.
    for (int n = 0; n < 10 && (!visible(index) || !PageControl->widget(index)->isEnabled()); ++n)
        index = pas(index);
    PageControl->setCurrentIndex(index);
    PageControlChange();
}

void TTM61MANTR::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::AltModifier) && M61MantBotons->AlPeu) {
        // One event moves one step whatever its size: a delta of -120 and one of -15 both give 1.
        // The targets are those of the arrow keys in TeclaRegistre.
        const int direccio = event->angleDelta().y() < 0 ? 1 : -1;
        QWidget* activa = PageControl->currentWidget();
        if (activa == Mant) {
            for (TM61DMemo* memo : Mant->findChildren<TM61DMemo*>())
                if (EsCampObservacions(memo->DataField())) {
                    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->value() + direccio);
                    event->accept();
                    return;
                }
        } else if (EsFullaCampsExtra()) {
            if (TM61CaixaCampsExtra* caixa = CaixesCampsExtra[size_t(IndexFullaCampsExtra(activa))]) {
                caixa->DesplacaLinia(direccio);
                event->accept();
                return;
            }
        }
    }
    TM61MantGF::wheelEvent(event);
}

// Takes Return alone. The character comes back null when it was used and unchanged when the
// control should still have it, as with a focused memo.
void TTM61MANTR::UltimEditKeyPress(QChar& parTecla)
{
    if (parTecla != u'\r')
        return;
    if (PageControl->currentWidget() == Mant && MemoObservacions) {
        if (QWidget* seguent = DonaControlSeguent(this, QApplication::focusWidget(), true))
            seguent->setFocus();
        parTecla = QChar();
        return;
    }
    if (qobject_cast<TM61Memo*>(QApplication::focusWidget()))
        return;
    PassaPestanyaOAccepta(parTecla);
}

void TTM61MANTR::UltimEditPulsaTab()
{
    // Tab leaves the sheet by the same path as Return, so a Return is passed on. What becomes of
    // the character does not matter here, since the event filter swallows the Tab anyway.
    QChar tecla(u'\r');
    if (!MemoObservacions)
        PassaPestanyaOAccepta(tecla);
    else if (QWidget* seguent = DonaControlSeguent(this, UltimEdit, true))
        seguent->setFocus();
}

void TTM61MANTR::PassaPestanyaOAccepta(QChar& parTecla)
{
    const int seguent = PageControl->currentIndex() + 1;
    // Null on the last sheet; the tests below allow for it.
    QWidget* pagina = seguent < PageControl->count() ? PageControl->widget(seguent) : nullptr;
    const bool nomMant = pagina && pagina->objectName().left(4).toUpper() == QLatin1String("MANT");
    TM61MantBotons& barra = *M61MantBotons;
    if ((nomMant || HiHaFullaCampsExtraVisible()) && parTecla == u'\r' && (barra.AnarAlPrimerCamp != 0 || barra.EnEdicio)) {
        const int extra = IndexFullaCampsExtra(pagina);
        // An extra-field sheet is entered only if its tab is visible; another sheet (index -1)
        // needs no such test. The Return is used up even when no sheet is entered.
        // PageControlChanging is not called here, so EnEdicio keeps its value across the sheets.
        if (pagina && (extra < 0 || PageControl->isTabVisible(seguent))) {
            PageControl->setCurrentIndex(seguent);
            if (QWidget* primer = DonaControlSeguent(pagina, nullptr, true))
                primer->setFocus();
        }
        parTecla = QChar();
        return;
    }
    // With no extra-field sheet to visit, Return on a maintenance sheet ends the editing and puts
    // the focus on the accept button.
    if (EsNomFullaMant(PageControl->currentWidget()->objectName(), false) && !HiHaFullaCampsExtraVisible() && parTecla == u'\r') {
        barra.EnEdicio = false;
        barra.ActivaBotons(bPeu);
        barra.BtnAceptar->setFocus();
        parTecla = QChar();
    }
}

// The number is the index of the extra-field sheet being left. From 2 it goes to 1 if that is
// visible, else to 0; from 1 to 0 or else Mant; from 0 or -1 to Mant.
void TTM61MANTR::VesAFullaAnterior(int parFulla)
{
    QWidget* desti = Mant;
    if (parFulla == 2)
        desti = FullesCampsExtra[1] && PageControl->isTabVisible(PageControl->indexOf(FullesCampsExtra[1])) ? FullesCampsExtra[1]
                                                                                                         : FullesCampsExtra[0];
    else if (parFulla == 1)
        desti = FullesCampsExtra[0] && PageControl->isTabVisible(PageControl->indexOf(FullesCampsExtra[0])) ? FullesCampsExtra[0] : Mant;
    // The sheet must be current before the search below: controls of a sheet that is not shown are
    // not visible and would all be passed over.
    PageControl->setCurrentWidget(desti);
    // The last control of that sheet that is no button.
    QWidget* ultim = nullptr;
    for (QWidget* control : OrdreTabulacioM61(desti))
        if (!EsBotoMANTR(control) && control->isEnabled() && control->isVisible())
            ultim = control;
    if (ultim)
        ultim->setFocus();
}

void TTM61MANTR::VesAFullaSeguent(QWidget* parFulla)
{
    auto visible = [this](QWidget* parPagina) { return parPagina && PageControl->isTabVisible(PageControl->indexOf(parPagina)); };
    QWidget* desti = nullptr;
    const int extra = IndexFullaCampsExtra(parFulla);
    if (parFulla == Mant) {
        // Past the last tab widget() gives null, so Mant may be the last sheet. A visible sheet
        // whose name begins with Mant goes before the extra-field ones.
        QWidget* seguent = PageControl->widget(PageControl->indexOf(Mant) + 1);
        if (seguent && seguent->objectName().startsWith(QLatin1String("Mant")) && visible(seguent))
            desti = seguent;
        else
            for (QWidget* fulla : FullesCampsExtra)
                if (!desti && visible(fulla))
                    desti = fulla;
    } else if (extra == 0) {
        desti = visible(FullesCampsExtra[1]) ? FullesCampsExtra[1] : visible(FullesCampsExtra[2]) ? FullesCampsExtra[2] : nullptr;
    } else if (extra == 1) {
        desti = visible(FullesCampsExtra[2]) ? FullesCampsExtra[2] : nullptr;
    } else if (parFulla && parFulla->objectName().startsWith(QLatin1String("Mant"))) {
        for (QWidget* fulla : FullesCampsExtra)
            if (!desti && visible(fulla))
                desti = fulla;
    }
    // With nowhere further to go, the entry ends at the accept button.
    if (!desti || desti == parFulla) {
        M61MantBotons->ActivaBotons(bPeu);
        M61MantBotons->BtnAceptar->setFocus();
        return;
    }
    PageControl->setCurrentWidget(desti);
    for (QWidget* control : OrdreTabulacioM61(desti))
        if (!EsBotoMANTR(control) && control->isEnabled() && control->isVisible()) {
            control->setFocus();
            break;
        }
}

bool TTM61MANTR::TeclaPrimerControl(QWidget* parControl, QKeyEvent* parTecla)
{
    QWidget* fulla = PageControl->currentWidget();
    const int extra = IndexFullaCampsExtra(fulla);
    // With the caret inside the text Backspace erases as usual; at the start it goes to the last
    // control of the sheet before.
    if (parTecla->key() == Qt::Key_Backspace && AlPrincipiMANTR(parControl)) {
        TreuSeleccioMANTR(parControl);
        VesAFullaAnterior(extra);
        return true;
    }
    if (parTecla->key() == Qt::Key_Return || parTecla->key() == Qt::Key_Enter) {
        QWidget* seguent = DonaControlSeguent(parControl->parentWidget(), parControl, true);
        // A search that finds nothing, or comes round to the same control, means there is no other
        // control to go to.
        if (!seguent || seguent == parControl)
            M61MantBotons->BtnUltimo->click();
        else
            seguent->setFocus();
        return true;
    }
    return false;
}

bool TTM61MANTR::TeclaUltimControl(QWidget* parControl, QKeyEvent* parTecla)
{
    const int clau = parTecla->key();
    if (clau == Qt::Key_Backspace) {
        if (!AlPrincipiMANTR(parControl))
            return false;
        QWidget* anterior = DonaControlSeguent(parControl->parentWidget(), parControl, false);
        if (!anterior || anterior == parControl)
            M61MantBotons->BtnUltimo->click();
        else
            anterior->setFocus();
        return true;
    }
    if (clau == Qt::Key_Return || clau == Qt::Key_Enter) {
        // Return in an edit with its caret inside the text is not taken here; eventFilter then
        // tries its remaining rule.
        if (!AlPrincipiMANTR(parControl) && !qobject_cast<QComboBox*>(parControl))
            return false;
        TreuSeleccioMANTR(parControl);
        VesAFullaSeguent(PageControl->currentWidget());
        return true;
    }
    // Tab leaves the sheet for OK; other keys go on typing in the field.
    if (clau == Qt::Key_Tab && parTecla->modifiers() == Qt::NoModifier) {
        M61MantBotons->ActivaBotons(bPeu);
        M61MantBotons->BtnAceptar->setFocus();
        return true;
    }
    return false;
}
