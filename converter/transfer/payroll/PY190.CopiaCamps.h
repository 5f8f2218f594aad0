#pragma once

// The copy of an old table's current record into the record being written of another, field by
// field of the same names, storing what the fields' own assignment would store, worked out once
// for the two layouts: a year's salary records copy the same fields thousands of times.

#include "FieldLists.h"
#include "M61TAULA.h"
#include "Money.h"

#include <QByteArray>
#include <QStringList>

#include <cstring>
#include <optional>
#include <span>
#include <string>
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
    // Fields side by side in both records, all of the same form: one move of their bytes. What
    // a run (or a field of another form) stores depends on its bytes alone, and a worker's
    // months mostly repeat them: the last bytes copied and what they were stored as are kept,
    // to be stored again.
    struct tTram {
        size_t Primer = 0, Fi = 0;
        qsizetype PosOrigen = 0, PosDesti = 0, Amplada = 0;
        bool PerBytes = false;  // otherwise one field of another form, always assigned
        qsizetype AmpladaDesti = 0;
        // Not a memo on either side: its text is not in the record's bytes, and bytes stored
        // again would leave the memo of the record unassigned.
        bool Repetible = false;
        std::string DarrerOrigen, DarrerDesti;  // empty until a run was copied
    };
    // Fields in a run: a change of one field's bytes costs the checks of the others of its run.
    static constexpr size_t kCampsTram = 8;
    // A number of spaces alone whose zero was stored before: most of a salary's concepts are
    // blank, and they take those bytes without the general checks.
    static inline bool NumeroEspais(const tCamp& parCamp, const char* parOrigen);
    static bool ValorPla(const tCamp& parCamp, const char* parOrigen);
    void CopiaCamp(tCamp& parCamp, const char* parOrigen, char* parDesti);

    TW14PtrCBDLL& fMotorOrigen;
    TW14PtrCBDLL& fMotorDesti;
    FIELD4* fBaseOrigen = nullptr;
    FIELD4* fBaseDesti = nullptr;
    std::vector<tCamp> fCamps;
    std::vector<tTram> fTrams;
};

// The amount a number field of the work table, of parForma's width and decimals, would read as
// had the copy stored the copied record's field parOrigen in it: its rounding to those decimals,
// and its refusal, naming the work table, of what does not fit. For the fields the work table
// leaves in the copied record, read there by the few rows that need them.
Money ImportComCopiat190(const TM61Camp& parOrigen, const tTRCampLlista& parForma, const TM61Taula& parTreball);
// The fields of parOrigen the work table leaves in the copied record, of parFormes' names and
// forms: Comprova raises, at each record copied, as their copy into the work table parTreball
// would have (what does not fit, an amount that cannot be read), and does nothing else.
class tComprovacioCopiats190 {
public:
    tComprovacioCopiats190(TM61Taula& parOrigen, std::span<const tTRCampLlista> parFormes);
    void Comprova(const TM61Taula& parTreball);

private:
    struct tCamp {
        TM61Camp Origen;
        const tTRCampLlista* Forma;
        qsizetype Pos;  // from the first field's bytes of the record
        bool Numeric;
        bool MateixaForma;
    };
    TW14PtrCBDLL& fMotor;
    FIELD4* fBase = nullptr;
    std::vector<tCamp> fCamps;
    // The bytes from the first field's to the last one's end, as they were last checked; none
    // when a field is a memo.
    qsizetype fIniciBloc = 0, fAmpladaBloc = 0;
    std::optional<QByteArray> fDarrerBloc;
};

// Whether a stored number reads, byte for byte, as the amount a field of those decimals would
// store for it: blanks around an optional minus, digits, at most that many decimals.
bool EsNumeroLiteral190(QByteArrayView parBytes, int parDecimals);

// A stored number's bytes read as blanks, an optional minus, digits, an optional point and
// decimals, blanks. Each reader sets its own limits on the counts and falls back when they fail.
struct tNumeroLiteral190 {
    quint64 Xifres = 0;    // the integer and decimal digits as one whole number
    int Enters = 0;        // integer digits
    int Decimals = -1;     // decimal digits; -1 without a point
    bool Negatiu = false;
    bool Complet = false;  // nothing but blanks after the number
};

// The bytes without the spaces around them: what a number field keeps, right-aligned, of a text
// assigned to it.
inline QByteArrayView SenseEspaisNumero190(QByteArrayView parBytes)
{
    while (!parBytes.isEmpty() && parBytes.front() == ' ')
        parBytes = parBytes.sliced(1);
    while (!parBytes.isEmpty() && parBytes.back() == ' ')
        parBytes.chop(1);
    return parBytes;
}

// Whether the bytes are spaces alone, eight at a time: most of a salary's numbers are blank.
inline bool SonEspais190(QByteArrayView parBytes)
{
    constexpr quint64 kVuitEspais = 0x2020202020202020ULL;
    const char* bytes = parBytes.data();
    qsizetype resta = parBytes.size();
    for (; resta >= 8; resta -= 8, bytes += 8) {
        quint64 vuit;
        std::memcpy(&vuit, bytes, sizeof(vuit));
        if (vuit != kVuitEspais)
            return false;
    }
    for (; resta > 0; --resta, ++bytes)
        if (*bytes != ' ')
            return false;
    return true;
}

// Inline: it runs for every number of every record.
inline tNumeroLiteral190 LlegeixNumeroLiteral190(QByteArrayView parBytes)
{
    tNumeroLiteral190 r;
    qsizetype i = 0;
    const qsizetype n = parBytes.size();
    while (i < n && parBytes[i] == ' ')
        ++i;
    r.Negatiu = i < n && parBytes[i] == '-';
    if (r.Negatiu)
        ++i;
    for (; i < n && parBytes[i] >= '0' && parBytes[i] <= '9'; ++i, ++r.Enters)
        r.Xifres = r.Xifres * 10 + quint64(parBytes[i] - '0');
    if (r.Enters > 0 && i < n && parBytes[i] == '.') {
        for (++i, r.Decimals = 0; i < n && parBytes[i] >= '0' && parBytes[i] <= '9'; ++i, ++r.Decimals)
            r.Xifres = r.Xifres * 10 + quint64(parBytes[i] - '0');
    }
    while (i < n && parBytes[i] == ' ')
        ++i;
    r.Complet = i == n;
    return r;
}
