/*
 * Keeps the mail and fax spool: a DBF table of entries in a folder, with the message files they
 * name beside it. ObreTaulaSpool creates, converts or upgrades the table and rebuilds its index
 * when needed, and a purge opens it the same way, drops old entries and their files, and then
 * compacts it. A message file is a signature followed by a chain of parts; DonaPartSpool walks
 * that chain, and the HTML search and the attachment extraction are built on it. Callers must
 * still test whether the table is active, since opening errors are swallowed.
 */
#include "MailSpool.h"

#include "DataServer.h"
#include "LanguageTexts.h"
#include "M61SMTP.Regles.h"
#include "M61VGLOB.h"
#include "NtxConversion.h"
#include "OldUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QtEndian>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

bool M61CorreuFaxActiu = false;

namespace {

const QString kNomTaulaSpool = QStringLiteral("PSSPOOL2");
const QString kNomTaulaSpoolAntiga = QStringLiteral("PSSPOOL");
// The length of the signature, "VELTRSPL2.0" or "VELTRSPL1.0"; the first part header starts right
// after it.
constexpr qint64 kMidaSignaturaSpool = 11;
// Four bytes for the position of the next part and one for the type of this part.
constexpr qint64 kMidaCapcaleraPartSpool = 5;
constexpr qint64 kBlocAdjuntSpool = 128000;
constexpr int kTextFitxerAdjuntSpool = 1368;
constexpr int kMinutsReintentSpool = 15;
// An index of the older layout of the mail and fax product.
constexpr int kTagsIndexAnticSpool = 7;

// Entries sort by state and then by time. For state "S" the time is inverted, so those come newest
// first while the other states come oldest first. The prefix puts the group, or the group and
// user, in front.
QString ExpressioOrdreSpool(const QString& parPrefix)
{
    return parPrefix + QStringLiteral("S_ESTADO+IIF(S_ESTADO=\"S\",DESCEND(S_DIAHORA),S_DIAHORA)");
}

bool ExisteixIndexSpool(const QString& parCarpeta, bool parServidor)
{
    const QString index = parCarpeta + kNomTaulaSpool + QStringLiteral(".CDX");
    // An index that exists only in memory counts too; without the second test the table would be
    // reindexed at each opening.
    return ExisteixFitxer(index, parServidor) || ExisteixIndexEnMemoria(index);
}

void ObreSenseErrorsSpool(TM61Taula& parTaula)
{
    try {
        if (!parTaula.Active())
            parTaula.Obre();
        // The index is chosen even when the table was already open, so callers find it in TAG1
        // order whenever this succeeds.
        parTaula.SetIndexName(QStringLiteral("TAG1"));
    } catch (const EM72Error&) {
        // Left as the engine left it; the callers treat a closed table as no spool.
    }
}

void CopiaRegistreSpool(TM61Taula& parOrigen, TM61Taula& parDesti)
{
    const QStringList origen = parOrigen.FieldNames();
    const QStringList desti = parDesti.FieldNames();
    parDesti.Append();
    // Fields are paired by position, not by name, and the shorter list sets the end. This works
    // only while the new structure keeps the old fields' order and adds its own at the end.
    for (int i = 0; i < origen.size() && i < desti.size(); ++i) {
        const TM61Camp camp = parOrigen.FieldByName(origen[i]);
        TM61Camp nou = parDesti.FieldByName(desti[i]);
        if (camp.DataType() == QLatin1Char('N'))
            nou.SetAsInteger(camp.AsInteger());
        else
            nou.SetAsString(camp.AsString());
    }
    // Set after the copy, so it replaces whatever the old record brought into this field.
    parDesti.FieldByName(QStringLiteral("S_EMAILC")).SetAsString(QStringLiteral("N"));
    parDesti.Post();
}

// A name taken from a message file as a plain file name: no folder of either kind, blanks as "_".
QString NomPlaAdjuntSpool(const QString& parNom)
{
    // Without a separator both searches give -1 and the whole name is kept; "C:\docs\my file.pdf"
    // becomes "my_file.pdf".
    QString nom = parNom.mid(std::max(parNom.lastIndexOf('\\'), parNom.lastIndexOf('/')) + 1);
    nom.replace(' ', '_');
    // These two stand for folders, not files; the caller refuses the empty name.
    if (nom == QLatin1String(".") || nom == QLatin1String(".."))
        nom.clear();
    return nom;
}

// A target counts as in use when it exists and cannot be opened for reading and writing; one that
// does not exist yet is free.
bool EstaObertAltraBandaSpool(const QString& parFitxer)
{
    if (!QFileInfo::exists(parFitxer))
        return false;
    QFile fitxer(parFitxer);
    return !fitxer.open(QIODevice::ReadWrite);
}

// Copies parMida bytes from the stream's position into the file; nothing is left of the file
// when any of them could not be read or written.
bool CopiaPartSpool(QIODevice& parOrigen, qint64 parMida, const QString& parDesti)
{
    // QSaveFile writes to a temporary file and puts it in place at commit, so an earlier file of
    // that name survives a failed copy.
    QSaveFile desti(parDesti);
    if (!desti.open(QIODevice::WriteOnly))
        return false;
    for (qint64 pendents = parMida; pendents > 0;) {
        // With 300,000 bytes pending the blocks are 128,000, 128,000 and 44,000. An empty block
        // before the count reaches zero means the source ended early or failed, and the copy is
        // dropped.
        const QByteArray bloc = parOrigen.read(std::min(pendents, kBlocAdjuntSpool));
        if (bloc.isEmpty() || desti.write(bloc) != bloc.size()) {
            desti.cancelWriting();
            return false;
        }
        pendents -= bloc.size();
    }
    return desti.commit();
}

// One record of the purge.
void NetejaRegistreSpool(TM61Taula& parTaula, const QString& parCarpeta, const QString& parTall,
                         const QString& parMarcador)
{
    const QString estat = parTaula.FieldByName(QStringLiteral("S_ESTADO")).AsString();
    const QString missatge = parCarpeta + parTaula.FieldByName(QStringLiteral("S_FICH")).AsString().trimmed();
    const bool servidor = parTaula.ServidorDades;
    // An entry in state "@" goes back to "A" with a new time 15 minutes ahead. The return keeps it
    // out of the deletions and marks below.
    if (estat == QLatin1String("@")) {
        parTaula.Edit();
        parTaula.FieldByName(QStringLiteral("S_ESTADO")).SetAsString(QStringLiteral("A"));
        parTaula.FieldByName(QStringLiteral("S_DIAHORA")).SetAsString(DonaDiaHoraReintent(kMinutsReintentSpool));
        parTaula.Post();
        return;
    }
    // State "Z" goes whatever its date, "S" only when older than the cut. Both times are
    // yyyymmddhhnn texts, so comparing them as text follows the calendar; an entry exactly at the
    // cut stays.
    const bool caducat =
        estat == QLatin1String("Z")
        || (estat == QLatin1String("S") && parTaula.FieldByName(QStringLiteral("S_DIAHORA")).AsString() < parTall);
    const bool grup = parTaula.FieldByName(QStringLiteral("S_GRUPO")).AsString() != QLatin1String("0");
    // Without a file name the path built above is just the folder, so it must not be marked or
    // deleted.
    const bool ambFitxer = !parTaula.FieldByName(QStringLiteral("S_FICH")).AsString().trimmed().isEmpty()
                           && ExisteixFitxer(missatge, servidor);
    if (grup) {
        // A shared message file is marked "no" by each entry that goes and "yes" by each that
        // stays; only files with no "yes" are deleted at the end.
        const QString bessona = TreuExtensio(missatge) + (caducat ? QStringLiteral(".FNO") : QStringLiteral(".FSI"));
        if (ambFitxer && !ExisteixFitxer(bessona, servidor))
            CopiaFitxer(parMarcador, servidor, bessona, servidor);
        // Only the record goes here. The shared file waits for EsborraMissatgesSenseUsSpool,
        // because a later entry may still need it.
        if (caducat)
            parTaula.Delete();
        return;
    }
    if (caducat) {
        parTaula.Delete();
        if (ambFitxer)
            EsborraFitxer(missatge, servidor);
    }
}

// Run before the purge as well as after it: marks left by an interrupted one would count as
// answers of the present entries.
void EsborraMarquesSpool(const QString& parCarpeta, bool parServidor)
{
    EsborraFitxersMascara(parCarpeta + QStringLiteral("*.FSI"), parServidor);
    EsborraFitxersMascara(parCarpeta + QStringLiteral("*.FNO"), parServidor);
}

// Deletes the shared message files that no remaining entry uses.
void EsborraMissatgesSenseUsSpool(const QString& parCarpeta, bool parServidor)
{
    TSearchRec registre;
    QStringList orfes;
    if (BuscaPrimerFitxer(parCarpeta + QStringLiteral("*.FNO"), faAnyFile, registre, parServidor) == 0) {
        do {
            const QString base = parCarpeta + TreuExtensio(registre.Name);
            // A file with both marks is still used by some entry. With M1.FNO and M1.FSI, M1.TMP
            // stays; with M1.FNO alone it is deleted.
            if (!ExisteixFitxer(base + QStringLiteral(".FSI"), parServidor))
                orfes.append(base + QStringLiteral(".TMP"));
        } while (BuscaSeguentFitxer(registre, parServidor) == 0);
        TancaBuscaFitxers(registre, parServidor);
    }
    // The files are deleted once the search is closed, so the folder does not change under it.
    for (const QString& fitxer : std::as_const(orfes))
        EsborraFitxer(fitxer, parServidor);
}

}  // namespace

// Only a path with a backslash or a drive letter is translated to a local one; any other is
// returned as it came.
QString CamiSpool(const QString& parCami)
{
    static const QRegularExpression unitat(QStringLiteral("^[A-Za-z]:"));
    if (parCami.contains('\\') || unitat.match(parCami).hasMatch())
        return CamiLocalExistent(parCami);
    return parCami;
}


// The order is part of the upgrade: CopiaRegistreSpool fills these fields by position, and
// ActualitzaTaulaSpool knows the current layout by S_EMAILD. S_DIAHORA has the 12 characters that
// DonaDiaHoraAra writes.
QList<M61EstrucCamp> EstructuraTaulaSpool()
{
    return {{QStringLiteral("S_ESTADO"), 1, 1, 0},   {QStringLiteral("S_DIAHORA"), 1, 12, 0},
            {QStringLiteral("S_GRUPO"), 1, 1, 0},    {QStringLiteral("S_REINT"), 3, 1, 0},
            {QStringLiteral("S_FICH"), 1, 12, 0},    {QStringLiteral("S_EMPENV"), 1, 30, 0},
            {QStringLiteral("S_USUENV"), 1, 1, 0},   {QStringLiteral("S_USUENVL"), 1, 25, 0},
            {QStringLiteral("S_USUREC"), 1, 30, 0},  {QStringLiteral("S_TELFAX"), 1, 60, 0},
            {QStringLiteral("S_EMPRESA"), 1, 30, 0}, {QStringLiteral("S_ORIGEN"), 1, 60, 0},
            {QStringLiteral("S_ASUNTO"), 1, 60, 0},  {QStringLiteral("S_FECHACS"), 1, 10, 0},
            {QStringLiteral("S_HORACS"), 1, 6, 0},   {QStringLiteral("S_EMAILC"), 1, 1, 0},
            {QStringLiteral("S_EMAILD"), 1, 60, 0}};
}

QString ClausTaulaSpool(bool parAmbTag3)
{
    QStringList claus{ExpressioOrdreSpool(QStringLiteral("S_GRUPO+")),
                      ExpressioOrdreSpool(QStringLiteral("S_GRUPO+S_USUENV+"))};
    // The third key reads S_EMAILD, so it is added only when the table has that field; a table
    // whose upgrade failed is indexed with the first two.
    if (parAmbTag3)
        claus.append(QStringLiteral("LEFT(S_EMAILD,30)"));
    return claus.join(QChar(0));
}

// The result ends in a backslash, so callers append file names directly: "C:\SPOOL" becomes
// "C:\SPOOL\".
QString NormalitzaCarpetaSpool(const QString& parCarpeta)
{
    QString carpeta = parCarpeta.isEmpty() ? QStringLiteral("C:\\VELTR") : parCarpeta;
    if (!carpeta.endsWith('\\'))
        carpeta += '\\';
    return carpeta;
}

// True means the folder and the table could be prepared, not that the table is open: the last
// opening swallows its errors. False comes back when the folder or a new table cannot be made.
bool ObreTaulaSpool(TM61Taula& parTaula, const QString& parCarpeta, bool parRegenera, bool parCompacta)
{
    const QString carpeta = NormalitzaCarpetaSpool(parCarpeta);
    const bool servidor = parTaula.ServidorDades;
    try {
        // The table is closed first because the folder, name and sharing mode set below are for
        // the next opening.
        if (parTaula.Active())
            parTaula.Close();
        parTaula.Exclusive = false;
        parTaula.SetSubdir(carpeta);
        parTaula.SetTableName(kNomTaulaSpool + QStringLiteral(".DBF"));
        if (!CreaCarpetes(carpeta, servidor))
            return false;
    } catch (const EM72Error&) {
        return false;
    }
    // Compacting is done by the index rebuild, so asking for it forces one.
    bool regenera = parRegenera || parCompacta;
    if (!ExisteixFitxer(parTaula.DonaNomComplet(), servidor)) {
        const QString antiga = carpeta + kNomTaulaSpoolAntiga + QStringLiteral(".DBF");
        // A table under the old name is copied and the copy converted, leaving the old one in
        // place. If there is none, or the copy fails, an empty table is created.
        if (ExisteixFitxer(antiga, servidor) && CopiaFitxer(antiga, servidor, parTaula.DonaNomComplet(), servidor)) {
            TransformaTaulaNTXaCDX(parTaula.DonaNomComplet());
        } else {
            try {
                parTaula.CreaTaula(EstructuraTaulaSpool());
                parTaula.Close();
            } catch (const EM72Error&) {
                return false;
            }
        }
        regenera = true;
    }
    bool teEmailD = false;
    try {
        // True means the records were moved to a new file, so the index no longer matches.
        // teEmailD is kept for the choice of keys below.
        if (ActualitzaTaulaSpool(parTaula, teEmailD))
            regenera = true;
    } catch (const EM72Error&) {
        // An upgrade that fails leaves the table as it was.
    }
    if (!ExisteixIndexSpool(carpeta, servidor))
        regenera = true;
    // The tags can only be counted with the table open; one with exactly seven has the older
    // layout's index and is rebuilt.
    if (!regenera) {
        ObreSenseErrorsSpool(parTaula);
        if (parTaula.Active() && parTaula.IndexDefs().size() == kTagsIndexAnticSpool)
            regenera = true;
    }
    if (regenera) {
        try {
            // The table must let go of its index before the files are deleted. A failure to close
            // does not stop the rebuild.
            parTaula.Close();
        } catch (const EM72Error&) {
        }
        // The spool's tags are all its own: an older index is not carried into the new one.
        EsborraIndexsTaula(parTaula.DonaNomComplet(), servidor);
        M61DefFitx definicio;
        definicio.Nom = kNomTaulaSpool.left(5);
        definicio.Claus = ClausTaulaSpool(teEmailD);
        RegeneraIndexs(kNomTaulaSpool, servidor, definicio, carpeta, parCompacta);
    }
    ObreSenseErrorsSpool(parTaula);
    return true;
}

// Null only when the table could not be prepared; a table that is returned may still be closed.
std::unique_ptr<TM61Taula> ObreTaulaSpool(const QString& parCarpeta, bool parRegenera, bool parCompacta)
{
    auto taula = std::make_unique<TM61Taula>();
    if (!ObreTaulaSpool(*taula, parCarpeta, parRegenera, parCompacta))
        return nullptr;
    return taula;
}

// Returns true only when the table was replaced, which obliges the caller to reindex. parTeEmailD
// says separately whether the field is there now, so false with the field present means nothing
// had to be done.
bool ActualitzaTaulaSpool(TM61Taula& parTaula, bool& parTeEmailD)
{
    parTeEmailD = false;
    if (!parTaula.Active())
        parTaula.Obre();
    if (parTaula.DonaCampMotor(QStringLiteral("S_EMAILD"))) {
        parTeEmailD = true;
        return false;
    }
    parTaula.Close();
    parTaula.Exclusive = true;
    // Sharing comes back on every way out, exceptions included; otherwise the next opening would
    // shut other users out.
    auto comparteix = qScopeGuard([&parTaula] { parTaula.Exclusive = false; });
    try {
        parTaula.Obre();
    } catch (const EM72Error&) {
        parTaula.Exclusive = false;
        // Exclusive use was refused, so the table is opened shared with its old layout and the
        // upgrade is tried again at a later opening.
        ObreSenseErrorsSpool(parTaula);
        return false;
    }
    TM61Taula copia;
    // Declared after the copy, so it runs while the copy still exists and removes the temporary
    // files on success and on failure alike.
    auto esborra = qScopeGuard([&copia] { EsborraFitxersTaula(copia); });
    try {
        QString nom;
        copia.CreaTaulaTemporal(EstructuraTaulaSpool(), nom, 1);
        parTaula.SetIndexName(QString());
        // The table is held exclusively during the copy, so no entry can be added or changed
        // behind the loop.
        for (parTaula.First(); !parTaula.Eof(); parTaula.Next())
            CopiaRegistreSpool(parTaula, copia);
        copia.Close();
    } catch (const EM72Error&) {
        // The old table stays as it was, and no longer held exclusively.
        parTaula.Close();
        throw;
    }
    parTaula.Close();
    // The upgraded copy takes the table's place in one step; until then the old table stays whole.
    if (!CopiaFitxer(copia.DonaNomComplet(), copia.ServidorDades, parTaula.DonaNomComplet(), parTaula.ServidorDades))
        throw EM61TaulaError(QStringLiteral("No se puede actualizar la tabla ") + parTaula.DonaNomComplet());
    // The old index points to the records of the replaced table.
    EsborraIndexsTaula(parTaula.DonaNomComplet(), parTaula.ServidorDades);
    parTeEmailD = true;
    return true;
}

bool ComprovaCapcaleraSpool(QIODevice& parStream)
{
    if (!parStream.seek(0))
        return false;
    // A shorter file gives fewer bytes and simply does not match. The stream is left just after
    // the signature.
    const QByteArray signatura = parStream.read(kMidaSignaturaSpool);
    return signatura == "VELTRSPL2.0" || signatura == "VELTRSPL1.0";
}

// Returns the size of part parPart, counted from 0, with the stream at its first data byte, or -1
// when there is no such part or the chain is broken. The header is filled only on success. Every
// call walks from the start of the file, so the stream's earlier position does not matter.
qint64 DonaPartSpool(QIODevice& parStream, int parPart, TCapcaleraPartSpool& parCapcalera)
{
    if (parPart < 0 || !ComprovaCapcaleraSpool(parStream))
        return -1;
    qint64 posicio = kMidaSignaturaSpool;
    for (int part = 0;; ++part) {
        if (!parStream.seek(posicio))
            return -1;
        const QByteArray capcalera = parStream.read(kMidaCapcaleraPartSpool);
        if (capcalera.size() < kMidaCapcaleraPartSpool)
            return -1;
        // The position of the next part counts from the start of the file, and 0 marks the last
        // part.
        const quint32 seguent = qFromLittleEndian<quint32>(capcalera.constData());
        const qint64 inici = posicio + kMidaCapcaleraPartSpool;
        // A chain that points back or into its own header is a damaged file, not a loop.
        if (seguent != 0 && qint64(seguent) < inici)
            return -1;
        if (part == parPart) {
            parCapcalera.Seguent = seguent;
            parCapcalera.Tipus = quint8(capcalera.at(4));
            // A part runs up to the next header, the last one to the end of the file. With the
            // first header at 11 the data starts at 16; a next position of 116 gives 100 bytes.
            const qint64 mida = (seguent ? qint64(seguent) : parStream.size()) - inici;
            if (mida < 0 || !parStream.seek(inici))
                return -1;
            return mida;
        }
        if (seguent == 0)
            return -1;
        posicio = seguent;
    }
}

int DonaIndexPartHTML(QIODevice& parStream)
{
    TCapcaleraPartSpool capcalera;
    // A size of 0 is still a part, so only a negative one ends the search.
    for (int part = 0; DonaPartSpool(parStream, part, capcalera) >= 0; ++part)
        if (capcalera.Tipus == kPartSpoolHTML)
            return part;
    return -1;
}

namespace {

// The user's attachments folder's name: the same for every message of a mailing, made once a
// mailing (its checks below are made for every message all the same).
QString NomCarpetaAdjuntsUsuari()
{
    struct tNom {
        quint64 Lot = 0;
        QString Carpeta;
    };
    thread_local tNom darrer;
    const quint64 lot = LotEnviamentSMTPObert();
    // Outside a mailing the number is 0 and the name is made again each time. A new mailing has
    // another number, so it does not reuse the earlier name. Each thread keeps its own copy, so no
    // lock is needed.
    if (lot != 0 && darrer.Lot == lot)
        return darrer.Carpeta;
    const QString carpeta = QDir::tempPath() + QStringLiteral("/Q9ADJ-%1").arg(getuid());
    darrer = {lot, carpeta};
    return carpeta;
}

}  // namespace

QString CarpetaAdjuntsUsuari()
{
    const QString carpeta = NomCarpetaAdjuntsUsuari();
    // Already the user's own folder, closed to others, as the steps below leave it: nothing to
    // make or change (a mailing asks for it once a message).
    struct stat estat {};
    // lstat looks at the name itself, so a link is not taken for the folder it points to. The mode
    // must be exactly 0700, with no special bits; anything else goes through the steps below.
    if (::lstat(QFile::encodeName(carpeta).constData(), &estat) == 0 && S_ISDIR(estat.st_mode)
        && estat.st_uid == getuid() && (estat.st_mode & 07777) == S_IRWXU)
        return carpeta + '/';
    // The result is not tested here because the checks that follow decide, whether the folder is
    // new or was there before.
    QDir().mkpath(carpeta);
    // The name can be taken first by anyone: a folder, or a link, that is not the user's own
    // would show the attachments to its owner.
    const QFileInfo info(carpeta);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != getuid())
        return QString();
    // Done after the ownership check; an empty result tells the caller there is no folder to
    // extract to.
    if (!QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return carpeta + '/';
}

// Looks for the attachment by name and writes its content to parDesti. An empty parDesti means the
// user's own folder, and then receives the path, but only after the copy succeeded.
bool ExtreuAdjuntSpool(const QString& parFitxer, const QString& parNom, QString& parDesti)
{
    QFile fitxer(CamiSpool(parFitxer));
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    TCapcaleraPartSpool capcalera;
    int part = 0;
    qint64 mida = DonaPartSpool(fitxer, part, capcalera);
    // Skips the parts before the first attachment. If there is none the size ends at -1 and the
    // loop below does not start.
    while (mida >= 0 && capcalera.Tipus != kPartSpoolAdjunt)
        mida = DonaPartSpool(fitxer, ++part, capcalera);
    // Attachments are read as one unbroken run: the first part of another type, or an empty one,
    // ends the search.
    for (; mida > 0 && capcalera.Tipus == kPartSpoolAdjunt; mida = DonaPartSpool(fitxer, ++part, capcalera)) {
        QByteArray nomBytes;
        char caracter = 0;
        qint64 llegits = 0;
        // The part begins with the name, ended by a zero byte. The count of bytes read keeps the
        // search from running into the next part.
        while (llegits < mida && fitxer.getChar(&caracter) && caracter != 0) {
            nomBytes.append(caracter);
            ++llegits;
        }
        if (caracter != 0)
            continue;  // no name ends inside the part
        const QString nom = DescodificaCodePage(nomBytes, CodePage::Windows1252);
        if (nom.compare(parNom, Qt::CaseInsensitive) != 0)
            continue;
        QString desti = parDesti.isEmpty() ? QString() : CamiSpool(parDesti);
        // A target was given but has no local path; the extraction stops here instead of falling
        // back to the user's folder.
        if (desti.isEmpty() && !parDesti.isEmpty())
            return false;
        if (desti.isEmpty()) {
            // The name comes from the message file, so its folders are dropped before it is joined
            // to the user's folder.
            const QString pla = NomPlaAdjuntSpool(nom);
            const QString carpeta = CarpetaAdjuntsUsuari();
            if (pla.isEmpty() || carpeta.isEmpty())
                return false;
            desti = carpeta + pla;
        }
        if (EstaObertAltraBandaSpool(desti))
            return false;
        // What remains is the part less the name and its zero byte: 100 bytes with the name
        // "a.pdf" leave 94. The stream already stands at the first of them.
        if (!CopiaPartSpool(fitxer, mida - llegits - 1, desti))
            return false;
        if (parDesti.isEmpty())
            parDesti = desti;
        return true;
    }
    return false;
}

QString ExtreuNomFitxerText(const QString& parCaption)
{
    if (!M61GLOB)
        return QString();
    QString marca = M61GLOB->Texte(kTextFitxerAdjuntSpool);
    // An empty text would be found at position 0 of any caption, so it counts as not found.
    int posicio = marca.isEmpty() ? -1 : int(parCaption.indexOf(marca));
    if (posicio < 0 && M61GLOB->IdiomaSegon) {
        marca = M61GLOB->IdiomaSegon->LlegeixText(kTextFitxerAdjuntSpool);
        posicio = marca.isEmpty() ? -1 : int(parCaption.indexOf(marca));
    }
    if (posicio < 0)
        return QString();
    // With the mark "File:", the caption "Offer (File: C:\Docs\Offer.PDF)" gives "offer.pdf". The
    // lower case does no harm later, since ExtreuAdjuntSpool compares names without case.
    QString nom = parCaption.mid(posicio + marca.size()).trimmed();
    nom.remove(')');
    nom = nom.mid(std::max(nom.lastIndexOf('\\'), nom.lastIndexOf('/')) + 1);
    return nom.toLower().trimmed();
}

QString DonaDiaHoraAra(const QDateTime& parAra)
{
    if (!parAra.isValid())
        return QString();
    const QDate dia = parAra.date();
    const QTime hora = parAra.time();
    // The C library's formatting: a mailing stamps every recipient's entry, and Qt's own
    // costs more for each.
    char text[32];
    // Each number is padded with zeros to a fixed width, so the texts sort by time: 09:07 ends in
    // "0907", not "97".
    std::snprintf(text, sizeof text, "%.4d%.2d%.2d%.2d%.2d", dia.year(), dia.month(), dia.day(), hora.hour(),
                  hora.minute());
    return QString::fromLatin1(text);
}

QString DonaDiaHoraReintent(int parMinuts, const QDateTime& parAra)
{
    // Minutes carry into hours and hours into days: 23:50 plus 15 gives 65 minutes, then 24 hours,
    // so the result is the next day at "0005".
    const int minuts = parMinuts + parAra.time().minute();
    const int hores = parAra.time().hour() + minuts / 60;
    const QDate dia = parAra.date().addDays(hores / 24);
    return dia.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("%1%2").arg(hores % 24, 2, 10, QLatin1Char('0')).arg(minuts % 60, 2, 10, QLatin1Char('0'));
}

QString DataTallNetejaSpool(int parDies, const QDate& parAvui)
{
    int diumenges = 0;
    // Sundays among the days counted do not use up the term. From a Wednesday with 3 days, the
    // days back are Tuesday, Monday and Sunday; the one Sunday moves the cut to 4 days back,
    // Saturday at 0000.
    for (int dia = 1; dia <= parDies; ++dia)
        if (parAvui.addDays(-dia).dayOfWeek() == Qt::Sunday)
            ++diumenges;
    return parAvui.addDays(-parDies - diumenges).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("0000");
}

void NetejaSpool(int parDies, const QString& parCarpeta, const QDate& parAvui)
{
    const QString carpeta = NormalitzaCarpetaSpool(parCarpeta);
    const QString tall = DataTallNetejaSpool(parDies, parAvui);
    TM61Taula taula;
    // The opening can succeed with the table left closed, so both are tested before any mark or
    // file is touched.
    if (!ObreTaulaSpool(taula, carpeta, false, false) || !taula.Active())
        return;
    const bool servidor = taula.ServidorDades;
    EsborraMarquesSpool(carpeta, servidor);
    // This one file is copied as the mark of every shared message; it has to exist before the
    // records are gone through.
    const QString marcador = DonaNomFitxerTemporalAmbPrefix(carpeta, QStringLiteral("FXF"), servidor);
    const auto esborraMarques = [&] {
        if (!marcador.isEmpty())
            EsborraFitxer(marcador, servidor);
        EsborraMarquesSpool(carpeta, servidor);
    };
    // Covers an exception during the purge, so that the marks and the marker file do not stay in
    // the folder.
    auto neteja = qScopeGuard(esborraMarques);
    // Physical order, every record as it was when the purge began.
    taula.SetIndexName(QString());
    // The record numbers are collected first, because the loop below edits and deletes records and
    // must not depend on the table's own position. They stay valid since compacting comes only at
    // the end.
    QList<long> registres;
    for (taula.First(); !taula.Eof(); taula.Next())
        registres.append(DonaRecNo(taula));
    for (long registre : std::as_const(registres)) {
        VesARegistre(taula, registre);
        NetejaRegistreSpool(taula, carpeta, tall, marcador);
    }
    // Only after the last record is it known which shared files have no entry left that stays.
    EsborraMissatgesSenseUsSpool(carpeta, servidor);
    taula.Close();
    // On the normal way out the clean-up is run by hand, once and before the rebuild, instead of
    // at the end of the function.
    neteja.dismiss();
    esborraMarques();
    // The deleted records are removed for good here and the index is made anew; the table was
    // closed above so that this can take hold of it.
    ObreTaulaSpool(taula, carpeta, true, true);
    taula.Close();
}
