#pragma once

// The data files of the old framework's table list: where each table's DBF lies (and whether it
// is reached through the data server), the rebuilding of its compound index there, the clean-up
// of a company's stale temporary files, the re-indexing of the whole active company with its
// entry in the operations log, and the test for index files holding more tags than declared.

#include "M61VGLOB.h"

#include <QDateTime>
#include <QString>

#include <functional>

// Where a table's data file lies: folder (with its trailing backslash), file name without
// extension, and whether it belongs to the shared data reached through the data server.
struct TM61FitxerDades {
    QString Carpeta;
    QString Nom;
    bool Servit = false;
};

// The folder rule: the first of the rules that holds for the definition's name decides.
TM61FitxerDades LocalitzaFitxerDades(const M61DefFitx& parDefinicio);
// Locates the definition's data file and rebuilds its indexes there (packing it first with
// parCompacta); false when the rebuild failed. Never raises.
bool CarpetaFitxerDades(const M61DefFitx& parDefinicio, bool parCompacta);

// Whether an entry of a "Q9*.*" search of the company folder is a stale temporary file: a
// ".TMP" file, or any ".CDX", ".DBF" or ".FPT", dated more than a day before parAra.
bool EsTemporalAntic(const QString& parNom, int parAtributs, const QDateTime& parData, const QDateTime& parAra);
// Deletes the company folder's stale temporary files, unless a mail spool ("PSSPOOL*.DBF") is
// there. Never raises.
void EsborraTemporalsAntics();

using TM61ProgresIndexacio = std::function<void(const QString& Text)>;
// The purge of the mail and fax spool that a reconstruction runs (the days of entries kept); set
// by the old correspondence at start-up.
extern std::function<void(int Dies)> OnNetejaSpool;
// Re-indexes the active company (the list's company tables, its document lists), packing every
// table with parReconstrueix and verifying its files first with parVerifica, and logs the run.
// False when the verification was refused, the company's header table could not be read, a
// company table could not be rebuilt (text 706 names it) or anything else failed (text 704:
// the company is no longer open).
bool ReindexaEmpresa(const M61Fitxers& parFitxers, int parMaxim, const TM61ProgresIndexacio& parProgres,
                     bool parReconstrueix, bool parVerifica);
// Whether a company table other than the header table carries in its index file more tags
// than its definition declares.
bool ReindexaTaules(const M61Fitxers& parFitxers, int parMaxim);
