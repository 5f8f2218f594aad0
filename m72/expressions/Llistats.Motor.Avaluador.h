#pragma once

// The report evaluator: the expression parser with the report function library, bound to
// the rows of one report (a query or a memory table). Every column becomes a function of
// no arguments named like the column. Adds evaluation by number with results as variants,
// variables by name, functions whose body needs an object (passed by identity in the
// prototype), the rewriting of alias.field references into the query's column names, and
// option macros ("[name]") in formula texts.

#include "Llistats.Motor.Avaluador.XprParser.h"
#include "M72.Defs.Tipus.h"

#include <QHash>
#include <QVariant>

class tLLCursor;

class tLLAvaluador : public TXprParser {
public:
    explicit tLLAvaluador(QObject* parOwner = nullptr);

    // The report's rows (not owned): one field function per column with a formula type.
    // A query's clashing name gets "_1"; a memory table's "_1", "_2"... until free.
    void PosaQuerySQL(tLLCursor* parCursor, const QString& parSQL);
    void PosaTaulaPIPE(tLLCursor* parCursor);
    tLLCursor* Cursor() const { return fCursor; }
    // The function name of each column of the cursor (empty when it got none).
    const QStringList& NomsCamps() const { return fNomsCamps; }

    // Alias rewriting, then compilation; compile errors propagate.
    int Compila(const QString& parExpressio);
    // Raises ELLError "tLLAvaluador.Avalua NºExpresión incorrecta : n" for a bad number.
    void Avalua(int parNumExpressio);
    // The last value by its type: real, 32-bit integer, Boolean or text.
    QVariant Resultat(int parNumExpressio) const;

    // Sets a variable of that name (case-insensitive), creating it of the value's type.
    // An existing variable of another type raises EConvertError.
    void AfegeixVariable(const QString& parNom, qint32 parValor);
    void AfegeixVariable(const QString& parNom, double parValor);
    void AfegeixVariable(const QString& parNom, const QString& parValor);
    void AfegeixVariable(const QString& parNom, bool parValor);

    // Registers a copy of the record, not foldable, whose body receives the object's identity
    // ("ID_OBJREF:"). A duplicate name raises the function table's error.
    void AfegeixFuncio(const TFunctionRecord& parRecord, const void* parObjecte);
    static void FunctionRecordPredefinit(TFunctionRecord& parRecord);

    // Inside a body: the value of the "kind:value" parameter of that kind; empty when absent.
    static QString DonaParametreFn(const QString& parTipus, TXprArguments parArgs, int parParamIndex);
    // The object named by "ID_OBJREF:", or null.
    static void* DonaObjecteReferencia(TXprArguments parArgs, int parParamIndex);
    // The identity text of an object.
    static QString Identitat(const void* parObjecte);

    // "alias.FIELD" references of the aliases the query's SQL declares with "as" become the
    // column's function name. Without a query the text is unchanged.
    QString TraduixAliesCamps(const QString& parExpressio) const;

    // "[name]" macros replaced from the options (case-insensitive): a number as its text with
    // ".", a date as 'yyyymmdd', a Boolean as True or False, and a text as a variable of this
    // evaluator that holds it (so that no quote inside it can change the formula). A name that
    // is not an option is dropped with its brackets; a "[" without "]" is dropped.
    QString AdaptaExpressioSegonsOpcions(const QString& parExpressio, const tM72Opcions& parOpcions);

private:
    void registraCamps(bool parNomsUnicsPerComptador);
    QString variableDOpcio(const QString& parClau, const QString& parValor);

    tLLCursor* fCursor = nullptr;
    QString fSQL;
    QStringList fNomsCamps;
    QHash<QString, QString> fVariablesOpcions;  // option key (lower case) -> variable name
};

// A field or option value as a formula real: dates as days from 30 December 1899 with the
// time as the fraction, amounts, numbers, Booleans as 1 or 0, texts read as numbers; NULL 0.
double ValorReal(const QVariant& parValor);
