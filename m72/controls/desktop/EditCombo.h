#pragma once

// tM72EditCombo, a typed edit that offers a list of values in a pop-up under the field: the inner
// button, Up or Down open it; Enter or a double click writes the chosen item into the edit,
// Escape or Backspace give the focus back, and the pop-up goes as soon as its list loses the focus.

#include "TypedEdit.h"

#include <QListWidget>
#include <QPointer>
#include <QWidget>

class tM72EditCombo;

class tM72PopUpListBox : public QListWidget {
    Q_OBJECT
public:
    explicit tM72PopUpListBox(QWidget* parent = nullptr);
    // Chooses the selected row (as Enter and a double click do).
    void Tria();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The borderless pop-up that holds the list; it frees itself once hidden.
class tM72PopupWindow : public QWidget {
    Q_OBJECT
public:
    explicit tM72PopupWindow(tM72EditCombo* parEdit);
    tM72PopUpListBox* ListBox = nullptr;
    tM72EditCombo* Edit() const { return fEdit; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<tM72EditCombo> fEdit;
};

class tM72EditCombo : public tM72Edit {
    Q_OBJECT
    friend class tM72PopUpListBox;
    friend class tM72PopupWindow;
public:
    explicit tM72EditCombo(QWidget* parent = nullptr);

    QStringList Items() const { return fItems; }
    void PosaItems(const QStringList& parItems) { fItems = parItems; }
    QStringList ItemsFitxer() const { return fItemsFitxer; }
    void PosaItemsFitxer(const QStringList& parItems) { fItemsFitxer = parItems; }
    // The index of the shown value in Items; -1 when none. Writing shows the item.
    int ItemIndex() const;
    void PosaItemIndex(int parIndex);

    // Opens the list, or only forgets it when the last press opened it.
    void PolsaBotoEdit() override;
    tM72PopupWindow* PopupForm() const { return fPopupForm; }
    bool PopUpVisible() const { return fPopUpVisible; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointer<tM72PopupWindow> fPopupForm;
    bool fPopUpVisible = false;
    QStringList fItems;
    QStringList fItemsFitxer;
};
