/*
 * Prepares and reads the texts that pass between the program, its updater and the update service,
 * and keeps the schedule of update checks in the CONFIG table. To update, a list of switches is
 * built, encoded and given to a new process of this same executable after "/actualiza:"; there
 * DonaParametreActualitza finds the argument and ObteParametres turns it back into fields. The
 * encoder and decoder, and the builders and the switch parser, are pairs that must change
 * together. Answers of the service are cut to text by TexteResposta and read by the
 * LlegeixResposta functions, which make an offer just when the installer's name is a plain file
 * name.
 */
#include "M72.Operacions.Actualitzacions.Funcions.h"

#include "DbConnection.h"
#include "InstaladorSignat.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>

namespace {

constexpr char cDigits[] = "0123456789ABCDEF";

void afegeixHex(QString& parText, quint8 parByte)
{
    parText += QLatin1Char(cDigits[parByte >> 4]);
    parText += QLatin1Char(cDigits[parByte & 15]);
}

// Capitals only, matching cDigits; -1 marks a character that is no digit.
int valorHex(QChar parC)
{
    const char16_t u = parC.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The amount added to the byte at a position, modulo 256. On day 10, position 0 gives 1 * 10 * 29
// = 290, which is 34; with parFix it is 29 on every day. Encoder and decoder must therefore use
// the same parFix and, when it is false, run on the same day of the month.
quint8 desplacament(int parPosicio, bool parFix)
{
    const int factor = parFix ? 1 : QDate::currentDate().day();
    return quint8((parPosicio + 1) * factor * 29);
}

// A file name without a drive or folder part.
bool esNomPla(const QString& parNom)
{
    // The colon needs its own test because "C:X" names a drive without a slash.
    return !parNom.isEmpty() && !parNom.contains(u'/') && !parNom.contains(u'\\') && !parNom.contains(u':')
           && parNom != QLatin1String(".") && parNom != QLatin1String("..");
}

QString senseExtensio(const QString& parNom)
{
    // Cuts at the last dot, so "A.B.EXE" becomes "A.B".
    const qsizetype punt = parNom.lastIndexOf(u'.');
    return punt < 0 ? parNom : parNom.left(punt);
}

// The switch list is cut at blanks, so a description must not contain them. ObteParametres changes
// underscores back to blanks, so an underscore in the original text also comes back as a blank.
QString ambGuions(QString parText)
{
    return parText.replace(u' ', u'_');
}

// An invalid date, or one of 1899 or earlier, means "none". The null keeps the date type, so the
// parameter still has one when it is bound.
QVariant dataONull(const QDate& parData)
{
    return parData.isValid() && parData.year() > 1899 ? QVariant(parData) : QVariant(QMetaType(QMetaType::QDate));
}

}  // namespace

tM72ConfiguracioServeiActualitzacions tM72ConfiguracioServeiActualitzacions::Llegeix()
{
    QSettings fitxer(winpaths::installPath(QStringLiteral("FABRICANTE.INI")), QSettings::IniFormat);
    fitxer.beginGroup(QStringLiteral("Actualizaciones"));
    tM72ConfiguracioServeiActualitzacions c;
    const auto valor = [&fitxer](const char* parClau, const QString& parDefecte = QString()) {
        return fitxer.value(QLatin1String(parClau), parDefecte).toString().trimmed();
    };
    c.Servidor = valor("Servidor");
    c.Editor = valor("Editor");
    c.FitxerConfianca = valor("Confianza");
    // A relative name is taken from the installation folder. An empty one is left empty, so that
    // "not configured" remains visible.
    if (!c.FitxerConfianca.isEmpty() && QDir::isRelativePath(c.FitxerConfianca))
        c.FitxerConfianca = winpaths::installPath(c.FitxerConfianca);
    c.ServidorDistribuidor = valor("ServidorDifusor");
    bool bo = false;
    const int port = valor("PuertoDifusor").toInt(&bo);
    // Text that is no number, or a port outside 1 to 65535, leaves the structure's own default in
    // place.
    if (bo && port > 0 && port < 65536)
        c.PortDistribuidor = port;
    c.UsuariDistribuidor = valor("UsuarioDifusor", c.UsuariDistribuidor);
    // The password is kept as written: blanks may belong to it.
    c.ClauDistribuidor = fitxer.value(QStringLiteral("ClaveDifusor"), c.ClauDistribuidor).toString();
    return c;
}

tConfiancaInstaladors tM72ConfiguracioServeiActualitzacions::Confianca() const
{
    return {FitxerConfianca, Editor};
}

QString CodificaConsulta(const QString& parConsulta)
{
    // The random letter, A to X, makes the same query give different digits from one call to
    // another. It belongs to the text, so it counts in the length used for the key.
    const QString text =
        parConsulta + QStringLiteral("&rnd=") + QChar(u'A' + QRandomGenerator::global()->bounded(24));
    const QByteArray bytes = text.toLatin1();
    // The key comes from the text itself (its length), which the service knows from the digits.
    const quint8 clau = quint8(bytes.size() * 31 + 17);
    QString resultat;
    // For a text of 10 bytes the key is 10 * 31 + 17 = 327, which is 71 modulo 256; the third byte
    // is then combined by XOR with 71 + 14 = 85. The result has two digits for each byte.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        afegeixHex(resultat, quint8(bytes[i]) ^ quint8(clau + i * 7));
    return resultat;
}

// The first pair of digits is a random key, and the following bytes are shifted by it and by their
// position. With key 200 and parFix, "A" (65) becomes 65 + 200 + 29 = 294, which is 38, and the
// result is "C826". DescodificaParametres subtracts the same amounts.
QString CodificaParametres(const QString& parTexte, bool parFix)
{
    const QByteArray bytes = parTexte.toUtf8();
    const auto clau = quint8(QRandomGenerator::global()->bounded(256));
    QString resultat;
    afegeixHex(resultat, clau);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        afegeixHex(resultat, quint8(quint8(bytes[i]) + clau + desplacament(int(i), parFix)));
    return resultat;
}

QString DescodificaParametres(const QString& parTexte, bool parFix)
{
    QByteArray valors;
    // Takes whole pairs. One wrong digit rejects the entire text; a valid odd digit left at the
    // end is ignored.
    for (qsizetype i = 0; i + 1 < parTexte.size(); i += 2) {
        const int alt = valorHex(parTexte[i]);
        const int baix = valorHex(parTexte[i + 1]);
        if (alt < 0 || baix < 0)
            return QString();
        valors.append(char(alt * 16 + baix));
    }
    if (parTexte.size() % 2 == 1 && valorHex(parTexte.back()) < 0)
        return QString();
    if (valors.isEmpty())
        return QString();
    const auto clau = quint8(valors[0]);
    QByteArray bytes;
    // The key occupies the first place, so the byte at i was encoded as position i - 1. The cast
    // to quint8 brings negative differences back into range: 38 - 200 - 29 = -191 gives 65 again.
    for (qsizetype i = 1; i < valors.size(); ++i)
        bytes.append(char(quint8(quint8(valors[i]) - clau - desplacament(int(i - 1), parFix))));
    return QString::fromUtf8(bytes);
}

// A module needs no executable name, whereas a whole program does. An unknown operation is never
// valid.
bool tM72ParametresActualitzador::Valids() const
{
    if (Operacio == topDownloadPrograma)
        return !DescProg.isEmpty() && !NomProgEXE.isEmpty() && !NomInst.isEmpty();
    if (Operacio == topDownloadModul)
        return !DescProg.isEmpty() && !NomInst.isEmpty();
    return false;
}

tM72ParametresActualitzador ObteParametres(const QString& parTexteCodificat)
{
    tM72ParametresActualitzador p;
    const QString text = DescodificaParametres(parTexteCodificat.trimmed()).trimmed();
    bool ambS = false;
    for (QString token : text.split(u' ', Qt::SkipEmptyParts)) {
        // Just the sign and the letter are put in lower case; values keep their case, which the
        // comparison of "E" and "F" below depends on.
        token = token.left(2).toLower() + token.mid(2);
        if (token.startsWith(u'/'))
            token[0] = u'-';
        // The first word without a switch ends the reading, and the switches after it are ignored.
        if (!token.startsWith(u'-'))
            break;
        const QChar lletra = token.size() > 1 ? token[1] : QChar();
        const QString valor = token.mid(2);
        switch (lletra.unicode()) {
        case 'o':
            p.Operacio = valor == QLatin1String("E") ? topDownloadModul
                         : valor == QLatin1String("F") ? topDownloadPrograma
                                                        : topCap;
            break;
        case 's':
            ambS = true;
            // "-s0" means silent and hidden, and plain "-s" shown. Without the switch both flags
            // are cleared after the loop, a third state that LlistaParametresPrograma produces for
            // modes other than 0 and 1.
            p.Silencios = valor == QLatin1String("0");
            p.Show = !p.Silencios;
            break;
        case 'd': p.DescProg = QString(valor).replace(u'_', u' '); break;
        case 'x': p.NomProgEXE = valor; break;
        case 'i': p.NomInst = valor; break;
        // The switch carries 1 or 2, but the field counts from 0: "-l2" gives 1. The functions
        // below that compare parIdioma with 1 for Catalan use this second numbering.
        case 'l': p.Idioma = valor.startsWith(u'2') ? 1 : 0; break;
        case 'v': p.DataProg = valor; break;
        case 'z': p.LProg2 = valor; break;
        case 'h': p.EsHistoric = valor == QLatin1String("1"); break;
        default: break;
        }
    }
    if (!ambS)
        p.Show = p.Silencios = false;
    return p;
}

// Reorders day, month and two-digit year by position: "31/12/18" becomes "181231". An empty text
// gives an empty result.
QString DataProgramaCurta(const QString& parDataCompilacio)
{
    return parDataCompilacio.mid(6, 2) + parDataCompilacio.mid(3, 2) + parDataCompilacio.mid(0, 2);
}

QString LlistaParametresPrograma(int parMode, const QString& parPrograma, const QString& parDescripcio,
                                 const QString& parNomInstalador, const QString& parModul, int parIdioma,
                                 const QString& parDataCompilacio)
{
    const QString mode = parMode == 0 ? QStringLiteral("-s") : parMode == 1 ? QStringLiteral("-s0") : QString();
    // Just the description has its blanks replaced, so the program, installer and module names
    // must contain none. An empty mode leaves two blanks in a row, which the parser skips.
    return QStringLiteral(" -oF ") + mode + QStringLiteral(" -d") + ambGuions(parDescripcio) + QStringLiteral(" -x")
           + parPrograma + QStringLiteral(".EXE ") + QStringLiteral("-i") + parNomInstalador + QStringLiteral(" -l")
           + QString::number(parIdioma) + QStringLiteral(" -z") + parModul + QStringLiteral(" -v")
           + DataProgramaCurta(parDataCompilacio);
}

QString LlistaParametresModul(const QString& parPrograma, const QString& parDescripcio, const QString& parNomInstalador,
                              int parIdioma)
{
    QString llista = QStringLiteral("-oE -s -x") + ambGuions(parPrograma) + QStringLiteral(" -d") + ambGuions(parDescripcio)
                     + QStringLiteral(" -l") + QString::number(parIdioma) + QStringLiteral(" -i") + parNomInstalador;
    // Year editions such as "TAXORA72018" get "-h1", which ObteParametres turns into EsHistoric.
    if (parPrograma.left(9).toUpper() == QLatin1String("TAXORA720"))
        llista += QStringLiteral(" -h1");
    return llista;
}

// A replaceable hook shared by the whole program. The default starts a detached process, so the
// updater goes on when this program closes.
tM72IniciaProces& IniciaProcesActualitzador()
{
    static tM72IniciaProces inicia = [](const QString& parPrograma, const QStringList& parArguments,
                                        const QString& parCarpeta) {
        return QProcess::startDetached(parPrograma, parArguments, parCarpeta);
    };
    return inicia;
}

namespace {

void iniciaActualitzador(const QString& parLlista)
{
    // Without the update service's host the updater would have nobody to ask.
    if (tM72ConfiguracioServeiActualitzacions::Llegeix().Servidor.isEmpty())
        return;
    const QString programa = QCoreApplication::applicationFilePath();
    // An emptied hook starts nothing. Neither this call nor the decoding in ObteParametres names
    // parFix, so the declared defaults of the two functions must agree.
    if (IniciaProcesActualitzador())
        IniciaProcesActualitzador()(programa, {QStringLiteral("/actualiza:") + CodificaParametres(parLlista)},
                                    QFileInfo(programa).absolutePath());
}

int idiomaUsuari()
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->NumIdioma : 1;
}

}  // namespace

void ExecutaActualitzador(int parMode, const QString& parPrograma, const QString& parDescripcio,
                          const QString& parNomInstalador, const QString& parModul)
{
    // Without an installer name there is nothing to ask the service for, so no process is started.
    if (parNomInstalador.trimmed().isEmpty())
        return;
    iniciaActualitzador(LlistaParametresPrograma(parMode, parPrograma, parDescripcio, parNomInstalador, parModul,
                                                 idiomaUsuari(), GLOB() ? GLOB()->DataCompilacioPrograma : QString()));
}

void ExecutaActualitzadorPrograma(const QString& parPrograma, const QString& parDescripcio, const QString& parNomInstalador)
{
    iniciaActualitzador(LlistaParametresModul(parPrograma, parDescripcio, parNomInstalador, idiomaUsuari()));
}

// The switch is recognised in any case, and what follows its 11 characters is returned untouched.
// A switch with nothing after it gives an empty text, which differs from having no switch.
std::optional<QString> DonaParametreActualitza(const QStringList& parArguments)
{
    for (const QString& argument : parArguments)
        if (argument.left(11).toLower() == QLatin1String("/actualiza:"))
            return argument.mid(11);
    return std::nullopt;
}

// The upper 16 bits hold the date in DOS form: years since 1980, then four bits of month and five
// of day. 19499 there is 38 * 512 + 1 * 32 + 11, that is 11 January 2018. The lower half is
// dropped, and an impossible month or day gives an invalid date.
QDate DataEmpaquetada(quint32 parValor)
{
    const quint32 alt = parValor >> 16;
    const QDate data(int(1980 + (alt >> 9)), int((alt >> 5) & 15), int(alt & 31));
    return data;
}

QString TexteResposta(const QByteArray& parCos)
{
    // Reads at most 30000 bytes and stops at the first zero byte.
    QByteArray cos = parCos.left(30000);
    const qsizetype zero = cos.indexOf('\0');
    if (zero >= 0)
        cos.truncate(zero);
    return QString::fromLatin1(cos);
}

tM72RespostaPrograma LlegeixRespostaPrograma(const QString& parResposta)
{
    tM72RespostaPrograma r;
    if (parResposta.startsWith(QLatin1String("#Q9#999#"))) {
        r.Resultat = trcNoOperatiu;
        return r;
    }
    // An answer with another prefix keeps the structure's initial result. Both accepted prefixes
    // are 7 characters long, which the mid(7) below relies on.
    if (!parResposta.startsWith(QLatin1String("#Q9#20#")) && !parResposta.startsWith(QLatin1String("#Q9#21#")))
        return r;
    const QStringList camps = parResposta.mid(7).split(u'#');
    quint32 valor = 0;
    // The four numbers are the bytes of the packed date, lowest first: "0#0#43#76" puts 76 * 256 +
    // 43 = 19499 in the upper half. A missing field or one that is no number ends the reading with
    // trcTanca.
    for (int i = 0; i < 4; ++i) {
        bool bo = false;
        const int b = i < camps.size() ? camps[i].trimmed().toInt(&bo) : 0;
        if (!bo) {
            r.Resultat = trcTanca;
            return r;
        }
        valor += quint32(b) << (8 * i);
    }
    r.Correccions = camps.size() > 4 && camps[4].startsWith(u'S');
    r.Millores = camps.size() > 5 && camps[5].startsWith(u'S');
    const QString nom = camps.size() > 6 ? camps[6].trimmed() : QString();
    // The fields after the date are optional, but without a plain installer name there is no
    // offer. Resultat is set to trcOferta last, once the other fields are filled.
    if (!esNomPla(nom))
        return r;
    r.NomInstReal = senseExtensio(nom);
    r.NomTexte = camps.size() > 7 ? camps[7].trimmed() : QString();
    r.NovaData = DataEmpaquetada(valor);
    r.Resultat = trcOferta;
    return r;
}

tM72RespostaModul LlegeixRespostaModul(const QString& parResposta)
{
    tM72RespostaModul r;
    if (parResposta.left(8) == QLatin1String("#Q9#999#")) {
        r.Resultat = trcNoOperatiu;
        return r;
    }
    if (!parResposta.startsWith(QLatin1String("#Q9#10#")))
        return r;
    // The name runs to the next "#", and what comes after it is ignored.
    const QString nom = parResposta.mid(7).section(u'#', 0, 0).trimmed();
    if (!esNomPla(nom))
        return r;
    r.NomInstReal = senseExtensio(nom);
    r.Resultat = trcOferta;
    return r;
}

QDate DataTexteInformacio(const QString& parNomTexte)
{
    // Three characters of prefix and eight of date are expected; "TXT20180111" gives 11 January
    // 2018. Other lengths, or digits that form no date, give a null date.
    if (parNomTexte.size() != 11)
        return {};
    return QDate::fromString(parNomTexte.mid(3, 8), QStringLiteral("yyyyMMdd"));
}

void LlegeixConfiguracioActualitzacions(tM72ConfiguracioActualitzacions& parConfig, DbConnection* parConnexio)
{
    // Holds a connection opened here until the function returns; one passed in by the caller stays
    // the caller's.
    std::unique_ptr<DbConnection> propia;
    if (!parConnexio) {
        // With no connection to be had, parConfig keeps what it held. Past this point it is reset,
        // so an empty table gives the defaults.
        if (!GLOB() || !GLOB()->ThreadPrincipal || !(propia = GLOB()->ThreadPrincipal->ObraBDInstalador()))
            return;
        parConnexio = propia.get();
    }
    parConfig = tM72ConfiguracioActualitzacions();
    // The row with the lowest C_ID is the one that counts, the same that
    // GravaConfiguracioActualitzacions updates. Null columns leave the defaults.
    std::unique_ptr<DbQuery> q = parConnexio->Open(QStringLiteral("SELECT C_INTER, C_ULT_C, C_ULT_TXT FROM CONFIG ORDER BY C_ID"));
    if (!q->Next())
        return;
    if (!q->Value(0).isNull())
        parConfig.Interval = q->Value(0).toInt();
    if (!q->Value(1).isNull())
        parConfig.UltimaComprovacio = q->Value(1).toDate();
    if (!q->Value(2).isNull())
        parConfig.UltimText = q->Value(2).toDate();
}

void GravaConfiguracioActualitzacions(const tM72ConfiguracioActualitzacions& parConfig, DbConnection* parConnexio)
{
    std::unique_ptr<DbConnection> propia;
    if (!parConnexio) {
        if (!GLOB() || !GLOB()->ThreadPrincipal || !(propia = GLOB()->ThreadPrincipal->ObraBDInstalador()))
            return;
        parConnexio = propia.get();
    }
    bool buida = false;
    {
        // The inner block destroys the query before the connection is used to write.
        std::unique_ptr<DbQuery> q = parConnexio->Open(QStringLiteral("SELECT COUNT(*) FROM CONFIG"));
        buida = q->Next() && q->Value(0).toInt() == 0;
    }
    if (buida) {
        // The row is needed because the UPDATE below would change nothing in an empty table. If
        // the insertion fails, the row that is already there is updated.
        try {
            parConnexio->ExecSQLPositional(QStringLiteral("INSERT INTO CONFIG (C_ID, C_ACTIVO) VALUES (1, 'S')"), {});
        } catch (const DbEngineError&) {
            // Another station made the row meanwhile.
        }
    }
    parConnexio->ExecSQLPositional(
        QStringLiteral("UPDATE CONFIG SET C_INTER = ?, C_ULT_C = ?, C_ULT_TXT = ? WHERE C_ID = "
                       "(SELECT MIN(C_ID) FROM CONFIG)"),
        {parConfig.Interval, dataONull(parConfig.UltimaComprovacio), dataONull(parConfig.UltimText)});
}

bool ComprovacioPendent(const tM72ConfiguracioActualitzacions& parConfig, const QDate& parAvui, int parAnyHistoric)
{
    // With an interval of 7 and a last check on 1 March, the next is due from 10 March, 9 days
    // later. With no valid last check it is due at once.
    const bool aTemps = !parConfig.UltimaComprovacio.isValid() || parConfig.UltimaComprovacio.year() <= 1899
                        || parAvui >= parConfig.UltimaComprovacio.addDays(parConfig.Interval + 2);
    // For an edition of 2018 the checks run through 2019 and stop in 2020. Zero means an edition
    // tied to no year.
    return aTemps && (parAnyHistoric == 0 || parAvui.year() < parAnyHistoric + 2);
}

bool EsExerciciActualitzable(int parAnyHistoric, int parAny)
{
    // Both ends are included: an edition of 2018 can be updated from 2018 to 2020.
    return parAnyHistoric == 0 || (parAny >= parAnyHistoric && parAny <= parAnyHistoric + 2);
}

bool EsExerciciActualitzable()
{
    int historic = 0;
    // When the year cannot be obtained it counts as 0, and the program is then treated as
    // updatable.
    try {
        historic = GLOB() ? GLOB()->ExerciciHistoricCorrecte() : 0;
    } catch (const EM72Error&) {
        historic = 0;
    }
    return EsExerciciActualitzable(historic, QDate::currentDate().year());
}

QString DonaTitolPrograma(const QString& parNomProgEXE, bool parEsHistoric, bool parAmbAny, int parIdioma)
{
    QString nom = senseExtensio(parNomProgEXE);
    if (!parEsHistoric)
        return nom;
    // A year edition must end in its four digits: "TAXORA72018.EXE" becomes "TAXORA7", followed by
    // "Declaraciones 2018" when parAmbAny is set.
    const QString any = nom.right(4);
    nom.chop(4);
    if (parAmbAny)
        nom += u' ' + (parIdioma == 1 ? QStringLiteral("Declaracions ") : QStringLiteral("Declaraciones ")) + any;
    return nom;
}

QString TexteTempsRestant(qint64 parSegons, int parIdioma)
{
    const bool ca = parIdioma == 1;
    const qint64 dia = parSegons % 86400;
    const qint64 hores = dia / 3600, minuts = dia % 3600 / 60, segons = dia % 60;
    QString text;
    if (hores != 0)
        text = hores == 1 ? QStringLiteral("1 hora") : QString::number(hores) + (ca ? QStringLiteral(" hores") : QStringLiteral(" horas"));
    // Once a larger unit has been written the smaller ones follow even at zero, so hours are never
    // directly followed by seconds. 3725 seconds give "1 hora 2 minutos 5 segundos".
    if (!text.isEmpty() || minuts != 0)
        text += minuts == 1 ? (ca ? QStringLiteral(" 1 minut") : QStringLiteral(" 1 minuto"))
                            : u' ' + QString::number(minuts) + (ca ? QStringLiteral(" minuts") : QStringLiteral(" minutos"));
    if (!text.isEmpty() || segons != 0)
        text += segons > 1 ? u' ' + QString::number(segons) + (ca ? QStringLiteral(" segons") : QStringLiteral(" segundos"))
                           : (ca ? QStringLiteral(" 1 segon") : QStringLiteral(" 1 segundo"));
    return text;
}

QByteArray LiniaHistorial(const QDate& parAvui, const QString& parResposta)
{
    // The line breaks before and after set the entry apart from its neighbours when it is appended
    // to a history.
    return QByteArrayLiteral("\r\nR_INT (") + parAvui.toString(QStringLiteral("dd/MM/yy")).toLatin1()
           + QByteArrayLiteral(") : ") + parResposta.toLatin1() + QByteArrayLiteral("\r\n\r\n");
}
