#pragma once

// The batch import of model 190 from the previous generation's payroll data: every open annual
// return of TX190 (or the one of "-n") gets, in TX190A, the payee rows that the old payroll
// companies of its company's NIF give (PY190.Linies: accumulations up to 2017, salaries from
// 2018), added to the rows already there after their amounts are cleared, and its three totals.
// The converter's main block runs it for "-o190".

#include "DbConnection.h"

#include <QString>

#include <functional>
#include <vector>

// Rows waiting to be written with one statement: run when the 100th arrives and at the end.
// tFila: what one statement takes, the return's payee rows by position.
template <class tFila>
class tLot190 {
public:
    static constexpr int kMida = 100;
    explicit tLot190(std::function<void(const tFila&)> parExecuta) : fExecuta(std::move(parExecuta)) {}
    // Takes the row; answers whether it made the batch full.
    bool Afegeix(tFila parFila)
    {
        fFiles.push_back(std::move(parFila));
        return Comptador() >= kMida;
    }
    int Comptador() const { return int(fFiles.size()); }
    // Writes every waiting row in order and empties the batch.
    void Executa()
    {
        std::vector<tFila> files;
        files.swap(fFiles);
        for (const tFila& fila : files)
            fExecuta(fila);
    }

private:
    std::function<void(const tFila&)> fExecuta;
    std::vector<tFila> fFiles;
};

// The import into the open company database. Shows message 19300 (a company number of 1000 or
// more, or old tables that cannot be opened) or 19301 (old data of another year) and then writes
// nothing, and 19302 once when payees without NIF were left out. Each return is written in one
// transaction (its amounts cleared, its rows, its totals): a return the database refuses is
// rolled back, keeps what it had, and the engine's message is shown before the next return.
// False after message 19300 or 19301, else true.
bool Importa190DeDadesM61(DbConnection& parConnexio, bool parComplementaria, const QString& parFiltreEmpreses,
                          const QString& parCarpetaDades, const QString& parEmpresa, const QString& parExercici,
                          const QString& parUsuari);

// The import registered as the converter's model "190".
void RegistraImportacio190();
