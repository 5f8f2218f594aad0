#pragma once

// TXTRASPAS, the old tax tables' copies (a split of the unit): forms, companies and the return
// models' tables of an old company into its new database, ordered and de-duplicated by a
// temporary unique index where the old tables may repeat a key, with the fields that changed
// between the generations written by column lists of their own.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class DbConnection;
class TM61Taula;

// A column of a table's own column list: filled from the old field of that name by its type,
// or by Valor when given; left out (the column's default) when the old table has no such field
// and there is no Valor, or when the new table has no such column.
struct tTRColumnaPropia {
    QString Columna;
    QString CampAntic;
    std::function<QVariant(TM61Taula& Taula)> Valor;
};
// Copies the old table from its current record: the old fields that the new table has (not
// those of the fixed columns nor parExclosos), then the fixed columns; parCopia, when given,
// skips the rows it answers false for. Stops after a batch when the window is cancelled.
void CopiaAmbColumnesPropies(TM61Taula& parTaula, DbConnection& parConnexio, const QString& parNomTaula,
                             const QList<tTRColumnaPropia>& parFixes, const QStringList& parExclosos = {},
                             int parMidaLot = 100, const std::function<bool(TM61Taula&)>& parCopia = {},
                             const std::function<void(int Copiades)>& parDespresLot = {});

// The instalment period of an old model 202 quarter: "1T" 1P, "3T" 2P, "4T" 3P.
QString PeriodeModel202(const QString& parPeriodeAntic);

// The content code of an old model 200 repeated line, its line numbers from 0: "P02...005"
// ends in 004, "P_RTFI03..." has 02 in those places; any other code unchanged.
QString ContingutModel200(const QString& parContingut);
// An old postal code number as the current text: 8001 "08001"; 0 NULL.
QVariant CodiPostalActual(qint64 parCodi);

// The old table of a company: the name followed by the company normalised to two digits.
QString NomTaulaAntiga(const QString& parNom, const QString& parEmpresa);

void TraspassaFormularisTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                           DbConnection& parConnexio);
// Also fills parEmpreses with the company numbers copied (integers as text).
void TraspassaEmpresesTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, QStringList& parEmpreses);
// "111" (read from the old model 110), "115", "123", "130", "131", "303".
void TraspassaModelTX(const QString& parModel, const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                      DbConnection& parConnexio);
void TraspassaModel202TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio);
void TraspassaModel180TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses);
void TraspassaModel200TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses);
void TraspassaModel390TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio);
// The payees of the companies in the new database, numbered per model, company and payee; the
// window's caption shows the percentage copied after each batch.
void TraspassaPerceptorsTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                           DbConnection& parConnexio);
void TraspassaModel184TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio);
void TraspassaModel190TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses);
void TraspassaModel193TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses);
void TraspassaModel340TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses);
void TraspassaModel347TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses);
void TraspassaModel349TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses);
// The modules of the epigraphs the old year knows (its TXEPI in the program folder), numbered
// per company in the old order, also over the rows left out.
void TraspassaModulsTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                       DbConnection& parConnexio);
