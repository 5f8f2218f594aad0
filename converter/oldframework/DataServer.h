#pragma once

// Where the old data live (the workstation's disks or a data server), the engine connections
// every old table is opened on, and the file operations of the old framework, each of which
// takes a flag saying whether it works on the data server's disk.
//
// Paths are the old program's Windows paths ("C:\VELTR\..."); they are mapped under the
// installation root and an operation on a path outside it fails.

#include "EngineBinding.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// One engine connection: an engine context of a binding with the connection's settings.
class tConnexioCB {
public:
    tConnexioCB(const QString& parNom, TW14PtrCBDLL* parBinding);
    ~tConnexioCB();
    tConnexioCB(const tConnexioCB&) = delete;
    tConnexioCB& operator=(const tConnexioCB&) = delete;

    const QString& Nom() const { return fNom; }
    TW14PtrCBDLL& Binding() const { return *fBinding; }
    CODE4* Context() const { return fContext; }
    // Lock attempts inside each engine call.
    void PosaIntentsBloqueig(int parIntents);

private:
    QString fNom;
    TW14PtrCBDLL* fBinding;
    CODE4* fContext;
};

extern bool DadesClientServidor;
// The old framework is ending: it has told the application to quit and opens nothing more.
extern bool FrameworkTerminant;
extern QString NomServidorDades;
extern int EstatConnexionsCB;
extern std::unique_ptr<TW14PtrCBDLL> PtrCBLocal;
// The binding the data connections use: the local one unless the data live on a server.
extern TW14PtrCBDLL* PtrCBDades;

// The server name that the command line or "C:\VELTR\CLISER.DAT" gives; empty for local data.
QString DonaNomServidorConfigurat(const QStringList& parArguments);
// Switches to client/server mode when a server is named and parConnectat is false.
void DetectaServidorDades(bool& parConnectat, const QStringList& parArguments);
void CreaConnexionsCB();
void ConnectaServidorDades();
void AlliberaConnexionsCB();
// The connection of that database name ("Q9DBCS1", ...); null before CreaConnexionsCB.
tConnexioCB* DonaConnexio(const QString& parNom);
// Changes whenever the set of connections is made again or freed: a connection found by name
// may be kept while this stays the same.
extern quint64 GeneracioConnexionsCB;
// The data connection for the calling thread.
tConnexioCB* DonaConnexioFil();
// Whether the caller runs on the main thread.
bool EsFilPrincipal();

// Whether the root of a drive (a letter or a path) answers: the drive's folder exists.
bool UnitatPreparada(const QString& parUnitat);
// Grants every user access to a file or folder: left out on purpose, files keep the
// process's permissions and are never made world-writable.
void ConcedeixAccesTothom(const QString& parCami);

// The local path of an old Windows path, or empty when it leaves the data roots (the
// installation root and the workstation's temporary folder).
QString CamiLocal(const QString& parCamiWindows);
// The same, naming the existing file whose name differs only in case when there is one (the
// old data come from Windows disks).
QString CamiLocalExistent(const QString& parCamiWindows);

// File operations (false, or an empty name, on failure; they never raise except CreaCarpetes
// on an empty path).
bool ExisteixFitxer(const QString& parNom, bool parServidor);
bool ExisteixCarpeta(const QString& parCarpeta, bool parServidor);
bool ExisteixIndexOMemo(const QString& parTaula, bool parServidor);
bool CopiaFitxer(const QString& parOrigen, bool parOrigenServidor, const QString& parDesti, bool parDestiServidor);
bool MouFitxer(const QString& parVell, const QString& parNou, bool parServidor);
bool EsborraFitxer(const QString& parNom, bool parServidor);
bool EsborraFitxersMascara(const QString& parMascara, bool parServidor);
bool PosaDataFitxer(const QString& parNom, int parTipusData, bool parServidor, const QDateTime& parData);

// The platform's find record: entry name, size, last write time and attributes.
struct TSearchRec {
    QString Name;
    qint64 Size = 0;
    QDateTime Time;
    int Attr = 0;
    // Search state.
    int Handle = -1;
    QStringList Pendents;
    QString Carpeta;
    int Atributs = 0;
};
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

// Last-write date and time of the entry a search found, as the platform's date-time.
double DataFitxerTrobat(const TSearchRec& parRegistre);
int BuscaPrimerFitxer(const QString& parMascara, int parAtributs, TSearchRec& parRegistre, bool parServidor);
int BuscaSeguentFitxer(TSearchRec& parRegistre, bool parServidor);
void TancaBuscaFitxers(TSearchRec& parRegistre, bool parServidor);
// Drive bit mask, bit 0 for A: C (the installation root) and every mapped drive folder.
quint32 DonaUnitatsDisc(bool parServidor);
void CreaCarpeta(const QString& parCarpeta, bool parServidor);
void EsborraCarpeta(const QString& parCarpeta, bool parServidor);
// Raises EM72Error "W14Force_Directories : Dir=""" for an empty path.
bool CreaCarpetes(const QString& parCami, bool parServidor);
QString DonaNomFitxerTemporalAmbPrefix(const QString& parCarpeta, const QString& parPrefix, bool parServidor);
QString DonaNomFitxerTemporal(const QString& parCarpeta, bool parServidor);
bool CarregaFitxerAStream(const QString& parNom, QByteArray& parStream);
bool GravaStreamAFitxer(const QString& parNom, const QByteArray& parStream);
// The data server's version text; empty in local mode.
QString DonaVersioServidor(bool parFormatada);
bool EsVariantString(const QVariant& parValor);
