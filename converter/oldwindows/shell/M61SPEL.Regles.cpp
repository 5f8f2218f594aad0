/*
 * Spelling settings are kept as one INI section in Windows-1252 text, and user dictionaries as
 * binary blocks in files of their own. Reading goes from the file through a map of upper-case keys
 * into the settings structure; writing builds the whole text and replaces the file in one step.
 * Both directions share the option table and the list format, so they must change together. Other
 * functions build and parse file names, search folders for a dictionary, and translate option bits
 * to and from the engine's set. The dictionary factory ties a dictionary object to its file
 * through load and save hooks.
 */
#include "M61SPEL.Regles.h"

#include "CodePages.h"
#include "DataServer.h"
#include "M72.Defs.Errors.h"
#include "SpellingDictionaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const char* const kFitxerVeltrSpel = "G:\\VELTR\\";

// The option keys in the writing order, each with its engine option number and read default.
struct tClauOpcioSpel {
    const char* Clau;
    int Opcio;
    bool Defecte;
};
// Both the writer and the reader walk this table, so an option missing here is neither saved nor
// restored. The second column is a bit position in Opcions, not a mask. The default applies when
// the key is absent from the file.
constexpr tClauOpcioSpel kClausOpcionsSpel[] = {
    {"_soUpcase", kSpelMajuscules, false},         {"_soNumbers", kSpelNumeros, true},
    {"_soHTML", kSpelEtiquetes, true},             {"_soInternet", kSpelInternet, true},
    {"_soQuoted", kSpelCitades, false},            {"_soAbbreviations", kSpelAbreviatures, true},
    {"_soPrimaryOnly", kSpelNomesPrincipal, true}, {"_soRepeated", kSpelRepetides, false},
    {"_soDUalCaps", kSpelDuesMajuscules, false},   {"_soLiveSpelling", kSpelCorreccioViva, false},
    {"_soLiveCorrect", kSpelCorregeixEscrivint, false}, {"_soUser1", kSpelUsuari1, false},
    {"_soUser2", kSpelUsuari1 + 1, false},         {"_soUser3", kSpelUsuari1 + 2, false},
    {"_soUser4", kSpelUsuari1 + 3, false},
};

// The engine's options in the order of its own enum, by option number.
constexpr int kOpcioMotorSpel[15] = {soLiveSpelling, soLiveCorrect, soUpcase, soNumbers, soHTML,
                                     soInternet, soQuoted, soAbbreviations, soPrimaryOnly, soRepeated,
                                     soDualCaps, soUser1, soUser2, soUser3, soUser4};

QString SignaSpel(bool parValor)
{
    return parValor ? QStringLiteral("+") : QStringLiteral("-");
}

// A list "_Main" with two items becomes _Main_count=2, _Main_0=... and _Main_1=..., numbered from
// 0. An empty list still writes its count of 0.
void EscriuLlistaSpel(QStringList& parLinies, const QString& parClau, const QStringList& parLlista)
{
    parLinies << parClau + QStringLiteral("_count=") + QString::number(parLlista.size());
    for (int i = 0; i < parLlista.size(); ++i)
        parLinies << parClau + u'_' + QString::number(i) + u'=' + parLlista.at(i);
}

// The section's values, by key as written (the old INI reader compares keys without case).
using tValorsSpel = QHash<QString, QString>;

QString ValorSpel(const tValorsSpel& parValors, const QString& parClau, const QString& parDefecte = QString())
{
    // Keys are stored in upper case by LlegeixSeccioSpel, so the lookup must convert too. The
    // default replaces an absent key only; a key present with nothing after the equals sign gives
    // an empty value.
    const auto trobat = parValors.constFind(parClau.toUpper());
    return trobat == parValors.constEnd() ? parDefecte : trobat.value();
}

QStringList LlegeixLlistaSpel(const tValorsSpel& parValors, const QString& parClau)
{
    bool numeric = false;
    // A missing or non-numeric count makes the list empty, whatever items follow.
    const int nombre = ValorSpel(parValors, parClau + QStringLiteral("_count")).trimmed().toInt(&numeric);
    QStringList llista;
    if (!numeric)
        return llista;
    for (int i = 0; i < nombre; ++i) {
        const QString item = ValorSpel(parValors, parClau + u'_' + QString::number(i));
        // Gaps are skipped and later items move up: with a count of 3 and no item 1, the result
        // holds items 0 and 2.
        if (!item.isEmpty())
            llista << item;
    }
    return llista;
}

tValorsSpel LlegeixSeccioSpel(const QByteArray& parText)
{
    tValorsSpel valors;
    bool dins = false;
    for (QString linia : DescodificaCodePage(parText, CodePage::Windows1252).split(u'\n')) {
        // Splitting at the line feed leaves the carriage return of a CRLF ending, which would
        // otherwise become part of the value.
        if (linia.endsWith(u'\r'))
            linia.chop(1);
        const QString neta = linia.trimmed();
        if (neta.startsWith(u'[')) {
            // Any header line switches reading on or off, so keys of other sections are ignored
            // and a repeated section of ours is read as a continuation.
            dins = neta.compare(u'[' + NomSeccioConfiguracioSpel() + u']', Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype igual = linia.indexOf(u'=');
        // Skips lines with no equals sign as well as those with an empty key.
        if (!dins || igual <= 0)
            continue;
        const QString clau = linia.left(igual).trimmed().toUpper();
        // The first of duplicate keys wins. Only the key is trimmed; spaces around the value are
        // kept.
        if (!valors.contains(clau))
            valors.insert(clau, linia.mid(igual + 1));
    }
    return valors;
}

bool EscriuFitxerSpel(const QString& parFitxer, const QByteArray& parDades)
{
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure leaves the
    // earlier file as it was. An error in write also makes commit return false, which is why its
    // result is not tested separately.
    QSaveFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::WriteOnly))
        return false;
    fitxer.write(parDades);
    return fitxer.commit();
}

}  // namespace

QString NomSeccioConfiguracioSpel()
{
    return QStringLiteral("M61SPEL_V1.0");
}

// The user code as part of a file name: a separator in it (no file name could hold one on the old
// system) must not lead the name out of the root folder.
static QString CodiUsuariFitxerSpel(const QString& parUsuari)
{
    QString codi = parUsuari.trimmed();
    return codi.replace(u'/', u'_').replace(u'\\', u'_');
}

QString FitxerConfiguracioSpel(const QString& parCarpetaArrel, const QString& parUsuari)
{
    return parCarpetaArrel + QStringLiteral("M61SPEL") + CodiUsuariFitxerSpel(parUsuari) + QStringLiteral(".CFG");
}

QString FitxerDiccionariUsuariSpel(const QString& parCarpetaArrel, const QString& parUsuari, int parIdioma)
{
    // The language number follows the user code directly: user A and language 2 give
    // M61SPELA2.ADU. The folder must already end in a separator.
    return parCarpetaArrel + QStringLiteral("M61SPEL") + CodiUsuariFitxerSpel(parUsuari) + QString::number(parIdioma)
           + QStringLiteral(".ADU");
}

QString NomDiccionariPrincipalSpel(int parIdioma)
{
    return QStringLiteral("M61SPEL") + QString::number(parIdioma) + QStringLiteral(".ADM");
}

int IdiomaDiccionariUsuariSpel(const QString& parFitxer)
{
    // Backslashes are converted first because QFileInfo splits only at the forward slash on
    // systems other than Windows.
    const QString nom = QFileInfo(QString(parFitxer).replace(u'\\', u'/')).fileName();
    // Index 8 is the language when the user code has one character: in M61SPELA2.ADU it is the 2.
    // A shorter name, or another character there, gives 0.
    return nom.size() >= 9 && nom.at(8).isDigit() ? nom.at(8).digitValue() : 0;
}

int IdiomaDiccionariPrincipalSpel(const QString& parFitxer)
{
    // A main dictionary's name has no user code, so its language digit stands one place earlier,
    // as in M61SPEL2.ADM.
    return NumeroIdiomaPosicio8(QFileInfo(QString(parFitxer).replace(u'\\', u'/')).fileName());
}

QByteArray TextConfiguracioSpel(const tM61ConfiguracioSpel& parConfiguracio)
{
    // The _FirstRun mark is required: LlegeixConfiguracioSpel rejects a section without it.
    QStringList linies {u'[' + NomSeccioConfiguracioSpel() + u']', QStringLiteral("_FirstRun=+")};
    EscriuLlistaSpel(linies, QStringLiteral("_Main"), parConfiguracio.Principals);
    EscriuLlistaSpel(linies, QStringLiteral("_Custom"), parConfiguracio.Personals);
    EscriuLlistaSpel(linies, QStringLiteral("_MSWordCustom"), parConfiguracio.PersonalsWord);
    linies << QStringLiteral("_ActiveCustom=") + parConfiguracio.PersonalActiu;
    for (const tClauOpcioSpel& clau : kClausOpcionsSpel)
        linies << QString::fromLatin1(clau.Clau) + u'=' + SignaSpel(parConfiguracio.Opcions & (1u << clau.Opcio));
    linies << QStringLiteral("_DialogX=") + parConfiguracio.DialogX << QStringLiteral("_DialogY=") + parConfiguracio.DialogY;
    EscriuLlistaSpel(linies, QStringLiteral("_NewPaths"), parConfiguracio.Carpetes);
    linies << QStringLiteral("_QuoteChars=") + parConfiguracio.CaractersCita;
    return CodificaCodePageSubstituint(linies.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), CodePage::Windows1252);
}

// Returns false if the file cannot be opened or the section lacks a valid _FirstRun mark. In both
// cases parConfiguracio is left untouched, so the caller's defaults survive.
bool LlegeixConfiguracioSpel(const QString& parFitxer, tM61ConfiguracioSpel& parConfiguracio)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    const tValorsSpel valors = LlegeixSeccioSpel(fitxer.readAll());
    if (ValorSpel(valors, QStringLiteral("_FirstRun"), QStringLiteral("-")) == u"-")
        return false;
    parConfiguracio.Principals = LlegeixLlistaSpel(valors, QStringLiteral("_Main"));
    parConfiguracio.Personals = LlegeixLlistaSpel(valors, QStringLiteral("_Custom"));
    parConfiguracio.PersonalsWord = LlegeixLlistaSpel(valors, QStringLiteral("_MSWordCustom"));
    parConfiguracio.PersonalActiu = ValorSpel(valors, QStringLiteral("_ActiveCustom"));
    // Cleared first because the loop can only set bits. An absent key takes its table default,
    // while a present one counts as on only if its value is exactly a plus sign.
    parConfiguracio.Opcions = 0;
    for (const tClauOpcioSpel& clau : kClausOpcionsSpel)
        if (ValorSpel(valors, QString::fromLatin1(clau.Clau), SignaSpel(clau.Defecte)) == u"+")
            parConfiguracio.Opcions |= 1u << clau.Opcio;
    // The position is kept as text, with -1 when the file has none.
    parConfiguracio.DialogX = ValorSpel(valors, QStringLiteral("_DialogX"), QStringLiteral("-1"));
    parConfiguracio.DialogY = ValorSpel(valors, QStringLiteral("_DialogY"), QStringLiteral("-1"));
    parConfiguracio.Carpetes = LlegeixLlistaSpel(valors, QStringLiteral("_NewPaths"));
    parConfiguracio.CaractersCita = ValorSpel(valors, QStringLiteral("_QuoteChars"));
    return true;
}

bool GravaConfiguracioSpel(const QString& parFitxer, const tM61ConfiguracioSpel& parConfiguracio)
{
    return EscriuFitxerSpel(parFitxer, TextConfiguracioSpel(parConfiguracio));
}

void CompletaCarpetesSpel(QStringList& parCarpetes, const QString& parCarpetaPrograma)
{
    // Missing folders go at the end, the program's first. Order matters because
    // CarpetaAmbDiccionariSpel returns the first match; the comparison ignores case but not a
    // trailing separator.
    for (const QString& carpeta : {parCarpetaPrograma, QString::fromLatin1(kFitxerVeltrSpel)})
        if (!parCarpetes.contains(carpeta, Qt::CaseInsensitive))
            parCarpetes << carpeta;
}

QString CarpetaAmbDiccionariSpel(const QStringList& parCarpetes, const QString& parDiccionari)
{
    for (const QString& carpeta : parCarpetes) {
        // Only a path with a backslash is mapped through CamiLocal; others are used as they are.
        // An empty one is skipped, since QDir would take it for the current directory.
        const QString local = carpeta.contains(u'\\') ? CamiLocal(carpeta) : carpeta;
        if (local.isEmpty())
            continue;
        const QDir directori(local);
        // The names are listed and compared without case, because asking for the exact name could
        // miss the file on a case-sensitive system. The folder returned ends in a slash, and an
        // empty string means that none holds it.
        for (const QString& fitxer : directori.entryList(QDir::Files))
            if (fitxer.compare(parDiccionari, Qt::CaseInsensitive) == 0)
                return directori.absolutePath() + u'/';
    }
    return QString();
}

tM72OpcionsOrtografiques OpcionsMotorDeSpel(quint32 parOpcions)
{
    tM72OpcionsOrtografiques opcions;
    // Bit n stands for the engine option at index n of kOpcioMotorSpel, so that array's order must
    // match the option numbers. Bits from 15 up are dropped.
    for (int n = 0; n < 15; ++n)
        if (parOpcions & (1u << n))
            opcions.set(size_t(kOpcioMotorSpel[n]));
    return opcions;
}

// Inverse of OpcionsMotorDeSpel through the same array, so the fifteen known options survive a
// round trip.
quint32 OpcionsSpelDeMotor(const tM72OpcionsOrtografiques& parOpcions)
{
    quint32 valor = 0;
    for (int n = 0; n < 15; ++n)
        if (parOpcions.test(size_t(kOpcioMotorSpel[n])))
            valor |= 1u << n;
    return valor;
}

quint32 OpcionsSpelAcceptades(quint32 parOpcions, quint32 parMostrades)
{
    // Bits inside the mask come from parOpcions, the rest from parMostrades. If the mask were
    // binary 0011, then 0101 and 1010 would give 0001 | 1000 = 1001.
    return (parOpcions & kMascaraOpcionsSpelOK) | (parMostrades & ~kMascaraOpcionsSpelOK);
}

std::unique_ptr<tM72DiccionariUsuari> NouDiccionariUsuariSpel(int parIdioma, const QString& parFitxer)
{
    auto diccionari = std::make_unique<tM72DiccionariUsuari>(parIdioma);
    // The file name is captured by value because the hooks outlive this call. A file that cannot
    // be opened loads nothing and raises no error, so a user without a dictionary yet can start.
    diccionari->OnCarrega = [parFitxer](tM72DiccionariUsuari& parDiccionari) {
        QFile fitxer(parFitxer);
        if (fitxer.open(QIODevice::ReadOnly))
            parDiccionari.CarregaBloc(fitxer.readAll());
    };
    // A failed save is raised as an exception, with just the file's name in the message;
    // GravaDiccionariUsuariSpel called directly reports it by returning false.
    diccionari->OnDesa = [parFitxer](tM72DiccionariUsuari& parDiccionari) {
        if (!GravaDiccionariUsuariSpel(parDiccionari, parFitxer))
            throw EM72Error(QStringLiteral("No se ha podido grabar el diccionario del usuario\r")
                              + QFileInfo(parFitxer).fileName());
    };
    return diccionari;
}

bool GravaDiccionariUsuariSpel(const tM72DiccionariUsuari& parDiccionari, const QString& parFitxer)
{
    return EscriuFitxerSpel(parFitxer, parDiccionari.Bloc());
}

void BaixaDiccionariUsuari(int)
{
}

void PujaDiccionariUsuari(int)
{
}
