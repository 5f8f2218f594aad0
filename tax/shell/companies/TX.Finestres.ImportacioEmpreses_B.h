#pragma once

// The company import from the accounting product: TXEMP is filled from the settings row
// (LGINI) of every accounting company of the same tax year, or of the one company shown. New
// companies are inserted with the table's defaults for everything else; with the update
// operation the identification of existing ones is refreshed and their model settings are
// left alone. Rows go in batches of 100, each batch one execution of its statement.

#include "M72.Defs.Tipus.h"
#include "M72.TrarDef.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>

class DbConnection;
class tM72DadesDeThread;
struct tM72DefTaula;

// The source row's query (aliases are the option keys the mapping reads).
extern const QString cSQLOrigenImportacioEmpreses;
// The update of an existing company.
extern const QString cSQLModificacioEmpresaImportada;

// "INSERT INTO TXEMP (...)": the mapped columns as parameters ":p" + column, then every other
// column with a default (the defaults of a new record for the code "0") as parameter
// ":pPRED_" + column, whose value Predefinits holds.
struct tTXAltaEmpresaImportada {
    QString SQL;
    QVariantMap Predefinits;
};
tTXAltaEmpresaImportada DonaSQLAltaEmpresaImportada(const tM72DefTaula& parTXEMP, DbConnection& parConnexio,
                                                    tM72DadesDeThread* parContext);

class tTXImportacioEmpreses {
public:
    // Rows per execution.
    int FilesPerLot = 100;

    tM72DadesDeThread* Context = nullptr;
    // 0 adds the missing companies; 1 also refreshes the existing ones.
    int Operacio = 0;
    // One company (its number as text); empty: every accounting company of the tax year.
    QString Empresa;
    // Text 25485: the one company's accounting database cannot be opened.
    std::function<void()> AvisSenseBaseDades;
    // Every execution, as "A" (insert) or "M" (update) and its rows; tests watch the batches.
    std::function<void(const QString& parTipus, int parFiles)> OnExecucio;

    // rp_Ok when committed, rp_Cancelat when rolled back (nothing written).
    tM72ResultatProces Executa();
    // The engine's message of a failed batch; empty otherwise.
    QString MissatgeError;
};

// TTXTREMF: the import as a process dialog of every accounting company of the tax year, the
// operation chosen by the user ("Operacion": 0 adds the missing companies, 1 also refreshes
// the existing ones). "Empresa" limits it to one company; "Programa" does not change the source.
class TTXTREMF : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};
