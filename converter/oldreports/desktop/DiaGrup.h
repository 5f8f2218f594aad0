#pragma once

// TDiaGrup: "Grupos de Registros" of an old report: the groups by title (outermost first),
// the shown group's break expression, whether it has a header and a footer page, and its print
// options; groups are added with their pages at once, and removing one that was in the report
// waits until the changes are applied. The designer fills it and copies it back on OK and on
// apply (TFInforme::OmpleGrups, AplicaGrups, TancaGrups).

#include "DiaGrup.Regles.h"
#include "PAREDIA.h"

#include <memory>

class QLabel;
class QRadioButton;
class TM61BotoDEL;
class TM61BotoINS;
class TM61CheckBox;
class TM61ComboBox;
class TM61Edit;
class TM61Marc;

class TDiaGrup : public TFPareDia {
    Q_OBJECT
public:
    explicit TDiaGrup(TInforme& parInforme, QWidget* parPare = nullptr);
    ~TDiaGrup() override;

    TM61ComboBox* Grupo = nullptr;
    QLabel *LGrupo = nullptr, *LFormula = nullptr;
    TM61Edit* EditExpGrup = nullptr;
    TM61CheckBox *CabeceraGrupo = nullptr, *PieGrupo = nullptr;
    TM61CheckBox *SaltPlana = nullptr, *IniNumPlana = nullptr, *CheckRepetir = nullptr, *Sustituir = nullptr,
                 *CheckPeu = nullptr;
    TM61BotoINS* M61BotoINS = nullptr;
    TM61BotoDEL* M61BotoDEL = nullptr;
    TM61Edit* NomGrup = nullptr;
    TM61Marc* LCambioSerie = nullptr;
    QRadioButton *CheckCambioNormal = nullptr, *CheckCambioBooleano = nullptr;

    quint8 ZonaFocus = 3;
    TInforme* Informe = nullptr;
    // The records and their rules on the report.
    TGrupsInforme Grups;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    void ActivaControls(quint8 parZona);
    void ActualitzaValors();
    void GuardaCampsGrup(int parRegistre);
    void GrupoChange();
    // The record shown in the fields (list text, expression, the seven boxes).
    void MostraRegistre(const TCampsGrup& parRegistre, const QString& parTitol);
    void M61BotoINSClick();
    void M61BotoDELClick();
    void InfComplClick();
    void BAceptarClick() override;
    void AplicaCanvisClick() override;
    void BCancelarClick();
    void EditExpGrupPulsaBusca();
    void BotoINIClick() override;
    // The record of the group shown (the first whose title is the list's text; n when none).
    int RegistreMostrat() const;

protected:
    void showEvent(QShowEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    bool BotonsKeyDown(int parTecla) override;

private:
    void FormShow();
    bool fMostrat = false;
};
