#pragma once

// tTX72ProcessosImportacio390: the model 390 importer. Besides the base's copies it offers the
// accounting product's VAT data of the year, the modules activities and the accumulation of the
// year's 303 returns; Verifica303 walks those returns for the accumulation and for the check of
// a stored 390 against them, whose differences tTXLlistatErrorVerificar390_303 lists.

#include "M72.FinestresDef.Llista.h"
#include "TX.ProcessosImportacio.h"

#include <QHash>

#include <functional>

class DbQuery;

class tTX72ProcessosImportacio390 : public tTXProcessosImportacio {
public:
    tTX72ProcessosImportacio390() : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio390")) {}

    // The base's origins with accounting, modules and the 303 returns added.
    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    // The year's VAT totals of the accounting company into the destination return (the number
    // the dialog gives for a complementary one); warnings and checks go to the error table.
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    // The sums of the year's 303 returns written into the return; false, nothing written, when
    // Verifica303 refuses.
    bool ImportaAcumula303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                           bool parComplementariaFormulari, int parDeclaracioDesti) const override;
    // The company's modules activities with real data into the four activity slots.
    bool Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                 const QList<tTXRegistre>& parModuls, int& parFila, int parDeclaracioDesti,
                                 bool parComplementaria) const override;
    // The identification data (every field for the normal return into a complementary one of
    // the same period and database) into the destination returns without presentation date.
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;

    // Walks the company's 303 returns of the year (of each period the highest number) into the
    // 390 boxes of parParams. Import mode: false when the stored 390 (number parNumDec) already
    // has results or a general-regime line has a rate other than 4, 10, 21 with a quota. Check
    // mode (parVerificant): compares the sums with the stored 390 and shows the differences.
    static bool Verifica303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec,
                            bool parVerificant, tM72Opcions& parParams);
    // A query's columns by their upper-case name (of a repeated name, the last one), found once
    // for all its rows.
    class tColumnes303 {
    public:
        explicit tColumnes303(const DbQuery& parQuery);
        int Index(const QString& parCamp) const { return fIndexs.value(parCamp, -1); }

    private:
        QHash<QString, int> fIndexs;
    };
    // The same walk, handing each 303 row it reads (every number of every period, in the
    // walk's order, before it is taken or passed over) to parFilaLlegida with the query's
    // columns: another edition's sums of the same rows without reading them a second time.
    using tFila303Llegida = std::function<void(const DbQuery&, const tColumnes303&)>;
    static bool Verifica303(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec,
                            bool parVerificant, tM72Opcions& parParams, const tFila303Llegida& parFilaLlegida);

protected:
    // The computation run on a return an import has just written: this edition's model 390
    // computation (RecalculaDeclaracioImportada390); an importer of another edition runs its own.
    virtual void RecalculaImportada(tM72DadesDeThread& parThread, DbConnection& parConnexio, int parEmpresa,
                                    const QString& parPeriode, int parNumDec) const;
    // The accounting import's last step: the boxes written into the return (the representative's
    // date NULL when not given) and the return computed; false when the UPDATE failed.
    bool EscriuDeclaracioComptable(tM72DadesDeThread& parPrincipal, DbConnection& parConnexio, const tM72Opcions& parValors,
                                   int parEmpresa, tPeriode parPeriode, int parNumDec) const;
    // The 303 accumulation's last step for one company: the sums and the user written into the
    // return, the return computed and the notice given when it then has box 25; false when the
    // UPDATE failed.
    bool EscriuAcumulat303(tM72DadesDeThread& parThread, tM72Opcions& parValors, int parEmpresa, tPeriode parPeriode,
                           int parNumDec) const;
    // Its first part, for every edition: the sums and the user written into the return of the
    // period (its code in parCodiPeriode); false when the UPDATE failed.
    bool EscriuSumes303(tM72DadesDeThread& parThread, tM72Opcions& parValors, int parEmpresa, tPeriode parPeriode,
                        int parNumDec, QString& parCodiPeriode) const;
};

// Every box an import fills, at its empty value (0, or the empty text of the text boxes).
void InicialitzaCaselles390(tM72Opcions& parOpcions);

// What the accounting import reads of the accounting company, gathered before the boxes are set.
struct tOrigenComptable390 {
    QHash<QString, QVariant> IVA;  // the VAT table's row by upper-case column
    QHash<QString, QVariant> Ini;  // the accounting settings read (I_ACTIV, I_TITULAR ...)
    bool Caixa = false;            // the accounting company is under the cash-basis regime
    bool DestinatariCaixa = false; // the VAT computation met cash-basis invoices received
    bool Declarats347 = false;
    Money Bases, BasesCaixa, ExemptesIntra, Exemptes, ExemptesSenseDeduccio, InversioSubjecte, BensInversio;
};
// The VAT table of the year (monthly when parMensual, else by quarter), its bases and the
// settings the import reads, from the accounting company.
tOrigenComptable390 LlegeixOrigenComptable390(tTXDadesDeThread& parDadesThreadLEDGA7, bool parMensual);
// The boxes, flags, activity and representative of the import into parValors (already
// initialised), and the warning and check lines for the error table into parLinies.
void OmpleCaselles390DeComptabilitat(const tOrigenComptable390& parOrigen, const QString& parNIFEmpresa,
                                     const QString& parUsuari, tM72Opcions& parValors, QStringList& parLinies);
// The UPDATE of one return (company, period code, number) from the options: texts cut to the
// columns of TX390; with parDataPoders the representative's date D_FEPR01 is NULL when it is
// missing or not a valid date.
bool ActualitzaDeclaracio390(DbConnection& parConnexio, const tM72Opcions& parValors, int parEmpresa,
                             const QString& parPeriode, int parNumDec, bool parDataPoders);
// The lines of one company in the error table, headed once per run by "Empresa 0001 - name".
void AfegeixLiniesEmpresa390(tTXErrorsImportacio& parErrors, int parEmpresa, const QString& parNomEmpresa,
                             const QStringList& parLinies);

// The differences' table "TXTEM" (NUMERO, ERROR, CASILLA, VALOR390, VALOR303) and its report
// "TXV39001".
class tTXLlistatErrorVerificar390_303 : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    QString NomClasse() const override { return QStringLiteral("tTXLlistatErrorVerificar390_303"); }
    // A banded part reads the connection given in "ConexionTablaTemporal".
    bool Previ(QObject* parPart) const override;

    // A new local connection holding the empty table.
    static tM72TaulaMemoria& CreaTaulaTemporalErrors(std::unique_ptr<tM72ConnexioTemporal>& parConnexioLOCALErrors);
    // The report over the connection's table to the destination; parOpcions add to the run's.
    static void MostraLlistaErrors(tM72ConnexioTemporal& parConnexioLOCALErrors,
                                   tM72DestiLlista parDesti = tM72DestiLlistaPantalla,
                                   const tM72Opcions& parOpcions = tM72Opcions());
};
// How the check shows its differences; empty: the report in the preview. Tests read the table.
std::function<void(tM72ConnexioTemporal& parConnexio)>& MostraDiferencies390();

// Registers the model 390 importer for the return windows and imports; the start-up calls it.
void InstallaImportador390();
