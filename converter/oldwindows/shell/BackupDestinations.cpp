#include "BackupDestinations.h"

#include "BackupState.h"
#include "DataServer.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "WinPaths.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

QString carpetaLocalUnitatCopia(QChar parLletra)
{
    const QChar lletra = parLletra.toUpper();
    if (lletra == QLatin1Char('C'))
        return winpaths::installRoot();
    return winpaths::driveFolder(lletra);
}

// The setting TAXORA_MIDA_DISC_<letter>: the drive is a removable medium of that many bytes whose
// folder's files fill it (a diskette or card kept as a folder); 0 or unset: none.
qint64 midaMediDeclaratCopia(QChar parLletra)
{
    const QByteArray variable = "TAXORA_MIDA_DISC_" + QByteArray(1, char(parLletra.toUpper().toLatin1()));
    return qMax<qint64>(0, qEnvironmentVariable(variable.constData()).trimmed().toLongLong());
}

qint64 midaOcupadaCarpetaCopia(const QString& parCarpeta)
{
    qint64 ocupat = 0;
    QDirIterator fitxers(parCarpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (fitxers.hasNext()) {
        fitxers.next();
        ocupat += fitxers.fileInfo().size();
    }
    return ocupat;
}

tM61EspaiUnitat espaiUnitatSistemaCopia(QChar parLletra)
{
    tM61EspaiUnitat espai;
    const QString carpeta = carpetaLocalUnitatCopia(parLletra);
    if (!QFileInfo(carpeta).isDir())
        return espai;
    if (const qint64 medi = midaMediDeclaratCopia(parLletra); medi > 0) {
        espai.Total = medi;
        espai.Lliure = qMax<qint64>(0, medi - midaOcupadaCarpetaCopia(carpeta));
        return espai;
    }
    const QStorageInfo info(carpeta);
    if (!info.isValid() || !info.isReady())
        return espai;
    espai.Lliure = info.bytesAvailable();
    espai.Total = info.bytesTotal();
    return espai;
}

tM72TipusUnitat tipusUnitatSistemaCopia(QChar parLletra)
{
    const QChar lletra = parLletra.toUpper();
    if (midaMediDeclaratCopia(lletra) > 0)
        return tM72TipusUnitat::Removible;
    const QChar gravadora = DonaLletraGravadoraCopia();
    if (!gravadora.isSpace() && !gravadora.isNull() && gravadora.toUpper() == lletra)
        return tM72TipusUnitat::CD;
    for (const tM72Unitat& unitat : DonaUnitats())
        if (unitat.Lletra.toUpper() == lletra)
            return unitat.Tipus;
    return tM72TipusUnitat::Fixa;
}

QChar lletraUnitatCopia(int parUnitat)
{
    if (parUnitat <= 0)
        return QLatin1Char('C');  // the program's current drive is its installation's
    return QChar(64 + parUnitat);
}

// A value of the settings that stand for the registry's shell folders.
QString valorCarpetaSistemaCopia(const char* parVariable)
{
    return qEnvironmentVariable(parVariable).trimmed();
}

QString sensBarraFinalCopia(const QString& parCarpeta)
{
    QString carpeta = parCarpeta;
    while (carpeta.endsWith(QLatin1Char('\\')) || carpeta.endsWith(QLatin1Char('/')))
        carpeta.chop(1);
    return carpeta;
}

}  // namespace

std::function<tM61EspaiUnitat(QChar)> OnDonaEspaiUnitat = espaiUnitatSistemaCopia;
std::function<QChar()> OnDonaLletraGravadoraCopia;
std::function<QString()> OnDonaCarpetaGravacioCopia;

QChar DonaLletraGravadoraCopia()
{
    return OnDonaLletraGravadoraCopia ? OnDonaLletraGravadoraCopia() : QLatin1Char(' ');
}

QString DonaCarpetaGravacioCopia()
{
    return OnDonaCarpetaGravacioCopia ? OnDonaCarpetaGravacioCopia() : QString();
}
std::function<tM72TipusUnitat(QChar)> OnDonaTipusUnitat = tipusUnitatSistemaCopia;

tM72TipusUnitat DonaTipusUnitat(QChar parLletra)
{
    return OnDonaTipusUnitat ? OnDonaTipusUnitat(parLletra) : tipusUnitatSistemaCopia(parLletra);
}

int NumeroUnitatDeCami(const QString& parCami)
{
    if (parCami.isEmpty())
        return 0;
    return parCami.at(0).toUpper().unicode() - 64;
}

qint64 DonaEspaiLliure(int parUnitat)
{
    const tM61EspaiUnitat espai =
        OnDonaEspaiUnitat ? OnDonaEspaiUnitat(lletraUnitatCopia(parUnitat)) : espaiUnitatSistemaCopia(lletraUnitatCopia(parUnitat));
    return espai.Lliure < 0 ? -1 : espai.Lliure;
}

qint64 DonaMidaDisc(int parUnitat)
{
    const tM61EspaiUnitat espai =
        OnDonaEspaiUnitat ? OnDonaEspaiUnitat(lletraUnitatCopia(parUnitat)) : espaiUnitatSistemaCopia(lletraUnitatCopia(parUnitat));
    return espai.Total < 0 ? -1 : espai.Total;
}

QString LlegeixFitxerComATexte(const QString& parCami, bool parTreuZeros)
{
    QByteArray contingut;
    LlegeixFitxerBytes(CamiLocalExistent(parCami), parTreuZeros, contingut);
    return QString::fromLatin1(contingut);
}

QString LlegeixCarpetaDropBox(const QString& parCami)
{
    QString carpeta = LlegeixCarpetaHostDB(CamiLocalExistent(parCami));
    const qsizetype paraula = carpeta.toLower().indexOf(QLatin1String("dropbox"));
    if (paraula >= 0)
        carpeta.truncate(paraula + 7);
    return carpeta;
}

bool BuscaCarpetesNuvol(QString& parDropBox, QString& parGoogleDrive, QString& parSkyDrive)
{
    parDropBox.clear();
    parGoogleDrive.clear();
    parSkyDrive.clear();
    const QString appData = sensBarraFinalCopia(valorCarpetaSistemaCopia("TAXORA_APPDATA"));
    const QString localAppData = sensBarraFinalCopia(valorCarpetaSistemaCopia("TAXORA_LOCAL_APPDATA"));
    parSkyDrive = valorCarpetaSistemaCopia("TAXORA_SKYDRIVE");

    const QStringList fitxersDropBox {appData.isEmpty() ? QString() : appData + QStringLiteral("\\DropBox\\host.db"),
                                      appData.isEmpty() ? QString() : appData + QStringLiteral("\\DropBox\\host.dbx"),
                                      localAppData.isEmpty() ? QString() : localAppData + QStringLiteral("\\DropBox\\host.dbx")};
    for (const QString& fitxer : fitxersDropBox) {
        if (!parDropBox.isEmpty())
            break;
        if (!fitxer.isEmpty() && ExisteixFitxer(fitxer, false))
            parDropBox = LlegeixCarpetaDropBox(fitxer);
    }

    const QString configuracioDrive = localAppData + QStringLiteral("\\Google\\Drive\\sync_config.db");
    if (!localAppData.isEmpty() && ExisteixFitxer(configuracioDrive, false)) {
        // The client keeps its database open: read a copy of it.
        const QString copia = DonaNomFitxerTemporal(m61::DonaCarpetaTemporalWindows(), false);
        QString texte;
        if (!copia.isEmpty() && CopiaFitxer(configuracioDrive, false, copia, false))
            texte = LlegeixFitxerComATexte(copia, true);
        if (!copia.isEmpty())
            EsborraFitxer(copia, false);
        const qsizetype posicio = qMax<qsizetype>(0, texte.indexOf(QLatin1String("local_sync_root_pathvalue")));
        const QString valor = texte.mid(posicio + 29, 1000);
        parGoogleDrive = valor.left(valor.indexOf(QChar(30)) < 0 ? valor.size() : valor.indexOf(QChar(30)));
    }

    if (!parDropBox.trimmed().isEmpty())
        return true;
    if (!parGoogleDrive.trimmed().isEmpty())
        return true;
    return !parSkyDrive.trimmed().isEmpty();
}

void CreaCarpetaDuplicats(bool parServidor)
{
    if (!M61GLOB)
        return;
    if (M61GLOB->CarpetaDuplicats.isEmpty())
        M61GLOB->CarpetaDuplicats = M61GLOB->DonaCarpetaDades() + QStringLiteral("DUP\\");
    try {
        CreaCarpeta(M61GLOB->CarpetaDuplicats, parServidor && DadesClientServidor);
    } catch (const EM72Error&) {
        // A folder that cannot be made shows when the duplicate is written.
    }
}

void GravaCarpetaDuplicatsUsuari()
{
    if (!M61GLOB)
        return;
    TM61Taula usuaris;
    try {
        ObreTaula(usuaris, 0);
        if (BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(M61GLOB->LletraUsuari)})
            && PosaEnEdicio(usuaris, 0)) {
            const QString carpeta = M61GLOB->CarpetaDuplicats;
            usuaris.FieldByName(QStringLiteral("U_SUBDUP")).SetAsString(carpeta.isEmpty() ? carpeta : RelativitzaRuta(carpeta));
            usuaris.Post();
        }
    } catch (const EM72Error&) {
        // The folder stays the session's; the next duplicate asks again.
    }
    usuaris.Close();
}

void BuidaCarpetaDesti()
{
    if (!DUPDades || !DUPDades->BuidaDesti)
        return;
    for (const QString& nom : FitxersMascaraCopia(DUPDades->CarpetaDesti + QStringLiteral("*.*"), false)) {
        EsborraFitxer(DUPDades->CarpetaDesti + nom, false);
        DUPDades->Finestra().ProcessaMissatges();
    }
    DUPDades->Finestra().ProcessaMissatges();
}

QString FormataMida(qint64 parBytes)
{
    if (parBytes < 1024)
        return QString::number(parBytes) + QStringLiteral("  bytes");
    if (parBytes < 1048576)
        return QString::number(parBytes / 1024) + QStringLiteral(" KB");
    if (parBytes < 1073741824)
        return QString::number(parBytes / 1048576) + QStringLiteral(" MB");
    // "#.## GB": up to two decimals, none when they are zero.
    QString text = QString::number(double(parBytes) / 1073741824.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    text.replace(QLatin1Char('.'), m61::SeparadorDecimal());
    return text + QStringLiteral(" GB");
}

QString HoraATexteGuions(const QDateTime& parMoment)
{
    return parMoment.time().toString(QStringLiteral("HH-mm-ss"));
}

QString TexteDisquetsNecessaris(qint64 parTotal)
{
    return QString::number(parTotal / 1474560 + 1) + QStringLiteral(" de 1,44Mb");
}

void EscalaProgres(qint64& parTotal, qint64& parCopiats)
{
    while (parTotal > 2147483600) {
        parTotal /= 10;
        parCopiats /= 10;
    }
}
