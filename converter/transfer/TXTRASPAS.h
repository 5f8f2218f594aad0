#pragma once

// The tax module's transfer of an old company into its new database, as the per-company run
// calls it through its hooks: the extra fields the old company adds to its table definitions,
// the check that the old data version can be converted (the old settings copied), and the
// data-version stamp of the new database's edition, written last.

#include "M72.BD.Estruc.h"

#include <QString>

class DbConnection;
class tTRFinestraTraspas;

// Language text 19039 ("TRASPASANDO"), a blank and text parText: the caption of a step.
QString DonaTextTraspas(int parText);

// Position of the definition of that table (ignoring case); -1 when the list has none.
int BuscaDefinicioTaula(const QString& parNom, const tM72DefTaules& parTaules);

// The stamp written into I_VERDAT by the old year: "16.F000" (2016), "17.B177" (2017),
// "17.B18B" (any other).
QString VersioDadesTraspassada(int parExercici);
// The old data versions accepted for a year (lower and upper bound); false for a year that
// cannot be converted (only 2016, 2017 and 2018 can).
bool VersionsAcceptades(int parExercici, QString& parDesDe, QString& parFinsA);
// Whether the old version is accepted for the year: -1 older, 1 newer, 2 year not
// convertible, 0 accepted.
int ComparaVersioDadesTX(int parExercici, const QString& parVersio);

// The hook of the extra fields: in the TXEMP definition (when it is not the list's first) the
// first field named "OBSERVAC" takes the name "OBSERVACIO".
void AfegeixCampsExtraTX(const QString& parCarpeta, const QString& parEmpresa, tM72DefTaules& parTaules);

// -1, 1, 2 as ComparaVersioDadesTX; 0 when accepted, the old settings then copied into TXINI.
int ComprovaVersioDadesTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                          DbConnection& parConnexio);

// The hook of the module's transfer. Raises when the data version is refused (the message
// recorded in the window, the caption 19056); returns also when the window asked to cancel.
void TraspassaDadesTX(tTRFinestraTraspas& parFinestra, DbConnection& parConnexio, const QString& parModul,
                      const QString& parCarpeta, const QString& parEmpresa);

// The tax module's procedures in the per-company run's hooks.
void OmpleHooksTraspasTX();

class QDomDocument;

// The payer (ORDENANTE) of an old NRC file's document; empty when it has none.
QString LlegeixOrdenantNRC(const QDomDocument& parDocument);
// The NRC settings of a bank entity: a "dlgcfg" document (version "40.A", ORDENANTE) in TXCNF
// under "TXNRC" and the entity padded with "0" to four.
void GravaOrdenantNRC(const QString& parEntitat, const QString& parOrdenant, DbConnection& parConnexio);
// The payers of the old NRC files of the company ("TXNRC", entity, company of three digits, ".XML").
// Raises when a file is no XML document.
void TraspassaNRCTX(const QString& parCarpeta, const QString& parEmpresa, DbConnection& parConnexio);
