#pragma once

// The importer of model 340: the issued and received books of a month from the accounting
// product's relation of VAT operations or from the commercial product's invoices, receipts
// and payments. A company's books are replaced, and its header's
// totals set and recalculated, in one transaction: a failure leaves the return as it was and
// lists the company in the import's errors.

#include "TX.ProcessosImportacio.h"

#include <QDate>

class DbConnection;

#include <functional>
#include <optional>

// Language texts of the order question.
constexpr int cTexte340TitolImportacio = 10143;
constexpr int cTexte340TitolOrdre = 28750;
constexpr int cTexte340PreguntaOrdre = 28751;

// The answer of the order question: "F" orders each series by date before the number, "N" by
// number; none when the user cancelled. The program installs its dialog; without one the
// accounting order by number is taken.
using tDemanaOrdre340 = std::function<std::optional<QString>()>;
tDemanaOrdre340& OnDemanaOrdre340();

class tTX72ProcessosImportacio340 : public tTXProcessosImportacio {
public:
    tTX72ProcessosImportacio340() : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio340")) {}

    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(
        tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
        bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const override;
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool Importa1EmpresaDeKORVA7(int parEmpresa, tTXDadesDeThread& parDadesThreadKORVA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;

    // The import of one company from an accounting context already open (what the hook does
    // after asking the order). Database errors roll the company back and rise.
    static bool ImportaComptabilitat(tM72DadesDeThread& parComptabilitat, int parEmpresa, tPeriode parPeriode,
                                     int parNumDec, bool parOrdenaPerData);
    // The same from a commercial context already open.
    static bool ImportaComercial(tM72DadesDeThread& parComercial, int parEmpresa, tPeriode parPeriode, int parNumDec);
};

// Deletes the rows of the four books of a return.
void BuidaLlibres340(DbConnection& parConnexio, int parEmpresa, const QString& parPeriode, int parNumDec);

// The medium of a collection or payment from its account text: "C" for a valid IBAN of 24
// characters or a valid 20-digit account with a bank code, "O" for anything else.
QString MitjaCobrament340(const QString& parCompte);

// The document text of a relation row as the books keep it: an accounting document key
// ("0A     1") without its first character; anything else (a customs number) whole.
QString DocumentLlibre340(const QString& parDocument);

// Registers the importer of model 340; the program's start-up calls it.
void InstallaImportacio340();
