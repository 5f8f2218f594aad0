#pragma once

// TM72FinestraCorrectorOrtografic: the dialog of one spelling check. It shows the word the
// check stops on in its line (or a repeated word), the suggestions, and runs the commands
// Ignore, Ignore All, Add, Change, Change All, Auto-correct, Undo (button A) and Options
// (button B) on the check's controller; OK ends the check, ESC ends it without saving the words
// added to the user dictionary.

#include "SpellingEngine.h"
#include "ToolDialog.h"

class QListWidget;
class QTextEdit;
class TM72CorrectorOrtografic;

class TM72FinestraCorrectorOrtografic : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72FinestraCorrectorOrtografic(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    tM72Label* NotFoundText;
    QTextEdit* NotFoundRichEdit;
    tM72Label* SuggestionsText;
    QListWidget* SuggestionsListBox;
    tM72Boto2Lin* IgnoreButton;
    tM72Boto2Lin* IgnoreAllButton;
    tM72Boto2Lin* AddButton;
    tM72Boto2Lin* ChangeButton;
    tM72Boto2Lin* ChangeAllButton;
    tM72Boto2Lin* AutoCorrectButton;

    // The check to drive and the service whose checker and dialog size it uses; shows the
    // first word (the controller stands on it).
    void Inicia(TM72CorrectorOrtografic* parServei, tM72ControladorCorreccio* parControlador);
    // The dialog was closed by OK, ESC or the window's close, not by the end of the check.
    bool Cancelada() const { return fCancelada; }

    QString FWord;
    bool FRepeated = false;
    QString FLine, FLineStart, FLineEnd;

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MostraParaula();
    void Habilita();
    void Executa(const std::function<void()>& parComanda);
    void GuardaMida();
    void Accepta();
    void Cancela();
    QString Seleccionada() const;

    TM72CorrectorOrtografic* fServei = nullptr;
    tM72ControladorCorreccio* fControlador = nullptr;
    bool fShowingNotFound = false;
    bool FDeactivated = false;
    bool FSettingUpWord = false;
    bool fCancelada = false;
    bool fTancant = false;
};
