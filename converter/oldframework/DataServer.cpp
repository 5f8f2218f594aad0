/*
 * Windows paths of the old program are mapped to local ones here, and the file operations work on
 * the result, treating an empty mapping as failure. Searches expand a mask into a list of names at
 * once and then hand them out one by one. The engine connections live in a map keyed by database
 * name, which CreaConnexionsCB fills and AlliberaConnexionsCB empties; lookups before or after
 * that give null. Detecting a server sets the client/server flag first, because that flag decides
 * which binding the connections are made on.
 */
#include "DataServer.h"

#include "M72.Defs.Errors.h"
#include "OldUtilities.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThread>

#include <filesystem>
#include <thread>

bool DadesClientServidor = false;
bool FrameworkTerminant = false;
QString NomServidorDades;
int EstatConnexionsCB = 0;
std::unique_ptr<TW14PtrCBDLL> PtrCBLocal;
TW14PtrCBDLL* PtrCBDades = nullptr;
quint64 GeneracioConnexionsCB = 0;

namespace {

std::unique_ptr<TW14PtrCBDLL> ptrCBServidor;
// Shared pointers, because in local mode two names hold the same connection; its context is freed
// when the last of them goes.
QMap<QString, std::shared_ptr<tConnexioCB>>& connexions()
{
    static QMap<QString, std::shared_ptr<tConnexioCB>> mapa;
    return mapa;
}
// Consulted only while no QCoreApplication exists. It starts as the thread that initialises the
// globals and becomes the thread that calls CreaConnexionsCB.
std::thread::id filPrincipal = std::this_thread::get_id();

const QString kCarpetaVeltr = QStringLiteral("C:\\VELTR\\");

// Wildcard mask of a file name, compared without regard to case as Windows does.
QRegularExpression ExpressioMascara(const QString& parMascara)
{
    // The converted pattern has no anchors of its own; the added ones make it cover the whole
    // name, so "*.CDX" takes "tab.cdx" but not "TAB.CDX.BAK".
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(parMascara, QRegularExpression::UnanchoredWildcardConversion)
                                  .prepend('^')
                                  .append('$'),
                              QRegularExpression::CaseInsensitiveOption);
}

// The entries of a folder that match a mask: (name, info).
QFileInfoList Coincidencies(const QString& parMascaraLocal)
{
    const QFileInfo mascara(parMascaraLocal);
    const QDir carpeta = mascara.dir();
    if (!carpeta.exists())
        return {};
    const QRegularExpression patro = ExpressioMascara(mascara.fileName());
    QFileInfoList resultat;
    // Folders and hidden entries are listed too, so callers that want only files must filter them
    // out. Only the last part of the path acts as a mask.
    for (const QFileInfo& entrada : carpeta.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (patro.match(entrada.fileName()).hasMatch())
            resultat.append(entrada);
    return resultat;
}

}  // namespace

QString CamiLocalExistent(const QString& parNom)
{
    // An exact match wins over one that differs in case. When neither exists the mapped path comes
    // back unchanged, so a non-empty result does not prove that the file is there.
    const QString local = CamiLocal(parNom);
    if (local.isEmpty() || QFileInfo::exists(local))
        return local;
    const QFileInfo info(local);
    const QDir carpeta = info.dir();
    const QString nom = winpaths::entryIgnoringCase(carpeta.path(), info.fileName(), false);
    return nom.isEmpty() ? local : carpeta.filePath(nom);
}

namespace {

int AtributsDe(const QFileInfo& parInfo)
{
    // A writable, visible file gives 0x20 and a read-only one 0x21. The system and volume bits are
    // not set here.
    int atributs = 0;
    if (parInfo.isDir())
        atributs |= faDirectory;
    else
        atributs |= faArchive;
    if (!parInfo.isWritable())
        atributs |= faReadOnly;
    if (parInfo.isHidden())
        atributs |= faHidden;
    return atributs;
}

bool OmpleRegistre(TSearchRec& parRegistre)
{
    while (!parRegistre.Pendents.isEmpty()) {
        const QFileInfo info(QDir(parRegistre.Carpeta).filePath(parRegistre.Pendents.takeFirst()));
        // Read-only and archive bits do not take part in the test below: with 0 asked, a file of
        // 0x21 is returned and a folder (0x10) is skipped. Asking for faDirectory adds folders to
        // the files rather than replacing them.
        const int atributs = AtributsDe(info);
        // Hidden, system, volume and folder entries only when they were asked for.
        if ((atributs & (faHidden | faSysFile | faVolumeID | faDirectory)) & ~parRegistre.Atributs)
            continue;
        parRegistre.Name = info.fileName();
        parRegistre.Size = info.size();
        parRegistre.Time = info.lastModified();
        parRegistre.Attr = atributs;
        return true;
    }
    return false;
}

}  // namespace

// The connection owns its context but only borrows the binding, which must outlive it because the
// destructor still calls into it.
tConnexioCB::tConnexioCB(const QString& parNom, TW14PtrCBDLL* parBinding)
    : fNom(parNom), fBinding(parBinding), fContext(parBinding->code4initP())
{
    // These settings belong to the context, so each new connection has to receive them again. With
    // safety off, the engine may overwrite an existing file when it creates one.
    fBinding->code4safety(fContext, 0);
    fBinding->code4codePage(fContext, 3);
    fBinding->code4collatingSequence(fContext, 1001);
    fBinding->code4errCreate(fContext, 0);
    PosaIntentsBloqueig(5);
}

tConnexioCB::~tConnexioCB()
{
    fBinding->code4initUndo(fContext);
}

void tConnexioCB::PosaIntentsBloqueig(int parIntents)
{
    fBinding->code4lockAttempts(fContext, parIntents);
}

bool EsFilPrincipal()
{
    // The application object's thread decides once there is one; the recorded thread id serves
    // earlier calls.
    if (QCoreApplication::instance())
        return QThread::currentThread() == QCoreApplication::instance()->thread();
    return std::this_thread::get_id() == filPrincipal;
}

bool UnitatPreparada(const QString& parUnitat)
{
    // A lone letter such as "G" becomes "G:\"; anything longer is taken as a path already. The
    // mapping here does not pass through CamiLocal, so the data roots are not checked.
    QString arrel = parUnitat;
    if (arrel.size() == 1)
        arrel += QStringLiteral(":\\");
    return QFileInfo(winpaths::toLocal(arrel)).isDir();
}

void ConcedeixAccesTothom(const QString&)
{
}

QString CamiLocal(const QString& parCamiWindows)
{
    if (parCamiWindows.trimmed().isEmpty())
        return QString();
    // Cleaning comes before the root check so that ".." parts are already resolved: a path that
    // starts inside a root but climbs out of it is judged by where it ends.
    const QString local = QDir::cleanPath(winpaths::toLocal(parCamiWindows));
    // The data roots: the installation root, and the workstation's temporary folder.
    if (!winpaths::isInside(winpaths::installRoot(), local) && !winpaths::isInside(QDir::tempPath(), local))
        return QString();
    return local;
}


QString DonaNomServidorConfigurat(const QStringList& parArguments)
{
    // A missing local settings file is first fetched from drive G, before the arguments are looked
    // at, so the copy is made even when "/NOCS" then disables its use.
    const QString fitxerC = kCarpetaVeltr + QStringLiteral("CLISER.DAT");
    if (!ExisteixFitxer(fitxerC, false) && UnitatPreparada(QStringLiteral("G"))
        && ExisteixFitxer(QStringLiteral("G:\\VELTR\\CLISER.DAT"), false))
        CopiaFitxer(QStringLiteral("G:\\VELTR\\CLISER.DAT"), false, fitxerC, false);
    bool ambFitxer = ExisteixFitxer(fitxerC, false);
    QString forcat;
    for (const QString& argument : parArguments) {
        if (argument.compare(QLatin1String("/NOCS"), Qt::CaseInsensitive) == 0)
            ambFitxer = false;
        // The prefix is six characters long, so "/SICS:HOST1" yields "HOST1". The last such
        // argument counts, and a non-empty name wins over both "/NOCS" and the file.
        if (argument.left(6).compare(QLatin1String("/SICS:"), Qt::CaseInsensitive) == 0)
            forcat = argument.mid(6, 200);
    }
    if (!forcat.isEmpty())
        return forcat;
    if (!ambFitxer)
        return QString();
    QFile fitxer(CamiLocalExistent(fitxerC));
    if (!fitxer.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray dades = fitxer.read(8191);
    // Splitting at the carriage return leaves the line feed at the start of the next line, where
    // the filter below drops it along with spaces and other control characters. "Servidor = srv1"
    // becomes "SERVIDOR=SRV1"; past the eight letters remains "=SRV1", and without its sign
    // "SRV1". A line with nothing after the keyword is passed over and the search goes on.
    for (const QByteArray& linia : dades.split('\r')) {
        QByteArray neta;
        for (char c : linia)
            if ((unsigned char)c >= ' ' && c != ' ')
                neta += c;
        const QString text = QString::fromLatin1(neta).toUpper();
        if (!text.startsWith(QLatin1String("SERVIDOR")))
            continue;
        QString candidat = text.mid(8);
        if (candidat.startsWith(':') || candidat.startsWith('='))
            candidat.remove(0, 1);
        if (!candidat.isEmpty())
            return candidat;
    }
    return QString();
}

void DetectaServidorDades(bool& parConnectat, const QStringList& parArguments)
{
    const QString nom = DonaNomServidorConfigurat(parArguments);
    // A caller that is already connected keeps its connections, even when a server name is
    // configured.
    if (nom.isEmpty() || parConnectat)
        return;
    NomServidorDades = nom;
    DadesClientServidor = true;
    CreaConnexionsCB();
    ConnectaServidorDades();
    parConnectat = true;
}

void CreaConnexionsCB()
{
    filPrincipal = std::this_thread::get_id();
    PtrCBLocal = std::make_unique<TW14PtrCBDLL>(false);
    if (DadesClientServidor) {
        // No data server exists for this build: binding the client/server build ends the
        // program with the binding's own message.
        ptrCBServidor = std::make_unique<TW14PtrCBDLL>(true);
        PtrCBDades = ptrCBServidor.get();
    } else {
        PtrCBDades = PtrCBLocal.get();
    }
    auto& mapa = connexions();
    mapa.clear();
    ++GeneracioConnexionsCB;
    auto cs1 = std::make_shared<tConnexioCB>(QStringLiteral("Q9DBCS1"), PtrCBDades);
    auto cs2 = std::make_shared<tConnexioCB>(QStringLiteral("Q9DBCS2"), PtrCBDades);
    mapa.insert(cs1->Nom(), cs1);
    mapa.insert(cs2->Nom(), cs2);
    // In local mode the two SA names are aliases: "Q9DBSA1" and "Q9DBCS1" give the same object, so
    // changing the lock attempts through one changes them for the other. In client/server mode the
    // SA pair has its own contexts on the local binding.
    if (DadesClientServidor) {
        auto sa1 = std::make_shared<tConnexioCB>(QStringLiteral("Q9DBSA1"), PtrCBLocal.get());
        auto sa2 = std::make_shared<tConnexioCB>(QStringLiteral("Q9DBSA2"), PtrCBLocal.get());
        mapa.insert(sa1->Nom(), sa1);
        mapa.insert(sa2->Nom(), sa2);
    } else {
        mapa.insert(QStringLiteral("Q9DBSA1"), cs1);
        mapa.insert(QStringLiteral("Q9DBSA2"), cs2);
    }
    EstatConnexionsCB = 1;
}

void ConnectaServidorDades()
{
    // The local build has nothing to connect; the short date format is the old framework's own.
}

void AlliberaConnexionsCB()
{
    // The connections go first because their destructors call the binding; only then may the
    // bindings be released. Pointers obtained earlier from DonaConnexio dangle from here on, which
    // the raised generation number lets their holders notice.
    connexions().clear();
    ++GeneracioConnexionsCB;
    PtrCBDades = nullptr;
    ptrCBServidor.reset();
    PtrCBLocal.reset();
    EstatConnexionsCB = 0;
}

tConnexioCB* DonaConnexio(const QString& parNom)
{
    // The map keeps ownership; the caller gets a plain pointer and must not delete it.
    auto it = connexions().find(parNom);
    return it == connexions().end() ? nullptr : it.value().get();
}

tConnexioCB* DonaConnexioFil()
{
    // The main thread gets the first connection unless the state is 2; all other threads share the
    // second one.
    return DonaConnexio(EstatConnexionsCB != 2 && EsFilPrincipal() ? QStringLiteral("Q9DBCS1") : QStringLiteral("Q9DBCS2"));
}

bool ExisteixFitxer(const QString& parNom, bool)
{
    const QString local = CamiLocal(parNom);
    if (local.isEmpty())
        return false;
    // Windows masks know only "*" and "?": any other name is a file's own, brackets included.
    const QString nom = QFileInfo(local).fileName();
    // A plain name is looked up without regard to case, and a folder of that name counts as
    // existing too.
    if (!nom.contains(u'*') && !nom.contains(u'?'))
        return QFileInfo::exists(CamiLocalExistent(parNom));
    return !Coincidencies(local).isEmpty();
}

bool ExisteixCarpeta(const QString& parCarpeta, bool)
{
    const QString local = CamiLocal(parCarpeta);
    return !local.isEmpty() && QFileInfo(local).isDir();
}

bool ExisteixIndexOMemo(const QString& parTaula, bool parServidor)
{
    QString base = parTaula;
    // The dot must come after the last backslash to be an extension: "C:\VELTR\TXINI05.DBF" loses
    // ".DBF", while "C:\A.B\TAB" stays whole.
    const int punt = base.lastIndexOf('.');
    if (punt > base.lastIndexOf('\\'))
        base.truncate(punt);
    return ExisteixFitxer(base + QStringLiteral(".CDX"), parServidor) || ExisteixFitxer(base + QStringLiteral(".FPT"), parServidor);
}

bool CopiaFitxer(const QString& parOrigen, bool, const QString& parDesti, bool)
{
    const QString origen = CamiLocalExistent(parOrigen);
    const QString desti = CamiLocal(parDesti);
    if (origen.isEmpty() || desti.isEmpty() || !QFileInfo(origen).isFile())
        return false;
    // Copied beside the destination first, then put in its place in one step: a failed copy
    // never leaves the destination half-written or gone.
    const QString existent = CamiLocalExistent(parDesti);
    const QString provisional = desti + QStringLiteral(".m61copy");
    // QFile::copy refuses an existing target, so a leftover from an interrupted copy has to go
    // first.
    QFile::remove(provisional);
    if (!QFile::copy(origen, provisional))
        return false;
    std::error_code error;
    // This rename replaces an existing destination, which QFile::rename would refuse. It targets
    // the spelling already on disk, so copying to "TAB.DBF" over "tab.dbf" does not leave two
    // files. Both names lie in one folder, so no move between disks is involved.
    std::filesystem::rename(QFile::encodeName(provisional).toStdString(), QFile::encodeName(existent).toStdString(), error);
    if (error) {
        QFile::remove(provisional);
        return false;
    }
    return true;
}

bool MouFitxer(const QString& parVell, const QString& parNou, bool)
{
    const QString vell = CamiLocalExistent(parVell);
    const QString nou = CamiLocal(parNou);
    // The destination is checked without regard to case, so an existing "tab.dbf" blocks a move to
    // "TAB.DBF"; nothing is overwritten.
    if (vell.isEmpty() || nou.isEmpty() || !QFileInfo::exists(vell) || QFileInfo::exists(CamiLocalExistent(parNou)))
        return false;
    return QFile::rename(vell, nou);
}

bool EsborraFitxer(const QString& parNom, bool)
{
    const QString local = CamiLocalExistent(parNom);
    // A missing file and a folder both answer false.
    return !local.isEmpty() && QFileInfo(local).isFile() && QFile::remove(local);
}

bool EsborraFitxersMascara(const QString& parMascara, bool)
{
    const QString local = CamiLocal(parMascara);
    if (local.isEmpty())
        return false;
    // A mask that matches nothing counts as success. The first file that cannot be removed ends
    // the loop, leaving those after it in name order.
    bool resultat = true;
    for (const QFileInfo& entrada : Coincidencies(local)) {
        if (entrada.isDir())
            continue;
        resultat = QFile::remove(entrada.absoluteFilePath());
        if (!resultat)
            break;
    }
    return resultat;
}

bool PosaDataFitxer(const QString& parNom, int, bool, const QDateTime& parData)
{
    QFile fitxer(CamiLocalExistent(parNom));
    if (fitxer.fileName().isEmpty() || !fitxer.open(QIODevice::ReadWrite))
        return false;
    // Qt can set the time only on an open file, hence the open above although no content is
    // written.
    return fitxer.setFileTime(parData, QFileDevice::FileModificationTime);
}

double DataFitxerTrobat(const TSearchRec& parRegistre)
{
    const QDateTime moment = parRegistre.Time;
    // Whole days plus the elapsed fraction of the day: 18:00 is 64,800,000 ms, which adds 0.75.
    return m61::DataADies(moment.date()) + moment.time().msecsSinceStartOfDay() / 86400000.0;
}

int BuscaPrimerFitxer(const QString& parMascara, int parAtributs, TSearchRec& parRegistre, bool)
{
    parRegistre = TSearchRec();
    const QString local = CamiLocal(parMascara);
    if (local.isEmpty())
        return 18;
    parRegistre.Carpeta = QFileInfo(local).absolutePath();
    parRegistre.Atributs = parAtributs;
    // The names are fixed at this point, so files created during the search do not appear in it.
    // Their attributes are read later, when each one's turn comes.
    for (const QFileInfo& entrada : Coincidencies(local))
        parRegistre.Pendents.append(entrada.fileName());
    parRegistre.Handle = 1;
    if (OmpleRegistre(parRegistre))
        return 0;
    // A search that finds nothing is closed at once, so a following BuscaSeguentFitxer answers -1
    // instead of 18.
    TancaBuscaFitxers(parRegistre, false);
    return 18;  // no more files
}

int BuscaSeguentFitxer(TSearchRec& parRegistre, bool)
{
    if (parRegistre.Handle == -1)
        return -1;
    // Running out of names gives 18 but leaves the handle open; the caller still ends the search
    // with TancaBuscaFitxers.
    return OmpleRegistre(parRegistre) ? 0 : 18;
}

void TancaBuscaFitxers(TSearchRec& parRegistre, bool)
{
    parRegistre.Handle = -1;
    parRegistre.Pendents.clear();
}

quint32 DonaUnitatsDisc(bool)
{
    // Bit 2, drive C, is set whether or not a folder exists for it. With a single mapped folder
    // "G" (bit 6) the result is 4 + 64 = 68.
    quint32 mascara = 1u << 2;
    const QDir unitats(winpaths::installRoot() + QStringLiteral("/drives"));
    for (const QString& nom : unitats.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (nom.size() == 1 && nom.at(0).isLetter())
            mascara |= 1u << (nom.at(0).toUpper().unicode() - 'A');
    return mascara;
}

void CreaCarpeta(const QString& parCarpeta, bool)
{
    const QString local = CamiLocal(parCarpeta);
    // Makes one level only, so the parent must exist already; CreaCarpetes provides that by
    // working from the top down.
    if (!local.isEmpty() && !QFileInfo(local).isDir())
        QDir().mkdir(local);
}

void EsborraCarpeta(const QString& parCarpeta, bool)
{
    const QString local = CamiLocal(parCarpeta);
    // Only an empty folder can be removed this way; one with content stays.
    if (!local.isEmpty())
        QDir().rmdir(local);
}

bool CreaCarpetes(const QString& parCami, bool parServidor)
{
    if (parCami.isEmpty())
        throw EM72Error(QStringLiteral("W14Force_Directories : Dir=\"\""));
    QString cami = parCami;
    if (cami.endsWith('\\'))
        cami.chop(1);
    const int separador = cami.lastIndexOf('\\');
    const QString pare = separador > 0 ? cami.left(separador) : QString();
    // Parents are made before children. "C:\VELTR\A\B" recurses to "C:\VELTR\A" and then
    // "C:\VELTR", whose parent "C:" has two characters and ends the recursion; the folders are
    // then created on the way back.
    if (cami.size() > 2 && !pare.isEmpty() && pare != cami) {
        if (pare.size() > 2)
            CreaCarpetes(pare, parServidor);
        CreaCarpeta(cami, parServidor);
    }
    // CreaCarpeta reports nothing, so success is judged by whether the full path exists at the
    // end. It is therefore also true when the folder was there before.
    return ExisteixCarpeta(cami, parServidor);
}

QString DonaNomFitxerTemporalAmbPrefix(const QString& parCarpeta, const QString& parPrefix, bool)
{
    const QString carpeta = parCarpeta.isEmpty() ? QDir::tempPath() : CamiLocal(parCarpeta);
    if (carpeta.isEmpty())
        return QString();
    QTemporaryFile fitxer(QDir(carpeta).filePath(parPrefix + QStringLiteral("XXXXXX.TMP")));
    // The empty file stays on disk to keep the name reserved; whoever receives the name must
    // delete the file.
    fitxer.setAutoRemove(false);
    if (!fitxer.open())
        return QString();
    const QString creat = QFileInfo(fitxer.fileName()).fileName();
    // Without a folder the result is a local path. Otherwise the caller's own spelling is kept and
    // only the new name is added, so a Windows path stays one that CamiLocal can map again.
    if (parCarpeta.isEmpty())
        return QDir(carpeta).filePath(creat);
    if (parCarpeta.endsWith('\\') || parCarpeta.endsWith('/'))
        return parCarpeta + creat;
    return parCarpeta + (parCarpeta.contains('\\') ? QStringLiteral("\\") : QStringLiteral("/")) + creat;
}

QString DonaNomFitxerTemporal(const QString& parCarpeta, bool parServidor)
{
    return DonaNomFitxerTemporalAmbPrefix(parCarpeta, QStringLiteral("Q9TMP"), parServidor);
}

bool CarregaFitxerAStream(const QString& parNom, QByteArray& parStream)
{
    QFile fitxer(CamiLocalExistent(parNom));
    // A path outside the data roots maps to an empty name and fails here, leaving the caller's
    // buffer untouched.
    if (fitxer.fileName().isEmpty() || !fitxer.open(QIODevice::ReadOnly))
        return false;
    parStream = fitxer.readAll();
    return fitxer.error() == QFileDevice::NoError;
}

bool GravaStreamAFitxer(const QString& parNom, const QByteArray& parStream)
{
    const QString local = CamiLocal(parNom);
    if (local.isEmpty())
        return false;
    QFile fitxer(local);
    // An existing file loses its content as soon as this open succeeds, unlike in CopiaFitxer,
    // where the old file stays until the new one is complete.
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return fitxer.write(parStream) == parStream.size();
}

QString DonaVersioServidor(bool)
{
    return QString();
}

bool EsVariantString(const QVariant& parValor)
{
    // Only a byte array answers true; a variant holding a QString does not.
    return parValor.metaType().id() == QMetaType::QByteArray;
}
