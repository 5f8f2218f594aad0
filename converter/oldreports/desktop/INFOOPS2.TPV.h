#pragma once

// TDiaOpsTPV: the page dialog of a report printed on a ticket (point-of-sale) printer (a split
// of the INFOOPS2 unit): only the width of the paper roll, in millimetres.

#include "PAREDIA.h"

class TM61Edit;

class TDiaOpsTPV : public TFPareDia {
    Q_OBJECT
public:
    explicit TDiaOpsTPV(QWidget* parPare = nullptr);
    ~TDiaOpsTPV() override;

    QLabel *LAnchura, *DAnchura;
    TM61Edit* EAnchura;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void FormShow();
    void BotoINIClick() override;
    // Backspace on OK or cancel goes back to the width.
    bool BotonsKeyDown(int parTecla) override;

protected:
    void showEvent(QShowEvent* parEvent) override;

private:
    bool fMostrat = false;
};
