#pragma once

// TM72MacrosFinestraF: the stored window macros; the user plays one or several (in grid order),
// records a new one, stops the recording or playback in progress, or deletes macros. Opening it
// closes every MDI window: macros are recorded and played from an empty desktop.
// TM72MacrosFinestraNovaMacroF asks the new macro's name and reserves its row.

#include "ToolDialog.h"

class QLineEdit;
class QTableWidget;
class tM72Button;
class tM72SpeedButton;

class TM72MacrosFinestraF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72MacrosFinestraF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    QTableWidget* Reixa;
    tM72Button* SpeedBotoINT;

    void OmpleLlistaMacros();
    void ActualitzaBotonsMacros();
    void SpeedBotoINTClick();
    void BotoINSClick();
    void BotoSUPClick();
    void BotoFINClick();
    // The names in the grid, in order (an empty table shows one empty row).
    QStringList Noms() const;
    // Enter on the list plays the macros chosen, as a double click does.
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
    // The bar moves with the window's size: the play button goes with it.
    void resizeEvent(QResizeEvent* event) override;
    // Placed by its opener, it moves inside the screen's work area when it would pass an edge.
    void showEvent(QShowEvent* event) override;

private:
    // Just right of BotoFIN, at its top.
    void ColocaBotoExecutar();
};

class TM72MacrosFinestraNovaMacroF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72MacrosFinestraNovaMacroF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    tM72Label* LNomMacro;
    QLineEdit* ENomMacro;

    void BotoINTClick();

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
};

// Command 1040: the list, modally.
void ObreMacrosFinestra();
