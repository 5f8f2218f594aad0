#pragma once

// The restore of an old backup copy or duplicate, apart from its window: the copy types and the
// folders they go back to, the header's file list, the temporary and target names, the expansion
// of the copy's zlib stream into temporaries next to the targets, and the putting in place, which
// sets the old files aside until every temporary has been moved and puts them back otherwise.
// Paths are the old program's Windows paths (DataServer.h maps them).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Copy types, from the header file's name.
enum : int {
    kCopiaDades = 0,
    kCopiaImatges = 1,
    kCopiaImatgesEmpresa = 2,
    kCopiaDissenys = 3,
    kCopiaTerminals = 4,
    kCopiaComunicacions = 5,
    kCopiaIncidencies = 6
};

// Result codes of an expansion: bytes written when positive.
constexpr qint64 kErrorDadesCopia = -1;  // the data file is missing, damaged or ends early
constexpr qint64 kErrorDestiEnUs = -2;   // a target file is in use
constexpr qint64 kErrorEscripturaCopia = -3;  // a temporary cannot be written

// One 61,440-byte block: the header is read and the data expanded in such blocks.
constexpr int kBlocCopia = 61440;

// The header of a copy as the restore reads it (the ".DIR" file).
struct TCapcaleraRecuperacio {
    bool Oberta = false;     // the file could be read
    bool Danyada = false;    // a size that is not digits, or a name that is not a plain file name
    bool AmbClau = false;    // "Seguridad  Clave"
    QString FitxerQuelda;    // "Fichero" of the data-exchange program
    QStringList Fitxers;     // file names in stream order
    QList<qint64> Mides;     // their sizes
    qint64 TotalBytes = 0;
};

// Reads a header file (Windows path). Entries before a damaged line are kept.
TCapcaleraRecuperacio LlegeixCapcaleraRecuperacio(const QString& parFitxer);
// The same from the header's bytes (single-byte Windows text, CR LF lines).
TCapcaleraRecuperacio LlegeixCapcaleraRecuperacioDeText(const QByteArray& parText);

// The company number a copy's name carries: characters 6-7 of a seven-character name,
// characters 6-8 otherwise.
QString EmpresaDeNomCopia(const QString& parNomCopia);

// Where a copy of the type is restored. parCarpetaTriada is the target-company step's folder
// (company data), parCarpetaEmpresa the company data folder, parCarpetaArrel the installation
// root, parCarpetaTemporal the temporary folder; every folder ends in "\".
QString CarpetaDestiRecuperacio(int parTipus, const QString& parCarpetaTriada, const QString& parCarpetaEmpresa,
                                const QString& parCarpetaArrel, const QString& parCarpetaTemporal);

// The temporary name of a file while it is expanded: its base name, the suffix, ".RC" and the
// last character of its extension (TXEMP01.DBF becomes TXEMP01.RCF).
QString NomTemporalRecuperacio(const QString& parNom, const QString& parSufix);

// One file of the copy in hand.
struct TFitxerRecuperat {
    QString Nom;       // as the header lists it
    qint64 Mida = 0;
    QString Temporal;  // full Windows path of its temporary
    QString Desti;     // full Windows path of its target
};

// The files of a header with their temporaries and targets in parCarpeta; parNomDesti maps a
// listed name to its target name (TraduceixNomRecuperat).
QList<TFitxerRecuperat> FitxersRecuperacio(const TCapcaleraRecuperacio& parCapcalera, const QString& parCarpeta,
                                           const QString& parSufix,
                                           const std::function<QString(const QString&)>& parNomDesti);

// What the expansion tells its window between blocks.
struct TSeguimentExpansio {
    // Called before each file and after each block: false stops (the run was cancelled).
    std::function<bool()> Continua = [] { return true; };
    // Bytes written by the block just done.
    std::function<void(qint64)> Bloc = [](qint64) {};
    // File n (from 1) is complete.
    std::function<void(int)> FitxerAcabat = [](int) {};
};

// Expands the zlib stream of parDadesLocal (a local path: the ".001", or the work file the volumes
// were joined into) into the temporaries, each exactly its listed size; the rest of the stream is
// read to its checksum, which a damaged copy fails. Bytes written, or kErrorDadesCopia / kErrorEscripturaCopia; on any
// failure, and when cancelled, the temporaries made are deleted.
qint64 ExpandeixCopia(const QString& parDadesLocal, const QList<TFitxerRecuperat>& parFitxers,
                      const TSeguimentExpansio& parSeguiment);

// Whether any file name ends in ".CDX" (the copy carries its indexes).
bool CopiaAmbIndexs(const QStringList& parFitxers);
// Whether any file name ends in ".NT1" to ".NT9" (the copy carries the old Clipper indexes: its
// tables are converted after the restore).
bool CopiaAmbIndexsNtx(const QStringList& parFitxers);

// Deletes the temporaries of a run that failed: each file's own and, for a copy without index
// files, beside each ".RCF" the old index temporaries ".RC1" to ".RC9" and ".RCX".
void EsborraTemporalsRecuperacio(const QList<TFitxerRecuperat>& parFitxers, bool parAmbIndexs);

// The outcome of putting the files in place.
struct TResultatColocacio {
    bool Correcte = true;
    QString DestiFallit;  // the target that could not be written
};

// Puts every temporary in place. Nothing changes unless every temporary exists; the old targets
// (and, for a copy without index files, each table's old ".CDX", ".NT1"-".NT9" and ".FPT") are
// set aside first, and only when every temporary has been moved are they deleted; a move that
// fails moves everything back. A temporary of an old "NT" index (last character 1 to 9) is
// deleted, not put in place.
TResultatColocacio ColocaFitxersRecuperats(const QList<TFitxerRecuperat>& parFitxers, bool parAmbIndexs);
