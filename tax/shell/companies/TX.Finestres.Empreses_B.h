#pragma once

// TTXEMPMF_B: the logic half of the companies window. The register of the client companies of
// one tax year (TXEMP): a new company gets the next free number when none is typed and, inserted
// from a shown one, that company's model settings with the empty returns they call for; deleting
// a company takes every return and activity that hangs from it in the same transaction.

#include "M72.Finestres.MantenimentR_B.h"
#include "M72.Defs.DretsAcces.h"
#include "TX.Defs.VarTX.h"

class DbConnection;

class TTXEMPMF_B : public TM72MANTRF_B {
    Q_OBJECT
public:
    explicit TTXEMPMF_B(QObject* parOwner = nullptr, tM72DadesDeThread* parContext = nullptr);

    void ObraTaules() override;
    // The company's returns, periods and activities, then its row, in one transaction; false
    // with the engine's message in MissatgeError when anything failed (nothing deleted).
    bool Esborra() override;
    bool AcceptaAltesAmbCodiEnBlanc() const override { return true; }
    // A blank number takes the first free one after the highest; above 9999 the insert is
    // refused with bdErr_ClaveMaximaSuperada on "Codi".
    bool Alta(const tM72LlistaObj& parLlistaObj, bool parEsAltaPerReferencia, tM72BDError& parTipusError,
              QString& parCampError) override;

    // The insert of the framework; a descendant's test may count or refuse it.
    virtual bool AltaBase(const tM72LlistaObj& parLlistaObj, bool parEsAltaPerReferencia, tM72BDError& parTipusError,
                          QString& parCampError);

    // The engine's error text of the last refused deletion: "FOREIGN" in it means returns
    // still point at the company.
    QString ErrorEsborrat;
};

// The highest company number.
constexpr int cMaximNumeroEmpresa = 9999;

// The model codes of TXFOR (ordered by code) that this database defines: "SII" when its table
// exists, any other when TXEMP has its four fields and its return table exists. A code of
// another origin never becomes a field or table name.
QStringList CodisFormularisDefinits(DbConnection& parConnexio, tM72DadesDeThread* parContext = nullptr);
bool FormulariDefinit(const QString& parCodi, tM72DadesDeThread* parContext = nullptr);

// The periods a periodicity letter creates: "A" (and always for SII) "AN"; "T" "1P".."3P" for
// model 202, "1T".."4T" otherwise; "M" or any other letter "01".."12".
void PeriodesDePeriodicitat(const QString& parCodi, const QString& parPeriodicitat, tPeriode& parPrimer,
                            tPeriode& parUltim);
// Statements deleting every return of the company in the model (every period, all tables).
void DonaSQLEsborraTotesDeclaracions(const QString& parCodi, tTXArraySQL& parSQL, tM72DadesDeThread* parContext = nullptr);
// Statements creating the empty returns of every period of the periodicity.
void DonaSQLCreaDeclaracionsPeriodicitat(const QString& parCodi, const QString& parPeriodicitat, tTXArraySQL& parSQL,
                                         tM72DadesDeThread* parContext = nullptr);

// Copies the model settings of the reference company to the new one and creates the empty
// returns of every model the reference files. Raises DbEngineError (ETXDades) with the
// engine's message when a statement fails.
void CopiaFormularisDeReferencia(int parReferencia, int parNova, tM72DadesDeThread* parContext = nullptr);

// The model codes (ordered) in whose return table the company has rows: what keeps a company
// whose deletion a foreign key refused.
QStringList ModelsAmbDeclaracionsEmpresa(int parEmpresa, tM72DadesDeThread* parContext = nullptr);

// The name the main window's header takes once company parNumero is saved under parNom: the
// open company's own row names it while the company's initial data names none (parNomIni
// blank). Empty when the header keeps its name.
QString NomCapcaleraDespresDeGravar(const QString& parNumEmpresaOberta, const QString& parNomIni,
                                    const QString& parNomCapcalera, int parNumero, const QString& parNom);
// The name the header gives the open company when it opens: its initial data's, else the name
// of its own row among the companies; empty when neither names it or no company is open.
QString NomEmpresaOberta(tM72DadesDeThread& parContext);

// The import of the shown company from the accounting product rewrites it: it needs the right
// to modify the company and full access to the import itself.
bool PotImportarEmpresaMostrada(bool parDretModificar, tM72Acces parAccesImportacio);
