#pragma once

// The plain-text log of the operations that change a company's files wholesale (copies and
// their recovery, re-indexing, a company's number changed or deleted, a damaged DBF header
// repaired): CarpetaArrel + CodiModulFitxers + "ZEVU.TXT", single-byte text, CR LF lines.

#include <QString>
#include <QStringList>

// The log file's name without folder.
QString DonaNomRegistreOperacions();
// Appends one entry (two empty lines, the kind's header with date and time, the user, the
// detail lines). A kind without a header writes nothing, though the file is still created.
// Raises EM72Error when the log cannot be read or written; in client/server operation the
// server's log is never replaced by a copy that lacks its earlier entries.
void EscriuRegistreOperacions(int parTipus, const QStringList* parDetalls);
// Appends the lines, each ended by CR LF, to the log (created when missing); in client/server
// operation through a local copy of the server's log, copied back. Raises EM72Error on failure.
void AfegeixLiniesRegistreOperacions(const QStringList& parLinies);
// The header of an entry kind; empty for a kind that has none.
QString CapcaleraRegistreOperacions(int parTipus);
// Routes the table layer's header repairs (kind and one detail line) to this log.
void InstallaRegistreOperacions();
