#pragma once

// TTXPERNF: the modal dialog in which the perceptions window shows and saves the payee entry of
// the return (TX180A, TX190A or TX193A) that its current line belongs to. It hosts the very
// frame in which the model window edits its payees (registered by model); the entry's key comes
// from the options and from the perceptions grid's current row.

#include "PayeeFrameRegistry.h"
#include "ToolDialog.h"

class tM72StringGrid;

enum tTXPERNPosicio { poCampsPerceptor, poBotonsPerceptor };

// The dialog's operation number.
inline constexpr int cOperacioNouPerceptor = 25900;

class TTXPERNF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TTXPERNF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXPERNF() override;

    const tTXMarcPerceptor& Marc() const { return fMarc; }
    tTXPERNPosicio PosicioPerceptor() const { return fPosicio; }
    // The options whose key starts with "R_" (the entry's key, NIF and name).
    const tM72Opcions& OpcionsClau() const { return fOpcionsClau; }

    void PosaPosicio(tTXPERNPosicio parPosicio);
    // Saves the entry when the model's first declaration (0) is still open; a refusal shows the
    // caller's text and keeps the dialog open.
    void BotoFINClick();
    void BotoINIClick();
    void BotoINTClick();

protected:
    void showEvent(QShowEvent* event) override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    int NumTaula() const;
    void EnfocaPerceptor();

    QString fModel;
    QString fTaula;
    tM72StringGrid* fReixa = nullptr;
    tM72Opcions fOpcionsClau;
    tTXMarcPerceptor fMarc;
    tTXPERNPosicio fPosicio = poCampsPerceptor;
    bool fCarregat = false;
};
