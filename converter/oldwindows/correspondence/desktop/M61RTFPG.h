#pragma once

// M61RTFPG: TM61RTFPGF, the old RTF editor's page design dialog: the old report engine's page
// dialog (paper, margins, orientation, copies, printer) with the page-number footer added. It
// only collects values; the editor window applies them (M61RTFPG.Regles.h). A paper side of
// 6553.6 mm or more is refused with a message and the dialog stays open.

#include "INFOOPS.h"
#include "M61RTFPG.Regles.h"

class QLabel;
class TM61CheckBox;

class TM61RTFPGF : public TDiaOps {
    Q_OBJECT
public:
    explicit TM61RTFPGF(QWidget* parPare = nullptr);
    ~TM61RTFPGF() override;

    QLabel* LNumeracion = nullptr;
    TM61CheckBox* MostrarNumPag = nullptr;

    // The controls from the values, and back.
    void MostraValors(const TM61ValorsPaginaRTF& parValors);
    TM61ValorsPaginaRTF Valors() const;
    void ValoresInicialesClick();
    void BotoINIClick() override;

    void done(int parResultat) override;

private:
    void FormCreate();
    int fCopies = 1;
};

// Shows the dialog on the values; true with the answer in parValors when it ended with OK or
// apply (modal results 1 and 4).
bool DemanaPaginaRTF(TM61ValorsPaginaRTF& parValors, QWidget* parPare = nullptr);
