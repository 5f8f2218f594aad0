/*
 * Looks after the program's updates: the settings of the periodic search, the installer copies
 * kept on the workstation and on the server, the list of modules still missing, and the start-up
 * comparison of program and data. FormatFitxerACTPR3 and LlegeixFitxerACTPR3 share one fixed-width
 * layout and must change together. Copying, comparing and deleting go through one folder walk
 * steered by an operation number. ComprovaVersioEstacio uses the first line of the operations log
 * to detect a program older than its data, and warns the user through AvisaProgramaAntic.
 */
#include "M61ACT.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OperationsLog.h"
#include "TM61FDLG.Regles.h"

#include <QCoreApplication>
#include <QFile>

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// First line of the settings file; the reader ignores a file that starts with anything else.
const QString kVersioACTPR3 = QStringLiteral("Ver 1.0");
const QString kCarpetaVeltrACT = QStringLiteral("\\VELTR\\");
// Files with these extensions are left in place by the deleting operations of the folder walk.
const QStringList kExtensionsDadesACT = {QStringLiteral(".DBF"), QStringLiteral(".FPT"), QStringLiteral(".DBT")};

QString DataACTPR3(m61::TDateTime parData)
{
    // A zero date is written as eight blanks, which keeps the fields after it at their fixed
    // positions.
    return parData == 0 ? QString(8, QLatin1Char(' ')) : m61::DataATexteAAAAMMDD(parData);
}

// The date of eight "yyyymmdd" characters, or parDefecte when they are not one.
m61::TDateTime DataDeTexteACTPR3(const QString& parText, m61::TDateTime parDefecte, bool* parValida = nullptr)
{
    // When the text is no date, the exception is turned into the default and parValida is left
    // untouched, so the caller sets its starting value.
    try {
        const m61::TDateTime data = m61::TexteAAAAMMDDAData(parText);
        if (parValida)
            *parValida = true;
        return data;
    } catch (const EM72Error&) {
        return parDefecte;
    }
}

QString NomFitxerACTPR3(const QString& parCarpeta, const QString& parPrefix)
{
    return parCarpeta + parPrefix + QStringLiteral("ACTPR3.CNF");
}

// The entries of a Windows folder, files and subfolders apart.
void LlegeixCarpetaACT(const QString& parCarpeta, bool parServidor, QStringList& parFitxers, QStringList& parCarpetes)
{
    TSearchRec registre;
    for (int r = BuscaPrimerFitxer(parCarpeta + QStringLiteral("*"), faAnyFile, registre, parServidor); r == 0;
         r = BuscaSeguentFitxer(registre, parServidor)) {
        // The folder itself and its parent are skipped; following them would lead the walk back
        // into or out of the tree.
        if (registre.Name == QLatin1String(".") || registre.Name == QLatin1String(".."))
            continue;
        ((registre.Attr & faDirectory) ? parCarpetes : parFitxers).append(registre.Name);
    }
    TancaBuscaFitxers(registre, parServidor);
}

QDateTime DataFitxerACT(const QString& parNom, bool parServidor)
{
    TSearchRec registre;
    // Stays an invalid QDateTime when the file is not found.
    QDateTime data;
    if (BuscaPrimerFitxer(parNom, faAnyFile, registre, parServidor) == 0)
        data = registre.Time;
    TancaBuscaFitxers(registre, parServidor);
    return data;
}

// One folder of a copy walk; answers true when a comparison found a difference.
bool OperaCarpetaACT(const QString& parLocal, const QString& parServidor, bool parEsServidor, int parOperacio, int parNivell)
{
    // Operations: 0 looks for local files missing or older on the server, 1 for server files
    // missing or older locally; 2 copies local to server, 3 server to local; 4 deletes on the
    // server, 5 deletes locally. So 1, 3 and 4 walk the server's folder and the others the local
    // one.
    const bool recorreServidor = parOperacio == 1 || parOperacio == 3 || parOperacio == 4;
    const QString origen = recorreServidor ? parServidor : parLocal;
    const QString desti = recorreServidor ? parLocal : parServidor;
    // At most one side is reached as a server path. With parEsServidor false, both are treated as
    // local folders.
    const bool origenServidor = recorreServidor && parEsServidor;
    const bool destiServidor = !recorreServidor && parEsServidor;
    // The target folder is prepared before its files are copied; comparing and deleting create
    // nothing.
    if (parOperacio == 2 || parOperacio == 3)
        CreaCarpetes(desti, destiServidor);
    QStringList fitxers, carpetes;
    LlegeixCarpetaACT(origen, origenServidor, fitxers, carpetes);
    for (const QString& nom : fitxers) {
        const QString cami = origen + nom;
        switch (parOperacio) {
        case 0:
        case 1: {
            if (!ExisteixFitxer(desti + nom, destiServidor))
                return true;
            // Equal dates count as up to date. The first difference ends the whole walk, since the
            // caller needs just a yes or no.
            if (DataFitxerACT(desti + nom, destiServidor) < DataFitxerACT(cami, origenServidor))
                return true;
            break;
        }
        case 2:
        case 3:
            // The copy is given the date of its source. Otherwise it would carry its own date, and
            // the comparisons of operations 0 and 1 would no longer tell which side is newer.
            if (CopiaFitxer(cami, origenServidor, desti + nom, destiServidor))
                PosaDataFitxer(desti + nom, 0, destiServidor, DataFitxerACT(cami, origenServidor));
            break;
        default: {
            // The extension runs from the last dot and is compared in upper case: "a.b.dbf" gives
            // ".DBF" and is kept. A name without a dot gives an empty extension and is deleted.
            const QString extensio = nom.contains(QLatin1Char('.')) ? nom.mid(nom.lastIndexOf(QLatin1Char('.'))).toUpper() : QString();
            if (!kExtensionsDadesACT.contains(extensio))
                EsborraFitxer(cami, origenServidor);
        }
        }
    }
    // The walk covers the starting folder and its direct subfolders; anything deeper is neither
    // compared, copied nor deleted.
    if (parNivell > 0)
        return false;
    for (const QString& carpeta : carpetes) {
        const QString sub = carpeta + QLatin1Char('\\');
        if (OperaCarpetaACT(parLocal + sub, parServidor + sub, parEsServidor, parOperacio, parNivell + 1))
            return true;
        // Done after the call above has dealt with the files inside. Just operations 4 and 5 get
        // here with a folder to remove.
        if (parOperacio >= 4)
            EsborraCarpeta(origen + carpeta, origenServidor);
    }
    return false;
}

}  // namespace

M61ConfigActualitzacio ConfigActualitzacioDefecte()
{
    M61ConfigActualitzacio config;
    // The automatic search starts switched on, except for module "RJ"; without a global module it
    // is on too.
    config.CercaAutomatica = !(M61GLOB && M61GLOB->CodiModulFitxers == QLatin1String("RJ"));
    return config;
}

QByteArray FormatFitxerACTPR3(const M61ConfigActualitzacio& parConfig)
{
    // After the version line come 1 character for the switch, 3 for the days, 8 for the last
    // search and 8 for the second date. With the search on and 7 days the line starts "1007". The
    // days are padded with zeros and cut to three characters, so 1234 would be written as "123".
    const QString text = kVersioACTPR3 + QStringLiteral("\r\n") + (parConfig.CercaAutomatica ? QLatin1Char('1') : QLatin1Char('0'))
                       + QString::asprintf("%-3.3d", int(parConfig.DiesCerca)).left(3) + DataACTPR3(parConfig.DataUltimaCerca)
                       + DataACTPR3(parConfig.SegonaData);
    return text.toLatin1();
}

void LlegeixFitxerACTPR3(const QString& parCarpeta, const QString& parPrefix, M61ConfigActualitzacio& parConfig)
{
    // The defaults go in first, so a file that is missing, short or of another version leaves a
    // usable configuration.
    parConfig = ConfigActualitzacioDefecte();
    QByteArray contingut;
    if (!CarregaFitxerAStream(NomFitxerACTPR3(parCarpeta, parPrefix), contingut))
        return;
    // Just the first 100 bytes are looked at; the layout needs far fewer.
    const QString text = QString::fromLatin1(contingut.left(100));
    const int finalLinia = text.indexOf(QStringLiteral("\r\n"));
    if (finalLinia < 0 || text.left(finalLinia).trimmed() != kVersioACTPR3)
        return;
    const QString resta = text.mid(finalLinia + 2);
    // At least 11 characters are needed after the version line, enough to reach into the first
    // date.
    if (resta.size() <= 10)
        return;
    parConfig.CercaAutomatica = resta.at(0) == QLatin1Char('1');
    parConfig.DiesCerca = m61::TexteAEnter(resta.mid(1, 3));
    // An interval of 0 days is raised to 1.
    if (parConfig.DiesCerca == 0)
        parConfig.DiesCerca = 1;
    // An unreadable date becomes 0, and DataUltimaCercaValida is set to true only when the text
    // was a date.
    parConfig.DataUltimaCerca = DataDeTexteACTPR3(resta.mid(4, 8), 0, &parConfig.DataUltimaCercaValida);
    // The second date starts at position 12 and is read when the line has at least 17 characters;
    // otherwise, or when it is no date, the default stays.
    if (resta.size() > 16)
        parConfig.SegonaData = DataDeTexteACTPR3(resta.mid(12, 8), parConfig.SegonaData);
}

void GravaFitxerACTPR3(const QString& parCarpeta, const QString& parPrefix, const M61ConfigActualitzacio& parConfig)
{
    GravaStreamAFitxer(NomFitxerACTPR3(parCarpeta, parPrefix), FormatFitxerACTPR3(parConfig));
}

QString PrefixConfigActualitzacio()
{
    QString prefix = M61GLOB->CodiModulFitxers;
    // A historic program adds its year, so that it keeps a settings file apart from the current
    // program's.
    if (M61GLOB->EsProgramaHistoric())
        prefix += QString::number(M61GLOB->ExerciciHistoricCorrecte());
    return prefix;
}

void LlegeixConfigActualitzacio(M61ConfigActualitzacio& parConfig)
{
    LlegeixFitxerACTPR3(M61GLOB->CarpetaArrel, PrefixConfigActualitzacio(), parConfig);
}

void GravaConfigActualitzacio(const M61ConfigActualitzacio& parConfig)
{
    GravaFitxerACTPR3(M61GLOB->CarpetaArrel, PrefixConfigActualitzacio(), parConfig);
}

void MarcaCercaActualitzacio()
{
    M61ConfigActualitzacio config;
    // The file is read first so that the switch, the days and the second date survive the rewrite;
    // just the day of the last search changes.
    LlegeixConfigActualitzacio(config);
    config.DataUltimaCerca = m61::DataADies(QDate::currentDate());
    GravaConfigActualitzacio(config);
}

bool EsAnyActualitzable(bool parHistoric, int parAny, int parAnyActual)
{
    // A program that is not historic always qualifies. For a historic one, with 2020 as the
    // current year, 2018 to 2020 qualify, while 2017 and 2021 do not.
    return !parHistoric || (parAny <= parAnyActual && parAny >= parAnyActual - 2);
}

bool EsAnyActualitzable()
{
    return EsAnyActualitzable(M61GLOB->EsProgramaHistoric(), M61GLOB->ExerciciHistoricCorrecte(), QDate::currentDate().year());
}

QString DonaTitolDeclaracions(int parAny, int parIdioma)
{
    // Language 2 is Catalan; any other number gets the Spanish wording.
    const bool catala = parIdioma == 2;
    QString titol = (catala ? QStringLiteral("Declaracions ") : QStringLiteral("Declaraciones ")) + QString::number(parAny);
    // 2009 gives "Declaraciones 2009 (y anteriores)"; from 2010 on the year stands alone.
    if (parAny < 2010)
        titol += catala ? QStringLiteral(" (i anteriors)") : QStringLiteral(" (y anteriores)");
    return titol;
}

QString DonaUnitatDades()
{
    // Drive G: is preferred when it is ready, C: otherwise.
    return UnitatPreparada(QStringLiteral("G")) ? QStringLiteral("G") : QStringLiteral("C");
}

bool OperaCopiaEntreCarpetes(const QString& parLocal, const QString& parServidor, bool parEsServidor, int parOperacio)
{
    // This check matters: in the walk, a number that is not 0 to 3 falls into the branch that
    // deletes files. The result can be true for operations 0 and 1 alone.
    if (parOperacio < 0 || parOperacio > 5)
        return false;
    return OperaCarpetaACT(parLocal, parServidor, parEsServidor, parOperacio, 0);
}

bool OperaCopiaInstalacio(const QString& parNom, int parOperacio)
{
    const QString carpeta = kCarpetaVeltrACT + QStringLiteral("INSTAL_") + parNom + QLatin1Char('\\');
    // The local side uses the data drive of this computer, while "C:" on the server side is passed
    // on as a server path. For the name "X" both end in "\VELTR\INSTAL_X\".
    return OperaCopiaEntreCarpetes(DonaUnitatDades() + QLatin1Char(':') + carpeta, QStringLiteral("C:") + carpeta, true, parOperacio);
}

// Without a data server here, the copies never travel: the workstation's copy is the only one.
void PublicaCopiaInstalacio(const QString& parNom)
{
    if (!DadesClientServidor)
        return;
    // Compare, clear the server's folder, then copy. Clearing must come before copying, or it
    // would delete the new files; it also removes server files that the local copy no longer has.
    if (OperaCopiaInstalacio(parNom, 0)) {
        OperaCopiaInstalacio(parNom, 4);
        OperaCopiaInstalacio(parNom, 2);
    }
}

void PortaCopiaInstalacio(const QString& parNom)
{
    if (!DadesClientServidor)
        return;
    // The same three steps in the other direction: compare from the server, clear the local
    // folder, copy from the server.
    if (OperaCopiaInstalacio(parNom, 1)) {
        OperaCopiaInstalacio(parNom, 5);
        OperaCopiaInstalacio(parNom, 3);
    }
}

bool CopiaServidorMesNova(const QString& parNom, m61::TDateTime parData)
{
    if (!DadesClientServidor)
        return false;
    const QString carpeta = M61GLOB->CarpetaArrel + QStringLiteral("INSTAL_") + parNom + QLatin1Char('\\');
    QString instalador = carpeta + QStringLiteral("SETUP.EXE");
    // The installer may lie in the folder itself or under DISK1; when neither place has it there
    // is no copy to offer.
    if (!ExisteixFitxer(instalador, true))
        instalador = carpeta + QStringLiteral("DISK1\\SETUP.EXE");
    if (!ExisteixFitxer(instalador, true))
        return false;
    // The last 9 characters are "SETUP.EXE", so cutting them leaves the folder where the installer
    // was found. The date is taken from "_SETUP.1" beside it, not from the installer.
    const QDateTime data = DataFitxerACT(instalador.left(instalador.size() - 9) + QStringLiteral("_SETUP.1"), true);
    // Whole days are compared, so a copy dated the same day as parData is not newer.
    return data.isValid() && m61::DataADies(data.date()) > parData;
}

QString NomMarcaModuls()
{
    return M61GLOB->CarpetaPrograma + M61GLOB->CodiModulFitxers + QStringLiteral("MODTST.TXT");
}

// The marker is an empty file whose presence is the message: true removes it, false creates it.
void PosaMarcaModuls(bool parEsborra)
{
    if (parEsborra)
        EsborraFitxer(NomMarcaModuls(), false);
    else
        GravaStreamAFitxer(NomMarcaModuls(), QByteArray());
}

namespace {

// A module of the check: the file whose presence (and date, when given) says it is installed.
struct TM61ModulACT {
    // Bit position in the requested set, turned into a mask by BitModul.
    int Bit;
    const char* Fitxer;
    const char* DataMinima;  // "yyyymmdd", empty when presence is enough
    // Code noted as requested whether or not the module is installed.
    const char* Demanat;
    // Code listed when the module is missing. It can differ from the requested one: the row of bit
    // 14 asks for "MD07" and reports "LGPY".
    const char* Codi;
    const char* DataLlancament;
    const char* TitolCastella;
    const char* TitolCatala;
};

// Every requested row is checked, and the order of the rows is the order of the results. The row
// with bit 8 also marks the place where the platform of bits 5 to 7 is handled, so it must stay
// even if its own module is dropped.
const TM61ModulACT kModulsACT[] = {
    {2, "C:\\VELTR\\IVAMI09.JAR", "20091222", "MD01", "MD01", "20091222", "390_2009 - Módulo Impresión modelo 390 ejercicio 2009",
     "390_2009 - Mòdul Impressió model 390 exercici 2009"},
    {3, "C:\\VELTR\\IVAMI10.JAR", "20101227", "MD04", "MD04", "20110104", "390_2010 - Módulo Impresión modelo 390 ejercicio 2010",
     "390_2010 - Mòdul Impressió model 390 exercici 2010"},
    {4, "C:\\VELTR\\IVAMI11.JAR", "20111213", "MD06", "MD06", "20111222", "390_2011 - Módulo Impresión modelo 390 ejercicio 2011",
     "390_2011 - Mòdul Impressió model 390 exercici 2011"},
    {8, "C:\\VELTR\\MIPF2013\\mipf13pdf.jar", "20130219", "MD08", "MD08", "20130221", "MIPF_2013 - Módulo Impr./Verif. MIPF Ejercicio 2013",
     "MIPF_2013 - Mòdul Impr./Verif. MIPF Exercici 2013"},
    {9, "C:\\VELTR\\MIPF2014\\mipf14pdf.jar", "20140122", "MD10", "MD10", "20140124", "MIPF_2014 - Módulo Impr./Verif. MIPF Ejercicio 2014",
     "MIPF_2014 - Mòdul Impr./Verif. MIPF Exercici 2014"},
    {10, "C:\\VELTR\\BR_VER.TXT", "20110510", "MD02", "MD02", "20110510", "BRIMA7 - Módulo PDA Lectura Stock Almacén",
     "BRIMA7 - Mòdul PDA Lectura Stock Magatzem"},
    {11, "C:\\VELTR\\AutoFirma_1.4_beta_6.JAR", "20150702", "MD05", "MD05", "20150703", "KVFac_e - Módulo de Firmado para Facturae",
     "KVFac_e - Mòdul de Signatura per a Facturae"},
};

// At most one of these is checked per call, so the row order is a priority: 15, 12, 13, 14.
const TM61ModulACT kModulsExclusiusACT[] = {
    {15, "C:\\VELTR\\AEAT_201\\20107PDF.JAR", "20080613", "MD04", "MD04", "20080617", "201_2007 - Módulo Impresión modelo 201 ejercicio 2007",
     "201_2007 - Mòdul Impressió model 201 exercici 2007"},
    {12, "C:\\VELTR\\TEAMVIEWERQSQ9.EXE", "", "MR01", "MR01", "", "ASPQ9 - Módulo Asistencia Personalizada",
     "ASPQ9 - Mòdul Assistència Personalitzada"},
    {13, "C:\\VELTR\\M61SPEL1.ADM", "", "MD07", "MD07", "19000101", "LINQO7 - Diccionarios Verificación Ortográfica",
     "LINQO7 - Diccionaris Verificació Ortogràfica"},
    {14, "C:\\ZLINE72\\LGPYPRJ.EXE", "", "MD07", "LGPY", "19000101", "LGPY - Actualización percepciones desde LEDGA7-M72",
     "LGPY - Actualització percepcions de LEDGA7-M72"},
};

// Whether the file is there and, with a minimum date, dated that day or later.
bool FitxerModulInstallat(const QString& parFitxer, const QString& parDataMinima)
{
    TSearchRec registre;
    const bool trobat = BuscaPrimerFitxer(parFitxer, faAnyFile, registre, false) == 0;
    const QDateTime data = registre.Time;
    TancaBuscaFitxers(registre, false);
    if (!trobat)
        return false;
    // An empty minimum accepts a file of any date. Otherwise the file's day counts without its
    // time, and the minimum day itself is enough.
    return parDataMinima.isEmpty() || data.date() >= QDate::fromString(parDataMinima, QStringLiteral("yyyyMMdd"));
}

void AfegeixMancantACT(TM61LlistesModuls& parLlistes, const QString& parTitol, const QString& parCodi, const QString& parData)
{
    // The three lists run in parallel: the same index in each describes one missing module, so
    // they must grow together.
    parLlistes.TitolsMancants.append(parTitol);
    parLlistes.CodisMancants.append(parCodi);
    parLlistes.DatesMancants.append(parData);
}

void ComprovaModulACT(TM61LlistesModuls& parLlistes, const TM61ModulACT& parModul, int parIdioma, const QString& parDataMinima,
                      const QString& parDataLlancament)
{
    // Recorded before the test, so Demanats also contains modules that turn out to be installed.
    parLlistes.Demanats.append(QString::fromLatin1(parModul.Demanat));
    if (!FitxerModulInstallat(QString::fromUtf8(parModul.Fitxer), parDataMinima))
        AfegeixMancantACT(parLlistes, QString::fromUtf8(parIdioma == 2 ? parModul.TitolCatala : parModul.TitolCastella),
                          QString::fromLatin1(parModul.Codi), parDataLlancament);
}

QString TexteDataACT(m61::TDateTime parData)
{
    // Zero gives an empty text, which FitxerModulInstallat takes as no minimum date.
    return parData == 0 ? QString() : m61::DataATexteAAAAMMDD(parData);
}

}  // namespace

int DonaAnyModuls(M61ModulsNecessaris parModuls)
{
    // The year is 1993 plus the bit number. The lowest bit set wins when several are requested,
    // and 0 means that no year was.
    for (int bit = kPrimerBitAny; bit <= kDarrerBitAny; ++bit)
        if (parModuls & BitModul(bit))
            return 1993 + bit;
    return 0;
}

void DonaVersioJava(QString& parCarpeta, QString& parVersio)
{
    parCarpeta.clear();
    parVersio.clear();
    QString carpeta = QString::fromLocal8Bit(qgetenv("JAVA_HOME")).trimmed();
    // Trailing slashes would make fileName() empty below; a lone "/" is kept.
    while (carpeta.size() > 1 && carpeta.endsWith(QLatin1Char('/')))
        carpeta.chop(1);
    if (carpeta.isEmpty())
        return;
    parCarpeta = carpeta;
    const QString nom = QFileInfo(carpeta).fileName().toUpper();
    // The version is read from the folder's name: "jre1.8.0" gives "1.8.0" and "j2re1.4.2" gives
    // "1.4.2". Any other name gives "Z", which sorts after the digits and so passes the minimum
    // test in LlistaModulsNecessaris.
    if (nom.startsWith(QLatin1String("J2RE")))
        parVersio = nom.mid(4);
    else if (nom.startsWith(QLatin1String("JRE")))
        parVersio = nom.mid(3);
    else
        parVersio = QStringLiteral("Z");
}

namespace {

// Here the SSL libraries of the mail are the system's OpenSSL ones, not files of the installation.
bool BibliotequesSSLInstallades()
{
    // Both libraries must load. They are opened just for the test and closed again.
    for (const char* biblioteca : {"libssl.so.3", "libcrypto.so.3"}) {
        void* handle = dlopen(biblioteca, RTLD_LAZY);
        if (!handle)
            return false;
        dlclose(handle);
    }
    return true;
}

}  // namespace

TM61LlistesModuls LlistaModulsNecessaris(M61ModulsNecessaris parModuls, int parIdioma, m61::TDateTime parDataAssistencia)
{
    // Bits 0 to 11 add up freely: each requested module is checked. The exclusive ones at the end
    // yield at most one entry.
    TM61LlistesModuls llistes;
    const bool catala = parIdioma == 2;
    if (parModuls & BitModul(0)) {
        llistes.Demanats.append(QStringLiteral("MD09"));
        if (!BibliotequesSSLInstallades())
            AfegeixMancantACT(llistes, catala ? QStringLiteral("SSL - Tramesa E-mail amb SSL") : QStringLiteral("SSL - Envío E-mail con SSL"),
                              QStringLiteral("MD09"), QStringLiteral("20120123"));
    }
    if (parModuls & BitModul(1)) {
        llistes.Demanats.append(QStringLiteral("MR00"));
        QString carpeta, versio;
        DonaVersioJava(carpeta, versio);
        // The versions are compared as text: "1.4.2" is below "1.6", while "Z" is not.
        if (carpeta.isEmpty() || versio < QLatin1String("1.6"))
            AfegeixMancantACT(llistes,
                              catala ? QStringLiteral("JAVA_1_6 - Interpret de JAVA Versió 6") : QStringLiteral("JAVA_1_6 - Intérprete de JAVA Versión 6"),
                              QStringLiteral("MR00"), QStringLiteral("20071204"));
    }
    for (const TM61ModulACT& modul : kModulsACT) {
        // Handled on reaching this row whether or not bit 8 is requested, which puts the platform
        // after the modules of bits 2 to 4 in the lists.
        if (modul.Bit == 8) {
            // The informative-returns platform: bits 5 to 7, the lowest set decides.
            static const char* const datesMinimes[] = {"20091215", "20101220", "20111221"};
            static const char* const datesLlancament[] = {"20091221", "20101221", "20111223"};
            for (int bit = 5; bit <= 7; ++bit) {
                if (!(parModuls & BitModul(bit)))
                    continue;
                // Bit 5 gives 9, padded to "09", hence the title "INF_2009"; bit 7 gives
                // "INF_2011".
                const QString yy = QString::number(bit + 4).rightJustified(2, QLatin1Char('0'));
                const QString titol = QStringLiteral("INF_20") + yy
                                    + (catala ? QStringLiteral(" - Declaracions Informatives 20") : QStringLiteral(" - Declaraciones Informativas 20")) + yy;
                // The three years share one file, so the minimum date is what tells them apart;
                // bit - 5 picks it from the tables above.
                const TM61ModulACT plataforma {bit, "C:\\VELTR\\AEAT\\PlataformaModulosInformativas.jar", datesMinimes[bit - 5], "MD03", "MD03",
                                               datesLlancament[bit - 5], "", ""};
                llistes.Demanats.append(QStringLiteral("MD03"));
                if (!FitxerModulInstallat(QString::fromLatin1(plataforma.Fitxer), QString::fromLatin1(plataforma.DataMinima)))
                    AfegeixMancantACT(llistes, titol, QStringLiteral("MD03"), QString::fromLatin1(plataforma.DataLlancament));
                // Stops at the first bit set, so the platform is requested once at most.
                break;
            }
        }
        if (parModuls & BitModul(modul.Bit))
            ComprovaModulACT(llistes, modul, parIdioma, QString::fromLatin1(modul.DataMinima), QString::fromLatin1(modul.DataLlancament));
    }
    // The exclusive requests: a year first, then bits 15, 12, 13 and 14.
    if (const int any = DonaAnyModuls(parModuls)) {
        const QString nom = QStringLiteral("TAXORA7") + QString::number(any);
        llistes.Demanats.append(nom);
        // Presence is enough here, as no minimum date is given.
        if (!FitxerModulInstallat(QStringLiteral("C:\\VELTR\\") + nom + QStringLiteral(".EXE"), QString()))
            AfegeixMancantACT(llistes, nom + QStringLiteral(" - ") + DonaTitolDeclaracions(any, parIdioma), QStringLiteral("TXO") + QString::number(any),
                              QStringLiteral("19000101"));
        // A requested year leaves here, so bits 12 to 15 are then not looked at.
        return llistes;
    }
    for (const TM61ModulACT& modul : kModulsExclusiusACT) {
        if (!(parModuls & BitModul(modul.Bit)))
            continue;
        // The table has no dates for bit 12. The caller's date serves both as the minimum for the
        // file and as the date listed; when it is 0, presence is enough.
        const bool assistencia = modul.Bit == 12;
        ComprovaModulACT(llistes, modul, parIdioma, assistencia ? TexteDataACT(parDataAssistencia) : QString::fromLatin1(modul.DataMinima),
                         assistencia ? TexteDataACT(parDataAssistencia) : QString::fromLatin1(modul.DataLlancament));
        break;
    }
    return llistes;
}

QByteArray LiniaDataPrograma(const QString& parDataCompilacio)
{
    // The text has the day at 0, the month at 3 and the two-digit year at 6: "05/03/12" gives
    // "20120305" and a line end. Years "91" to "99" get century 19, the others 20.
    const QString yy = parDataCompilacio.mid(6, 2);
    const QString segle = yy > QLatin1String("90") ? QStringLiteral("19") : QStringLiteral("20");
    return (segle + yy + parDataCompilacio.mid(3, 2) + parDataCompilacio.left(2)).toLatin1() + "\r\n";
}

namespace {

QString TitolProgramaACT(const QString& parRegistre = QString())
{
    QString titol = QCoreApplication::applicationName();
    // For this program the title also carries four characters of the log's file name, positions 6
    // to 9 after removing folder and extension: "ABCDEF2012.TXT" adds "2012".
    if (!parRegistre.isEmpty() && M61GLOB->NomPrograma == QLatin1String("TAXORA7")) {
        const QString nom = parRegistre.mid(parRegistre.lastIndexOf(QLatin1Char('\\')) + 1);
        titol += QLatin1Char(' ') + nom.left(nom.lastIndexOf(QLatin1Char('.')) < 0 ? nom.size() : nom.lastIndexOf(QLatin1Char('.'))).mid(6, 4);
    }
    return QStringLiteral(" Programa ") + titol;
}

// The program is older than the data: the user is told to update. Answers true unless the
// marker "M61NVEPU.M61" says not to.
bool AvisaProgramaAntic(const QString& parRegistre)
{
    if (ExisteixFitxer(M61GLOB->CarpetaPrograma + QStringLiteral("M61NVEPU.M61"), false))
        return false;
    if (CalVerificarPujada())
        PosaMarcaModuls(true);
    const QString nomPrograma = M61GLOB->NomPrograma;
    // The historic program's installer copy has its own name: the program's name, "H" and the
    // year.
    const QString nomCopia = M61GLOB->EsProgramaHistoric() ? nomPrograma + QLatin1Char('H') + QString::number(M61GLOB->ExerciciHistoricCorrecte())
                                                           : nomPrograma;
    const QDateTime dataExecutable = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    // Without a readable file date this is 0, and a server copy with a later date then counts as
    // newer.
    const m61::TDateTime data = dataExecutable.isValid() ? m61::DataADies(dataExecutable.date()) : 0;
    // The two messages differ in where the update would come from. The button pressed is not
    // looked at, so Cancel gives the same result as Ok.
    if (CopiaServidorMesNova(nomCopia, data))
        MostraMissatgeM61(QStringLiteral("El programa DEBE actualizarse en este ordenador.\r\n\r\nPulse el botón {b}Aceptar{n} para realizar la actualización."),
                          m61Error, m61b::Ok | m61b::Cancel, 0, TitolProgramaACT(parRegistre));
    else
        MostraMissatgeM61(QStringLiteral("El programa DEBE actualizarse en este ordenador.\r\nPulse el botón {b}Aceptar{n} para descargar la "
                                         "actualización de Internet e instalarla. "),
                          m61Error, m61b::Ok | m61b::Cancel, 0, TitolProgramaACT(parRegistre));
    // The installer and the maker's updater are Windows programs: accepting starts nothing here.
    return true;
}

}  // namespace

// Answers true after reporting that the log cannot be written or that the program is older than
// the data, and false when the program may go on. With a complement code the check is skipped.
bool ComprovaVersioEstacio()
{
    if (!M61GLOB->CodiComplement.isEmpty())
        return false;
    const QString registre = M61GLOB->CarpetaArrel + DonaNomRegistreOperacions();
    QFile fitxer(CamiLocal(registre));
    // Opening for reading and writing creates a log that does not exist yet. It is then empty and
    // gets its first line in the last branch below.
    if (fitxer.fileName().isEmpty() || !fitxer.open(QIODevice::ReadWrite)) {
        const QString text = registre.toUpper().startsWith(QLatin1String("G:"))
                                 ? QStringLiteral("El programa no puede escribir en el disco G:")
                                 : QStringLiteral("El programa no puede escribir en el archivo : \r") + registre;
        MostraMissatgeM61(text, m61Error, m61b::Ok, 0, TitolProgramaACT());
        return true;
    }
    // Ten bytes are the whole first line: eight digits of the date and the line end.
    const QByteArray inici = fitxer.read(10);
    const QByteArray linia = LiniaDataPrograma(M61GLOB->VersionsPrograma[3]);
    bool acaba = false;
    if (inici.size() >= 10) {
        const QByteArray programa = linia.left(8);
        const QByteArray dades = inici.left(8);
        // Year, month and day stand in that order with fixed widths, so comparing the bytes
        // compares the dates. Equal dates change nothing.
        if (programa < dades) {
            acaba = AvisaProgramaAntic(registre);
        } else if (programa > dades) {
            // The newer program leaves its date for the other workstations. The read moved the
            // position, so it goes back to the start; the new line is as long as the old one, and
            // the rest of the log stays intact.
            fitxer.seek(0);
            fitxer.write(linia);
            // The marker is removed when a newer program has just run for the first time on this
            // data.
            PosaMarcaModuls(true);
        }
    } else {
        // Fewer than ten bytes means there is no complete date line, so the program's own date is
        // written without any comparison.
        fitxer.seek(0);
        fitxer.write(linia);
    }
    fitxer.close();
    return acaba;
}
