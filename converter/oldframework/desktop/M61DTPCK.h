#pragma once

// TM61DatePicker (unit m61dtpck): a date edit with a drop-down button beside it that opens the
// calendar pop-up. Leaving the edit completes and checks the typed date; Enter and Backspace move
// through the form only with a date that converts.

#include "M61Edit.h"

#include <QDate>
#include <QToolButton>

#include <functional>

class TM61DatePicker;

// The picker's inner date edit.
class TM61MaskEdit : public TM61Edit {
    Q_OBJECT
public:
    explicit TM61MaskEdit(TM61DatePicker* parPicker);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TM61DatePicker* picker_;
};

// The drop-down button, with the hover look.
class TDTSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TDTSpeedButton(QWidget* parPare);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TM61DatePicker : public QWidget {
    Q_OBJECT
public:
    explicit TM61DatePicker(QWidget* parPare = nullptr);

    // Null for an empty text; otherwise the typed text completed with the default date.
    QDate Date() const;
    // Shown in the short date format with two-digit years, whatever the program's format.
    void PosaDate(const QDate& parData);
    QDate DataDefecte() const { return fDataDefecte; }
    void PosaDataDefecte(const QDate& parData);
    bool DeixaBuida = false;
    bool TabStop() const;
    void PosaTabStop(bool parTabStop);
    void PosaEnabled(bool parEnabled);
    std::function<void(int& Key)> OnkeyApretat;
    std::function<void(TM61DatePicker* Sender)> OnEnter, OnExit;

    TM61MaskEdit* Edit() const { return edit_; }
    TM61Edit* MarcBoto() const { return marc_; }
    TDTSpeedButton* Boto() const { return boto_; }
    // The width the button takes, and the gap left at the right.
    static int AmpladaBoto();
    static int Separacio();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class TM61MaskEdit;
    // The text completed with the default date (or today), as dd/mm/yy.
    QString TextComplet(const QString& parDefecte) const;
    void NormalitzaEnSortir();

    TM61MaskEdit* edit_;
    TM61Edit* marc_;
    TDTSpeedButton* boto_;
    QDate fDataDefecte;
};
