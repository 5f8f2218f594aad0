/*
 * Builds the dialog base and steers its keys. An event filter on the application catches a
 * KeyPress bound for a widget of this window and hands it to TeclaPrevia, which normally runs
 * FormKeyDown and then FormKeyPress on the same event; a true answer stops the key before the
 * control gets it. RetroConsumida carries a held-back Backspace from the first handler to the
 * second. The constructor makes frame, panel and buttons, FormCreate prepares font, texts and
 * edits, and AjustaFinestra derives the window from Panell, so the panel must be sized before it.
 */
#include "M61TRAR.h"

#include "FormTranslation.h"
#include "M61AjudaEnllacos.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

// One hook shared by all the dialogs; it stays empty until set, so M61BotoF3Click tests it before
// calling.
std::function<bool(QWidget*)> TTM61TRAR::OnBuscaValorPregunta;

namespace {

// The place of a control among its parent's controls in the tab order (the old TabOrder):
// only controls that take the focus, or hold one that does, are counted.
int OrdreTabulacioTRAR(QWidget* parControl)
{
    QWidget* pare = parControl->parentWidget();
    if (!pare)
        return 0;
    int ordre = 0;
    for (QWidget* w : OrdreTabulacioM61(pare)) {
        // The list can hold deeper controls too; only siblings of parControl have a place here.
        if (w->parentWidget() != pare)
            continue;
        if (w == parControl)
            return ordre;
        // A container counts as one place when something inside it takes the focus. After a label
        // and two edits the next control gets 2.
        const bool pren = (w->focusPolicy() & Qt::TabFocus) || !OrdreTabulacioM61(w).isEmpty();
        if (pren && !qobject_cast<QLabel*>(w))
            ++ordre;
    }
    // A control that is not in the list gets the count of all its parent's places.
    return ordre;
}

// The edit's whole text selected, or the caret at its start with nothing selected.
bool RetroAlPrincipi(const TM61Edit* parEdit)
{
    // A partial selection is not the start even with the caret at 0, so Backspace still deletes
    // it. An empty edit is at its start, its caret being at 0.
    if (parEdit->hasSelectedText())
        return parEdit->selectedText() == parEdit->text();
    return parEdit->cursorPosition() == 0;
}

void EnfocaTRAR(QWidget* parControl)
{
    // Null is accepted, so a search that finds no next control leaves the focus where it is.
    if (parControl)
        parControl->setFocus(Qt::OtherFocusReason);
}

}  // namespace

TTM61TRAR::TTM61TRAR(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61TRAR"));
    setProperty("Tag", 641);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    resize(524, 166);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPixelSize(12);
    setFont(font);

    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setGeometry(4, 3, 516, 125);
    Panell = new QWidget(this);
    Panell->setObjectName(QStringLiteral("Panell"));
    Panell->setGeometry(8, 5, 508, 114);
    Titol = new QLabel(QStringLiteral("Titol"), Panell);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setGeometry(0, 16, 507, 29);
    Titol->setAlignment(Qt::AlignCenter);
    QFont titol(QStringLiteral("Arial"));
    titol.setPixelSize(19);
    Titol->setFont(titol);

    M61BotoF1 = new TM61BotoF1(this);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF1->setProperty("Tag", 157);
    M61BotoF1->move(365, 130);
    M61BotoF3 = new TM61BotoF3(this);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF3->setProperty("Tag", 162);
    M61BotoF3->move(399, 130);
    connect(M61BotoF3, &QToolButton::clicked, this, [this] { M61BotoF3Click(); });
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Aceptar->setProperty("Tag", 100);
    Aceptar->move(452, 130);
    Cancelar = new TM61BotoSalir(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    Cancelar->setProperty("Tag", 166);
    Cancelar->move(486, 130);
    // The dialog's fields come before the buttons in the tab order.
    setTabOrder(Aceptar, Cancelar);

    // The form sees every key before its controls.
    qApp->installEventFilter(this);
}

TTM61TRAR::~TTM61TRAR()
{
    qApp->removeEventFilter(this);
}

void TTM61TRAR::FormCreate()
{
    QFont font = this->font();
    font.setFamily(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    setFont(font);
    // The frame stays hidden until AjustaFinestra has given it its size.
    Requadre->hide();
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    RetroConsumida = false;
    // Only edits that already exist under the form are reached, at any depth; one created after
    // this call keeps its own setting.
    for (TM61Edit* edit : findChildren<TM61Edit*>())
        edit->ManualIntroRetro = true;
}

void TTM61TRAR::AjustaFinestra(const QList<QAbstractButton*>& parBotons)
{
    Requadre->show();
    Panell->move(8, 5);
    // The frame follows the panel's size: a panel of 508 by 114 gives a frame of 516 by 122.
    Requadre->setGeometry(5, 2, Panell->width() + 8, Panell->height() + 8);
    const bool temaPrograma = TemesActiusPrograma();
    if (temaPrograma) {
        Panell->move(7, 6);
        Requadre->move(4, 3);
    }
    // Frame, button row and a margin of 7 make up the height, so Cancelar must already have its
    // final height.
    const int alcada = Requadre->height() + Cancelar->height() + 7;
    const int extra = temaPrograma ? 12 : (TemesActius() ? 14 : 16);
    // The old width counted the window's border; the client is that less the frame.
    const int vora = frameGeometry().width() - geometry().width();
    setFixedSize(Requadre->width() + extra - vora, alcada);
    if (parBotons.isEmpty())
        ColocaBotons({Cancelar, Aceptar, nullptr, M61BotoF3, M61BotoF1});
    else
        ColocaBotons(parBotons);
    PosicionaFinestra(this);
}

bool TTM61TRAR::FormKeyDown(QKeyEvent* parTecla)
{
    if (parTecla->key() != Qt::Key_Backspace)
        return false;
    // This is the focus child of the form itself, not the application's focus as in
    // M61BotoF3Click.
    QWidget* actiu = focusWidget();
    if (!actiu)
        return false;
    QWidget* control = actiu;
    // A radio button stands for its whole group: the search back starts from the group, so
    // Backspace leaves it instead of stepping through its buttons.
    if (qobject_cast<QRadioButton*>(control) && control->parentWidget()) {
        control = control->parentWidget();
        if (OrdreTabulacioTRAR(control) > 0)
            EnfocaTRAR(control);
    }
    auto* edit = qobject_cast<TM61Edit*>(control);
    // The first field has nowhere to go back to. An edit at its start still swallows the key;
    // elsewhere in the text the answer is the flag, normally false, and the edit deletes as usual.
    if (OrdreTabulacioTRAR(control) == 0) {
        if (edit && RetroAlPrincipi(edit))
            RetroConsumida = true;
        return RetroConsumida;
    }
    if (auto* editActiu = qobject_cast<TM61Edit*>(actiu)) {
        if (!RetroAlPrincipi(editActiu))
            return false;
        EnfocaTRAR(DonaControlSeguent(this, editActiu, false));
        // FormKeyPress gets this same Backspace next and clears the flag; without the flag a
        // separate caller of the two handlers would let the character through to the newly focused
        // edit.
        RetroConsumida = true;
        return true;
    }
    EnfocaTRAR(DonaControlSeguent(this, control, false));
    return true;
}

bool TTM61TRAR::FormKeyPress(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    if (tecla == Qt::Key_Escape) {
        Cancelar->click();
        return true;
    }
    if (tecla == Qt::Key_Backspace && RetroConsumida) {
        RetroConsumida = false;
        return true;
    }
    // Any other key drops a held-back Backspace, so the flag cannot swallow a later one.
    RetroConsumida = false;
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    QWidget* seguent = DonaControlSeguent(this, focusWidget(), true);
    EnfocaTRAR(seguent);
    // The group box itself is only a stop on the way: the focus goes on to the control after it in
    // the order.
    if (qobject_cast<TM61RadioGroup*>(seguent))
        EnfocaTRAR(DonaControlSeguent(this, seguent, true));
    if (auto* graella = qobject_cast<TM61SGrid*>(focusWidget()); graella && graella->OnAutoIncrementa) {
        QKeyEvent copia(parTecla->type(), parTecla->key(), parTecla->modifiers(), parTecla->text());
        QCoreApplication::sendEvent(graella, &copia);
    }
    return true;
}

bool TTM61TRAR::BotonsKeyDown(QKeyEvent* parTecla)
{
    if (parTecla->key() != Qt::Key_Backspace)
        return false;
    QWidget* ultim = nullptr;
    // Starting at -1 lets a lone field with place 0 be chosen; on equal places the first one found
    // stays.
    int ordreUltim = -1;
    for (QWidget* control : Panell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isEnabled() || !control->isVisible() || !((control->focusPolicy() & Qt::TabFocus) || control->inherits("QGroupBox")))
            continue;
        const int ordre = OrdreTabulacioTRAR(control);
        if (ordre > ordreUltim) {
            ultim = control;
            ordreUltim = ordre;
        }
    }
    if (!ultim)
        return false;
    EnfocaTRAR(ultim);
    if (ultim->inherits("QGroupBox"))
        EnfocaTRAR(DonaControlSeguent(this, ultim, true));
    return true;
}

void TTM61TRAR::M61BotoF3Click()
{
    // The search works only while the focus is still in the question's edit when the click
    // arrives.
    QWidget* actiu = QApplication::focusWidget();
    if (actiu && actiu->parentWidget() && actiu->parentWidget()->inherits("TGcPreg") && OnBuscaValorPregunta)
        OnBuscaValorPregunta(actiu->parentWidget());
}

// The keys of the form's controls first (the old form's key preview): Escape, Enter and
// Backspace as the dialogs expect them; a focused button keeps its own Enter (it clicks).
bool TTM61TRAR::TeclaPrevia(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    // Left to the button before anything else, or Enter would move to the next field instead of
    // clicking.
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && qobject_cast<QAbstractButton*>(focusWidget()))
        return false;
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && parTecla->modifiers() == Qt::NoModifier) {
        // An edit whose text is not valid on leaving keeps the focus: the beep replaces the move.
        if (auto* edit = qobject_cast<TM61Edit*>(focusWidget()); edit && !ValorSortidaValid(edit->Config(), edit->text())) {
            QApplication::beep();
            return true;
        }
    }
    if (FormKeyDown(parTecla)) {
        // One Qt key press stands for both old events. The second handler runs here just to clear
        // the flag, so its answer is not needed.
        FormKeyPress(parTecla);
        return true;
    }
    return FormKeyPress(parTecla);
}

bool TTM61TRAR::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The filter sees the events of every object in the program; the widget test makes the cast
    // valid, and the window test leaves other windows' keys alone.
    if (event->type() == QEvent::KeyPress && parObjecte->isWidgetType()) {
        auto* control = static_cast<QWidget*>(parObjecte);
        if (control->window() == this)
            if (TeclaPrevia(static_cast<QKeyEvent*>(event)))
                return true;
    }
    return QDialog::eventFilter(parObjecte, event);
}

bool TTM61TRAR::event(QEvent* event)
{
    // The help link message is tried first; QDialog gets only what it does not take.
    if (TractaMissatgeEnllacAjuda(this, event, false))
        return true;
    return QDialog::event(event);
}
