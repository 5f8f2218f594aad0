#pragma once

// TM61SPELVF: the old framework's spelling dialog (unit M61SPELV). For each word a check stops
// on it shows the word in its line, coloured, and the suggestions, and runs the commands Ignore,
// Ignore All, Add, Change, Change All, Auto-Correct, Undo, Options and Exit on the check. The
// user may edit the line: editing only the word changes it to the edited word; editing around it
// replaces the whole line; editing back shows the word again. A repeated word offers its single
// form and Change deletes the repetition.

#include "M61MantG.h"
#include "M61SPELV.Regles.h"

class QLabel;
class QListWidget;
class QTextEdit;
class TM61Bevel;
class TM61Boto2Lin;
class TM61BotoConfig;
class TM61BotoF1;
class TM61BotoSalir;
class tM72ControladorCorreccio;
class tW23CorrectorOrtografic;

class TM61SPELVF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61SPELVF(QWidget* parOwner = nullptr);

    TM61Bevel* Requadre;
    TM61Boto2Lin* UndoButton;
    TM61BotoF1* HelpButton;
    TM61BotoConfig* OptionsButton;
    TM61BotoSalir* CancelButton;
    QWidget* Panell;
    QLabel* NotFoundText;
    QTextEdit* NotFoundRichEdit;
    QLabel* SuggestionsText;
    QListWidget* SuggestionsListbox;
    TM61Boto2Lin* IgnoreButton;
    TM61Boto2Lin* IgnoreAllButton;
    TM61Boto2Lin* AddButton;
    TM61Boto2Lin* ChangeButton;
    TM61Boto2Lin* ChangeAllButton;
    TM61Boto2Lin* AutoCorrectButton;

    QString ParaulaDubtosa;
    bool OmplintContext = false;
    bool ModeParaula = false;
    bool ParaulaRepetida = false;
    bool Desactivada = false;
    QString TextContext, TextAbans, TextDespres;
    QString TextEditat;
    int EstatEdicio = 0;

    // The check the dialog drives, and the service whose engine and remembered size it uses;
    // asks the check's current word.
    void Inicia(tW23CorrectorOrtografic* parServei, tM72ControladorCorreccio* parControlador);
    // The dialog was left by Exit or its close box (not by the end of the check).
    bool Cancelada() const { return fCancelada; }

    void FormCreate();
    void PosaTitol();
    void MostraContext();
    void DemanaParaula(const QString& parParaula, bool parRepetida);
    void ConfiguracioDisponible();
    void PosaModeParaula(bool parActiu);
    void ActivaBotons(bool parActiu);
    void NotFoundRichEditChange();
    void IgnoreButtonClick();
    void IgnoreAllButtonClick();
    void AddButtonClick();
    void ChangeButtonClick();
    void ChangeAllButtonClick();
    void AutoCorrectButtonClick();
    void UndoButtonClick();
    void OptionsButtonClick();
    void M61BotoSalir1Click();
    void FormResize();
    // The key is the accelerator of the button's two-line caption (the character after "&").
    static bool EsTeclaBoto(const TM61Boto2Lin* parBoto, int parTecla);

protected:
    bool event(QEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    TM61Boto2Lin* BotoColumna(const QString& parNom, const QString& parCaption);
    // Runs a command of the check, then shows its next word or ends the dialog.
    void Executa(const std::function<void()>& parComanda);
    void SeguentParaula();
    QString SuggerimentSeleccionat() const;
    bool PotDesfer() const;
    bool HiHaDiccionariUsuari() const;
    void GuardaMida();

    tW23CorrectorOrtografic* fServei = nullptr;
    tM72ControladorCorreccio* fControlador = nullptr;
    tM61ContextSpel fContext;
    bool fCancelada = false;
    bool fTancant = false;
};
