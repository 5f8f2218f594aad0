/*
 * Turns each planned entry of a run into an archive name, a source folder and a file list, and
 * opens sources with exclusive access. The routines meet in the state object behind DUPDades:
 * PreparaFitxersEntrada replaces CarpetaOrigen and Fitxers for one entry, ObreFitxerOrigen leaves
 * what it opened in StreamObert or TaulaOrigen, and GuardaOrigenObert moves that into Origens.
 * Keep a source before opening the next, because each call of ObreFitxerOrigen drops a stream that
 * was not kept. NomArxiu supplies the series for new archive names and also leads back to the
 * settings table that holds a company's name and year.
 */
#include "BackupState.h"

#include "DataServer.h"
#include "M61FIDX.Regles.h"
#include "M61TAULA.h"
#include "M61TESTE.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>

// The archive-name and archive-company readers accept null here; the routines that prepare, open
// or keep files dereference it directly, so the state must exist before they run.
TM61DUPDades* DUPDades = nullptr;

// Defined here and not in the header because destroying or moving the unique_ptr members needs the
// full types QFile and TM61Taula, which the header only forward-declares.
tM61OrigenCopia::tM61OrigenCopia() = default;
tM61OrigenCopia::~tM61OrigenCopia() = default;
tM61OrigenCopia::tM61OrigenCopia(tM61OrigenCopia&&) noexcept = default;
tM61OrigenCopia& tM61OrigenCopia::operator=(tM61OrigenCopia&&) noexcept = default;

TM61DUPDades::TM61DUPDades() : Memoria(kMidaBlocCopia + 1, '\0'), TaulaOrigen(std::make_unique<TM61Taula>())
{
    // Points into this same object, which is why the class forbids copying: a copy would answer
    // through the other object's default window.
    FinestraCopia = &fSenseFinestra;
}

TM61DUPDades::~TM61DUPDades() = default;

namespace {

// A control character cannot occur in a Windows file name, so the first character alone tells a
// special entry from a data entry, which is a table's base name.
constexpr QChar kSeparadorEntrada(1);

// The settings table an archive or the open company names, read for its name or year.
QString llegeixDadaTaulaEmpresaCopia(const QString& parTaula, int parQue)
{
    if (!M61GLOB)
        return QString();
    TM61Taula taula;
    QString valor;
    try {
        taula.SenseReintents = true;
        taula.SetSubdir(M61GLOB->DonaCarpetaDades());
        taula.SetTableName(parTaula + QStringLiteral(".DBF"));
        taula.Obre();
        // Only the first record is read; the settings are expected there.
        taula.First();
        if (parQue == 0) {
            // Zero asks for the name; any other number asks for the year.
            valor = taula.FieldByName(QStringLiteral("I_EMPRESA")).AsString();
        } else if (taula.DonaCampMotor(QStringLiteral("I_EJERCIC"))) {
            // A year column wins over the start date. Without it, a start date of 1 July 2023
            // gives "2023", and an invalid date leaves the value empty.
            valor = taula.FieldByName(QStringLiteral("I_EJERCIC")).AsString();
        } else if (taula.DonaCampMotor(QStringLiteral("I_INI_EJER"))) {
            const QDate inici = taula.FieldByName(QStringLiteral("I_INI_EJER")).AsDate();
            if (inici.isValid())
                valor = QString::number(inici.year());
        }
    } catch (const EM72Error&) {
        valor.clear();
    }
    // Reached after a failed open or read too, so the table does not stay open on either path.
    taula.Close();
    return valor;
}

QString extensioMajusculesCopia(const QString& parNom)
{
    // The dot stays in the result: "a.b.dbf" gives ".DBF", and a name without a dot gives an empty
    // string, which matches no table extension.
    const qsizetype punt = parNom.lastIndexOf(QLatin1Char('.'));
    return punt < 0 ? QString() : parNom.mid(punt).toUpper();
}

bool esExtensioTaulaCopia(const QString& parNom)
{
    const QString extensio = extensioMajusculesCopia(parNom);
    return extensio == QLatin1String(".DBF") || extensio == QLatin1String(".FPT") || extensio == QLatin1String(".CDX");
}

// A company image: characters 6-7 "$Z" and 11-12 "$$".
bool esImatgeEmpresaCopia(const QString& parNom)
{
    // Positions count from 0 here. In "KV001$Z003$$.BMP" the marks are at 5 and 10, with the
    // company "003" between them. A shorter name yields a shorter piece and so does not match.
    return parNom.mid(5, 2) == QLatin1String("$Z") && parNom.mid(10, 2) == QLatin1String("$$");
}

QString moduleEntradaCopia(const QString& parEntrada)
{
    // Skips code 1, the three-letter kind and code 1, five characters in all. The result has
    // meaning only for a special entry; the data branch of PreparaFitxersEntrada does not use it.
    return parEntrada.mid(5, 2).toUpper();
}

bool indexsNecessarisCopia()
{
    // The window's wish settles it first; otherwise the answer of ReindexaTaules decides, and an
    // error there counts as no, so the copy goes on without indexes.
    if (DUPDades->Finestra().IndexsDemanats())
        return true;
    try {
        return ReindexaTaules(M61GLOB->Fitxers, kNombreFitxers - 1);
    } catch (const EM72Error&) {
        return false;
    }
}

void preparaDadesCopia(const QString& parEntrada)
{
    TM61DUPDades& estat = *DUPDades;
    const bool servidor = DadesClientServidor;
    estat.CarpetaOrigen = M61GLOB->DonaCarpetaDades();
    // For this program the tables already in Taules are kept and this entry's are added to them;
    // for others the list starts afresh.
    const bool intercanvi = M61GLOB->NomPrograma == QLatin1String("QUELDA7");
    if (!intercanvi)
        estat.Taules.clear();
    const QString entrada = parEntrada.toUpper();
    auto afegeixTaula = [&estat](const QString& parNom) {
        // The settings table also matches the mask used below, so without this check it would be
        // listed twice.
        for (const QString& taula : estat.Taules)
            if (taula.compare(parNom, Qt::CaseInsensitive) == 0)
                return;
        estat.Taules << parNom;
    };
    // Added ahead of the mask's sorted results, so in a fresh list the settings table, when it
    // exists, is the first file of the entry.
    if (ExisteixFitxer(estat.CarpetaOrigen + entrada + QStringLiteral(".DBF"), servidor))
        afegeixTaula(entrada);
    const QString modul = entrada.left(2);
    const QString empresa = entrada.mid(5);
    for (const QString& nom :
         FitxersMascaraCopia(estat.CarpetaOrigen + modul + QStringLiteral("???") + empresa + QStringLiteral(".DBF"), servidor))
        afegeixTaula(TreuExtensio(nom));
    // Rebuilt from the whole of Taules, so tables kept from before are included again with their
    // memo and index files.
    estat.Fitxers.clear();
    const bool indexs = indexsNecessarisCopia();
    for (const QString& taula : estat.Taules) {
        estat.Fitxers << taula + QStringLiteral(".DBF");
        if (ExisteixFitxer(estat.CarpetaOrigen + taula + DonaExtensioMemo(), servidor))
            estat.Fitxers << taula + DonaExtensioMemo();
        if (indexs && ExisteixFitxer(estat.CarpetaOrigen + taula + QStringLiteral(".CDX"), servidor))
            estat.Fitxers << taula + QStringLiteral(".CDX");
    }
}

}  // namespace

QStringList FitxersMascaraCopia(const QString& parMascara, bool parServidor)
{
    QStringList noms;
    TSearchRec registre;
    for (int r = BuscaPrimerFitxer(parMascara, faAnyFile, registre, parServidor); r == 0; r = BuscaSeguentFitxer(registre, parServidor))
        if (!(registre.Attr & faDirectory))
            noms << registre.Name;
    // Runs also when the first search found nothing.
    TancaBuscaFitxers(registre, parServidor);
    noms.sort(Qt::CaseInsensitive);
    return noms;
}

QString EntradaEspecial(const QString& parTipus, const QString& parModul, const QString& parEmpresa)
{
    // The parts are read back by position, so the kind must have three characters and the module
    // two; the company then starts at index 8.
    QString entrada = kSeparadorEntrada + parTipus + kSeparadorEntrada + parModul;
    if (!parEmpresa.isEmpty())
        entrada += kSeparadorEntrada + parEmpresa;
    return entrada;
}

QString TipusEntrada(const QString& parEntrada)
{
    if (parEntrada.isEmpty() || parEntrada.at(0) != kSeparadorEntrada)
        return QString();
    return parEntrada.mid(1, 3).toUpper();
}

QString DonaNomArxiu(const QString& parEntrada)
{
    // With NomArxiu "KVABC001" the series is "ABC", so the data entry "KVINI001" becomes
    // "KVABC001" again, and an "IME" entry for KV and "003" becomes "KVABCIE003". Without a state
    // the series is empty.
    const QString serie = DUPDades ? DUPDades->NomArxiu.mid(2, 3) : QString();
    const QString tipus = TipusEntrada(parEntrada);
    if (tipus.isEmpty()) {
        const QString entrada = parEntrada.toUpper();
        return entrada.left(2) + serie + entrada.mid(5);
    }
    const QString modul = moduleEntradaCopia(parEntrada);
    if (tipus == QLatin1String("DOC"))
        return modul + serie + QStringLiteral("LL");
    if (tipus == QLatin1String("TER"))
        return modul + serie + QStringLiteral("TT");
    if (tipus == QLatin1String("IMG"))
        return modul + serie + QStringLiteral("II");
    if (tipus == QLatin1String("IME"))
        return modul + serie + QStringLiteral("IE") + parEntrada.mid(8);
    if (tipus == QLatin1String("ICP"))
        return modul + serie + QStringLiteral("FF");
    return modul + serie;
}

QString LlegeixDadaEmpresaArxiu(int parQue)
{
    if (!DUPDades)
        return QString();
    const QString nom = DUPDades->NomArxiu;
    QString prefix = nom.left(2);
    // Archives with this prefix read their company data from the KV settings table.
    if (prefix.compare(QLatin1String("NX"), Qt::CaseInsensitive) == 0)
        prefix = QStringLiteral("KV");
    // "KVABCIE003" carries its company in the last three characters, since "IE" takes the usual
    // place; "KVABC001" carries it at 5 to 7 and leads to "KVINI001".
    const QString empresa = nom.mid(5, 2).compare(QLatin1String("IE"), Qt::CaseInsensitive) == 0
                                ? m61::NormalitzaCodiEmpresa(nom.right(3).trimmed())
                                : nom.mid(5, 3);
    return llegeixDadaTaulaEmpresaCopia(prefix + QStringLiteral("INI") + empresa, parQue);
}

QString LlegeixDadaEmpresaActiva(int parQue)
{
    if (!M61GLOB)
        return QString();
    return llegeixDadaTaulaEmpresaCopia(M61GLOB->CodiModulFitxers + QStringLiteral("INI") + M61GLOB->CodiEmpresa.trimmed(), parQue);
}

void AfegeixLlistaDocuments(const QString& parNom)
{
    TM61DUPDades& estat = *DUPDades;
    const QString carpeta = M61GLOB->CarpetaDadesComunes;
    const bool servidor = DadesClientServidor;
    const QStringList noms {parNom + QStringLiteral(".DBF"), parNom + DonaExtensioMemo(), parNom + QStringLiteral(".CDX")};
    try {
        // All or nothing: the first missing file leaves Fitxers as it was, so a partial set is not
        // listed. An error while checking shows a message and also adds nothing.
        for (const QString& nom : noms)
            if (!ExisteixFitxer(carpeta + nom, servidor))
                return;
        estat.Fitxers << noms;
    } catch (const EM72Error&) {
        MostraMissatgeIdiomaM61(558, m61Avis, m61b::Ok, 0, estat.TitolMissatges());
    }
}

void PreparaFitxersEntrada(int parIndex)
{
    TM61DUPDades& estat = *DUPDades;
    const QString entrada = estat.Entrades.value(parIndex);
    const QString tipus = TipusEntrada(entrada);
    const bool servidor = DadesClientServidor;
    QString modul = moduleEntradaCopia(entrada);
    if (tipus == QLatin1String("DOC")) {
        estat.CarpetaOrigen = M61GLOB->CarpetaDadesComunes;
        estat.Fitxers.clear();
        M61GLOB->TaulaLlibreriaDissenys().Close();
        M61GLOB->TaulaLlibreriaInformes().Close();
        M61GLOB->TaulaFormats().Close();
        // These two modules use the document libraries of KV.
        if (modul == QLatin1String("DU") || modul == QLatin1String("SV"))
            modul = QStringLiteral("KV");
        AfegeixLlistaDocuments(modul + QStringLiteral("LRU"));
        AfegeixLlistaDocuments(modul + QStringLiteral("LRD"));
        // Must come after the first two lists: a BY entry takes BYLRU and BYLRD, but LMLFD.
        if (modul == QLatin1String("BY"))
            modul = QStringLiteral("LM");
        AfegeixLlistaDocuments(modul + QStringLiteral("LFD"));
    } else if (tipus == QLatin1String("TER")) {
        estat.CarpetaOrigen = M61GLOB->CarpetaDadesComunes;
        const QString programa = DonaProgramaDeFitxer(modul);
        estat.Fitxers = QStringList {programa + QStringLiteral(".DBF"), programa + QStringLiteral(".CDX")};
        // The memo of the program's table is optional, so it is listed only when it exists.
        if (ExisteixFitxer(estat.CarpetaOrigen + programa + QStringLiteral(".FPT"), servidor))
            estat.Fitxers << programa + QStringLiteral(".FPT");
        estat.Fitxers << modul + QStringLiteral("ACC.DBF") << modul + QStringLiteral("ACC") + DonaExtensioMemo();
    } else if (tipus == QLatin1String("IMG") || tipus == QLatin1String("IME")) {
        estat.CarpetaOrigen = M61GLOB->DonaCarpetaDades() + QStringLiteral("IMG\\");
        estat.Fitxers.clear();
        // Company "3" gives "$Z003$$", seven characters, compared below with the seven characters
        // from position 5 of each file name.
        const QString empresa = QStringLiteral("$Z") + entrada.mid(8).rightJustified(3, QLatin1Char('0')) + QStringLiteral("$$");
        for (const QString& nom : FitxersMascaraCopia(estat.CarpetaOrigen + modul + QStringLiteral("*.*"), servidor)) {
            if (esExtensioTaulaCopia(nom))
                continue;
            // "IMG" takes the images that belong to no single company, "IME" only those of its own
            // company, so an image does not go into both kinds of archive.
            const bool entra = tipus == QLatin1String("IMG") ? !esImatgeEmpresaCopia(nom) : nom.mid(5, 7) == empresa;
            if (entra)
                estat.Fitxers << nom;
        }
    } else if (tipus == QLatin1String("ICP")) {
        estat.CarpetaOrigen = M61GLOB->CarpetaDadesComunes;
        estat.Fitxers = QStringList {QStringLiteral("VQICP.DBF"), QStringLiteral("VQICP.CDX"), QStringLiteral("VQICP") + DonaExtensioMemo()};
    } else {
        preparaDadesCopia(entrada);
    }
}

std::unique_ptr<QFile> ObreFitxerExclusiu(const QString& parCamiLocal)
{
    auto fitxer = std::make_unique<QFile>(parCamiLocal);
    // ExistingOnly keeps a missing file from being created. A file that cannot be written is
    // opened for reading instead, and then takes a read lock, because a write lock needs a
    // writable descriptor.
    bool escriptura = fitxer->open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    if (!escriptura && !fitxer->open(QIODevice::ReadOnly))
        return nullptr;
    // The old tables' engine holds this byte while a table is open (for reading when shared, for
    // writing when exclusive): holding it for writing keeps every table open out, and fails while
    // one is open.
    constexpr off_t octetObertura = 0x3FFFFFFF;
    // Zeroed because this kind of lock requires l_pid to be 0.
    struct flock bloqueig {};
    bloqueig.l_type = escriptura ? F_WRLCK : F_RDLCK;
    bloqueig.l_whence = SEEK_SET;
    bloqueig.l_start = octetObertura;
    bloqueig.l_len = 1;
    // The lock belongs to this open file, not to the process: it also conflicts with another
    // handle in this program, and lasts until the returned QFile is closed or destroyed. Both
    // error codes mean that somebody holds the byte.
    if (::fcntl(fitxer->handle(), F_OFD_SETLK, &bloqueig) != 0 && (errno == EAGAIN || errno == EACCES))
        return nullptr;
    return fitxer;
}

quint8 ObreFitxerOrigen(bool parObre, const QString& parCami)
{
    TM61DUPDades& estat = *DUPDades;
    // Releases the previous lock first; otherwise reopening the same file would collide with our
    // own handle. With parObre false this release is all that happens.
    estat.StreamObert.reset();
    if (!parObre)
        return 0;
    const bool servidor = DadesClientServidor;
    // Keeps the trailing backslash; a path without any backslash gives an empty folder, and the
    // folder check is skipped.
    const QString carpeta = parCami.left(parCami.lastIndexOf(QLatin1Char('\\')) + 1);
    if (!carpeta.isEmpty() && !ExisteixCarpeta(carpeta, servidor))
        CreaCarpeta(carpeta, servidor);
    // Through the data server only tables are opened; other files answer 0 with nothing open.
    if (servidor && !parCami.endsWith(QLatin1String(".DBF"), Qt::CaseInsensitive))
        return 0;
    const bool recuperacio = estat.Mode == kModeRecuperaCopia || estat.Mode == kModeRecuperaDuplicat;
    // Ends on success, on an early answer, on an exception or on Cancel. After Cancel the answer
    // is still 0, so a caller must look at Avortat to know whether the source was opened.
    while (!estat.Avortat) {
        if (servidor) {
            if (!ExisteixFitxer(parCami, true))
                return 1;
            TM61Taula& taula = *estat.TaulaOrigen;
            taula.Close();
            taula.Exclusive = true;
            taula.SenseReintents = true;
            taula.SetSubdir(carpeta);
            taula.SetTableName(parCami.mid(carpeta.size()));
            try {
                taula.Obre();
                return 0;
            } catch (const EM72Error&) {
                // An old-style memo without a new one explains the failure, so this answers 1 at
                // once; other failures lead to the Retry question.
                const QString base = TreuExtensio(parCami);
                if (!ExisteixFitxer(base + QStringLiteral(".FPT"), true) && ExisteixFitxer(base + QStringLiteral(".DBT"), true))
                    return 1;
            }
        } else {
            const QString local = CamiLocalExistent(parCami);
            estat.StreamObert = ObreFitxerExclusiu(local);
            if (estat.StreamObert)
                return 0;
            // ObreFitxerExclusiu answers null both for a held file and for an unreadable one. A
            // plain open tells them apart: if it fails too, retrying is pointless and an error is
            // raised; if it works, somebody holds the file and the user is asked.
            QFile prova(local);
            if (!prova.open(QIODevice::ReadOnly))
                throw EM72Error(QStringLiteral("No se puede abrir el fichero %1").arg(parCami));
            prova.close();
        }
        if (MostraMissatgeIdiomaM61(recuperacio ? 549 : 550, m61Avis, m61b::Reintentar | m61b::Cancel, 0, estat.TitolMissatges())
            != m61r::Reintentar)
            estat.Avortat = 1;
    }
    return 0;
}

void GuardaOrigenObert()
{
    TM61DUPDades& estat = *DUPDades;
    tM61OrigenCopia origen;
    if (estat.StreamObert) {
        origen.Fitxer = std::move(estat.StreamObert);
    } else if (estat.TaulaOrigen && estat.TaulaOrigen->Active()) {
        origen.Taula = std::move(estat.TaulaOrigen);
        // ObreFitxerOrigen dereferences TaulaOrigen, so it must not stay empty after the move.
        estat.TaulaOrigen = std::make_unique<TM61Taula>();
    }
    // Added even when nothing was open, so each call gives exactly one slot.
    estat.Origens.push_back(std::move(origen));
}

bool SuperaMitjaMemoriaLliure()
{
    TM61DUPDades& estat = *DUPDades;
    qint64 total = 0;
    for (const QString& nom : estat.Fitxers) {
        // A file that cannot be opened adds nothing to the total.
        QFile fitxer(CamiLocalExistent(estat.CarpetaOrigen + nom));
        if (fitxer.open(QIODevice::ReadOnly))
            total += fitxer.size();
    }
    qint64 disponible = 0;
    QFile memoria(QStringLiteral("/proc/meminfo"));
    if (memoria.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& linia : memoria.readAll().split('\n')) {
            if (linia.startsWith("MemAvailable:")) {
                // The figure is in kilobytes: "MemAvailable: 1000 kB" gives 1,024,000 bytes, so a
                // total above 512,000 answers true.
                disponible = linia.mid(13).trimmed().split(' ').value(0).toLongLong() * 1024;
                break;
            }
        }
    }
    // If the memory figure could not be read it stays 0, and any non-empty set of files then
    // counts as too large.
    return total > disponible / 2;
}
