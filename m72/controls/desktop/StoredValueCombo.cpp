#include "StoredValueCombo.h"

#include "ChoiceFields.h"
#include "FieldRules.h"
#include "GlobalColours.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStylePainter>
#include <QTimer>

tM72ComboBox::tM72ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setFixedHeight(22);
    if (GLOB() && !GLOB()->EdicioFontName.isEmpty())
        setFont(QFont(GLOB()->EdicioFontName, GLOB()->EdicioFontSize));
    connect(this, &QComboBox::activated, this, [this] { emit OnChange(); });
}

QColor tM72ComboBox::ColorText() const
{
    if (isEnabled() && vBusca != -1)
        return QColor(255, 0, 0);
    return colorGlobal(&tM72GLOB::EdicioFontColor, cColorNegre);
}

void tM72ComboBox::SetFocus()
{
    setFocus();
}

void tM72ComboBox::keyPressEvent(QKeyEvent* event)
{
    const int tecla = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool intro = (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !ManualINTRO;
    if (intro || tecla == Qt::Key_Backspace) {
        QWidget* pare = parentWidget();
        QWidget* desti = pare ? DonaSeguentControl(pare, this, intro) : nullptr;
        // The search wraps round: going back never lands on a later control.
        if (desti && !intro && OrdreTabPosterior(pare, desti, this))
            desti = nullptr;
        if (desti)
            desti->setFocus(intro ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        event->accept();
        return;
    }
    if (mods == Qt::AltModifier && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
        event->accept();
        return;
    }
    if (tecla == Qt::Key_Insert) {
        QTimer::singleShot(0, this, &QComboBox::showPopup);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void tM72ComboBox::wheelEvent(QWheelEvent* event)
{
    const int index = ItemIndexDespresRoda(currentIndex(), count(), event->angleDelta().y() < 0);
    if (index != currentIndex()) {
        setCurrentIndex(index);
        emit OnChange();
    }
    // Handled always: the window under the combo does not scroll.
    event->accept();
}

void tM72ComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter canvas(this);
    QPalette paleta = palette();
    const QColor fons = isEnabled() ? colorGlobal(&tM72GLOB::EdicioFonsColor, cColorBlanc)
                                    : colorGlobal(&tM72GLOB::InactiuFonsColor, cColorFonsInactiuDefecte);
    for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paleta.setColor(grup, QPalette::Button, fons);
        paleta.setColor(grup, QPalette::Base, fons);
        paleta.setColor(grup, QPalette::ButtonText, ColorText());
        paleta.setColor(grup, QPalette::Text, ColorText());
    }
    QStyleOptionComboBox opcio;
    initStyleOption(&opcio);
    opcio.palette = paleta;
    canvas.drawComplexControl(QStyle::CC_ComboBox, opcio);
    canvas.drawControl(QStyle::CE_ComboBoxLabel, opcio);
    if (hasFocus() && QApplication::activeWindow()) {
        canvas.setPen(DonaColorSeleccio());
        const QRect r = rect();
        DibuixaRectangle(canvas, 0, 0, r.width(), r.height());
        DibuixaRectangle(canvas, 1, 1, r.width() - 1, r.height() - 1);
        DibuixaRectangle(canvas, 1, 1, r.width(), r.height());
    }
}

void tM72ComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    AvisaFormulariControlEnfocat(this);
}
