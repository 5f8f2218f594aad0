/*
 * Gives Qt's memo, check box, group box, radio group and combo box the keyboard handling, colours
 * and focus frame of the old framework. The memo borrows the window's F2 button while it is being
 * edited and returns it on leaving, and it reports to the main window through numbered messages.
 * It also shares the overwrite mode with TM61Edit through a static flag. The check box holds its
 * own state next to Qt's and paints from its own. Callbacks such as OnKeyPress, OnClick and
 * OnCanviEnabled are optional and tested before use.
 */
#include "M61Controls.h"

#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextBlock>

// Moves back one control but refuses to wrap round. With the order A, B, C and the focus on A, the
// previous control may come out as C; its index 2 is greater than 0, so the focus stays and the
// answer is false.
bool EnfocaAnteriorSenseVolta(QWidget* parControl)
{
    QWidget* pare = parControl->parentWidget();
    QWidget* anterior = DonaControlSeguent(pare, parControl, false);
    if (!anterior)
        return false;
    const QList<QWidget*> ordre = OrdreTabulacioM61(pare);
    if (ordre.indexOf(anterior) > ordre.indexOf(parControl))
        return false;
    anterior->setFocus(Qt::BacktabFocusReason);
    return true;
}

// The palette comes by value, so the caller's own stays as it was until the result is set. Roles
// other than Base and Text are carried over.
static QPalette PaletaEdicio(QPalette parPaleta, const QColor& parFons, const QColor& parText)
{
    parPaleta.setColor(QPalette::Base, parFons);
    parPaleta.setColor(QPalette::Text, parText);
    return parPaleta;
}

// ---- Memo

TM61Memo::TM61Memo(QWidget* parPare) : QPlainTextEdit(parPare)
{
    resize(218, 84);
    // Tab leaves the memo instead of inserting a tab character.
    setTabChangesFocus(true);
    setFont(FontEdicioM61());
    setPalette(PaletaEdicio(palette(), ColorFonsEdicioM61(), ColorTextEdicioM61()));
    ColocaEtiqueta();
    // A memo made on its parent gets no parent change: it joins the spelling checker now, sent
    // (a message posted before the window's own modal loop would wait for that loop to end).
    if (parPare)
        if (QWidget* principal = FinestraPrincipalM61()) {
            // A sent event is handled before sendEvent returns and is not taken over by Qt, so it
            // can live on the stack; a posted one would have to be on the heap.
            TM61MissatgeEvent missatge(1896, qintptr(this));
            QCoreApplication::sendEvent(principal, &missatge);
        }
}

TM61Memo::~TM61Memo()
{
    // The button belongs to the window and can outlive the memo, so it must be returned first or
    // its signals would stay blocked. The label is a child of the memo's parent, so destroying the
    // memo would not remove it.
    TornaBotoF2();
    delete fEtiqueta;
}

// The label lies under the memo, as the old painted labels lay under windowed controls: it never
// takes the memo's clicks or scrolling.
void TM61Memo::ColocaEtiqueta()
{
    QWidget* pare = parentWidget();
    if (!pare) {
        delete fEtiqueta;
        return;
    }
    if (!fEtiqueta) {
        fEtiqueta = new QLabel(pare);
        fEtiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else if (fEtiqueta->parentWidget() != pare) {
        // The label must share the memo's parent: its geometry is in the parent's coordinates and
        // stackUnder works between siblings.
        fEtiqueta->setParent(pare);
    }
    fEtiqueta->setGeometry(geometry());
    fEtiqueta->stackUnder(this);
    fEtiqueta->setVisible(SoloLectura);
}

void TM61Memo::moveEvent(QMoveEvent* event)
{
    QPlainTextEdit::moveEvent(event);
    if (fEtiqueta)
        fEtiqueta->setGeometry(geometry());
}

void TM61Memo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (fEtiqueta)
        fEtiqueta->setGeometry(geometry());
}

// Disabling here means read-only, not Qt's disabled state, so the text can still be scrolled and
// selected. A call that changes nothing returns at once and leaves the colours alone; the memo's
// own background applies only while it is editable.
void TM61Memo::PosaEnabled(bool parEnabled)
{
    if (SoloLectura == !parEnabled)
        return;
    SoloLectura = !parEnabled;
    setReadOnly(SoloLectura);
    const QColor fons = SoloLectura ? ColorFonsDesactivatM61() : (UsaColorFons ? ColorFonsMemo : ColorFonsEdicioM61());
    setPalette(PaletaEdicio(palette(), fons, SoloLectura ? ColorTextDesactivatM61() : ColorTextEdicioM61()));
    if (fEtiqueta)
        fEtiqueta->setVisible(SoloLectura);
    viewport()->update();
}

// An empty memo does not count as selected. Line breaks take one character in both the text and
// the cursor positions, so "abc" and "de" on two lines need a selection from 0 to 6.
bool TM61Memo::TotSeleccionat() const
{
    const QTextCursor cursor = textCursor();
    return !toPlainText().isEmpty() && cursor.selectionStart() == 0
        && cursor.selectionEnd() == toPlainText().size();
}

// A block is a whole paragraph, so the place where a long line merely wraps does not count as its
// end.
bool TM61Memo::AlFinalDeLinia() const
{
    return textCursor().atEnd() || textCursor().atBlockEnd();
}

void TM61Memo::PrenBotoF2()
{
    auto* boto = window()->findChild<TM61BotoF2*>();
    // A memo that already holds the button stops here; a second call would otherwise save the
    // borrowed state as the one to restore.
    if (!boto || fF2.Boto)
        return;
    fF2 = {boto, boto->property("Tag").toInt(), boto->isEnabled()};
    boto->setEnabled(true);
    PosaHintIdioma(boto, 12520);
    boto->PosaTipusImatge(tboto_F2_Corrector);
    // The window's own handler stays connected but silent while the memo holds the button.
    boto->blockSignals(true);
    // With its signals blocked the button reports no click, so the memo watches the mouse release
    // itself.
    boto->installEventFilter(this);
}

void TM61Memo::TornaBotoF2()
{
    TM61BotoF2* boto = fF2.Boto;
    if (!boto)
        return;
    boto->removeEventFilter(this);
    boto->blockSignals(false);
    boto->setEnabled(fF2.Enabled);
    // With a language loaded, the old number goes through PosaHintIdioma, as it did when the
    // button was borrowed; without one only the property is put back.
    if (M61GLOB && M61GLOB->Idioma)
        PosaHintIdioma(boto, fF2.Tag);
    else
        boto->setProperty("Tag", fF2.Tag);
    // Emptying the record marks the button as returned, which lets the next entry borrow it and
    // makes a repeated return do nothing.
    fF2 = {};
}

bool TM61Memo::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (parObjecte == fF2.Boto && event->type() == QEvent::MouseButtonRelease) {
        auto* boto = static_cast<QWidget*>(parObjecte);
        auto* ratoli = static_cast<QMouseEvent*>(event);
        // Letting go outside the button cancels the press, as with an ordinary click.
        if (boto->rect().contains(ratoli->position().toPoint()))
            PostaMissatgePrincipalM61(1894, -3);  // check the spelling now
    }
    return QPlainTextEdit::eventFilter(parObjecte, event);
}

void TM61Memo::focusInEvent(QFocusEvent* event)
{
    if (SoloLectura) {
        QPlainTextEdit::focusInEvent(event);
        return;
    }
    if (M61GLOB && M61GLOB->Idioma)
        PrenBotoF2();
    QString text = toPlainText();
    // Trailing blanks and line breaks go on entry: "abc" followed by a blank and two line breaks
    // becomes "abc".
    while (text.endsWith(u' ') || text.endsWith(u'\n'))
        text.chop(1);
    // Set only when something was cut, because setPlainText also clears the undo history and moves
    // the cursor.
    if (text != toPlainText())
        setPlainText(text);
    // This is the trimmed text, which Home at the very start puts back.
    TextEntrada = text;
    QPlainTextEdit::focusInEvent(event);
    // The full selection is also a signal for keyPressEvent: while it lasts, Enter leaves forwards
    // and Backspace leaves backwards.
    if (AutoSelect)
        selectAll();
    TM61Edit::ModeSobreescriure = true;
    viewport()->update();
}

void TM61Memo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Switching to another window or opening a popup, such as the context menu, is not leaving the
    // memo, so it keeps the F2 button.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    TornaBotoF2();
    viewport()->update();
}

// Leaves the memo forwards. Some windows, recognised by object name, have a way of their own;
// elsewhere the focus goes to the next control, or to the accept button when there is none further
// on.
void TM61Memo::SurtAmbIntro()
{
    QWidget* finestra = window();
    const QString nom = finestra->objectName();
    if (nom == QLatin1String("LGASMFF") || nom == QLatin1String("VQASMFF")) {
        // These windows' memos lead to their next page, and from the last one to the end button.
        auto* pagines = finestra->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        if (!pagines)
            pagines = finestra->findChild<QTabWidget*>(QStringLiteral("PageControl"));
        // With three pages, index 1 leads to page 2; from index 2 the next would be 3, which is
        // not below the count, so the end button is clicked. A hidden next page leads there as
        // well.
        const int seguent = pagines ? pagines->currentIndex() + 1 : -1;
        if (pagines && seguent < pagines->count() && pagines->isTabVisible(seguent))
            pagines->setCurrentIndex(seguent);  // its change notification follows
        else if (auto* fi = finestra->findChild<TM61BotoFIN*>())
            fi->click();
        return;
    }
    if ((nom == QLatin1String("KVCRMFF") || nom == QLatin1String("NXCRMFF")) && OnKeyPress) {
        // The handler gets a carriage return as if it had been typed; what it writes back into the
        // character is not used.
        QChar intro(13);
        OnKeyPress(this, intro);
        return;
    }
    QWidget* pare = parentWidget();
    TM61BotoAceptar* acceptar = window()->findChild<TM61BotoAceptar*>();
    // Enabled before the focus is moved, since a disabled button would not accept it.
    if (acceptar)
        acceptar->setEnabled(true);
    QWidget* seguent = DonaControlSeguent(pare, this, true);
    if (qobject_cast<TM61BotoAceptar*>(seguent)) {
        seguent->setFocus(Qt::TabFocusReason);
        return;
    }
    // The same guard against wrapping as in EnfocaAnteriorSenseVolta, in the other direction: a
    // next control that lies earlier in the order means this memo was the last.
    const QList<QWidget*> ordre = OrdreTabulacioM61(pare);
    if (seguent && ordre.indexOf(seguent) > ordre.indexOf(this))
        seguent->setFocus(Qt::TabFocusReason);
    else if (acceptar)
        acceptar->setFocus(Qt::TabFocusReason);
}

// The order of the branches matters: spelling shortcuts come first, then the keys that navigate,
// and what is left reaches TeclaPlataforma, where OnKeyPress may change it.
void TM61Memo::keyPressEvent(QKeyEvent* event)
{
    if (TractaDreceresOrtografia(event))
        return;
    const int tecla = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    QTextCursor cursor = textCursor();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Right after entering (the whole text selected) Enter leaves; after typing it breaks the line.
        if (!toPlainText().trimmed().isEmpty() && TotSeleccionat() && !SoloLectura) {
            SurtAmbIntro();
            return;
        }
        TeclaPlataforma(event);
        return;
    }
    // On a fully selected text Backspace goes back one control and deletes nothing; it does the
    // same at position 0 without a selection. With a partial selection it deletes as usual.
    if (tecla == Qt::Key_Backspace && (TotSeleccionat() || (cursor.position() == 0 && !cursor.hasSelection()))) {
        cursor.clearSelection();
        setTextCursor(cursor);
        EnfocaAnteriorSenseVolta(this);
        return;
    }
    if (control && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        cursor.movePosition(tecla == Qt::Key_Up ? QTextCursor::Start : QTextCursor::End);
        setTextCursor(cursor);
        return;
    }
    if (tecla == Qt::Key_Home && !control) {
        // The first Home goes to the start of the whole text, not of the line. A second one,
        // already at 0, discards what was typed since entering and restores TextEntrada.
        if (cursor.position() == 0 && !cursor.hasSelection())
            setPlainText(TextEntrada);
        // Fetched again because setPlainText replaced the document's content under the earlier
        // cursor.
        cursor = textCursor();
        cursor.movePosition(QTextCursor::Start);
        setTextCursor(cursor);
        return;
    }
    // On a fully selected text Insert starts editing at the beginning without losing it. Otherwise
    // it flips the overwrite flag, which is static and so changes for the edits too.
    if (tecla == Qt::Key_Insert) {
        if (TotSeleccionat()) {
            cursor.clearSelection();
            cursor.movePosition(QTextCursor::Start);
            setTextCursor(cursor);
        } else {
            TM61Edit::ModeSobreescriure = !TM61Edit::ModeSobreescriure;
        }
        return;
    }
    if (tecla == Qt::Key_F2) {
        // While the memo holds the button its signals are blocked and click() would reach nobody,
        // so the message is posted directly.
        if (fF2.Boto)
            PostaMissatgePrincipalM61(1894, -3);
        else if (auto* boto = window()->findChild<TM61BotoF2*>())
            boto->click();
        return;
    }
    // Within an unwrapped line the first End only moves to its end; pressed again there, it clicks
    // the window's end button if that is enabled.
    if (tecla == Qt::Key_End && (AlFinalDeLinia() || TotSeleccionat())) {
        if (auto* fi = window()->findChild<TM61BotoFIN*>(); fi && fi->isEnabled())
            fi->click();
    }
    TeclaPlataforma(event);
}

// Passes the key to the base class after OnKeyPress has seen it. Keys that do not produce exactly
// one character, such as the arrows, skip the handler. A handler that sets the character to null
// swallows the key.
void TM61Memo::TeclaPlataforma(QKeyEvent* event)
{
    if (!OnKeyPress || event->text().size() != 1) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QChar tecleja = event->text().at(0);
    QChar tecla = tecleja;
    OnKeyPress(this, tecla);
    if (tecla.isNull())
        return;
    if (tecla == tecleja) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // A changed character needs an event of its own: if the handler turns 'a' into 'A', the copy
    // carries the text "A" with the original key code and modifiers.
    QKeyEvent canviada(event->type(), event->key(), event->modifiers(), QString(tecla), event->isAutoRepeat(), event->count());
    QPlainTextEdit::keyPressEvent(&canviada);
}

void TM61Memo::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::AltModifier)
        return;
    QPlainTextEdit::wheelEvent(event);
}

void TM61Memo::contextMenuEvent(QContextMenuEvent* event)
{
    if (!SoloLectura)
        QPlainTextEdit::contextMenuEvent(event);
}

void TM61Memo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        // The event arrives after the change, so parentWidget() is already the new parent: with
        // one the memo joins the checker, without one it sends the other message.
        PostaMissatgePrincipalM61(parentWidget() ? 1896 : 1895, qintptr(this));
        ColocaEtiqueta();
    }
    QPlainTextEdit::changeEvent(event);
}

void TM61Memo::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (hasFocus() && !SoloLectura && frameShape() != QFrame::NoFrame) {
        // The frame goes on the viewport, which covers the text area, and after the base call,
        // which would otherwise paint over it.
        QPainter canvas(viewport());
        PintaMarcFocusM61(canvas, viewport()->rect());
    }
}

// ---- Check box

TM61CheckBox::TM61CheckBox(QWidget* parPare) : QCheckBox(parPare)
{
    resize(97, 16);
    setFocusPolicy(Qt::StrongFocus);
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
}

// An unchanged value returns without notifying. A greyed box keeps its greyed state while fChecked
// changes beneath it, and OnCheckedChanged runs last so that it sees the new values.
void TM61CheckBox::SetChecked(bool parValor)
{
    if (parValor == fChecked)
        return;
    fChecked = parValor;
    if (fState != TM61CheckBoxState::cbGrayed)
        fState = parValor ? TM61CheckBoxState::cbChecked : TM61CheckBoxState::cbUnchecked;
    QCheckBox::setChecked(parValor);
    update();
    if (OnCheckedChanged)
        OnCheckedChanged(this);
}

// Sets the state without calling OnCheckedChanged. Greying leaves fChecked as it was and also
// allows the greyed state from then on.
void TM61CheckBox::PosaState(TM61CheckBoxState parState)
{
    fState = parState;
    if (parState == TM61CheckBoxState::cbChecked)
        fChecked = true;
    else if (parState == TM61CheckBoxState::cbUnchecked)
        fChecked = false;
    else
        fAllowGrayed = true;
    update();
}

void TM61CheckBox::PosaAllowGrayed(bool parValor)
{
    fAllowGrayed = parValor;
    // Leaving the greyed state falls back on the remembered value: a box that was checked when
    // greyed comes out checked.
    if (!parValor && fState == TM61CheckBoxState::cbGrayed)
        fState = fChecked ? TM61CheckBoxState::cbChecked : TM61CheckBoxState::cbUnchecked;
    update();
}

bool TM61CheckBox::event(QEvent* event)
{
    // The caption's accelerator focuses the box without toggling it.
    if (event->type() == QEvent::Shortcut) {
        setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QCheckBox::event(event);
}

void TM61CheckBox::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    if ((tecla == Qt::Key_Space || tecla == Qt::Key_Insert) && !(event->modifiers() & Qt::ShiftModifier)) {
        // Repeats from a held key are swallowed, so one long press calls OnClick once. The value
        // has not changed yet at that point; the toggle waits for the release.
        if (!event->isAutoRepeat()) {
            if (OnClick)
                OnClick(this);
            fPremut = true;
            update();
        }
        return;
    }
    if (tecla == Qt::Key_Backspace) {
        EnfocaAnteriorSenseVolta(this);
        return;
    }
    // Skips QCheckBox on purpose: its handling of keys such as the arrows would apply otherwise.
    // QWidget leaves the key unaccepted, so the parent can use it.
    QWidget::keyPressEvent(event);
}

void TM61CheckBox::keyReleaseEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    if ((tecla == Qt::Key_Space || tecla == Qt::Key_Insert) && !event->isAutoRepeat()) {
        fPremut = false;
        if (fState != TM61CheckBoxState::cbGrayed)
            SetChecked(!fChecked);
        update();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TM61CheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || fState == TM61CheckBoxState::cbGrayed)
        return;
    fPremut = true;
    // The focus is needed for the release, which does not toggle a box that has lost it.
    setFocus(Qt::MouseFocusReason);
    update();
}

void TM61CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !fPremut)
        return;
    fPremut = false;
    // Dragging out of the box before letting go cancels the click. As with the keyboard, OnClick
    // runs before the value changes.
    if (hasFocus() && fState != TM61CheckBoxState::cbGrayed && rect().contains(event->position().toPoint())) {
        if (OnClick)
            OnClick(this);
        SetChecked(!fChecked);
    }
    update();
}

void TM61CheckBox::focusInEvent(QFocusEvent* event)
{
    QCheckBox::focusInEvent(event);
    update();
}

void TM61CheckBox::focusOutEvent(QFocusEvent* event)
{
    // A press interrupted by losing the focus is forgotten, so a late mouse release does not
    // toggle the box.
    fPremut = false;
    QCheckBox::focusOutEvent(event);
    update();
}

void TM61CheckBox::PintaMarca(QPainter& parCanvas, const QRect& parCaixa)
{
    const QPoint o = parCaixa.topLeft();
    auto linia = [&](int x1, int y1, int x2, int y2) { parCanvas.drawLine(o + QPoint(x1, y1), o + QPoint(x2, y2)); };
    parCanvas.setPen(ColorTextEdicioM61());
    parCanvas.setBrush(ColorTextEdicioM61());
    switch (CheckBoxType) {
    case TM61CheckBoxType::cbMark:
        // Three copies of the tick, each one pixel lower, make the stroke thicker; the first runs
        // from (3,5) to (6,8) and from (6,6) to (10,2), measured from the box's corner.
        for (int i = 0; i < 3; ++i) {
            linia(3, 5 + i, 6, 8 + i);
            linia(6, 6 + i, 10, 2 + i);
        }
        break;
    case TM61CheckBoxType::cbCross:
        linia(8, 3, 2, 9), linia(9, 3, 2, 10), linia(9, 4, 3, 10);
        linia(3, 4, 9, 10), linia(3, 3, 10, 10), linia(4, 3, 10, 9);
        break;
    case TM61CheckBoxType::cbBullet:
        parCanvas.drawEllipse(parCaixa.adjusted(4, 4, -4, -4));
        break;
    case TM61CheckBoxType::cbDiamond:
        parCanvas.setPen(Qt::black);
        parCanvas.drawPoint(o + QPoint(6, 3));
        parCanvas.drawPoint(o + QPoint(6, 9));
        parCanvas.setPen(ColorTextEdicioM61());
        linia(5, 4, 8, 4), linia(5, 8, 8, 8), linia(4, 5, 9, 5), linia(4, 7, 9, 7), linia(3, 6, 10, 6);
        break;
    case TM61CheckBoxType::cbRect:
        parCanvas.fillRect(parCaixa.adjusted(4, 4, -4, -4), ColorTextEdicioM61());
        break;
    }
}

// Draws caption, box and mark itself without calling QCheckBox, and from fState and fChecked
// rather than Qt's own state.
void TM61CheckBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    QFont font = this->font();
    font.setFamily(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    canvas.setFont(font);
    // The box is 13 pixels square and centred vertically. At the initial 97 x 16 it lies at y = 1,
    // and at x = 83 when it is on the right; JustificacioDreta puts the box on the left and the
    // caption to its right.
    const int caixaY = (height() - 13) / 2;
    const QRect caixa = JustificacioDreta ? QRect(1, caixaY, 13, 13) : QRect(width() - 14, caixaY, 13, 13);
    const QRect areaText = JustificacioDreta ? rect().adjusted(18, 0, 0, 0) : rect().adjusted(1, 0, -17, 0);
    QString titol = text().left(128);
    // A single '&' at the end would be read as an accelerator mark with no letter after it, so
    // "A&" becomes "A& ". A final "&&" already stands for a plain ampersand.
    if (titol.endsWith(u'&') && !titol.endsWith(QLatin1String("&&")))
        titol.append(u' ');
    const int alineacio = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::TextExpandTabs;
    if (isEnabled()) {
        canvas.setPen(palette().color(QPalette::WindowText));
        canvas.drawText(areaText, alineacio, titol);
    } else {
        // The light copy one pixel down and to the right, with the dark text over it, gives
        // disabled captions their engraved look.
        canvas.setPen(palette().color(QPalette::Light));
        canvas.drawText(areaText.translated(1, 1), alineacio, titol);
        canvas.setPen(palette().color(QPalette::Dark));
        canvas.drawText(areaText, alineacio, titol);
    }
    QColor fons = ColorFonsEdicioM61();
    if (!isEnabled())
        fons = ColorFonsDesactivatM61();
    else if (fState == TM61CheckBoxState::cbGrayed || (fPremut && hasFocus()))
        fons = palette().color(QPalette::Button);
    canvas.fillRect(caixa.adjusted(2, 2, -2, -2), fons);
    // With themes active the style draws the frame and the mark, so the hand-drawn edges, the
    // focus frame and CheckBoxType below do not apply.
    if (TemesActius()) {
        // The platform's own check box in the theme's state for checked, enabled and focused.
        QStyleOptionButton opcio;
        opcio.initFrom(this);
        opcio.rect = caixa;
        opcio.state = (isEnabled() ? QStyle::State_Enabled : QStyle::State_None)
            | (fChecked ? QStyle::State_On : QStyle::State_Off) | (hasFocus() ? QStyle::State_HasFocus : QStyle::State_None);
        if (fState == TM61CheckBoxState::cbGrayed)
            opcio.state |= QStyle::State_NoChange;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opcio, &canvas, this);
        return;
    }
    if (hasFocus()) {
        PintaMarcFocusM61(canvas, caixa);
    } else {
        // Dark edges at the top and left with light ones at the bottom and right make the box look
        // sunken.
        canvas.setPen(palette().color(QPalette::Dark));
        canvas.drawLine(caixa.topLeft(), caixa.topRight());
        canvas.drawLine(caixa.topLeft(), caixa.bottomLeft());
        canvas.setPen(palette().color(QPalette::Light));
        canvas.drawLine(caixa.bottomLeft(), caixa.bottomRight());
        canvas.drawLine(caixa.topRight(), caixa.bottomRight());
    }
    // The mark follows fChecked, not fState, so a box greyed while checked still shows it.
    if (fChecked)
        PintaMarca(canvas, caixa);
}

// ---- Group box and radio group

TM61GroupBox::TM61GroupBox(QWidget* parPare) : QGroupBox(parPare)
{
    resize(200, 32);
}

void TM61GroupBox::PosaAmagaMarc(bool parAmaga)
{
    fAmagaMarc = parAmaga;
    setFlat(parAmaga);
    update();
}

void TM61GroupBox::PosaColorMarc(const QColor& parColor)
{
    ColorMarc = parColor;
    update();
}

void TM61GroupBox::PosaColorRelleu(const QColor& parColor)
{
    ColorRelleu = parColor;
    update();
}

void TM61GroupBox::paintEvent(QPaintEvent* event)
{
    // With the frame hidden the title is not drawn either; the controls inside paint themselves
    // and stay visible.
    if (fAmagaMarc)
        return;
    // One valid colour is enough to switch from Qt's painting to this one.
    if (!ColorMarc.isValid() && !ColorRelleu.isValid()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter canvas(this);
    QFont negreta = font();
    negreta.setBold(true);
    canvas.setFont(negreta);
    const int h = QFontMetrics(negreta).height();
    // The top line runs through the middle of the title: a text height of 16 puts it at y = 8.
    const int a = h / 2;
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(ColorRelleu);
    canvas.drawRect(RectangleExclusiu(0, a, width(), height()));
    // The relief goes down twice, the second time one pixel further in, and the frame colour is
    // drawn over it afterwards, so this order decides which colour stays visible.
    canvas.drawRect(RectangleExclusiu(1, a + 1, width() - 1, height() - 1));
    canvas.setPen(ColorMarc);
    canvas.drawRect(RectangleExclusiu(0, a, width() - 1, height() - 1));
    if (!title().isEmpty()) {
        const QString text = u' ' + title() + u' ';
        const QRect caixa = canvas.boundingRect(QRect(12, 0, width(), h), Qt::TextSingleLine | Qt::TextShowMnemonic, text);
        // Filling the title's area first interrupts the frame line behind the text.
        canvas.fillRect(caixa, palette().color(QPalette::Window));
        canvas.drawText(caixa, Qt::TextSingleLine | Qt::TextShowMnemonic, text);
    }
}

TM61RadioGroup::TM61RadioGroup(QWidget* parPare) : TM61GroupBox(parPare)
{
    // Made with the group as parent, the grid becomes its layout. ColocaBotons casts layout() to
    // QGridLayout unchecked, so it must not be replaced by another kind.
    new QGridLayout(this);
}

void TM61RadioGroup::PosaItems(const QStringList& parItems)
{
    // The old buttons go first, and deleting a widget also takes it out of the grid. The selection
    // goes with them: after this call ItemIndex() is -1 until something is chosen.
    qDeleteAll(fBotons);
    fBotons.clear();
    fItems = parItems;
    for (const QString& item : parItems) {
        auto* boto = new QRadioButton(item, this);
        fBotons.append(boto);
    }
    ColocaBotons();
}

void TM61RadioGroup::ColocaBotons()
{
    auto* graella = static_cast<QGridLayout*>(layout());
    const int columnes = std::max(Columns, 1);
    // Rounded up and filled column by column: five items in two columns give (5 + 1) / 2 = 3 rows,
    // and item 3 starts the second column. A Columns value below 1 counts as 1, which also avoids
    // dividing by zero.
    const int files = (int(fBotons.size()) + columnes - 1) / columnes;
    for (int i = 0; i < fBotons.size(); ++i)
        graella->addWidget(fBotons.at(i), i % std::max(files, 1), i / std::max(files, 1));
}

QRadioButton* TM61RadioGroup::Boto(int parIndex) const
{
    return parIndex >= 0 && parIndex < fBotons.size() ? fBotons.at(parIndex) : nullptr;
}

int TM61RadioGroup::ItemIndex() const
{
    for (int i = 0; i < fBotons.size(); ++i)
        if (fBotons.at(i)->isChecked())
            return i;
    return -1;
}

void TM61RadioGroup::PosaItemIndex(int parIndex)
{
    if (QRadioButton* boto = Boto(parIndex)) {
        boto->setChecked(true);
        return;
    }
    for (QRadioButton* boto : fBotons)
        if (boto->isChecked()) {
            // Qt does not let the checked button of an exclusive group be unchecked, so the
            // exclusivity is lifted for that moment. This is how an index out of range clears the
            // selection.
            boto->setAutoExclusive(false);
            boto->setChecked(false);
            boto->setAutoExclusive(true);
        }
}

bool TM61RadioGroup::BotoHabilitat(int parIndex) const
{
    const QRadioButton* boto = Boto(parIndex);
    // An index without a button counts as enabled.
    return !boto || boto->isEnabled();
}

void TM61RadioGroup::HabilitaBoto(int parIndex, bool parValor)
{
    QRadioButton* boto = Boto(parIndex);
    if (!boto)
        return;
    boto->setEnabled(parValor);
    boto->update();
    const int seleccionat = ItemIndex();
    if (seleccionat < 0 || BotoHabilitat(seleccionat))
        return;
    // A selection left on a disabled button moves on: with four buttons and 2 just disabled, it
    // tries 3, then 1 and 0. If none is enabled, nothing stays selected.
    for (int i = seleccionat; i < fBotons.size(); ++i)
        if (BotoHabilitat(i))
            return PosaItemIndex(i);
    for (int i = seleccionat - 1; i >= 0; --i)
        if (BotoHabilitat(i))
            return PosaItemIndex(i);
    PosaItemIndex(-1);
}

// OnCanviEnabled is called twice: before the change with the requested value, which it may alter
// through the pointer, and afterwards with the previous state, marked by false.
void TM61RadioGroup::PosaEnabled(bool parValor)
{
    bool valor = parValor;
    if (OnCanviEnabled)
        OnCanviEnabled(&valor, true);
    bool anterior = isEnabled();
    setEnabled(valor);
    if (OnCanviEnabled)
        OnCanviEnabled(&anterior, false);
}

void TM61RadioGroup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert && !fBotons.isEmpty()) {
        // Goes round: with three buttons, 2 leads to (2 + 1) % 3 = 0, and no selection (-1) also
        // leads to 0. The empty group was excluded above, as it would divide by zero.
        const int seguent = (ItemIndex() + 1) % int(fBotons.size());
        PosaItemIndex(seguent);
        fBotons.at(seguent)->setFocus(Qt::OtherFocusReason);
        return;
    }
    TM61GroupBox::keyPressEvent(event);
}

// ---- Combo box

TM61ComboBox::TM61ComboBox(QWidget* parPare) : QComboBox(parPare)
{
    resize(width(), 22);
    setFont(FontEdicioM61());
    setMaxVisibleItems(8);
    setPalette(PaletaEdicio(palette(), ColorFonsEdicioM61(), ColorTextEdicioM61()));
}

// The false answer lets keyPressEvent hand Home or End to the combo when the window has no usable
// button for it.
bool TM61ComboBox::PremBotoIniFin(bool parInici)
{
    QAbstractButton* boto = parInici ? static_cast<QAbstractButton*>(window()->findChild<TM61BotoINI*>())
                                     : static_cast<QAbstractButton*>(window()->findChild<TM61BotoFIN*>());
    if (!boto || !boto->isVisible() || !boto->isEnabled())
        return false;
    boto->click();
    return true;
}

void TM61ComboBox::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    // Swallowed, because Qt would open the list with this combination; here Insert opens it.
    if ((event->modifiers() & Qt::AltModifier) && (tecla == Qt::Key_Up || tecla == Qt::Key_Down))
        return;
    if (tecla == Qt::Key_Insert) {
        showPopup();
        return;
    }
    if ((tecla == Qt::Key_Home || tecla == Qt::Key_End) && PremBotoIniFin(tecla == Qt::Key_Home))
        return;
    QComboBox::keyPressEvent(event);
}

void TM61ComboBox::showPopup()
{
    PostaMissatgePrincipalM61(2150, 0);  // the main window closes an open hint
    QComboBox::showPopup();
}

void TM61ComboBox::paintEvent(QPaintEvent* event)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, isEnabled() ? ColorFonsEdicioM61() : ColorFonsDesactivatM61());
    paleta.setColor(QPalette::Text, !isEnabled() ? ColorTextDesactivatM61() : TextVermell ? QColor(Qt::red) : ColorTextEdicioM61());
    // setPalette asks for another repaint, so setting it unconditionally would make the combo
    // repaint without end. On the next pass the palettes match and the loop stops.
    if (paleta != palette())
        setPalette(paleta);
    QComboBox::paintEvent(event);
    if (hasFocus() && window()->isActiveWindow()) {
        QPainter canvas(this);
        PintaMarcFocusM61(canvas, rect());
    }
}

void TM61ComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    update();
}

void TM61ComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    update();
}
