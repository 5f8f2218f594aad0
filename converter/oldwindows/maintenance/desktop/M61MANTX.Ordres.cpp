// The commands of the old extra-field layout designer (a split of M61MANTX): OK, Exit, Insert,
// Delete and the two alignments; the host's keys, the page keys, and the host's and its tables'
// closing.

#include <QToolButton>  // M61Edit.h keeps a guarded pointer to one

#include "M61MANTX.h"

#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61Edit.h"
#include "M61MANTA.h"
#include "M61MANTR.h"
#include "M61MANTX.Regles.h"
#include "M61MANTX1.h"
#include "M61MantG.h"
#include "TM61FDLG.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

namespace {

// The host's title text number (the window's Tag).
int TagHostOrdresMANTX(const QWidget* parHost)
{
    // A null host or one without the property gives 0, as an invalid variant converts to 0.
    return parHost ? parHost->property("Tag").toInt() : 0;
}

}  // namespace

// ---- Commands -------------------------------------------------------------------------------

void TM61MANTXF::Accepta()
{
    // The auxiliary window's present size belongs to the layout, so it is taken over before the
    // definition is stored.
    if (fTipusHost == tTipusHost::Auxiliar) {
        fDefinicio->FAncho = fHost->width();
        fDefinicio->FAlto = fHost->height();
    }
    // A layout left unstored (its row kept locked by another user) is said so; the design stays.
    if (!GravaDefinicioDissenyCampsExtra(QStringLiteral("C_EXTRA_") + fDefinicio->FNomTaula, *fDefinicio)) {
        MostraMissatgeIdioma(395, m61Avis, m61b::Ok, 0, TagHostOrdresMANTX(fHost));
        return;
    }
    // Reached only after a successful store; a failed one leaves the flag as it was, so Surt can
    // still ask about the changes.
    fModificat = false;
    if (fTipusHost == tTipusHost::Auxiliar) {
        auto* host = static_cast<TM61MANTAF*>(fHost.data());
        host->done(QDialog::Accepted);
        return;
    }
    // The closing message carries how the designer ended: 1 after OK, 0 after leaving through
    // Surt, 2 when the tables close. It is posted, so the owner handles it after this method has
    // returned.
    QCoreApplication::postEvent(fPropietari, new TM61MissatgeEvent(kMissatgeTancaDissenyCampsExtra, 1));
}

// Asks only when there are unstored changes. Yes hands the whole closing over to Accepta, so a
// failed store keeps the designer open; any other answer leaves without storing.
void TM61MANTXF::Surt()
{
    if (fModificat) {
        const quint16 resposta = MostraMissatgeIdioma(386, m61Informacio, m61b::Si | m61b::No, 0, TagHostOrdresMANTX(fHost));
        if (resposta == m61r::Si) {
            Accepta();
            return;
        }
    }
    // The auxiliary window has no answer of its own to 1802: leaving frees the designer and the
    // window goes on with its fields.
    if (fTipusHost == tTipusHost::Auxiliar) {
        // Deferred deletion lets the methods still on the call stack finish before the object
        // goes.
        deleteLater();
        return;
    }
    QCoreApplication::postEvent(fPropietari, new TM61MissatgeEvent(kMissatgeTancaDissenyCampsExtra, 0));
}

// The palette window is created on first use and kept; each later call only fills it again.
void TM61MANTXF::Insereix()
{
    if (!fPaleta)
        fPaleta = new TM61MANTX1F(this);
    fPaleta->Omple();
}

// Deletes the label, the control and then the element that holds both pointers. The caller's
// pointer is dead afterwards. Null pointers need no test, since deleting null does nothing.
void TM61MANTXF::EliminaControlsElement(QObject* parElement)
{
    auto* element = dynamic_cast<tCExtra_Element*>(parElement);
    if (!element)
        return;
    if (auto* camp = dynamic_cast<tCExtra_AmbEtiqueta*>(element))
        delete camp->FPtrWinControlLabel;
    delete element->FPtrWinControl;
    delete element;
}

// Works from a list of the selected controls taken at the start, one entry per handle, and sets
// entries to null as their controls go. A field goes whole unless its label alone is selected;
// then only the label is removed.
void TM61MANTXF::Elimina()
{
    QList<QWidget*> seleccio;
    for (const QPointer<tNode>& node : fSeleccio)
        seleccio.append(node ? node->Control() : nullptr);
    // Gives the first place in the selection that holds either widget, or -1. Null entries are
    // skipped, so an element without a label never matches an entry already cleared.
    const auto primerNode = [&seleccio](const QObject* parA, const QObject* parB) {
        for (int i = 0; i < seleccio.size(); ++i)
            if (seleccio[i] && (seleccio[i] == parA || seleccio[i] == parB))
                return i;
        return -1;
    };
    for (QObject* fill : fDefinicio->children()) {
        auto* fulla = dynamic_cast<tCExtra_ScrollBox*>(fill);
        if (!fulla)
            continue;
        // A copy, because each deletion below changes the sheet's real child list.
        const QObjectList elements = fulla->children();
        for (qsizetype e = elements.size() - 1; e >= 0; --e) {
            auto* element = dynamic_cast<tCExtra_Element*>(elements[e]);
            if (!element)
                continue;
            auto* camp = dynamic_cast<tCExtra_AmbEtiqueta*>(element);
            QObject* etiqueta = camp ? camp->FPtrWinControlLabel : nullptr;
            const int i = primerNode(element->FPtrWinControl, etiqueta);
            if (i < 0)
                continue;
            if (camp && seleccio[i] == etiqueta && seleccio[i] != element->FPtrWinControl) {
                // Looking only after i is enough, because i is the first match of either widget.
                // With the selection label, edit the edit is found at 1 and the whole field goes;
                // with the label alone nothing is found and the field stays.
                const bool campDespres = [&] {
                    for (int j = i + 1; j < seleccio.size(); ++j)
                        if (seleccio[j] && seleccio[j] == element->FPtrWinControl)
                            return true;
                    return false;
                }();
                if (!campDespres) {
                    // All entries for the label are cleared before it is deleted, so no later
                    // comparison uses a freed address.
                    for (int j = 0; j < seleccio.size(); ++j)
                        if (seleccio[j] == etiqueta)
                            seleccio[j] = nullptr;
                    delete camp->FPtrWinControlLabel;
                    camp->FPtrWinControlLabel = nullptr;
                    // The field's element lives on with no label: null pointer, -999 for both
                    // coordinates and an empty caption.
                    camp->FEtiX = -999;
                    camp->FEtiY = -999;
                    camp->FEtiTexto.clear();
                    continue;
                }
            }
            for (int j = 0; j < seleccio.size(); ++j)
                if (seleccio[j] && (seleccio[j] == element->FPtrWinControl || seleccio[j] == etiqueta))
                    seleccio[j] = nullptr;
            EliminaControlsElement(element);
        }
    }
    // The guarded pointers read null for handles already destroyed, so only those left are deleted
    // here.
    for (const QPointer<tNode>& node : fSeleccio)
        delete node.data();
    fSeleccio.clear();
    if (fPaleta && fPaleta->isVisible())
        fPaleta->RepintaReixeta();
    ActualitzaBotons(false);
    PageControlMantX->setFocus();
}

// Geometries are collected first, the new positions are worked out together, and only then is
// anything moved, so no control is aligned against one already shifted. Position i belongs to
// control i, so both lists must keep the same order.
void TM61MANTXF::AlineaSeleccio(bool parHoritzontal)
{
    MostraNodes(false);
    const QList<QWidget*> controls = ControlsSeleccionats();
    QList<tM61ControlAlineat> entrada;
    for (QWidget* control : controls) {
        QScrollArea* caixa = ScrollBoxDeControl(control);
        // Each entry carries the geometry, whether it is a label, and the visible width of its
        // sheet, or 0 when it has none.
        entrada.append({control->geometry(), qobject_cast<QLabel*>(control) != nullptr,
                        caixa ? caixa->viewport()->width() : 0});
    }
    const QList<QPoint> posicions = AlineaControlsDisseny(entrada, parHoritzontal);
    for (int i = 0; i < controls.size(); ++i) {
        controls[i]->move(posicions[i]);
        ColocaNodes(controls[i]);
    }
    if (!controls.isEmpty())
        GravaPosicionsFulla(DonaScrollBoxActiu());
    MostraNodes(true);
}

void TM61MANTXF::AlineaHoritzontal()
{
    AlineaSeleccio(true);
}

void TM61MANTXF::AlineaVertical()
{
    AlineaSeleccio(false);
}

// ---- Keys, messages, closing ----------------------------------------------------------------

void TM61MANTXF::PassaPagina(bool parEndavant)
{
    QList<bool> visibles;
    QList<bool> actives;
    for (int i = 0; i < PageControlMantX->count(); ++i) {
        visibles.append(PageControlMantX->isTabVisible(i));
        actives.append(PageControlMantX->isTabEnabled(i));
    }
    // Both lists are indexed by tab, so the page returned can be used directly as a tab index.
    const int pagina = PaginaSeguentDisseny(visibles, actives, PageControlMantX->currentIndex(), parEndavant);
    PageControlMantX->setCurrentIndex(pagina);
}

// Returns true for every key, including those that do nothing here. Delete, Insert and Enter go
// through the buttons, so a disabled command cannot be started from the keyboard.
bool TM61MANTXF::TeclaHost(QKeyEvent* parTecla)
{
    const auto clica = [](QAbstractButton* parBoto) {
        if (parBoto->isEnabled())
            parBoto->click();
    };
    // Without the keypad flag, Ctrl+PageDown on the keypad equals plain Ctrl. Ctrl+Shift still
    // fails the exact comparison below.
    const Qt::KeyboardModifiers mods = parTecla->modifiers() & ~Qt::KeypadModifier;
    switch (parTecla->key()) {
    case Qt::Key_Delete:
        clica(M61BotoDEL);
        break;
    case Qt::Key_Insert:
        clica(M61BotoINS);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        clica(M61BotoAceptar);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (mods == Qt::ControlModifier && fTipusHost != tTipusHost::Auxiliar)
            PassaPagina(parTecla->key() == Qt::Key_PageDown);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Moves the bar by one unit; the scroll bar itself keeps the value inside its range.
        if (QScrollArea* caixa = DonaScrollBoxActiu())
            caixa->verticalScrollBar()->setValue(caixa->verticalScrollBar()->value() + (parTecla->key() == Qt::Key_Up ? -1 : 1));
        break;
    default:
        break;
    }
    return true;
}

void TM61MANTXF::wheelEvent(QWheelEvent* event)
{
    auto* caixa = static_cast<TM61CaixaCampsExtra*>(DonaScrollBoxActiu());
    if (!caixa) {
        QFrame::wheelEvent(event);
        return;
    }
    // Only the sign of the turn counts: -120 and -240 both move one line down.
    caixa->DesplacaLinia(event->angleDelta().y() < 0 ? 1 : -1);
    event->accept();
}

// The flag makes MostraPropietats refuse from now on, which also stops a request posted just
// before the closing.
void TM61MANTXF::TancantHost()
{
    fTancant = true;
    if (fTipusHost == tTipusHost::Altre && qobject_cast<TM61MantGF*>(fHost.data()))
        TancantTaules();
}

void TM61MANTXF::TancantTaules()
{
    // Clearing the flag keeps Surt from asking a second question: the one asked here already
    // decides between storing and leaving.
    fModificat = false;
    const quint16 resposta = MostraMissatgeIdioma(384, m61Informacio, m61b::Si | m61b::No, 0, TagHostOrdresMANTX(fHost));
    // OK or Exit may free the designer: what follows uses none of its members.
    QPointer<QObject> propietari(fPropietari);
    QPointer<M61CtrlTaules> ctrlTaules(fCtrlTaules);
    // A copy of the function, taken while the designer surely exists, as Accepta or Surt may end
    // it.
    const std::function<void(QObject*)> anterior = fTancaTaulesAnterior;
    const bool altre = fTipusHost == tTipusHost::Altre && qobject_cast<TM61MantGF*>(fHost.data());
    if (resposta == m61r::Si)
        Accepta();
    else
        Surt();
    // The earlier closing handler runs only after the layout has been stored or given up, and only
    // if the owner still exists.
    if (altre && anterior && propietari)
        anterior(ctrlTaules);
    // Posted events keep their order, so the owner sees this 2 after any 1 or 0 that Accepta or
    // Surt posted.
    if (propietari)
        QCoreApplication::postEvent(propietari, new TM61MissatgeEvent(kMissatgeTancaDissenyCampsExtra, 2));
}

