#include "M72.Defs.CDRW.h"

#include "M72.Defs.Errors.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include <libburn.h>
#include <libisofs.h>

// libburn declares itself in namespace burn for C++; libisofs names the same burn_source struct
// at global scope.
using namespace burn;

namespace {

// libburn and libisofs are started once for the process and never finished: a burner may be
// created again at any time.
bool iniciaBiblioteques(QString& parError)
{
    static std::once_flag un;
    static bool ok = false;
    std::call_once(un, [] {
        ok = burn_initialize() == 1 && iso_init() == 1;
        if (ok) {
            burn_msgs_set_severities(const_cast<char*>("ALL"), const_cast<char*>("NEVER"), const_cast<char*>("taxora: "));
            iso_set_msgs_severities(const_cast<char*>("NEVER"), const_cast<char*>("NEVER"), const_cast<char*>("taxora: "));
        }
    });
    if (!ok)
        parError = QStringLiteral("libburn/libisofs no se pueden iniciar");
    return ok;
}

QChar lletraGravador()
{
    const QString valor = qEnvironmentVariable("TAXORA_GRABADORA_CD_LETRA").trimmed();
    return valor.isEmpty() || !valor.at(0).isLetter() ? QChar(u'R') : valor.at(0).toUpper();
}

// The recorder's address: the setting, else libburn's first drive; empty without one.
QString adrecaGravador()
{
    const QString setting = qEnvironmentVariable("TAXORA_GRABADORA_CD").trimmed();
    if (!setting.isEmpty())
        return setting;
    burn_drive_info* drives = nullptr;
    unsigned int nombre = 0;
    QString adreca;
    // The scan runs on libburn's own worker: asked again until it has ended (a scan left
    // running refuses every later write).
    int fet = 0;
    while ((fet = burn_drive_scan(&drives, &nombre)) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (fet == 1) {
        if (nombre > 0) {
            char adr[BURN_DRIVE_ADR_LEN] = {0};
            if (burn_drive_get_adr(&drives[0], adr) > 0)
                adreca = QString::fromLocal8Bit(adr);
        }
        burn_drive_info_free(drives);
    }
    return adreca;
}

// A grabbed drive, released when it goes.
struct tUnitatAgafada {
    burn_drive_info* Infos = nullptr;
    ~tUnitatAgafada()
    {
        if (Infos) {
            burn_drive_release(Infos[0].drive, 0);
            burn_drive_info_free(Infos);
        }
    }
    bool Agafa(const QString& parAdreca)
    {
        QByteArray adr = parAdreca.toLocal8Bit();
        return burn_drive_scan_and_grab(&Infos, adr.data(), 1) == 1 && Infos;
    }
    burn_drive* Unitat() const { return Infos ? Infos[0].drive : nullptr; }
};

// libburn's messages: every one is queued, those of severity SORRY or worse are the reasons
// told to the user; 0x20178 is the end of a write thread ("Write thread on drive N ended").
constexpr int cFiFilEscriptura = 0x20178;

int severitat(const char* parNom)
{
    int numero = 0;
    burn_text_to_sev(const_cast<char*>(parNom), &numero, 0);
    return numero;
}

// The reasons queued since the last call; parFiFil tells whether a write thread ended meanwhile.
QString missatgesPendents(bool* parFiFil = nullptr)
{
    static const int cSorry = severitat("SORRY");
    QStringList textos;
    int codi = 0, pid = 0;
    char text[BURN_MSGS_MESSAGE_LEN] = {0};
    char nomSeveritat[80] = {0};
    while (burn_msgs_obtain(const_cast<char*>("ALL"), &codi, text, &pid, nomSeveritat) == 1) {
        if (codi == cFiFilEscriptura && parFiFil)
            *parFiFil = true;
        if (severitat(nomSeveritat) < cSorry)
            continue;
        QString motiu = QString::fromLocal8Bit(text).trimmed();
        while (motiu.endsWith(u'.'))
            motiu.chop(1);
        textos << motiu;
    }
    return textos.join(QStringLiteral("; "));
}

// The staging folder written to the drive as one ISO 9660 image (Rock Ridge and Joliet names);
// empty on success, else the reason.
QString gravaCarpeta(const QString& parAdreca, const QString& parCarpeta)
{
    tUnitatAgafada unitat;
    if (!unitat.Agafa(parAdreca))
        return QStringLiteral("No se puede usar la grabadora ") + parAdreca;
    burn_drive* drive = unitat.Unitat();
    if (burn_disc_get_status(drive) == BURN_DISC_FULL || burn_disc_get_status(drive) == BURN_DISC_APPENDABLE) {
        // An image file written before: truncated and written again; a real disc must be blank.
        if (burn_drive_get_drive_role(drive) == 1)
            return QStringLiteral("El disco de la grabadora no está vacío");
    } else if (burn_disc_get_status(drive) != BURN_DISC_BLANK) {
        return QStringLiteral("No hay un disco grabable en la grabadora");
    }
    IsoImage* imatge = nullptr;
    if (iso_image_new("TAXORA", &imatge) < 0)
        return QStringLiteral("No se puede crear la imagen del disco");
    std::unique_ptr<IsoImage, void (*)(IsoImage*)> imatgePropia(imatge, iso_image_unref);
    iso_tree_set_follow_symlinks(imatge, 1);
    if (iso_tree_add_dir_rec(imatge, iso_image_get_root(imatge), QFile::encodeName(parCarpeta).constData()) < 0)
        return QStringLiteral("No se pueden leer los ficheros de ") + parCarpeta;
    IsoWriteOpts* opcions = nullptr;
    if (iso_write_opts_new(&opcions, 1) < 0)
        return QStringLiteral("No se puede crear la imagen del disco");
    std::unique_ptr<IsoWriteOpts, void (*)(IsoWriteOpts*)> opcionsPropies(opcions, iso_write_opts_free);
    iso_write_opts_set_rockridge(opcions, 1);
    iso_write_opts_set_joliet(opcions, 1);
    ::burn_source* fontIso = nullptr;
    if (iso_image_create_burn_source(imatge, opcions, &fontIso) < 0)
        return QStringLiteral("No se puede crear la imagen del disco");
    auto* font = reinterpret_cast<burn::burn_source*>(fontIso);
    std::unique_ptr<burn::burn_source, void (*)(burn::burn_source*)> fontPropia(font, burn::burn_source_free);
    std::unique_ptr<burn_disc, void (*)(burn_disc*)> disc(burn_disc_create(), burn_disc_free);
    std::unique_ptr<burn_session, void (*)(burn_session*)> sessio(burn_session_create(), burn_session_free);
    std::unique_ptr<burn_track, void (*)(burn_track*)> pista(burn_track_create(), burn_track_free);
    burn_track_define_data(pista.get(), 0, 0, 0, BURN_MODE1);
    if (burn_track_set_source(pista.get(), font) != BURN_SOURCE_OK)
        return QStringLiteral("No se puede crear la imagen del disco");
    burn_session_add_track(sessio.get(), pista.get(), BURN_POS_END);
    burn_disc_add_session(disc.get(), sessio.get(), BURN_POS_END);
    std::unique_ptr<burn_write_opts, void (*)(burn_write_opts*)> escriptura(burn_write_opts_new(drive), burn_write_opts_free);
    burn_write_opts_set_perform_opc(escriptura.get(), 0);
    burn_write_opts_set_multi(escriptura.get(), 0);
    char motius[BURN_REASONS_LEN] = {0};
    if (burn_write_opts_auto_write_type(escriptura.get(), disc.get(), motius, 0) == BURN_WRITE_NONE)
        return QStringLiteral("La grabadora no puede grabar este disco: ") + QString::fromLocal8Bit(motius);
    burn_write_opts_set_underrun_proof(escriptura.get(), 1);
    // The drive may still be settling from its grab; a write asked then is refused.
    burn_progress progres;
    while (burn_drive_get_status(drive, &progres) != BURN_DRIVE_IDLE)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    missatgesPendents();
    burn_disc_write(escriptura.get(), disc.get());
    // A refused write never leaves the idle state and says why at once.
    const bool arrencada = burn_drive_get_status(drive, &progres) != BURN_DRIVE_IDLE;
    bool fiFil = false;
    QString avisos = missatgesPendents(&fiFil);
    while (burn_drive_get_status(drive, &progres) != BURN_DRIVE_IDLE)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The write thread goes on a while after the drive shows idle, and tells the failure of its
    // run then; the drive is released (and another grabbed in its place) only once it has
    // ended, or the next write is refused and hears this one's messages.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(arrencada ? 60 : 2);
    while ((arrencada || avisos.isEmpty()) && !fiFil && std::chrono::steady_clock::now() < limit) {
        const QString mes = missatgesPendents(&fiFil);
        if (!mes.isEmpty())
            avisos += (avisos.isEmpty() ? QString() : QStringLiteral("; ")) + mes;
        if (!fiFil)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // libburn tells a refused or failed write through its messages, not always through
    // burn_drive_wrote_well.
    if (!burn_drive_wrote_well(drive) || !avisos.isEmpty())
        return QStringLiteral("La grabación del disco no ha terminado bien.")
               + (avisos.isEmpty() ? QString() : QStringLiteral("\nMotivo de la grabadora: ") + avisos);
    return {};
}

}  // namespace

// ---- The burn, on a thread of its own

class TBurnThread : public QThread {
public:
    explicit TBurnThread(TCDBurner* parOwner)
        : fOwner(parOwner), fFitxers(parOwner->fFiles), fCarpeta(parOwner->fBurnArea), fAdreca(parOwner->fAdreca)
    {
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }

protected:
    void run() override
    {
        // Every file side by side in the staging folder's root, never over one already there. A
        // file that cannot be placed fails the burn: the disc would lack it.
        int errors = 0;
        for (const QString& fitxer : fFitxers) {
            const QString desti = QDir(fCarpeta).filePath(QFileInfo(fitxer).fileName());
            if (QFileInfo::exists(desti) || !QFile::copy(fitxer, desti))
                ++errors;
        }
        QString error;
        if (errors > 0)
            error = QStringLiteral("Could not copy %1 files into burn area").arg(errors);
        else
            error = gravaCarpeta(fAdreca, fCarpeta);
        Ok = error.isEmpty();
        QMetaObject::invokeMethod(
            fOwner.data() ? static_cast<QObject*>(fOwner.data()) : QCoreApplication::instance(),
            [owner = fOwner, ok = Ok, error] {
                if (owner)
                    owner->AcabaGravacio(ok, error);
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<TCDBurner> fOwner;
    const QStringList fFitxers;
    const QString fCarpeta;
    const QString fAdreca;

public:
    bool Ok = false;
};

// ---- TCDBurner

TCDBurner::TCDBurner(QObject* aOwner) : QObject(aOwner)
{
    if (!aOwner || !aOwner->isWidgetType()
        || !(aOwner->inherits("QDialog") || aOwner->inherits("QMainWindow") || aOwner->inherits("TM72FinestraF")))
        throw EM72Error(QStringLiteral("Error: Component must be owned by TForm"));
    const QChar lletra = lletraGravador();
    const QString carpeta = winpaths::driveFolder(lletra);
    if (!carpeta.isEmpty() && QDir().mkpath(carpeta))
        fBurnArea = carpeta.endsWith(u'/') ? carpeta : carpeta + u'/';
    QString error;
    if (!iniciaBiblioteques(error)) {
        fLastError = QStringLiteral("No XP Compatible CDR API present: ") + error;
        return;
    }
    fAdreca = adrecaGravador();
    if (fAdreca.isEmpty()) {
        fLastError = QStringLiteral("No CD Burner was found");
        return;
    }
    tUnitatAgafada unitat;
    if (!unitat.Agafa(fAdreca) || fBurnArea.isEmpty()) {
        fLastError = QStringLiteral("CD Recording not enabled on Burn drive.");
        return;
    }
    fBurnDrive = QString(lletra) + QStringLiteral(":\\");
    fInitialized = true;
}

TCDBurner::~TCDBurner()
{
    fInitialized = false;
}

void TCDBurner::StartBurn()
{
    if (FIsBurning || !fInitialized) {
        if (OnBurnDone)
            OnBurnDone(-1);
        return;
    }
    FIsBurning = true;
    fOkResultat = false;
    (new TBurnThread(this))->start();
}

void TCDBurner::AcabaGravacio(bool parOk, const QString& parError)
{
    FIsBurning = false;
    fOkResultat = parOk;
    if (!parOk)
        fLastError = parError;
    if (OnBurnDone)
        OnBurnDone(0);
}

bool TCDBurner::AddFile(const QString& parFilename, const QString&)
{
    const QFileInfo info(parFilename);
    if (!info.isFile())
        return false;
    fFiles << info.absoluteFilePath();
    fFilesToBurnKB += info.size();
    return true;
}

bool TCDBurner::AddFolder(const QString& parPath)
{
    const QDir carpeta(parPath);
    if (parPath.isEmpty() || !carpeta.exists())
        return false;
    bool tots = true;
    for (const QFileInfo& fitxer : carpeta.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        tots = AddFile(fitxer.absoluteFilePath()) && tots;
    for (const QFileInfo& sub : carpeta.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        AddFolder(sub.absoluteFilePath());
    return tots;
}

namespace {

// The failures of emptying a folder (its entries, and its sub-folders emptied and removed).
int buidaCarpeta(const QString& parCarpeta)
{
    if (parCarpeta.isEmpty())
        throw EM72Error(QStringLiteral("ASSERT FAILED:  Will not EmptyFolder without explicit path."));
    const QDir carpeta(parCarpeta);
    if (!carpeta.exists())
        throw EM72Error(QStringLiteral("ASSERT FAILED:  Folder not Found"));
    int errors = 0;
    for (const QFileInfo& entrada :
         carpeta.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entrada.isDir() && !entrada.isSymLink()) {
            errors += buidaCarpeta(entrada.absoluteFilePath());
            if (!QDir().rmdir(entrada.absoluteFilePath()))
                ++errors;
        } else if (!QFile::remove(entrada.absoluteFilePath()) && QFileInfo::exists(entrada.absoluteFilePath())) {
            ++errors;
        }
    }
    return errors;
}

qint64 midaCarpeta(const QString& parCarpeta)
{
    qint64 total = 0;
    QDirIterator it(parCarpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

}  // namespace

bool TCDBurner::ClearFiles()
{
    fFiles.clear();
    fFilesToBurnKB = 0;
    if (FIsBurning) {
        fLastError = QStringLiteral("Cannot delete staging files while burning!");
        return false;
    }
    const int errors = buidaCarpeta(fBurnArea);
    if (errors > 0) {
        fLastError = QStringLiteral("Could not delete ") + QString::number(errors) + QStringLiteral(" files/folders in burn area");
        return false;
    }
    return true;
}

qint64 TCDBurner::BurnSize() const
{
    return fFilesToBurnKB + (fBurnArea.isEmpty() ? 0 : midaCarpeta(fBurnArea));
}

// ---- The cached queries

namespace {
struct tDeteccio {
    bool Feta = false;
    QChar Lletra = u' ';
    QString Carpeta;
};
tDeteccio& deteccio()
{
    static tDeteccio d;
    return d;
}

void detecta()
{
    tDeteccio& d = deteccio();
    if (d.Feta)
        return;
    d.Feta = true;
    d.Lletra = u' ';
    d.Carpeta.clear();
    // What a burner would find, without the window a burner needs as its owner.
    try {
        QString error;
        if (!iniciaBiblioteques(error))
            return;
        const QString adreca = adrecaGravador();
        if (adreca.isEmpty())
            return;
        tUnitatAgafada unitat;
        if (!unitat.Agafa(adreca))
            return;
        const QChar lletra = lletraGravador();
        const QString carpeta = winpaths::driveFolder(lletra);
        if (carpeta.isEmpty() || !QDir().mkpath(carpeta))
            return;
        d.Lletra = lletra;
        d.Carpeta = carpeta.endsWith(u'/') ? carpeta : carpeta + u'/';
    } catch (...) {
        d.Lletra = u' ';
        d.Carpeta.clear();
    }
}
}  // namespace

namespace cdrw {

QChar DonaUnitatGravadorCD()
{
    detecta();
    return deteccio().Lletra;
}

QString DonaCarpetaGravacioCD()
{
    detecta();
    return deteccio().Carpeta;
}

void OblidaDeteccio()
{
    deteccio() = tDeteccio();
}

}  // namespace cdrw
