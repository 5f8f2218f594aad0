#pragma once

// The copy of an old table's current record into the record being written of another, field by
// field of the same names, storing what the fields' own assignment would store, worked out once
// for the two layouts: a year's salary records copy the same fields thousands of times.

#include "M61TAULA.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

class tCopiaCamps190 {
public:
    // parCamps: fields both tables hold. Numbers are copied as numbers, the rest as text.
    tCopiaCamps190(TM61Taula& parOrigen, TM61Taula& parDesti, const QStringList& parCamps);
    // The destination must already be in append or edit with a field assigned since the
    // record began (bytes written in place need the engine to know the record changed).
    void Copia();

private:
    struct tCamp {
        tCamp(const TM61Camp& parOrigen, const TM61Camp& parDesti) : Origen(parOrigen), Desti(parDesti) {}
        TM61Camp Origen, Desti;
        qsizetype PosOrigen = 0, PosDesti = 0;  // from the first field's bytes of each record
        qsizetype Amplada = 0;
        bool Numeric = false;
        bool MateixaForma = false;  // same kind, width and decimals (and code page for text)
        int Decimals = 0;
        QByteArray Zero;  // what a blank number is stored as, once it was first met
    };
    // Fields side by side in both records, all of the same form: one move of their bytes.
    struct tTram {
        size_t Primer = 0, Fi = 0;
        qsizetype PosOrigen = 0, PosDesti = 0, Amplada = 0;
        bool PerBytes = false;  // otherwise one field of another form, always assigned
    };
    static bool ValorPla(const tCamp& parCamp, const char* parOrigen);
    void CopiaCamp(tCamp& parCamp, const char* parOrigen, char* parDesti);

    TW14PtrCBDLL& fMotorOrigen;
    TW14PtrCBDLL& fMotorDesti;
    FIELD4* fBaseOrigen = nullptr;
    FIELD4* fBaseDesti = nullptr;
    std::vector<tCamp> fCamps;
    std::vector<tTram> fTrams;
};

// Whether a stored number reads, byte for byte, as the amount a field of those decimals would
// store for it: blanks around an optional minus, digits, at most that many decimals.
bool EsNumeroLiteral190(QByteArrayView parBytes, int parDecimals);
