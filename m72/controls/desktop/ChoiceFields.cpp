/*
 * Draws and runs the two choice fields: a check box painted here by hand and a radio group that
 * creates and places its own buttons. In the check box the press gives feedback, the OnClick
 * preview comes while the old value still holds, and the release makes the change through
 * PosaChecked. In the group, button clicks meet in BotoClicat, which rewrites the marks and stores
 * the index before OnClick, while values set by code pass through PosaItemIndex and stay silent.
 * Both load a stored text with CarregaValorCamp and keep the result in vOriginal. Keyboard moves
 * share the helpers at the top, which compare places in Qt's focus chain.
 */
#include "ChoiceFields.h"

#include "BaseWindow.h"
#include "FieldRules.h"
#include "GlobalColours.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyleOptionButton>

namespace {

QFont fontCamp(const QFont& parBase)
{
    // Family and size are fixed; other attributes of the base font, such as bold or italic, carry
    // over.
    QFont font = parBase;
    font.setFamily(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    return font;
}

QList<QWidget*> ordreTab(QWidget* parPare)
{
    // Qt's focus chain is a ring through the whole window, so the walk starts after parPare, stops
    // on coming back to it, and keeps just its descendants, at whatever depth.
    QList<QWidget*> llista;
    for (QWidget* actual = parPare->nextInFocusChain(); actual && actual != parPare; actual = actual->nextInFocusChain())
        if (parPare->isAncestorOf(actual) && !llista.contains(actual))
            llista.append(actual);
    return llista;
}

// The control that stands for parControl in the tab order: a radio button's group.
QWidget* representant(QWidget* parControl)
{
    // The group stands in for its buttons, so that a move onto one of them is compared by the
    // group's place and not by the button's own, which may lie after it.
    if (qobject_cast<TGroupButton2*>(parControl))
        return parControl->parentWidget();
    return parControl;
}

void enfoca(QWidget* parControl)
{
    if (parControl)
        parControl->setFocus(Qt::TabFocusReason);
}

// Backspace goes back only to a control that does not come later in the tab order (the
// search wraps round at the first control).
void tornaEnrere(QWidget* parControl, QWidget* parReferencia)
{
    QWidget* pare = parReferencia->parentWidget();
    if (!pare)
        return;
    // With three controls in order, Backspace on the first may get the third as its predecessor; 2
    // > 0 means it comes later, so the focus stays where it is. The search starts from parControl,
    // while the comparison uses parReferencia.
    QWidget* anterior = DonaSeguentControl(pare, parControl, false);
    if (anterior && !OrdreTabPosterior(pare, representant(anterior), parReferencia))
        enfoca(anterior);
}

}  // namespace

void AvisaFormulariControlEnfocat(QWidget* parControl)
{
    // Climbs from the parent to the nearest form or top-level window and stops there, so one form
    // gets the message. A null control sends nothing.
    for (QWidget* pare = parControl ? parControl->parentWidget() : nullptr; pare; pare = pare->parentWidget())
        if (qobject_cast<TM72FinestraF*>(pare) || pare->isWindow()) {
            // Posted and not sent: the form handles it from the event loop, after the focus change
            // has finished. The event queue owns and deletes the message.
            QCoreApplication::postEvent(pare, new tM72Missatge(M72MSG_ControlEnfocat));
            return;
        }
}

bool OrdreTabPosterior(QWidget* parPare, QWidget* parControl, QWidget* parReferencia)
{
    const QList<QWidget*> llista = ordreTab(parPare);
    // A control outside the list has index -1, so it never counts as later, while a listed control
    // counts as later than a reference that is not listed.
    return llista.indexOf(parControl) > llista.indexOf(parReferencia);
}

// ---- Check box

tM72CheckBox::tM72CheckBox(QWidget* parent) : QWidget(parent)
{
    resize(97, 16);
    setFocusPolicy(Qt::StrongFocus);
    setFont(QFont(QStringLiteral("VeltronaPR9"), 9));
    Color = palette().color(QPalette::Button);
    setAutoFillBackground(false);
}

void tM72CheckBox::PosaChecked(bool parChecked)
{
    // Setting the same value again raises nothing, which also stops two linked boxes from
    // signalling each other without end.
    if (fChecked == parChecked)
        return;
    fChecked = parChecked;
    // A grayed box stays grayed; fChecked changes underneath and shows again when
    // PosaAllowGrayed(false) takes the gray away.
    if (fState != cbGrayed)
        fState = fChecked ? cbChecked : cbUnchecked;
    update();
    emit OnCheckedChanged();
}

void tM72CheckBox::PosaState(tM72CheckBoxState parState)
{
    if (fState == parState)
        return;
    // Gray leaves fChecked as it was and switches fAllowGrayed on by itself, so callers need not
    // allow it first.
    fState = parState;
    if (parState == cbChecked)
        fChecked = true;
    else if (parState == cbGrayed)
        fAllowGrayed = true;
    else
        fChecked = false;
    update();
}

void tM72CheckBox::PosaAllowGrayed(bool parAllowGrayed)
{
    fAllowGrayed = parAllowGrayed;
    // Withdrawing the permission from a gray box returns it to the value that fChecked kept
    // meanwhile.
    if (!parAllowGrayed && fState == cbGrayed) {
        fState = fChecked ? cbChecked : cbUnchecked;
        update();
    }
}

void tM72CheckBox::PosaCaption(const QString& parCaption)
{
    if (fCaption == parCaption)
        return;
    fCaption = parCaption;
    // The caption's accelerator character takes the focus to the box.
    delete fAccelerador;
    // Cleared at once because the new caption may have no accelerator, and the next call deletes
    // whatever this pointer holds.
    fAccelerador = nullptr;
    const QKeySequence tecla = QKeySequence::mnemonic(parCaption);
    if (!tecla.isEmpty()) {
        fAccelerador = new QShortcut(tecla, this);
        // setFocus called from code does not look at the focus policy, so a box set to NoFocus has
        // to be left out here.
        connect(fAccelerador, &QShortcut::activated, this, [this] {
            if (isEnabled() && focusPolicy() != Qt::NoFocus)
                setFocus(Qt::ShortcutFocusReason);
        });
    }
    if (fAutoSize)
        Redimensiona();
    update();
}

void tM72CheckBox::PosaAutoSize(bool parAutoSize)
{
    fAutoSize = parAutoSize;
    if (fAutoSize)
        Redimensiona();
}

void tM72CheckBox::PosaCheckBoxType(tM72CheckBoxType parType)
{
    fType = parType;
    update();
}

void tM72CheckBox::Redimensiona()
{
    QString visible = fCaption;
    // Drops each "&" that is not followed by another, as the drawn text does: "&Actiu" measures as
    // "Actiu" and "R&&D" as "R&D". The 24 pixels added hold the 13 of the box, the 4 of the gap
    // and 7 to spare.
    visible.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    resize(QFontMetrics(font()).horizontalAdvance(visible) + 24, height());
}

void tM72CheckBox::CarregaValorCamp(const QString& parValor)
{
    // A text other than the checked value, empty included, unchecks the box. OnCheckedChanged is
    // raised inside this call, when vOriginal still holds the previous load.
    PosaChecked(parValor == ItemFitxerValorChecked);
    vOriginal = fChecked;
}

void tM72CheckBox::SetFocus()
{
    setFocus();
}

// OnClick sees the value the action will give; the change itself comes afterwards.
void tM72CheckBox::ClicProvisional()
{
    // The flag is flipped directly and not through PosaChecked, so the preview raises no
    // OnCheckedChanged and leaves fState alone. Slots must run directly to see the previewed
    // value; a queued one would find the old value back.
    fChecked = !fChecked;
    emit OnClick();
    fChecked = !fChecked;
}

void tM72CheckBox::mousePressEvent(QMouseEvent*)
{
    fMouseState = msMouseDown;
    // A gray box does not take the focus from a click.
    if (fState != cbGrayed)
        setFocus(Qt::MouseFocusReason);
    update();
}

void tM72CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the box cancels the click: neither OnClick nor the change happens, and
    // the pressed look ends.
    if (rect().contains(event->position().toPoint())) {
        ClicProvisional();
        // The focus is tested after OnClick, so a slot that moves it elsewhere, for instance with
        // a message box, prevents the change. A gray box raises OnClick but keeps its value.
        if (fState != cbGrayed && hasFocus())
            PosaChecked(!fChecked);
    }
    fMouseState = msMouseUp;
    update();
}

void tM72CheckBox::keyPressEvent(QKeyEvent* event)
{
    const bool espai = event->key() == Qt::Key_Space || event->key() == Qt::Key_Insert;
    if (espai && event->modifiers() == Qt::NoModifier && hasFocus()) {
        // A held key raises OnClick once; its repeats are swallowed. The value changes in
        // keyReleaseEvent, as it does with the mouse.
        if (!event->isAutoRepeat()) {
            ClicProvisional();
            fMouseState = msMouseDown;
            if (fState != cbGrayed)
                setFocus();
            update();
        }
        event->accept();
        return;
    }
    QWidget* pare = parentWidget();
    if (event->key() == Qt::Key_Backspace && pare) {
        tornaEnrere(this, this);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !ManualINTRO && pare) {
        // ManualINTRO leaves Enter to the form. After either move the key still goes to the base
        // class, which leaves it unaccepted, so the parent can see it too.
        enfoca(DonaSeguentControl(pare, this, true));
    }
    QWidget::keyPressEvent(event);
}

void tM72CheckBox::keyReleaseEvent(QKeyEvent* event)
{
    const bool espai = event->key() == Qt::Key_Space || event->key() == Qt::Key_Insert;
    // Needs the focus still here, so a slot of OnClick that moved it during the press also stops
    // the change by keyboard.
    if (espai && event->modifiers() == Qt::NoModifier && hasFocus() && !event->isAutoRepeat()) {
        if (fState != cbGrayed)
            PosaChecked(!fChecked);
        fMouseState = msMouseUp;
        update();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void tM72CheckBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    AvisaFormulariControlEnfocat(this);
}

void tM72CheckBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void tM72CheckBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void tM72CheckBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    canvas.fillRect(rect(), Color);
    canvas.setFont(fontCamp(font()));
    const int caixa = 13;
    // AlignRight refers to the caption: the box then sits at x = 0 and the text starts at 17, its
    // 13 pixels plus a gap of 4. Otherwise the text starts at 0 and the box ends at the right
    // edge.
    const bool dreta = Alignment & Qt::AlignRight;
    const QPoint posCaixa(dreta ? 0 : width() - caixa, (height() - caixa) / 2);
    const int xText = dreta ? 17 : 0;
    const int yText = (height() - QFontMetrics(canvas.font()).height()) / 2;

    if (fCaption.endsWith(u'&') && !fCaption.endsWith(QStringLiteral("&&")))
        fCaption += u' ';
    const QRect rectText(xText, yText, width(), height());
    const int flags = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextShowMnemonic;
    if (isEnabled()) {
        canvas.setPen(palette().color(QPalette::WindowText));
        canvas.drawText(rectText, flags, fCaption);
    } else {
        // Disabled text looks engraved: a light copy one pixel down and right, with the dark one
        // drawn over it, so this order matters.
        canvas.setPen(palette().color(QPalette::Light));
        canvas.drawText(rectText.translated(1, 1), flags, fCaption);
        canvas.setPen(palette().color(QPalette::Dark));
        canvas.drawText(rectText, flags, fCaption);
    }

    const QRect rectCaixa(posCaixa, QSize(caixa, caixa));
    // Disabled wins over gray, and gray over pressed. The pressed tint also needs the focus, so it
    // goes when the focus leaves with the button still down.
    QColor fons = colorGlobal(&tM72GLOB::EdicioFonsColor, cColorBlanc);
    if (!isEnabled())
        fons = colorGlobal(&tM72GLOB::InactiuFonsColor, cColorFonsInactiuDefecte);
    else if (fState == cbGrayed || (fMouseState == msMouseDown && hasFocus()))
        fons = palette().color(QPalette::Button);
    canvas.fillRect(rectCaixa.adjusted(2, 2, -2, -2), fons);
    // With visual styles the style draws frame and mark, so CheckBoxType has no effect there.
    // Focus is passed as State_MouseOver to borrow the style's highlight.
    if (EstilVisualActiu()) {
        QStyleOptionButton opcio;
        opcio.initFrom(this);
        opcio.rect = rectCaixa;
        opcio.state = (fChecked ? QStyle::State_On : QStyle::State_Off) | (isEnabled() ? QStyle::State_Enabled : QStyle::State_None)
                      | (hasFocus() ? QStyle::State_MouseOver : QStyle::State_None);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opcio, &canvas, this);
        return;
    }
    if (hasFocus()) {
        canvas.setPen(QPen(DonaColorSeleccio(), 2));
        canvas.drawRect(QRect(posCaixa + QPoint(1, 1), rectCaixa.bottomRight()));
    } else {
        // Dark lines above and on the left with light ones below and on the right make the box
        // look sunken.
        canvas.setPen(palette().color(QPalette::Dark));
        canvas.drawLine(rectCaixa.topLeft(), rectCaixa.topRight());
        canvas.drawLine(rectCaixa.topLeft(), rectCaixa.bottomLeft());
        canvas.setPen(palette().color(QPalette::Light));
        canvas.drawLine(rectCaixa.bottomLeft(), rectCaixa.bottomRight());
        canvas.drawLine(rectCaixa.topRight(), rectCaixa.bottomRight());
    }
    if (fChecked)
        DibuixaMarca(canvas, posCaixa);
}

void tM72CheckBox::DibuixaMarca(QPainter& parCanvas, const QPoint& parCaixa)
{
    const QColor color = colorGlobal(&tM72GLOB::EdicioFontColor, cColorNegre);
    parCanvas.setPen(QPen(color, 1));
    parCanvas.setBrush(color);
    const int x = parCaixa.x(), y = parCaixa.y();
    // Coordinates in the shapes below count from the top left corner of the 13-pixel box.
    auto linia = [&](int x1, int y1, int x2, int y2) { parCanvas.drawLine(x + x1, y + y1, x + x2, y + y2); };
    switch (fType) {
    case cbMark:
        // The tick is one thin stroke repeated three times, one pixel lower each time: its first
        // part runs from (3,5) to (6,8), then (3,6) to (6,9), then (3,7) to (6,10).
        for (int i = 0; i < 3; ++i) {
            linia(3, 5 + i, 6, 8 + i);
            linia(6, 6 + i, 10, 2 + i);
        }
        break;
    case cbCross:
        linia(8, 3, 2, 9); linia(9, 3, 2, 10); linia(9, 4, 3, 10);
        linia(3, 4, 9, 10); linia(3, 3, 10, 10); linia(4, 3, 10, 9);
        break;
    case cbBullet: parCanvas.drawEllipse(QRect(x + 4, y + 4, 5, 5)); break;
    case cbDiamond:
        parCanvas.setPen(Qt::black);
        parCanvas.drawPoint(x + 6, y + 3);
        parCanvas.drawPoint(x + 6, y + 9);
        parCanvas.setPen(color);
        linia(5, 4, 8, 4); linia(5, 8, 8, 8); linia(4, 5, 9, 5); linia(4, 7, 9, 7); linia(3, 6, 10, 6);
        break;
    case cbRect: parCanvas.fillRect(QRect(x + 4, y + 4, 5, 5), color); break;
    }
}

// ---- Radio group

TGroupButton2::TGroupButton2(TCustomRadioGroup2* parGrup) : QRadioButton(parGrup)
{
    // Qt's own exclusion refuses to uncheck the checked button, which would make an index of -1
    // impossible to show. The group keeps the marks exclusive itself.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, parGrup, [this, parGrup] { parGrup->BotoClicat(this); });
}

void TGroupButton2::keyPressEvent(QKeyEvent* event)
{
    QWidget* grup = parentWidget();
    QWidget* pare = grup ? grup->parentWidget() : nullptr;
    if (pare && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // The search starts from the group, so Enter leaves it whole instead of visiting its other
        // buttons. With no next control the key goes on to the base class.
        if (QWidget* seguent = DonaSeguentControl(pare, grup, true)) {
            enfoca(seguent);
            event->accept();
            return;
        }
    }
    if (pare && event->key() == Qt::Key_Backspace) {
        // This search starts from the button. A neighbour in the same group is represented by the
        // group itself, which is not later than itself, so it may take the focus. The key is used
        // up even when the focus stays.
        if (QWidget* anterior = DonaSeguentControl(pare, this, false)) {
            if (!OrdreTabPosterior(pare, representant(anterior), grup))
                enfoca(anterior);
            event->accept();
            return;
        }
    }
    // Arrows step through the group's own buttons.
    const int pas = (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right) ? 1
                    : (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left) ? -1 : 0;
    auto* radio = qobject_cast<TCustomRadioGroup2*>(grup);
    if (pas != 0 && radio) {
        // The ends do not wrap: with three buttons, Down on index 2 gives 3, clamped back to 2.
        // That button is clicked again and OnClick is raised again.
        const int index = std::clamp(int(radio->fButtons.indexOf(this)) + pas, 0, radio->NombreBotons() - 1);
        radio->GetButtons(index)->setFocus();
        radio->GetButtons(index)->click();
        event->accept();
        return;
    }
    QRadioButton::keyPressEvent(event);
}

bool TGroupButton2::hitButton(const QPoint& parPunt) const
{
    return rect().contains(parPunt);
}

TCustomRadioGroup2::TCustomRadioGroup2(QWidget* parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void TCustomRadioGroup2::PosaItems(const QStringList& parItems)
{
    fItems = parItems;
    // A selection beyond the new end moves to the last item: index 4 with three items left becomes
    // 2, and with none -1. No OnClick tells of it.
    if (fItemIndex >= fItems.size())
        fItemIndex = int(fItems.size()) - 1;
    RefaBotons();
}

void TCustomRadioGroup2::RefaBotons()
{
    // Buttons are reused by position and just the surplus at the end is deleted, so pointers to
    // the remaining ones stay valid.
    while (fButtons.size() > fItems.size())
        delete fButtons.takeLast();
    while (fButtons.size() < fItems.size()) {
        auto* boto = new TGroupButton2(this);
        // Copies the group's state at creation; later changes reach the button through
        // changeEvent.
        boto->setEnabled(isEnabled());
        fButtons.append(boto);
    }
    fUpdating = true;
    for (int i = 0; i < fButtons.size(); ++i) {
        fButtons[i]->setText(fItems.at(i));
        fButtons[i]->setChecked(i == fItemIndex);
    }
    fUpdating = false;
    ArrangeButtons();
    update();
}

void TCustomRadioGroup2::PosaItemIndex(int parItemIndex)
{
    // The limit is the number of buttons, so the items must be set before the index. With -1
    // GetButtons gives null, and nothing is unchecked or checked.
    const int index = LimitaItemIndex(parItemIndex, NombreBotons());
    if (index == fItemIndex)
        return;
    fUpdating = true;
    if (TGroupButton2* vell = GetButtons(fItemIndex))
        vell->setChecked(false);
    fItemIndex = index;
    if (TGroupButton2* nou = GetButtons(fItemIndex))
        nou->setChecked(true);
    fUpdating = false;
}

void TCustomRadioGroup2::PosaColumns(int parColumns)
{
    const int columnes = LimitaColumnesRadioGroup(parColumns);
    if (columnes == fColumns)
        return;
    fColumns = columnes;
    ArrangeButtons();
}

void TCustomRadioGroup2::BotoClicat(TGroupButton2* parBoto)
{
    if (fUpdating)
        return;
    const int index = int(fButtons.indexOf(parBoto));
    fUpdating = true;
    // Without Qt's exclusion, clicking the selected button toggles it off; this pass checks it
    // again and clears the others. The index is stored before OnClick, so slots read the new one.
    for (int i = 0; i < fButtons.size(); ++i)
        fButtons[i]->setChecked(i == index);
    fUpdating = false;
    fItemIndex = index;
    emit OnClick();
}

void TCustomRadioGroup2::ArrangeButtons()
{
    // Besides having nothing to place, an empty group would give perColumna = 0 and a division by
    // zero below.
    if (fButtons.isEmpty())
        return;
    const int alcadaFont = fontMetrics().height();
    // Rounds up and fills column by column: 7 buttons in 3 columns make (7 + 2) / 3 = 3 rows, so
    // button 4 goes to column 1, row 1.
    const int perColumna = (int(fButtons.size()) + fColumns - 1) / fColumns;
    const int amplada = (width() - 10) / fColumns;
    const int interior = height() - alcadaFont - 5;
    const int alcada = interior / perColumna;
    // Half of the pixels left over by the division go above the first row, to centre the block.
    const int marge = alcadaFont + 1 + (interior % perColumna) / 2;
    for (int k = 0; k < fButtons.size(); ++k) {
        fButtons[k]->setGeometry((k / perColumna) * amplada + 8, (k % perColumna) * alcada + marge, amplada, alcada);
        fButtons[k]->show();
    }
}

void TCustomRadioGroup2::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TCustomRadioGroup2::changeEvent(QEvent* event)
{
    // The buttons carry an enabled state of their own, set when they are made, and it must follow
    // the group's.
    if (event->type() == QEvent::EnabledChange)
        for (TGroupButton2* boto : fButtons)
            boto->setEnabled(isEnabled());
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
    QGroupBox::changeEvent(event);
}

tM72RadioGroup::tM72RadioGroup(QWidget* parent) : TCustomRadioGroup2(parent)
{
    resize(200, 65);
    setFlat(true);
}

bool tM72RadioGroup::AmbTitol() const
{
    return fMostraTitol && !title().isEmpty();
}

void tM72RadioGroup::PosaCaption(const QString& parCaption)
{
    setTitle(parCaption);
    // The title counts in the height, so the size is set first. Buttons are placed explicitly
    // because a resize to the same size brings no resizeEvent.
    AjustaMidesObjecte();
    ArrangeButtons();
}

void tM72RadioGroup::PosaMostraTitol(bool parMostra)
{
    fMostraTitol = parMostra;
    AjustaMidesObjecte();
    ArrangeButtons();
    update();
}

void tM72RadioGroup::PosaAmagaMarcs(bool parAmaga)
{
    fAmagaMarcs = parAmaga;
    AjustaMidesObjecte();
    ArrangeButtons();
    update();
}

void tM72RadioGroup::PosaColorMarcs(const QColor& parColor)
{
    fColorMarcs = parColor;
    update();
}

void tM72RadioGroup::PosaColumns(int parColumns)
{
    TCustomRadioGroup2::PosaColumns(parColumns);
    AjustaMidesObjecte();
    update();
}

void tM72RadioGroup::AjustaMidesObjecte()
{
    // Changes the height and keeps the width. PosaItems does not come here, so a different number
    // of items leaves the height as it was.
    resize(width(), AlcadaRadioGroup({NombreBotons(), Columns(), AmbTitol(), fAmagaMarcs}));
}

void tM72RadioGroup::AjustaPosicionsRadiosInteriors()
{
    const tFormaRadioGroup forma{NombreBotons(), Columns(), AmbTitol(), fAmagaMarcs};
    for (int k = 0; k < NombreBotons(); ++k)
        GetButtons(k)->setGeometry(PosicioBotoRadio(forma, width(), k));
}

int tM72RadioGroup::DonaPosicioY_Fila(int parFila) const
{
    // The leading :: reaches the free function; without it the name would find this method.
    return ::DonaPosicioY_Fila({NombreBotons(), Columns(), AmbTitol(), fAmagaMarcs}, parFila);
}

void tM72RadioGroup::ArrangeButtons()
{
    // The base class shows the buttons and gives them a first geometry, which the next call
    // replaces, so the order must stay.
    TCustomRadioGroup2::ArrangeButtons();
    AjustaPosicionsRadiosInteriors();
}

QString tM72RadioGroup::ValorCampAFitxer() const
{
    return ::ValorCampAFitxer(ItemsFitxer, ItemIndex(), int(Items().size()));
}

void tM72RadioGroup::CarregaValorCamp(const QString& parValor)
{
    // Items have to be loaded before the value, since the index is limited to the existing
    // buttons. vOriginal is read back after that limit, so it matches the real selection.
    PosaItemIndex(ItemIndexDeValor(ItemsFitxer, parValor));
    vOriginal = ItemIndex();
}

void tM72RadioGroup::SetFocus()
{
    setFocus();
    if (!isEnabled() || NombreBotons() == 0)
        return;
    // With nothing selected the index is -1 and GetButtons gives null, hence the first button.
    TGroupButton2* boto = GetButtons(ItemIndex());
    (boto ? boto : GetButtons(0))->setFocus();
}

void tM72RadioGroup::focusInEvent(QFocusEvent* event)
{
    TCustomRadioGroup2::focusInEvent(event);
    // The group is a stop in the tab order but hands the focus on to a button, where the arrow
    // keys work.
    if (NombreBotons() > 0) {
        TGroupButton2* boto = GetButtons(ItemIndex());
        (boto ? boto : GetButtons(0))->setFocus();
    }
    AvisaFormulariControlEnfocat(this);
}

void tM72RadioGroup::paintEvent(QPaintEvent* event)
{
    // Hiding the frame hides the title too, since both are painted below.
    if (fAmagaMarcs)
        return;
    // An invalid or fully transparent black colour means no colour of its own: the framework draws
    // the group box.
    if (!fColorMarcs.isValid() || fColorMarcs == QColor(0, 0, 0, 0)) {
        TCustomRadioGroup2::paintEvent(event);
        return;
    }
    QPainter canvas(this);
    QFont negreta = font();
    negreta.setBold(true);
    const int h = QFontMetrics(negreta).height();
    // The top line runs through the middle of the title; without one it goes up 6 pixels. A text
    // height of 16 gives 8 or 2.
    const int y0 = h / 2 - (AmbTitol() ? 0 : 6);
    const QColor clar = DonaColorClar(fColorMarcs);
    // r and b lie just outside the frame. The rounded version subtracts 1 because a one-pixel pen
    // paints one pixel beyond the rectangle's size.
    auto marc = [&](int l, int t, int r, int b, const QColor& parColor) {
        canvas.setPen(parColor);
        canvas.setBrush(Qt::NoBrush);
        if (EstilVisualActiu())
            canvas.drawRoundedRect(QRect(l, t, r - l - 1, b - t - 1), 3, 3);
        else
            DibuixaRectangle(canvas, l, t, r, b);
    };
    // Two light frames, a pixel apart, go under the coloured one, which leaves a light edge beside
    // its lines and looks engraved. The colour must come last.
    marc(0, y0, width(), height(), clar);
    marc(1, y0 + 1, width() - 1, height() - 1, clar);
    marc(0, y0, width() - 1, height() - 1, fColorMarcs);
    if (AmbTitol()) {
        const QString titol = u' ' + title() + u' ';
        canvas.setFont(negreta);
        const QRect caixa(12, 0, QFontMetrics(negreta).horizontalAdvance(titol), h);
        // Wipes the stretch of frame behind the title, so the text does not sit on the line.
        canvas.fillRect(caixa, palette().color(QPalette::Window));
        canvas.setPen(fColorMarcs);
        canvas.drawText(caixa, Qt::AlignLeft | Qt::TextSingleLine, titol);
    }
}
