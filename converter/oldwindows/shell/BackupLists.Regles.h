#pragma once

// The lists of the old backup window's restores, apart from their window: a copy's header
// summed up for the copies list (TGrupDades), the list's rows, which copy is the newest of its
// group, the rows marked for a batch, the sort lines of both lists, the duplicates of a folder,
// whose files a user may restore, and the deletion of a copy's or a duplicate's files.
// Folders are the old program's Windows paths, ending in "\".

#include <QList>
#include <QString>
#include <QStringList>

// The summary of one copy's header.
struct TGrupDades {
    int Tipus = 0;
    QString Programa;
    QString Descripcio;
    QString Empresa;        // three digits, empty when the name carries none
    QString NomEmpresa;
    QString EmpresaQuelda;
    QString Exercici;
    QString Data;           // dd/MM/yy
    QString Hora = QStringLiteral("        ");
    QString Mida;           // FormataMida of the files' sum, seven characters at least
    QString PrefixFitxer;   // the data-exchange program's user prefix
    // Header flags the restore takes over.
    bool SubstitueixDocuments = false;
    bool Reconstruccio = false;
};

// The copy type (kCopiaDades...) a header file's name gives: characters 6-7 "II" images, "IE" a
// company's images, "LL" designs, "TT" terminals, "FF" incidents; otherwise communications for a
// ".DIC" header, else company data.
int TipusDeNomCopia(const QString& parFitxer);

// Reads and sums up the header parFitxer (a name relative to parCarpeta: copy name + ".DIR").
// A header that cannot be opened gives an empty summary.
TGrupDades LlegeixCapcaleraCopia(const QString& parCarpeta, const QString& parFitxer);

// Columns of the copies list: 0-5 shown, 6-11 hidden.
enum : int {
    kColPrograma = 0,
    kColDescripcio = 1,
    kColExercici = 2,
    kColData = 3,
    kColHora = 4,
    kColMida = 5,
    kColFitxer = 6,
    kColTipus = 7,
    kColEmpresa = 8,
    kColPrefix = 9,
    kColMesRecent = 10,
    kColMarca = 11,
    kColumnesCopies = 12
};

// The row of a copy (mark cleared, newest flag "0" until EsCopiaMesRecent fills it).
QStringList FilaCopia(const TGrupDades& parGrup, const QString& parFitxer);
// Whether row parFila (from 0) is the newest of its group: no other row of the same type,
// program, company and year has a later date, or the same date and a later time.
bool EsCopiaMesRecent(const QList<QStringList>& parFiles, int parFila);
// Fills column 10 of every row.
void MarcaCopiesMesRecents(QList<QStringList>& parFiles);

// The header files of a folder ("*.DIR", no folders), sorted.
QStringList CapcaleresDeCarpeta(const QString& parCarpeta, const QString& parExtensio = QStringLiteral("DIR"));

// Whether the user owns a file prefix: always, but in the data-exchange program for a user who
// is no supervisor, whose letter must begin it (an empty prefix is the user's).
bool EsFitxerUsuari(const QString& parPrefix, const QString& parPrograma, bool parSupervisor, QChar parLletraUsuari);

// Whether OK may restore the row: by its type and the module codes (see the list's selection).
bool PotRecuperarCopia(const QStringList& parFila, const QString& parCodiModul, const QString& parCodiModul2,
                       const QString& parPrograma, bool parFitxerUsuari);
// Whether the all-companies button marks the row: company data of the module, the user's and
// the newest of its group.
bool CopiaMarcable(const QStringList& parFila, const QString& parCodiModul, bool parFitxerUsuari);

// The sort line of a copies-list row by column 0-5 (the key fields, then every cell).
QString LiniaOrdreCopia(const QStringList& parFila, int parColumna);
// The same for a duplicates-list row (columns: company, name, year, date, time, size, prefix).
QString LiniaOrdreDuplicat(const QStringList& parFila, int parColumna);
// Sorts rows by their sort lines; descending reverses the order.
void OrdenaFiles(QList<QStringList>& parFiles, int parColumna, bool parDescendent, bool parDuplicats);

// Whether a header file name is a duplicate's: module code + "DUP" + two or three digits + ".DIR".
bool EsNomDuplicat(const QString& parFitxer, const QString& parCodiModul);
// The duplicates of a folder, one row each (company padded to 3 with blanks, name, year, date,
// time of 5, size, prefix), in company order; those without a company number are left out.
QList<QStringList> FilesDuplicats(const QString& parCarpeta, const QString& parCodiModul);
// The row whose company equals parEmpresa as whole numbers (from 0), or -1.
int FilaEmpresaActual(const QList<QStringList>& parFiles, const QString& parEmpresa);

// Deletes every file of parCarpeta named parNom with any extension (header, volumes, end mark).
void EsborraFitxersCopia(const QString& parCarpeta, const QString& parNom);
