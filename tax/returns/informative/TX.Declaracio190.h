#pragma once

// Model 190 (annual summary of withholdings and payments on account): its logic half, the header
// totals computed from the payee rows, the check against the year's model 111 returns and the rule
// that enables each payee editor by key and subkey, shared by the window and its payee frame.

#include "DeclarationLogic.h"

class DbConnection;
class tM72Taula;

class tTXMantenimentDeclaracio190_B : public tTXMantenimentDeclaracioAbsMF_B {
    Q_OBJECT
public:
    explicit tTXMantenimentDeclaracio190_B(QObject* aOwner, tM72DadesDeThread* parContext = nullptr)
        : tTXMantenimentDeclaracioAbsMF_B(aOwner, QStringLiteral("190"), parContext)
    {
    }
};

// The amounts of a payee row, those the perceptions ledger fills.
inline constexpr const char* cImports190[] = {"R_PER_DIN",  "R_RET_PRAC", "R_PER_ESP", "R_ING_CTA1", "R_ING_CTA2",
                                              "R_PREST_IL", "R_RPICE_IL", "R_I_CTR_IL", "R_PESP_IL", "R_I_CTE_IL"};

// [01] rows with any amount, [02] cash, in kind and incapacity amounts, [03] the withholdings and
// payments on account made (those passed on never count); false when nothing changed.
bool Recalcula190(tM72Taula& parTaulaDeclaracio);

// The year's last model 111 return of each period against [02] less key L's exempt amounts and
// [03]: 35363 when they agree, 35364 when the company has no model 111 return (and nothing more),
// 35365 when they differ.
int ComprovaAmb111(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, int parNumDec,
                   const QVariant& parBase, const QVariant& parRetencio);

// Whether a payee editor (by name) applies to the key, subkey and stored family situation.
bool EditorActiu190(const QString& parEditor, const QString& parClau, const QString& parSubclau,
                    const QString& parSituacioFamiliar);
// The family situation in which the spouse's NIF is declared.
inline constexpr const char* cSituacioFamiliarAmbConjuge = "2";
// The personal-data editors a change of key or subkey clears when personal data no longer apply.
const QStringList& EditorsDadesPerceptor190();

constexpr int cOperacioFinestra190 = 10133;
constexpr int cTagLlistats190 = 10163;
constexpr int cTagLlistaFitxa190 = 10206;
