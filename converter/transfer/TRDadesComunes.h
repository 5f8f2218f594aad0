#pragma once

// The data of the old installation that belong to no single company (users, access levels,
// macros, recipient groups, the point-of-sale displays) moved into the program's common
// database the first time a company is transferred: each table once per common database, as its
// marker file in the old root folder says ("C:\VELTR\TXUSUARIOS.M72"). Also the small routines
// the common steps share.

#include <QString>
#include <QStringList>

class DbConnection;
class TM61Taula;
class tTRFinestraTraspas;

// The names of the common data's groups, the captions of their steps.
inline constexpr int kTextUsuaris = 469;
inline constexpr int kTextAccessos = 470;
inline constexpr int kTextGrupsAcces = 471;
inline constexpr int kTextMacros = 472;
inline constexpr int kTextConfiguracioFinestres = 473;
inline constexpr int kTextGrupsTrameses = 475;
inline constexpr int kTextDocuments = 476;

// The marker file of a common table of a code: root folder + code + table + ".M72".
QString MarcadorTaulaComuna(const QString& parCodi, const QString& parArrel, const QString& parTaula);
// The guard of a common table: false when its marker exists (the step is skipped); else the
// table is emptied on the connection (inside the caller's transaction) and true. The marker is
// written by MarcaTaulaComuna once the step's rows are committed.
bool PreparaTaulaComuna(const QString& parCodi, const QString& parArrel, const QString& parTaula, DbConnection& parConnexio);
void MarcaTaulaComuna(const QString& parCodi, const QString& parArrel, const QString& parTaula);

// The common steps for one company, in their order: users (with the displays for DU and SV),
// access levels, macros, recipient groups, then the data module's documents; each emptied and filled in one transaction, its marker
// written after the commit. A cancel in the window leaves that step rolled back and the later ones
// undone, all without markers. A common database that does not open makes its steps disappear.
// Raises what a step raises (its rows rolled back).
void TraspassaDadesComunes(tTRFinestraTraspas& parFinestra, const QString& parModulDades, const QString& parPrograma,
                           const QString& parCarpeta, const QString& parEmpresa, const QString& parExercici,
                           DbConnection& parConnexioEmpresa);

// The recipient groups (data module + "GEF" in the old root) into CORRESPGES: the columns of the
// same name, only the groups of users that USUARIOS holds.
void TraspassaCorrespondencia(const QString& parModulDades, DbConnection& parConnexio);
// The point-of-sale displays "KVDSP.DBF" into CFGDSP, but the record whose code is "I".
void TraspassaConfiguracioDisplays(const QString& parPrograma, DbConnection& parConnexio);

// ---- Shared by the common steps.

// The common database of a code on the converter's server, created when missing; false when it
// is not open afterwards.
bool ObreBDComunaTraspas(const QString& parCodi, DbConnection& parConnexio);

// The old table parNom of folder parCarpeta opened read-only, without index, at its first record.
void ObreTaulaAntigaSenseIndex(TM61Taula& parTaula, const QString& parCarpeta, const QString& parNom);
// The table's last record number, at least 1 (the total of a step's percentage).
int TotalRegistresPas(TM61Taula& parTaula);
// "TRASPASANDO <text> 45%" in the window after a batch, messages let through; true when the
// window asked to stop.
bool MostraProgresPas(tTRFinestraTraspas& parFinestra, int parText, int parFets, int parTotal);
// The user codes of USUARIOS, sorted.
QStringList CodisUsuarisComuns(DbConnection& parConnexio);
// Whether the code is one of them, without regard to case.
bool EsCodiUsuari(const QStringList& parCodis, const QString& parCodi);
// "INSERT INTO <table> (<columns>) VALUES (:V1,...)".
QString SentenciaInsercio(const QString& parTaula, const QStringList& parColumnes);
