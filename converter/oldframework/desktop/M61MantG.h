#pragma once

// TM61MantGF: the common ancestor of the old framework's list and maintenance windows. It gives
// them the standard font and the operation under which they were opened; as MDI children on a
// 1024-pixel monitor (or with "/1024") they lose caption and frame and show a 10-pixel band of
// button face at the top; it keeps the main window's window list informed (2147 on creation as
// a child and on destruction, 2148 on deactivation), keeps a dragged child clear of the main
// window's left panel on wider monitors, and answers message 2308 (a help link) by moving to
// the page, control or button it names.
//
// A derived window builds its controls, sets FillaMDI when it opens as a child, and calls
// FormCreate (the base's creation handler) first in its own creation.

#include <QDialog>

#include <functional>

class QMdiSubWindow;

class TM61MantGF : public QDialog {
    Q_OBJECT
public:
    explicit TM61MantGF(QWidget* parPare = nullptr);
    ~TM61MantGF() override;

    // The operation number in force when the window was created.
    quint16 NumOperacio = 0;
    // Height of the button-face band standing for the caption (0 or 10).
    int MargeSuperior = 0;
    // The window opens as an MDI child of the main window (its form style).
    bool FillaMDI = false;
    // The window's resize handler, run after a help link changes its page.
    std::function<void(TM61MantGF* Sender)> OnResize;

    // The base creation handler: font, operation number, band height, 2147 for a child.
    void FormCreate();
    // A record window with no data or inserting a record: help links only bring it forward.
    virtual bool SenseRegistrePerEnllac() const { return false; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void AplicaMarcMDI();
    void ApartaDelPanell();
    QMdiSubWindow* fMarc = nullptr;
    bool fMissatgeDestruccio = false;
};

// The left edge a dragged child may take on a monitor wider than 1024 pixels while the main
// window's left panel shows: never less than the panel's width.
int LeftFinestraForaPanellM61(int parAmpladaMonitor, bool parPanellVisible, int parAmpladaPanell, int parLeft);
