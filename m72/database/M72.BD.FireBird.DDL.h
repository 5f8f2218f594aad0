#pragma once

// Firebird SQL built from table and field definitions: the script that creates a table
// with what hangs on it, the column text of ALTER TABLE and the literal of a value.
// Only texts are built here; the Firebird driver runs them.

#include "M72.BD.Driver.h"
#include "M72.BD.Estruc.h"

#include <QString>
#include <QVariant>

class tM72FireBirdDDL {
public:
    // Lines ended by CR LF, run as one script; procedure and trigger blocks are framed by
    // "SET TERM" lines. Raises EM72DefinicioBD ("Falta caso de tipo") for a yes/no field.
    static QString DonaDDLCrearTaula(const tM72DefTaula& parDefTaula,
                                     tM72DriverElementDefs parElementsAIncloure);

    // What follows the column name: all three parts give the column of CREATE TABLE;
    // te_tdc_Default alone gives only the DEFAULT clauses. parNomCamp is not used.
    static QString DonaCadenaDefincioCamp(const QString& parNomCamp, tM72TipusDada parTipus,
                                          tM72Constraints parConstraints, quint16 parLongitud,
                                          quint8 parDecimals, const QVariant& parValorPerDefecte,
                                          tM72DriverTipusDefCamp parInfo);

    // Dates 'MM/DD/YYYY', texts quoted with "'" doubled, money with "." as decimal
    // separator, anything else as a whole number.
    static QString DonaValorConstantCamp(const QVariant& parValor);
};
