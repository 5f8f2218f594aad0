/*
 * Shows the extra fields of one table in a small modal dialog and steers the keyboard between
 * them. The opening function builds the dialog, loads the table's field definition, creates the
 * controls of its first sheet in a scroll box and runs it. An application-wide event filter
 * catches keys before the fields do and turns Enter and Backspace into focus moves, falling back
 * on the OK button at the ends. The Navegant flag decides whether Enter steps through the fields
 * or jumps straight to OK. Focus jumps to OK are posted as messages, so they happen after the key
 * has been handled.
 */
#include "M61MANTA.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61MANTR.h"
#include "M61MANTX.h"
#include "OldMaintenanceGlobal.h"
#include "TableList.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

bool EsBotoMANTA(const QWidget* parControl)
{
    return qobject_cast<const QAbstractButton*>(parControl) != nullptr;
}

// The fields Tab can reach, in tab order, without buttons. Visibility is asked relative to the
// parent, so the list is also right before the window itself is shown.
QList<QWidget*> ControlsTabulacioMANTA(QWidget* parPare)
{
    QList<QWidget*> controls;
    for (QWidget* control : OrdreTabulacioM61(parPare))
        if (!EsBotoMANTA(control) && (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(parPare))
            controls << control;
    return controls;
}

}  // namespace

TM61MANTAF::TM61MANTAF(QWidget* parPare) : QDialog(parPare), Definicio(std::make_unique<tW22CExtra_Definicio>())
{
    setObjectName(QStringLiteral("TM61MANTAF"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("Tag", 222);
    setProperty("HelpContext", 23260);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    setFont(font);
    setFixedSize(524, 166);
    setProperty("Position", int(poScreenCenter));
    // Tells the definition that it serves the auxiliary window; set before any table's fields are
    // prepared.
    Definicio->FDeFinestraAuxiliar = true;

    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    Requadre->setGeometry(4, 3, 516, 125);
    Titol = new QLabel(this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setProperty("Tag", 222);
    Titol->setAlignment(Qt::AlignCenter);
    QFont titol(QStringLiteral("Arial"));
    titol.setPixelSize(19);
    Titol->setFont(titol);
    Titol->setGeometry(14, 21, 498, 22);

    BotoFIN = new TM61BotoFIN(this);
    BotoFIN->setObjectName(QStringLiteral("BotoFIN"));
    BotoFIN->setProperty("Tag", 132);
    BotoINI = new TM61BotoINI(this);
    BotoINI->setObjectName(QStringLiteral("BotoINI"));
    BotoINI->setProperty("Tag", 164);
    BotoF3 = new TM61BotoF3(this);
    BotoF3->setObjectName(QStringLiteral("BotoF3"));
    BotoF3->setProperty("Tag", 162);
    BotoF3->setEnabled(false);
    BotoF1 = new TM61BotoF1(this);
    BotoF1->setObjectName(QStringLiteral("BotoF1"));
    BotoF1->setProperty("Tag", 157);
    BotoSortir = new TM61BotoSalir(this);
    BotoSortir->setObjectName(QStringLiteral("BotoSortir"));
    BotoSortir->setProperty("Tag", 166);
    BotoSortir->setFocusPolicy(Qt::NoFocus);
    BotoAceptar = new TM61BotoAceptar(this);
    BotoAceptar->setObjectName(QStringLiteral("BotoAceptar"));
    BotoAceptar->setProperty("Tag", 100);
    connect(BotoSortir, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(BotoAceptar, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(BotoINI, &QAbstractButton::clicked, this, &TM61MANTAF::BotoINIClick);
    connect(BotoFIN, &QAbstractButton::clicked, this, &TM61MANTAF::BotoFINClick);
    BotoAceptar->installEventFilter(this);
    BotoSortir->installEventFilter(this);

    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // On the application object, so keys are seen before the focused field, whichever control was
    // created for it.
    qApp->installEventFilter(this);
    ColocaBotons();
}

TM61MANTAF::~TM61MANTAF()
{
    qApp->removeEventFilter(this);
}

// May be called again for another table: the earlier scroll box goes first, and Caixa is nulled
// because the method can return before making a new one.
void TM61MANTAF::MostraCampsTaula(int parFitxer)
{
    delete Caixa;
    Caixa = nullptr;
    PreparaDefinicioCampsExtra(parFitxer, Definicio.get(), false, false);
    // A stored layout without a positive width and height leaves the window at its present size.
    if (Definicio->FAncho > 0 && Definicio->FAlto > 0)
        setFixedSize(Definicio->FAncho, Definicio->FAlto);
    tCExtra_ScrollBox* fulla = nullptr;
    // Takes the first scroll box among the definition's children; further sheets are not shown in
    // this window. Without one the window stays with just its title and buttons.
    for (QObject* fill : Definicio->children())
        if ((fulla = dynamic_cast<tCExtra_ScrollBox*>(fill)))
            break;
    if (!fulla)
        return;
    Caixa = new TM61CaixaCampsExtra(this, this);
    Caixa->setObjectName(QStringLiteral("CaixaCampsExtra"));
    // The box fills the frame below the title: a title at y 21 and 22 high puts its top at 45, and
    // a frame at y 3 and 125 high leaves it 81 of height.
    const int dalt = Titol->y() + Titol->height() + 2;
    Caixa->setGeometry(Requadre->x() + 6, dalt, Requadre->width() - 12, Requadre->y() + Requadre->height() - dalt - 2);
    Caixa->show();
    fulla->FPtrWinControl = Caixa;
    ConstrueixControlsFullaCampsExtra(Caixa, fulla, TM61ModeCampsExtra::Simple);
    PosaAcceleradorsEtiquetes(Caixa);
    QWidget* primer = nullptr;
    QWidget* ultim = nullptr;
    CalculaOrdreTabulacio(Caixa, primer, ultim);
    Titol->raise();
    const QList<QWidget*> controls = ControlsTabulacioMANTA(Caixa->Contingut());
    if (!controls.isEmpty())
        controls.first()->setFocus();
}

// The buttons are placed first because the frame is measured from the exit button: its right edge
// gives the width and a gap of 3 above it gives the height. With the frame at x 4 and the button
// ending at 516, the frame is 512 wide, or 513 with themes on, and the title 18 less than the
// frame.
void TM61MANTAF::ColocaBotons()
{
    ::ColocaBotons({BotoSortir, BotoAceptar, BotoFIN, BotoINI, nullptr, BotoF3, BotoF1});
    const int dreta = BotoSortir->x() + BotoSortir->width() + (TemesActius() ? 1 : 0);
    Requadre->setGeometry(Requadre->x(), Requadre->y(), dreta - Requadre->x(), BotoSortir->y() - 3 - Requadre->y());
    Titol->resize(Requadre->width() - 18, Titol->height());
}

void TM61MANTAF::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ColocaBotons();
}

// Runs when OK or exit takes the focus. Clearing Navegant means that Enter in a field entered
// later goes to OK until the start button or a step back sets it again.
void TM61MANTAF::EntraBotoFinal()
{
    Navegant = false;
    BotoINI->setEnabled(false);
    BotoFIN->setEnabled(false);
}

void TM61MANTAF::BotoINIClick()
{
    // Set before the focus moves, so that Enter now walks from field to field.
    Navegant = true;
    const QList<QWidget*> controls = ControlsTabulacioMANTA(this);
    if (!controls.isEmpty())
        controls.first()->setFocus();
}

void TM61MANTAF::BotoFINClick()
{
    BotoAceptar->setFocus();
}

// The focus change waits in the event queue, so the key being handled does not also reach the OK
// button.
void TM61MANTAF::PostaFocusAcceptar()
{
    QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeFocusAcceptar, 0));
}

void TM61MANTAF::PassaControlSeguent(QWidget* parControl, int parTecla)
{
    if (parTecla != Qt::Key_Return && parTecla != Qt::Key_Enter)
        return;
    // Searches forward among the siblings; when there is no other control the focus stays where it
    // is.
    if (QWidget* seguent = DonaControlSeguent(parControl->parentWidget(), parControl, true))
        seguent->setFocus();
}

bool TM61MANTAF::event(QEvent* event)
{
    if (event->type() == TM61MissatgeEvent::Tipus() && static_cast<TM61MissatgeEvent*>(event)->Missatge == kMissatgeFocusAcceptar) {
        // Checked on delivery, since the button may have been disabled or hidden after the message
        // was posted.
        if (BotoAceptar->isEnabled() && BotoAceptar->isVisible())
            BotoAceptar->setFocus();
        return true;
    }
    // The extra-field layout designer over the window: its OK stores the window's size and
    // closes it; it goes with the window or on its exit.
    if (event->type() == TM61MissatgeEvent::Tipus()
        && static_cast<TM61MissatgeEvent*>(event)->Missatge == kMissatgeObreDissenyCampsExtra) {
        // One designer at a time: the message is taken but does nothing while a designer is still
        // a child of this window.
        if (Definicio && !findChild<TM61MANTXF*>())
            new TM61MANTXF(this, Definicio.get(), this);
        return true;
    }
    return QDialog::event(event);
}

// Moves to the previous field of the same parent. The index test refuses a control placed after
// the current one: if the search from field 0 of four came round to field 3, the focus would not
// jump there.
void TM61MANTAF::TornaEnrere(QWidget* parActiu)
{
    QWidget* pare = parActiu->parentWidget();
    QWidget* anterior = DonaControlSeguent(pare, parActiu, false);
    const QList<QWidget*> ordre = OrdreTabulacioM61(pare);
    if (anterior && ordre.indexOf(anterior) < ordre.indexOf(parActiu)) {
        anterior->setFocus();
        return;
    }
    // A field on the sheet has the scroll box three levels up: content, viewport, box. There the
    // search goes on in the whole window, and OK is the last resort. The chain stops at the first
    // missing parent.
    if (qobject_cast<TM61CaixaCampsExtra*>(pare ? pare->parentWidget() ? pare->parentWidget()->parentWidget() : nullptr : nullptr)) {
        if (QWidget* finestra = DonaControlSeguent(this, parActiu, false))
            finestra->setFocus();
        else
            PostaFocusAcceptar();
        return;
    }
    PostaFocusAcceptar();
}

// The way back from OK. It turns Navegant on again, so a following Enter goes forward through the
// fields.
void TM61MANTAF::VesAlDarrerCamp()
{
    Navegant = true;
    const QList<QWidget*> controls = ControlsTabulacioMANTA(Caixa ? Caixa->Contingut() : static_cast<QWidget*>(this));
    if (!controls.isEmpty())
        controls.last()->setFocus();
}

// True when the key has been used up here; false lets it go on to the focused control.
bool TM61MANTAF::TeclaFinestra(QKeyEvent* parTecla)
{
    QWidget* actiu = QApplication::focusWidget();
    switch (parTecla->key()) {
    case Qt::Key_Escape:
        BotoSortir->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // On the two buttons Enter is left to the button itself.
        if (!actiu || actiu == BotoAceptar || actiu == BotoSortir)
            return false;
        if (!Navegant) {
            PostaFocusAcceptar();
            return true;
        }
        QWidget* pare = actiu->parentWidget();
        QWidget* seguent = DonaControlSeguent(pare, actiu, true);
        const QList<QWidget*> ordre = OrdreTabulacioM61(pare);
        // From field 2 of four the next is 3 and takes the focus; after field 3 no later one
        // exists, so OK gets it.
        if (seguent && ordre.indexOf(seguent) > ordre.indexOf(actiu))
            seguent->setFocus();
        else
            PostaFocusAcceptar();
        return true;
    }
    case Qt::Key_Backspace:
        if (!actiu)
            return false;
        if (actiu == BotoAceptar) {
            VesAlDarrerCamp();
            return true;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(actiu)) {
            // Only in the state it was entered in: caret at the start, the whole text selected.
            const bool entrada = edit->text().isEmpty() || (edit->cursorPosition() == 0 && edit->selectedText() == edit->text())
                                 || (edit->hasSelectedText() && edit->selectedText() == edit->text());
            // With the caret inside a text, Backspace must still erase a character, so the key
            // goes to the field. An empty field counts as untouched and moves back.
            if (!entrada)
                return false;
            edit->deselect();
        }
        TornaEnrere(actiu);
        return true;
    default:
        return false;
    }
}

bool TM61MANTAF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if ((parObjecte == BotoAceptar || parObjecte == BotoSortir) && event->type() == QEvent::FocusIn)
        EntraBotoFinal();
    // Back in a field the start and end buttons are offered again.
    if (event->type() == QEvent::FocusIn && parObjecte->isWidgetType() && !EsBotoMANTA(static_cast<QWidget*>(parObjecte))
        && isAncestorOf(static_cast<QWidget*>(parObjecte))) {
        BotoINI->setEnabled(true);
        BotoFIN->setEnabled(true);
    }
    if (event->type() == QEvent::KeyPress && parObjecte->isWidgetType()) {
        auto* control = static_cast<QWidget*>(parObjecte);
        // A key that a control ignores is offered to its parents too, each passing through this
        // filter. Taking just the focused widget's event, or the window's own when nothing has the
        // focus, keeps one key press from moving twice.
        if ((control == this || isAncestorOf(control)) && control == (QApplication::focusWidget() ? QApplication::focusWidget() : this))
            if (TeclaFinestra(static_cast<QKeyEvent*>(event)))
                return true;
    }
    return QDialog::eventFilter(parObjecte, event);
}

int MostraCampsExtraAuxiliars(int parFitxer, const QString& parTitol)
{
    TM61MANTAF* finestra = nullptr;
    PreparaFinestraModal(GlobManteniment().OperacioActual);
    finestra = new TM61MANTAF(FinestraPrincipalM61());
    finestra->Titol->setText(parTitol);
    // The fields are built before the window runs, so it opens at its final size with the first
    // field chosen.
    finestra->MostraCampsTaula(parFitxer);
    const int resultat = ExecutaFinestraCreada(finestra);
    return resultat;
}
