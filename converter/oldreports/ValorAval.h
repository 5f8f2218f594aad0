#pragma once

// The old evaluator's value: a tagged variant whose kind codes the functions test, the
// operators and comparisons the evaluator applies to it, the display and format helpers of the
// report items, and the two exceptions through which evaluation errors travel.

#include "M72.Defs.Errors.h"

#include <QDate>
#include <QString>

enum class TTipusVariant : quint16 {
    Empty = 0,
    Null = 1,
    Small = 2,
    Integer = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    WideText = 8,
    Boolean = 11,
    ShortInt = 16,
    Byte = 17,
    Word = 18,
    LongWord = 19,
    Int64 = 20,
    Text = 256,
};

class TValorAval {
public:
    TValorAval() = default;  // Empty
    static TValorAval Nul();
    static TValorAval Enter(qint32 parValor) { return DeEnter(TTipusVariant::Integer, parValor); }
    static TValorAval DeEnter(TTipusVariant parTipus, qint64 parValor);
    static TValorAval Real(double parValor) { return DeReal(TTipusVariant::Double, parValor); }
    static TValorAval DeReal(TTipusVariant parTipus, double parValor);
    static TValorAval Data(double parDies) { return DeReal(TTipusVariant::Date, parDies); }
    // The amount times 10,000.
    static TValorAval Moneda(qint64 parUnitats);
    static TValorAval Boolea(bool parValor);
    static TValorAval Text(const QString& parText);

    TTipusVariant Tipus() const { return fTipus; }
    bool EsText() const { return fTipus == TTipusVariant::Text; }  // EsVariantString
    bool EsNumeric() const;
    bool EsEnterPetit() const { return fTipus == TTipusVariant::Small || fTipus == TTipusVariant::Integer; }
    bool EsNul() const { return fTipus == TTipusVariant::Null; }

    // Raw contents: integer kinds, currency units and Booleans (0/1) in Enter(), reals and
    // dates in Real(), texts in Texte().
    qint64 EnterCru() const { return fEnter; }
    double RealCru() const { return fReal; }
    const QString& Texte() const { return fText; }

    // Conversions of the value type; a value that does not convert raises EValorAval.
    double ComReal() const;
    qint64 ComEnter64() const;
    qint32 ComEnter32() const;
    bool ComBoolea() const;
    double ComData() const;
    QString ComText() const;

private:
    TTipusVariant fTipus = TTipusVariant::Empty;
    qint64 fEnter = 0;
    double fReal = 0;
    QString fText;
};

// A failure of the value type: a value that does not convert, an operation the kinds do not
// allow, a division by zero.
class EValorAval : public EM72Error {
public:
    enum class TTipus { ConversioInvalida, OperacioInvalida, DivisioPerZero };
    EValorAval(TTipus parTipus, const QString& parMissatge) : EM72Error(parMissatge), fTipus(parTipus) {}
    TTipus Tipus() const { return fTipus; }

private:
    TTipus fTipus;
};

// Raised by identifiers: wrong argument kinds (41007) and assignments to what is not a
// variable (41014 function, 41015 constant, 41016 field).
class TMathException : public EM72Error {
public:
    TMathException(const QString& parMissatge, const QString& parNom, quint16 parCodi)
        : EM72Error(parMissatge), Codi(parCodi), Nom(parNom)
    {
    }
    quint16 Codi;
    QString Nom;
};

// Raised by the lexer, the parser and the evaluator's top level.
class TAvalException : public EM72Error {
public:
    TAvalException(const QString& parMissatge, const QString& parToken, qint32 parLinia, qint32 parPosicio,
                   quint16 parCodi)
        : EM72Error(parMissatge), Codi(parCodi), Token(parToken), Linia(parLinia), Posicio(parPosicio)
    {
    }
    quint16 Codi;
    QString Token;
    qint32 Linia;
    qint32 Posicio;
};

// The whole-number kinds that are no 64-bit integer (Small, Integer, ShortInt, Byte, Word,
// LongWord).
bool EsEnterOrdinari(TTipusVariant parTipus);
// The kinds read as a real number (Single, Double, Currency, Int64).
bool EsReal(TTipusVariant parTipus);

TValorAval OperaSuma(const TValorAval& a, const TValorAval& b);
TValorAval OperaResta(const TValorAval& a, const TValorAval& b);
TValorAval OperaProducte(const TValorAval& a, const TValorAval& b);
TValorAval OperaDivisio(const TValorAval& a, const TValorAval& b);
TValorAval OperaCanviSigne(const TValorAval& a);
TValorAval OperaI(const TValorAval& a, const TValorAval& b);
TValorAval OperaO(const TValorAval& a, const TValorAval& b);
TValorAval OperaNo(const TValorAval& a);

// "=": a text begins with the other; never fails (a failing comparison is false).
bool ComparaIgualPrefix(const TValorAval& a, const TValorAval& b);
// Exact equality of the report items' repeated values; never fails.
bool ComparaExacte(const TValorAval& a, const TValorAval& b);
// "==", "<>", and the orderings: raise EValorAval for kinds that cannot be compared.
bool ComparaIgual(const TValorAval& a, const TValorAval& b);
bool ComparaDiferent(const TValorAval& a, const TValorAval& b);
bool ComparaMajor(const TValorAval& a, const TValorAval& b);
bool ComparaMenor(const TValorAval& a, const TValorAval& b);
bool ComparaMajorIgual(const TValorAval& a, const TValorAval& b);
bool ComparaMenorIgual(const TValorAval& a, const TValorAval& b);
// When exactly one of the two is a Date, the other becomes one.
void IgualaTipusVariants(TValorAval& a, TValorAval& b);

bool EsValorBuit(const TValorAval& a);
// Without a format: dates "dd/MM/yy", the rest by the standard conversion; "" when it fails.
QString TextDeValor(const TValorAval& a);
// Through a percent format, or a number or date picture with parPicture; raises EValorAval
// when the format does not fit the value.
QString FormataValor(const QString& parFormat, const TValorAval& a, bool parPicture);
// The same, empty on any failure.
QString FormataValorSegur(const QString& parFormat, const TValorAval& a, bool parPicture);

// The default number of decimals of the formats (2 until a report run sets its own).
qint32 DecimalsPerDefecte();
void PosaDecimalsPerDefecte(qint32 parDecimals);

// "dd/MM/yy"; empty for no date.
QString avalDataDDMMAA(const QDate& parData);
