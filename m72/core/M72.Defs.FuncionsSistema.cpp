#include "M72.Defs.FuncionsSistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <climits>
#include <unistd.h>

void ProcessaMissatgesCada(int& parComptador, int parN)
{
    if (parComptador > parN) {
        QCoreApplication::processEvents();
        parComptador = 0;
    }
    ++parComptador;
}

bool EsEntornDesenvolupament()
{
    static const bool desenvolupament = qEnvironmentVariable("TAXORA_DESENVOLUPAMENT") == "1";
    return desenvolupament;
}

void LlegeixFitxerBytes(const QString& parFitxer, bool parSaltaZeros, QByteArray& parContingut)
{
    parContingut.clear();
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return;
    constexpr qint64 midaBloc = 8192;
    QByteArray bloc(midaBloc, '\0');
    for (;;) {
        const qint64 llegits = fitxer.read(bloc.data(), midaBloc);
        if (llegits <= 0)
            return;
        const QByteArrayView llegit(bloc.constData(), llegits);
        if (parSaltaZeros) {
            for (char c : llegit)
                if (c != '\0')
                    parContingut.append(c);
        } else {
            const qsizetype zero = llegit.indexOf('\0');
            parContingut.append(zero < 0 ? llegit : llegit.first(zero));
        }
    }
}

QString LlegeixCarpetaHostDB(const QString& parFitxer)
{
    QByteArray contingut;
    LlegeixFitxerBytes(parFitxer, false, contingut);
    QString texte = QString::fromLatin1(contingut).trimmed();
    // The first line is the client's own id; the folder is the Base64 line after it.
    texte = texte.mid(texte.indexOf('\n') + 1, 1000);
    texte.truncate(texte.size() - texte.size() % 4);
    const auto decodificat =
        QByteArray::fromBase64Encoding(texte.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decodificat)
        return {};
    return QString::fromUtf8(*decodificat);
}

bool DonaCarpetesUsuari(QString& parCarpetaDropBox, QString& parCarpetaGoogleDrive,
                        QString& parCarpetaSkyDrive)
{
    parCarpetaDropBox.clear();
    parCarpetaGoogleDrive.clear();
    parCarpetaSkyDrive.clear();
    const QString hostDB = QDir::homePath() + "/.dropbox/host.db";
    if (QFileInfo::exists(hostDB))
        parCarpetaDropBox = LlegeixCarpetaHostDB(hostDB);
    return !parCarpetaDropBox.trimmed().isEmpty();
}

namespace {

// The keys of one group of a desktop-entry style file (mimeapps.list, *.desktop,
// mimeinfo.cache), each with its first value. Empty when the file or the group is missing.
QHash<QString, QString> entradesGrup(const QString& fitxer, const QString& grup)
{
    QHash<QString, QString> entrades;
    QFile f(fitxer);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return entrades;
    bool dinsGrup = false;
    while (!f.atEnd()) {
        const QString linia = QString::fromUtf8(f.readLine()).trimmed();
        if (linia.startsWith('[')) {
            dinsGrup = linia == '[' + grup + ']';
            continue;
        }
        if (!dinsGrup || linia.startsWith('#'))
            continue;
        const qsizetype igual = linia.indexOf('=');
        if (igual <= 0)
            continue;
        const QString clau = linia.left(igual).trimmed();
        if (!entrades.contains(clau))
            entrades.insert(clau, linia.mid(igual + 1).trimmed());
    }
    return entrades;
}

QString fitxerAplicacio(const QString& idAplicacio)
{
    if (idAplicacio.contains('/'))
        return {};
    for (const QString& carpeta :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QString fitxer = carpeta + '/' + idAplicacio;
        if (QFileInfo(fitxer).isFile())
            return fitxer;
    }
    return {};
}

// The mimeapps.list files in the order the desktop reads them: per folder, the ones of the
// current desktops first.
QStringList fitxersAssociacions()
{
    QStringList escriptoris;
    for (const QString& e :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts))
        escriptoris << e.toLower() + "-mimeapps.list";
    escriptoris << "mimeapps.list";

    QStringList carpetes = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    carpetes << QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QStringList fitxers;
    for (const QString& carpeta : carpetes)
        for (const QString& nom : escriptoris)
            fitxers << carpeta + '/' + nom;
    return fitxers;
}

// Field codes stand for the files, URLs and icon the desktop would pass; "%%" is a percent.
QString senseCodisCamp(const QString& exec)
{
    static const QString codis = "fFuUdDnNickvm";
    QString ordre;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != '%' || i + 1 == exec.size()) {
            ordre += exec[i];
        } else if (exec[i + 1] == '%') {
            ordre += '%';
            ++i;
        } else if (codis.contains(exec[i + 1])) {
            while (!ordre.isEmpty() && ordre.back().isSpace())
                ordre.chop(1);
            ++i;
        } else {
            ordre += exec[i];
        }
    }
    return ordre.trimmed();
}

QString ordreAplicacio(const QString& idAplicacio)
{
    const QString fitxer = fitxerAplicacio(idAplicacio);
    if (fitxer.isEmpty())
        return {};
    return senseCodisCamp(entradesGrup(fitxer, "Desktop Entry").value("Exec"));
}

// The command of the first installed application that the group of the file lists for any of
// the type names, in the order of the names.
QString primeraOrdre(const QString& fitxer, const QString& grup, const QStringList& noms)
{
    const QHash<QString, QString> entrades = entradesGrup(fitxer, grup);
    for (const QString& nom : noms)
        for (const QString& id : entrades.value(nom).split(';', Qt::SkipEmptyParts))
            if (const QString ordre = ordreAplicacio(id); !ordre.isEmpty())
                return ordre;
    return {};
}

// The user's choice (mimeapps.list) first, then any installed application for the type.
QString ordrePerDefecte(const QString& tipus)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForName(tipus);
    if (!mime.isValid())
        return {};
    const QStringList noms = QStringList{mime.name()} + mime.aliases();
    for (const QString& fitxer : fitxersAssociacions())
        if (const QString ordre = primeraOrdre(fitxer, "Default Applications", noms);
            !ordre.isEmpty())
            return ordre;
    for (const QString& carpeta :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        if (const QString ordre = primeraOrdre(carpeta + "/mimeinfo.cache", "MIME Cache", noms);
            !ordre.isEmpty())
            return ordre;
    return {};
}

bool programExisteix(const QString& ordre)
{
    const QStringList arguments = QProcess::splitCommand(ordre);
    if (arguments.isEmpty())
        return false;
    const QString& programa = arguments.first();
    if (programa.contains('/')) {
        const QFileInfo info(programa);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(programa).isEmpty();
}

const QString ordreObrir = R"(\shell\open\command)";

}  // namespace

QString LlegeixValorClasseRegistre(const QString& parClau)
{
    if (parClau.startsWith('.') && !parClau.contains('\\') && parClau.size() > 1) {
        const QMimeType mime =
            QMimeDatabase().mimeTypeForFile("x" + parClau, QMimeDatabase::MatchExtension);
        return mime.isDefault() ? QString() : mime.name();
    }
    if (parClau.endsWith(ordreObrir, Qt::CaseInsensitive))
        return ordrePerDefecte(parClau.chopped(ordreObrir.size()));
    return {};
}

QString DonaAplicacioAssociada(const QString& parExtensio)
{
    const QString tipus = LlegeixValorClasseRegistre('.' + parExtensio);
    if (tipus.isEmpty())
        return {};
    const QString ordre = LlegeixValorClasseRegistre(tipus + ordreObrir);
    return programExisteix(ordre) ? ordre : QString();
}

QString DonaNomOrdinador()
{
    char nom[HOST_NAME_MAX + 1] = {};
    if (gethostname(nom, sizeof nom - 1) != 0)
        return {};
    return QString::fromLocal8Bit(nom).section('.', 0, 0).left(15);
}

QString DesxifraClauServidor(const QString& parTexte)
{
    QString resultat = parTexte;
    for (QChar& c : resultat) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(u'A' + u'Z' - u);
        else if (u >= u'a' && u <= u'z')
            c = QChar(u'a' + u'z' - u);
    }
    return resultat;
}

QString DesxifraClau(const QString& parTexte)
{
    return DesxifraClauServidor(parTexte);
}
