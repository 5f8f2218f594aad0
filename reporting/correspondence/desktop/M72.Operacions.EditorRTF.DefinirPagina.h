#pragma once

// TM72EditorRTFDefinirPagina: the RTF editor's page set-up. Reads the paper, its size and margins
// in millimetres, the page-number footer and the orientation from its options; on accept writes
// them back with the lengths in twips.

#include "M72.Operacions.EditorRTF.Dialegs.h"
#include "M72.Operacions.EditorRTF.Dialegs.Logica.h"

class QComboBox;
class tM72CheckBox;
class tM72Edit;
class tM72Marc;
class tM72RadioGroup;

class TM72EditorRTFDefinirPagina : public TM72EditorRTFDialeg {
    Q_OBJECT
public:
    TM72EditorRTFDefinirPagina(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    QComboBox* ComboPapel;
    tM72Label* LAlto;
    tM72Edit* EAlto;
    tM72Label* LAltoMm;
    tM72Label* LAncho;
    tM72Edit* EAncho;
    tM72Label* LAnchoMm;
    tM72CheckBox* CheckNumeroPagina;
    tM72RadioGroup* RadioOrientacion;
    tM72Marc* MarcMargenes;
    tM72Edit* EIzquierdo;
    tM72Edit* EDerecho;
    tM72Edit* ESuperior;
    tM72Edit* EInferior;

    // What the controls show now.
    tValorsPaginaRTF Valors() const;
    void MostraValors(const tValorsPaginaRTF& parValors);
    void ValorsInicialsClick();
    void ComboPapelChange();

protected:
    QWidget* PrimerCamp() const override;
    bool AmbValorsInicials() const override { return true; }
    void Accepta() override;

private:
    tM72Edit* EditMilimetres(QWidget* parPare, const QString& parNom, int parLongitud, int parDecimals,
                             const QRect& parLloc);
    void HabilitaMides(bool parHabilitades);
    bool fMostrant = false;
};
