#pragma once

// TTXModulsDialegF: a modal dialog of a modules activity's data, on the tool dialog: the title and
// frame in the modules' colour, the data coming and going in the options, the forecast columns
// locked once a real value is known, Enter (position 1) storing them back for a user who may
// change the return, Home focusing the first open control or reading the options again. A dialog
// lays its controls and says what it loads, locks and stores.

#include "ToolDialog.h"

class tM72Marc;

class TTXModulsDialegF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    // parTitol: the text of the title; the frame is parAmplada less 20 wide, parAlcadaMarc high.
    TTXModulsDialegF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions, const QString& parNom,
                     int parTitol, int parAmplada, int parAlcada, int parAlcadaMarc);

    tM72Marc* MarcConceptos;
    bool InternCalcularSobreReal = false;
    int fPosicio = 1;

    // The controls from the options.
    virtual void CarregaDadesOpcions() = 0;
    // Whether the activity is computed on its real values.
    virtual void DeterminaCalcularSobreReal() = 0;
    // The forecast controls locked while the real values rule.
    virtual void ActivaControlsPrevistos() = 0;
    void BotoINTClick();
    void BotoINIClick();

protected:
    bool TeDret() const;
    void PosaPosicio(int parPosicio);
    // Whether a module's or an input's real units are given in the options.
    bool AmbUnitatsReals() const;
    // The controls Home goes to on position 1, the first open one.
    virtual QList<QWidget*> ControlsInicials() const = 0;
    // The controls into the options, before the dialog closes accepted.
    virtual void DesaOpcions() = 0;

    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
};
