/*
 * Declares four dialogs that each edit one report item through a values object received by
 * reference in the constructor. CarregaValors moves those values into the controls and DesaValors
 * moves the controls back, so the object has to outlive the dialog. The picture and figure dialogs
 * build straight on the position dialog, while the formula and label dialogs build on the common
 * text dialog. A private flag per class goes with its showEvent and FormShow.
 */
#pragma once

// The old designer's item property dialogs: TFPropImatge (pictures), TFPropDibuix (lines and
// figures), TFPropFormula (formulas) and TFPropEtiquetas (labels). Each item fills its dialog,
// shows it modally and reads it back from its close handler (ItemDialogRules.h).

#include "PROPTEXT.h"

#include <array>

class QPushButton;
class TM61Memo;
class TM61SGrid;

// Q_OBJECT does more than enable signals here. TFPropietatsPosicio::BAceptarClick compares
// metaObject() with its own class, and a subclass without the macro would pass for the plain
// additional-data dialog and lose its OnClose handler on OK.
class TFPropImatge : public TFPropietatsPosicio {
    Q_OBJECT
public:
    explicit TFPropImatge(QWidget* parPare, TValorsPropImatge& parValors);
    // Hides the base accessor to give the derived type. The static_cast is unchecked and holds
    // because the constructor accepts only this values type.
    TValorsPropImatge& Valors() { return static_cast<TValorsPropImatge&>(TFPareDia::Valors()); }

    TM61Marc* MarcAjustes;
    TM61RadioGroup* Ajustes;
    QLabel* LEditFichero;
    TM61Edit* EditFichero;
    QLabel* LFComboCamps;
    TM61ComboBox* FComboCamps;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void CarregaValors() override;
    void DesaValors() override;
    void FormShow();
    void BotoINIClick() override;
    void EAlturaChange();
    void AjustesClick();
    void EditFicheroChange();
    void FComboCampsChange();

protected:
    void showEvent(QShowEvent* parEvent) override;

private:
    // Kept apart from the base's fMostrat: with one flag for both levels, whichever showEvent ran
    // second would find it already set and skip its own first-show work.
    bool fImatgeMostrat = false;
};

class TFPropDibuix : public TFPropietatsPosicio {
    Q_OBJECT
public:
    explicit TFPropDibuix(QWidget* parPare, TValorsPropDibuix& parValors);
    TValorsPropDibuix& Valors() { return static_cast<TValorsPropDibuix&>(TFPareDia::Valors()); }

    QLabel *LFormaObjeto, *LEstiloPerfil, *LGrosorPerfil, *Lmm, *LEstiloRelleno;
    TM61ComboBox *FormaObjeto, *EstiloPerfil, *EstiloRelleno;
    QPushButton *BColorPerfil, *BColorRelleno;
    QWidget *ColorPerfil, *ColorRelleno;
    TM61Edit* GrosorPerfil;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void CarregaValors() override;
    void DesaValors() override;
    void FormShow();
    void BotoINIClick() override;
    void BColorPerfilClick();
    void BColorRellenoClick();
    void EstiloPerfilChange();
    void EstiloRellenoChange();

protected:
    void showEvent(QShowEvent* parEvent) override;

private:
    void PosaColorSwatch(QWidget* parSwatch, qint32 parColor);
    bool fDibuixMostrat = false;
};

class TFPropFormula : public TFPropGenTexte {
    Q_OBJECT
public:
    explicit TFPropFormula(QWidget* parPare, TValorsPropFormula& parValors);
    TValorsPropFormula& Valors() { return static_cast<TValorsPropFormula&>(TFPareDia::Valors()); }

    QLabel* LExpressio;
    TM61Memo* MemoText;
    QLabel *LFormato, *LLongitud, *LDecimals, *LSuma, *LInicial, *LIdentificador, *LHintPreviewExp;
    TM61ComboBox *ComboExpressio, *BoxLongitud, *BoxDecimals, *ComboTipus;
    TM61Edit *MemoInicial, *EditIden, *EHintPreviewExp;
    TM61CheckBox *CheckMilers, *CheckNuls, *CheckRepetits, *CheckPregUsu;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void CarregaValors() override;
    void DesaValors() override;
    void FormShow();
    void BotoINIClick() override;
    void BAceptarEnter() override;
    void MemoTextPulsaBusca();
    void M61BotoF3Click() override;
    void ComboExpressioChange();
    void CheckPregUsuCheckedChanged();

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    bool fFormulaMostrat = false;
};

class TFPropEtiquetas : public TFPropGenTexte {
    Q_OBJECT
public:
    explicit TFPropEtiquetas(QWidget* parPare, TValorsPropEtiquetas& parValors);
    TValorsPropEtiquetas& Valors() { return static_cast<TValorsPropEtiquetas&>(TFPareDia::Valors()); }

    QLabel* LTexto;
    TM61SGrid* GridIdiomes;
    // The braces make all six pointers null until they are assigned, unlike the plain control
    // pointers above, which have no initialiser.
    std::array<TM61Edit*, 6> TexteID{};

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void CarregaValors() override;
    void DesaValors() override;
    void FormShow();
    void BotoINIClick() override;
    void BAceptarEnter() override;
    // Of the four dialogs here this is the only one that replaces the OK handler; the other three
    // inherit theirs.
    void BAceptarClick() override;
    bool HiHaText() const;

protected:
    void showEvent(QShowEvent* parEvent) override;

private:
    bool fEtiquetaMostrat = false;
};

// The field search of a formula's expression answer split into its parts, and the value
// choices a type code presets (L length, D decimals; empty: left as it is).
struct TRespostaCampFormula {
    QString Expressio, CodiTipus, Longitud, Decimals;
};
TRespostaCampFormula DivideixRespostaCamp(const QString& parResposta);
