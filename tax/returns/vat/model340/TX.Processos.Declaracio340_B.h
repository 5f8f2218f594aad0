#pragma once

// Model 340, the monthly VAT record books: the header's per-book counts and sums recomputed
// from the four books (TX340A issued, TX340B received, TX340C investment goods, TX340D
// intra-community), and the rules of the window's detail editors, without the window.

#include <QString>
#include <QVariantMap>

class DbConnection;
class tM72Taula;

// Language texts of the refusals of a book record.
constexpr int cTexte340FaltaNumero = 36111;
constexpr int cTexte340FaltaTipusNIF = 36206;
constexpr int cTexte340FaltaPais = 36110;
constexpr int cTexte340FaltaTipusOperacio = 36026;
constexpr int cTexte340FaltaClauDeclarat = 36027;

// The per-book fields "D_" + code + "_NUM", "_BIMP", "_IVA", "_TOTAL" and the overall
// D_NUM_REG, D_B_IMPO, D_IMP_IVA, D_TOTAL from the books of the header's key. True when a
// field was written; a header left in edit or insert state is posted either way.
bool Recalcula340(tM72Taula& parCapcalera);

// Deletes every row of the four books of the header's key (D_EMPRESA, D_PERIODO, D_NUM_DEC)
// on the header's connection, in one transaction. False with the engine's message in parError
// when anything failed (nothing deleted).
bool EsborraLlibres340(const tM72Taula& parCapcalera, QString& parError);

// Deletes the books' rows of every return of the period that blanking the period blanks: no
// presentation date, and a company that does not keep model 340 marked "D". The same answer.
bool EsborraLlibresPeriode340(DbConnection& parConnexio, const QString& parPeriode, QString& parError);

// Book index 0..3 (A..D) of an editor name ("NifDecl_FE" is book 0); -1 for none.
int Llibre340(const QString& parEditor);

// Whether a detail editor is enabled, from the values of the book's editors (editor name ->
// text). parLliure: a return is loaded, not presented, and the user may modify it.
bool EditorActiu340(const QString& parEditor, const QVariantMap& parValors, bool parLliure);

// The first refusal of a book record (0 when it passes) and the editor to focus. Editors
// missing from parValors are not enabled and are not asked for.
int ValidaRegistre340(int parLlibre, const QVariantMap& parValors, QString& parEditor);

// The confirmation texts of a book's grid (kind 0 delete, 1 the second confirmation, else
// discarding a new record); 0 for no book.
int TexteConfirmacio340(int parLlibre, int parTipus);
