/*
 * Re-indexes the tables of the active company one by one, or rebuilds them when asked.
 * ReindexaEmpresa first clears old temporary files and optionally verifies the tables, then holds
 * the header table exclusively while it goes through the document lists and the company's slots,
 * and finally writes the operations log. For each table, LocalitzaFitxerDades turns the definition
 * into folder and file name and CarpetaFitxerDades regenerates the indexes there, turning an
 * exception into false. The global maintenance state supplies folders, codes and texts throughout,
 * and an error that escapes the table loop blanks its company code.
 */
#include "M61FIDX.Regles.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61TESTE.h"
#include "OldMaintenanceGlobal.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "OperationsLog.h"
#include "TimingWindows.h"

#include <QFileInfo>

namespace {

constexpr int kFitxerCapcaleraFIDX = 17;
constexpr int kPrimeraTaulaEmpresaFIDX = 17;
constexpr int kDarreraTaulaEmpresaFIDX = 70;
constexpr int kEntradesTemporalsFIDX = 201;
constexpr int kTextIndexantFIDX = 703;
constexpr int kTextErrorGeneralFIDX = 704;
constexpr int kTextCapcaleraFIDX = 705;
constexpr int kTextTaulaFIDX = 706;
constexpr int kTextSpoolFIDX = 712;
constexpr int kTitolFIDX = 580;
constexpr int kDiesSpoolFIDX = 31;

// The company slot of a name: slots 17 to 70 up to the first free one.
bool EsTaulaEmpresaFIDX(const TM61GLOB& parGlob, const QString& parNom)
{
    // The used slots are contiguous: the first empty name ends the search, so a table placed after
    // a gap would not be recognised as a company table.
    for (int slot = kPrimeraTaulaEmpresaFIDX; slot <= kDarreraTaulaEmpresaFIDX; ++slot) {
        const QString& nom = parGlob.Fitxers[size_t(slot)].Nom;
        if (nom.isEmpty())
            return false;
        if (nom == parNom)
            return true;
    }
    return false;
}

bool EsLlistaDocumentsFIDX(const TM61GLOB& parGlob, const QString& parNom)
{
    // The joined name is cut to five characters before comparing: a code of "AB" gives "ABLRU"
    // whole, while a three-letter code loses the last letter of the suffix.
    const QString moduls[] = {parGlob.CodiModul, parGlob.CodiModulFitxers};
    for (const QString& modul : moduls)
        for (const char* llista : {"LRU", "LRD", "LFD"})
            if (parNom == (modul + QLatin1String(llista)).left(5))
                return true;
    return parNom == (parGlob.CodiModul + QStringLiteral("GEF")).left(5);
}

QString TextDescripcioFIDX(const M61DefFitx& parDefinicio)
{
    return GlobManteniment().Texte(kTextIndexantFIDX) + GlobManteniment().Texte(parDefinicio.TextTaula);
}

void ProgresFIDX(const TM61ProgresIndexacio& parProgres, const QString& parText)
{
    if (parProgres)
        parProgres(parText);
}

// The header table of the company, opened for this process alone, and the company's name.
class TCapcaleraReindexacio {
public:
    // Throws when the table cannot be opened, which ReindexaEmpresa takes as the sign to stop
    // before touching any index. Exclusive has to be set before Obre, and the company's name is
    // read at once so that it outlives the closing of the table.
    explicit TCapcaleraReindexacio(const TM61GLOB& parGlob)
    {
        fTaula.SetSubdir(parGlob.CarpetaEmpresa);
        fTaula.SetTableName(parGlob.Fitxers[kFitxerCapcaleraFIDX].Nom + parGlob.CodiEmpresa + QStringLiteral(".DBF"));
        fTaula.Exclusive = true;
        fTaula.Obre();
        NomEmpresa = fTaula.FieldByName(QStringLiteral("I_EMPRESA")).AsString().trimmed();
    }
    // The header table is itself the first company table: its own rebuild needs the file, so it
    // lets it go for that moment and takes it back at once.
    void Reobre() { fTaula.Obre(); }
    ~TCapcaleraReindexacio() { Tanca(); }
    void Tanca()
    {
        // This also runs from the destructor, where an escaping exception would end the program,
        // so an error on closing is dropped.
        try {
            fTaula.Close();
        } catch (const EM72Error&) {
        }
    }
    QString NomEmpresa;

private:
    TM61Taula fTaula;
};

// A document list rebuilt when its file is in the root folder; its outcome does not count.
void ReindexaLlistaDocumentsFIDX(const M61DefFitx& parDefinicio, const TM61ProgresIndexacio& parProgres,
                                 bool parReconstrueix)
{
    // An unused slot or a list without a file is passed over silently, without a progress text.
    if (parDefinicio.Nom.isEmpty()
        || !ExisteixFitxer(GlobManteniment().CarpetaArrel + parDefinicio.Nom + QStringLiteral(".DBF"), true))
        return;
    ProgresFIDX(parProgres, TextDescripcioFIDX(parDefinicio));
    m61::ProcessaMissatgesPendents();
    CarpetaFitxerDades(parDefinicio, parReconstrueix);
}

void AvisaTaulaNoReindexada(const M61DefFitx& parDefinicio)
{
    const TM61GLOB& glob = GlobManteniment();
    MostraMissatgeM61(glob.Texte(kTextTaulaFIDX) + parDefinicio.Nom, m61Error, m61b::Ok, 0, glob.Texte(kTitolFIDX));
}

}  // namespace

// Optional hook, empty until someone assigns it. ReindexaEmpresa calls it only when rebuilding,
// with kDiesSpoolFIDX as its argument.
std::function<void(int)> OnNetejaSpool;

// The first matching rule wins, so the fixed names and lists are settled before the slot search,
// and whatever matches nothing falls to the data folder.
TM61FitxerDades LocalitzaFitxerDades(const M61DefFitx& parDefinicio)
{
    const TM61GLOB& glob = GlobManteniment();
    const QString& nom = parDefinicio.Nom;
    if (nom == QLatin1String("M61CP"))
        return {glob.CarpetaArrel, nom, true};
    // The one table whose file is not named after its definition: the name comes from
    // DonaProgramaDades.
    if (nom == QLatin1String("M61US"))
        return {glob.CarpetaArrel, DonaProgramaDades(), true};
    if (EsLlistaDocumentsFIDX(glob, nom))
        return {glob.CarpetaArrel, nom, true};
    // The program's own lists (the old sub-module code is always empty here).
    if (nom == (glob.CodiModulFitxers + QStringLiteral("LRM")).left(5))
        return {glob.DonaCarpetaDades(), nom, false};
    // The company code becomes part of the file name: "ABCDE" with code "12" gives "ABCDE12".
    if (EsTaulaEmpresaFIDX(glob, nom))
        return {glob.CarpetaEmpresa, nom + glob.CodiEmpresa, true};
    if (glob.NomPrograma == QLatin1String("BORKA7") && nom == QLatin1String("VQICP"))
        return {glob.CarpetaArrel, nom, true};
    // Fills up with "NN" to at most seven characters: "ABCDE" gives "ABCDENN".
    return {glob.DonaCarpetaDades(), (nom + QStringLiteral("NN")).left(7), false};
}

bool CarpetaFitxerDades(const M61DefFitx& parDefinicio, bool parCompacta)
{
    try {
        const TM61FitxerDades fitxer = LocalitzaFitxerDades(parDefinicio);
        return RegeneraIndexs(fitxer.Nom, fitxer.Servit, parDefinicio, fitxer.Carpeta, parCompacta);
    } catch (const EM72Error&) {
        return false;
    }
}

bool EsTemporalAntic(const QString& parNom, int parAtributs, const QDateTime& parData, const QDateTime& parAra)
{
    // Upper case makes "q9a.tmp" and "Q9A.TMP" count alike. Only the TMP kind is checked against
    // being a directory.
    const QString extensio = QFileInfo(parNom).suffix().toUpper();
    const bool temporal = (extensio == QLatin1String("TMP") && !(parAtributs & faDirectory))
                          || extensio == QLatin1String("CDX") || extensio == QLatin1String("DBF")
                          || extensio == QLatin1String("FPT");
    // More than 1.0 day, measured as the old framework's date-time difference (in days).
    return temporal && parData.msecsTo(parAra) > qint64(86400000);
}

void EsborraTemporalsAntics()
{
    try {
        const QString carpeta = GlobManteniment().CarpetaEmpresa;
        TSearchRec registre;
        // A single PSSPOOL table in the company folder is enough to skip the whole clean-up.
        if (BuscaPrimerFitxer(carpeta + QStringLiteral("PSSPOOL*.DBF"), faAnyFile, registre, true) == 0) {
            TancaBuscaFitxers(registre, true);
            return;
        }
        // Names are collected first and deleted after the search is closed, so the folder does not
        // change under the enumeration.
        QStringList antics;
        const QDateTime ara = QDateTime::currentDateTime();
        int examinades = 0;
        // The limit counts the entries examined, not those chosen: after 201 names the search
        // ends, even if none was old enough.
        for (int resultat = BuscaPrimerFitxer(carpeta + QStringLiteral("Q9*.*"), faAnyFile, registre, true);
             resultat == 0 && examinades < kEntradesTemporalsFIDX; resultat = BuscaSeguentFitxer(registre, true), ++examinades)
            if (EsTemporalAntic(registre.Name, registre.Attr, registre.Time, ara))
                antics.append(registre.Name);
        TancaBuscaFitxers(registre, true);
        for (const QString& nom : antics)
            if (!EsborraFitxer(carpeta + nom, true))
                return;
    } catch (const EM72Error&) {
        // The clean-up never stops the re-indexing.
    }
}

bool ReindexaEmpresa(const M61Fitxers& parFitxers, int parMaxim, const TM61ProgresIndexacio& parProgres,
                     bool parReconstrueix, bool parVerifica)
{
    TM61GLOB& glob = GlobManteniment();
    QStringList resultats;
    EsborraTemporalsAntics();
    if (parReconstrueix) {
        ProgresFIDX(parProgres, glob.Texte(kTextIndexantFIDX) + glob.Texte(kTextSpoolFIDX));
        if (OnNetejaSpool)
            OnNetejaSpool(kDiesSpoolFIDX);
    }
    // A failed verification leaves before the header table is opened or any index touched. What it
    // puts in resultats ends up in the log entry, and ProgresBuit stands in when the caller gave
    // no progress function.
    if (parVerifica
        && !VerificaFitxersEmpresa(parFitxers, glob.CodiEmpresa, resultats,
                                   parProgres ? parProgres : TM61ProgresIndexacio(ProgresBuit), QStringLiteral("DBF")))
        return false;

    // Held by pointer so that it can be released before the log is written or the error shown; on
    // an early return its destructor closes the table.
    std::unique_ptr<TCapcaleraReindexacio> capcalera;
    try {
        capcalera = std::make_unique<TCapcaleraReindexacio>(glob);
    } catch (const EM72Error&) {
        MostraMissatgeIdiomaM61(kTextCapcaleraFIDX, m61Informacio, m61b::Ok, 0, kTitolFIDX);
        return false;
    }
    try {
        // Of the three document lists only slot 2 follows the rebuild request; 3 and 4 are always
        // called without it.
        for (int slot : {2, 3, 4})
            ReindexaLlistaDocumentsFIDX(glob.Fitxers[size_t(slot)], parProgres, parReconstrueix && slot == 2);
        if (glob.NomPrograma == QLatin1String("BORKA7"))
            for (int slot = kPrimeraTaulaEmpresaFIDX; slot <= parMaxim; ++slot)
                if (parFitxers[size_t(slot)].Nom == QLatin1String("VQICP")) {
                    ProgresFIDX(parProgres, TextDescripcioFIDX(glob.Fitxers[size_t(slot)]));
                    m61::ProcessaMissatgesPendents();
                    CarpetaFitxerDades(glob.Fitxers[size_t(slot)], parReconstrueix);
                    break;
                }
        const int primera = glob.NomPrograma == QLatin1String("NORDIX7") ? glob.PrimerFitxerModul : kPrimeraTaulaEmpresaFIDX;
        // Stops at the first empty name even when parMaxim is higher, so tables after a gap are
        // not reached.
        for (int slot = primera; slot <= parMaxim && !parFitxers[size_t(slot)].Nom.isEmpty(); ++slot) {
            const M61DefFitx& definicio = parFitxers[size_t(slot)];
            ProgresFIDX(parProgres, TextDescripcioFIDX(definicio));
            m61::ProcessaMissatgesPendents();
            if (slot == kFitxerCapcaleraFIDX)
                capcalera->Tanca();
            // The header table is taken back before the outcome is examined, whether or not its
            // rebuild worked. If reopening throws, the general handler below takes over.
            const bool reindexada = CarpetaFitxerDades(definicio, parReconstrueix);
            if (slot == kFitxerCapcaleraFIDX)
                capcalera->Reobre();
            // One failed table ends the run without a log entry: if slot 20 fails, the earlier
            // ones stay re-indexed and the later ones are not tried. The company code is kept in
            // this case.
            if (!reindexada) {
                AvisaTaulaNoReindexada(definicio);
                return false;
            }
        }
        ProgresFIDX(parProgres, QString());
        // The name is copied out before the reset destroys the object that holds it.
        const QString nomEmpresa = capcalera->NomEmpresa;
        capcalera.reset();
        QStringList linies{QStringLiteral("Empresa: ") + m61::OmpleEsquerra(glob.CodiEmpresa, 3, QStringLiteral("0"))
                               + QStringLiteral(" - ") + nomEmpresa,
                           QStringLiteral("Carpeta: ") + glob.CarpetaEmpresa};
        linies += resultats;
        EscriuRegistreOperacions(parReconstrueix ? 18 : 17, &linies);
        return true;
    } catch (const EM72Error&) {
        // The table is released before the message, so it is not kept locked while the message is
        // on screen.
        capcalera.reset();
        MostraMissatgeIdiomaM61(kTextErrorGeneralFIDX, m61Informacio, m61b::Ok, 0, kTitolFIDX);
        // From here on, file names built from the global company code no longer point at this
        // company.
        glob.CodiEmpresa = QStringLiteral("  ");
        return false;
    }
}

// Rebuilds nothing itself: it answers true at the first table for which ComprovaTaulaExisteix,
// given the number of key expressions in its definition, says so. It starts at slot 18, just after
// the header table, and ends at the first empty name.
bool ReindexaTaules(const M61Fitxers& parFitxers, int parMaxim)
{
    for (int slot = kFitxerCapcaleraFIDX + 1; slot <= parMaxim && !parFitxers[size_t(slot)].Nom.isEmpty(); ++slot) {
        const M61DefFitx& definicio = parFitxers[size_t(slot)];
        try {
            if (ComprovaTaulaExisteix(definicio.Nom, true, ComptaExpressions(definicio.Claus)))
                return true;
        } catch (const EM72Error&) {
            // A table that cannot be opened has no extra tags.
        }
    }
    return false;
}
