#pragma once

// The payroll program's second receipt designs: after the users file gains the second receipt
// formats, every receipt design of the document format library ("RECR..." and "RECC...") gets a
// copy ("RERN..." and "RECN...") whose formulas, labels, tables and aliases read the salary table
// PYSAL instead of the transactions table PYTRX, with the field and variable names rewritten.

#include <QString>
#include <QStringList>

class TInforme;

// The expression with the transactions' names rewritten for the salary table.
QString TransformaExpressioNomina(const QString& parExpressio);
// The lines as one expression (several joined, each after one space), rewritten; the list holds
// the result alone, or nothing when it is blank.
void TransformaLlistaExpressio(QStringList& parLinies);
// Rewrites a loaded design in place; parNom is its library name.
void TransformaInformeRebut(const QString& parNom, TInforme& parInforme);
// The copy's name: "RERN" for a "RECR" design, else "RECN", followed by the name from its fifth
// character on.
QString NomCopiaRebut(const QString& parNom);
// Appends the copies to the open document format library (the global module's formats table);
// nothing when it is not open. A copy that cannot be written is cancelled and the walk goes on;
// a design that cannot be read raises.
void DuplicaFormatsRebut();
