#pragma once

// The users of the old installation into USUARIOS of the program's common database: the columns
// whose names stayed, those the current generation names otherwise, the print-format codes,
// colours, function-key tiles and password converted, and the columns the old table lacked.

#include "ConverterHooks.h"

#include <QString>

class DbConnection;
class tTRFinestraTraspas;

// Whether the module's users have a second printer (KV, SV, DU, NX, PY, LM).
bool TeSegonaImpressora(const QString& parModul);
// The tile text: its first two characters, then each group of two digits renumbered by the
// first pair whose old number it is (padded to two digits), others kept; a lone last character
// is dropped. Empty when there are no pairs.
QString ConverteixIconesUsuari(const QList<tTRParellaOpcio>& parParelles, const QString& parText);
// Empty for an empty text or the default colour (eight upper-case hexadecimal digits); else the
// text's characters 3 to 8.
QString ConverteixColor(const QString& parText, quint32 parColorPerDefecte);
QString ConverteixFormatPARX(const QString& parCodi);
QString ConverteixFormatPARP(const QString& parCodi);
QString ConverteixFormatVendes(const QString& parCodi);
QString ConverteixFormatEtiquetes(const QString& parCodi);
QString ConverteixFormatNomina(const QString& parCodi);

// The stored form of an old user's password: the old substitution undone, lower-cased, and the
// salted hash the log-in checks (empty stays empty: the user chooses one at his first log-in).
QString ClauUsuariTraspassada(const QString& parClauAntiga);

// The users step: the old users table of the program code in the old root folder into
// USUARIOS, 1000 rows a batch, the first record of a code kept and "Ç" passed over. Stops
// after a batch when the window asks; SQL errors raise.
void TraspassaUsuaris(tTRFinestraTraspas& parFinestra, const QString& parPrograma, DbConnection& parConnexio);
