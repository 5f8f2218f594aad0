#pragma once

// TDiaOps: "Definir Página" of an old report: the paper (forced or the printer's; a listed size
// or a custom height and width in millimetres), the four margins, the orientation and the
// number of copies, each forced or not, and the "initial values" button. The dialog keeps its
// controls consistent and moves the focus into what a "Forzar" box has just enabled; its
// opener fills the controls and reads them back (the designer's page dialog, the letter
// editor's page dialog). It also carries, hidden, report settings its opener fills and reads.

#include "PAREDIA.h"

class QLabel;
class QRadioButton;
class TM61CheckBox;
class TM61ComboBox;
class TM61Descripcio;
class TM61Edit;
class TM61Marc;
class TM61RadioGroup;

class TDiaOps : public TFPareDia {
    Q_OBJECT
public:
    explicit TDiaOps(QWidget* parPare = nullptr, TValorsPareDia* parValors = nullptr);
    ~TDiaOps() override;

    QLabel* LPapel = nullptr;
    TM61CheckBox* ForzarPapel = nullptr;
    TM61ComboBox* ComboPapel = nullptr;
    TM61Descripcio* DPapelNoForzado = nullptr;
    QLabel *LAlto = nullptr, *UAlto = nullptr, *LAncho = nullptr, *UAncho = nullptr;
    TM61Edit *EAlto = nullptr, *EAncho = nullptr;
    TM61Marc* MarcMarges = nullptr;
    QLabel *LMargenIz = nullptr, *LMargenDe = nullptr, *LMargenSup = nullptr, *LMargenInf = nullptr;
    TM61Edit *EMargenIz = nullptr, *EMargenDe = nullptr, *EMargenSup = nullptr, *EMargenInf = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QLabel* LOrientacion = nullptr;
    TM61CheckBox* ForzarOrientacion = nullptr;
    TM61RadioGroup* RadioOrientacion = nullptr;
    QLabel* LImpresora = nullptr;
    TM61CheckBox* ForzarImpresora = nullptr;
    QLabel* LCopias = nullptr;
    TM61Edit* ECopias = nullptr;
    // Carried for the opener, never shown.
    TM61CheckBox* CheckFuente = nullptr;
    QLabel* EtiqIdioma = nullptr;
    TM61Edit* EIdioma = nullptr;
    QLabel* RegHorz = nullptr;
    TM61Edit* EReg = nullptr;
    TM61Marc* TitolTipusDesp = nullptr;
    QRadioButton *TipusDesp1 = nullptr, *TipusDesp2 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr;
    QLabel* LPreview = nullptr;
    TM61ComboBox* MuestraPreview = nullptr;
    QLabel* LDecimals = nullptr;
    TM61Edit* EDecimals = nullptr;
    TM61CheckBox* Peus = nullptr;
    TM61Boto2Lin* ValoresIniciales = nullptr;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    // The size boxes after a paper choice (also called by the openers after filling).
    void ComboPapelChange();
    void ForzarPapelClick();
    void ForzarOrientacionClick();
    void ForzarImpresoraClick();
    void ValoresInicialesClick();
    void BotoINIClick() override;

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool event(QEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void FormCreate();
    void FormShow();
    // Message 1472: the focus into what a "Forzar" box has just enabled.
    void EnfocaForcat();
    void OmpleLlistaPapers();
};

// The number of the deferred-focus message the page dialog posts to itself.
constexpr int kMissatgeEnfocaForcat = 1472;
