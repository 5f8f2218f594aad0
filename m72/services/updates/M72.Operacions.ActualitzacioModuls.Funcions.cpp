/*
 * Tells which add-on modules are absent from the machine and passes them to the updater once the
 * user agrees. A set of bits goes into ModulsAbsents, which asks ModulInstal_lat about the numbers
 * it finds and returns titles in the user's language. VerificaModulsInstalats shows that list
 * through the dialog hook, which the program has to set beforehand, and starts the updater for the
 * entries. The titles are data as well as text: the part before the first hyphen is sent as the
 * program name, so they must keep the form "NAME - description".
 */
#include "M72.Operacions.ActualitzacioModuls.Funcions.h"

#include "M72.GLOB.h"
#include "M72.Operacions.Actualitzacions.Funcions.h"
#include "WinPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DataModulAssistencia;

namespace {

// A missing file gives a null date and so counts as absent. The minimum day itself is accepted.
bool ambData(const QString& parRuta, const QDate& parMinima)
{
    const QDateTime data = DonaDataFitxer(parRuta);
    return data.isValid() && data.date() >= parMinima;
}

// A Java runtime on PATH: "java -version" is not run, its folder's name is what counts, as the
// registered runtime's folder did: "jre" or "j2re" followed by the version; any other folder
// (a development kit) counts as new enough.
bool javaPresent()
{
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    if (java.isEmpty())
        return false;
    // The command on PATH is often a symbolic link; without resolving it, the folder examined
    // would be the link's and not the runtime's.
    const QString real = QFileInfo(java).canonicalFilePath();
    // Goes up from the folder of the executable: ".../jre1.8.0/bin/java" gives "jre1.8.0", from
    // which the version "1.8.0" is taken.
    const QString carpeta = QDir(QFileInfo(real).absolutePath() + QStringLiteral("/..")).canonicalPath();
    const QString nom = QFileInfo(carpeta).fileName().toUpper();
    // "Z" sorts after the digits, so a folder with neither prefix passes the comparison at the
    // end.
    QString versio = QStringLiteral("Z");
    if (nom.startsWith(QLatin1String("J2RE")))
        versio = nom.mid(4);
    else if (nom.startsWith(QLatin1String("JRE")))
        versio = nom.mid(3);
    // This compares text, character by character: "1.8.0" passes and "1.5.0" does not.
    return versio >= QLatin1String("1.6");
}

struct ModulTaula {
    int numero;
    const char* codi;
    const char* titolEs;
    const char* titolCa;
    const char* descEs;
    const char* descCa;
};

// ModulsAbsents lists a module outside the year editions just when it has a row here, so a new one
// needs a row, a case in ModulInstal_lat and a place in that function's loop.
const ModulTaula cModuls[] = {
    {1, "MD07", "LINQO7 - Diccionarios Verificación Ortográfica", "LINQO7 - Diccionaris Verificació Ortogràfica",
     "Verificación Ortográfica", "Verificación Ortográfica"},
    {2, "MR00", "JAVA_1_6 - Intérprete de JAVA Versión 6", "JAVA_1_6 - Intèrpret de JAVA Versió 6",
     "Intérprete de JAVA Versión 6", "Intèrpret de JAVA Versió 6"},
    {4, "MD11", "KVFac_e - Módulo de Firmado para Facturae", "KVFac_e - Mòdul de Signatura per a Facturae",
     "Módulo de Firmado para Facturae", "Mòdul de Signatura per a Facturae"},
    {5, "MD09", "SSL - Envío Seguro con SSL", "SSL - Tramesa Segura amb SSL", "Envío Seguro con SSL",
     "Tramesa Segura amb SSL"},
};

}  // namespace

QString DonaNomDeclaracions(int parAny, int parIdioma)
{
    return (parIdioma == 2 ? QStringLiteral("Declaracions ") : QStringLiteral("Declaraciones ")) + QString::number(parAny);
}

QDateTime DonaDataFitxer(const QString& parRuta)
{
    const QFileInfo ruta(parRuta);
    // The name serves as a filter, which is what makes wildcards work; the folder part is taken
    // literally. Sorting by name makes "first" the alphabetical first, not the newest.
    const QFileInfoList fitxers = QDir(ruta.absolutePath()).entryInfoList({ruta.fileName()}, QDir::Files, QDir::Name);
    return fitxers.isEmpty() ? QDateTime() : fitxers.first().lastModified();
}

bool ModulInstal_lat(int parNumero)
{
    switch (parNumero) {
    case 1: return QFileInfo::exists(winpaths::installPath(QStringLiteral("M72SPEL1.ADM")));
    case 2: return javaPresent();
    case 4: return ambData(winpaths::installPath(QStringLiteral("AutoFirmaCommandLine.exe")), QDate(2018, 1, 11));
    // The secure connections are OpenSSL's, linked into the program.
    case 5: return true;
    default:
        // Numbers 6 to 30 stand for the years 2016 to 2040: 8 looks for "TAXORA72018" in the
        // installation folder.
        if (parNumero >= 6 && parNumero <= 30)
            return QFileInfo::exists(winpaths::installPath(QStringLiteral("TAXORA7") + QString::number(2010 + parNumero)));
        return false;
    }
}

QList<tM72ModulAbsent> ModulsAbsents(tM72ConjuntModuls parModuls, int parIdioma)
{
    const bool ca = parIdioma == 2;
    QList<tM72ModulAbsent> absents;
    // The break lies outside the test for presence, so the lowest year bit decides alone. With
    // bits 8 and 9 set, 2018 is examined and 2019 is not, even when 2018 is installed.
    for (int n = 6; n <= 30; ++n)
        if (parModuls & ModulBit(n)) {
            if (!ModulInstal_lat(n)) {
                const QString any = QString::number(2010 + n);
                const QString titol = QStringLiteral("TAXORA7") + any + QStringLiteral(" - ") + DonaNomDeclaracions(2010 + n, parIdioma);
                absents.append({n, titol, titol, QStringLiteral("TXO") + any});
            }
            break;
        }
    // This is the listing order, with the dictionaries first, and not a numeric one.
    for (int n : {1, 0, 2, 4, 5}) {
        if (!(parModuls & ModulBit(n)) || ModulInstal_lat(n))
            continue;
        for (const ModulTaula& m : cModuls)
            if (m.numero == n)
                absents.append({n, QString::fromUtf8(ca ? m.titolCa : m.titolEs), QString::fromUtf8(ca ? m.descCa : m.descEs),
                                QString::fromLatin1(m.codi)});
    }
    return absents;
}

// Returned by reference so that the program can assign its dialog; until then the function is
// empty and must be tested before a call.
tM72DialegModuls& OnDialegModulsAbsents()
{
    static tM72DialegModuls dialeg;
    return dialeg;
}

bool VerificaModulsInstalats(tM72ConjuntModuls parModuls)
{
    const QList<tM72ModulAbsent> absents = ModulsAbsents(parModuls, GLOB() && GLOB()->Idioma ? GLOB()->Idioma->NumIdioma : 1);
    if (absents.isEmpty())
        return true;
    // With no dialog set nobody can agree to the download, so it counts as a refusal.
    if (!OnDialegModulsAbsents() || !OnDialegModulsAbsents()(absents))
        return false;
    // "TAXORA72018 - Declaraciones 2018" is split into "TAXORA72018" and "Declaraciones 2018".
    // Later hyphens stay in the description.
    for (const tM72ModulAbsent& m : absents)
        ExecutaActualitzadorPrograma(m.Titol.section(u'-', 0, 0).trimmed(), m.Titol.section(u'-', 1).trimmed(),
                                     QStringLiteral("INST") + m.Codi);
    // False even after an acceptance: the updater has just been started, and the modules are not
    // there yet for the calling feature.
    return false;
}
