#pragma once

// The type-2 record of a model 190 payee written as bytes straight from the payee table's row,
// for the rows whose record is plain ASCII: no text or number is built on the way. A row it
// cannot write so (a character beyond ASCII, a value the record builder would refuse or must
// judge itself, a column of an unexpected type) is left to the builder, which writes or
// refuses it as it always did.

#include "FilingRecord.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

class DbRowView;

class Model190PayeeBytes {
public:
    // The record's size with its CR LF.
    static constexpr int cMida = 502;

    // For the rows sharing parTaula's index of names (TX190A's columns); parCapcalera: the
    // record's first 17 bytes as the builder writes them ("2190", exercise, declarant's NIF).
    Model190PayeeBytes(const tTXNomsFila* parTaula, const QByteArray& parCapcalera);

    // The payee's record at parDesti (cMida bytes), as Model190RecordBuilder writes it from the
    // row's layout fields; false, parDesti left in any state, for a row left to the builder.
    bool Escriu(const tTXFilaTelematic& parFila, char* parDesti) const;
    // The same from the current row of a view of the payee table's query (the index of names
    // made from that query): a value of a kind the view does not give leaves the row to the
    // builder.
    bool Escriu(const DbRowView& parFila, char* parDesti) const;
    // Whether every amount paid and withheld of the view's row is zero, as the payee row's own
    // test tells it; nothing when one is not an amount.
    std::optional<bool> TotZero(const DbRowView& parFila) const;

private:
    enum Columna : int {
        cNif, cNifRep, cNom, cProvincia, cClau, cSubclau, cPerDin, cRetPrac, cPerEsp, cIngCta1, cIngCta2,
        cExercici, cAnyNaix, cSitFam, cNifCony, cMinusv, cRelLab, cMovili, cPresviv, cReduc, cGasDed,
        cPenCom, cAnuAli, cHM3A, cHM3AEnt, cHRes, cHResEnt, cH3365, cH3365Ent, cHMovr, cHMovrEnt, cH65M,
        cH65MEnt, cAM75A, cAM75AEnt, cA75MA, cA75MAEnt, cA3365, cA3365Ent, cAMovr, cAMovrEnt, cA65M,
        cA65MEnt, cCompHij1, cCompHij2, cCompHij3, cPrestIL, cRpiceIL, cPespIL, cICteIL, cICtrIL, cColumnes
    };
    int Posicio(Columna parColumna) const { return fPosicions[std::size_t(parColumna)]; }
    template <typename tColumnes>
    bool EscriuDe(const tColumnes& parColumnes, char* parDesti) const;

    QByteArray fCapcalera;
    std::array<int, cColumnes> fPosicions{};
    // Those the table has, each once.
    std::vector<int> fColumnesLlegides;
};
