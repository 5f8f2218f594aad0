#pragma once

// TTXModulsDadesActivitatF: the modal dialog of a modules activity's data other than its
// module units: participation, population bracket, Ceuta and Melilla, 5 % reduction, start
// year, disabled holder, salaried persons, previous year's units and season days, and per
// column (forecast, real) the quarters' days, single premises, vehicles, load, tractor units
// and investment. Everything comes and goes in the options, keys "p" and the column name.

#include "TX.Processos.Moduls.Dialeg.h"

#include <QMap>

class QComboBox;
class tM72CheckBox;
class tM72Edit;

class TTXModulsDadesActivitatF : public TTXModulsDialegF {
    Q_OBJECT
public:
    TTXModulsDadesActivitatF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    // Edits and check boxes by their option key ("pM_A_PROPAR"...); the combo apart.
    QMap<QString, tM72Edit*> Edits;
    QMap<QString, tM72CheckBox*> Checks;
    QComboBox* CbHabitants;

    void CarregaDadesOpcions() override;
    void DeterminaCalcularSobreReal() override;
    void ActivaControlsPrevistos() override;
    bool AnyIniciActValida(QString& parText);
    bool DiesExerAntValida(QString& parText);

protected:
    QList<QWidget*> ControlsInicials() const override;
    void DesaOpcions() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    tM72Edit* CreaEdit(const QString& parClau, tM72TipusDada parTipus, int parLongitud, int parDecimals, int parX,
                       int parY, int parAmplada);
    tM72CheckBox* CreaCheck(const QString& parClau, int parX, int parY);
    QList<QWidget*> ControlsPrevistos() const;
    bool fCarregant = false;
};
