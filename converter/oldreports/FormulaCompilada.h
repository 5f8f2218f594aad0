#pragma once

// A formula's print made ready for one page of a run: its field reader bound to the field's
// engine handle and type, its format parsed into a formatter, its font and text flags worked out.
// The record loop then prints through it; whatever it cannot take (a picture or a format with
// literal text, a value kind it does not know, a table that was closed) goes the plain way, so
// the pages drawn stay the same.

#include "ValorAval.h"

#include "Llistats.Motor.Canvas.h"

#include <QLocale>
#include <QString>

class NouTTableInforme;
class TDataSetInforme;
class TM61Taula;
struct FIELD4;

// Numbers in fixed notation as a locale writes them (QLocale::toString(v, 'f', n)): the C
// locale's digits with the locale's signs and digit grouping, worked out once per locale and
// thread and checked against the locale's own texts; not usable where they differ.
class TNumerosLocals {
public:
    static TNumerosLocals De(const QLocale& parLocale);
    bool Usable() const { return fUsable; }
    QString Fixe(double parValor, int parDecimals) const;

private:
    bool Agrupa(int parTop, int parMenor, int parSuperior, const QLocale& parLocale);
    bool fUsable = false;
    bool fAgrupa = false;
    int fTop = 1, fMenor = 3, fSuperior = 3;
    QString fDecimal, fMilers, fMenys;
};

// One percent conversion, "%" ["-"] [width] ["." precision] and d, f, n or s, nothing around it,
// applied as the report formats apply it (a number through n or f without decimals takes the
// report's default ones).
class TFormatCompilat {
public:
    // False when the format is not of that form (the plain formatter keeps it).
    bool Compila(const QString& parFormat, bool parPicture);
    // The text the plain formatter gives (empty when the format does not fit the value); false
    // for a value kind left to it (dates, booleans, nulls).
    bool Aplica(const TValorAval& parValor, QString& parText) const;

private:
    bool AplicaValid(const TValorAval& parValor, QString& parText) const;
    bool Conversio(qint64 parEnter, QString& parText) const;
    void Conversio(double parReal, int parPrecisio, QString& parText) const;
    void Justifica(QStringView parText, QString& parSortida) const;
    int PrecisioNumero() const;

    bool fValid = false;
    bool fEsquerra = false;
    bool fAmbPunt = false;
    int fAmplada = -1;
    int fPrecisio = -1;
    char16_t fLletra = 0;
    QLocale fLocale;
    QString fMilers;
    TNumerosLocals fNumeros;
};

// A field of an old table read as the alias list's field reader reads it, bound once to the
// field's engine handle, type, size and decimals.
class TLectorCampLligat {
public:
    // False when the dataset is no open old table holding the field.
    bool Lliga(TDataSetInforme* parTaula, const QString& parCamp);
    // The value of the current record; false when the table bound is no longer open (the plain
    // reader finds the field again).
    bool Llegeix(TValorAval& parValor) const;

private:
    NouTTableInforme* fTaulaInforme = nullptr;
    TM61Taula* fTaula = nullptr;
    struct DATA4* fDades = nullptr;
    FIELD4* fCamp = nullptr;
    char16_t fTipus = 0;
    bool fEnter = false;
};

class TInforme;

// What a formula's print keeps for the page.
struct TFormulaCompilada {
    TInforme* Informe = nullptr;
    bool SenseCondicio = false;
    // The field reader is bound at the first evaluation that finds the formula's field.
    bool LectorProvat = false;
    bool CampLligat = false;
    TLectorCampLligat Lector;
    bool FormatCompilat = false;
    TFormatCompilat Format;
    tLLFont Font;
    quint16 Flags = 0;
    bool Opac = false;
    quint32 ColorFons = 0;
    // The frame's device columns on the page's canvas, for the last column place printed.
    const tLLCanvas* DispositiuX = nullptr;
    qint32 X = 0;
    int PixelX1 = 0, PixelX2 = 0;
};
