/*
 * Carries what the user types, ticks or picks in the property page into the selected report
 * objects. Text editors, check boxes and lists find their property dialog by climbing the parent
 * chain, then hand themselves and their NomPropietat to its LLObjProcessaValor. Text editors apply
 * on leaving or on Enter, and go back to the text held on entry when the dialog throws EM72Error.
 * Check boxes and lists apply on change, unless the dialog's SemaforCarregantPropietats says that
 * the page is being loaded. Lists get their entries from a context built from the designer, and
 * three list types are painted by a delegate instead of shown as text.
 */
#include "Llistats.Generador.PropEditors.h"

#include "Llistats.Generador.DlgPropietats.h"
#include "Llistats.Generador.Principal.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// Paints the entries of the colour, line-style and fill lists, 16 pixels high.
class PintorEntrades final : public QStyledItemDelegate {
public:
    // The combo is both Qt parent, so it owns the delegate, and the source of the type and values
    // read at each paint.
    PintorEntrades(tLLCombo* parCombo) : QStyledItemDelegate(parCombo), fCombo(parCombo) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {60, 16}; }

    // Paints the background for the selection state, then leaves the content to PintaEntrada,
    // which tLLCombo::paintEvent also calls for the closed list. The row number doubles as the
    // index into the combo's entries.
    void paint(QPainter* parPainter, const QStyleOptionViewItem& parOpcio, const QModelIndex& parIndex) const override
    {
        const QRect rect = parOpcio.rect;
        const bool seleccionat = parOpcio.state & QStyle::State_Selected;
        parPainter->save();
        parPainter->fillRect(rect, seleccionat ? parOpcio.palette.highlight() : QBrush(Qt::white));
        PintaEntrada(*parPainter, rect, parIndex.row(), seleccionat ? parOpcio.palette.highlightedText().color()
                                                                     : QColor(Qt::black));
        parPainter->restore();
    }

    void PintaEntrada(QPainter& parPainter, const QRect& parRect, int parIndex, const QColor& parTexte) const
    {
        // The type is read at paint time, so one delegate goes on serving the combo when
        // AjustaTipus switches it between painted types.
        switch (fCombo->TipusCombo) {
        case tLLtcColor: {
            tLLGeneradorF* generador = BuscaGenerador(fCombo);
            // Colour names are consecutive texts from 4500 in entry order: row 3 shows text 4503.
            // Reordering the colour entries would therefore mismatch names and swatches.
            const QString nom = generador ? generador->LlegeixText(4500 + parIndex) : QString();
            parPainter.setPen(parTexte);
            // The name starts 24 pixels in, to clear the swatch that ends at pixel 20.
            parPainter.drawText(parRect.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, nom);
            const quint32 color = quint32(fCombo->ValorEntrada(parIndex));
            parPainter.setPen(Qt::black);
            // The value holds red in the low byte, then green, then blue: 0x00FF8000 gives red 0,
            // green 128, blue 255. Passing it to QColor as a plain RGB number would swap red and
            // blue.
            parPainter.setBrush(QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)));
            parPainter.drawRect(QRect(QPoint(parRect.left() + 1, parRect.top() + 1),
                                      QPoint(parRect.left() + 20, parRect.bottom() - 1)));
            break;
        }
        case tLLtcEstiloLinea: {
            static const Qt::PenStyle estils[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                  Qt::DashDotDotLine};
            // The clamp keeps a row outside the table on a valid style: -1 draws solid and 7 draws
            // the last one, dash-dot-dot.
            QPen ploma(parTexte, 1, estils[qBound(0, parIndex, 4)]);
            parPainter.setPen(ploma);
            // Puts the line just above the middle: in a 16-pixel row starting at 0 it lies at y =
            // 7.
            const int y = parRect.top() + parRect.height() / 2 - 1;
            parPainter.drawLine(parRect.left() + 1, y, parRect.right() - 1, y);
            break;
        }
        case tLLtcRelleno: {
            static const Qt::BrushStyle estils[] = {Qt::NoBrush, Qt::SolidPattern, Qt::HorPattern, Qt::VerPattern,
                                                    Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern,
                                                    Qt::DiagCrossPattern};
            parPainter.fillRect(parRect.adjusted(1, 1, -1, -1), QBrush(Qt::black, estils[qBound(0, parIndex, 7)]));
            break;
        }
        default:
            break;
        }
    }

private:
    tLLCombo* fCombo;
};

// The focus going to another window (a message, the builder, a menu, the designer closing)
// and coming back: the editor was neither left nor entered, though a text typed is applied.
bool esCanviDeFinestra(const QFocusEvent* parEvent)
{
    return parEvent->reason() == Qt::ActiveWindowFocusReason || parEvent->reason() == Qt::PopupFocusReason;
}

// AjustaTipus uses this to decide whether to install the delegate, and paintEvent to decide
// whether to draw the closed list itself. A new painted type needs a line here and a case in
// PintaEntrada.
bool esPintat(tLLTipusCombo parTipus)
{
    return parTipus == tLLtcColor || parTipus == tLLtcEstiloLinea || parTipus == tLLtcRelleno;
}

}  // namespace

// The search begins with the object itself, so a designer passed in is returned as it is. Null
// input, or a chain without a designer, gives null.
tLLGeneradorF* BuscaGenerador(QObject* parObjecte)
{
    for (QObject* objecte = parObjecte; objecte; objecte = objecte->parent())
        if (auto* generador = qobject_cast<tLLGeneradorF*>(objecte))
            return generador;
    return nullptr;
}

TLLDlgPropietatsF* BuscaDialegPropietats(QObject* parObjecte)
{
    for (QObject* objecte = parObjecte; objecte; objecte = objecte->parent())
        if (auto* dialeg = qobject_cast<TLLDlgPropietatsF*>(objecte))
            return dialeg;
    return nullptr;
}

// Gathers what the list functions need to know of the designer, the report shown and the database.
// The text lookup keeps the bare designer pointer, so the context must not outlive the designer;
// callers here build it for a single call.
tLLContextLlistes ContextLlistes(tLLGeneradorF* parGenerador)
{
    tLLContextLlistes context;
    // Without a designer the context goes back with its defaults and none of the lookups below
    // set.
    if (!parGenerador)
        return context;
    context.LlegeixText = [parGenerador](int parNumero) { return parGenerador->LlegeixText(parNumero); };
    if (tLLInforme* informe = parGenerador->InformeMostrat)
        for (int i = 0; i < informe->Grupos()->Count(); ++i)
            context.Grups << informe->Grupos()->fGetGrupo(i)->NombreGrupo;
    if (tLLDocument* document = parGenerador->Document()) {
        // Only the presence of a value is passed on: a decimals setting of 0 that is not null
        // still counts as present.
        context.TeDecimalsPreuUnitari = !document->DecimalsPreuUnitariKORVA7.isNull();
        context.TeDecimalsQuantitat = !document->DecimalsQuantitatKORVA7.isNull();
    }
    if (GLOB())
        context.Programa2 = GLOB()->Programa2();
    context.IndexTaula = [](const QString& parNom) {
        return ThreadPrincipal() ? ThreadPrincipal()->QuinaTaulaEs(parNom) : -1;
    };
    // An index outside the table list, such as the -1 that IndexTaula returns when there is no
    // main thread data, gives an empty name instead of reading out of bounds.
    context.NomTaula = [](int parIndex) {
        tM72DadesDeThread* fil = ThreadPrincipal();
        return fil && parIndex >= 0 && parIndex < fil->Taules.size() ? fil->Taules.at(parIndex).Nom : QString();
    };
    context.TitolTaula = [](int parIndex) {
        tM72DadesDeThread* fil = ThreadPrincipal();
        return fil && parIndex >= 0 && parIndex < fil->Taules.size() ? int(fil->Taules.at(parIndex).TitolFitxeriCamps)
                                                                     : 0;
    };
    return context;
}

// --- Text editors --------------------------------------------------------------------------

TLLDlgPropietatsF* tLLPropEditBase::dialeg()
{
    return BuscaDialegPropietats(Control());
}

// Prepares the editor when it gains the focus. With several objects selected it shows
// ValorInicial, all selected so that typing replaces it.
void tLLPropEditBase::entra()
{
    TLLDlgPropietatsF* dialeg = this->dialeg();
    if (dialeg && dialeg->ObjectesReferenciats().size() > 1) {
        PosaTexte(TexteDeValor(ValorInicial));
        // Selected once the focus change is over, as a click would otherwise undo it.
        QPointer<QWidget> control = Control();
        // The control is also the timer's context object, so the call is dropped if the editor is
        // destroyed before the event loop runs it.
        QTimer::singleShot(0, control, [control] {
            if (auto* linia = qobject_cast<QLineEdit*>(control.data()))
                linia->selectAll();
            else if (auto* text = qobject_cast<QPlainTextEdit*>(control.data()))
                text->selectAll();
        });
    }
    // Taken after the text may have been replaced above, since focusOutEvent compares with it and
    // Surt restores it.
    ValorQuanEntraEditar = Texte();
}

// Applies the text to the selected objects, then runs the dialog's extra exit step for formula and
// SQL editors. It is reached both by losing the focus and by Enter, so it can run more than once
// per visit.
void tLLPropEditBase::Surt()
{
    // An editor of a page being replaced has nothing more to apply: the objects are others'.
    TLLDlgPropietatsF* dialeg = this->dialeg();
    if (!dialeg || !dialeg->ScrollBox || !dialeg->ScrollBox->isAncestorOf(Control()))
        return;
    try {
        dialeg->LLObjProcessaValor(Control(), NomPropietat);
    } catch (const EM72Error&) {
        // A refused value is undone in two steps: the old text returns to the editor and is
        // applied again, so that objects which had already taken the new value get the old one
        // back. A second EM72Error is dropped here.
        PosaTexte(ValorQuanEntraEditar.toString());
        try {
            dialeg->LLObjProcessaValor(Control(), NomPropietat);
        } catch (const EM72Error&) {
        }
    }
    // This also runs after a restored value, so the exit step then sees the old text.
    if (Sortida == tLLSortidaEditor::Formula)
        dialeg->EditExpressioExit(this);
    else if (Sortida == tLLSortidaEditor::SQL)
        dialeg->EditSQLExit(this);
}

// Applies the text on either Enter key while the focus stays in the editor. True tells the caller
// to keep the key from the base class.
bool tLLPropEditBase::teclaEnter(QKeyEvent* parEvent)
{
    if (parEvent->key() != Qt::Key_Return && parEvent->key() != Qt::Key_Enter)
        return false;
    Surt();
    parEvent->accept();
    return true;
}

tLLPropEdit::tLLPropEdit(QWidget* parPare) : QLineEdit(parPare) {}

void tLLPropEdit::focusInEvent(QFocusEvent* parEvent)
{
    QLineEdit::focusInEvent(parEvent);
    if (!esCanviDeFinestra(parEvent))
        entra();
}

void tLLPropEdit::focusOutEvent(QFocusEvent* parEvent)
{
    // An ordinary loss of focus applies even unchanged text. On a switch to another window, "abc"
    // left as "abc" is skipped, while "abc" changed to "abd" is applied.
    if (!esCanviDeFinestra(parEvent) || Texte() != ValorQuanEntraEditar.toString())
        Surt();
    QLineEdit::focusOutEvent(parEvent);
}

void tLLPropEdit::keyPressEvent(QKeyEvent* parEvent)
{
    if (!teclaEnter(parEvent))
        QLineEdit::keyPressEvent(parEvent);
}

tLLPropEditMultilinia::tLLPropEditMultilinia(QWidget* parPare) : QPlainTextEdit(parPare)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus on, which applies the text through focusOutEvent, instead of inserting a
    // tab character.
    setTabChangesFocus(true);
}

void tLLPropEditMultilinia::focusInEvent(QFocusEvent* parEvent)
{
    QPlainTextEdit::focusInEvent(parEvent);
    if (!esCanviDeFinestra(parEvent))
        entra();
}

void tLLPropEditMultilinia::focusOutEvent(QFocusEvent* parEvent)
{
    if (!esCanviDeFinestra(parEvent) || Texte() != ValorQuanEntraEditar.toString())
        Surt();
    QPlainTextEdit::focusOutEvent(parEvent);
}

void tLLPropEditMultilinia::keyPressEvent(QKeyEvent* parEvent)
{
    // Enter applies the text here too, so it does not insert a line break.
    if (!teclaEnter(parEvent))
        QPlainTextEdit::keyPressEvent(parEvent);
}

// --- Check box -----------------------------------------------------------------------------

tLLPropCheck::tLLPropCheck(QWidget* parPare) : QCheckBox(parPare)
{
    // The toggled signal also fires when code sets the box, so the semaphore is what keeps loading
    // a page from writing its values back to the objects.
    connect(this, &QCheckBox::toggled, this, [this] {
        TLLDlgPropietatsF* dialeg = BuscaDialegPropietats(this);
        if (dialeg && !dialeg->SemaforCarregantPropietats)
            ProcessaValor();
    });
}

// Throws when the box is not inside a property dialog; the handler above checks for the dialog
// first and so never gets there.
void tLLPropCheck::ProcessaValor()
{
    if (TLLDlgPropietatsF* dialeg = BuscaDialegPropietats(this))
        dialeg->LLObjProcessaValor(this, NomPropietat);
    else
        throw EM72Error(QStringLiteral("vBuscaGenerador=nil en LLObjProcessaValor"));
}

// --- Lists ---------------------------------------------------------------------------------

tLLCombo::tLLCombo(QWidget* parPare) : QComboBox(parPare)
{
    // Filling or selecting by code changes the index as well, hence the same semaphore check as in
    // the check box.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        TLLDlgPropietatsF* dialeg = BuscaDialegPropietats(this);
        if (dialeg && !dialeg->SemaforCarregantPropietats)
            ProcessaValor();
    });
}

// Rebuilds the list for a type. It needs the designer among its parents, so a combo not yet placed
// in the window is left untouched.
void tLLCombo::AjustaTipus(tLLTipusCombo parTipusCombo)
{
    tLLGeneradorF* generador = BuscaGenerador(this);
    if (!generador)
        return;
    TipusCombo = parTipusCombo;
    fEntrades = EntradesCombo(parTipusCombo, ContextLlistes(generador));
    // Holds to the end of the method, so that neither clearing, filling nor the starting index set
    // below applies a value to the objects.
    const QSignalBlocker bloqueig(this);
    clear();
    // Rows and fEntrades keep the same order, which ValorEntrada and the delegate rely on.
    for (const tLLEntradaCombo& entrada : fEntrades)
        addItem(entrada.Text, entrada.Valor);
    if (esPintat(parTipusCombo) && !fPintor) {
        fPintor = new PintorEntrades(this);
        setItemDelegate(fPintor);
    }
    // The open list shows its entries whole even when the page is narrower.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
    // A colour list starts on its first entry; the other types start with nothing chosen.
    if (parTipusCombo == tLLtcColor && count() > 0)
        setCurrentIndex(0);
    else
        setCurrentIndex(-1);
}

// Shows the entry that matches a property value. Signals are not blocked here, so a changed index
// is applied to the objects unless the dialog's semaphore is set.
void tLLCombo::Selecciona(const QVariant& parSeleccio)
{
    const int index = SeleccioCombo(TipusCombo, fEntrades, parSeleccio, ContextLlistes(BuscaGenerador(this)));
    // A colour without an entry leaves the current choice as it is, while in the other types no
    // match clears it.
    if (index >= 0 || TipusCombo != tLLtcColor)
        setCurrentIndex(index);
}

void tLLCombo::Selecciona(const tLLFont& parFont)
{
    tLLGeneradorF* generador = BuscaGenerador(this);
    if (!generador)
        return;
    QString texte;
    const int index = SeleccioFont(parFont, ContextLlistes(generador), &texte);
    // Row 5 has no fixed caption: it takes the text SeleccioFont returns for this font. A list too
    // short to have that row skips this and ends with no selection below.
    if (index == 5 && count() > 5)
        setItemText(5, texte);
    setCurrentIndex(index < count() ? index : -1);
}

// Gives 0 for a row out of range, including -1 when nothing is selected, so 0 alone does not prove
// that an entry exists.
int tLLCombo::ValorEntrada(int parIndex) const
{
    return parIndex >= 0 && parIndex < fEntrades.size() ? fEntrades.at(parIndex).Valor : 0;
}

void tLLCombo::paintEvent(QPaintEvent* parEvent)
{
    if (!esPintat(TipusCombo) || !fPintor) {
        QComboBox::paintEvent(parEvent);
        return;
    }
    // The chosen colour, line or fill is drawn in the closed list too.
    QStylePainter painter(this);
    QStyleOptionComboBox opcio;
    initStyleOption(&opcio);
    // The style draws only the frame and arrow; the entry itself is painted afterwards inside the
    // edit field.
    opcio.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opcio);
    const QRect camp = style()->subControlRect(QStyle::CC_ComboBox, &opcio, QStyle::SC_ComboBoxEditField, this);
    // Line and fill entries do not paint their own background, so it must be laid down first.
    painter.fillRect(camp, Qt::white);
    // The cast holds because AjustaTipus only ever stores a PintorEntrades in fPintor.
    if (currentIndex() >= 0)
        static_cast<PintorEntrades*>(fPintor)->PintaEntrada(painter, camp, currentIndex(), Qt::black);
}

void tLLCombo::ProcessaValor()
{
    if (TLLDlgPropietatsF* dialeg = BuscaDialegPropietats(this))
        dialeg->LLObjProcessaValor(this, NomPropietat);
    else
        throw EM72Error(QStringLiteral("vBuscaGenerador=nil en LLObjProcessaValor"));
}

void tLLCombo::focusOutEvent(QFocusEvent* parEvent)
{
    // Leaving the list applies its entry even when it did not change; a page that is being
    // taken down applies nothing.
    TLLDlgPropietatsF* dialeg = BuscaDialegPropietats(this);
    // Opening a popup takes the focus away with a popup reason, so dropping down the list does not
    // apply the old entry.
    if (dialeg && !dialeg->SemaforCarregantPropietats && !esCanviDeFinestra(parEvent))
        ProcessaValor();
    QComboBox::focusOutEvent(parEvent);
}

void tLLCombo::keyPressEvent(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_Return || parEvent->key() == Qt::Key_Enter) {
        // Enter applies the current entry even when it is unchanged, which currentIndexChanged
        // would not report.
        ProcessaValor();
        parEvent->accept();
        return;
    }
    QComboBox::keyPressEvent(parEvent);
}

// --- Buttons and captions ------------------------------------------------------------------

tLLSpeedButton::tLLSpeedButton(QWidget* parPare) : QToolButton(parPare)
{
    // A click on the button leaves the focus in the editor, so it does not trigger the editor's
    // exit handling.
    setFocusPolicy(Qt::NoFocus);
}

tLLLabelPropietat::tLLLabelPropietat(const QString& parText, QWidget* parPare) : QLabel(parText, parPare) {}

void tLLLabelPropietat::mousePressEvent(QMouseEvent* parEvent)
{
    // For a check box a click on the caption acts like a click on the box: toggling emits the
    // signal that applies the value.
    if (auto* check = qobject_cast<tLLPropCheck*>(FocusControl)) {
        check->setFocus(Qt::MouseFocusReason);
        check->toggle();
        return;
    }
    // Other controls only receive the focus, which for a text editor runs entra. A caption with no
    // FocusControl does nothing of its own.
    if (FocusControl)
        FocusControl->setFocus(Qt::MouseFocusReason);
    QLabel::mousePressEvent(parEvent);
}
