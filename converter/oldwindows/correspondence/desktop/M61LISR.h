#pragma once

// TTM61LISR: the base window of every old listing dialog. A panel of conditions that the
// derived window fills (question controls, edits, combos, radio groups, check boxes), a frame
// with the chosen printer's data, and the print button bar at the foot. The derived window
// builds its controls on Panell, then calls FormCreate, and answers the bar's
// OnIdentificaLListat by calling the bar's ImprimeixLlistat. The window also builds, from the
// panel, the summary of the chosen conditions that the listing prints (ResumCondicionsLlistat).
// Stand-alone it is a modal window with a border; inside the shell's listings window
// ("TM61LLISTF") that window's own button bar replaces this one.

#include <QDialog>

class QLabel;
class QFrame;
class QKeyEvent;
class QPushButton;
class TM61Bevel;
class TM61BotoDEL;
class TM61BotoF1;
class TM61BotoF3;
class TM61BotoINS;
class TM61BotonsImprimir;
class TM61Marc;

class TTM61LISR : public QDialog {
    Q_OBJECT
public:
    explicit TTM61LISR(QWidget* parPare = nullptr);
    ~TTM61LISR() override;

    TM61Bevel* Requadre;
    QFrame* MarcImpressores;
    QLabel* LImp;
    QLabel* LblNomImpressora;
    QLabel* LPaper;
    QLabel* LblPaper;
    QLabel* LQua;
    QLabel* LblQualitat;
    QLabel* LOrient;
    QLabel* LblOrientacio;
    // The conditions panel; its own three controls are Marc, Titol and TitolMarc.
    QWidget* Panell;
    TM61Marc* Marc;
    QLabel* Titol;
    QLabel* TitolMarc;
    TM61BotonsImprimir* Botons;
    TM61BotoF3* M61BotoF3;
    TM61BotoF1* M61BotoF1;
    TM61BotoDEL* M61BotoDEL;
    TM61BotoINS* M61BotoINS;
    // Takes the focus when nothing else should have it.
    QPushButton* BotoNIL;

    // Set by a derived window when the printer does not matter (the labels then say so).
    bool SenseDadesImpressora = false;

    // The base creation handler, called by the derived window once its controls are on Panell.
    void FormCreate();
    // The window laid out around the panel (only inside a parent window).
    virtual void PanellResize();
    // The printer data, asking the bar's OnIdentificaFormatLLista first when it is set.
    void MostraImpressora();
    virtual void MostraDadesImpressora();
    // Lays the printer frame out under the title when the window has no conditions of its own.
    void ColocaLlistatSenseCondicions();

    // The window is inside the shell's listings window.
    bool DinsFinestraLlistats() const;

    // The keys of the window (the old form's key preview) and of the bar; true when taken.
    bool FormKeyDown(QKeyEvent* parTecla);
    bool FormKeyPress(QKeyEvent* parTecla);
    bool BotonsKeyDown(QKeyEvent* parTecla);
    // The focus enters or leaves the conditions panel.
    void PanellEnter();
    void PanellExit();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    virtual void FormActivate();

private:
    bool fRetroConsumida = false;
    bool fFocusAlPanell = false;
};

// The visible, enabled controls of the conditions panel the user can go to (descriptions and
// labels excepted): the one of the lowest and of the highest tab order; none without any.
QWidget* PrimerControlCondicions(QWidget* parPanell);
QWidget* UltimControlCondicions(QWidget* parPanell);
// Focuses a condition: a question control its edit, a radio group its chosen item (the first
// when none is chosen).
void EnfocaControlCondicio(QWidget* parControl);

// The summary of the conditions chosen on the panel (the report's variable "CONDICIONES"):
// each visible, enabled control's label and value, in tab order, joined with "; ".
QString ResumCondicionsLlistat(TM61BotonsImprimir* parBotons, QWidget* parPanell);
