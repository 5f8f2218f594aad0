#pragma once

// The 2017 model 390 importer: the current importer with a period's one later return always
// numbered 1 (the origin of a copy always the year's first return), the 7, 8, 16 and 18 % lines
// of deductible VAT filled from the accounting product and from the 303 returns' split by rate,
// the intra-community services totals over all seven rates, a company counted as a monthly filer
// when it files a monthly model 340, and every written return computed by the 2017 computation.

#include "TX.Processos.Declaracio390.Importacio.h"

namespace ed2017 {

class tTX72ProcessosImportacio390 : public ::tTX72ProcessosImportacio390 {
public:
    // Declaration 1 when the later-return flag is set, else 0; the given number is not used.
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool ImportaAcumula303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                           bool parComplementariaFormulari, int parDeclaracioDesti) const override;
    bool Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                 const QList<tTXRegistre>& parModuls, int& parFila, int parDeclaracioDesti,
                                 bool parComplementaria) const override;
    // From the first return (number 0) of the origin; into number 1 for complementary returns.
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;

    // The current walk of the year's 303 returns on the 390 of number 1 (parComplementariaFormulari)
    // or 0; an import also adds the returns' 7, 8, 16 and 18 % deductible split into their boxes.
    static bool Verifica303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                            bool parComplementariaFormulari, bool parVerificant, tM72Opcions& parParams);

protected:
    // The 2017 computation (ed2017::RecalculaDeclaracioImportada390).
    void RecalculaImportada(tM72DadesDeThread& parThread, DbConnection& parConnexio, int parEmpresa,
                            const QString& parPeriode, int parNumDec) const override;

private:
    // The accumulated boxes written, then the 2017 computation run on them and on the row's
    // other columns, read alone.
    bool EscriuIRecalculaAcumulat303(tM72DadesDeThread& parThread, tM72Opcions& parValors, int parEmpresa,
                                     tPeriode parPeriode, int parNumDec) const;

    // TX390's columns, read once.
    mutable QStringList fColumnes390;
};

// Every box an import fills at its empty value, the 72 boxes of the 7, 8, 16 and 18 % lines too.
void InicialitzaCaselles390(tM72Opcions& parOpcions);
// E_NIF, E_NOMBRE, E_340, E_340_PER of the company by column name; empty without its row.
tM72Opcions CarregaDadesEmpresa390(DbConnection& parConnexio, int parEmpresa);
// A monthly filer of model 340 (E_340 "S", E_340_PER "M"), the cache filled first when empty;
// false for a company without row.
bool EsEmpresaDevolucioMensual(DbConnection& parConnexio, int parEmpresa, tM72Opcions& parDadesEmpresa);
// The 56 boxes of the accounting pass that the current one does not fill (the 7, 8, 16 and 18 %
// lines of every group but the intragroup ones) and the services totals D_597, D_598 over the
// seven rates, from the VAT table's row by upper-case column.
void OmpleDeduibles390DeComptabilitat(const QHash<QString, QVariant>& parIVA, tM72Opcions& parValors);

// Registers the 2017 model 390 importer in place of the current one.
void InstallaImportador390();

}  // namespace ed2017
