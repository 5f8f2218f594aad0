#pragma once

// The widget-free half of the report group dialog: one record per group of the report (record
// r is list item r - 1 and the group of level n - r + 1, 1 the innermost), the new group with
// its two pages, the deferred removal of a group that was in the report, and the copy of the
// records back into the report (titles, break expressions, header and footer pages, options,
// replaced page header and footer).

#include <QString>
#include <QStringList>

#include <array>

class TInforme;
class TPlanaDisseny;

struct TCampsGrup {
    QString Titol;
    QString Expressio;
    bool Capcalera = true;
    bool Peu = true;
    bool SaltPlana = false;
    bool IniNumPlana = false;
    bool Repetir = true;
    bool SubstCap = false;
    bool SubstPeu = false;
    bool Aplicat = false;
    bool PerEsborrar = false;
    bool CapcaleraAplicada = false;
    bool PeuAplicat = false;
    bool operator==(const TCampsGrup&) const = default;
};

class TGrupsInforme {
public:
    explicit TGrupsInforme(TInforme& parInforme);
    TInforme& Informe() const { return *fInforme; }

    // Records 1..40 (index 0 unused).
    std::array<TCampsGrup, 41> CampsGrup;
    int NumeroGrups() const;
    int Nivell(int parRegistre) const { return NumeroGrups() - parRegistre + 1; }
    TPlanaDisseny* PlanaCapcalera(int parNivell) const;
    TPlanaDisseny* PlanaPeu(int parNivell) const;

    // Every record from the report's groups (opening).
    void Omple();
    // The record of a group as its pages hold it (step 2 of the opening).
    TCampsGrup LlegeixGrup(int parNivell) const;
    // The first record whose title is parTitol (0 none).
    int RegistreDeTitol(const QString& parTitol) const;
    // Some group is not marked for removal.
    bool HiHaGrupsVius() const;

    // A new innermost group named prefix + the first free number; raises text 40442 at the 41st
    // (nothing changed). Returns its name; its record is the last.
    QString AfegeixGrup(const QString& parPrefix);
    // Removes the group of level k from the report (pages, items, replacements, accumulations)
    // and its record.
    void EsborraGrup(int parNivell);
    // Every record marked for removal, from the last, removed.
    void EsborraMarcats();
    // Cancel: the groups added since the last apply removed, from the last.
    void CancelaAfegits();
    // Header and footer heights as the records ask (apply step 3) and the records refreshed.
    void AplicaAlcades();
    // The designer's AplicaGrups: removals, then titles, expressions, heights, options.
    void AplicaGrups();

private:
    void PosaAlcada(TPlanaDisseny* parPlana, bool parAmb, bool parAplicada);
    void RefrescaRegistre(int parRegistre);
    TInforme* fInforme;
};

// The name of a new group: the prefix (trimmed; "Gr" when empty) followed by the smallest number
// from 1 that no title in parTitols uses, compared without regard to case.
QString NomNouGrup(const QString& parPrefix, const QStringList& parTitols);
