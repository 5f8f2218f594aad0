#include "EditCombo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The edit's window gets the activation back from the closed pop-up, and the edit the focus.
void TornaFocus(tM72EditCombo* parEdit)
{
    if (QWidget* finestra = parEdit->window())
        finestra->activateWindow();
    parEdit->setFocus(Qt::OtherFocusReason);
}

}  // namespace

tM72PopUpListBox::tM72PopUpListBox(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("ListBox"));
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { Tria(); });
}

void tM72PopUpListBox::Tria()
{
    auto* finestra = qobject_cast<tM72PopupWindow*>(window());
    tM72EditCombo* edit = finestra ? finestra->Edit() : nullptr;
    if (!edit || currentRow() < 0 || currentRow() >= count() || !currentItem()->isSelected())
        return;
    edit->fPopUpVisible = false;
    // The item's text as it stands, not through the type's format.
    edit->setText(currentItem()->text());
    finestra->hide();
    TornaFocus(edit);
}

void tM72PopUpListBox::keyPressEvent(QKeyEvent* event)
{
    auto* finestra = qobject_cast<tM72PopupWindow*>(window());
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Tria();
        return;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        if (finestra && finestra->Edit()) {
            finestra->Edit()->fPopUpVisible = false;
            finestra->hide();
            TornaFocus(finestra->Edit());
        } else if (finestra) {
            finestra->hide();
        }
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void tM72PopUpListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    if (QWidget* finestra = window(); finestra && finestra != this && finestra->isVisible())
        finestra->hide();
}

tM72PopupWindow::tM72PopupWindow(tM72EditCombo* parEdit)
    : QWidget(parEdit, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , fEdit(parEdit)
{
    setObjectName(QStringLiteral("tM72PopupWindow"));
    ListBox = new tM72PopUpListBox(this);
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->addWidget(ListBox);
    if (parEdit)
        setFont(parEdit->font());
}

void tM72PopupWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Freed once the current event is handled, so no code of the list runs on a freed window.
    if (fEdit && fEdit->fPopupForm == this)
        fEdit->fPopupForm = nullptr;
    deleteLater();
}

tM72EditCombo::tM72EditCombo(QWidget* parent)
    : tM72Edit(parent)
{
}

int tM72EditCombo::ItemIndex() const
{
    return int(fItems.indexOf(TextSenseFormat()));
}

void tM72EditCombo::PosaItemIndex(int parIndex)
{
    if (parIndex >= 0 && parIndex < fItems.size())
        PosaTextSenseFormat(fItems.at(parIndex));
}

void tM72EditCombo::PolsaBotoEdit()
{
    if (!isVisible())
        return;
    if (fPopUpVisible) {
        fPopUpVisible = false;
        return;
    }
    setFocus(Qt::OtherFocusReason);
    fPopUpVisible = true;
    if (!fPopupForm)
        fPopupForm = new tM72PopupWindow(this);
    tM72PopUpListBox* llista = fPopupForm->ListBox;
    llista->clear();
    llista->addItems(fItems);
    const qsizetype triat = fItems.lastIndexOf(TextSenseFormat());
    llista->setCurrentRow(int(triat));
    if (triat < 0)
        llista->clearSelection();

    const QRect editPantalla(mapToGlobal(QPoint(0, 0)), size());
    const int alcadaItem = fItems.isEmpty() ? llista->fontMetrics().height() : llista->sizeHintForRow(0);
    const int marc = 2 * llista->frameWidth();
    const QScreen* pantalla = screen();
    const int baixPantalla = pantalla ? pantalla->geometry().bottom() + 1 : 768;
    fPopupForm->setGeometry(GeometriaLlista(editPantalla, alcadaItem, marc, int(fItems.size()), baixPantalla));
    fPopupForm->show();
    llista->setFocus(Qt::PopupFocusReason);
}

void tM72EditCombo::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !(event->modifiers() & Qt::AltModifier)) {
        PolsaBotoEdit();
        return;
    }
    tM72Edit::keyPressEvent(event);
}

void tM72EditCombo::focusOutEvent(QFocusEvent* event)
{
    tM72Edit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        fPopUpVisible = false;
}
