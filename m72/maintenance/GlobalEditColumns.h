#pragma once

// The global-edit grid of a maintenance window without its widgets: the columns a user keeps
// per table (settings document "EDGLO_COLS:" + table), which columns the grid may show, the
// sort list of F2, the options of the F4 list and the grid's conditions.

#include "M72.BD.Estruc.h"
#include "M72.Defs.Tipus.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QDomDocument;
class tM72DadesDeThread;

// The user's choice of columns for one table.
struct tM72ConfigEdGlo {
    QStringList Camps;
    QList<int> Amplades;  // 0 where the document gave no width
    int ColumnesFixes = -1;  // -1: the table's default
    QString Condicio;
};

// "EDGLO_COLS:" + table.
QString DonaIdentConfigEdGlo(const QString& parTaula);
// Key fields of the definition (a single one counting as 2).
int DonaNumColumnesFixesPerDefecte(const tM72DefTaula& parDefTaula);
// Key field names (tcPrimarykey, tcPrimaryKeyGenerator) in definition order, ";"-separated.
QString DonaCampsClauEdGlo(const tM72DefTaula& parDefTaula);

// A document of version "40.A" or lower; false for a newer or foreign one.
bool LlegeixConfigEdGlo(const QDomDocument& parDocument, tM72ConfigEdGlo& parConfig);
// The document of a configuration: frozen count only when not parFixesPerDefecte, the
// condition only when not blank.
void EscriuConfigEdGlo(const tM72ConfigEdGlo& parConfig, int parFixesPerDefecte, QDomDocument& parDocument);
// The user's document of the table, stored in the database its definition lives in.
bool CarregaConfigEdGlo(const tM72DefTaula& parDefTaula, tM72DadesDeThread* parContext, tM72ConfigEdGlo& parConfig);
void GravaConfigEdGlo(const tM72DefTaula& parDefTaula, tM72DadesDeThread* parContext, const tM72ConfigEdGlo& parConfig);

// The grid's columns: the document's columns the table really has (in its order; all real
// columns when it names none), without memo fields and fields the definition hides (d_No).
// Widths follow the columns (0: automatic).
void DonaColumnesEdGlo(const tM72DefTaula& parDefTaula, const QStringList& parColumnesReals,
                       const tM72ConfigEdGlo& parConfig, QStringList& parCamps, QList<int>& parAmplades);

// The sort list after F2 on column parCol of parOrdenades ("2,-5,7": columns from 0 as the
// grid numbers them, a minus sign for descending, "-0" column 0 descending).
QString OrdenaColumnesEdGlo(const QString& parOrdenades, int parCol, bool parShift, bool parCtrl);

// The grid condition: FiltreAfegit, FiltreAfegit2 or both, each parenthesised.
QString DonaCondicioReixaEdGlo(const QString& parFiltreAfegit, const QString& parFiltreAfegit2);
// The filter of the global change: each non-blank condition parenthesised, joined by " AND ".
QString DonaFiltreCanviGlobalEdGlo(const QString& parFiltreAfegit, const QString& parFiltreAfegit2);

// The statement with each "?" mark outside its literals replaced, in order, by parNom(1),
// parNom(2)...: the grid's filters keep their values apart from their text.
QString NomenaMarquesSQL(const QString& parSQL, const std::function<QString(int parNumero)>& parNom);

// The options of the F4 list. parOrdenades is the grid's sort list over parCampsTots. The
// values of the condition's "?" marks (parValors, in order) reach the report's query as its
// options "ValorCondicion1"..., each quoted by the report as a value.
tM72Opcions DonaOpcionsLlistaEdGlo(const QStringList& parCampsVisibles, const QStringList& parCampsTots,
                                   const QString& parTaula, const QString& parCondicio, const QString& parOrdenades,
                                   const QVariantList& parValors = {});
