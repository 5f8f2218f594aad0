#pragma once

// One declaration as the filing writers read it (the company row joined with the return's row)
// and the builder of the agency's fixed-width text. A writer builds the whole declaration in
// memory and appends it to the file only when it is complete, so a failure never leaves half a
// declaration behind; a value the field cannot carry is refused with the field named.

#include "M72.Defs.Errors.h"
#include "Money.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <utility>

class DbConnection;
class DbQuery;
class QIODevice;

// A declaration the writer refuses to write: the message names the company and the field.
class ETXTelematic : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// Upper-case column names and their positions in the values of the rows that share them.
class tTXNomsFila {
public:
    tTXNomsFila();
    tTXNomsFila(const tTXNomsFila& parAltre);
    tTXNomsFila& operator=(const tTXNomsFila&) = delete;

    void reserve(qsizetype parN);
    void insert(const QString& parNom, int parPosicio);
    qsizetype size() const { return fPosicions.size(); }
    // The position of the name as spelt; -1 when there is none. A thread remembers the names it
    // asked for, so a row read field by field finds each by its text at once.
    int Posicio(const QString& parNom) const;
    // Whether the name came twice (a column of both tables of a join; it reads as its last).
    bool Repetit(const QString& parNom) const { return fRepetits.contains(parNom); }
    // Every name.
    QStringList Tots() const { return fPosicions.keys(); }
    // From now on each position Posicio finds is noted, for a run that learns which columns its
    // writer reads; Preguntats gives their names.
    void NotaPreguntats() const;
    QStringList Preguntats() const;

private:
    QHash<QString, int> fPosicions;
    QSet<QString> fRepetits;
    mutable std::vector<bool> fPreguntats;  // by position, while noted
    // Tells this set of names, as it stands, from any other in what a thread remembers.
    quint64 fSerie;
};

// The columns of one row by name (upper case). A missing column or a NULL reads as empty, 0 or
// no date, as the writers expect of a box the table does not fill. Rows of one query share the
// index of their column names.
class tTXFilaTelematic {
public:
    using Noms = tTXNomsFila;

    tTXFilaTelematic() = default;
    explicit tTXFilaTelematic(const QHash<QString, QVariant>& parValors);
    // The values of parNoms' columns in their positions (missing ones read as NULL).
    tTXFilaTelematic(std::shared_ptr<Noms> parNoms, QVariantList parValors)
        : fNoms(std::move(parNoms)), fValors(std::move(parValors))
    {
    }
    // The names of a query's columns, upper case, for the rows it gives.
    static std::shared_ptr<Noms> NomsDeQuery(const DbQuery& parQuery);
    // A row of the query's columns (NomsDeQuery), no values read yet.
    static tTXFilaTelematic DeQuery(const DbQuery& parQuery);
    // The query's next row read into this one's values, in the room of the last (a copy kept of
    // the last row keeps its values); false, the values null, at the end.
    bool LlegeixSeguent(DbQuery& parQuery);

    QVariant Valor(const QString& parCamp) const
    {
        const QVariant* valor = Busca(parCamp);
        return valor ? *valor : QVariant();
    }
    // CHAR values come without their trailing blanks; numbers as their text.
    QString Text(const QString& parCamp) const { return TextDe(Busca(parCamp)); }
    Money Import(const QString& parCamp) const;
    // Columns of more than four decimals arrive as doubles.
    double Real(const QString& parCamp) const;
    qint64 Enter(const QString& parCamp) const { return EnterDe(Busca(parCamp)); }
    QDate Data(const QString& parCamp) const;
    // Whether the value is a yes ("S", either case).
    bool EsS(const QString& parCamp) const;
    void Posa(const QString& parCamp, const QVariant& parValor);

    // A row read with some of its statement's columns (parTots: every name of the whole
    // statement): a name of parTots that the row lacks makes it take the whole row from
    // parCompleta before it answers, so its readers see what the whole statement gives.
    using tCompleta = std::function<std::optional<tTXFilaTelematic>()>;
    void PosaCompleta(std::shared_ptr<const QSet<QString>> parTots, tCompleta parCompleta);

    // The index of the row's column names, for readers that look each name up once for all the
    // rows sharing it (null for a row without columns).
    const Noms* IndexNoms() const { return fNoms.get(); }
    // Import and Enter of the column at a position of that index (-1: no column).
    Money ImportA(int parPosicio) const { return parPosicio >= 0 && parPosicio < fValors.size() ? Money::fromVariant(fValors.at(parPosicio)) : Money::fromVariant(QVariant()); }
    qint64 EnterA(int parPosicio) const { return EnterDe(parPosicio >= 0 && parPosicio < fValors.size() ? &fValors.at(parPosicio) : nullptr); }
    // The value of the column at such a position (none for -1), and its Text.
    const QVariant* ValorA(int parPosicio) const { return parPosicio >= 0 && parPosicio < fValors.size() ? &fValors.at(parPosicio) : nullptr; }
    QString TextA(int parPosicio) const { return TextDe(ValorA(parPosicio)); }
    // The value of the column at such a position replaced, for a row made again in place.
    void PosaA(int parPosicio, QVariant parValor) { fValors[parPosicio] = std::move(parValor); }
    // A whole number (qint64), an amount or a text in the room of the value there, which is
    // kept when it is of the same type already.
    void PosaEnterA(int parPosicio, qint64 parValor) { fValors[parPosicio].setValue(parValor); }
    void PosaImportA(int parPosicio, const Money& parValor) { fValors[parPosicio].setValue(parValor); }
    void PosaTextA(int parPosicio, const QString& parValor) { fValors[parPosicio].setValue(parValor); }

private:
    // The column's value where the row keeps it; null when the row has no such column.
    const QVariant* Busca(const QString& parCamp) const;
    static QString TextDe(const QVariant* parValor);
    static qint64 EnterDe(const QVariant* parValor);
    // A name of the whole statement that this narrower row lacks: the whole row taken.
    bool Completa(const QString& parCamp) const;

    // Mutable for a narrower row that completes itself when asked a column it lacks.
    mutable std::shared_ptr<Noms> fNoms;
    mutable QVariantList fValors;
    mutable std::shared_ptr<const QSet<QString>> fTots;
    mutable tCompleta fCompleta;
};

// The company joined with its declaration of model parModel for the period and number (number 0
// unless parEsComplementaria), read from the company connection; nothing when there is none.
// Database errors rise.
std::optional<tTXFilaTelematic> LlegeixDeclaracioTelematic(DbConnection& parConnexio, const QString& parModel,
                                                            const QString& parPeriode, bool parEsComplementaria,
                                                            int parNumeroDeclaracio, int parNumEmpresa);

// The same rows of every company numbered parDesde to parFins in one statement, by company and
// declaration number (only number 0 unless parEsComplementaria): a run of many companies reads
// a batch at a time instead of one statement each. With parColumnes, only those columns (and
// the keys) instead of every one. Database errors rise.
QHash<std::pair<int, int>, tTXFilaTelematic> LlegeixDeclaracionsTelematic(DbConnection& parConnexio,
                                                                         const QString& parModel,
                                                                         const QString& parPeriode,
                                                                         bool parEsComplementaria, int parDesde,
                                                                         int parFins,
                                                                         const QStringList& parColumnes = {});

// The agency's fixed-width text of one declaration, built field by field. Every routine that
// takes a field name raises ETXTelematic, naming the company and the field, when the value does
// not fit: a character the agency's code page (Windows-1252) cannot hold, a negative value in a
// field without sign, or digits wider than the field.
class tTXRegistreTelematic {
public:
    explicit tTXRegistreTelematic(const QString& parEmpresa) : fEmpresa(parEmpresa) {}

    // Fixed text of the layout (tags, fixed answers).
    tTXRegistreTelematic& Fix(const QString& parText);
    tTXRegistreTelematic& Blancs(int parN);
    tTXRegistreTelematic& Zeros(int parN);
    // Refuses a source value holding a character the code page cannot hold, before it is cleaned
    // into a field (cleaning drops what the agency does not accept, never what the page lacks).
    tTXRegistreTelematic& ComprovaCodePage(const QString& parCamp, const QString& parValor);
    // The value padded on the right with blanks and cut to the width.
    tTXRegistreTelematic& Text(const QString& parCamp, const QString& parValor, int parAmplada);
    // A value the agency must receive whole (a receipt number): refused when wider than the
    // field instead of cut.
    tTXRegistreTelematic& TextSencer(const QString& parCamp, const QString& parValor, int parAmplada);
    // A code of one of the given values (upper case; "" for a blank); any other is refused.
    tTXRegistreTelematic& Codi(const QString& parCamp, const QString& parValor, const QStringList& parAdmesos,
                               int parAmplada = 1);
    // A bank account in 34 positions (IbanTelematic): blank when there is none; refused when
    // longer than 34 characters or failing the IBAN check digits.
    tTXRegistreTelematic& Iban(const QString& parCamp, const QString& parValor);
    // A signed amount (FormataImportTelematic): "N" first when negative. With decimals the
    // first position is the sign's, so a positive amount must fit the remaining positions too
    // (a digit there would be read as the sign); a count without decimals takes the width.
    tTXRegistreTelematic& Import(const QString& parCamp, const Money& parValor, int parAmplada = 17,
                                 bool parAmbDecimals = true);
    // An unsigned decimal (FormataDecimalTelematic) of parEnters + parDecimals digits.
    tTXRegistreTelematic& Decimal(const QString& parCamp, const Money& parValor, int parEnters = 15,
                                  int parDecimals = 2);
    tTXRegistreTelematic& Decimal(const QString& parCamp, double parValor, int parEnters, int parDecimals);
    // A blank, or "N" when negative, then the magnitude in cents on parAmplada - 1 digits.
    tTXRegistreTelematic& ImportAmbSigne(const QString& parCamp, const Money& parValor, int parAmplada);
    // The magnitude in cents on parAmplada digits, no sign: a negative value is refused.
    tTXRegistreTelematic& Centims(const QString& parCamp, const Money& parValor, int parAmplada);
    // A whole number zero-filled on the left; refused when negative or wider than the field
    // (a one-digit field takes 0 to 9).
    tTXRegistreTelematic& Enter(const QString& parCamp, qint64 parValor, int parAmplada);
    // A NIF of the payee kind: blank, or one that passes the NIF check (letters normalised,
    // its first nine characters, padded on the right to nine).
    tTXRegistreTelematic& NIF(const QString& parCamp, const QString& parValor);
    // The value checked against the code page, then normalised, cleaned of what the agency
    // does not accept (NetejaTexteTelematic of parTipus) and padded on the right to the width.
    tTXRegistreTelematic& TextNet(const QString& parCamp, const QString& parValor, quint8 parTipus, int parAmplada);

    const QString& Texte() const { return fTexte; }
    qsizetype Longitud() const { return fTexte.size(); }
    // The bytes in Windows-1252; the text was checked field by field on the way.
    QByteArray Bytes() const;
    // Those bytes, taken out of the text so far, for a writer that sends each record on when
    // it is complete: what follows is built as before (records keep their names and count),
    // and Longitud counts from here.
    QByteArray TreuBytes();
    // The same appended to parDesti, for a writer that gathers its records in one buffer.
    void TreuBytesA(QByteArray& parDesti);

    // A record that goes into the text only when complete (type-2 records counted first).
    void Afegeix(const tTXRegistreTelematic& parAltre) { fTexte += parAltre.fTexte; }

    // Names the record being built in the refusals that follow, with its preposition ("del
    // registro de tipo 1 (declarante)", "de la página 3").
    void Registre(const QString& parRegistre)
    {
        fRegistre = parRegistre;
        fRegistreTipus2 = 0;
    }
    // Names the next type-2 record by its order among the type-2 records of this text.
    void RegistreTipus2() { fRegistreTipus2 = ++fTipus2; }
    // Refuses a field the agency requires when its value is blank.
    tTXRegistreTelematic& Obligatori(const QString& parCamp, const QString& parValor);

    // Raises ETXTelematic naming the company, the record (when named) and the field.
    [[noreturn]] void Refusa(const QString& parCamp, const QString& parMotiu) const;

private:
    QString fEmpresa;
    QString fRegistre;
    int fTipus2 = 0;
    // The order of the type-2 record being named, when it is one; its name is only written
    // into a refusal.
    int fRegistreTipus2 = 0;
    QString fTexte;
};

// An IBAN as the agency wants it: without blanks, letters normalised to capitals.
QString IbanTelematic(const QString& parValor);

// Writes all the bytes to the stream; false when the device takes fewer.
bool EscriuTotTelematic(QIODevice& parDesti, const QByteArray& parBytes);
