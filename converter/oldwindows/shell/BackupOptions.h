#pragma once

// The old data utilities' backup options without their widgets: the options and the restore
// unit remembered per user ("M61_CSC" and "M61_CSR" + the user's letter + ".TXT" in the
// installation root), and the list of copy sets a backup or duplicate makes, one archive each.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

// The options of the make-a-backup panel, with the panel's defaults.
struct tM61OpcionsCopia {
    int Abast = 0;  // 0 this program and the company, 1 this program and all, 2 all and the company, 3 all and all
    bool Dades = true;
    bool Index = false;
    bool ImatgesTotes = false;
    bool DissenyDocuments = false;
    bool Terminals = false;
    // '@' the e-mail unit, '0' Dropbox, '1' Google Drive, '2' SkyDrive, else the drive letter.
    QChar Unitat;
    bool BorrarPreviament = true;
    bool Incidencies = false;
    bool ImatgesEmpresa = false;
};

// The options file: "Ver 1.0\r\n", the scope, five flags, the unit, erase-first, a line break, and
// the incidences and company-images flags. The backup password is never written: the old file
// kept it, barely scrambled, beside the other options.
QByteArray TexteOpcionsCopia(const tM61OpcionsCopia& parOpcions);
// Reads an options file into parOpcions; false (parOpcions untouched) when it does not start with
// "Ver 1.0\r\n" or its scope is not 0 to 3. The password line an old program wrote is skipped.
bool LlegeixOpcionsCopia(const QByteArray& parText, tM61OpcionsCopia& parOpcions);
// The restore-unit file: "Ver 1.0\r\n" and the unit coded as above (never '@').
QByteArray TexteUnitatRecuperacio(QChar parUnitat);
// The unit it holds; a null character when the file is not one.
QChar LlegeixUnitatRecuperacio(const QByteArray& parText);
// The settings files' names for a user letter, in the installation root.
QString FitxerOpcionsCopia(QChar parLletraUsuari);
QString FitxerUnitatRecuperacio(QChar parLletraUsuari);

// What the copy sets are built from.
struct tM61OrigenConjunts {
    quint8 Mode = 0;            // 0 backup, 1 duplicate
    tM61OpcionsCopia Opcions;  // a duplicate takes only Dades (always true)
    bool IncidenciesVisibles = false;
    QString CodiModul;          // the module code of the global module
    QString CodiModulFitxers;   // its second module code
    QString Empresa;            // the open company (two or three digits)
    QString CarpetaEmpresa;     // the company data folder, an old path ending in "\"
    QString CarpetaArrel;       // the installation root, an old path ending in "\"
};

// The entries: special ones are character 1 + kind + character 1 + module (+ character 1 +
// company for "IME"); a data entry is a company's settings table base name (TXINI01). Sorted by
// the archive names they give.
QStringList OmpleConjuntsCopia(const tM61OrigenConjunts& parOrigen);
// Orders two entries by the archive names they give (-1, 0, 1).
int ComparaConjuntsCopia(const QString& parA, const QString& parB);
// Whether the document-list table parNom is in the installation root with its ".DBF", memo
// and ".CDX" files.
bool ExisteixTaulaDocuments(const QString& parCarpetaArrel, const QString& parNom);
