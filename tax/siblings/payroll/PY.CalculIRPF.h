#pragma once

// A worker's yearly IRPF withholding percentage and quota by the general procedure of the
// withholding regulation, from the worker's PYTRA row and the year's PYIRP row.

#include "Money.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

class DbQuery;
class tM72DadesDeThread;

// A row read by field name: a query positioned on it, or values held in memory.
class tFilaPY {
public:
    virtual ~tFilaPY() = default;
    // Null when the row has no such field.
    virtual QVariant Valor(const QString& parCamp) const = 0;
    // The value's text, empty for null; a row may answer it without making the value.
    virtual QString Texte(const QString& parCamp) const;
    // The value's day (a date-time's date), none for null; the same.
    virtual QDate Dia(const QString& parCamp) const;
    // The value as a whole number (0 for null; an amount rounded to units, halves away from
    // zero; a text read with its blanks trimmed); the same.
    virtual int Enter(const QString& parCamp) const;
};

class tFilaPYQuery : public tFilaPY {
public:
    explicit tFilaPYQuery(const DbQuery& parQuery) : fQuery(parQuery) {}
    QVariant Valor(const QString& parCamp) const override;

private:
    const DbQuery& fQuery;
};

class tFilaPYMemoria : public tFilaPY {
public:
    QHash<QString, QVariant> Valors;
    QVariant Valor(const QString& parCamp) const override { return Valors.value(parCamp); }
};

// Message of a worker without pay, shown by the computation when asked.
constexpr int cTexteSenseRetribucionsPY = 16531;

class tPYCalculIRPF {
public:
    // The percentage (two decimals). A worker without pay keeps T_RET_IRPF and leaves every
    // output as it was (after message 16531 through OnMostraMissatgePY when parPintaFin).
    // The tax year is the context's exercise.
    static Money TractaIRPF(tM72DadesDeThread* parThread, const tFilaPY& pardPYTRAx, Money& parRA18,
                            Money& parRMinFam, Money& parRMinPer, Money& parRPDFN, Money& parCUOTA,
                            bool parPintaFin, Money& parBASE, const tFilaPY& parPYIRP);
    // The same for a given tax year.
    static Money TractaIRPF(int parAny, const tFilaPY& pardPYTRAx, Money& parRA18, Money& parRMinFam,
                            Money& parRMinPer, Money& parRPDFN, Money& parCUOTA, bool parPintaFin, Money& parBASE,
                            const tFilaPY& parPYIRP);
};

// Q × 100 / G cut to two decimals from the exact quotient; 0 when G is 0.
Money PercentatgeTruncatPY(const Money& parQuota, const Money& parBase);
