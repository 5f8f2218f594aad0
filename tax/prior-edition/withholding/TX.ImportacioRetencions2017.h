#pragma once

// The 2017 importers of the withholding returns 111, 115, 123 and 190: the current ones, with a
// period's later return always numbered 1, payroll figures only from the previous generation's
// data through the data converter, and a copy into declaration 1 deducting exactly the result of
// the declaration it was copied from (0 into declaration 0).

#include "Money.h"
#include "TX.CasellesDerivades.h"
#include "TX.Importacio111.h"
#include "TX.Importacio115.h"
#include "TX.Importacio190.h"

namespace ed2017 {

// The box of earlier results of a copied return: 0 into declaration 0, else the source's result
// (a negative one as 0 unless parAdmetNegatiu).
Money ResultatAnteriorCopia(const QVariant& parResultatOrigen, int parNumDecDesti, bool parAdmetNegatiu);

// After the base copy of the header: the box to deduct takes ResultatAnteriorCopia when it
// differs, and the derived boxes are computed again on the copied record (left being edited).
void DeduccioEnCopia2017(const QString& parCampResultat, const QString& parCampDeduir, bool parAdmetNegatiu,
                         tCalculaDerivades parCalcula, const tTXRegistre& parOrigen, tTXRegistre& parDesti);

// The payroll origin of the 2017 edition: one, "SALARO7" (text 25804).
class tTX72ProcessosImportacio111 : public ::tTX72ProcessosImportacio111 {
public:
    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    // [29] = [30] of the source into declaration 1, 0 into declaration 0; [28] and [30] again.
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
    // Always the data converter, whatever context comes; false when it did not run.
    bool Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread* parDadesThread, tPeriode parPeriodeDesti,
                                  bool parEsComplementariaDesti, int parDeclaracioDesti) const override;
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;
};

class tTX72ProcessosImportacio115 : public ::tTX72ProcessosImportacio115 {
public:
    // [04] = [05] of the source into declaration 1 (0 when negative), 0 into declaration 0.
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;
};

class tTX72ProcessosImportacio123 : public ::tTX72ProcessosImportacio123 {
public:
    // [07] = [08] of the source into declaration 1, 0 into declaration 0.
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
};

// The 2017 payee key of a TX190A row: R_EMPRESA (4), R_PERIODO (2), R_NUM_DEC (1), R_NIF_DEC (9),
// R_CLAVE (1), R_SUBCLAVE (2), R_EJER_DEV (4), each padded on the right with blanks: 23 characters.
QString ClauPerceptor190(const QVariant& parEmpresa, const QVariant& parPeriode, const QVariant& parNumDec,
                         const QVariant& parNif, const QVariant& parClau, const QVariant& parSubclau,
                         const QVariant& parExercici);
// The payee of a 2017 key: NIF from character 8, key 17, subkey 18, accrual year 20.
struct tPerceptor190 {
    QString Nif, Clau;
    int Subclau = 0, Exercici = 0;
};
tPerceptor190 LlegeixClauPerceptor190(const QString& parClau);

class tTX72ProcessosImportacio190 : public ::tTX72ProcessosImportacio190 {
public:
    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    bool Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread* parDadesThread, tPeriode parPeriodeDesti,
                                  bool parEsComplementariaDesti, int parDeclaracioDesti) const override;
    // The current sums into declaration 1 or 0, the payee read from the 2017 key.
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;
};

// Registers the 2017 importers of models 111, 115, 123 and 190 in place of the current ones.
void InstallaImportadorsRetencions2017();

}  // namespace ed2017
