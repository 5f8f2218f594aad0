#pragma once

// TTXModulsDetallPersonalF: the modal dialog of a modules activity's annual hours (agreement,
// salaried staff over and under 19 and disabled, holder, spouse, children), forecast and real,
// showing the salaried and non-salaried units they make. TTXModulsDetallPersonalEF (unit
// TX.Processos.Moduls.DetallPersonalE, kept here with its base) adds the same columns for the
// VAT modules counted with their own hours. Options in and out: "p" and the column name, and
// the units as "pUniPAPrev", "pUniPAReal", "pUniPNAPrev", "pUniPNAReal" (with "E" after "PA"
// or "PNA" for the VAT columns).

#include "Money.h"
#include "TX.Processos.Moduls.Dialeg.h"

#include <QMap>

class tM72Descripcio;
class tM72Edit;

class TTXModulsDetallPersonalF : public TTXModulsDialegF {
    Q_OBJECT
public:
    TTXModulsDetallPersonalF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                             bool parEstesa = false);

    // Hour edits by option key ("pM_P_HORAS", "pM_P_AHP"...), unit labels by answer key.
    QMap<QString, tM72Edit*> Hores;
    QMap<QString, tM72Descripcio*> Unitats;

    void CarregaDadesOpcions() override;
    void DeterminaCalcularSobreReal() override;
    void ActivaControlsPrevistos() override;
    // The unit labels from the hours as they stand.
    void CalculaUnitats();

protected:
    // The base lays tool dialogs out 520 wide: the VAT columns need more.
    void FormCreate() override;
    QList<QWidget*> ControlsInicials() const override;
    void DesaOpcions() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    int Hora(const QString& parClau) const;
    Money Unitat(const QString& parClau) const;
    QStringList Columnes() const;
    bool fEstesa;
    bool fCarregant = false;
};

class TTXModulsDetallPersonalEF : public TTXModulsDetallPersonalF {
    Q_OBJECT
public:
    TTXModulsDetallPersonalEF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
        : TTXModulsDetallPersonalF(aOwner, parNumFinestra, parOpcions, true)
    {
    }
};
