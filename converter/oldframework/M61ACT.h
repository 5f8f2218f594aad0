#pragma once

// Program update of the old framework: the automatic-update settings file, the titles of the
// tax-return editions, the installation copies ("INSTAL_" + name under "\VELTR\") and the
// add-on module check's lists (which modules a feature needs and which are missing).
//
// The maker's updater and installers are Windows programs: nothing here starts them.

#include "OldUtilities.h"

#include <QString>
#include <QStringList>

// The automatic-update settings.
struct M61ConfigActualitzacio {
    bool CercaAutomatica = true;
    qint32 DiesCerca = 7;
    m61::TDateTime DataUltimaCerca = 0;
    bool DataUltimaCercaValida = false;
    m61::TDateTime SegonaData = 0;
};

// The defaults: automatic search off only for the program whose file-module code is "RJ".
M61ConfigActualitzacio ConfigActualitzacioDefecte();
// The 29 bytes of the settings file.
QByteArray FormatFitxerACTPR3(const M61ConfigActualitzacio& parConfig);
// parCarpeta + parPrefix + "ACTPR3.CNF"; a missing or foreign file leaves the defaults.
void LlegeixFitxerACTPR3(const QString& parCarpeta, const QString& parPrefix, M61ConfigActualitzacio& parConfig);
// Write failures are ignored.
void GravaFitxerACTPR3(const QString& parCarpeta, const QString& parPrefix, const M61ConfigActualitzacio& parConfig);
// The program's own settings file: CarpetaArrel + CodiModulFitxers (+ the year of a historic
// build) + "ACTPR3.CNF".
QString PrefixConfigActualitzacio();
void LlegeixConfigActualitzacio(M61ConfigActualitzacio& parConfig);
void GravaConfigActualitzacio(const M61ConfigActualitzacio& parConfig);
void MarcaCercaActualitzacio();

// False only for a historic build whose year is neither the current year nor one of the two
// before it.
bool EsAnyActualitzable(bool parHistoric, int parAny, int parAnyActual);
bool EsAnyActualitzable();
// "Declaraciones " / "Declaracions " (language 2) + the year, with " (y anteriores)" /
// " (i anteriors)" before 2010.
QString DonaTitolDeclaracions(int parAny, int parIdioma);

// The data drive: "G" when a ready drive G: is there, else "C".
QString DonaUnitatDades();
// Operations on an installation copy: 0 local newer, 1 server newer (answers the comparison),
// 2 upload, 3 download, 4 clear the server copy, 5 clear the local copy.
enum class TM61OperacioCopia { LocalMesNova = 0, ServidorMesNova = 1, Puja = 2, Baixa = 3, BuidaServidor = 4, BuidaLocal = 5 };
bool OperaCopiaInstalacio(const QString& parNom, int parOperacio);
// The same between two given folders (Windows paths ending in "\"), the second on the server
// when parServidor is set.
bool OperaCopiaEntreCarpetes(const QString& parLocal, const QString& parServidor, bool parEsServidor, int parOperacio);
// Both act only when the data are on a data server.
void PublicaCopiaInstalacio(const QString& parNom);
void PortaCopiaInstalacio(const QString& parNom);
bool CopiaServidorMesNova(const QString& parNom, m61::TDateTime parData);
// The workstation version check: the first line of the operations log holds the newest build
// date ("yyyymmdd" CR LF) that has run on the data. An older program is told to update and the
// answer is true (the program must end); so it is when the log cannot be written, after the
// message. In complement mode (CodiComplement set) nothing is checked.
bool ComprovaVersioEstacio();
// The date line of a build date "dd/mm/yy": "19" + yy when yy is above "90", else "20" + yy.
QByteArray LiniaDataPrograma(const QString& parDataCompilacio);
// The module-test marker CarpetaPrograma + CodiModulFitxers + "MODTST.TXT": deleted with the
// flag set, else created empty.
void PosaMarcaModuls(bool parEsborra);
QString NomMarcaModuls();

// Add-on modules: bits 0-15 name modules, bits 16-47 the years 2009-2040.
using M61ModulsNecessaris = quint64;
constexpr int kPrimerBitAny = 16;
constexpr int kDarrerBitAny = 47;
inline M61ModulsNecessaris BitModul(int parBit) { return M61ModulsNecessaris(1) << parBit; }
inline M61ModulsNecessaris BitAny(int parAny) { return BitModul(parAny - 1993); }

struct TM61LlistesModuls {
    QStringList Demanats;
    QStringList TitolsMancants;
    QStringList CodisMancants;
    QStringList DatesMancants;  // "yyyymmdd"
};
// The requested names and, in step, the missing modules' titles, codes and release dates.
// parDataAssistencia is the remote-assistance module's date (bit 12).
TM61LlistesModuls LlistaModulsNecessaris(M61ModulsNecessaris parModuls, int parIdioma, m61::TDateTime parDataAssistencia = 0);
// The year of the lowest year bit, or 0.
int DonaAnyModuls(M61ModulsNecessaris parModuls);
// The Java runtime of JAVA_HOME: its folder and the version its folder name gives (after
// "J2RE" or "JRE", else "Z"); both empty without JAVA_HOME.
void DonaVersioJava(QString& parCarpeta, QString& parVersio);
