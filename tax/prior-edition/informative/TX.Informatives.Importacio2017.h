#pragma once

// The 2017 importers of models 180 and 193: the current ones, with a period's one later return
// always numbered 1 (an import into it writes declaration 1, otherwise 0) and the payee key of a
// grid row carrying its declaration number in one character, so that each of its fields sits one
// place earlier than in the current edition:
//   180: NIF 8 (9), modality 17 (1), accrual year 18 (4), cadastral reference 22 (25);
//   193: NIF 8 (9), key 17 (1), subkey 18 (2), modality 20 (1), accrual year 21 (4).
// Company (4), period (2) and declaration (1) go first. An empty key means every payee.

#include "TX.Importacio180.h"
#include "TX.Importacio193.h"

#include <QVariant>

namespace ed2017 {

// The key of a grid row from its primary-key fields, each padded on the right with blanks to its
// 2017 length and joined without separators.
QString ClauPerceptor180(const QVariant& parEmpresa, const QVariant& parPeriode, const QVariant& parNumDec,
                         const QVariant& parNif, const QVariant& parModalitat, const QVariant& parExercici,
                         const QVariant& parRefCadastral);
QString ClauPerceptor193(const QVariant& parEmpresa, const QVariant& parPeriode, const QVariant& parNumDec,
                         const QVariant& parNif, const QVariant& parClau, const QVariant& parSubclau,
                         const QVariant& parModalitat, const QVariant& parExercici);

// A 2017 key in the current edition's layout (the declaration number two characters long), as
// the current importers read it; empty stays empty.
QString ClauPerceptorEdicioActual(const QString& parClau2017);

class tTX72ProcessosImportacio180 : public ::tTX72ProcessosImportacio180 {
public:
    // Rewrites only the rows and header of declaration 1 with the later-return flag, else of 0.
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;
};

class tTX72ProcessosImportacio193 : public ::tTX72ProcessosImportacio193 {
public:
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;
};

// Registers the 2017 importers of models 180 and 193 in place of the current ones.
void InstallaImportadors180i1932017();

}  // namespace ed2017
