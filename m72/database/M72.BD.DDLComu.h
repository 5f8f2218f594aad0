#pragma once

// What the table DDL of both engines writes alike: CR LF lines, the foreign keys of a
// table definition and the literal of a number or an amount.

#include "M72.BD.Estruc.h"

#include <QDate>
#include <QString>
#include <QVariant>

// Every line of a DDL script ends with CR LF.
extern const QString cM72FiLiniaDDL;

void AfegeixLiniaDDL(QString& parText, const QString& parLinia);

// A raw block of lines: the line break right after the opening R"( is dropped and every
// line break becomes CR LF, so the block ends with CR LF when its last line does.
QString BlocLiniesDDL(const char* parText);

bool EsCampClauPrimaria(tM72Constraints parConstraints);

// False for an invalid or NULL variant: the field has no default.
bool TeValorDefinit(const QVariant& parValor);

// Every foreign key constraint's name begins with it.
extern const QString cM72PrefixForeignKey;

// The name of a table's foreign key constraint on its local fields ("F1;F2", no "*"):
// "FOREIGN_KEY_" + table + the fields joined by "_", cut to 31 characters (Firebird's limit;
// MySQL takes the same names).
QString DonaNomForeignKey(const QString& parNomTaula, const QString& parCampsLocals);

// The ALTER TABLE blocks of the foreign keys of a table ("[*]F1;F2|TABLE(K1;K2),..."),
// each constraint named by DonaNomForeignKey; "*" asks for cascaded deletes; updates always
// cascade. Empty when there are none.
QString DonaDDLForeignKeys(const QString& parNomTaula, const QString& parForeignKeys);

// The names an engine gives the column types; numbers, amounts and subaccounts share the
// whole-number and decimal names.
struct tM72NomsTipusDDL {
    const char* Caracter;  // followed by "(length)"
    const char* Decimal;   // followed by "(length,decimals)"
    const char* Enter;     // up to nine digits, and subaccounts
    const char* Memo;
    const char* DataHora;
};

// The column type of a field: "BIGINT" for whole numbers of ten digits or more, DATE and
// TIME by those names. Raises EM72DefinicioBD ("Falta caso de tipo") for a yes/no field.
QString DonaTipusCampDDL(const tM72NomsTipusDDL& parNoms, tM72TipusDada parTipus, quint16 parLongitud,
                         quint8 parDecimals);

// The literal of a default value: dates (a date-and-time keeps its date) and texts (a
// byte array read as UTF-8) the engine's way, anything else by DonaConstantNumericaDDL.
QString DonaValorConstantDDL(const QVariant& parValor, QString (*parDataConstant)(const QDate&),
                             QString (*parTexteConstant)(QString));

// The indexes and the view that both engines add alike to a table; empty for any other.
QString DonaDDLAddicionsComunes(const QString& parNomTaula);

// An amount (Money) with "." as decimal separator, a real with a fraction as an amount,
// anything else as a whole number.
QString DonaConstantNumericaDDL(const QVariant& parValor);
