#pragma once

// Where the old copy window writes and reads its copies, without its widgets: the folders of the
// cloud storage clients, the size and free space of a drive, the per-user duplicate folder,
// emptying a destination, and the texts with which sizes and times are shown or written.
//
// Drives are the old program's letters mapped by the installation (C: the root, the others
// <root>/drives/<letter>). What a drive holds and what kind it is come through two replaceable
// answers, so that a removable disk can be a folder with the size of a diskette: the setting
// TAXORA_MIDA_DISC_<letter> (bytes) makes that drive a removable medium of that size, filled by
// the files of its folder.

#include "DriveListLogic.h"

#include <QDateTime>
#include <QString>

#include <functional>

// Free and total bytes of a drive; -1 when the drive cannot be read.
struct tM61EspaiUnitat {
    qint64 Lliure = -1;
    qint64 Total = -1;
};
// The answer for a drive letter; by default the file system of the drive's folder.
extern std::function<tM61EspaiUnitat(QChar Lletra)> OnDonaEspaiUnitat;
// The kind of a drive letter; by default the drive list of the installation (a removable volume
// by libudev, the CD burner's letter a CD).
extern std::function<tM72TipusUnitat(QChar Lletra)> OnDonaTipusUnitat;
tM72TipusUnitat DonaTipusUnitat(QChar parLletra);
// The CD burner, which the window layer owns and sets these for: its drive letter (a blank when
// there is none) and its staging folder (empty when there is none). Unset: no burner.
extern std::function<QChar()> OnDonaLletraGravadoraCopia;
extern std::function<QString()> OnDonaCarpetaGravacioCopia;
QChar DonaLletraGravadoraCopia();
QString DonaCarpetaGravacioCopia();

// The drive number of a path as the old callers give it: the code of its first character minus
// 64 (1 A, 2 B, 3 C ...); 0 for an empty path (the current drive).
int NumeroUnitatDeCami(const QString& parCami);
// Free bytes and total bytes of drive parUnitat (0 the current drive, 1 A, 2 B ...); -1 when it
// cannot be read.
qint64 DonaEspaiLliure(int parUnitat);
qint64 DonaMidaDisc(int parUnitat);

// A whole file as single-byte text (its bytes as Latin-1 characters), read in blocks of 8192:
// with parTreuZeros every non-zero byte, without it each block up to its first zero byte. A
// file that cannot be read gives what was read so far (empty when it cannot be opened).
// parCami is an old Windows path.
QString LlegeixFitxerComATexte(const QString& parCami, bool parTreuZeros);
// The folder a Dropbox settings file names (its second line, Base64), cut right after the word
// "dropbox" when it holds it; empty when it cannot be read.
QString LlegeixCarpetaDropBox(const QString& parCami);
// The three cloud folders, each empty when that client is not found; true when one of them is
// non-empty. The registry values the old program read are the settings TAXORA_APPDATA
// ("AppData"), TAXORA_LOCAL_APPDATA ("Local AppData") and TAXORA_SKYDRIVE (SkyDrive's
// "UserFolder"), old Windows paths mapped by the installation; unset means none.
bool BuscaCarpetesNuvol(QString& parDropBox, QString& parGoogleDrive, QString& parSkyDrive);

// When the duplicate folder of the global module is empty it becomes the data folder + "DUP\";
// the folder is then created (on the data server when parServidor and the data live there);
// errors are ignored.
void CreaCarpetaDuplicats(bool parServidor);
// Stores the duplicate folder (relative to the installation drive) in U_SUBDUP of the logged-in
// user's record; nothing when the record is missing or cannot be put in edit mode.
void GravaCarpetaDuplicatsUsuari();
// Deletes every file of the copy state's destination folder, only when the state asks for it
// ("Borrar Previamente"); the window processes its messages after each deletion.
void BuidaCarpetaDesti();

// A size as the user sees it: "1023  bytes", "1 KB", "1023 MB", "1,5 GB" (the decimal separator
// of the number settings).
QString FormataMida(qint64 parBytes);
// The time of day as "HH-mm-ss": a colon would end the value in a description file.
QString HoraATexteGuions(const QDateTime& parMoment);

// The diskettes of 1,474,560 bytes a backup of parTotal bytes needs, as the estimate shows it for
// drives A and B: (total div 1474560) + 1 followed by " de 1,44Mb".
QString TexteDisquetsNecessaris(qint64 parTotal);
// The progress bar holds 32-bit values: while the total is above 2147483600 both it and the bytes
// copied are divided by 10.
void EscalaProgres(qint64& parTotal, qint64& parCopiats);
