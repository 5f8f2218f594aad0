#pragma once

// The old company list's rules, apart from its window: a typed company number normalised, the
// per-user file of recent folders (fixed 52-byte records, most recent first, at most ten), the
// order of the folder combo, a grid row built from a company line, and one company's name and
// year read straight from its settings table through the data engine.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

// How many folders the combo and the file keep.
inline constexpr int kMaximCarpetesRecents = 10;
// Bytes of one record of the recent-folders file: 50 of folder, CR, LF.
inline constexpr int kMidaRegistreCarpeta = 52;

// Blank gives blank; otherwise the integer value of the text (0 when it is not a number) with
// at least two digits ("5" gives "05", "123" stays "123").
QString DonaEmpresaCorrecta(const QString& parText);

// Root folder + "M61_CAR" + the user's letter (a space while nobody is logged in) + ".TXT", and
// the older name "M61CARP" + letter + ".TXT" it is copied from once.
QString NomFitxerCarpetesRecents(QChar parLletraUsuari);
QString NomFitxerCarpetesRecentsAntic(QChar parLletraUsuari);

// The file's records: each folder written relative to the installation drive, padded with
// spaces and cut at 50, then CR and LF.
QByteArray RegistresCarpetesRecents(const QStringList& parCarpetes);
// The folders of the records, in order: whole records only, each trimmed and made absolute; a
// folder that no longer exists is skipped.
QStringList CarpetesDeRegistres(const QByteArray& parRegistres);
// The user's recent folders: the older file copied to the new name when only it exists; a
// missing or unreadable file gives none.
QStringList LlegeixFitxerCarpetesRecents(QChar parLletraUsuari);
// Writes them; false when the file cannot be written (the list ignores it).
bool GravaFitxerCarpetesRecents(QChar parLletraUsuari, const QStringList& parCarpetes);
// The combo's items once a folder is chosen: upper-cased, moved to the top when already there
// (compared upper-case), else inserted at the top with the last dropped beyond ten. A blank
// folder leaves the list as it is.
QStringList AfegeixCarpetaRecent(const QStringList& parCarpetes, const QString& parCarpeta);

// A folder path with the trailing backslash the list always keeps.
QString CarpetaAmbBarra(const QString& parCarpeta);

// The cells of one grid row from a company line of the list reader: the number right-aligned in
// 8, the name (30) and the year (4) as they stand.
struct TM61FilaEmpresa {
    QString Numero;
    QString Nom;
    QString Any;
};
TM61FilaEmpresa FilaDeLiniaEmpresa(const QString& parLinia);

// One company's name and year, as the idle loader reads them. Opened without its index files
// and the engine's error code reset after every call; without a year field, or with a blank
// one, the year is "-". A table that cannot be opened: name " " and year "-", or what the old
// Clipper-form reader gives when only its ".DBT" memo exists (text 410 as the name when that
// reader fails after naming it).
struct TM61DadesEmpresaFitxer {
    QString Nom;
    QString Any;
    bool Oberta = false;
};
TM61DadesEmpresaFitxer LlegeixDadesEmpresaFitxer(const QString& parCarpeta, const QString& parNomTaula);

// The mark of a company of the program "NORDIX7": empty when its customers table (folder + parNomTaula
// + ".DBF") has the field "CONT_MANT", "N" (may not be chosen) when it lacks it or cannot be opened.
QString MarcaClientsNordix(const QString& parCarpeta, const QString& parNomTaula);
