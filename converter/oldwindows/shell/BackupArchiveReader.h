#pragma once

// Reading the old backup and duplicate archives back: the password header of a protected
// archive, the volumes of a backup joined from one or several disks into one unscrambled work
// file, the zlib data expanded, the file list of a description (plain file names only), the
// names under which files are restored into another company, the check that nothing about to be
// replaced is in use, and the verification of the restored company. On the copy state DUPDades.

#include "BackupState.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

// Language texts of the reader's messages.
constexpr int kTextLectorArxiuDanyat = 568;      // header or volumes missing or short
constexpr int kTextLectorLecturaCurta = 554;     // a volume reads short, a name that is not a plain file
constexpr int kTextLectorEscripturaCurta = 556;
constexpr int kTextLectorClauIncorrecta = 588;

// Reads and checks the password header at the stream's position (the key, the length, the
// password), asking the window's password dialog up to three times (letters a to z compared
// without case). True at once when the archive is not protected.
bool ComprovaCapcaleraClau(QIODevice& parStream);

// Joins the volumes of NomArxiu from CarpetaOrigen (asking for the disks) into a new local work
// file without the password header and the scrambling; parFitxerTreball gets its local path
// (also on failure, when it was created: the caller deletes it). True when the ".FIN" marker was
// reached and nothing aborted.
bool UneixVolums(QString& parFitxerTreball);
// Removes the password header and the scrambling from a single-file archive in place (a local
// path). True at once when the archive is not protected; false, with the archive as it was,
// when the header is refused or the archive cannot be read or written whole.
bool TreuClauFitxer(const QString& parCamiLocal);

// The name under which a file of the archive is restored: the company part of data and image
// files changed to the destination company (the box, else the archive's).
QString TraduceixNomRecuperat(const QString& parNom);
// Whether every file of Fitxers already at CarpetaDesti opens with exclusive access (the
// company's settings table aside, which the restore itself replaces).
bool ComprovaFitxersDestiLliures();

// Verifies the tables of the restored company parEmpresa (two characters) unless the marker
// "M61NVERI.M61" is in the program folder; the report lines go to parInforme. The global
// module's company is parEmpresa meanwhile and is put back afterwards.
bool VerificaEmpresaRecuperada(const QString& parEmpresa, QStringList& parInforme);

// One file an archive lists.
struct tM61FitxerArxiu {
    QString Nom;
    qint64 Mida = 0;
};
// The file lines after "Ficheros" of a description text, in order. False (and parError the
// language text 554) at a line whose name is not a plain file name or whose size is not a
// number; parFitxers keeps the lines before it.
bool LlegeixFitxersDescripcio(const QByteArray& parDescripcio, QList<tM61FitxerArxiu>& parFitxers, int& parError);
// The key/value lines before "Ficheros" (keys upper case, as LlegeixLiniaDescripcio reads them).
QList<QPair<QString, QString>> LlegeixValorsDescripcio(const QByteArray& parDescripcio);

// Inflates a zlib stream read from a device, block by block.
class tM61DescompressorArxiu {
public:
    explicit tM61DescompressorArxiu(QIODevice& parOrigen);
    ~tM61DescompressorArxiu();
    tM61DescompressorArxiu(const tM61DescompressorArxiu&) = delete;
    tM61DescompressorArxiu& operator=(const tM61DescompressorArxiu&) = delete;
    // Up to parMaxim expanded bytes; fewer only at the stream's end. Raises EM72Error for damaged
    // data or data that end before the stream does.
    qint64 Read(char* parBuffer, qint64 parMaxim);
    // The stream's end (with its checksum) was reached.
    bool Acabat() const { return fAcabat; }

private:
    struct Estat;
    std::unique_ptr<Estat> fEstat;
    QIODevice& fOrigen;
    bool fAcabat = false;
};
