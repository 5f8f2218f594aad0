// The backup options remembered per user and the copy sets built from them.

#include "BackupOptions.h"

#include "BackupState.h"
#include "CompanyFiles.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61TESTE.h"

#include <algorithm>

namespace {

// These are nine bytes, so the first value after them sits at index 9; the fixed positions in both
// readers below count from there.
const QByteArray kVersioOpcionsCopia = QByteArrayLiteral("Ver 1.0\r\n");

char MarcaOpcioCopia(bool parValor)
{
    return parValor ? '1' : '0';
}

// A blank is not accepted, nor is '3'. The writers put a blank for a missing unit, so on reading
// it counts as no unit at all.
bool EsUnitatCopia(char parCaracter)
{
    return parCaracter == '@' || (parCaracter >= '0' && parCaracter <= '2') || (parCaracter >= 'A' && parCaracter <= 'Z')
           || (parCaracter >= 'a' && parCaracter <= 'z');
}

// The modules of the framework's program table, in its order (module code, data prefix).
QList<std::pair<QString, QString>> ModulsProgramesCopia()
{
    QList<std::pair<QString, QString>> moduls;
    // The loop has no upper bound of its own: the first index that gives an empty module code ends
    // the table.
    for (int i = 0;; ++i) {
        const QString modul = DonaModulPrograma(i);
        if (modul.isEmpty())
            break;
        moduls.append({modul, DonaModulImatgesPrograma(i)});
    }
    return moduls;
}

bool HiHaFitxersCopia(const QString& parCarpeta, const QString& parMascara)
{
    return !FitxersMascara(parCarpeta, parMascara).isEmpty();
}

QString SenseDigitsCompanyia(const QString& parNom)
{
    // Skips the two-character module code and "INI", so TXINI01 gives "01". A name of five
    // characters or fewer gives an empty text, which the caller tests for.
    return parNom.mid(5);
}

}  // namespace

// With the default options the text is "Ver 1.0\r\n010000 1\r\n00": scope at index 9, five flags
// at 10 to 14, unit at 15, erase-first at 16, line break at 17 and 18, the last two flags at 19
// and 20. LlegeixOpcionsCopia reads by these positions, so both must change together.
QByteArray TexteOpcionsCopia(const tM61OpcionsCopia& o)
{
    QByteArray text = kVersioOpcionsCopia;
    // The scope is forced into 0 to 3 because the reader rejects the whole file for any other
    // digit; a scope of 7 is written as '3'.
    text += char('0' + std::clamp(o.Abast, 0, 3));
    for (bool marca : {o.Dades, o.Index, o.ImatgesTotes, o.DissenyDocuments, o.Terminals})
        text += MarcaOpcioCopia(marca);
    text += o.Unitat.isNull() ? ' ' : char(o.Unitat.toLatin1());
    text += MarcaOpcioCopia(o.BorrarPreviament);
    text += "\r\n";
    text += MarcaOpcioCopia(o.Incidencies);
    text += MarcaOpcioCopia(o.ImatgesEmpresa);
    return text;
}

// Values the text does not hold stay as the caller passed them, so parOpcions should carry the
// defaults on entry. After the header and scope checks nothing can fail any more.
bool LlegeixOpcionsCopia(const QByteArray& parText, tM61OpcionsCopia& parOpcions)
{
    if (!parText.startsWith(kVersioOpcionsCopia) || parText.size() < 10)
        return false;
    const char abast = parText.at(9);
    if (abast < '0' || abast > '3')
        return false;
    tM61OpcionsCopia o = parOpcions;
    o.Abast = abast - '0';
    // A position past the end keeps the given default, while a byte that is there counts as true
    // only when it is '1'. A text of 12 bytes thus sets Dades and Index and leaves the later flags
    // alone.
    auto marca = [&parText](int parPosicio, bool parDefecte) {
        return parPosicio < parText.size() ? parText.at(parPosicio) == '1' : parDefecte;
    };
    o.Dades = marca(10, o.Dades);
    o.Index = marca(11, o.Index);
    o.ImatgesTotes = marca(12, o.ImatgesTotes);
    o.DissenyDocuments = marca(13, o.DissenyDocuments);
    o.Terminals = marca(14, o.Terminals);
    // A blank or unknown unit does not clear o.Unitat; it keeps the value passed in.
    if (parText.size() > 15 && EsUnitatCopia(parText.at(15)))
        o.Unitat = QChar::fromLatin1(parText.at(15));
    o.BorrarPreviament = marca(16, o.BorrarPreviament);
    int posicio = 17;
    if (parText.mid(posicio, 3) == "\r\n$") {
        // The password line an old program wrote: passed over, never taken back.
        const int fi = parText.indexOf('\r', posicio + 3);
        // Stopping on the '\r' lets the test below treat the text as if no such line had been
        // there. Without a closing '\r' the position goes to the end, the test fails and the last
        // two flags keep their values.
        posicio = fi < 0 ? int(parText.size()) : fi;
    }
    // A text that ends after the erase-first flag gives an empty piece here, so it is still
    // accepted without the last two flags.
    if (parText.mid(posicio, 2) == "\r\n") {
        posicio += 2;
        o.Incidencies = marca(posicio, o.Incidencies);
        o.ImatgesEmpresa = marca(posicio + 1, o.ImatgesEmpresa);
    }
    parOpcions = o;
    return true;
}

QByteArray TexteUnitatRecuperacio(QChar parUnitat)
{
    QByteArray text = kVersioOpcionsCopia;
    // No unit and the e-mail unit are both written as a blank, which LlegeixUnitatRecuperacio
    // turns back into a null character.
    text += parUnitat.isNull() || parUnitat == u'@' ? ' ' : char(parUnitat.toLatin1());
    return text;
}

QChar LlegeixUnitatRecuperacio(const QByteArray& parText)
{
    // '@' needs its own test because EsUnitatCopia accepts it, though it is no unit to restore
    // from.
    if (!parText.startsWith(kVersioOpcionsCopia) || parText.size() < 10 || parText.at(9) == '@' || !EsUnitatCopia(parText.at(9)))
        return {};
    return QChar::fromLatin1(parText.at(9));
}

QString FitxerOpcionsCopia(QChar parLletraUsuari)
{
    return QStringLiteral("M61_CSC") + parLletraUsuari + QStringLiteral(".TXT");
}

QString FitxerUnitatRecuperacio(QChar parLletraUsuari)
{
    return QStringLiteral("M61_CSR") + parLletraUsuari + QStringLiteral(".TXT");
}

bool ExisteixTaulaDocuments(const QString& parCarpetaArrel, const QString& parNom)
{
    const QString base = parCarpetaArrel + parNom;
    return ExisteixFitxer(base + QStringLiteral(".DBF"), false) && ExisteixFitxer(base + DonaExtensioMemo(), false)
           && ExisteixFitxer(base + QStringLiteral(".CDX"), false);
}

// The entries themselves cannot be compared: special ones start with character 1 and would all
// come before the data entries, whatever their archives are called.
int ComparaConjuntsCopia(const QString& parA, const QString& parB)
{
    const QString a = DonaNomArxiu(parA);
    const QString b = DonaNomArxiu(parB);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Gathers the special entries first, in backup mode only, then the data and company-image entries
// from the settings tables found on disk, and sorts the lot at the end.
QStringList OmpleConjuntsCopia(const tM61OrigenConjunts& o)
{
    QStringList entrades;
    const bool totsProgrames = o.Opcions.Abast >= 2;
    const bool copia = o.Mode == kModeCopia;
    if (copia) {
        const QList<std::pair<QString, QString>> moduls = ModulsProgramesCopia();
        const QString carpetaImatges = o.CarpetaEmpresa + QStringLiteral("IMG\\");
        if (o.Opcions.ImatgesTotes) {
            // For all programs a module enters only if the IMG folder holds files with its data
            // prefix; for a single program the entry is added without looking at the disk.
            if (totsProgrames) {
                for (const auto& [modul, prefix] : moduls)
                    if (modul != QLatin1String("DU") && modul != QLatin1String("SV") && modul != QLatin1String("BY")
                        && HiHaFitxersCopia(carpetaImatges, prefix + QStringLiteral("*.*")))
                        entrades << EntradaEspecial(QStringLiteral("IMG"), modul);
            } else {
                entrades << EntradaEspecial(QStringLiteral("IMG"), o.CodiModul);
            }
        }
        if (o.Opcions.DissenyDocuments) {
            if (totsProgrames) {
                for (const auto& modul : moduls) {
                    const QString& m = modul.first;
                    if (m == QLatin1String("DU") || m == QLatin1String("SV"))
                        continue;
                    // One complete table of the three is enough for the module to get its entry.
                    if (ExisteixTaulaDocuments(o.CarpetaArrel, m + QStringLiteral("LRU"))
                        || ExisteixTaulaDocuments(o.CarpetaArrel, m + QStringLiteral("LRD"))
                        || ExisteixTaulaDocuments(o.CarpetaArrel, m + QStringLiteral("LFD")))
                        entrades << EntradaEspecial(QStringLiteral("DOC"), m);
                }
            } else {
                // The second module code names the set unless it is "DU" or "SV"; then the first
                // one does. With CodiModul "TX" and CodiModulFitxers "DU" the entry is for "TX".
                const bool segonDUSV = o.CodiModulFitxers == QLatin1String("DU") || o.CodiModulFitxers == QLatin1String("SV");
                entrades << EntradaEspecial(QStringLiteral("DOC"), segonDUSV ? o.CodiModul : o.CodiModulFitxers);
            }
        }
        if (o.Opcions.Terminals) {
            if (totsProgrames) {
                for (const auto& modul : moduls) {
                    const QString& m = modul.first;
                    const QString programa = DonaProgramaDeFitxer(m);
                    // All four files must be there: the program's table and index, and the
                    // module's "ACC" table and memo.
                    if (ExisteixFitxer(o.CarpetaArrel + programa + QStringLiteral(".DBF"), false)
                        && ExisteixFitxer(o.CarpetaArrel + programa + QStringLiteral(".CDX"), false)
                        && ExisteixFitxer(o.CarpetaArrel + m + QStringLiteral("ACC.DBF"), false)
                        && ExisteixFitxer(o.CarpetaArrel + m + QStringLiteral("ACC") + DonaExtensioMemo(), false))
                        entrades << EntradaEspecial(QStringLiteral("TER"), m);
                }
            } else {
                entrades << EntradaEspecial(QStringLiteral("TER"), o.CodiModulFitxers);
            }
        }
        // The remembered option counts only while IncidenciesVisibles is set. The scope plays no
        // part, so there is one entry at most.
        if (o.IncidenciesVisibles && o.Opcions.Incidencies)
            entrades << EntradaEspecial(QStringLiteral("ICP"), o.CodiModulFitxers);
    }
    // A duplicate takes the company data whatever the options say, and never the company images.
    const bool dades = !copia || o.Opcions.Dades;
    const bool imatgesEmpresa = copia && o.Opcions.ImatgesEmpresa;
    if (dades || imatgesEmpresa) {
        QString patro;
        const QString empresa = o.Empresa.trimmed();
        if (!copia || o.Opcions.Abast == 0)
            patro = o.CodiModul + QStringLiteral("INI") + empresa;
        else if (o.Opcions.Abast == 1)
            patro = o.CodiModul + QStringLiteral("INI*");
        else if (o.Opcions.Abast == 2)
            patro = QStringLiteral("??INI") + empresa;
        else
            patro = QStringLiteral("??INI*");
        QStringList taules;
        for (const QString& cami : FitxersMascara(o.CarpetaEmpresa, patro + QStringLiteral(".DBF"))) {
            const QString nom = cami.mid(cami.lastIndexOf(u'\\') + 1);
            const QString base = nom.left(nom.lastIndexOf(u'.'));
            const QString modul = base.left(2).toUpper();
            if (modul == QLatin1String("KR") || modul == QLatin1String("KW"))
                continue;
            // "INI*" also matches names whose tail is no company number.
            const QString companyia = SenseDigitsCompanyia(base);
            // The empty test is needed because all_of is true for an empty text. "TXINI01" passes
            // with "01"; "TXINIOLD" is dropped.
            if (companyia.isEmpty() || companyia.size() > 3
                || !std::all_of(companyia.begin(), companyia.end(), [](QChar c) { return c.isDigit(); }))
                continue;
            taules << base;
        }
        for (const QString& base : std::as_const(taules)) {
            if (dades)
                entrades << base;
            // A single settings table can give two entries, its data and its images. The number
            // put in the file mask is also the one put in the entry, and without matching files no
            // image entry is made.
            if (imatgesEmpresa) {
                const QString modul = base.left(2).toUpper();
                const QString numero = NumeroImatgesEmpresa(SenseDigitsCompanyia(base));
                const QString mascara = modul + QStringLiteral("???$Z") + numero + QStringLiteral("$$*.*");
                if (HiHaFitxersCopia(o.CarpetaEmpresa + QStringLiteral("IMG\\"), mascara))
                    entrades << EntradaEspecial(QStringLiteral("IME"), modul, numero);
            }
        }
    }
    // Being stable, the sort keeps entries with equal archive names in the order they were
    // gathered, special ones before data.
    std::stable_sort(entrades.begin(), entrades.end(),
                     [](const QString& a, const QString& b) { return ComparaConjuntsCopia(a, b) < 0; });
    return entrades;
}
