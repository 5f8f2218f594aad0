#pragma once

// TTXP303DF: the breakdown by VAT rate of one deductible pair of model 303 (base and quota per
// rate, the quota proposed from the base, the sums shown). Everything comes and goes in the
// options list of ObreFinestraModal; the dialog touches no table.

#include "ToolDialog.h"

#include <QMap>

class tM72Descripcio;
class tM72Edit;
class tM72Label;
class tM72Marc;

enum TPosicio303D { poCamps, poBotons };

class TTXP303DF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TTXP303DF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXP303DF() override;

    tM72Marc* MarcGeneral;
    tM72Label* LIVA;
    tM72Label* LTipus;
    tM72Label* LREQ;
    tM72Label* LSumes;
    tM72Label* LSumaBase;
    tM72Label* LSumaQuota;
    tM72Descripcio* SumaBase;
    tM72Descripcio* SumaQuota;
    // By rate ("4", "7", ... "21"): the base edit, the rate panel and the quota edit.
    QMap<int, tM72Edit*> Bases;
    QMap<int, tM72Descripcio*> Tipus;
    QMap<int, tM72Edit*> Quotes;
    TPosicio303D Posicio303 = poCamps;

    // Leaving a base: its quota proposed (emptied for a zero base), then the sums.
    void BaseExit(int parTipus);
    void Quotes303DExit();
    void Boto2LinAClick();
    void BotoINTClick();
    void BotoINIClick();
    void BotoFINClick();
    void BotoESCClick();

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void RecalculaSumes();
    void PosaPosicio303(TPosicio303D parPosicio);
    QList<tM72Edit*> Edits() const;
};
