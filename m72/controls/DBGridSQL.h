#pragma once

// The SQL of the database grid: the rows of one table, or of one query taken as a derived
// table, limited by the grid's filter conditions and extra conditions, ordered by its sorted
// columns then by the row key, a page at a time. Every value from outside travels as a
// positional parameter ("?"); only field names from the program's own column set-up and the
// extra conditions that windows write are put into the text.

#include "DbConnection.h"
#include "M72.BD.SQL.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

enum tM72CondicioFiltre : quint8 {
    tcf_major_o_igual, tcf_menor_o_igual, tcf_Igual, tcf_Noigual, tcf_NoEntre, tcf_Like,
};

enum tM72OperadorBooleaCondicioFiltre : quint8 { tobcf_and, tobcf_or };

// One filter condition; Camp matches the columns' field names exactly.
struct tM72ConficioFiltreBusca {
    QString Camp;
    QVariant Valor;  // a two-element list for tcf_NoEntre
    tM72OperadorBooleaCondicioFiltre OperadorBoolea = tobcf_and;
    tM72CondicioFiltre Condicio = tcf_Igual;
};

// The markers that the search window puts before a typed value: the column compares as an
// integer, as a text, or as a ledger account code; the search then lands on the first row at
// or after the value instead of matching a pattern.
inline const QChar cMarcaBuscaEnter = QChar(1);
inline const QChar cMarcaBuscaText = QChar(2);
inline const QString cMarcaBuscaSubcompte = QStringLiteral("{ID_BUSCA_SBC}");

// The condition of a value typed in a search window's filter edit on a text field of that
// length: shorter than the field, the rows that begin with it; as long or longer, cut to the
// field, the rows equal to it.
tM72ConficioFiltreBusca CondicioTextTeclejat(const QString& parCamp, const QString& parText, int parLongitud);

// "field LIKE pattern" for a filter's "*" and "?" pattern, without case for text fields. On
// Firebird a CHAR keeps its padding in LIKE ("A%" misses "A " of a CHAR(2)): the padding is
// trimmed first there, as the other engines do by themselves.
QString CondicioLikeSQL(SqlDialect parDialecte, const QString& parCamp, bool parText);
// The value of that condition's one "?": the pattern in the engine's wildcards.
QString PatroLikeSQL(const QString& parValor);

// The table a grid shows: parNomTaula in table mode; in query mode the word after the SQL's
// first "FROM", upper-cased ("SELECT A FROM TXEMP WHERE A = 1" gives "TXEMP").
QString NomTaulaSegonsNomTaulaoSQL(const QString& parNomTaula, const QString& parSQL);

// A statement and its positional values.
struct tM72SentenciaSQL {
    QString SQL;
    QVariantList Valors;
};

class tM72DBGridSQL {
public:
    SqlDialect Dialecte = SqlDialect::Firebird;
    // Table mode when SQL is empty.
    QString NomTaula;
    QString SQL;
    QStringList CampsClau;
    // The fields read for the columns, in column order; an empty one reads nothing.
    QStringList CampsColumnes;
    // What the engine said each field holds (by upper-cased name); text fields compare
    // without case, numbers take a point as decimal separator.
    QHash<QString, DbColumnKind> TipusCamps;
    // Fields the grid never reads (BLOBs and memos).
    QSet<QString> CampsNoLlegits;

    QString FiltreAfegit;
    // Values of the "?" marks of FiltreAfegit, in order.
    QVariantList ValorsFiltreAfegit;
    QString FiltreAfegit2;
    // Values of the "?" marks of FiltreAfegit2, in order.
    QVariantList ValorsFiltreAfegit2;

    // Sorted columns in priority order: column index, descending.
    QList<QPair<int, bool>> Ordre;

    // Expands an account code for the account-code search marker.
    std::function<QString(const QString&)> CompletaSubcompte;

    // ---- Filter
    void AplicaFiltre(const QList<tM72ConficioFiltreBusca>& parFiltres1, tM72OperadorBooleaCondicioFiltre parOperador,
                      const QList<tM72ConficioFiltreBusca>& parFiltres2);
    void TreuFiltre() { AplicaFiltre({}, tobcf_and, {}); }
    bool TeFiltre() const { return !fFiltre.SQL.isEmpty(); }

    // ---- Sort text: "2,-0" sorts by column 2 ascending, then column 0 descending.
    QString ColumnesOrdenades() const;
    // Pieces that are not integers or name no column below parColCount are skipped.
    void PosaColumnesOrdenades(const QString& parText, int parColCount);

    // ---- Statements
    QString NomTaulaEfectiva() const { return NomTaulaSegonsNomTaulaoSQL(NomTaula, SQL); }
    // The fields a row read holds, each once: the read column fields, then the key fields.
    QStringList CampsLlegits() const;
    // A field's place in parLlegits, a list CampsLlegits gave (several fields placed on one
    // list); -1 when it is not read.
    static int IndexLlegit(const QStringList& parLlegits, const QString& parCamp);
    // The WHERE text ("" without conditions) and its values; parCondicio is one more
    // condition of the caller's (with its values), put before the extra conditions.
    QString Where(QVariantList& parValors, const tM72SentenciaSQL& parCondicio = {}) const;
    QString OrderBy(bool parInvers = false) const;
    // The rows parOffset .. parOffset+parFiles-1 in the grid's order.
    tM72SentenciaSQL SelectPagina(qint64 parOffset, int parFiles) const;
    tM72SentenciaSQL SelectCount() const;
    // The first row, in the grid's order (or the last with parInvers), that also meets parCondicio.
    tM72SentenciaSQL SelectPrimera(const tM72SentenciaSQL& parCondicio, bool parInvers = false) const;
    // The condition that a row comes before the one with these read values in the order.
    tM72SentenciaSQL CondicioAbans(const QVariantList& parValorsFila) const;
    // The number of rows before a row with these read values (as CampsLlegits) in the order.
    tM72SentenciaSQL CountAbans(const QVariantList& parValorsFila) const;
    // The condition that a column (its field) compares with the value, as a filter condition
    // does (search markers included).
    tM72SentenciaSQL Condicio(const QString& parCamp, tM72CondicioFiltre parCondicio, const QVariant& parValor) const;
    // The condition that a row is the one with this key.
    tM72SentenciaSQL CondicioClau(const QVariantList& parClau) const;

    // ---- Writes by the row key (in query mode on the query's table)
    tM72SentenciaSQL Update(const QStringList& parCamps, const QVariantList& parValors, const QVariantList& parClau) const;
    tM72SentenciaSQL Insert(const QStringList& parCamps, const QVariantList& parValors) const;
    tM72SentenciaSQL Delete(const QVariantList& parClau) const;

private:
    QString From() const;
    bool EsText(const QString& parCamp) const;
    bool EsNumero(const QString& parCamp) const;
    QVariant ValorParametre(const QString& parCamp, const QVariant& parValor) const;
    tM72SentenciaSQL Llista(const QList<tM72ConficioFiltreBusca>& parFiltres) const;

    tM72SentenciaSQL fFiltre;
};
