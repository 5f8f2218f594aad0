#pragma once

// What the table DDL of both engines writes alike: CR LF lines, the foreign keys of a
// table definition and the literal of a number or an amount.

#include "M72.BD.Estruc.h"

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

// An amount (Money) with "." as decimal separator, a real with a fraction as an amount,
// anything else as a whole number.
QString DonaConstantNumericaDDL(const QVariant& parValor);
